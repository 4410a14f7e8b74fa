// A row of the cloud browser on a real display: what it shows of a preset
// and its fallbacks, the buttons of each list, the thumbnail, resizing, the
// colours of both appearances, the selection, and the creators'
// photos fetched by a real cloud client from a scripted service, including
// rows rebound or destroyed while a creator is still loading.

#include "base/ResourceFolder.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/webPresetCell.h"
#include "ui/PedalThumbnails.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageButton.h"

#include "PngBytes.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;
using Reply = ScriptedHttpClient::Reply;
using WebPresetManager::Preset;

constexpr int kRowWidth = 420;
// Differs from the card colours expected in the appearance test, so a row that let its parent's
// background through would be noticed.
const wxColour kListColour(30, 60, 90);

// A creator of the scripted service and the photo it has.
struct Creator {
    std::string id;
    wxSize photo;  // each creator's differs, so an avatar tells whose it is
};
const Creator kCreators[] = {{"creatorA", wxSize(40, 20)}, {"creatorB", wxSize(40, 30)}, {"creatorC", wxSize(40, 40)}};

// Serves as the key of the scripted route and as the text to count sent requests by, so the two
// cannot drift apart.
std::string creatorTarget(const std::string& id) { return "GET classes/userInfoObject/" + id; }

// The reply carries the photo only as a file record with an address. Getting an avatar therefore
// takes two requests: this one, then the picture, which the fixture scripts as "GET
// /app/pic_<id>.png".
std::string creatorReply(const std::string& id) {
    return R"({"objectId":")" + id + R"(","photo":{"__type":"File","name":"pic_)" + id + R"(.png","url":")" + kBase +
           "files/app/pic_" + id + R"(.png"}})";
}

// The avatar a row shows of a creator's photo: 20 wide, height in proportion.
wxSize avatarOf(const Creator& creator) { return wxSize(20, 20 * creator.photo.y / creator.photo.x); }

// Rows live on the `list` panel and share one thumbnail set and one cloud client. Creator loads
// run in the client and reach the rows as toolkit events, so a test that waits for a photo must
// let the toolkit run.
class WebPresetCellTest : public testing::Test {
protected:
    void SetUp() override {
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        // wxImage needs this handler to decode PNG data. Its handlers are global to the process,
        // so it is added just once for the tests that run together.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
        cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(cacheFolder);
        // By default the creators and their photos are answered at once. A test that needs a load
        // to stay in progress puts a held route over the creator's.
        for (const Creator& creator : kCreators) {
            service.on(creatorTarget(creator.id), Reply::answer(200, creatorReply(creator.id)));
            service.on("GET /app/pic_" + creator.id + ".png",
                       Reply::answer(200, pngOf(creator.photo.x, creator.photo.y)));
        }
        // The script is in place before the client exists, so no request of the client's can go
        // out unanswered.
        http->setHandler(service.handler());
        manager = std::make_unique<WebPresetManager::Manager>(
            orvel::cloud::ServiceSettings{kBase, "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
        thumbnails = std::make_unique<PedalThumbnailSet>(1.0f);

        frame = new wxFrame(nullptr, wxID_ANY, "cloud", wxDefaultPosition, wxSize(kRowWidth + 40, 500));
        list = new wxPanel(frame, wxID_ANY);
        list->SetBackgroundColour(kListColour);
        frame->Show();
    }

    void TearDown() override {
        // The rows leave their creator loads before the client stops.
        delete frame;
        frame = nullptr;
        flushToolkitEvents();
        manager->shutdown();
        manager.reset();
    }

    webPresetCell* makeRow(int width = kRowWidth) {
        auto* row =
            new webPresetCell(list, wxID_ANY, wxDefaultPosition, wxSize(-1, 150), wxTAB_TRAVERSAL, manager.get());
        row->thumbnails = thumbnails.get();
        // The constructor leaves the width open, so it is set here; texts are cut and wrapped to
        // it. Rows all start at the same corner and overlap, which does not matter for what is
        // checked.
        row->SetSize(0, 0, width, 150);
        return row;
    }

    // A preset of a cloud model, described, by a named creator; the fixture
    // keeps it as the client's registry would.
    Preset& makePreset(CreatorInfo* creator = nullptr) {
        // A deque does not move its elements when it grows at the end, so the rows' pointers and
        // the returned references stay valid however many presets follow. A vector would break
        // them.
        Preset& preset = presets.emplace_back();
        preset.name = "Glass Wall";
        preset.creatorName = "mara";
        preset.effectName = "Shimmer";
        preset.description = "Long tail over a dry attack";
        // A model with a thumbnail that the library knows, so tests about other things get neither
        // a missing picture nor a warning.
        preset.productID = 246;
        preset.likes_count = 12;
        preset.userInfoObject = creator;
        return preset;
    }
    // Asking the manager for the same id gives the same record, so presets of one creator point to
    // one CreatorInfo. That is what lets their rows share a load.
    Preset& presetOf(const Creator& creator) { return makePreset(manager->creatorInfoFor(creator.id)); }

    std::size_t sentCount(const std::string& methodAndTarget) const {
        const auto all = http->requests();
        return static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [&](const auto& request) {
            // The whole of method and target must match, so the request for a creator's photo does
            // not count as one for the creator.
            return request.method + " " + request.target == methodAndTarget;
        }));
    }

