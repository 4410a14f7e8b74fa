// The search strip on a real display with a real cloud client: each list
// keeps its own control values, "Submit" turns the controls into the list's
// filter (model ids, scope, UTF-8 text) and asks the browser to reload, a
// reset shows the placeholders, edits travel on to the parent window, and
// the appearance colours.

#include "cloud/FilterService.h"
#include "cloud/ListLoader.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/SearchFilterPanel.h"
#include "cloud/ui/SearchPanelContainerDelegate.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyFlatButton.h"

#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;
using WebPresetManager::communityList;
using WebPresetManager::factoryList;
using WebPresetManager::myLibraryList;
using WebPresetManager::myPublishedList;

// What the browser is told, in one log with the filter's own news, so the
// order shows too.
class Recorder final : public SearchPanelContainerDelegate, public FilterService::FilterDelegate {
public:
    // Both interfaces write into the same log, so a test can compare the order of filter news and
    // reloads as well as their number.
    void listChanged(int list) override { log.push_back("reload " + std::to_string(list)); }
    void filterChanged(bool active) override { log.push_back(active ? "filter on" : "filter off"); }
    std::vector<std::string> log;
};

// The values a list's controls show.
struct Shown {
    // The defaults are the placeholders: first entry in both choices, no text, no tick. `Shown{}`
    // is therefore what the tests expect of an unedited or reset list.
    int model = 0;
    int scope = 0;
    std::string text;
    bool tick = false;
    bool operator==(const Shown&) const = default;
};

// Lets gtest print the values when a comparison fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << "{model " << shown.model << ", scope " << shown.scope << ", \"" << shown.text << "\", tick "
               << shown.tick << "}";
}

