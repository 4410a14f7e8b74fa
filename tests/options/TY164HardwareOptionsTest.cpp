// The hub's hardware options dialog over an emulated hub: what opening reads
// (the identification exchange, with what it refreshes on the hub object) and
// shows, the one globals command every change sends with all nine settings
// (byte-exact, since the request is the wire format), values beyond what the
// controls offer, window updates that must not reach the hub, a hub that does
// not answer, devices of other classes, and the main window's table.
//
// Dialogs are shown modelessly; user actions raise the events their controls
// raise, also on disabled controls, so a handler that would send shows it.

#include "device/models/TY164_USB.h"
#include "device/wxtySubDevice.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/MidiChannelItems.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY164_Hardware_Options.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/Family26xEmulator.h"
#include "sim/TY163Emulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <wx/choice.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace orvel::test::options;
using orvel::sim::EmulatedHub;
using orvel::sim::Fault;
using orvel::sim::TY164Emulator;
using orvel::test::ExpectedWindow;
using TY164Globals = TY164Emulator::Globals;
using Bytes = std::map<int, std::uint8_t>;  // byte number in the 39-byte report -> value

enum TY164Id : int {
    kTY164Dialog = 16490,
    kTY164Channel = 16491,
    kTY164Omni = 16492,
    kTY164OutMode = 16493,
    kTY164MotionX = 16494,
    kTY164MotionY = 16495,
    kTY164ExpressionCc = 16496,
    kTY164AutoSave = 16497,
    kTY164CalibrationMin = 16498,
    kTY164CalibrationMax = 16499,
};
const std::vector<int> kTY164SettingIds = {kTY164Channel,  kTY164Omni,           kTY164OutMode,
                                           kTY164MotionX,  kTY164MotionY,        kTY164ExpressionCc,
                                           kTY164AutoSave, kTY164CalibrationMin, kTY164CalibrationMax};

constexpr std::uint8_t kIdentify = 0x45;
constexpr std::uint8_t kPortTable = 0x46;
constexpr std::uint8_t kSceneName = 0x44;
constexpr std::uint8_t kHubGlobals = 0x4A;

// Every setting away from the hub emulator's defaults, and the CCs and
// calibration limits away from the dialog's creation values too.
const TY164Globals kLoaded{.midiChannel = 5,
                           .omni = 1,
                           .midiOutMode = 1,
                           .motionXController = 20,
                           .motionYController = 21,
                           .expressionController = 4,
                           .autoSceneSave = 1,
                           .calibrationMin = 40,
                           .calibrationMax = 1000};

// ---- What the dialog shows ------------------------------------------------------

struct TY164Shown {
    wxString channel;  // the selected item, "" for none
    bool omni;
    wxString outMode;
    int motionX;
    int motionY;
    int expressionCc;
    bool autoSave;
    int calibrationMin;
    int calibrationMax;
};

const TY164Shown kTY164Creation{"1", false, "MIDI Through", 7, 8, 10, false, 2, 875};
const TY164Shown kLoadedShown{"6", true, "MIDI Through", 20, 21, 4, true, 40, 1000};