    static bool showsAvatarOf(const webPresetCell& row, const Creator& creator) {
        return row.avatarImage() != nullptr && row.avatarImage()->GetSize() == avatarOf(creator);
    }

    // Counts the creator-loaded events each row receives; the row still
    // handles them.
    void countUserLoaded(webPresetCell* row) {
        // A handler bound later is called first, so this one runs before the row's own. Without
        // Skip() the event would end here and the row would not set its avatar.
        row->Bind(wxEVT_WEB_PRESET_CELL_USER_LOADED, [this, row](wxCommandEvent& event) {
            ++userLoadedEvents[row];
            event.Skip();
        });
    }

    static std::vector<WebPresetManager::LoadingTaskListener*> listenersOf(CreatorInfo* creator) {
        // The client's threads may change the listeners while a load runs, so the list is copied
        // under the record's lock. Once no load is pending the result is empty.
        std::lock_guard<std::mutex> lock(creator->lock);
        if (!creator->pendingRequest) return {};
        return creator->pendingRequest->listeners;
    }

    orvel::test::ScopedTempHome home;
    std::string cacheFolder;
    RecordingClock clock;
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    ServiceRoutes service;
    std::unique_ptr<WebPresetManager::Manager> manager;
    std::unique_ptr<PedalThumbnailSet> thumbnails;
    std::deque<Preset> presets;
    std::map<webPresetCell*, int> userLoadedEvents;
    wxFrame* frame = nullptr;
    wxPanel* list = nullptr;
};