// The manager is real, but its requests go to a scripted client and nobody is logged in. The tests
// look at the filters and at the query text built from them, so no answer from a service is
// needed.
class SearchFilterPanelTest : public testing::Test {
protected:
    void SetUp() override {
        orvel::cloud::installSessionStore(store);
        const std::string cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(cacheFolder);
        manager = std::make_unique<WebPresetManager::Manager>(
            orvel::cloud::ServiceSettings{kBase, "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
        // The loop variable is a reference because the delegate has to be set on the loader's own
        // filters, not on copies.
        for (FilterService& filter : filters()) filter.delegate = &recorder;
        frame = new wxFrame(nullptr, wxID_ANY, "cloud", wxDefaultPosition, wxSize(400, 220));
        // The frame is the parent and owns the panel, so deleting the frame deletes both.
        panel = new SearchFilterPanel(frame, 2020, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, manager.get());
        panel->container = &recorder;
        frame->Show();
    }
    void TearDown() override {
        // The window goes first, because the panel was given a plain pointer to the manager that
        // is shut down and released below.
        delete frame;
        flushToolkitEvents();
        manager->shutdown();
        manager.reset();
        orvel::cloud::installSessionStore(nullptr);
    }

    // Hands out the loader's own vector, so what the tests read is what the page queries are built
    // from.
    std::vector<FilterService>& filters() { return manager->loader().filters; }
    // at() checks the range: a list number that does not exist, negative ones included, throws
    // instead of reading past the vector.
    FilterService& filter(int list) { return filters().at(static_cast<std::size_t>(list)); }

    // The user's edits: the control changes and raises the event it would.
    static void choose(wxChoice* choice, int index) {
        // SetSelection changes the control without raising an event, so the one a user's choice
        // would cause is built by hand, with the index and text it would carry.
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetInt(index);
        event.SetString(choice->GetString(static_cast<unsigned>(index)));
        event.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(event);
    }
    void tick(bool on) {
        // As with the choices, setting the box from code raises no event.
        panel->compatibilityCheck->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, panel->compatibilityCheck->GetId());
        event.SetInt(on ? 1 : 0);
        event.SetEventObject(panel->compatibilityCheck);
        panel->compatibilityCheck->GetEventHandler()->ProcessEvent(event);
    }
    // SetValue raises the text event itself.
    void type(const wxString& text) { panel->searchField->SetValue(text); }
    // Changes all four controls through their events but does not submit, so by itself it must
    // leave the list's filter as it was.
    void edit(const Shown& values) {
        choose(panel->modelChoice, values.model);
        choose(panel->scopeChoice, values.scope);
        type(wxString::FromUTF8(values.text));
        tick(values.tick);
    }
    void submit() {
        wxCommandEvent event(wxEVT_BUTTON, panel->submitButton->GetId());
        event.SetEventObject(panel->submitButton);
        panel->submitButton->GetEventHandler()->ProcessEvent(event);
    }

    Shown shown() const {
        // The text is read back as UTF-8, so it compares byte for byte with the literals in the
        // tests.
        return {panel->modelChoice->GetSelection(), panel->scopeChoice->GetSelection(),
                panel->searchField->GetValue().utf8_string(), panel->compatibilityCheck->GetValue()};
    }
    std::vector<int> productIds(int list) {
        std::lock_guard<std::mutex> guard(filter(list).lock);
        // Returns a copy, made while the lock is still held, so the caller can compare it without
        // locking.
        return *filter(list).productIds;
    }
    // The where argument the list's page query carries.
    static std::string where(const std::string& json) { return "&where=" + WebPresetManager::Manager::urlEncode(json); }

    orvel::test::ScopedTempHome home;
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    RecordingClock clock;
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    std::unique_ptr<WebPresetManager::Manager> manager;
    // The filters keep a pointer to this recorder; TearDown releases the manager that owns them
    // while it still exists.
    Recorder recorder;
    wxFrame* frame = nullptr;
    SearchFilterPanel* panel = nullptr;
};

TEST_F(SearchFilterPanelTest, StartsOnTheFirstListWithThePlaceholdersBothWaysOfMakingIt) {
    // Creation by name uses the toolkit's class registry and the default constructor. Both the
    // lookup and the cast give null if the class is not registered, which the next check catches.
    auto* byName = wxDynamicCast(wxCreateDynamicObject("SearchFilterPanel"), SearchFilterPanel);
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->GetHandle(), nullptr) << "made by name, it has no window yet";
    // The second step makes the window and puts it under the frame, which from then on owns this
    // panel as well.
    ASSERT_TRUE(byName->Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, manager.get()));

    for (SearchFilterPanel* each : {panel, byName}) {
        EXPECT_EQ(each->currentList(), communityList);
        // One placeholder and 17 models; the table in the submit test names them in order.
        EXPECT_EQ(each->modelChoice->GetCount(), 18u);
        EXPECT_EQ(each->modelChoice->GetString(0), "---Select Pedal---");
        EXPECT_EQ(each->scopeChoice->GetCount(), 6u);
        EXPECT_FALSE(each->IsFilterActive());
    }
    EXPECT_EQ(shown(), Shown{});
}

TEST_F(SearchFilterPanelTest, EachListKeepsItsOwnValuesAcrossSwitches) {
    // The two sets differ in all four values, so a single control left over from the other list
    // would show.
    const Shown community{2, 3, "fuzz", true};
    const Shown library{11, 5, "ana.lima", false};
    edit(community);
    // Switching must put away the values of the list being left and then load those of the new
    // one.
    panel->ShowListFilter(myLibraryList);
    EXPECT_EQ(panel->currentList(), myLibraryList);
    EXPECT_EQ(shown(), Shown{}) << "a list never edited shows the placeholders";
    edit(library);

    panel->ShowListFilter(communityList);
    EXPECT_EQ(shown(), community);
    panel->ShowListFilter(myLibraryList);
    EXPECT_EQ(shown(), library);
    for (const int untouched : {factoryList, myPublishedList}) {
        panel->ShowListFilter(untouched);
        EXPECT_EQ(shown(), Shown{}) << "list " << untouched;
    }
    panel->ShowListFilter(communityList);
    EXPECT_EQ(shown(), community);

    // A list switch while the user is still in a choice shows the new list
    // all the same.
    frame->Raise();
    panel->modelChoice->SetFocus();
    // Without real focus the step below would only repeat the earlier switches, so the test stops
    // here if the focus does not arrive.
    ASSERT_TRUE(waitForToolkit([&] { return panel->modelChoice->HasFocus(); }));
    panel->ShowListFilter(myLibraryList);
    EXPECT_EQ(shown(), library);

    // All those edits and switches went without a submit, so no filter may have changed and the
    // browser must have heard nothing.
    for (int list = 0; list < WebPresetManager::kListCount; ++list) {
        EXPECT_FALSE(filter(list).isActive()) << "edits filter nothing until submitted, list " << list;
        EXPECT_TRUE(productIds(list).empty());
    }
    EXPECT_TRUE(recorder.log.empty());
    panel->ShowListFilter(4);
    panel->ShowListFilter(-1);
    EXPECT_EQ(panel->currentList(), myLibraryList) << "no such list: nothing changes";
}

