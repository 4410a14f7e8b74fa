// A hub scene cell on a real display: its window tree, what it shows of a
// pedal record, the engage buttons of one- and two-engine pedals, the MIDI
// channel, which presses select it, its colours, that the owner's calls
// never report back while the user's actions always do, and that a cell made
// without its content shows a pedal exactly as a whole one does.

#include "hub/HubSceneCell.h"

#include "base/ResourceFolder.h"
#include "documents/PedalEngineDescription.h"
#include "ui/ImageCache.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageView.h"

#include "support/GuiTest.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/graphics.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using orvel::test::flushToolkitEvents;

// The colours a button is expected to have once the cell has coloured it for a record.
// kButtonStart differs from kEngaged by three steps of green, so a test can tell a button that
// still has its construction colour from one coloured as engaged, although both read "Engaged".
const wxColour kEngaged(0, 244, 44);
const wxColour kBypassed(238, 238, 238);
const wxColour kButtonStart(0, 247, 44);

// Logs what the cell reports, in order, so that a test can check how often it reported, which cell
// it named and which value it passed. An empty log is the proof that a call made by the owner was
// not echoed back.
struct RecordingDelegate : HubSceneCellDelegate {
    struct Call {
        std::string what;
        HubSceneCell* cell = nullptr;
        // Stays -1 for reports that carry no value; engage bytes and channels are not negative, so
        // it cannot be mistaken for one.
        int value = -1;
    };
    void SceneCellSelected(HubSceneCell* cell) override { calls.push_back({"selected", cell}); }
    void SceneCellEngagedChanged(HubSceneCell* cell, int engaged) override {
        calls.push_back({"engaged", cell, engaged});
    }
    // The arguments are dropped and the cell stays null, so an edit report shows up in the log by
    // its name alone.
    void EditScenePedal(int, int, int, int) override { calls.push_back({"edit"}); }
    void SceneCellChannelChanged(HubSceneCell* cell, int channel) override {
        calls.push_back({"channel", cell, channel});
    }
    std::vector<Call> calls;
};

// Builds a record whose remaining fields keep their defaults. The channel is stored from zero: 15
// here is shown as 16 by the channel control.
HUB_PEDAL_DATA pedal(int productId, std::uint8_t engaged = 1, std::uint8_t channel = 0) {
    HUB_PEDAL_DATA record;
    record.productId = static_cast<std::uint16_t>(productId);
    record.engaged = engaged;
    record.midiChannel = channel;
    record.paramCount = 30;
    return record;
}

// Finds the first rule whose id range, both ends included, holds productId. The result is
// dereferenced without a check, so productId must be covered by a rule, and the rules have to live
// outside the local `rules` because the reference is used after it is gone.
const orvel::DescriptionRule& ruleOf(int productId) {
    const auto rules = orvel::pedalDescriptionRules();
    return *std::find_if(rules.begin(), rules.end(), [&](const orvel::DescriptionRule& rule) {
        return productId >= rule.firstProductId && productId <= rule.lastProductId;
    });
}

