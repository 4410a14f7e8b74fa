// The model-163 hardware options dialog over an emulated expression
// controller: what opening reads and shows (bytes beyond the controls
// included), the one 0x42 report every change sends with all five settings
// (whole and byte-exact, since the request is the wire format), a failed read
// that leaves nothing to send, devices of other classes, the layout, and the
// main window's table making the dialog.
//
// Dialogs are shown modelessly; user actions raise the events their controls
// raise.

#include "device/models/TY163_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/MidiChannelItems.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY163_Hardware_Options.h"
#include "sim/EmulatedDevice.h"
#include "sim/Family26xEmulator.h"
#include "sim/TY163Emulator.h"
#include "sim/TY164Emulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace orvel::test::options;
using orvel::sim::Family26xEmulator;
using orvel::sim::Fault;
using orvel::sim::TY163Emulator;
using orvel::sim::TY164Emulator;
using orvel::test::ExpectedWindow;
using TY163Globals = TY163Emulator::Globals;

constexpr int kTY163Min = 10001;
constexpr int kTY163Max = 10002;
constexpr int kTY163Channel = 10003;
constexpr int kTY163MuteRestart = 10004;
constexpr int kTY163Merge = 10005;
const std::vector<int> kTY163SettingIds = {kTY163Min, kTY163Max, kTY163Channel, kTY163MuteRestart, kTY163Merge};

// A request as the device receives it (the report id left off): the given
// head, then zeros.
Report request(std::initializer_list<std::uint8_t> head) {
    Report r(38, 0);
    std::copy(head.begin(), head.end(), r.begin());
    return r;
}

const Report kRead = request({0x43});

// ---- What the dialog shows ----------------------------------------------------

struct TY163Shown {
    int min;
    int max;
    wxString channel;  // "" for no selection
    bool muteRestart;
    bool merge;
};

const TY163Shown kTY163Creation{0, 1023, "1", false, false};

std::vector<ExpectedWindow> ty163Layout(const TY163Shown& shown) {
    std::vector<ExpectedWindow> rows;
    const auto text = [&](const wxString& caption) {
        ExpectedWindow r;
        r.id = wxID_STATIC;
        r.className = "wxtyStaticText";
        r.name = "staticText";
        r.label = caption;
        rows.push_back(r);
    };
    const auto spin = [&](int id, const wxString& caption, int value) {
        text(caption);
        ExpectedWindow r;
        r.id = id;
        r.className = "wxtySpinCtrl";
        r.name = "wxSpinCtrlDouble";
        r.range = std::pair{0.0, 1023.0};
        r.value = value;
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
    text("Hardware Options (Global)");
    spin(kTY163Min, "Expression Cal Min.", shown.min);
    spin(kTY163Max, "Expression Cal Max.", shown.max);
    text("MIDI Input Channel");
    ExpectedWindow choice;
    choice.id = kTY163Channel;
    choice.className = "wxtyChoice";
    choice.name = "choice";
    choice.items = midiChannels();
    choice.selection = shown.channel;
    rows.push_back(choice);
    check(kTY163MuteRestart, "Enable Mute Restart Mode", shown.muteRestart);
    check(kTY163Merge, "Enable MIDI Merge", shown.merge);
    return rows;
}

// ---- The bed --------------------------------------------------------------------

// An emulated device of any class, and the dialog opened over it.
template <class Emulator>
class TY163Bed {
public:
    explicit TY163Bed(std::shared_ptr<Emulator> emulator) : m_device(std::move(emulator)) {}

    Emulator& emulator() { return m_device.emulator(); }
    wxtyUsbDevice& device() { return m_device.device(); }
    void injectFault(Fault fault) { m_device.injectFault(fault); }

    TY163_Hardware_Options& open() {
        m_before = m_device.sent().size();
        m_dialog.reset(new TY163_Hardware_Options(nullptr, &m_device.device(), 10000, "TY163_Hardware_Options",
                                                  wxDefaultPosition, wxSize(400, 300), orvel::kHardwareOptionsStyle));
        m_dialog->Show();
        orvel::test::flushToolkitEvents();
        return *m_dialog;
    }
    void close() { m_dialog.reset(); }
    TY163_Hardware_Options& dialog() { return *m_dialog; }

    // What the device was sent since the dialog was made.
    std::vector<Report> sent() const { return sentSince(m_device.sent(), m_before); }

    void expectShows(const TY163Shown& shown) {
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(dialog(), ty163Layout(shown))), "");
    }
    void expectSettingsEnabled(bool enabled) {
        for (int id : kTY163SettingIds) {
            EXPECT_EQ(find(dialog(), id).IsEnabled(), enabled) << id;
        }
    }

    // Every control's handler once, as a user would change each.
    void changeEverySetting() {
        stepWhole(dialog(), kTY163Min, 12);
        stepWhole(dialog(), kTY163Max, 1000);
        choose(dialog(), kTY163Channel, 2);
        tick(dialog(), kTY163MuteRestart, true);
        tick(dialog(), kTY163Merge, true);
    }