TEST_F(SearchFilterPanelTest, SubmitPutsTheModelsIdsIntoTheFilter) {
    // With the tick, the chosen model's own id comes first and the compatible ones follow. The
    // vectors are compared as a whole, so the order counts.
    struct Row {
        const char* entry;
        std::vector<int> ids;
        std::vector<int> withCompatible;
    };
    // Compatibility need not go both ways: 249 brings in 248, but 248 stays alone. 250 and 251
    // each bring in the other.
    const Row rows[] = {
        {"---Select Pedal---", {}, {}},
        {"Druvel Tremolo", {243}, {243}},
        {"Baltrum Fuzz", {245}, {245, 246, 244}},
        {"Casko Chorus", {242}, {242, 241, 240}},
        {"Nelvo Phaser", {241}, {241, 242, 240}},
        {"Glemmer Bass Distortion", {246}, {246, 244, 245}},
        {"Ostrel Overdrive", {244}, {244, 246, 245}},
        {"Falvin Flanger", {240}, {240, 241, 242}},
        {"Velmora Delay", {260}, {260}},
        {"Oskaran Reverb", {262}, {262}},
        {"Yelvin Reverb", {247}, {247}},
        {"QY9 Synth", {249}, {249, 248}},
        {"Lorivan Filter", {248}, {248}},
        {"Dravmor Delay/Reverb", {263}, {263}},
        {"Zorb", {270}, {270}},
        {"Skarvo", {250}, {250, 251}},
        {"Skarvo Bass", {251}, {251, 250}},
        {"Brovel Compressor", {252}, {252}},
    };
    ASSERT_EQ(panel->modelChoice->GetCount(), std::size(rows));
    for (int index = 0; index < static_cast<int>(std::size(rows)); ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(panel->modelChoice->GetString(static_cast<unsigned>(index)), row.entry);
        // The same model is submitted without the tick and then with it, so the second submit must
        // replace the first list and not add to it.
        for (const bool compatible : {false, true}) {
            choose(panel->modelChoice, index);
            tick(compatible);
            submit();
            EXPECT_EQ(productIds(communityList), compatible ? row.withCompatible : row.ids)
                << (compatible ? "with" : "without") << " the tick";
            // Text and scope are left alone here, so only the model decides. The placeholder has
            // no ids, and ticking the box does not make it a filter.
            EXPECT_EQ(filter(communityList).isActive(), index != 0);
        }
    }
}