// The setting controls top to bottom, after the title. The captions are a
// table of their own: which caption stands beside which control is a matter
// of the rows on screen, not of the order the windows were made in.
std::vector<ExpectedWindow> controls(const TY164Shown& shown) {
    std::vector<ExpectedWindow> rows;
    const auto list = [&](int id, std::vector<wxString> items, const wxString& selection) {
        ExpectedWindow r;
        r.id = id;
        r.className = "wxtyChoice";
        r.name = "choice";
        r.items = std::move(items);
        r.selection = selection;
        rows.push_back(r);
    };
    const auto check = [&](int id, const wxString& caption, bool on) {
        ExpectedWindow r;
        r.id = id;
        r.className = "wxCheckBox";
        r.name = "check";
        r.label = caption;
        r.value = on ? 1 : 0;
        rows.push_back(r);
    };
    const auto spin = [&](int id, double high, int value) {
        ExpectedWindow r;
        r.id = id;
        r.className = "wxtySpinCtrlDouble";
        r.name = "wxSpinCtrlDouble";
        r.range = std::pair{0.0, high};
        r.value = value;
        rows.push_back(r);
    };
    list(kTY164Channel, midiChannels(), shown.channel);
    check(kTY164Omni, "MIDI Input Omni Mode", shown.omni);
    list(kTY164OutMode, {"MIDI Out", "MIDI Through"}, shown.outMode);
    spin(kTY164MotionX, 127, shown.motionX);
    spin(kTY164MotionY, 127, shown.motionY);
    spin(kTY164ExpressionCc, 127, shown.expressionCc);
    check(kTY164AutoSave, "Auto Save Scene to Pedal (Vandrimel 2)", shown.autoSave);
    spin(kTY164CalibrationMin, 1023, shown.calibrationMin);
    spin(kTY164CalibrationMax, 1023, shown.calibrationMax);
    return rows;
}

const char* const kTY164Title = "Hardware Options (Global)";

// Each labelled control with its caption.
const std::vector<std::pair<int, const char*>> kCaptions = {
    {kTY164Channel, "MIDI Input Channel"},          {kTY164OutMode, "MIDI Out Mode"},
    {kTY164MotionX, "Trelmo X MIDI Out CC"},        {kTY164MotionY, "Trelmo Y MIDI Out CC"},
    {kTY164ExpressionCc, "Expression MIDI Out CC"}, {kTY164CalibrationMin, "Expression Cal. Min"},
    {kTY164CalibrationMax, "Expression Cal. Max"},
};

// The title, then the captions top to bottom.
std::vector<ExpectedWindow> captions() {
    std::vector<ExpectedWindow> rows;
    const auto text = [&](const char* label) {
        ExpectedWindow r;
        r.id = wxID_STATIC;
        r.className = "wxtyStaticText";
        r.name = "staticText";
        r.label = label;
        rows.push_back(r);
    };
    text(kTY164Title);
    for (const auto& [id, label] : kCaptions) {
        text(label);
    }
    return rows;
}

// The static text showing `text`.
wxWindow& caption(wxWindow& dialog, const wxString& text) {
    for (wxWindow* child : dialog.GetChildren()) {
        if (child->GetId() == wxID_STATIC && child->GetLabel() == text) {
            return *child;
        }
    }
    throw std::logic_error("no caption " + text.ToStdString());
}

void expectShows(wxWindow& dialog, const TY164Shown& shown) {
    EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(dialog, controls(shown))), "");
    EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(dialog, captions())), "");
}

// ---- What the hub receives ------------------------------------------------------------

// The globals command carrying `g`, as the program writes it: 39 bytes, the
// report id 0 first, zeros after the calibration maximum.
Report globalsCommand(const TY164Globals& g, const Bytes& changed = {}) {
    Report report(39, 0);
    report[1] = kHubGlobals;
    report[2] = g.midiChannel;
    report[3] = g.omni;
    report[4] = g.midiOutMode;
    report[5] = g.motionXController;
    report[6] = g.motionYController;
    report[7] = g.expressionController;
    report[8] = g.autoSceneSave;
    report[9] = static_cast<std::uint8_t>(g.calibrationMin >> 8);
    report[10] = static_cast<std::uint8_t>(g.calibrationMin);
    report[11] = static_cast<std::uint8_t>(g.calibrationMax >> 8);
    report[12] = static_cast<std::uint8_t>(g.calibrationMax);
    for (const auto& [at, value] : changed) {
        report.at(static_cast<std::size_t>(at)) = value;
    }
    return report;
}

