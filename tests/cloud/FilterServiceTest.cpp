// The filter of a cloud preset list: when it restricts anything, what its
// delegate is told, and the where argument of a page query, read back as
// JSON to show that any search text, quotes and control characters
// included, reaches the service as the one regular expression typed.

#include "cloud/FilterService.h"

#include "WaitGuard.h"
#include "cloud/JsonText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::cloud::test::kGuard;
// Seven characters, and everything after them must be percent-encoded or plain; whereJson cuts the
// prefix off before it decodes.
constexpr const char* kWherePrefix = "&where=";

// Counts what the filter tells its delegate.
class RecordingDelegate : public FilterService::FilterDelegate {
public:
    // Keeps every call in order, repeats included, so comparing the whole vector also catches a
    // notification that is missing or sent twice.
    void filterChanged(bool active) override { told.push_back(active); }
    std::vector<bool> told;
};

// Gives 0 to 15, for example 12 for 'C'. Lower-case digits count as malformed, so an argument
// holding "%c3" makes whereJson return nothing and the calling test fails.
std::optional<int> hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;  // the encoder writes upper-case digits only
}

// The JSON text of a where argument; none when the argument does not start
// with "&where=" or holds a byte the encoder should have encoded.
std::optional<std::string> whereJson(const std::string& argument) {
    // Searching backwards from position 0 can only match at the very start, so this is a plain
    // starts-with test.
    if (argument.rfind(kWherePrefix, 0) != 0) {
        return std::nullopt;
    }
    std::string decoded;
    for (std::size_t i = std::string(kWherePrefix).size(); i < argument.size(); ++i) {
        const char c = argument[i];
        if (c == '%') {
            // Both digits must exist, at i + 1 and i + 2. An argument that ends in "%4" is refused
            // here before anything is read past its end.
            if (i + 2 >= argument.size()) {
                return std::nullopt;
            }
            const auto high = hexValue(argument[i + 1]);
            const auto low = hexValue(argument[i + 2]);
            if (!high || !low) {
                return std::nullopt;
            }
            // "%C3" gives 12 * 16 + 3 = 195, stored as the byte 0xC3. Multi-byte UTF-8 characters
            // are rebuilt this way one byte at a time.
            decoded += static_cast<char>(*high * 16 + *low);
            // Skips the two digits; the loop's own increment then moves past the last of them.
            i += 2;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                   c == '_' || c == '~') {
            decoded += c;
        } else {
            // A raw '&', '+', '=' or quote ends up here. Decoding it leniently would hide a real
            // defect: a server splits the query at a bare '&' and commonly reads a bare '+' as a
            // space.
            return std::nullopt;
        }
    }
    return decoded;
}

// Sets the fields the way the search panel does: under the lock, then notify.
void submit(FilterService& filter, std::vector<int> ids, int scope, std::string text) {
    {
        // The inner block frees the lock before notify runs. Holding it any longer would make
        // LockProbe's attempt from the other thread fail, as the delegate would be told with the
        // lock still taken.
        std::lock_guard<std::mutex> guard(filter.lock);
        *filter.productIds = std::move(ids);
        filter.scope = scope;
        filter.searchText = std::move(text);
    }
    // The new fields count as announced only from here on; until this call isActive keeps its
    // previous answer.
    filter.notify();
}

// The text is pasted in as it stands, so callers pass it already escaped for JSON. For "name" and
// "clean" the result is "name":{"$regex":"(?i)(clean)+"}: case is ignored and the group keeps a
// phrase together under the plus.
std::string regexOf(const std::string& field, const std::string& jsonText) {
    return "\"" + field + "\":{\"$regex\":\"(?i)(" + jsonText + ")+\"}";
}

TEST(FilterService, BuildsTheWorkedExampleByteForByte) {
    FilterService filter;
    submit(filter, {240, 241, 242}, FilterService::name, "clean");

    // The condition is passed without braces; the builder adds the outer pair (%7B and %7D) and
    // joins the members with commas. Decoded, this is
    // {"factory":false,"productID":{"$in":[240,241,242]},"name":{"$regex":"(?i)(clean)+"}}.
    EXPECT_EQ(filter.buildWhereQuery(R"("factory":false)"),
              "&where=%7B%22factory%22%3Afalse%2C%22productID%22%3A%7B%22%24in%22%3A%5B240%2C241%2C242%5D%7D%2C%22"
              "name%22%3A%7B%22%24regex%22%3A%22%28%3Fi%29%28clean%29%2B%22%7D%7D");
}