TEST_F(SearchFilterPanelTest, SubmitWritesTheFilterThenAsksForTheReload) {
    // With no scope or "Search All" the text may match any of four fields, ignoring case. The
    // query is compared as text, so the order of the fields matters too.
    const std::string anyField = R"("$or":[{"username":{"$regex":"(?i)(riff)+"}}, {"tags":{"$regex":"(?i)(riff)+"}}, )"
                                 R"({"description":{"$regex":"(?i)(riff)+"}}, {"name":{"$regex":"(?i)(riff)+"}}])";
    struct Case {
        const char* name;
        Shown values;
        bool active;
        // The community list's where argument, as JSON.
        std::string whereJson;
    };
    // A scope without text filters nothing. With "riff", scope 5 narrows the search to the
    // username; in the last case scope 2 looks at the name only, and model 2 with the tick adds
    // its three ids in front of that.
    const Case cases[] = {
        {"placeholders only", {}, false, R"({"factory":false})"},
        {"a scope alone", {0, 2, "", false}, false, R"({"factory":false})"},
        {"no scope chosen", {0, 0, "riff", false}, true, R"({"factory":false,)" + anyField + "}"},
        {"Search All", {0, 1, "riff", false}, true, R"({"factory":false,)" + anyField + "}"},
        {"Search User", {0, 5, "riff", false}, true, R"({"factory":false,"username":{"$regex":"(?i)(riff)+"}})"},
        {"model, tick and a title in UTF-8",
         {2, 2,
          "\xC3\x9Cn\xC3\xAF"
          "code \xE2\x9C\x93",
          true},
         true,
         "{\"factory\":false,\"productID\":{\"$in\":[245,246,244]},"
         "\"name\":{\"$regex\":\"(?i)(\xC3\x9Cn\xC3\xAF"
         "code \xE2\x9C\x93)+\"}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied per case, so the log compared below holds just what this one submit caused.
        recorder.log.clear();
        edit(c.values);
        submit();
        // The filter reports its state on every submit, even when it stays the same: the first two
        // cases both log "filter off". It has to be written before the reload is asked for, or the
        // list would load with the old filter.
        EXPECT_EQ(recorder.log, (std::vector<std::string>{c.active ? "filter on" : "filter off", "reload 0"}))
            << "the filter first, then one reload of the list";
        EXPECT_EQ(filter(communityList).isActive(), c.active);
        EXPECT_EQ(panel->IsFilterActive(), c.active);
        {
            // Held only for this block, so the lock is free again before the query is built.
            std::lock_guard<std::mutex> guard(filter(communityList).lock);
            EXPECT_EQ(filter(communityList).searchText, c.values.text) << "the text as UTF-8";
        }
        // The argument is the list's fixed condition, which comes first; the product ids follow
        // it, then the text. Without any filter just the fixed condition remains.
        EXPECT_EQ(filter(communityList).buildWhereQuery("\"factory\":false"), where(c.whereJson));
        const std::string query = manager->loader().pageQuery(communityList, 0);
        if (c.active) {
            EXPECT_NE(query.find(where(c.whereJson)), std::string::npos) << query;
        } else {
            // buildWhereQuery still returns the fixed condition for an inactive filter, but the
            // page query leaves the where argument out altogether.
            EXPECT_EQ(query.find("&where="), std::string::npos) << "nothing filters: " << query;
        }
        EXPECT_EQ(shown(), c.values) << "the controls keep what was submitted";
    }
    for (const int other : {factoryList, myPublishedList, myLibraryList}) {
        EXPECT_FALSE(filter(other).isActive()) << "list " << other;
    }
}

TEST_F(SearchFilterPanelTest, SubmitFiltersTheCurrentListAndKeepsTheOthers) {
    // Entry 3 is model 242. This filter on the first list must survive everything done to the
    // other list below.
    edit({3, 0, "", false});
    submit();
    panel->ShowListFilter(myPublishedList);
    // Scope 4 searches the tags, and the placeholder model adds no ids, so the query further down
    // has no productID part.
    edit({0, 4, "live", false});
    recorder.log.clear();
    submit();
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"filter on", "reload 2"}));
    EXPECT_TRUE(panel->IsFilterActive());
    EXPECT_EQ(productIds(communityList), std::vector<int>{242});
    EXPECT_EQ(filter(myPublishedList).buildWhereQuery("\"creatorID\":\"u\""),
              where(R"({"creatorID":"u","tags":{"$regex":"(?i)(live)+"}})"));

    // A shared copy the loader took of the old ids stays as it was.
    std::shared_ptr<std::vector<int>> taken;
    {
        // Takes a second reference to the ids under the lock, as a reader on another thread would
        // have to.
        std::lock_guard<std::mutex> guard(filter(myPublishedList).lock);
        taken = filter(myPublishedList).productIds;
    }
    // Entry 14 is model 270. A submit has to put a new vector in place: writing into the old one
    // would change the ids under a reader that still holds them, and `taken` would no longer be
    // empty.
    choose(panel->modelChoice, 14);
    submit();
    EXPECT_TRUE(taken->empty());
    EXPECT_EQ(productIds(myPublishedList), std::vector<int>{270});

    panel->ShowListFilter(factoryList);
    EXPECT_FALSE(panel->IsFilterActive()) << "the current list's own filter";
}

