// The model-260 hardware options dialog over an emulated pedal: what opening
// reads and shows (byte 8's two settings included), which controls the
// pedal's firmware enables, what each control sends (byte-exact, since the
// request is the wire format), failed reads, and devices of other classes.
//
// Dialogs are shown modelessly; user actions raise the events their controls
// raise.

#include "device/models/TY260_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/MidiChannelItems.h"
#include "options/TY260_Hardware_Options.h"
#include "sim/EmulatedDevice.h"
#include "sim/Family26xEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::sim::Family26xEmulator;
using orvel::sim::Fault;
using orvel::sim::Report;
using orvel::test::ExpectedWindow;
using orvel::test::options::midiChannels;
using TY260Pedal = orvel::sim::EmulatedDevice<wxtyUsbDevice, Family26xEmulator>;
using Head = std::vector<std::uint8_t>;  // 6F, option id, value
using Bytes = std::map<int, std::uint8_t>;

enum TY260Id : int {
    kTY260Bypass = 10900,
    kTY260Channel = 10901,
    kTY260LoopSafe = 10907,
    kTY260KillDry = 10908,
    kTY260MixShape = 10909,
    kTY260Footswitch1 = 10910,
    kTY260Footswitch2 = 10911,
    kTY260PowerUp = 10912,
    kTY260HoldFeedback = 10913,
};

// The controls that wait for a newer firmware, with the firmware that
// enables each.
const std::vector<std::pair<int, int>> kGated = {{kTY260MixShape, 114},
                                                 {kTY260Footswitch1, 117},
                                                 {kTY260Footswitch2, 117},
                                                 {kTY260PowerUp, 122},
                                                 {kTY260HoldFeedback, 124}};

// ---- The expected window tree ----

const std::vector<wxString> kTY260FootswitchItems = {"Increment Preset", "Decrement Preset", "Tap Tempo",
                                                     "Hold - Momentary", "Hold - Latching"};

// What the controls show, in screen order: the five lists' selected texts
// ("" for none) and the nine boxes.
struct TY260Shown {
    std::vector<wxString> lists;  // bypass, channel, footswitch 1, footswitch 2, power up
    std::vector<double> checks;   // options 2 to 9, then 13
};

const TY260Shown kTY260Creation{{"", "", "", "", ""}, {0, 0, 0, 0, 0, 0, 0, 0, 0}};