TEST_F(WebPresetCellTest, ShowsThePresetWithFallbacksForWhatIsMissing) {
    webPresetCell* row = makeRow();
    struct Case {
        const char* what;
        std::string name, creator, effect, description;
        const char* nameShown;
        const char* creatorShown;
        const char* effectShown;  // before any cut to the width
        bool described;
    };
    const Case cases[] = {
        {"complete", "Glass Wall", "mara", "Shimmer", "Long tail", "Glass Wall", "mara", "Shimmer", true},
        {"nothing but a name", "Bare", "", "", "", "Bare", "noname", "no engine", false},
        // A name is text; the effect and description are labels, where a
        // single '&' marks a mnemonic.
        {"ampersands", "Rock & Roll", "Tom & Ann", "Drive & Fuzz", "Warm & wide", "Rock & Roll", "Tom & Ann",
         "Drive  Fuzz", true},
    };
    // One row is used for the cases in turn, so a text or panel left over from the preset before
    // would show up as a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preset& preset = makePreset();
        preset.name = c.name;
        preset.creatorName = c.creator;
        preset.effectName = c.effect;
        preset.description = c.description;
        row->SetPreset(3, &preset, 0);
        EXPECT_EQ(row->preset(), &preset);
        EXPECT_EQ(row->index(), 3);
        // GetLabelText removes mnemonic marks, so "Rock & Roll" comes back whole only if the row
        // escaped the ampersand. The effect is not escaped: "Drive & Fuzz" loses its mark and
        // keeps both spaces.
        EXPECT_EQ(row->nameText->GetLabelText(), c.nameShown);
        EXPECT_EQ(row->creatorText->GetLabelText(), c.creatorShown);
        EXPECT_EQ(row->effectText->GetLabelText(), c.effectShown);
        EXPECT_EQ(row->descriptionText->IsShown(), c.described);
        EXPECT_EQ(row->noDescriptionPanel->IsShown(), !c.described);
        if (c.described) {
            EXPECT_EQ(row->descriptionText->GetLabelText().Find('&'), wxNOT_FOUND);
            // Only the part before an ampersand is compared, "Warm " for "Warm & wide".
            // BeforeFirst gives the whole text where there is none, so "Long tail" is compared in
            // full.
            EXPECT_TRUE(row->descriptionText->GetLabelText().StartsWith(wxString(c.description).BeforeFirst('&')));
        }
        // A resize fits the same texts again.
        row->SetSize(kRowWidth - 20, 150);
        // Makes the row lay itself out again at once. These effect names fit at 400 pixels as well
        // as at 420, so the label must come out the same.
        row->SendSizeEvent();
        EXPECT_EQ(row->effectText->GetLabelText(), c.effectShown) << "after a resize";
        row->SetSize(kRowWidth, 150);
        row->SendSizeEvent();
    }
}

TEST_F(WebPresetCellTest, ShowsTheLikeCountAndTheAgeOfThePreset) {
    webPresetCell* row = makeRow();
    Preset& preset = makePreset();
    preset.likes_count = 1234;
    // Today() is midnight, so going back one calendar day gives a time normally between 24 and 48
    // hours ago. The age is one whole day at whatever hour the test runs.
    wxDateTime yesterday = wxDateTime::Today();
    yesterday -= wxDateSpan::Day();
    preset.createdAt = std::make_shared<wxDateTime>(yesterday);
    row->SetPreset(0, &preset, 0);
    // 1234 likes are shortened to thousands with one decimal.
    EXPECT_EQ(row->likeCountText->GetLabelText(), "1.2k");
    EXPECT_EQ(row->ageText->GetLabelText(), "1d ago");

    // No creation time to count from: no age rather than a made-up one.
    Preset& undated = makePreset();
    // makePreset sets no creation time, so the empty age must replace the "1d ago" still shown
    // from the preset before. Zero likes are written out, not left blank.
    undated.likes_count = 0;
    row->SetPreset(1, &undated, 0);
    EXPECT_EQ(row->likeCountText->GetLabelText(), "0");
    EXPECT_EQ(row->ageText->GetLabelText(), "");
}

