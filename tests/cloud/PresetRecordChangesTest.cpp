// Changing the user's own records with a scripted service: the update's
// body and target, which answers count as done, that only the user's own
// records are touched, that updates run one after the other without the
// caller waiting, and how unpublishing and deleting end.

#include "cloud/PresetUploadService.h"
#include "cloud/WebPresetManager.h"

#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::cloud::ServiceSettings;
using Reply = ScriptedHttpClient::Reply;
using WebPresetManager::Manager;
using WebPresetManager::Preset;

// This query followed by the write below is what a refresh of the published-presets counter looks
// like in the list of sent requests. Tests compare against the pair to tell whether a refresh ran.
const std::string kCounterQuery = countQuery("presetPublished");
const std::string kCounterWrite = "PUT classes/userInfoObject/" + kInfoId;
const std::string kUpdated = R"({"updatedAt":"2024-05-01T10:00:00.000Z"})";

// Things that happened, from any thread, in the order they happened.
class EventLog {
public:
    // Tells under the lock: the test may end, and the log with it, as soon
    // as a waiter has seen the last event.
    void add(std::string event) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_events.push_back(std::move(event));
        m_changed.notify_all();
    }
    // Returns a copy made under the lock, so the test can compare it while other threads go on
    // adding.
    std::vector<std::string> events() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_events;
    }
    // Waits for at least this many events, so it also returns at once when they came before the
    // call. False means that kGuard ran out first.
    bool waitSize(std::size_t size) const {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, kGuard, [&] { return m_events.size() >= size; });
    }

private:
    // Mutable, because the const readers have to lock and wait as well.
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_events;
};