// What the identification exchange sends: the request itself, the port
// table and the 128 scene names.
std::vector<std::uint8_t> identificationCodes() {
    std::vector<std::uint8_t> codes{kIdentify, kPortTable};
    codes.insert(codes.end(), 128, kSceneName);
    return codes;
}

bool sameGlobals(const TY164Globals& a, const TY164Globals& b) { return globalsCommand(a) == globalsCommand(b); }

// ---- The bed ------------------------------------------------------------------------------

// A hub with these globals, identified as the device list does before any
// dialog can open, and nothing recorded since.
class TY164Bed {
public:
    explicit TY164Bed(const TY164Globals& globals = kLoaded) {
        m_hub.emulator().setGlobals(globals);
        m_hub.hub().queryDeviceInfo();
        m_hub.transport().clearRecord();
    }

    EmulatedHub& hub() { return m_hub; }
    TY164Emulator& emulator() { return m_hub.emulator(); }

    TY164_Hardware_Options& open() {
        m_dialog.reset();
        m_before = m_hub.sent().size();
        m_dialog.reset(new TY164_Hardware_Options(nullptr, &m_hub.device(), kTY164Dialog, "TY164_Hardware_Options",
                                                  wxDefaultPosition, wxDefaultSize, orvel::kHardwareOptionsStyle));
        m_dialog->Show();
        return *m_dialog;
    }

    // What the hub received since the dialog was made.
    std::vector<Report> sent() const { return sentSince(m_hub.sent(), m_before); }
    std::vector<std::uint8_t> codes() const {
        std::vector<std::uint8_t> out;
        for (const Report& r : sent()) {
            out.push_back(r.at(0));
        }
        return out;
    }
    // The globals commands since the dialog was made, as the program wrote
    // them: the transport records a report without its report id 0, so it
    // goes back in front and byte n here is byte n of the written report.
    std::vector<Report> globalsCommands() const {
        std::vector<Report> out;
        for (const Report& r : sent()) {
            if (r.at(0) == kHubGlobals) {
                Report written{0};
                written.insert(written.end(), r.begin(), r.end());
                out.push_back(written);
            }
        }
        return out;
    }

private:
    EmulatedHub m_hub;  // outlives the dialog
    std::size_t m_before = 0;
    std::unique_ptr<TY164_Hardware_Options, DialogDeleter<TY164_Hardware_Options>> m_dialog;
};

// Picks a list's item by its text, as the user does.
void chooseItem(wxWindow& dialog, int id, const wxString& item) {
    const int index = dynamic_cast<wxChoice&>(find(dialog, id)).FindString(item, true);
    ASSERT_NE(index, wxNOT_FOUND) << item;
    choose(dialog, id, index);
}

// Raises every setting control's change once.
void changeEverySetting(wxWindow& dialog) {
    chooseItem(dialog, kTY164Channel, "3");
    tick(dialog, kTY164Omni, true);
    chooseItem(dialog, kTY164OutMode, "MIDI Out");
    step(dialog, kTY164MotionX, 50);
    step(dialog, kTY164MotionY, 51);
    step(dialog, kTY164ExpressionCc, 52);
    tick(dialog, kTY164AutoSave, true);
    step(dialog, kTY164CalibrationMin, 100);
    step(dialog, kTY164CalibrationMax, 900);
}

// ---- Opening ------------------------------------------------------------------------------