TEST(FilterService, WhereTextHoldsTheConditionAndOnlyTheMembersThatAreSet) {
    // The texts are compared exactly, so the order of the four alternatives and the space after
    // each comma between them are part of the expectation. The other members are joined without
    // spaces.
    const std::string orAll = "\"$or\":[{" + regexOf("username", "clean") + "}, {" + regexOf("tags", "clean") + "}, {" +
                              regexOf("description", "clean") + "}, {" + regexOf("name", "clean") + "}]";
    struct Case {
        const char* what;
        std::vector<int> ids;
        int scope;
        std::string text;
        std::string condition;
        std::string json;
    };
    // The members come in a fixed order: the condition, then the models, then the search. An empty
    // id list or an empty text leaves its member out altogether. In the control character case,
    // tab, 0x1f and newline all take the four-digit form, not the short \t and \n.
    const std::vector<Case> cases = {
        {"text without a model",
         {},
         FilterService::name,
         "clean",
         R"("factory":false)",
         "{\"factory\":false," + regexOf("name", "clean") + "}"},
        {"description",
         {},
         FilterService::description,
         "clean",
         R"("factory":true)",
         "{\"factory\":true," + regexOf("description", "clean") + "}"},
        {"tags",
         {},
         FilterService::tags,
         "clean",
         R"("factory":true)",
         "{\"factory\":true," + regexOf("tags", "clean") + "}"},
        {"user name",
         {},
         FilterService::userName,
         "clean",
         R"("creatorID":"U1")",
         "{\"creatorID\":\"U1\"," + regexOf("username", "clean") + "}"},
        {"no scope searches all fields",
         {},
         FilterService::noScope,
         "clean",
         R"("factory":false)",
         "{\"factory\":false," + orAll + "}"},
        {"all fields",
         {},
         FilterService::allFields,
         "clean",
         R"("factory":false)",
         "{\"factory\":false," + orAll + "}"},
        {"models in the order added",
         {245, 246, 244},
         FilterService::noScope,
         "",
         R"("factory":false)",
         R"({"factory":false,"productID":{"$in":[245,246,244]}})"},
        {"a phrase stays one expression",
         {},
         FilterService::name,
         "lo fi",
         R"("factory":false)",
         "{\"factory\":false," + regexOf("name", "lo fi") + "}"},
        {"regular-expression characters kept",
         {},
         FilterService::tags,
         "^(fuzz|drive).*$",
         R"("factory":false)",
         "{\"factory\":false," + regexOf("tags", "^(fuzz|drive).*$") + "}"},
        {"quote and backslash escaped",
         {},
         FilterService::name,
         R"(say "hi" \d)",
         R"("factory":false)",
         "{\"factory\":false," + regexOf("name", R"(say \"hi\" \\d)") + "}"},
        {"control characters as lower-case \\u escapes",
         {},
         FilterService::name,
         "a\tb\x1f\n",
         R"("factory":false)",
         "{\"factory\":false," + regexOf("name", R"(a\u0009b\u001f\u000a)") + "}"},
        {"everything",
         {240},
         FilterService::allFields,
         "clean",
         R"("creatorID":"U1")",
         R"({"creatorID":"U1","productID":{"$in":[240]},)" + orAll + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FilterService filter;
        submit(filter, c.ids, c.scope, c.text);
        const auto json = whereJson(filter.buildWhereQuery(c.condition));
        ASSERT_TRUE(json.has_value());
        EXPECT_EQ(*json, c.json);
        // The comparison above would also accept a malformed expectation that the builder happens
        // to match; parsing shows that the text really is JSON.
        EXPECT_TRUE(orvel::cloud::parseJsonObjectText(*json, 1u << 16).has_value()) << *json;
    }
}

TEST(FilterService, AModelWithoutTextGivesNoSearchMemberWhateverTheScope) {
    // Relies on the scopes being consecutive integers; a scope numbered above userName would not
    // be visited.
    for (int scope = FilterService::noScope; scope <= FilterService::userName; ++scope) {
        SCOPED_TRACE(scope);
        FilterService filter;
        submit(filter, {240}, scope, "");
        EXPECT_EQ(whereJson(filter.buildWhereQuery(R"("factory":true)")),
                  R"({"factory":true,"productID":{"$in":[240]}})");
    }
}

// Whatever the user types, the service receives the typed text as the
// expression: the JSON string decodes back to it exactly.
TEST(FilterService, TheServiceReadsBackTheTypedTextAsTheExpression) {
    // The samples aim at each layer in turn: quotes and backslashes could end the JSON string
    // early, the UTF-8 and control bytes must survive both encodings, and "%7B&where=" already
    // looks encoded, so its '%' has to be encoded again to come back unchanged.
    const std::vector<std::string> texts = {
        "lo fi", R"(")",       R"(\)", R"(\"})", R"(a\\"b)", "caf\xC3\xA9 \xE2\x99\xAA", std::string("\x01\x1f\x7f", 3),
        "\r\n",  "%7B&where=",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        FilterService filter;
        submit(filter, {}, FilterService::description, text);
        const auto json = whereJson(filter.buildWhereQuery(R"("factory":false)"));
        ASSERT_TRUE(json.has_value());
        const auto parsed = orvel::cloud::parseJsonObjectText(*json, 1u << 16);
        ASSERT_TRUE(parsed.has_value()) << *json;
        ASSERT_TRUE(parsed->has_object_field("description"));
        // Compared with the raw text, not an escaped form, because whereJson has undone the
        // percent encoding and the parser the JSON escapes.
        EXPECT_EQ(parsed->at("description").at("$regex").as_string(), "(?i)(" + text + ")+");
        // Without models the member must be absent; an empty $in list would match no preset at
        // all.
        EXPECT_FALSE(parsed->has_field("productID"));
    }
}

