// The hardware options dialog of the one-knob pedals 240 to 246 over an
// emulated pedal: the rows and the model's caption of option 3, what it
// reads when it opens, what each control sends (byte-exact, since the
// request is the wire format), a failed read, and that devices of other
// classes are never read or written.

#include "device/models/TY24X_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/MidiChannelItems.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY24X_Hardware_Options.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace orvel::test::options;
using orvel::sim::Report;
using orvel::sim::TY24XEmulator;
using orvel::test::ExpectedWindow;
using Pedal = orvel::sim::EmulatedDevice<wxtyUsbDevice, TY24XEmulator>;

constexpr int kTY24XPresetMode = 10920;
constexpr int kTY24XBypassMode = 10921;
constexpr int kTY24XMidiChannel = 10922;
constexpr int kTY24XExternalInput = 10923;
constexpr int kTY24XQuickChange = 10924;
constexpr int kTY24XPowerUp = 10925;

// ---- What the dialog shows ------------------------------------------------------

struct TY24XShown {
    std::vector<wxString> choices;  // bypass mode, channel, power up; "" for none
    std::vector<double> checks;     // preset mode, external input, quick change
};

const TY24XShown kTY24XCreation{{"True Bypass (Relay)", "1", "Bypass"}, {0, 0, 0}};

// The creation states with one control changed.
TY24XShown ty24xWithChoice(std::size_t index, const wxString& text) {
    TY24XShown shown = kTY24XCreation;
    shown.choices[index] = text;
    return shown;
}
TY24XShown ty24xWithCheck(std::size_t index) {
    TY24XShown shown = kTY24XCreation;
    shown.checks[index] = 1;
    return shown;
}

std::vector<ExpectedWindow> ty24xLayout(const TY24XShown& shown, const wxString& externalCaption) {
    std::vector<ExpectedWindow> rows;
    const auto text = [&](const wxString& caption) {
        ExpectedWindow r;
        r.id = wxID_STATIC;
        r.className = "wxtyStaticText";
        r.name = "staticText";
        r.label = caption;
        rows.push_back(r);
    };
    const auto check = [&](int id, const wxString& caption, double value) {
        ExpectedWindow r;
        r.id = id;
        r.className = "wxCheckBox";
        r.name = "check";
        r.label = caption;
        r.value = value;
        rows.push_back(r);
    };
    const auto list = [&](int id, const wxString& caption, std::vector<wxString> items, const wxString& selection) {
        text(caption);
        ExpectedWindow r;
        r.id = id;
        r.className = "wxtyChoice";
        r.name = "choice";
        r.items = std::move(items);
        r.selection = selection;
        rows.push_back(r);
    };
    text("Hardware Options (Global)");
    check(kTY24XPresetMode, "Preset Mode Enable", shown.checks[0]);
    list(kTY24XBypassMode, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"},
         shown.choices[0]);
    list(kTY24XMidiChannel, "MIDI Channel", midiChannels(), shown.choices[1]);
    check(kTY24XExternalInput, externalCaption, shown.checks[1]);
    check(kTY24XQuickChange, "Quick Change to Preset Mode", shown.checks[2]);
    list(kTY24XPowerUp, "Power Up State", {"Bypass", "Engaged"}, shown.choices[2]);
    return rows;
}

// ---- The bed ------------------------------------------------------------------

class TY24XBed {
public:
    explicit TY24XBed(int model) : m_pedal(std::make_shared<TY24XEmulator>(model)) {
        // The one-knob pedals share a product id: identification tells the
        // device object its model, as the device list has it done.
        m_pedal.device().queryDeviceInfo();
    }

    TY24XEmulator& emulator() { return m_pedal.emulator(); }
    Pedal& pedal() { return m_pedal; }

    void setBytes(const std::map<int, std::uint8_t>& bytes) {
        for (const auto& [at, value] : bytes) {
            emulator().setGlobalValue(at, value);
        }
    }

    TY24X_Hardware_Options& open() {
        m_before = m_pedal.sent().size();
        m_dialog.reset(new TY24X_Hardware_Options(nullptr, &m_pedal.device(), 10000, "TY24X_Hardware_Options",
                                                  wxDefaultPosition, wxSize(400, 300), orvel::kHardwareOptionsStyle));
        m_dialog->Show();
        return *m_dialog;
    }
    TY24X_Hardware_Options& dialog() { return *m_dialog; }

    // What the device wrote since the dialog was made.
    std::vector<Report> sent() const { return sentSince(m_pedal.sent(), m_before); }
    // The 0x6F requests: command, option, value.
    std::vector<Report> optionRequests() const { return orvel::test::options::optionRequests(sent(), 3); }
    int settingsReads() const { return countStartingWith(sent(), {0x45}); }