TEST_F(SearchFilterPanelTest, ResetShowsThePlaceholdersNowAndAfterSwitchingBack) {
    const Shown edited{6, 3, "crunch", true};
    panel->ShowListFilter(factoryList);
    edit(edited);
    submit();
    ASSERT_TRUE(panel->IsFilterActive());

    // The browser clears a filter this way.
    panel->ResetListFilter(factoryList);
    filter(factoryList).reset();
    EXPECT_EQ(shown(), Shown{});
    EXPECT_FALSE(panel->IsFilterActive());
    // Going away and back loads the kept values again, so this fails if only the visible controls
    // had been reset.
    panel->ShowListFilter(communityList);
    panel->ShowListFilter(factoryList);
    EXPECT_EQ(shown(), Shown{});

    // Another list's reset leaves the controls of the current one alone.
    edit(edited);
    // Leaving the list stores `edited` for it. The reset that follows has to clear that store
    // although another list is on display.
    panel->ShowListFilter(myLibraryList);
    const Shown library{1, 1, "x", false};
    edit(library);
    panel->ResetListFilter(factoryList);
    EXPECT_EQ(shown(), library);
    EXPECT_EQ(panel->currentList(), myLibraryList);
    panel->ShowListFilter(factoryList);
    EXPECT_EQ(shown(), Shown{});
}

TEST_F(SearchFilterPanelTest, EditsTravelOnToTheParentWindow) {
    std::vector<std::string> seen;
    const auto note = [&](const char* what) {
        // `what` is copied into the handler and points to a string literal, so it stays valid
        // after note() has returned. Skip lets the event go on to any further handlers.
        return [&seen, what](wxCommandEvent& event) {
            seen.push_back(what);
            event.Skip();
        };
    };
    // The frame sees a command event only if the panel's own handlers skip it, so these handlers
    // show that the panel does not swallow the edits.
    frame->Bind(wxEVT_CHOICE, note("choice"));
    frame->Bind(wxEVT_CHECKBOX, note("tick"));
    frame->Bind(wxEVT_TEXT, note("text"));
    frame->Bind(wxEVT_BUTTON, note("button"));

    choose(panel->modelChoice, 4);
    choose(panel->scopeChoice, 2);
    tick(true);
    type("solo");
    submit();
    // Exactly five entries: the choices and the tick raise only the event sent by hand, and the
    // text only its own. This is checked before the list switches below, which change the controls
    // again.
    EXPECT_EQ(seen, (std::vector<std::string>{"choice", "choice", "tick", "text", "button"}));
    // The panel saw them too on their way.
    panel->ShowListFilter(factoryList);
    panel->ShowListFilter(communityList);
    EXPECT_EQ(shown(), (Shown{4, 2, "solo", true}));
    // Only the one submit reaches the browser; the edits before it and the switches after it add
    // nothing.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"filter on", "reload 0"}));
}

TEST_F(SearchFilterPanelTest, AppearanceRecoloursTheBackgroundsAndTheButton) {
    struct Case {
        int dark;
        wxColour background;
        wxColour button;
    };
    // Dark comes first and light second, so the light colours have to replace those of the dark
    // case. The check box keeps white text in both.
    const Case cases[] = {
        {1, wxColour(52, 52, 52), wxColour(174, 174, 174)},
        {0, wxColour(128, 128, 128), *wxWHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dark);
        // Called directly on the panel, so the appearance shared with other tests is not changed.
        panel->UpdateAppearance(c.dark);
        EXPECT_EQ(panel->GetBackgroundColour(), c.background);
        EXPECT_EQ(panel->filterBox->GetBackgroundColour(), c.background);
        EXPECT_EQ(panel->searchBox->GetBackgroundColour(), c.background);
        EXPECT_EQ(panel->submitButton->GetForegroundColour(), c.button);
        EXPECT_EQ(panel->compatibilityCheck->GetForegroundColour(), *wxWHITE);
    }
}

}  // namespace