private:
    orvel::sim::EmulatedDevice<wxtyUsbDevice, Emulator> m_device;  // outlives the dialog
    std::size_t m_before = 0;
    std::unique_ptr<TY163_Hardware_Options, DialogDeleter<TY163_Hardware_Options>> m_dialog;
};

// A controller holding `globals` (bytes 0-1 minimum and 2-3 maximum
// little-endian, 4 channel - 1, 5 mute restart, 6 merge).
std::shared_ptr<TY163Emulator> controller(const TY163Globals& globals) {
    auto emulator = std::make_shared<TY163Emulator>();
    emulator->setGlobals(globals);
    return emulator;
}

// ---- Opening ------------------------------------------------------------------------

// Blocks as the controller holds them and what every control then shows;
// opening sends the read and nothing else, and leaves the settings enabled.
TEST(TY163HardwareOptionsTest, OpeningReadsOnceAndShowsTheBlockWithoutSending) {
    struct Case {
        const char* name;
        TY163Globals globals;
        TY163Shown shown;
    };
    const Case cases[] = {
        {"as shipped", {0x00, 0x00, 0xFF, 0x03, 0, 0, 0}, {0, 1023, "1", false, false}},
        {"programmed", {0x0C, 0x00, 0xE8, 0x03, 2, 1, 1}, {12, 1000, "3", true, true}},
        // Stored byte 4 of 0 is channel "1"; an answered all-zero block is
        // data, maximum 0 included.
        {"all zero", {0, 0, 0, 0, 0, 0, 0}, {0, 0, "1", false, false}},
        {"last channel", {0, 0, 0xFF, 0x03, 15, 0, 0}, {0, 1023, "16", false, false}},
        // The dialog does not compare the limits.
        {"maximum below the minimum", {0x84, 0x03, 0x64, 0x00, 4, 0, 0}, {900, 100, "5", false, false}},
        // Limits beyond 1023 stop at the spins' top; a channel byte beyond
        // 0-15 selects nothing; any non-zero flag byte turns its box on.
        {"beyond the controls", {0x00, 0x04, 0xFF, 0xFF, 16, 0x80, 0xFF}, {1023, 1023, "", true, true}},
        {"erased", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {1023, 1023, "", true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY163Bed bed(controller(c.globals));
        bed.open();
        bed.expectShows(c.shown);
        bed.expectSettingsEnabled(true);
        EXPECT_EQ(bed.sent(), std::vector<Report>{kRead});
    }
}

// Each label stands above its control in the same column, the channel list
// is at least 150 px wide, the title is centred in the dialog's own font, and
// nothing is cut off by the dialog's edge.
TEST(TY163HardwareOptionsTest, LabelsStandAboveTheirControlsAndNothingIsCutOff) {
    TY163Bed bed(controller({0x0C, 0x00, 0xE8, 0x03, 2, 0, 0}));
    TY163_Hardware_Options& dialog = bed.open();
    const auto labelled = [&](const wxString& caption) -> wxWindow& {
        for (wxWindow* child : dialog.GetChildren()) {
            if (child->GetId() == wxID_STATIC && child->GetLabel() == caption) {
                return *child;
            }
        }
        throw std::logic_error("no text " + caption.ToStdString());
    };
    const struct {
        const char* label;
        int control;
    } lines[] = {
        {"Expression Cal Min.", kTY163Min}, {"Expression Cal Max.", kTY163Max}, {"MIDI Input Channel", kTY163Channel}};
    int previousBottom = labelled("Hardware Options (Global)").GetRect().GetBottom();
    for (const auto& line : lines) {
        SCOPED_TRACE(line.label);
        const wxRect label = labelled(line.label).GetRect();
        const wxRect control = find(dialog, line.control).GetRect();
        EXPECT_LT(label.GetBottom(), control.GetTop());
        EXPECT_GT(label.GetTop(), previousBottom);
        EXPECT_LT(label.GetLeft(), control.GetRight());
        EXPECT_GT(label.GetRight(), control.GetLeft());
        previousBottom = control.GetBottom();
    }
    EXPECT_GE(find(dialog, kTY163Channel).GetSize().x, 150);
    const wxRect muteRestart = find(dialog, kTY163MuteRestart).GetRect();
    const wxRect merge = find(dialog, kTY163Merge).GetRect();
    EXPECT_GT(muteRestart.GetTop(), previousBottom);
    EXPECT_GT(merge.GetTop(), muteRestart.GetBottom());

    const wxSize client = dialog.GetClientSize();
    wxWindow& title = labelled("Hardware Options (Global)");
    EXPECT_NEAR(title.GetRect().GetLeft() + title.GetSize().x / 2.0, client.x / 2.0, 1.0);
    EXPECT_EQ(title.GetFont().GetPointSize(), dialog.GetFont().GetPointSize());
    EXPECT_EQ(title.GetFont().GetWeight(), dialog.GetFont().GetWeight());
    for (wxWindow* child : dialog.GetChildren()) {
        SCOPED_TRACE(child->GetLabel().ToStdString() + " " + std::to_string(child->GetId()));
        EXPECT_GE(child->GetPosition().x, 0);
        EXPECT_LE(child->GetRect().GetRight(), client.x);
        EXPECT_LE(child->GetRect().GetBottom(), client.y);
    }
}

// ---- What a change sends ------------------------------------------------------------

// Whichever control changes, one 0x42 report carries all five settings: the
// limits little-endian as the spins show them, the channel's index, then the
// two flags as 1 or 0; the settings not changed go as they were read.
TEST(TY163HardwareOptionsTest, EachChangeSendsOneReportWithAllFiveSettings) {
    struct Case {
        const char* name;
        TY163Globals globals;
        std::function<void(wxWindow&)> act;
        Report sent;
    };
    const Case cases[] = {
        {"MIDI merge checked",
         {0x0C, 0x00, 0xE8, 0x03, 2, 0, 0},
         [](wxWindow& d) { tick(d, kTY163Merge, true); },
         request({0x42, 0x0C, 0x00, 0xE8, 0x03, 0x02, 0x00, 0x01})},
        {"minimum 0 to 1",
         {0x00, 0x00, 0x20, 0x03, 9, 1, 1},
         [](wxWindow& d) { stepWhole(d, kTY163Min, 1); },
         request({0x42, 0x01, 0x00, 0x20, 0x03, 0x09, 0x01, 0x01})},
        {"maximum to 1023",
         {0x0C, 0x00, 0xE8, 0x03, 2, 1, 0},
         [](wxWindow& d) { stepWhole(d, kTY163Max, 1023); },
         request({0x42, 0x0C, 0x00, 0xFF, 0x03, 0x02, 0x01, 0x00})},
        {"channel 16",
         {0x0C, 0x00, 0xE8, 0x03, 2, 0, 1},
         [](wxWindow& d) { choose(d, kTY163Channel, 15); },
         request({0x42, 0x0C, 0x00, 0xE8, 0x03, 0x0F, 0x00, 0x01})},
        {"channel 1",
         {0x0C, 0x00, 0xE8, 0x03, 9, 0, 0},
         [](wxWindow& d) { choose(d, kTY163Channel, 0); },
         request({0x42, 0x0C, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x00})},
        {"mute restart unchecked",
         {0x0C, 0x00, 0xE8, 0x03, 2, 1, 1},
         [](wxWindow& d) { tick(d, kTY163MuteRestart, false); },
         request({0x42, 0x0C, 0x00, 0xE8, 0x03, 0x02, 0x00, 0x01})},
        // A maximum below the minimum goes as read.
        {"maximum below the minimum",
         {0x84, 0x03, 0x64, 0x00, 4, 0, 0},
         [](wxWindow& d) { tick(d, kTY163MuteRestart, true); },
         request({0x42, 0x84, 0x03, 0x64, 0x00, 0x04, 0x01, 0x00})},
        // Limits read beyond 1023 go as the spins show them; flag bytes
        // other than 1 go as 1.
        {"limits beyond 1023",
         {0xFF, 0xFF, 0x00, 0x04, 3, 0x80, 0x00},
         [](wxWindow& d) { tick(d, kTY163Merge, true); },
         request({0x42, 0xFF, 0x03, 0xFF, 0x03, 0x03, 0x01, 0x01})},
        // No channel is shown for a byte beyond 0-15, and the device call
        // takes "no channel" as channel 1.
        {"channel byte beyond 15",
         {0x0C, 0x00, 0xE8, 0x03, 0x20, 0, 0},
         [](wxWindow& d) { tick(d, kTY163MuteRestart, true); },
         request({0x42, 0x0C, 0x00, 0xE8, 0x03, 0x00, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY163Bed bed(controller(c.globals));
        c.act(bed.open());
        EXPECT_EQ(bed.sent(), (std::vector<Report>{kRead, c.sent}));
    }
}

// Changes one after another each send the whole set as it then stands, and
// the controller keeps the last.
TEST(TY163HardwareOptionsTest, SuccessiveChangesEachSendTheWholeSetAsItStands) {
    TY163Bed bed(controller({0, 0, 0xFF, 0x03, 0, 0, 0}));
    bed.open();
    bed.changeEverySetting();
    EXPECT_EQ(bed.sent(), (std::vector<Report>{kRead, request({0x42, 0x0C, 0x00, 0xFF, 0x03, 0x00, 0x00, 0x00}),
                                               request({0x42, 0x0C, 0x00, 0xE8, 0x03, 0x00, 0x00, 0x00}),
                                               request({0x42, 0x0C, 0x00, 0xE8, 0x03, 0x02, 0x00, 0x00}),
                                               request({0x42, 0x0C, 0x00, 0xE8, 0x03, 0x02, 0x01, 0x00}),
                                               request({0x42, 0x0C, 0x00, 0xE8, 0x03, 0x02, 0x01, 0x01})}));
    EXPECT_EQ(bed.emulator().globals(), (TY163Globals{0x0C, 0x00, 0xE8, 0x03, 2, 1, 1}));
}

// ---- A failed read ------------------------------------------------------------------

// A failed read is no block of zeros: the settings keep their creation values
// and are disabled, and no handler sends (a send would put maximum 0 on the
// controller). The next opening reads again.
TEST(TY163HardwareOptionsTest, AFailedReadDisablesTheSettingsSendsNothingAndTheNextOpeningReadsAgain) {
    const TY163Globals stored = {0x0C, 0x00, 0xE8, 0x03, 2, 1, 1};
    struct Case {
        const char* name;
        Fault fault;
    };
    const Case cases[] = {
        {"no reply", Fault::noReply()},
        {"a reply with another code", Fault::wrongReplyCode('2')},
        {"a short reply", Fault::shortReport(8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY163Bed bed(controller(stored));
        bed.injectFault(c.fault);
        bed.open();
        bed.expectShows(kTY163Creation);
        bed.expectSettingsEnabled(false);
        bed.changeEverySetting();
        EXPECT_EQ(bed.sent(), std::vector<Report>{kRead});
        EXPECT_EQ(bed.emulator().globals(), stored);
        bed.close();

        bed.open();
        bed.expectShows({12, 1000, "3", true, true});
        bed.expectSettingsEnabled(true);
        tick(bed.dialog(), kTY163Merge, false);
        std::vector<Report> expected{kRead, request({0x42, 0x0C, 0x00, 0xE8, 0x03, 0x02, 0x01, 0x00})};
        if (c.fault.kind == Fault::Kind::NoReply) {
            // The missed reply is resynchronised first with an identification.
            expected.insert(expected.begin(), request({0x45}));
        }
        EXPECT_EQ(bed.sent(), expected);
    }
}

// ---- Devices of other classes ----------------------------------------------------

// A hub and a model-260 pedal are no model-163 devices: the dialog reads
// nothing, shows its creation values and sends nothing, whatever changes.
template <class Emulator>
void expectNeitherReadNorWritten(std::shared_ptr<Emulator> emulator) {
    TY163Bed bed(std::move(emulator));
    ASSERT_EQ(dynamic_cast<TY163_USB*>(&bed.device()), nullptr);
    bed.open();
    bed.expectShows(kTY163Creation);
    bed.changeEverySetting();
    EXPECT_EQ(bed.sent(), std::vector<Report>{});
}

TEST(TY163HardwareOptionsTest, ADeviceOfAnotherClassIsNeitherReadNorWritten) {
    {
        SCOPED_TRACE("hub");
        expectNeitherReadNorWritten(std::make_shared<TY164Emulator>());
    }
    {
        SCOPED_TRACE("model 260");
        expectNeitherReadNorWritten(std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Velmora));
    }
}

// ---- Made by the main window's table ------------------------------------------------

TEST(TY163HardwareOptionsTest, TheMainWindowsTableMakesTheDialogWithItsIdSizeAndTitle) {
    orvel::registerTY163HardwareOptions();
    orvel::sim::EmulatedDevice<wxtyUsbDevice, TY163Emulator> bed(controller({0x0C, 0x00, 0xE8, 0x03, 2, 0, 1}));
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(bed.device());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->windowId, 10000);
    EXPECT_EQ(orvel::hardwareOptionsSize(*row), wxSize(400, 300));
    EXPECT_EQ(orvel::hardwareOptionsCaption(*row), "TY163_Hardware_Options");
    EXPECT_EQ(orvel::hardwareOptionsTitle(*row, bed.device()), "Hollet Expression Controller Hardware Options");

    const std::size_t before = bed.sent().size();
    std::unique_ptr<wxDialog, DialogDeleter<wxDialog>> made(
        orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, nullptr, &bed.device())));
    auto* dialog = dynamic_cast<TY163_Hardware_Options*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetId(), 10000);
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_EQ(wxString(dialog->GetClassInfo()->GetClassName()), "TY163_Hardware_Options");
    EXPECT_EQ(sentSince(bed.sent(), before), std::vector<Report>{kRead});
    EXPECT_EQ(dynamic_cast<wxSpinCtrl&>(find(*dialog, kTY163Max)).GetValue(), 1000);
    EXPECT_EQ(dynamic_cast<wxChoice&>(find(*dialog, kTY163Channel)).GetStringSelection(), "3");
    EXPECT_TRUE(dynamic_cast<wxCheckBox&>(find(*dialog, kTY163Merge)).GetValue());
}

}  // namespace