std::vector<ExpectedWindow> ty260Layout(const TY260Shown& shown) {
    std::vector<ExpectedWindow> rows;
    std::size_t list = 0;
    std::size_t box = 0;
    const auto caption = [&](int id, const wxString& text) {
        ExpectedWindow r;
        r.id = id;
        r.className = "wxtyStaticText";
        r.name = "staticText";
        r.label = text;
        rows.push_back(r);
    };
    const auto choice = [&](int id, const wxString& text, const std::vector<wxString>& items) {
        caption(wxID_STATIC, text);
        ExpectedWindow r;
        r.id = id;
        r.className = "wxtyChoice";
        r.name = "choice";
        r.items = items;
        r.selection = shown.lists.at(list++);
        rows.push_back(r);
    };
    const auto check = [&](int id, const wxString& text) {
        ExpectedWindow r;
        r.id = id;
        r.className = "wxCheckBox";
        r.name = "check";
        r.label = text;
        r.value = shown.checks.at(box++);
        rows.push_back(r);
    };
    caption(wxID_STATIC, "Hardware Options (Global)");
    choice(kTY260Bypass, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"});
    choice(kTY260Channel, "MIDI Channel", midiChannels());
    check(10902, "Use Control Input for External Switch");
    check(10903, "Preset Extension Mode");
    check(10904, "Delay Trails Mode");
    check(10905, "Keep Delay Time Constant with New Preset");
    check(10906, "Maintain Input Filter on Bypass (Requires Trails)");
    check(kTY260LoopSafe, "External Loop \"Safe\" Mode (Prevents Feedback)");
    check(kTY260KillDry, "Kill Dry Mode");
    check(kTY260MixShape, "Use Alternate Mix Knob Shape");
    choice(kTY260Footswitch1, "Ext. Footswitch 1 Function", kTY260FootswitchItems);
    choice(kTY260Footswitch2, "Ext. Footswitch 2 Function", kTY260FootswitchItems);
    choice(kTY260PowerUp, "Power Up State", {"Bypassed", "Engaged"});
    check(kTY260HoldFeedback, "Use Feedback Max Setting for Hold Function");
    return rows;
}

// A block with every setting away from its first item, and what it shows.
const Bytes kTY260RichBlock = {{0, 1}, {1, 9},    {2, 1}, {3, 0},  {4, 2},  {5, 0},  {6, 1},
                               {7, 1}, {8, 0x01}, {9, 3}, {10, 4}, {11, 1}, {12, 1}, {13, 0xAA}};
const TY260Shown kTY260RichShown{{"Active Analog (Buffered)", "10", "Hold - Momentary", "Hold - Latching", "Engaged"},
                                 {1, 0, 1, 0, 1, 1, 1, 0, 1}};

class TY260Options : public ::testing::Test {
public:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "options test");
        frame->Show();
    }
    void TearDown() override {
        if (dialog != nullptr) {
            dialog->Destroy();
        }
        frame->Destroy();
        orvel::test::flushToolkitEvents();
    }

    // A pedal at a firmware with a settings block (zeros but for `bytes`),
    // identified (so the device knows its firmware) and with nothing recorded.
    void plug(const Bytes& bytes = {}, int minor = 24,
              Family26xEmulator::Model model = Family26xEmulator::Model::Velmora) {
        auto pedal = std::make_shared<Family26xEmulator>(model);
        pedal->setFirmwareVersion(1, minor);
        std::vector<std::uint8_t> block = pedal->globals();
        std::fill(block.begin(), block.end(), 0);
        for (const auto& [at, value] : bytes) {
            block.at(static_cast<std::size_t>(at)) = value;
        }
        pedal->setGlobals(block);
        bed.plug(pedal);
        bed.device().queryDeviceInfo();
        bed.transport().clearRecord();
    }

    TY260_Hardware_Options& open() {
        dialog = new TY260_Hardware_Options(frame, &bed.device(), 10000, "TY260_Hardware_Options", wxDefaultPosition,
                                            wxSize(400, 300), orvel::kHardwareOptionsStyle);
        dialog->Show();
        orvel::test::flushToolkitEvents();
        return *dialog;
    }
    void closeDialog() {
        dialog->Destroy();
        dialog = nullptr;
        orvel::test::flushToolkitEvents();
    }

    template <class Window>
    Window& find(int id) {
        auto* window = dynamic_cast<Window*>(dialog->FindWindow(id));
        if (window == nullptr) {
            throw std::logic_error("no window " + std::to_string(id) + " of the expected class");
        }
        return *window;
    }
    wxStaticText& title() {
        for (wxWindow* child : dialog->GetChildren()) {
            if (child->GetLabel() == "Hardware Options (Global)") {
                return dynamic_cast<wxStaticText&>(*child);
            }
        }
        throw std::logic_error("no title");
    }

    // ---- What the user does, as the controls report it ----

    void choose(int id, const wxString& item) {
        auto& choice = find<wxChoice>(id);
        const int index = choice.FindString(item, true);
        ASSERT_NE(index, wxNOT_FOUND) << item;
        choice.SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetEventObject(&choice);
        event.SetInt(index);
        event.SetString(item);
        choice.ProcessWindowEvent(event);
    }
    void check(int id, bool on) {
        auto& box = find<wxCheckBox>(id);
        box.SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetEventObject(&box);
        event.SetInt(on ? 1 : 0);
        box.ProcessWindowEvent(event);
    }
    void clickTitle() {
        wxStaticText& label = title();
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetEventObject(&label);
        label.GetEventHandler()->ProcessEvent(event);
    }

    // ---- What reached the pedal ----

    std::size_t reads() const {
        std::size_t count = 0;
        for (const Report& report : bed.sent()) {
            count += report.size() > 1 && report[0] == 0x75 && report[1] == 0x01 ? 1 : 0;
        }
        return count;
    }
    std::vector<Head> options() const {
        std::vector<Head> heads;
        for (const Report& report : bed.sent()) {
            if (!report.empty() && report[0] == 0x6F) {
                heads.emplace_back(report.begin(), report.begin() + 3);
            }
        }
        return heads;
    }

    void expectShown(const TY260Shown& shown) {
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(*dialog, ty260Layout(shown))), "");
    }
    void expectEnabledFrom(int firmware) {
        for (const auto& [id, from] : kGated) {
            EXPECT_EQ(find<wxWindow>(id).IsEnabled(), firmware >= from) << id;
        }
    }

    wxFrame* frame = nullptr;
    TY260_Hardware_Options* dialog = nullptr;
    TY260Pedal bed;
};

// ---- Opening ----