// Gives a test its own shown frame with one fully built cell that reports to a recording delegate.
// Tests feed records in through show(), imitate the user with press(), click() and turnChannel(),
// and then read the cell's public windows, its stored record and the delegate's log.
class HubSceneCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the cell is made, so that whatever the cell loads later comes from this
        // folder.
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        frame = new wxFrame(nullptr, wxID_ANY, "cells", wxDefaultPosition, wxSize(600, 300));
        // The frame is the parent and therefore owns the cell; no test deletes it.
        cell = new HubSceneCell(frame, 14510, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        cell->delegate = &delegate;
        frame->Show();
        // Lets the pending show and size events run, so that tests start from a settled layout.
        flushToolkitEvents();
    }
    void TearDown() override {
        // Destroying a frame is deferred by wxWidgets until events are processed, so the flush
        // below is what really removes it. The delegate is a fixture member and outlives the cell
        // that points to it.
        frame->Destroy();
        flushToolkitEvents();
    }

    void show(const HUB_PEDAL_DATA& record, int slot = 2) {
        // Many tests pass a temporary record and read cell->pedalData after it is gone, so the
        // cell has to hold its own copy and must not keep this pointer.
        cell->SetPedalData(&record, slot);
        flushToolkitEvents();
    }
    void press(wxWindow* window) {
        // Mouse events do not climb to the parent window in wxWidgets, unlike command events. A
        // press sent to a child is thus seen by that child alone, and a child that should select
        // the cell needs its own connection.
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
    void click(wxWindow* button) {
        // A button event is a command event and climbs from the button through its parents until
        // something handles it. It carries the button's id, as a real click does.
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    // The user turns the channel control to `value`.
    void turnChannel(double value) {
        // Setting the value moves the control but does not stand for a user action, so the event
        // is sent by hand afterwards. Both carry the number as displayed, counted from 1.
        cell->channelControl->SetValue(value);
        wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, HubSceneCell::kChannelId, value);
        event.SetEventObject(cell->channelControl);
        cell->channelControl->GetEventHandler()->ProcessEvent(event);
    }
    // Searches by caption because the label shares its id, 5105, with the model name and engine
    // texts. Looks at direct children of the info panel and returns null when none matches, which
    // the caller has to check.
    wxWindow* channelLabel() {
        for (wxWindow* child : cell->FindWindow(HubSceneCell::kInfoPanelId)->GetChildren()) {
            if (child->GetLabel() == "Scene Data Channel:") {
                return child;
            }
        }
        return nullptr;
    }
    // What the thumbnail view draws.
    wxImage thumbnail() {
        wxImage canvas(cell->thumbnailView->GetClientSize());
        {
            // The drawing reaches the image when the context is destroyed, so the context lives in
            // an inner scope that ends before the image is returned.
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(canvas));
            cell->thumbnailView->Render(*gc);
        }
        return canvas;
    }
    // The sizes are compared first, which keeps the byte comparison from reading past the end of
    // `b`. There are three bytes per pixel, so 90 by 90 pixels make 24300 bytes; an alpha channel
    // is not compared.
    static bool sameImage(const wxImage& a, const wxImage& b) {
        return a.GetSize() == b.GetSize() &&
               std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
    }
    // Pixels of the thumbnail view that are not its background.
    int thumbnailPixels() {
        const wxSize size = cell->thumbnailView->GetClientSize();
        wxImage canvas(size);
        {
            // As in thumbnail(), this scope has to close before the pixels are read.
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(canvas));
            cell->thumbnailView->Render(*gc);
        }
        // The content panel's present colour is the reference, because selection and highlighting
        // change it. A new image starts black, so a view that drew nothing at all would count as
        // full and not as empty, as long as the panel is not black.
        const wxColour background = cell->contentPanel->GetBackgroundColour();
        int count = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (canvas.GetRed(x, y) != background.Red() || canvas.GetGreen(x, y) != background.Green() ||
                    canvas.GetBlue(x, y) != background.Blue()) {
                    ++count;
                }
            }
        }
        return count;
    }

    wxFrame* frame = nullptr;
    HubSceneCell* cell = nullptr;
    RecordingDelegate delegate;
};

// Creation by class name runs the default constructor and nothing else. The object has no parent
// window to own it, hence the unique_ptr.
TEST(HubSceneCellClass, IsCreatedByNameWithoutAWindow) {
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("HubSceneCell"));
    auto* cell = dynamic_cast<HubSceneCell*>(object.get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetHandle(), nullptr);
    EXPECT_EQ(cell->contentPanel, nullptr);
    EXPECT_EQ(cell->pedalData, nullptr);
    // The names are filled in by the constructor, before a window exists. The 25 entries match the
    // 25 named pedals in the record test below.
    EXPECT_EQ(cell->modelNames.size(), 25u);
}