    void expectShows(const TY24XShown& shown, const wxString& externalCaption = "Enable External Tap Tempo") {
        EXPECT_EQ(
            orvel::test::describeMismatches(orvel::test::checkLayout(dialog(), ty24xLayout(shown, externalCaption))),
            "");
    }

private:
    Pedal m_pedal;  // outlives the dialog
    std::size_t m_before = 0;
    std::unique_ptr<TY24X_Hardware_Options, DialogDeleter<TY24X_Hardware_Options>> m_dialog;
};

// ---- Opening ------------------------------------------------------------------

TEST(TY24XHardwareOptionsTest, TheMainWindowsTableMakesThisDialogForAOneKnobPedal) {
    TY24XBed bed(242);
    orvel::registerTY24XHardwareOptions();
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(bed.pedal().device());
    ASSERT_NE(row, nullptr);
    std::unique_ptr<wxDialog, void (*)(wxDialog*)> made(
        orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, nullptr, &bed.pedal().device())),
        [](wxDialog* d) { d->Destroy(); });
    auto* dialog = dynamic_cast<TY24X_Hardware_Options*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetId(), 10000);
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_EQ(dialog->GetTitle(), "TY24X_Hardware_Options");
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_EQ(dialog->GetClassInfo()->GetClassName(), wxString("TY24X_Hardware_Options"));
}

// The overdrive, fuzz and bass distortion (244-246) call option 3 an external
// switch; the modulation pedals an external tap tempo.
TEST(TY24XHardwareOptionsTest, TheRowsStackTheirCaptionsAboveTheListsAndNameOption3ByModel) {
    const std::pair<int, const char*> cases[] = {
        {240, "Enable External Tap Tempo"},
        {243, "Enable External Tap Tempo"},
        {244, "Enable External Switch"},
        {246, "Enable External Switch"},
    };
    for (const auto& [model, caption] : cases) {
        SCOPED_TRACE(model);
        TY24XBed bed(model);
        bed.pedal().injectFault(orvel::sim::Fault::noReply());
        bed.open();
        bed.expectShows(kTY24XCreation, caption);

        wxWindow& title = *bed.dialog().GetChildren().front();
        EXPECT_EQ(title.GetFont().GetPointSize(), 12);
        for (int id : {kTY24XBypassMode, kTY24XMidiChannel, kTY24XPowerUp}) {
            const wxWindow& list = find(bed.dialog(), id);
            const wxWindow& label = *list.GetPrevSibling();
            EXPECT_LE(label.GetRect().GetBottom(), list.GetRect().GetTop()) << id;
            EXPECT_LT(list.GetRect().GetLeft(), label.GetRect().GetRight()) << id;
            EXPECT_EQ(list.GetSize().x, 150) << id;
        }
        EXPECT_GE(title.GetClientSize().x, title.GetBestSize().x) << "the title is cut";
    }
}

// Blocks as the pedal reports them, and what every control then shows.
TEST(TY24XHardwareOptionsTest, OpeningReadsTheBlockOnceAndShowsItWithoutSending) {
    struct Case {
        const char* name;
        std::map<int, std::uint8_t> bytes;
        TY24XShown shown;
    };
    const Case cases[] = {
        // One byte at a time: each reaches its own control and no other.
        {"byte 0", {{0, 1}}, ty24xWithCheck(0)},
        {"byte 1", {{1, 1}}, ty24xWithChoice(0, "Active Analog (Buffered)")},
        {"byte 2", {{2, 15}}, ty24xWithChoice(1, "16")},
        {"byte 3", {{3, 1}}, ty24xWithCheck(1)},
        {"byte 4", {{4, 1}}, ty24xWithCheck(2)},
        {"byte 5", {{5, 1}}, ty24xWithChoice(2, "Engaged")},
        // Any non-zero byte checks a box; a list byte beyond its items
        // selects nothing.
        {"bytes outside what the controls offer",
         {{0, 0x80}, {1, 2}, {2, 16}, {3, 2}, {4, 0xFF}, {5, 0xFF}},
         {{"", "", ""}, {1, 1, 1}}},
        // Bytes past the block belong to no control.
        {"only bytes past the block", {{6, 1}, {7, 1}, {10, 5}}, kTY24XCreation},
        // An answered all-zero block is shown: it is data, not a failure.
        {"all zero", {}, kTY24XCreation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY24XBed bed(242);
        bed.setBytes(c.bytes);
        bed.open();
        bed.expectShows(c.shown);
        EXPECT_EQ(bed.settingsReads(), 1);
        EXPECT_EQ(bed.optionRequests(), std::vector<Report>{});

        bed.dialog().Close();
        orvel::test::flushToolkitEvents();
        EXPECT_EQ(bed.sent().size(), 1u) << "closing sends nothing";
    }
}

// A failed read is no block of zeros: the controls keep their creation
// states, nothing is sent, and they still send what the user picks.
TEST(TY24XHardwareOptionsTest, AFailedReadLeavesTheCreationStates) {
    TY24XBed bed(245);
    bed.setBytes({{0, 1}, {2, 7}, {3, 1}, {5, 1}});
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    bed.open();
    bed.expectShows(kTY24XCreation, "Enable External Switch");
    EXPECT_EQ(bed.settingsReads(), 1);
    EXPECT_EQ(bed.optionRequests(), std::vector<Report>{});

    choose(bed.dialog(), kTY24XMidiChannel, 3);
    EXPECT_EQ(bed.optionRequests(), (std::vector<Report>{{0x6F, 0x02, 0x03}}));
}

// ---- What the controls send ----------------------------------------------------

class TY24XHardwareOptionsSendTest : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Models, TY24XHardwareOptionsSendTest, ::testing::Values(242, 245),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "model" + std::to_string(param.param);
                         });