// Blocks as the pedal reports them and what every control then shows; one
// read, nothing sent, and the title is no reload button.
TEST_F(TY260Options, OpeningReadsOnceSendsNothingAndShowsTheBlock) {
    struct Case {
        const char* name;
        Bytes bytes;
        TY260Shown shown;
    };
    const Case cases[] = {
        {"every setting set", kTY260RichBlock, kTY260RichShown},
        // An answered all-zero block is data: first items, boxes off.
        {"all zero",
         {},
         {{"True Bypass (Relay)", "1", "Increment Preset", "Increment Preset", "Bypassed"},
          {0, 0, 0, 0, 0, 0, 0, 0, 0}}},
        // A list byte beyond its items selects nothing; any non-zero byte
        // turns a box on.
        {"bytes outside what the controls offer",
         {{0, 2}, {1, 16}, {2, 0xFF}, {7, 0x80}, {9, 5}, {10, 0xFF}, {11, 2}, {12, 0x10}},
         {{"", "", "", "", ""}, {1, 0, 0, 0, 0, 1, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plug(c.bytes);
        open();
        expectShown(c.shown);
        EXPECT_EQ(reads(), 1u);
        clickTitle();
        EXPECT_EQ(reads(), 1u);
        EXPECT_EQ(options(), std::vector<Head>{});
        EXPECT_EQ(title().GetFont().GetPointSize(), 12);
        closeDialog();
    }
}

// Byte 8 holds kill dry in bit 0 and the alternate mix knob shape in bit 1
// or bit 2; its other bits mean nothing here.
TEST_F(TY260Options, Byte8ShowsKillDryAndTheMixShape) {
    struct Case {
        std::uint8_t byte8;
        bool killDry;
        bool mixShape;
    };
    const Case cases[] = {{0x00, false, false}, {0x01, true, false}, {0x02, false, true}, {0x04, false, true},
                          {0x03, true, true},   {0x06, false, true}, {0xF8, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("byte 8 = " + std::to_string(c.byte8));
        plug({{8, c.byte8}});
        open();
        EXPECT_EQ(find<wxCheckBox>(kTY260KillDry).GetValue(), c.killDry);
        EXPECT_EQ(find<wxCheckBox>(kTY260MixShape).GetValue(), c.mixShape);
        closeDialog();
    }
}

// Each firmware enables the controls it knows and no others; the disabled
// ones still show the block's values.
TEST_F(TY260Options, FirmwareEnablesItsControlsAndDisabledOnesShowTheirValues) {
    for (int minor : {13, 14, 16, 17, 21, 22, 23, 24, 30}) {
        SCOPED_TRACE("firmware 1." + std::to_string(minor));
        plug(kTY260RichBlock, minor);
        open();
        expectEnabledFrom(100 + minor);
        expectShown(kTY260RichShown);
        closeDialog();
    }
}

// A failed read is no block of zeros: the controls keep their creation values
// (no list item, boxes off), the firmware still enables its controls, nothing
// is sent, and the next opening reads again.
TEST_F(TY260Options, AFailedReadLeavesTheControlsAsCreatedAndTheNextOpeningTriesAgain) {
    for (int minor : {13, 24}) {
        SCOPED_TRACE("firmware 1." + std::to_string(minor));
        plug(kTY260RichBlock, minor);
        bed.injectFault(Fault::noReply());
        open();
        EXPECT_EQ(reads(), 1u);
        expectShown(kTY260Creation);
        expectEnabledFrom(100 + minor);
        EXPECT_EQ(options(), std::vector<Head>{});

        // The controls still send what the user picks.
        choose(kTY260Channel, "16");
        EXPECT_EQ(options(), (std::vector<Head>{{0x6F, 0x01, 0x0F}}));
        closeDialog();

        bed.transport().clearRecord();
        open();
        EXPECT_EQ(reads(), 1u);
        TY260Shown after = kTY260RichShown;
        after.lists[1] = "16";  // the pedal took the channel sent above
        expectShown(after);
        closeDialog();
    }
}

// ---- What the controls send ----

TEST_F(TY260Options, EachControlSendsItsOptionAsOneByte) {
    struct Case {
        const char* name;
        std::function<void(TY260Options&)> act;
        Head request;
    };
    const Case cases[] = {
        // Whatever bits of byte 8 the pedal reported, the box sends 1.
        {"mix shape on", [](TY260Options& t) { t.check(kTY260MixShape, true); }, {0x6F, 0x09, 0x01}},
        {"kill dry off", [](TY260Options& t) { t.check(kTY260KillDry, false); }, {0x6F, 0x08, 0x00}},
        {"loop safe mode on", [](TY260Options& t) { t.check(kTY260LoopSafe, true); }, {0x6F, 0x07, 0x01}},
        {"footswitch 2 latching hold",
         [](TY260Options& t) { t.choose(kTY260Footswitch2, "Hold - Latching"); },
         {0x6F, 0x0B, 0x04}},
        {"footswitch 1 tap tempo",
         [](TY260Options& t) { t.choose(kTY260Footswitch1, "Tap Tempo"); },
         {0x6F, 0x0A, 0x02}},
        {"MIDI channel 16", [](TY260Options& t) { t.choose(kTY260Channel, "16"); }, {0x6F, 0x01, 0x0F}},
        {"bypass buffered",
         [](TY260Options& t) { t.choose(kTY260Bypass, "Active Analog (Buffered)"); },
         {0x6F, 0x00, 0x01}},
        {"power up engaged", [](TY260Options& t) { t.choose(kTY260PowerUp, "Engaged"); }, {0x6F, 0x0C, 0x01}},
        {"hold feedback on", [](TY260Options& t) { t.check(kTY260HoldFeedback, true); }, {0x6F, 0x0D, 0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plug({{8, 0x01}});
        open();
        c.act(*this);
        EXPECT_EQ(options(), std::vector<Head>{c.request});
        closeDialog();
    }
}

// What a control sends the pedal keeps where its settings block shows it:
// the dialog opened again shows the change (settings 10 to 13 sit one byte
// below their number, 8 and 9 share byte 8).
TEST_F(TY260Options, ASettingSentIsShownWhenTheDialogOpensAgain) {
    struct Case {
        const char* name;
        std::function<void(TY260Options&)> act;
        std::function<bool(TY260Options&)> shown;
    };
    const auto choiceShows = [](int id, const char* item) {
        return [id, item](TY260Options& t) { return t.find<wxChoice>(id).GetStringSelection() == item; };
    };
    const auto boxShows = [](int id, bool on) {
        return [id, on](TY260Options& t) { return t.find<wxCheckBox>(id).GetValue() == on; };
    };
    const Case cases[] = {
        {"footswitch 1 tap tempo", [](TY260Options& t) { t.choose(kTY260Footswitch1, "Tap Tempo"); },
         choiceShows(kTY260Footswitch1, "Tap Tempo")},
        {"footswitch 2 latching hold", [](TY260Options& t) { t.choose(kTY260Footswitch2, "Hold - Latching"); },
         choiceShows(kTY260Footswitch2, "Hold - Latching")},
        {"power up engaged", [](TY260Options& t) { t.choose(kTY260PowerUp, "Engaged"); },
         choiceShows(kTY260PowerUp, "Engaged")},
        {"hold feedback on", [](TY260Options& t) { t.check(kTY260HoldFeedback, true); },
         boxShows(kTY260HoldFeedback, true)},
        {"mix shape on", [](TY260Options& t) { t.check(kTY260MixShape, true); }, boxShows(kTY260MixShape, true)},
        {"kill dry on", [](TY260Options& t) { t.check(kTY260KillDry, true); }, boxShows(kTY260KillDry, true)},
        {"MIDI channel 16", [](TY260Options& t) { t.choose(kTY260Channel, "16"); }, choiceShows(kTY260Channel, "16")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plug({});
        open();
        c.act(*this);
        closeDialog();
        open();
        EXPECT_TRUE(c.shown(*this));
        closeDialog();
    }
}

// ---- Devices of other classes ----

// The 262 and 263 pedals answer the same settings read and 0x6F but are not
// model-260 devices: nothing is read or sent, the dialog stays as created,
// and the firmware-dependent controls stay disabled.
TEST_F(TY260Options, ADeviceOfAnotherClassIsNeitherReadNorWritten) {
    for (auto model : {Family26xEmulator::Model::Oskaran, Family26xEmulator::Model::Dravmor}) {
        SCOPED_TRACE(static_cast<int>(model));
        plug(kTY260RichBlock, 30, model);
        ASSERT_EQ(dynamic_cast<TY260_USB*>(&bed.device()), nullptr);
        open();
        expectShown(kTY260Creation);
        expectEnabledFrom(0);
        choose(kTY260Channel, "16");
        check(kTY260KillDry, true);
        clickTitle();
        EXPECT_EQ(bed.sent(), std::vector<Report>{});
        closeDialog();
    }
}

// ---- Made by the main window's table ----

// Both products of the model are TY260_USB devices and get this dialog, with
// the table's id, size and title.
TEST_F(TY260Options, TheTableMakesTheDialogForBothProducts) {
    orvel::registerTY260HardwareOptions();
    for (auto model : {Family26xEmulator::Model::Velmora, Family26xEmulator::Model::VelmoraAdt}) {
        SCOPED_TRACE(static_cast<int>(model));
        plug(kTY260RichBlock, 24, model);
        const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(bed.device());
        ASSERT_NE(row, nullptr);
        wxDialog* made = orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, frame, &bed.device()));
        dialog = dynamic_cast<TY260_Hardware_Options*>(made);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetId(), 10000);
        EXPECT_EQ(dialog->GetName(), "dialog");
        EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
        EXPECT_EQ(wxString(dialog->GetClassInfo()->GetClassName()), "TY260_Hardware_Options");
        EXPECT_EQ(orvel::hardwareOptionsTitle(*row, bed.device()), "Velmora Delay Hardware Options");
        EXPECT_EQ(reads(), 1u);
        expectShown(kTY260RichShown);
        closeDialog();
    }
}

}  // namespace