TEST_F(HubSceneCellTest, BuildsItsWindowsWithTheirIdsSizesNamesAndColours) {
    using orvel::test::ExpectedWindow;
    // Makes a row with the fields that the rows have in common. An empty name leaves the row's
    // name at its default; the image view uses that.
    auto row = [](int id, const char* className, const char* name) {
        ExpectedWindow r;
        r.id = id;
        r.className = className;
        if (*name != '\0') {
            r.name = name;
        }
        return r;
    };
    // The statements after the table refine rows by index, 0 for the content panel and 6 and 7 for
    // the two engage buttons. A row inserted in the middle shifts those indexes, so they have to
    // be changed with it.
    std::vector<ExpectedWindow> table = {
        row(14221, "wxtyPanel", "panel"),          row(14201, "wxtyPanel", "panel"),
        row(14216, "wxtyImageView", ""),           row(10001, "wxtyPanel", "panel"),
        row(5105, "wxtyStaticText", "staticText"), row(5105, "wxtyStaticText", "staticText"),
        row(10002, "wxtyButton", "button"),        row(10004, "wxtyButton", "button"),
        row(5105, "wxtyStaticText", "staticText"), row(10003, "wxtySpinCtrlDouble", "wxSpinCtrlDouble"),
    };
    table[0].background = wxColour(226, 226, 226);
    table[2].size = wxSize(90, 90);
    table[4].label = "Static text";
    table[5].label = "---";
    for (std::size_t button : {6u, 7u}) {
        table[button].label = "Engaged";
        table[button].background = kButtonStart;
    }
    table[8].label = "Scene Data Channel:";
    // The control counts channels from 1 to 16 while a record stores 0 to 15.
    table[9].range = std::pair{1.0, 16.0};
    table[9].value = 1.0;
    const auto mismatches = orvel::test::checkLayout(*cell, table);
    EXPECT_TRUE(mismatches.empty()) << orvel::test::describeMismatches(mismatches);
    EXPECT_EQ(cell->GetName(), "panel");
    // The frame stretches the cell; the thumbnail panel asks for its own size.
    EXPECT_EQ(cell->FindWindow(HubSceneCell::kThumbnailPanelId)->GetMinSize(), wxSize(100, 100));
    EXPECT_EQ(cell->engageButtonA->GetSize().y, 25);
    EXPECT_EQ(cell->channelControl->GetSize().x, 60);
    EXPECT_EQ(cell->modelNameText->GetFont().GetPointSize(), 12);
    EXPECT_EQ(cell->engineText->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    // Button B is made together with the rest but stays hidden until a two-engine pedal is shown.
    EXPECT_FALSE(cell->engageButtonB->IsShown());
    EXPECT_EQ(cell->pedalData, nullptr);
}

TEST_F(HubSceneCellTest, ShowsTheModelNameEngineAndChannelOfARecord) {
    struct Case {
        int productId;
        const char* name;
    };
    // The last three ids have no name: the label must then be empty, while the cell still appears
    // with its engine text and channel.
    const Case cases[] = {
        {220, "Pirrow Distortion"},
        {221, "Pirrow Distortion Bass"},
        {223, "Cavell Bass Filter"},
        {224, "Wendric Multi-Filter"},
        {225, "Orsolo Reverb"},
        {226, "Tembra Modulator"},
        {227, "JVT Guitar"},
        {228, "JVT Bass"},
        {240, "Falvin Flanger"},
        {241, "Nelvo Phaser"},
        {242, "Casko Chorus"},
        {243, "Druvel Tremolo"},
        {244, "Ostrel Overdrive"},
        {245, "Baltrum Fuzz"},
        {246, "Glemmer Bass Distortion"},
        {247, "Yelvin Reverb"},
        {248, "Lorivan Filter"},
        {249, "QY9 Synth"},
        {250, "Skarvo"},
        {251, "Skarvo Bass"},
        {252, "Brovel"},
        {260, "Velmora Delay"},
        {262, "Oskaran Reverb"},
        {263, "Dravmor Delay+Reverb"},
        {270, "Zorb"},
        {222, ""},
        {253, ""},
        {164, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        const HUB_PEDAL_DATA record = pedal(c.productId, 1, 15);
        show(record, 3);
        EXPECT_EQ(cell->modelNameText->GetLabel(), c.name);
        EXPECT_EQ(cell->engineText->GetLabel(), orvel::pedalEngineDescription(record));
        EXPECT_EQ(cell->channelControl->GetValue(), 16.0);
        EXPECT_EQ(cell->slotIndex, 3);
        EXPECT_TRUE(cell->IsShown());
        EXPECT_TRUE(cell->contentPanel->IsShown());
    }
    // Showing 28 records moved the channel control and the buttons from code, and none of that may
    // reach the delegate.
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(HubSceneCellTest, EngageButtonsFollowTheToggleTableAndReportOnce) {
    struct Case {
        int productId;
        std::uint8_t engaged;
        int button;  // HubSceneCell::kEngageAId or kEngageBId
        std::uint8_t next;
        const char* caption;
    };
    // For pedal 263 button A flips bit 0 and button B bit 1: byte 2 with A gives 3, byte 3 with A
    // gives 2, byte 2 with B gives 0. Byte 7 is outside these two bits and stays 7, though the
    // caption still turns to "Bypassed". On the other pedals a nonzero byte becomes 0, so 200 goes
    // to 0, and 0 becomes 1.
    const Case cases[] = {
        {263, 2, HubSceneCell::kEngageAId, 3, "Engaged"},  {263, 2, HubSceneCell::kEngageBId, 0, "Bypassed"},
        {263, 1, HubSceneCell::kEngageBId, 3, "Engaged"},  {263, 3, HubSceneCell::kEngageAId, 2, "Bypassed"},
        {263, 7, HubSceneCell::kEngageAId, 7, "Bypassed"}, {244, 1, HubSceneCell::kEngageAId, 0, "Bypassed"},
        {244, 0, HubSceneCell::kEngageAId, 1, "Engaged"},  {249, 200, HubSceneCell::kEngageAId, 0, "Bypassed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.productId << " byte " << int(c.engaged) << " button " << c.button);
        show(pedal(c.productId, c.engaged));
        // Drops the report left by the previous case's click, so that the count below belongs to
        // this click.
        delegate.calls.clear();
        wxButton* pressed = c.button == HubSceneCell::kEngageAId ? cell->engageButtonA : cell->engageButtonB;
        wxButton* other = pressed == cell->engageButtonA ? cell->engageButtonB : cell->engageButtonA;
        // Taken before the click, to prove that the other button keeps its look. For a
        // single-engine pedal that is the hidden button B, which must not change either.
        const wxString otherCaption = other->GetLabel();
        const wxColour otherColour = other->GetBackgroundColour();
        click(pressed);
        EXPECT_EQ(cell->pedalData->engaged, c.next);
        EXPECT_EQ(pressed->GetLabel(), c.caption);
        EXPECT_EQ(pressed->GetBackgroundColour(), wxString(c.caption) == "Engaged" ? kEngaged : kBypassed);
        EXPECT_EQ(other->GetLabel(), otherCaption);
        EXPECT_EQ(other->GetBackgroundColour(), otherColour);
        ASSERT_EQ(delegate.calls.size(), 1u);
        EXPECT_EQ(delegate.calls[0].what, "engaged");
        EXPECT_EQ(delegate.calls[0].cell, cell);
        // The report carries the byte after the toggle, the same one the record now holds.
        EXPECT_EQ(delegate.calls[0].value, c.next);
    }
}

// The second click has to start from the byte the first one stored: 1 becomes 0, then 0 becomes 1.
// A toggle worked out from the record as it was first given would report 0 twice.
TEST_F(HubSceneCellTest, ASingleEnginePedalTogglesBackAndForth) {
    show(pedal(244, 1));
    click(cell->engageButtonA);
    click(cell->engageButtonA);
    EXPECT_EQ(cell->engageButtonA->GetLabel(), "Engaged");
    EXPECT_EQ(cell->pedalData->engaged, 1);
    ASSERT_EQ(delegate.calls.size(), 2u);
    EXPECT_EQ(delegate.calls[0].value, 0);
    EXPECT_EQ(delegate.calls[1].value, 1);
}

TEST_F(HubSceneCellTest, ATwoEnginePedalShowsEachEngineByItsOwnBit) {
    // Byte 2 has bit 0 clear and bit 1 set, so A is bypassed and B engaged. Treating the byte as a
    // plain nonzero flag would show both as engaged.
    show(pedal(263, 2));
    EXPECT_EQ(cell->engageButtonA->GetLabel(), "Bypassed");
    EXPECT_EQ(cell->engageButtonA->GetBackgroundColour(), kBypassed);
    EXPECT_EQ(cell->engageButtonB->GetLabel(), "Engaged");
    EXPECT_EQ(cell->engageButtonB->GetBackgroundColour(), kEngaged);
}

TEST_F(HubSceneCellTest, ButtonBAndThePictureBelongToTheShownPedal) {
    show(pedal(244));
    EXPECT_FALSE(cell->engageButtonB->IsShown());
    show(pedal(263));
    EXPECT_TRUE(cell->engageButtonB->IsShown());
    EXPECT_GT(thumbnailPixels(), 0);
    // Decoded once into the shared cache, so the other cells of a scene reuse it.
    const auto& images = *getImageCache().images;
    // Looks for a usable image under a key that contains the pedal's id; it does not depend on the
    // rest of the key.
    EXPECT_TRUE(std::any_of(images.begin(), images.end(), [](const auto& entry) {
        return entry.first.find("263") != std::string::npos && entry.second.IsOk();
    }));
    show(pedal(244));
    EXPECT_FALSE(cell->engageButtonB->IsShown());

    show(pedal(263));
    show(pedal(229));  // no picture: neither the Dravmor's picture nor its second button stays
    EXPECT_EQ(thumbnailPixels(), 0);
    EXPECT_FALSE(cell->engageButtonB->IsShown());
    EXPECT_EQ(cell->modelNameText->GetLabel(), "");
}

// A scene renews its cells record after record, and a cell changes only what
// differs from what it shows: nothing of the record before, nor of the
// user's toggle since, may stay.
TEST_F(HubSceneCellTest, EachRecordShowsWholeWhateverTheCellShowedBefore) {
    struct Step {
        HUB_PEDAL_DATA record;
        const char* name;
        // Clicks button A after the step's checks, so that the next step starts from a cell whose
        // state no longer matches the record it was given.
        bool toggleAfter = false;
    };
    // The fourth step is toggled, taking its byte from 1 to 0, and the fifth gives the very same
    // record again. A cell that compared the new record with the last one it was given, and not
    // with what it shows now, would skip the update and stay "Bypassed". The step with pedal 229
    // removes picture and name, which the following 263 has to bring back.
    const Step steps[] = {
        {pedal(244, 1, 0), "Ostrel Overdrive"},     {pedal(244, 0, 5), "Ostrel Overdrive"},
        {pedal(263, 2, 5), "Dravmor Delay+Reverb"}, {pedal(244, 1, 0), "Ostrel Overdrive", true},
        {pedal(244, 1, 0), "Ostrel Overdrive"},     {pedal(229, 1, 9), ""},
        {pedal(263, 1, 0), "Dravmor Delay+Reverb"}, {pedal(244, 0, 15), "Ostrel Overdrive"},
    };
    // Each pedal's picture as its first showing drew it.
    std::map<int, wxImage> pictures;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        const int productId = step.record.productId;
        SCOPED_TRACE(testing::Message() << "step " << i << ", pedal " << productId);
        show(step.record, static_cast<int>(i % 5));
        EXPECT_EQ(cell->modelNameText->GetLabel(), step.name);
        EXPECT_EQ(cell->engineText->GetLabel(), orvel::pedalEngineDescription(step.record));
        EXPECT_EQ(cell->channelControl->GetValue(), step.record.midiChannel + 1.0);
        EXPECT_EQ(cell->slotIndex, static_cast<int>(i % 5));
        const bool twoEngines = productId == orvel::kTwoEngineModel;
        EXPECT_EQ(cell->engageButtonB->IsShown(), twoEngines);
        for (auto [button, which] : {std::pair{cell->engageButtonA, orvel::EngageButton::a},
                                     std::pair{cell->engageButtonB, orvel::EngageButton::b}}) {
            // Button B is hidden for a single-engine pedal, so its caption and colour are not held
            // to the record.
            if (which == orvel::EngageButton::b && !twoEngines) continue;
            const bool on = orvel::engineEngaged(productId, which, step.record.engaged);
            EXPECT_EQ(button->GetLabel(), on ? "Engaged" : "Bypassed");
            EXPECT_EQ(button->GetBackgroundColour(), on ? kEngaged : kBypassed);
        }
        const wxImage picture = thumbnail();
        // emplace stores the picture at a pedal's first showing and otherwise leaves the map alone
        // and returns the stored one. Later showings are thus compared with the first, and a
        // remnant of the previous pedal would make them differ.
        const auto first = pictures.emplace(productId, picture);
        if (!first.second) {
            EXPECT_TRUE(sameImage(picture, first.first->second));
        }
        if (productId == 229) {
            EXPECT_EQ(thumbnailPixels(), 0);
        } else {
            EXPECT_GT(thumbnailPixels(), 0);
        }
        if (step.toggleAfter) {
            click(cell->engageButtonA);
            EXPECT_EQ(cell->engageButtonA->GetLabel(), "Bypassed");
        }
    }
    // Without this, a view that drew the same picture for both pedals would pass the comparisons
    // above.
    EXPECT_FALSE(sameImage(pictures.at(244), pictures.at(263)));
}

TEST_F(HubSceneCellTest, TheChannelControlShowsAndStoresTheChannel) {
    show(pedal(244, 1, 15));
    EXPECT_EQ(cell->channelControl->GetValue(), 16.0);
    EXPECT_TRUE(delegate.calls.empty());
    turnChannel(1);
    // The shown channel 1 is stored as 0 and 9 as 8; the delegate receives the stored number, not
    // the displayed one.
    EXPECT_EQ(cell->pedalData->midiChannel, 0);
    turnChannel(9);
    EXPECT_EQ(cell->pedalData->midiChannel, 8);
    ASSERT_EQ(delegate.calls.size(), 2u);
    EXPECT_EQ(delegate.calls[0].what, "channel");
    EXPECT_EQ(delegate.calls[0].cell, cell);
    EXPECT_EQ(delegate.calls[0].value, 0);
    EXPECT_EQ(delegate.calls[1].value, 8);
}

TEST_F(HubSceneCellTest, UpdatePedalDataTakesOverOnlyTheParameters) {
    const orvel::DescriptionRule& rule = ruleOf(263);
    HUB_PEDAL_DATA shown = pedal(263, 2, 4);
    show(shown);
    // Differs from the shown record in engage byte, channel and parameter count as well, so that
    // taking over one of these by mistake is noticed.
    HUB_PEDAL_DATA changed = pedal(263, 1, 9);
    changed.paramCount = 3;
    // Writes to the places the description is made from, found through the rule so that the test
    // does not repeat their offsets.
    changed.params[rule.fields[0].offset] = 1;
    changed.params[rule.fields[1].offset] = 1;
    // If both records had the same description, the label check below would pass even when the
    // text was not refreshed.
    ASSERT_NE(orvel::pedalEngineDescription(changed), orvel::pedalEngineDescription(shown));

    cell->UpdatePedalData(&changed);

    HUB_PEDAL_DATA expected = shown;
    expected.params = changed.params;
    EXPECT_EQ(*cell->pedalData, expected);
    EXPECT_EQ(cell->engineText->GetLabel(), orvel::pedalEngineDescription(expected));
    // Still channel 4 of the shown record plus 1; the new record's 9 would give 10.
    EXPECT_EQ(cell->channelControl->GetValue(), 5.0);
    EXPECT_EQ(cell->engageButtonA->GetLabel(), "Bypassed");
    EXPECT_EQ(cell->engageButtonB->GetLabel(), "Engaged");
}

TEST_F(HubSceneCellTest, UpdatePedalDataNeverCopiesMoreThanARecordHolds) {
    HUB_PEDAL_DATA shown = pedal(252);
    // The largest count the byte can hold. The copy has to be limited by the size of the parameter
    // array, whatever this number says.
    shown.paramCount = 255;
    show(shown);
    HUB_PEDAL_DATA changed = pedal(252);
    // A pattern in the whole array, so that a copy which stops early leaves bytes that differ.
    changed.params.fill(0xAB);
    cell->UpdatePedalData(&changed);
    EXPECT_EQ(cell->pedalData->params, changed.params);
    // The count is left as it came; limiting the copy must not rewrite it.
    EXPECT_EQ(cell->pedalData->paramCount, 255);
}

TEST_F(HubSceneCellTest, HandlersDoNothingBeforeTheFirstRecord) {
    const HUB_PEDAL_DATA record = pedal(263, 3);
    // An update does not count as a first record: pedalData stays null, and so the calls after it
    // still meet a cell without a record.
    cell->UpdatePedalData(&record);
    click(cell->engageButtonA);
    turnChannel(5);
    cell->SetDravmorEngaged(3);
    cell->SetEngagedColours(*wxRED, *wxBLUE);
    EXPECT_EQ(cell->pedalData, nullptr);
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_EQ(cell->engineText->GetLabel(), "---");
    EXPECT_EQ(cell->engageButtonA->GetLabel(), "Engaged");
    EXPECT_EQ(cell->engageButtonA->GetBackgroundColour(), kButtonStart);
}

TEST_F(HubSceneCellTest, SetEngagedColoursRecoloursTheVisibleButtonsByTheirOwnState) {
    show(pedal(263, 1));
    // The first colour is for engaged and the second for bypassed. With byte 1, A takes red and B
    // takes blue in the same call.
    cell->SetEngagedColours(*wxRED, *wxBLUE);
    EXPECT_EQ(cell->engageButtonA->GetBackgroundColour(), *wxRED);
    EXPECT_EQ(cell->engageButtonB->GetBackgroundColour(), *wxBLUE);

    show(pedal(244, 0));
    // Pedal 244 hides button B, and a hidden button must keep the colour it had, here compared
    // before and after.
    const wxColour hiddenB = cell->engageButtonB->GetBackgroundColour();
    cell->SetEngagedColours(*wxGREEN, *wxCYAN);
    EXPECT_EQ(cell->engageButtonA->GetBackgroundColour(), *wxCYAN);
    EXPECT_EQ(cell->engageButtonB->GetBackgroundColour(), hiddenB);
    // Captions are the state's, not the colours'.
    EXPECT_EQ(cell->engageButtonA->GetLabel(), "Bypassed");
}

TEST_F(HubSceneCellTest, SetDravmorEngagedChangesOnlyATwoEnginePedal) {
    show(pedal(244, 1));
    // A single-engine pedal ignores the call completely: its byte stays 1 where a plain store
    // would have made it 0.
    cell->SetDravmorEngaged(0);
    EXPECT_EQ(cell->pedalData->engaged, 1);
    EXPECT_EQ(cell->engageButtonA->GetLabel(), "Engaged");
    EXPECT_FALSE(cell->engageButtonB->IsShown());

    show(pedal(263, 0));
    cell->SetDravmorEngaged(3);
    EXPECT_EQ(cell->pedalData->engaged, 3);
    EXPECT_EQ(cell->engageButtonA->GetLabel(), "Engaged");
    EXPECT_EQ(cell->engageButtonB->GetLabel(), "Engaged");
    // From 3 to 2 clears bit 0 alone, so A changes and B keeps its caption. The call comes from
    // the owner and is therefore not reported, unlike a click with the same result.
    cell->SetDravmorEngaged(2);
    EXPECT_EQ(cell->engageButtonA->GetLabel(), "Bypassed");
    EXPECT_EQ(cell->engageButtonA->GetBackgroundColour(), kBypassed);
    EXPECT_EQ(cell->engageButtonB->GetLabel(), "Engaged");
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(HubSceneCellTest, PressesOnWhatTheCellShowsSelectItOthersDoNot) {
    show(pedal(263));
    struct Case {
        const char* where;
        wxWindow* window;
        bool selects;
    };
    // The windows are looked up after the pedal is shown. The channel label is the one passive
    // text that does not select; the buttons and the channel control keep presses for their own
    // use.
    const Case cases[] = {
        {"cell", cell, true},
        {"content panel", cell->contentPanel, true},
        {"thumbnail panel", cell->FindWindow(HubSceneCell::kThumbnailPanelId), true},
        {"thumbnail", cell->thumbnailView, true},
        {"info panel", cell->FindWindow(HubSceneCell::kInfoPanelId), true},
        {"model name", cell->modelNameText, true},
        {"engine", cell->engineText, true},
        {"channel label", channelLabel(), false},
        {"button A", cell->engageButtonA, false},
        {"button B", cell->engageButtonB, false},
        {"channel control", cell->channelControl, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_NE(c.window, nullptr);
        delegate.calls.clear();
        press(c.window);
        if (c.selects) {
            // Exactly one report: a press on an inner window must not be counted again by the
            // panels around it.
            ASSERT_EQ(delegate.calls.size(), 1u);
            EXPECT_EQ(delegate.calls[0].what, "selected");
            EXPECT_EQ(delegate.calls[0].cell, cell);
        } else {
            EXPECT_TRUE(delegate.calls.empty());
        }
    }
    // Selecting is the owner's decision.
    EXPECT_FALSE(cell->selected);

    // Without a delegate the user's actions still have to work on the record: channel 3 is stored
    // as 2, and nothing is called.
    cell->delegate = nullptr;
    press(cell->thumbnailView);
    click(cell->engageButtonA);
    turnChannel(3);
    EXPECT_EQ(cell->pedalData->midiChannel, 2);
}

TEST_F(HubSceneCellTest, SelectionAndHighlightColoursColourTheContentPanel) {
    show(pedal(244));
    cell->SetSelected(true);
    // The default colour of a selected cell, before the owner has set its own.
    EXPECT_EQ(cell->contentPanel->GetBackgroundColour(), wxColour(213, 242, 255));
    // The first colour is for a selected cell and the second for one that is not. The panel takes
    // the colour that fits its present state at once, without a new SetSelected.
    cell->SetHighlightColours(*wxRED, *wxBLUE);
    EXPECT_EQ(cell->contentPanel->GetBackgroundColour(), *wxRED);
    cell->SetSelected(false);
    EXPECT_EQ(cell->contentPanel->GetBackgroundColour(), *wxBLUE);
    cell->SetHighlightColours(*wxGREEN, *wxCYAN);
    EXPECT_EQ(cell->contentPanel->GetBackgroundColour(), *wxCYAN);
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(HubSceneCellTest, ClearCellHidesTheCellAndKeepsItsRecord) {
    show(pedal(263, 2, 6), 4);
    cell->SetSelected(true);
    cell->ClearCell();
    EXPECT_FALSE(cell->IsShown());
    EXPECT_FALSE(cell->contentPanel->IsShown());
    // Hiding leaves record, slot and selection as they were, so code that reads them has to look
    // at IsShown as well to know whether the cell is in use.
    ASSERT_NE(cell->pedalData, nullptr);
    EXPECT_EQ(cell->pedalData->productId, 263);
    EXPECT_EQ(cell->slotIndex, 4);
    EXPECT_TRUE(cell->selected);
    EXPECT_TRUE(delegate.calls.empty());
}

// Every window of a cell, in tree order: id, class, name, label, whether
// shown, colours, size and font.
std::string describeTree(const wxWindow& root) {
    std::ostringstream out;
    // A std::function, so that the lambda can call itself through the captured name. The depth
    // becomes an indentation of two spaces per level, which makes a window under a different
    // parent show up as a difference. Positions are not written.
    const std::function<void(const wxWindow&, int)> visit = [&](const wxWindow& window, int depth) {
        const wxSize size = window.GetSize();
        const wxFont font = window.GetFont();
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << window.GetId() << ' '
            << wxString(window.GetClassInfo()->GetClassName()).utf8_string() << " \"" << window.GetName() << "\" \""
            << window.GetLabel().utf8_string() << "\" " << (window.IsShown() ? "shown" : "hidden") << " bg "
            << window.GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX) << ' ' << size.x << 'x' << size.y << " font "
            << font.GetPointSize() << '/' << font.GetWeight() << '\n';
        for (const wxWindow* child : window.GetChildren()) {
            visit(*child, depth + 1);
        }
    };
    visit(root, 0);
    return out.str();
}

TEST_F(HubSceneCellTest, ACellMadeWithoutContentHasNoneUntilItFirstShowsAPedal) {
    // Two-step creation: the default constructor makes no window, and CreateWithoutContent then
    // makes the cell and an empty content panel. From there on the frame owns it.
    auto* deferred = new HubSceneCell();
    ASSERT_TRUE(deferred->CreateWithoutContent(frame, 14511, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE));
    deferred->delegate = &delegate;
    flushToolkitEvents();

    EXPECT_FALSE(deferred->HasContent());
    // The content panel exists from the start, hidden and without children, so that colours can be
    // kept on it before there is anything to show.
    ASSERT_NE(deferred->contentPanel, nullptr);
    EXPECT_EQ(deferred->contentPanel->GetId(), HubSceneCell::kContentPanelId);
    EXPECT_FALSE(deferred->contentPanel->IsShown());
    EXPECT_TRUE(deferred->contentPanel->GetChildren().empty());
    EXPECT_EQ(deferred->thumbnailView, nullptr);
    EXPECT_EQ(deferred->channelControl, nullptr);
    // What an owner calls on a cell that shows nothing yet is safe without content.
    deferred->SetHighlightColours(*wxRED, *wxBLUE);
    deferred->SetEngagedColours(*wxGREEN, *wxLIGHT_GREY);
    deferred->SetSelected(true);
    deferred->SetSelected(false);
    deferred->SetDravmorEngaged(3);
    deferred->UpdatePedalData(nullptr);
    deferred->ClearCell();
    EXPECT_FALSE(deferred->HasContent());
    // The highlight colours reached the panel although it was empty. Blue is the colour for a cell
    // that is not selected, which is the state the last SetSelected left.
    EXPECT_EQ(deferred->contentPanel->GetBackgroundColour(), *wxBLUE);
    EXPECT_TRUE(delegate.calls.empty());

    // Built once: a second build and a second record keep the same windows.
    const HUB_PEDAL_DATA first = pedal(244);
    const HUB_PEDAL_DATA second = pedal(263);
    deferred->SetPedalData(&first, 1);
    ASSERT_TRUE(deferred->HasContent());
    // The view's address and the number of children are kept, to show that neither BuildContent
    // nor the next record makes the windows a second time.
    wxWindow* const thumbnail = deferred->thumbnailView;
    const std::size_t windows = deferred->contentPanel->GetChildren().size();
    deferred->BuildContent();
    deferred->SetPedalData(&second, 1);
    EXPECT_EQ(deferred->thumbnailView, thumbnail);
    EXPECT_EQ(deferred->contentPanel->GetChildren().size(), windows);
    deferred->Destroy();
}

// The content built at the first show is the content Create builds: the same
// windows, ids, names, texts, colours and sizes, whatever the owner set
// before, and a press on any of them reports once.
TEST_F(HubSceneCellTest, ACellWhoseContentCameWithItsFirstPedalShowsItAsAWholeCellDoes) {
    struct Case {
        const char* what;
        HUB_PEDAL_DATA record;
        int slot;
        // What the owner does to both cells before the first show.
        std::function<void(HubSceneCell&)> before;
    };
    // The last two cases set colours or selection before the first record, when the deferred cell
    // has no buttons or texts yet. Those settings have to be remembered and applied when the
    // content is built, or the two trees differ.
    const Case cases[] = {
        {"single-engine pedal", pedal(244, 1, 3), 0, [](HubSceneCell&) {}},
        {"two-engine pedal, engine B only", pedal(263, 2, 6), 4, [](HubSceneCell&) {}},
        {"bypassed, on dark colours", pedal(226, 0, 15), 2,
         [](HubSceneCell& target) {
             target.SetEngagedColours(wxColour(0, 160, 20), wxColour(80, 80, 80));
             target.SetHighlightColours(wxColour(40, 70, 90), wxColour(23, 23, 23));
         }},
        {"selected before it showed anything", pedal(263, 3, 0), 1,
         [](HubSceneCell& target) {
             target.SetHighlightColours(wxColour(1, 2, 3), wxColour(4, 5, 6));
             target.SetSelected(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cells get the same id, because describeTree writes ids and a difference there would
        // hide the real ones.
        auto* whole = new HubSceneCell(frame, 14512, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        auto* deferred = new HubSceneCell();
        deferred->CreateWithoutContent(frame, 14512, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        // The same steps in the same order for both, so that the moment at which the content is
        // built is the one difference between them.
        for (HubSceneCell* target : {whole, deferred}) {
            target->delegate = &delegate;
            c.before(*target);
            target->SetPedalData(&c.record, c.slot);
        }
        // Layout has to be finished for both cells before their sizes are compared.
        flushToolkitEvents();

        EXPECT_EQ(describeTree(*deferred), describeTree(*whole));
        EXPECT_EQ(*deferred->pedalData, *whole->pedalData);
        EXPECT_EQ(deferred->slotIndex, c.slot);
        const std::vector<wxWindow*> pressed = {deferred->contentPanel, deferred->thumbnailView,
                                                deferred->modelNameText, deferred->engineText,
                                                deferred->FindWindow(HubSceneCell::kInfoPanelId)};
        // The whole cell has the same delegate, so the log is cleared before a press and the
        // report must name the deferred cell. This checks that windows built late are connected
        // for selection too.
        for (wxWindow* shown : pressed) {
            delegate.calls.clear();
            press(shown);
            ASSERT_EQ(delegate.calls.size(), 1u) << wxString(shown->GetClassInfo()->GetClassName()).utf8_string();
            EXPECT_EQ(delegate.calls[0].cell, deferred);
        }
        delegate.calls.clear();
        // Removes both cells before the next case adds its own pair, so that old ones do not pile
        // up in the frame.
        whole->Destroy();
        deferred->Destroy();
        flushToolkitEvents();
    }
}

}  // namespace