TEST(FilterService, EncodesEveryByteOfTheTextForTheQueryString) {
    struct Case {
        std::string text;
        std::string encodedPattern;  // between "(?i)(" and ")+"
    };
    const Case cases[] = {
        {"\xC3\xA9", "%C3%A9"}, {"\xE2\x99\xAA", "%E2%99%AA"}, {R"(a"b)", "a%5C%22b"},
        {"lo fi", "lo%20fi"},   {"\x1f", "%5Cu001f"},          {"a&b=c", "a%26b%3Dc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FilterService filter;
        submit(filter, {}, FilterService::name, c.text);
        // The fixed tail decodes to )+"}}, where the first brace closes the $regex object and the
        // second the whole condition. The plus is sent as %2B so that it is not read as a space.
        EXPECT_EQ(filter.buildWhereQuery(R"("factory":false)"),
                  "&where=%7B%22factory%22%3Afalse%2C%22name%22%3A%7B%22%24regex%22%3A%22%28%3Fi%29%28" +
                      c.encodedPattern + "%29%2B%22%7D%7D");
    }
}

TEST(FilterService, NotifyMakesTheFilterActiveOnlyForAModelOrAText) {
    struct Case {
        const char* what;
        std::vector<int> ids;
        int scope;
        std::string text;
        bool active;
    };
    const Case cases[] = {
        {"nothing", {}, FilterService::noScope, "", false},
        {"a scope alone", {}, FilterService::tags, "", false},
        {"all fields alone", {}, FilterService::allFields, "", false},
        {"a model", {240}, FilterService::noScope, "", true},
        {"a text", {}, FilterService::noScope, "clean", true},
        {"a model and a text", {240, 241}, FilterService::userName, "anna", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FilterService filter;
        RecordingDelegate delegate;
        filter.delegate = &delegate;
        submit(filter, c.ids, c.scope, c.text);
        EXPECT_EQ(filter.isActive(), c.active);
        // Exactly one call per notify, even when the filter was inactive before and stays so.
        EXPECT_EQ(delegate.told, std::vector<bool>{c.active});
    }
}

TEST(FilterService, NotifyTellsEveryChangeBothWays) {
    FilterService filter;
    RecordingDelegate delegate;
    filter.delegate = &delegate;

    submit(filter, {240}, FilterService::noScope, "");
    // With the model gone and no text given, the name scope cannot keep the filter active, so this
    // reports false.
    submit(filter, {}, FilterService::name, "");
    submit(filter, {}, FilterService::name, "clean");

    EXPECT_EQ(delegate.told, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(filter.isActive());
}

TEST(FilterService, ResetEmptiesTheFilterAndTellsTheDelegateEvenWhenItWasEmpty) {
    FilterService filter;
    RecordingDelegate delegate;
    filter.delegate = &delegate;

    filter.reset();
    EXPECT_EQ(delegate.told, std::vector<bool>{false});

    submit(filter, {240, 241}, FilterService::tags, "clean");
    const std::vector<int>* idsBefore = filter.productIds.get();
    filter.reset();

    // The second reset clears models, scope and text but adds only a single false.
    EXPECT_EQ(delegate.told, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(filter.isActive());
    EXPECT_EQ(filter.productIds.get(), idsBefore);  // the panel may hold on to the vector
    EXPECT_TRUE(filter.productIds->empty());
    EXPECT_EQ(filter.scope, FilterService::noScope);
    EXPECT_TRUE(filter.searchText.empty());
    EXPECT_EQ(whereJson(filter.buildWhereQuery(R"("factory":true)")), R"({"factory":true})");
}

TEST(FilterService, WhereArgumentOnlyWhenActiveOrAlwaysWanted) {
    FilterService filter;
    // An inactive filter gives no argument at all, not an empty condition; the flag in the next
    // call asks for the list's own condition regardless.
    EXPECT_EQ(filter.whereArgument(R"("factory":false)", false), "");
    EXPECT_EQ(whereJson(filter.whereArgument(R"("factory":true)", true)), R"({"factory":true})");

    // A scope alone restricts nothing: the Community list stays unfiltered,
    // a list with a condition of its own gets that condition only.
    submit(filter, {}, FilterService::name, "");
    EXPECT_EQ(filter.whereArgument(R"("factory":false)", false), "");
    EXPECT_EQ(whereJson(filter.whereArgument(R"("creatorID":"U1")", true)), R"({"creatorID":"U1"})");

    submit(filter, {}, FilterService::name, "clean");
    for (const bool always : {false, true}) {
        SCOPED_TRACE(always);
        EXPECT_EQ(filter.whereArgument(R"("factory":false)", always), filter.buildWhereQuery(R"("factory":false)"));
    }

    // Written but not yet announced: the loader keeps to the announced state.
    {
        std::lock_guard<std::mutex> guard(filter.lock);
        filter.searchText.clear();
    }
    EXPECT_TRUE(filter.isActive());
    // The gate uses the announced state but the fields are read as they are now: still active,
    // with the text gone, gives the bare condition. Deciding from the fields instead would give an
    // empty string.
    EXPECT_EQ(whereJson(filter.whereArgument(R"("factory":false)", false)), R"({"factory":false})");
}

// The browser, told of a change, may ask the filter about itself at once;
// the filter's lock is free by then.
TEST(FilterService, TellsTheDelegateWithTheLockReleased) {
    class LockProbe : public FilterService::FilterDelegate {
    public:
        explicit LockProbe(FilterService& filter) : m_filter(filter) {}
        void filterChanged(bool) override {
            // Asked from another thread: try_lock on a mutex the caller holds
            // is undefined.
            auto attempt = std::async(std::launch::async, [this] {
                // Returns at once when the lock is taken, so a filter that tells its delegate
                // while holding it shows up as a recorded false and not as a deadlock.
                if (!m_filter.lock.try_lock()) {
                    return false;
                }
                m_filter.lock.unlock();
                return true;
            });
            ASSERT_EQ(attempt.wait_for(kGuard), std::future_status::ready);
            lockFree.push_back(attempt.get());
        }
        std::vector<bool> lockFree;

    private:
        FilterService& m_filter;
    };

    FilterService filter;
    LockProbe probe(filter);
    filter.delegate = &probe;
    submit(filter, {240}, FilterService::noScope, "");
    filter.reset();

    // One entry from the notify inside submit and one from reset, so both paths are covered.
    EXPECT_EQ(probe.lockFree, (std::vector<bool>{true, true}));
}

// The panel submits and the browser resets on one thread while the loader
// builds queries on another: every where argument comes from one state of
// the filter, never from a half-written one or from two reads.
TEST(FilterService, TheLoaderSeesWholeStatesWhileThePanelSubmits) {
    const std::string condition = R"("factory":false)";
    FilterService filter;
    submit(filter, {240, 241}, FilterService::name, "clean");
    // Both acceptable results are built before the second thread starts, and the reset between
    // them leaves the filter inactive for the first round.
    const std::string whole = filter.buildWhereQuery(condition);
    filter.reset();
    const std::string conditionOnly = filter.buildWhereQuery(condition);

    std::atomic<bool> done{false};
    std::thread panel([&] {
        for (int round = 0; round < 10000; ++round) {
            submit(filter, {240, 241}, FilterService::name, "clean");
            filter.reset();
        }
        done = true;
    });

    int odd = 0;
    int reads = 0;
    // The second condition guarantees at least one read even if the panel thread finishes all its
    // rounds before this loop begins.
    while (!done || reads == 0) {
        // A fresh filter is inactive with empty fields; a submitted one is
        // stale-inactive until notify, then active: never active and empty.
        const std::string argument = filter.whereArgument(condition, false);
        // The bare condition counts as odd here: it would mean the filter was seen active while
        // its fields were already empty.
        if (argument != "" && argument != whole) {
            ++odd;
        }
        const std::string always = filter.whereArgument(condition, true);
        // With the flag set the state of the gate no longer matters, only the fields: all filled
        // or all empty. Models without the text, for instance, would match neither string.
        if (always != whole && always != conditionOnly) {
            ++odd;
        }
        ++reads;
    }
    // Destroying a thread that was not joined terminates the program, so the loop above only
    // counts mismatches and leaves the check until after the join; a fatal assertion inside it
    // would return too early.
    panel.join();
    EXPECT_EQ(odd, 0) << "of " << reads << " reads";
}

}  // namespace