TEST_P(TY24XHardwareOptionsSendTest, EachControlSendsItsOptionAsOneByteAtOnce) {
    struct Case {
        const char* name;
        std::function<void(wxWindow&)> act;
        std::vector<Report> requests;  // 0x6F, option, value
    };
    const Case cases[] = {
        {"preset mode on, then off",
         [](wxWindow& d) {
             tick(d, kTY24XPresetMode, true);
             tick(d, kTY24XPresetMode, false);
         },
         {{0x6F, 0x00, 0x01}, {0x6F, 0x00, 0x00}}},
        {"buffered bypass", [](wxWindow& d) { choose(d, kTY24XBypassMode, 1); }, {{0x6F, 0x01, 0x01}}},
        {"MIDI channel 16, then 1",
         [](wxWindow& d) {
             choose(d, kTY24XMidiChannel, 15);
             choose(d, kTY24XMidiChannel, 0);
         },
         {{0x6F, 0x02, 0x0F}, {0x6F, 0x02, 0x00}}},
        {"external input on", [](wxWindow& d) { tick(d, kTY24XExternalInput, true); }, {{0x6F, 0x03, 0x01}}},
        {"quick change on", [](wxWindow& d) { tick(d, kTY24XQuickChange, true); }, {{0x6F, 0x04, 0x01}}},
        {"power up engaged", [](wxWindow& d) { choose(d, kTY24XPowerUp, 1); }, {{0x6F, 0x05, 0x01}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY24XBed bed(GetParam());
        bed.open();
        c.act(bed.dialog());
        EXPECT_EQ(bed.optionRequests(), c.requests);
        EXPECT_EQ(bed.settingsReads(), 1) << "a change reads nothing back";
    }
}

// A box read from a byte of 2 shows checked, and sends 1 or 0 from then on.
TEST(TY24XHardwareOptionsTest, ABoxReadFromAnyNonZeroByteSendsOnlyZeroOrOne) {
    TY24XBed bed(245);
    bed.setBytes({{3, 2}});
    bed.open();
    auto& box = dynamic_cast<wxCheckBox&>(find(bed.dialog(), kTY24XExternalInput));
    EXPECT_TRUE(box.GetValue());
    tick(bed.dialog(), kTY24XExternalInput, false);
    tick(bed.dialog(), kTY24XExternalInput, true);
    EXPECT_EQ(bed.optionRequests(), (std::vector<Report>{{0x6F, 0x03, 0x00}, {0x6F, 0x03, 0x01}}));
}

// ---- Devices of other classes ------------------------------------------------------

// The model-248 filter and the model-270 pedal are 24X devices in code; the
// model-253 device is a class of its own. None is exactly a TY24X_USB, so
// nothing reaches them.
TEST(TY24XHardwareOptionsOtherDeviceTest, ADeviceOfAnotherClassIsNeverReadOrWritten) {
    for (int model : {248, 253, 270}) {
        SCOPED_TRACE(model);
        TY24XBed bed(model);
        ASSERT_NE(bed.pedal().device().GetClassInfo(), wxCLASSINFO(TY24X_USB));
        bed.setBytes({{0, 1}, {1, 1}, {2, 7}, {3, 1}});
        bed.open();
        bed.expectShows(kTY24XCreation);

        tick(bed.dialog(), kTY24XPresetMode, true);
        choose(bed.dialog(), kTY24XMidiChannel, 15);
        choose(bed.dialog(), kTY24XPowerUp, 1);
        bed.dialog().ReadOptions();
        EXPECT_EQ(bed.sent(), std::vector<Report>{});
    }
}

// The main window offers the model-253 device no hardware options at all.
TEST(TY24XHardwareOptionsOtherDeviceTest, TheMainWindowsTableHasNoRowForTheModel253Device) {
    TY24XBed bed(253);
    EXPECT_EQ(orvel::hardwareOptionsRowFor(bed.pedal().device()), nullptr);
}

}  // namespace