// Settings as the hub reports them and what every control then shows. The
// one read is the identification exchange; nothing goes back to the hub.
TEST(TY164HardwareOptionsTest, OpeningIdentifiesTheHubOnceShowsItsSettingsAndSendsNothing) {
    struct Case {
        const char* name;
        TY164Globals globals;
        TY164Shown shown;
    };
    const Case cases[] = {
        {"every setting set", kLoaded, kLoadedShown},
        {"the emulator's defaults", TY164Globals{}, {"1", false, "MIDI Out", 16, 17, 11, false, 0, 1023}},
        {"all zero",
         {.motionXController = 0, .motionYController = 0, .expressionController = 0, .calibrationMax = 0},
         {"1", false, "MIDI Out", 0, 0, 0, false, 0, 0}},
        // Bytes are unsigned: list bytes beyond the items select nothing,
        // any non-zero flag is on, and spins show their range's end.
        {"bytes beyond the controls",
         {.midiChannel = 20,
          .omni = 0x80,
          .midiOutMode = 3,
          .motionXController = 200,
          .motionYController = 128,
          .expressionController = 255,
          .autoSceneSave = 2,
          .calibrationMin = 0xFFFF,
          .calibrationMax = 0xFFFF},
         {"", true, "", 127, 127, 127, true, 1023, 1023}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY164Bed bed(c.globals);
        wxWindow& dialog = bed.open();
        expectShows(dialog, c.shown);
        for (int id : kTY164SettingIds) {
            EXPECT_TRUE(find(dialog, id).IsEnabled()) << id;
        }
        EXPECT_EQ(bed.codes(), identificationCodes());
        EXPECT_TRUE(sameGlobals(bed.emulator().globals(), c.globals));
    }
}

// The dialog's read is the hub's identification: a pedal plugged, a newer
// firmware and a scene stored since the device list identified the hub all
// reach the hub object when the dialog opens.
TEST(TY164HardwareOptionsTest, OpeningRefreshesTheHubsPortsFirmwareAndSceneNames) {
    TY164Bed bed;
    TY164_USB& hub = bed.hub().hub();
    const wxtySubDevice& port = *hub.m_subDevices.at(2);
    ASSERT_FALSE(port.m_present);
    ASSERT_TRUE(hub.m_scenes.at(7).name.empty());

    bed.emulator().plugPedal(2, 250, 4);
    bed.emulator().setFirmwareVersion(1, 21);
    bed.emulator().storeScene(7, "Verse", {bed.emulator().pedal(2)});
    bed.open();

    EXPECT_TRUE(port.m_present);
    EXPECT_EQ(port.m_productId, 250);
    EXPECT_EQ(port.m_midiChannel, 4);
    EXPECT_DOUBLE_EQ(hub.m_firmwareVersion.load(), 1.21);
    EXPECT_EQ(hub.m_scenes.at(7).name, "Verse");
    EXPECT_TRUE(bed.globalsCommands().empty());
}

// Each caption stands on its control's row, left of it and whole; every
// control is as wide as the toolkit needs to draw it (a list's longest item,
// a spin's arrows) and at least 100 px; the two lists line up; the check
// boxes are indented 15 px; the title is centred, the rows keep their order
// and nothing lies outside the dialog.
TEST(TY164HardwareOptionsTest, CaptionsStandBesideTheirControlsAndNothingIsCut) {
    TY164Bed bed;
    wxWindow& dialog = bed.open();
    const wxRect client(dialog.GetClientSize());
    for (const wxWindow* child : dialog.GetChildren()) {
        EXPECT_TRUE(client.Contains(child->GetRect())) << child->GetLabel() << " " << child->GetId();
    }
    for (const auto& [id, text] : kCaptions) {
        SCOPED_TRACE(text);
        wxWindow& label = caption(dialog, text);
        wxWindow& control = find(dialog, id);
        const wxRect l = label.GetRect();
        const wxRect c = control.GetRect();
        EXPECT_LT(l.GetRight(), c.x);
        EXPECT_NEAR(l.y + l.height / 2, c.y + c.height / 2, 1);
        EXPECT_GE(l.width, std::max(120, label.GetTextExtent(text).x));
        EXPECT_GE(c.width, std::max(100, control.GetBestSize().x));
    }
    // The two lists' rows are centred: with one width they line up.
    EXPECT_EQ(find(dialog, kTY164Channel).GetRect().x, find(dialog, kTY164OutMode).GetRect().x);
    EXPECT_EQ(find(dialog, kTY164Channel).GetSize().x, find(dialog, kTY164OutMode).GetSize().x);
    for (int id : {kTY164Omni, kTY164AutoSave}) {
        wxWindow& box = find(dialog, id);
        EXPECT_EQ(box.GetPosition().x, 15 + 2) << id;
        EXPECT_GE(box.GetSize().x, box.GetBestSize().x) << id;
    }
    const wxRect title = caption(dialog, kTY164Title).GetRect();
    EXPECT_NEAR(title.x + title.width / 2, client.width / 2, 1);
    int above = title.GetBottom();
    for (int id : kTY164SettingIds) {
        const wxRect row = find(dialog, id).GetRect();
        EXPECT_GT(row.y, above) << id;
        above = row.GetBottom();
    }
}

// ---- Changes -------------------------------------------------------------------------------

// Each control's change sends one globals command with all nine settings:
// the changed one and the others as loaded.
TEST(TY164HardwareOptionsTest, EachChangeSendsOneCommandWithAllNineSettings) {
    struct Case {
        const char* name;
        std::function<void(wxWindow&)> act;
        Bytes changed;
    };
    const Case cases[] = {
        {"MIDI input channel 16", [](wxWindow& d) { chooseItem(d, kTY164Channel, "16"); }, {{2, 15}}},
        {"MIDI input channel 1", [](wxWindow& d) { chooseItem(d, kTY164Channel, "1"); }, {{2, 0}}},
        {"omni off", [](wxWindow& d) { tick(d, kTY164Omni, false); }, {{3, 0}}},
        {"MIDI Out", [](wxWindow& d) { chooseItem(d, kTY164OutMode, "MIDI Out"); }, {{4, 0}}},
        {"X controller 127", [](wxWindow& d) { step(d, kTY164MotionX, 127); }, {{5, 127}}},
        {"Y controller 0", [](wxWindow& d) { step(d, kTY164MotionY, 0); }, {{6, 0}}},
        {"expression controller 64", [](wxWindow& d) { step(d, kTY164ExpressionCc, 64); }, {{7, 64}}},
        {"auto save off", [](wxWindow& d) { tick(d, kTY164AutoSave, false); }, {{8, 0}}},
        {"calibration minimum 2", [](wxWindow& d) { step(d, kTY164CalibrationMin, 2); }, {{9, 0x00}, {10, 0x02}}},
        {"calibration minimum 1023", [](wxWindow& d) { step(d, kTY164CalibrationMin, 1023); }, {{9, 0x03}, {10, 0xFF}}},
        {"calibration maximum 875", [](wxWindow& d) { step(d, kTY164CalibrationMax, 875); }, {{11, 0x03}, {12, 0x6B}}},
        {"calibration maximum 0", [](wxWindow& d) { step(d, kTY164CalibrationMax, 0); }, {{11, 0x00}, {12, 0x00}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY164Bed bed;
        c.act(bed.open());
        const Report expected = globalsCommand(kLoaded, c.changed);
        EXPECT_EQ(bed.globalsCommands(), std::vector<Report>{expected});
        EXPECT_EQ(bed.codes().size(), identificationCodes().size() + 1) << "the command and nothing else";
        EXPECT_EQ(globalsCommand(bed.emulator().globals()), expected) << "the hub took it";
    }
}

// A command carries every earlier change, not only the last one.
TEST(TY164HardwareOptionsTest, ACommandCarriesEveryEarlierChange) {
    TY164Bed bed;
    wxWindow& dialog = bed.open();
    step(dialog, kTY164CalibrationMax, 875);
    chooseItem(dialog, kTY164Channel, "16");
    tick(dialog, kTY164Omni, false);
    const std::vector<Report> sent = bed.globalsCommands();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], globalsCommand(kLoaded, {{11, 0x03}, {12, 0x6B}}));
    EXPECT_EQ(sent[1], globalsCommand(kLoaded, {{11, 0x03}, {12, 0x6B}, {2, 15}}));
    EXPECT_EQ(sent[2], globalsCommand(kLoaded, {{11, 0x03}, {12, 0x6B}, {2, 15}, {3, 0}}));
}

// What the controls cannot show goes back as what they show (a spin's range
// end) or, for a list showing no item, as the byte read, never as the -1 of
// "no selection" (255); once the user picks an item, the item goes.
TEST(TY164HardwareOptionsTest, ValuesBeyondTheControlsGoBackAsShownOrAsRead) {
    struct Case {
        const char* name;
        TY164Globals globals;
        std::function<void(wxWindow&)> act;
        Bytes sent;  // the whole command is the loaded globals with these bytes
    };
    TY164Globals maxFFFF = kLoaded;
    maxFFFF.calibrationMax = 0xFFFF;
    TY164Globals listsBeyond = kLoaded;
    listsBeyond.midiChannel = 20;
    listsBeyond.midiOutMode = 3;
    TY164Globals ccBeyond = kLoaded;
    ccBeyond.expressionController = 200;
    const Case cases[] = {
        {"calibration maximum FF FF",
         maxFFFF,
         [](wxWindow& d) { tick(d, kTY164Omni, false); },
         {{3, 0}, {11, 0x03}, {12, 0xFF}}},
        {"channel 20 and out mode 3, another control changed",
         listsBeyond,
         [](wxWindow& d) { step(d, kTY164MotionX, 30); },
         {{2, 20}, {4, 3}, {5, 30}}},
        {"channel 20 and out mode 3, a channel picked",
         listsBeyond,
         [](wxWindow& d) { chooseItem(d, kTY164Channel, "3"); },
         {{2, 2}, {4, 3}}},
        {"expression controller 200",
         ccBeyond,
         [](wxWindow& d) { tick(d, kTY164AutoSave, false); },
         {{7, 127}, {8, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY164Bed bed(c.globals);
        c.act(bed.open());
        EXPECT_EQ(bed.globalsCommands(), std::vector<Report>{globalsCommand(kLoaded, c.sent)});
    }
    // The maximum shows its range's end.
    TY164Bed bed(maxFFFF);
    EXPECT_EQ(spin(bed.open(), kTY164CalibrationMax), 1023);
}

// Only a user's change sends: updating or repainting the dialog's window, by
// the toolkit or by the program, sends nothing.
TEST(TY164HardwareOptionsTest, UpdatingOrRepaintingTheWindowSendsNothing) {
    TY164Bed bed;
    TY164_Hardware_Options& dialog = bed.open();
    dialog.Update();
    dialog.Refresh();
    orvel::test::flushToolkitEvents();
    dialog.Update();
    for (int id : kTY164SettingIds) {
        find(dialog, id).Update();
    }
    dialog.UpdateWindowUI();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(bed.codes(), identificationCodes());
    EXPECT_TRUE(sameGlobals(bed.emulator().globals(), kLoaded));
}

// ---- A hub that does not answer ---------------------------------------------------------

// Without the settings the controls keep their creation values and are
// disabled, and even a change that reaches a handler sends nothing: every
// command carries all nine settings, so it would put made-up values (the
// calibration 2 and 875 among them) over the hub's. The next opening that
// reads the settings sends again.
TEST(TY164HardwareOptionsTest, AHubThatDoesNotAnswerGetsNothingUntilAnOpeningReadsIt) {
    struct Case {
        const char* name;
        std::function<void(EmulatedHub&)> fault;
    };
    const Case cases[] = {
        {"no reply to the request", [](EmulatedHub& h) { h.injectFault(Fault::noReply()); }},
        {"another reply code", [](EmulatedHub& h) { h.injectFault(Fault::wrongReplyCode(0x3F)); }},
        // The identification fails as a whole when a scene name is missing.
        {"no reply to a scene name", [](EmulatedHub& h) { h.injectFaultAfter(2, Fault::noReply()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY164Bed bed;
        c.fault(bed.hub());
        wxWindow& dialog = bed.open();
        EXPECT_EQ(bed.codes().at(0), kIdentify);
        expectShows(dialog, kTY164Creation);
        for (int id : kTY164SettingIds) {
            EXPECT_FALSE(find(dialog, id).IsEnabled()) << id;
        }
        changeEverySetting(dialog);
        EXPECT_EQ(bed.globalsCommands(), std::vector<Report>{});
        EXPECT_TRUE(sameGlobals(bed.emulator().globals(), kLoaded));

        wxWindow& again = bed.open();
        expectShows(again, kLoadedShown);
        for (int id : kTY164SettingIds) {
            EXPECT_TRUE(find(again, id).IsEnabled()) << id;
        }
        chooseItem(again, kTY164Channel, "16");
        EXPECT_EQ(bed.globalsCommands(), std::vector<Report>{globalsCommand(kLoaded, {{2, 15}})});
    }
}

// ---- Devices of other classes ---------------------------------------------------------------

// Devices that answer an identification request of the same code but are no
// hub: nothing is read and nothing is sent, whatever the user does.
TEST(TY164HardwareOptionsTest, ADeviceOfAnotherClassIsNeitherReadNorWritten) {
    using Device = orvel::sim::EmulatedDevice<wxtyUsbDevice, orvel::sim::DeviceEmulator>;
    struct Case {
        const char* name;
        std::function<std::shared_ptr<orvel::sim::DeviceEmulator>()> make;
    };
    const Case cases[] = {
        {"model 163", [] { return std::make_shared<orvel::sim::TY163Emulator>(); }},
        {"model 260",
         [] { return std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Velmora); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device bed(c.make());
        bed.device().queryDeviceInfo();
        bed.transport().clearRecord();
        std::unique_ptr<TY164_Hardware_Options, DialogDeleter<TY164_Hardware_Options>> dialog(
            new TY164_Hardware_Options(nullptr, &bed.device(), kTY164Dialog, "TY164_Hardware_Options",
                                       wxDefaultPosition, wxDefaultSize, orvel::kHardwareOptionsStyle));
        dialog->Show();
        expectShows(*dialog, kTY164Creation);
        changeEverySetting(*dialog);
        dialog->Update();
        EXPECT_EQ(bed.sent(), std::vector<Report>{});
    }
}

// ---- Made by the main window's table ----------------------------------------------------------

TEST(TY164HardwareOptionsTest, TheMainWindowsTableMakesTheDialogForTheHub) {
    orvel::registerTY164HardwareOptions();
    TY164Bed bed;
    TY164_USB& hub = bed.hub().hub();
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(hub);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->windowId, kTY164Dialog);
    EXPECT_EQ(orvel::hardwareOptionsTitle(*row, hub), "Orvel Hub Hardware Options");
    EXPECT_EQ(orvel::hardwareOptionsCaption(*row), "TY164_Hardware_Options");
    EXPECT_EQ(orvel::hardwareOptionsSize(*row), wxDefaultSize);

    std::unique_ptr<wxDialog, void (*)(wxDialog*)> made(
        orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, nullptr, &hub)), [](wxDialog* d) {
            d->Destroy();
            orvel::test::flushToolkitEvents();
        });
    auto* dialog = dynamic_cast<TY164_Hardware_Options*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetId(), kTY164Dialog);
    EXPECT_EQ(dialog->GetTitle(), "TY164_Hardware_Options");
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_EQ(dialog->GetClassInfo()->GetClassName(), wxString("TY164_Hardware_Options"));
    expectShows(*dialog, kLoadedShown);
    std::size_t identifications = 0;
    for (const Report& r : bed.hub().sent()) {
        identifications += r.at(0) == kIdentify ? 1 : 0;
    }
    EXPECT_EQ(identifications, 1u);
}

}  // namespace