TEST_F(WebPresetCellTest, EachListShowsItsButtons) {
    webPresetCell* row = makeRow();
    struct Case {
        int list;
        // Expected visibility for each button, in the order they are checked below. Lists 2 and 7
        // show the same buttons; list 3 is the one without the heart and its count.
        bool like, burn, edit, publish, unpublish, remove, save;
    };
    // In an order where every button changes at least once, on one row.
    const Case cases[] = {
        {2, true, true, true, false, true, false, false},  {0, true, true, false, false, false, false, true},
        {3, false, true, true, true, false, true, false},  {1, true, true, false, false, false, false, false},
        {7, true, true, true, false, true, false, false},  {3, false, true, true, true, false, true, false},
        {0, true, true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("list " + std::to_string(c.list));
        Preset& preset = makePreset();
        // The row is not reset between lists, so SetPreset must hide buttons as well as show them:
        // list 2 shows edit and unpublish, and list 0 right after it must hide both.
        row->SetPreset(0, &preset, c.list);
        EXPECT_EQ(row->likeButton->IsShown(), c.like);
        EXPECT_EQ(row->likeCountText->IsShown(), c.like);
        EXPECT_EQ(row->burnButton->IsShown(), c.burn);
        EXPECT_EQ(row->editButton->IsShown(), c.edit);
        EXPECT_EQ(row->editButton->IsThisEnabled(), c.edit) << "edit is disabled where it is hidden";
        EXPECT_EQ(row->publishButton->IsShown(), c.publish);
        EXPECT_EQ(row->unpublishButton->IsShown(), c.unpublish);
        EXPECT_EQ(row->deleteButton->IsShown(), c.remove);
        EXPECT_EQ(row->saveToLibraryButton->IsShown(), c.save);
        EXPECT_TRUE(row->IsThisEnabled());
    }
}

TEST_F(WebPresetCellTest, APresetOnItsWayOutIsShownDisabled) {
    webPresetCell* row = makeRow();
    struct Case {
        const char* what;
        // `enabled` is true just when neither flag is set. Settled presets stand between the
        // others, so the row has to switch in both directions.
        bool unpublishing, deleting, enabled;
    };
    const Case cases[] = {
        {"unpublishing", true, false, false}, {"settled", false, false, true},       {"deleting", false, true, false},
        {"both", true, true, false},          {"settled again", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preset& preset = makePreset();
        preset.unpublishing = c.unpublishing;
        preset.deleting = c.deleting;
        // The row reads the two flags at the moment it is bound, which is how a row given such a
        // preset anew still shows it disabled.
        row->SetPreset(0, &preset, 3);
        EXPECT_EQ(row->IsThisEnabled(), c.enabled);
        // IsThisEnabled does not look at the parent, so this asks for the buttons to be switched
        // off themselves and not just through the row. The heart is included although list 3 hides
        // it.
        for (wxWindow* button : {static_cast<wxWindow*>(row->publishButton), static_cast<wxWindow*>(row->deleteButton),
                                 static_cast<wxWindow*>(row->burnButton), static_cast<wxWindow*>(row->likeButton)}) {
            EXPECT_EQ(button->IsThisEnabled(), c.enabled) << button->GetId();
        }
    }
}

TEST_F(WebPresetCellTest, ThumbnailIsTheModelsOrNone) {
    webPresetCell* row = makeRow();
    struct Case {
        int productId;
        bool thumbnail;
    };
    // 220 has a picture in the set but the library holds no presets of it.
    const Case cases[] = {{246, true}, {999, false}, {270, true}, {220, false}, {240, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        Preset& preset = makePreset();
        preset.productID = c.productId;
        row->SetPreset(0, &preset, 0);
        // Both models without a picture follow one that has it, so a thumbnail that was not
        // cleared would still be there.
        if (!c.thumbnail) {
            EXPECT_EQ(row->thumbnailImage(), nullptr) << "not the previous preset's picture";
            continue;
        }
        ASSERT_NE(row->thumbnailImage(), nullptr);
        const auto& models = PedalThumbnailSet::kModels;
        // The set stores its pictures in the order of kModels, so a model's position there is the
        // index of its image.
        const auto position = static_cast<std::size_t>(
            std::distance(models.begin(), std::find(models.begin(), models.end(), c.productId)));
        const wxImage& expected = thumbnails->image(position);
        ASSERT_TRUE(expected.IsOk()) << "the resource folder has the model's thumbnail";
        EXPECT_EQ(row->thumbnailImage()->GetSize(), expected.GetSize());
        const wxSize size = expected.GetSize();
        // Pictures of different models may have the same size, so two pixels are compared as well:
        // the centre and one a quarter across and a third down.
        for (const wxPoint at : {wxPoint(size.x / 2, size.y / 2), wxPoint(size.x / 4, size.y / 3)}) {
            EXPECT_EQ(row->thumbnailImage()->GetRed(at.x, at.y), expected.GetRed(at.x, at.y));
            EXPECT_EQ(row->thumbnailImage()->GetGreen(at.x, at.y), expected.GetGreen(at.x, at.y));
            EXPECT_EQ(row->thumbnailImage()->GetBlue(at.x, at.y), expected.GetBlue(at.x, at.y));
        }
    }
}

TEST_F(WebPresetCellTest, ARowTooNarrowForItsTextsLeavesThemOnResize) {
    webPresetCell* row = makeRow();
    Preset& preset = makePreset();
    preset.effectName = "Dual stage shimmer with a very long modulated tail into a lush reverb";
    preset.description =
        "A slow pad for ambient guitar with long swells and a gentle high cut that keeps the top end soft";
    row->SetPreset(0, &preset, 0);
    const wxString fittedEffect = row->effectText->GetLabel();
    const wxString wrappedDescription = row->descriptionText->GetLabel();
    // The labels as fitted at the full 420 pixels are the reference for what follows. Both
    // assertions make sure there is something to lose: the effect was cut and the description runs
    // over at least three lines.
    ASSERT_LT(fittedEffect.length(), preset.effectName.size()) << "the effect is cut to the row";
    ASSERT_GT(wrappedDescription.Freq('\n'), 1) << "the description is wrapped";

    // 65 is the widest row that keeps its texts as they are and 20 lies far below it. Fitting to
    // such widths would leave no usable space.
    for (const int width : {65, 20}) {
        SCOPED_TRACE(width);
        row->SetSize(width, 150);
        row->SendSizeEvent();
        EXPECT_EQ(row->effectText->GetLabel(), fittedEffect);
        EXPECT_EQ(row->descriptionText->GetLabel(), wrappedDescription);
    }
    // From 66 pixels on the texts follow the width again; there is no room
    // left for the effect, so it is not cut at all.
    row->SetSize(66, 150);
    row->SendSizeEvent();
    // The full text comes back although the label had been cut, so the row fits from the preset
    // and not from what it last showed.
    EXPECT_EQ(row->effectText->GetLabel(), wxString(preset.effectName));
}

TEST_F(WebPresetCellTest, AppearanceColoursTheCardAndItsTexts) {
    webPresetCell* row = makeRow();
    struct Case {
        // Mode 1 has dark colours and reports itself dark, mode 0 is light. Mode 2 uses the same
        // dark colours as mode 1 but `dark` stays false.
        int mode;
        wxColour background, separator, outline;
        bool dark;
    };
    const wxColour light(255, 255, 255);
    const wxColour darkGrey(72, 72, 72);
    const Case cases[] = {
        {1, darkGrey, wxColour(52, 52, 52), wxColour(255, 255, 255), true},
        {0, light, wxColour(170, 170, 170), wxColour(0, 0, 0), false},
        {2, darkGrey, wxColour(52, 52, 52), wxColour(255, 255, 255), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is set first, then the colours are applied and the button images loaded again.
        // The rounds go dark, light, dark, so the same row must change its colours each time.
        row->SetAppearance(c.mode);
        row->ApplyColours();
        row->ReloadButtonImages();
        EXPECT_EQ(row->colours().dark, c.dark);
        EXPECT_EQ(row->colours().outline, c.outline);
        // The labels are checked one by one, since each has a background of its own that could
        // keep the colour of the mode before.
        for (wxWindow* window : {static_cast<wxWindow*>(row), static_cast<wxWindow*>(row->card),
                                 static_cast<wxWindow*>(row->nameText), static_cast<wxWindow*>(row->effectText),
                                 static_cast<wxWindow*>(row->descriptionText), static_cast<wxWindow*>(row->creatorText),
                                 static_cast<wxWindow*>(row->ageText), static_cast<wxWindow*>(row->likeCountText)}) {
            EXPECT_EQ(window->GetBackgroundColour(), c.background) << window->GetName();
        }
        EXPECT_EQ(row->separatorLine->GetBackgroundColour(), c.separator);
        EXPECT_EQ(row->divider->GetBackgroundColour(), c.separator);
        // The toolkit's text colour, set on the labels themselves: a list
        // window with a text colour of its own must not show through.
        const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
        for (wxWindow* label : {static_cast<wxWindow*>(row->descriptionText), static_cast<wxWindow*>(row->nameText),
                                static_cast<wxWindow*>(row->creatorText), static_cast<wxWindow*>(row->likeCountText)}) {
            EXPECT_EQ(label->GetForegroundColour(), text) << label->GetName();
        }
        // The effect and the age have fixed greys that are the same in the three modes, unlike the
        // labels above, which follow the toolkit.
        EXPECT_EQ(row->effectText->GetForegroundColour(), wxColour(170, 170, 170));
        EXPECT_EQ(row->ageText->GetForegroundColour(), wxColour(155, 155, 155));
    }
}

TEST_F(WebPresetCellTest, HighlightMarksThePresetOnlyForModelsTheLibraryKnows) {
    webPresetCell* row = makeRow();
    Preset& preset = makePreset();
    row->SetPreset(0, &preset, 0);
    {
        // No answer is scripted, since a known model must bring up no message. The block ends this
        // prompter before the next one is made.
        orvel::test::ScriptedPrompter prompts;
        row->SetHighlighted(true);
        EXPECT_TRUE(preset.selected);
        row->SetHighlighted(false);
        EXPECT_FALSE(preset.selected);
        EXPECT_TRUE(prompts.requests().empty());
    }

    // Neither on nor off for an unknown model: a warning each time.
    Preset& foreign = makePreset();
    foreign.productID = 999;
    // Starts selected, so that switching off has something it could wrongly clear. The loop tries
    // that direction first.
    foreign.selected = true;
    row->SetPreset(1, &foreign, 0);
    orvel::test::ScriptedPrompter prompts;
    for (const bool on : {false, true}) {
        // One answer for each call, as the warning comes up every time and not just on the first.
        prompts.answerMessage(wxOK);
        row->SetHighlighted(on);
        EXPECT_TRUE(foreign.selected);
    }
    ASSERT_EQ(prompts.requests().size(), 2u);
    for (const auto& request : prompts.requests()) {
        EXPECT_EQ(request.message, "Device not supported");
        EXPECT_EQ(request.caption, "Warning");
        EXPECT_EQ(request.style, wxOK | wxCENTRE);
    }
}

TEST_F(WebPresetCellTest, ThreeCreatorsAreLoadedOnceForAPageOfRowsAndEachRowGetsItsCreatorsPhoto) {
    // The creators answer once every row is shown, so the rows share loads
    // in progress rather than finding them done.
    std::vector<std::unique_ptr<HeldRoute>> held;
    for (const Creator& creator : kCreators) {
        // Each held route is a heap object, so it keeps its address while the vector grows and can
        // be released later.
        held.push_back(std::make_unique<HeldRoute>(Reply::answer(200, creatorReply(creator.id))));
        service.on(creatorTarget(creator.id), held.back()->route());
    }
    std::vector<webPresetCell*> rows;
    for (int i = 0; i < 25; ++i) {
        webPresetCell* row = makeRow();
        // Bound before the preset is set, so no event can slip by uncounted.
        countUserLoaded(row);
        // With i % 3 the first creator gets nine rows and the other two eight each, which makes 25
        // rows on three loads.
        row->SetPreset(i, &presetOf(kCreators[i % 3]), 0);
        EXPECT_EQ(row->avatarImage(), nullptr);
        rows.push_back(row);
    }
    for (auto& route : held) {
        // Waiting until the request has arrived proves that the load was in progress when the
        // answer is let go.
        ASSERT_TRUE(route->waitAsked());
        route->release();
    }
    ASSERT_TRUE(waitForToolkit([&] {
        return std::all_of(rows.begin(), rows.end(), [](webPresetCell* row) { return row->avatarImage() != nullptr; });
    }));
    std::vector<const wxImage*> shown;
    // The image pointers are kept to compare after the flush: an avatar set a second time would be
    // a different image object even with the right size.
    for (webPresetCell* row : rows) shown.push_back(row->avatarImage());
    flushToolkitEvents();
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(showsAvatarOf(*rows[i], kCreators[i % 3]));
        EXPECT_EQ(rows[i]->avatarImage(), shown[i]) << "set once";
        EXPECT_EQ(userLoadedEvents[rows[i]], 1);
    }
    for (const Creator& creator : kCreators) {
        // One request for a creator, although eight or nine rows asked for it.
        EXPECT_EQ(sentCount(creatorTarget(creator.id)), 1u) << creator.id;
    }

    // A creator already loaded is shown at once, without asking again.
    rows[0]->SetPreset(0, &presetOf(kCreators[1]), 0);
    EXPECT_TRUE(showsAvatarOf(*rows[0], kCreators[1]));
    EXPECT_EQ(sentCount(creatorTarget(kCreators[1].id)), 1u);
}

TEST_F(WebPresetCellTest, ARowReboundToAnotherCreatorKeepsThatCreatorsPhoto) {
    const Creator& first = kCreators[0];
    const Creator& second = kCreators[1];
    HeldRoute firstHeld(Reply::answer(200, creatorReply(first.id)));
    service.on(creatorTarget(first.id), firstHeld.route());
    webPresetCell* row = makeRow();
    // The witness stays with the first creator. Its avatar shows that the first load was finished
    // and delivered, without which a row left unchanged would prove nothing.
    webPresetCell* witness = makeRow();
    countUserLoaded(row);
    row->SetPreset(0, &presetOf(first), 0);
    witness->SetPreset(1, &presetOf(first), 0);
    ASSERT_TRUE(firstHeld.waitAsked());

    // The second creator's route is not held, so its photo can arrive while the first load is
    // still waiting.
    row->SetPreset(0, &presetOf(second), 0);
    CreatorInfo* firstRecord = manager->creatorInfoFor(first.id);
    // Rebinding must take the row off the old load at once. The load itself goes on, as the
    // witness still needs it.
    EXPECT_EQ(listenersOf(firstRecord), std::vector<WebPresetManager::LoadingTaskListener*>{witness})
        << "the row left the first creator's load";
    ASSERT_TRUE(waitForToolkit([&] { return showsAvatarOf(*row, second); }));

    // The first creator now answers after the second, the order in which an old photo could
    // overwrite the newer one.
    firstHeld.release();
    ASSERT_TRUE(waitForToolkit([&] { return showsAvatarOf(*witness, first); }));
    flushToolkitEvents();
    EXPECT_TRUE(showsAvatarOf(*row, second));
    EXPECT_EQ(userLoadedEvents[row], 1) << "told of its second creator only";

    // Word of the first creator that reaches the row anyway changes nothing.
    auto* late = new wxCommandEvent(wxEVT_WEB_PRESET_CELL_USER_LOADED, wxID_ANY);
    late->SetClientData(firstRecord);
    row->GetEventHandler()->QueueEvent(late);
    // The count reaching 2 proves that the event went through the row's handlers, so the unchanged
    // avatar is the row's own decision.
    ASSERT_TRUE(waitForToolkit([&] { return userLoadedEvents[row] == 2; }));
    EXPECT_TRUE(showsAvatarOf(*row, second));
}

TEST_F(WebPresetCellTest, ARowDestroyedWhileItsCreatorLoadsIsNotCalled) {
    const Creator& creator = kCreators[2];
    HeldRoute held(Reply::answer(200, creatorReply(creator.id)));
    service.on(creatorTarget(creator.id), held.route());
    webPresetCell* doomed = makeRow();
    webPresetCell* witness = makeRow();
    doomed->SetPreset(0, &presetOf(creator), 0);
    witness->SetPreset(1, &presetOf(creator), 0);
    ASSERT_TRUE(held.waitAsked());
    // Both rows hold the same request, so removing one row must not end the load for the other.
    EXPECT_EQ(doomed->pendingRequest(), witness->pendingRequest()) << "one load for both";

    // A window deleted directly also leaves its parent's list of children, so TearDown does not
    // delete it again.
    delete doomed;
    CreatorInfo* record = manager->creatorInfoFor(creator.id);
    // The row has to take itself off the load when it is destroyed. The client would otherwise
    // keep a pointer to it and call it when the answer comes.
    EXPECT_EQ(listenersOf(record), std::vector<WebPresetManager::LoadingTaskListener*>{witness});

    held.release();
    ASSERT_TRUE(waitForToolkit([&] { return showsAvatarOf(*witness, creator); }));
    // Lets anything still queued for the deleted row come up before the test ends.
    flushToolkitEvents();
    EXPECT_EQ(sentCount(creatorTarget(creator.id)), 1u);
}

}  // namespace