class RecordChanges : public SessionFixture {
protected:
    // The manager again, on an address where a server listens, so that the
    // reachability probe finds the service; requests still go to the script.
    void onReachableService() {
        // The old manager is shut down first because it shares the HTTP client, the cache folder
        // and the clock with the new one, and make_unique builds the new one while the old still
        // exists. The tests call this before logInFully, so that the log-in happens on the new
        // manager.
        manager->shutdown();
        manager = std::make_unique<Manager>(
            ServiceSettings{host.url("/parse/"), "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
        // The new manager has a session manager of its own, which does not know the listener
        // registered with the old one.
        manager->sessionManager().registerListener(told.listener());
    }

    // A record of the logged-in user's.
    static Preset ownPreset(const std::string& objectId) {
        // The creatorID is what makes the record the user's own; tests change it to get somebody
        // else's. Product 240 with instrument -1 adds no number to an update's body, so such an
        // update sends only the three texts.
        Preset preset;
        preset.objectId = objectId;
        preset.creatorID = kUserId;
        preset.name = "Night Drive";
        preset.description = "Slow and wide";
        preset.productID = 240;
        preset.instrumentId = -1;
        return preset;
    }

    // The outcome of one update; none when done was not called in time.
    std::optional<bool> update(Preset& preset, bool publish) {
        // Turns the callback into a value by waiting for it. The preset is handed over by pointer,
        // so it has to stay alive until the callback has come.
        SessionOutcome outcome;
        manager->updatePreset(&preset, publish, outcome.done());
        if (!outcome.waitEvents(1)) {
            // Kept apart from false, so that an update which never called back cannot pass as one
            // that failed properly.
            return std::nullopt;
        }
        return outcome.events().front() == "done(true)";
    }

    // The requests sent after the first one of `methodAndTarget`.
    std::vector<std::string> sentAfter(const std::string& methodAndTarget) const {
        // Takes one copy of the list, so both iterators belong to the same state. The result is
        // empty both when nothing followed and when the request was never sent, so callers check
        // separately that it was sent.
        const std::vector<std::string> all = sent();
        const auto found = std::find(all.begin(), all.end(), methodAndTarget);
        return found == all.end() ? std::vector<std::string>{} : std::vector<std::string>(found + 1, all.end());
    }

    // Only its address is used, by onReachableService, to give the reachability probe something
    // that listens. The answers to requests come from the script.
    LoopbackHttpServer host;
};

// Where a member name stands in the body text; npos when it is not there.
std::size_t memberAt(const std::string& body, const std::string& name) { return body.find("\"" + name + "\":"); }

TEST_F(RecordChanges, AnUpdateSendsTheTextsAndOnlyTheNumbersItsProductKeepsInOrder) {
    ASSERT_TRUE(logInFully());
    // Quotes, backslashes, line feeds and tabs stay text: the service stores
    // exactly what the user typed, and nothing can add a member.
    const std::string name = "Say \"hi\"\\ \",\"featured\":true";
    const std::string description = "line one\nline two\tand a tab";
    const std::string previewCode = "<p class=\"wide\">a\\b</p>\n";
    struct Case {
        int productID;
        int instrumentId;
        bool publish;
        std::vector<std::string> members;
    };
    // The product alone decides which numbers go out, not the publish flag: 249 sends the
    // instrument, 250 the product, 251 both, 240 and 242 neither. Instrument 0 is sent for 251, so
    // 0 does not count as missing, while the 4 set for product 240 is dropped.
    const Case cases[] = {
        {249, 2, true, {"name", "description", "previewCode", "instrumentId"}},
        {250, -1, false, {"name", "description", "previewCode", "productID"}},
        {251, 0, true, {"name", "description", "previewCode", "instrumentId", "productID"}},
        {240, 4, false, {"name", "description", "previewCode"}},
        {242, -1, true, {"name", "description", "previewCode"}},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string id = "Rec" + std::to_string(++index);
        SCOPED_TRACE(id);
        // The publish flag picks the class to write to: presetPublished when true, userPedal when
        // false.
        const std::string target = std::string("classes/") + (c.publish ? "presetPublished/" : "userPedal/") + id;
        service.on("PUT " + target, Reply::answer(200, kUpdated));
        Preset preset = ownPreset(id);
        preset.name = name;
        preset.description = description;
        preset.previewCode = previewCode;
        preset.productID = c.productID;
        preset.instrumentId = c.instrumentId;

        ASSERT_EQ(update(preset, c.publish), std::optional<bool>(true));
        const std::optional<HttpRequest> request = firstSent("PUT " + target);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->contentType, "text/plain; charset=utf-8");
        ASSERT_NE(request->header("X-Parse-Session-Token"), nullptr);
        EXPECT_EQ(*request->header("X-Parse-Session-Token"), kToken);

        const web::json::value body = web::json::value::parse(request->body);
        ASSERT_TRUE(body.is_object());
        // Together with the search for each expected member below, the equal count shows that
        // nothing else is in the body, such as a featured member smuggled in through the name.
        EXPECT_EQ(body.size(), c.members.size());
        EXPECT_EQ(body.at("name").as_string(), name);
        EXPECT_EQ(body.at("description").as_string(), description);
        EXPECT_EQ(body.at("previewCode").as_string(), previewCode);
        // Only compares the value. Whether the member should be there at all is settled by the
        // count above and the loop below.
        if (body.has_field("instrumentId")) {
            EXPECT_EQ(body.at("instrumentId").as_integer(), c.instrumentId);
        }
        if (body.has_field("productID")) {
            EXPECT_EQ(body.at("productID").as_integer(), c.productID);
        }
        std::size_t previous = 0;
        for (const std::string& member : c.members) {
            const std::size_t at = memberAt(request->body, member);
            // Has to come before the order check: npos is the largest possible position and would
            // pass as being in order.
            ASSERT_NE(at, std::string::npos) << member << " is missing";
            EXPECT_GE(at, previous) << member << " is out of order";
            previous = at;
        }
    }
}

TEST_F(RecordChanges, OnlyAnUpdateAnswered200Succeeds) {
    ASSERT_TRUE(logInFully());
    // The 201 row shows that the exact status counts, not the whole range of success codes. The
    // last two rows never get an HTTP answer and must still end in a callback with false.
    const std::pair<Reply, bool> cases[] = {
        {Reply::answer(200, kUpdated), true},
        {Reply::answer(201, kUpdated), false},
        {Reply::answer(404, R"({"code":101,"error":"Object not found."})"), false},
        {Reply::answer(500, "oops"), false},
        {Reply::failure(HttpFailure::timedOut), false},
        {Reply::failure(HttpFailure::cannotConnect), false},
    };
    int index = 0;
    for (const auto& [reply, expected] : cases) {
        const std::string id = "Up" + std::to_string(++index);
        SCOPED_TRACE(id);
        service.on("PUT classes/presetPublished/" + id, reply);
        Preset preset = ownPreset(id);
        EXPECT_EQ(update(preset, true), std::optional<bool>(expected));
        // Exactly one request, even after a timeout or a failed connection: an update is not
        // repeated on its own. The new id in each row keeps earlier rows out of the count.
        EXPECT_EQ(sentCount("PUT classes/presetPublished/" + id), 1u);
    }
}

TEST_F(RecordChanges, NothingIsSentForAnotherUsersRecordAnIdThatIsNoPlainIdOrWithoutAUser) {
    Preset mine = ownPreset("Rec1");
    // Nobody is logged in yet.
    EXPECT_EQ(update(mine, true), std::optional<bool>(false));
    EXPECT_EQ(valueWithin(manager->unpublishPreset(&mine)), std::optional<bool>(false));
    EXPECT_EQ(valueWithin(manager->deleteUploadedPreset(&mine)), std::optional<bool>(false));
    EXPECT_TRUE(sent().empty());

    ASSERT_TRUE(logInFully());
    // Logging in sends requests of its own, so from here on the test compares with this count
    // instead of with zero.
    const std::size_t afterLogin = sent().size();
    Preset theirs = ownPreset("Rec2");
    theirs.creatorID = "Other5";
    Preset prefix = ownPreset("Rec3");
    // The first two characters of the user's id: a check that compared only the beginning of the
    // ids would take this record for the user's own.
    prefix.creatorID = kUserId.substr(0, 2);
    // Placed in the target as it is, this id would add a path segment and a query. The empty id
    // below would leave a target that names the class and no record.
    Preset pathId = ownPreset("a/b?c");
    Preset noId = ownPreset("");
    for (Preset* preset : {&theirs, &prefix, &pathId, &noId}) {
        SCOPED_TRACE(preset->objectId + " of " + preset->creatorID);
        EXPECT_EQ(update(*preset, false), std::optional<bool>(false));
        EXPECT_EQ(valueWithin(manager->unpublishPreset(preset)), std::optional<bool>(false));
        EXPECT_EQ(valueWithin(manager->deleteUploadedPreset(preset)), std::optional<bool>(false));
    }
    // Four records with three calls each, twelve refusals in all, and not one request more than
    // after the log-in.
    EXPECT_EQ(sent().size(), afterLogin);
}

// Updates share one queue, here even for different records. The order is read from a single log
// that both the service's routes and the callbacks write to.
TEST_F(RecordChanges, ASecondUpdateReturnsAtOnceAndIsSentAfterTheFirstHasCalledBack) {
    ASSERT_TRUE(logInFully());
    EventLog log;
    HeldRoute held(Reply::answer(200, kUpdated));
    // Logs before it enters the held route, so the event is already there when waitAsked returns.
    service.on("PUT classes/userPedal/First1", [&log, route = held.route()](const HttpRequest& request) {
        log.add("PUT First1");
        return route(request);
    });
    service.on("PUT classes/userPedal/Second2", [&log](const HttpRequest&) {
        log.add("PUT Second2");
        return Reply::answer(200, kUpdated);
    });
    Preset first = ownPreset("First1");
    Preset second = ownPreset("Second2");

    manager->updatePreset(&first, false,
                          [&log](bool ok) { log.add(std::string("done First1 ") + (ok ? "true" : "false")); });
    // Makes sure that the first update is on its way before the second is started. Otherwise the
    // check further down could run while the log is still empty.
    ASSERT_TRUE(held.waitAsked());
    manager->updatePreset(&second, false,
                          [&log](bool ok) { log.add(std::string("done Second2 ") + (ok ? "true" : "false")); });
    // The first is still held by the service: had the call waited for it,
    // the first would have called back by now.
    EXPECT_EQ(log.events(), std::vector<std::string>{"PUT First1"});

    held.release();
    // Four events: one request and one callback for each of the two updates.
    ASSERT_TRUE(log.waitSize(4));
    EXPECT_EQ(log.events(),
              (std::vector<std::string>{"PUT First1", "done First1 true", "PUT Second2", "done Second2 true"}));
}

// A 404 counts as success here, because the record is no longer published, which is what the
// caller wanted. The counter is then refreshed just as after a 200.
TEST_F(RecordChanges, AnUnpublishDoneOrAlreadyGoneRefreshesTheCounterBeforeItYieldsTrue) {
    // Unpublishing probes the service first and would end with false before the DELETE if nothing
    // listened at the address.
    onReachableService();
    ASSERT_TRUE(logInFully());
    struct Case {
        Reply reply;
        bool expected;
    };
    const Case cases[] = {
        {Reply::answer(200, "{}"), true},
        {Reply::answer(404, R"({"code":101,"error":"Object not found."})"), true},
        {Reply::answer(201, "{}"), false},
        {Reply::answer(500, "oops"), false},
        {Reply::failure(HttpFailure::timedOut), false},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string id = "Pub" + std::to_string(++index);
        SCOPED_TRACE(id);
        const std::string removal = "DELETE classes/presetPublished/" + id;
        service.on(removal, c.reply);
        Preset preset = ownPreset(id);
        EXPECT_EQ(valueWithin(manager->unpublishPreset(&preset)), std::optional<bool>(c.expected));
        // Also makes sure that the DELETE was sent, since sentAfter would return an empty list for
        // a request that never went out.
        const std::optional<HttpRequest> request = firstSent(removal);
        ASSERT_TRUE(request);
        EXPECT_TRUE(request->body.empty());
        // The refresh has ended when the result comes: its requests are in.
        const std::vector<std::string> after = sentAfter(removal);
        if (c.expected) {
            // Each row has its own id, so the list begins after this row's DELETE and holds none
            // of the refreshes from earlier rows. The query has to come before the write, which
            // stores its result.
            EXPECT_EQ(after, (std::vector<std::string>{kCounterQuery, kCounterWrite}));
        } else {
            EXPECT_TRUE(after.empty());
        }
    }
}

// Both calls run at the same address, where nothing listens, and the script is ready to answer 200
// to each. So only the probe can make the difference between them.
TEST_F(RecordChanges, OnlyUnpublishingAsksWhetherTheServiceCanBeReached) {
    // The fixture's service address has no server: the probe fails there.
    ASSERT_TRUE(logInFully());
    const std::size_t afterLogin = sent().size();
    Preset published = ownPreset("Pub1");
    service.on("DELETE classes/presetPublished/Pub1", Reply::answer(200, "{}"));
    EXPECT_EQ(valueWithin(manager->unpublishPreset(&published)), std::optional<bool>(false));
    // The probe fails before the DELETE, so the published record is untouched and the counter is
    // not refreshed.
    EXPECT_EQ(sent().size(), afterLogin);

    Preset kept = ownPreset("Lib1");
    service.on("DELETE classes/userPedal/Lib1", Reply::answer(200, "{}"));
    EXPECT_EQ(valueWithin(manager->deleteUploadedPreset(&kept)), std::optional<bool>(true));
    // Exactly one more request, the DELETE itself: no counter query or write follows it.
    EXPECT_EQ(sent().size(), afterLogin + 1);
}

// Unlike unpublishing, a delete takes 404 as a failure. It needs no reachable address either, so
// onReachableService is not called.
TEST_F(RecordChanges, OnlyADeleteAnswered200SucceedsAndNoneRefreshesTheCounter) {
    ASSERT_TRUE(logInFully());
    const std::pair<Reply, bool> cases[] = {
        {Reply::answer(200, "{}"), true},
        {Reply::answer(404, R"({"code":101,"error":"Object not found."})"), false},
        {Reply::answer(201, "{}"), false},
        {Reply::answer(500, "oops"), false},
        {Reply::failure(HttpFailure::cannotConnect), false},
    };
    int index = 0;
    for (const auto& [reply, expected] : cases) {
        const std::string id = "Lib" + std::to_string(++index);
        SCOPED_TRACE(id);
        const std::string removal = "DELETE classes/userPedal/" + id;
        service.on(removal, reply);
        Preset preset = ownPreset(id);
        EXPECT_EQ(valueWithin(manager->deleteUploadedPreset(&preset)), std::optional<bool>(expected));
        EXPECT_EQ(sentCount(removal), 1u);
        EXPECT_TRUE(sentAfter(removal).empty());
    }
    // Checked once over the whole test, so it covers the successful row as well as the failed
    // ones.
    EXPECT_EQ(sentCount(kCounterQuery), 0u);
}

TEST_F(RecordChanges, AfterShutdownEveryChangeEndsFalseAtOnceWithoutSending) {
    onReachableService();
    ASSERT_TRUE(logInFully());
    manager->shutdown();
    // Counted after the shutdown, so that requests sent by the shutdown itself would not be blamed
    // on the calls below.
    const std::size_t before = sent().size();
    Preset preset = ownPreset("Rec1");

    SessionOutcome outcome;
    manager->updatePreset(&preset, true, outcome.done());
    // Read without waiting: the callback must already have run inside updatePreset, since after
    // the shutdown nothing may be left to run later.
    EXPECT_EQ(outcome.events(), std::vector<std::string>{"done(false)"});
    const pplx::task<bool> unpublished = manager->unpublishPreset(&preset);
    const pplx::task<bool> deleted = manager->deleteUploadedPreset(&preset);
    // Checked before get(), which would block on an unfinished task and so hide that the result
    // was not there at once.
    EXPECT_TRUE(unpublished.is_done());
    EXPECT_TRUE(deleted.is_done());
    EXPECT_FALSE(unpublished.get());
    EXPECT_FALSE(deleted.get());
    EXPECT_EQ(sent().size(), before);
}

}  // namespace
