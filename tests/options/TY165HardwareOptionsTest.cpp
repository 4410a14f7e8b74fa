// The foot controller's hardware options dialog over an emulated controller:
// what it reads when it opens and shows, what every change writes (the
// 32-byte block at 0x7FC0, then the option and save commands, byte-exact
// since the requests are the wire format), bytes the controls cannot show,
// a failed read, and the two backup buttons running the real backup flows
// with scripted answers.

#include "device/models/TY165_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY165_Hardware_Options.h"
#include "sim/ControllerMemoryImage.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY165Emulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using orvel::sim::controller_image::backupFileText;

using namespace orvel::test::options;
using orvel::sim::TY165Emulator;
using orvel::test::ExpectedWindow;
using orvel::test::ScriptedPrompter;
using Controller = orvel::sim::EmulatedDevice<TY165_USB, TY165Emulator>;
using Block = std::array<std::uint8_t, 32>;

constexpr int kTY165MidiInput = 10004;
constexpr int kTY165MidiOutput = 10014;
constexpr int kTY165FavoriteScene = 10006;
constexpr int kTY165CalibrationMin = 10007;
constexpr int kTY165CalibrationMax = 10008;
constexpr int kTY165RemoteTap = 10012;
constexpr int kTY165RemoteTapCc = 10013;
constexpr int kTY165Switch1 = 10001;
constexpr int kTY165Switch2 = 10098;
constexpr int kTY165LargeDigits = 10009;
constexpr int kTY165HubNames = 10010;
constexpr int kTY165FavoriteTap = 10011;
constexpr int kTY165CreateBackup = 10003;
constexpr int kTY165LoadBackup = 10077;

constexpr int kSettingsAddress = 0x7FC0;
constexpr std::uint8_t kWriteMemory = 0xB1;
constexpr std::uint8_t kSaveSettings = 0xB4;
constexpr std::uint8_t kSetOption = 0xB6;

const std::vector<int> kTY165SettingIds = {kTY165MidiInput,      kTY165MidiOutput,     kTY165FavoriteScene,
                                           kTY165CalibrationMin, kTY165CalibrationMax, kTY165RemoteTap,
                                           kTY165RemoteTapCc,    kTY165Switch1,        kTY165Switch2,
                                           kTY165LargeDigits,    kTY165HubNames,       kTY165FavoriteTap};

// A programmed block: bytes the dialog never shows (0-6, 21 and the ten
// after the settings) set apart, every field away from its creation value.
const Block kProgrammed = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6,
                           4,           // MIDI input channel 5
                           9,           // MIDI out channel 10
                           42,          // favourite scene 42
                           0x2C, 0x01,  // calibration minimum 300
                           0x84, 0x03,  // calibration maximum 900
                           1,           // large digits
                           0,           // hub names
                           1,           // favourite/tap: "Tap Tempo"
                           0,           // remote tap tempo off
                           64,          // remote tap tempo CC
                           3,           // ext. switch 1: tap tempo (high accuracy)
                           2,           // ext. switch 2: mode select
                           0x5A, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9};

Block filled(std::uint8_t byte) {
    Block block;
    block.fill(byte);
    return block;
}

Block with(Block block, const std::map<int, std::uint8_t>& bytes) {
    for (const auto& [at, value] : bytes) {
        block.at(static_cast<std::size_t>(at)) = value;
    }
    return block;
}

// ---- What the dialog shows ----------------------------------------------------

struct TY165Shown {
    int midiInput;
    int midiOutput;
    wxString favoriteScene;  // "" for no selection
    int calibrationMin;
    int calibrationMax;
    bool remoteTap;
    int remoteTapCc;
    wxString switch1;
    wxString switch2;
    bool largeDigits;
    bool hubNames;
    wxString favoriteTap;
};

const TY165Shown kTY165Creation{1, 1, "", 0, 1023, false, 0, "", "", false, false, ""};

std::vector<wxString> scenes() {
    std::vector<wxString> items;
    for (int n = 0; n < 128; ++n) {
        items.push_back(wxString::Format("Scene %03d", n));
    }
    return items;
}

const std::vector<wxString> kSwitch1Items = {"Scene/List/Panel Up", "Scene/List/Panel Down", "Mode Select",
                                             "Tap Tempo (High Accuracy)"};
const std::vector<wxString> kSwitch2Items = {"Scene/List/Panel Up", "Scene/List/Panel Down", "Mode Select",
                                             "Tap Tempo"};

std::vector<ExpectedWindow> ty165Layout(const TY165Shown& shown) {
    std::vector<ExpectedWindow> rows;
    const auto text = [&](const wxString& caption) {
        ExpectedWindow r;
        r.id = wxID_STATIC;
        r.className = "wxStaticText";
        r.label = caption;
        rows.push_back(r);
    };
    const auto spin = [&](int id, const wxString& caption, double low, double high, int value) {
        text(caption);
        ExpectedWindow r;
        r.id = id;
        r.className = "wxSpinCtrl";
        r.name = "wxSpinCtrl";
        r.range = std::pair{low, high};
        r.value = value;
        rows.push_back(r);
    };
    const auto list = [&](int id, const wxString& caption, std::vector<wxString> items, const wxString& selection) {
        text(caption);
        ExpectedWindow r;
        r.id = id;
        r.className = "wxChoice";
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
    const auto button = [&](int id, const wxString& caption) {
        ExpectedWindow r;
        r.id = id;
        r.className = "wxButton";
        r.label = caption;
        rows.push_back(r);
    };
    spin(kTY165MidiInput, "MIDI Input Channel", 1, 16, shown.midiInput);
    spin(kTY165MidiOutput, "MIDI Out Channel (default)", 1, 16, shown.midiOutput);
    list(kTY165FavoriteScene, "Favorite Scene", scenes(), shown.favoriteScene);
    spin(kTY165CalibrationMin, "Expression Calibrate Min", 0, 1023, shown.calibrationMin);
    spin(kTY165CalibrationMax, "Expression Calibrate Max", 0, 1023, shown.calibrationMax);
    check(kTY165RemoteTap, "Use CC for Remote Tap Tempo", shown.remoteTap);
    text("(Disables MIDI Clock)");
    spin(kTY165RemoteTapCc, "Remote Tap Tempo CC ", 0, 127, shown.remoteTapCc);
    list(kTY165Switch1, "Ext. Switch 1", kSwitch1Items, shown.switch1);
    list(kTY165Switch2, "Ext. Switch 2", kSwitch2Items, shown.switch2);
    text("Scene Mode only Options");
    check(kTY165LargeDigits, "Use Large LCD Digits", shown.largeDigits);
    check(kTY165HubNames, "Get Scene Names from Hub", shown.hubNames);
    list(kTY165FavoriteTap, "Favorite/Tap\nSwitch", {"Favorite", "Tap Tempo"}, shown.favoriteTap);
    button(kTY165CreateBackup, "Create Backup");
    button(kTY165LoadBackup, "Load Backup");
    return rows;
}

// ---- A backup file ----------------------------------------------------------------

// A memory that differs from address to address, settings block included.
std::vector<std::uint8_t> patternMemory() {
    std::vector<std::uint8_t> memory(TY165Emulator::kMemorySize);
    for (std::size_t at = 0; at < memory.size(); ++at) {
        memory[at] = static_cast<std::uint8_t>(at * 7 + (at >> 8));
    }
    return memory;
}

// ---- The bed ------------------------------------------------------------------------

class TY165Bed {
public:
    explicit TY165Bed(const Block& block = kProgrammed) { setBlock(block); }

    TY165Emulator& emulator() { return m_controller.emulator(); }
    Controller& controller() { return m_controller; }
    void setBlock(const Block& block) { emulator().loadMemory(kSettingsAddress, {block.begin(), block.end()}); }

    TY165_Hardware_Options& open() {
        m_before = m_controller.sent().size();
        m_writesBefore = emulator().memoryWrites().size();
        m_commandsBefore = emulator().commands().size();
        m_dialog.reset(new TY165_Hardware_Options(nullptr, &m_controller.device(), 11316, "Hardware Options",
                                                  wxDefaultPosition, wxSize(400, 400), orvel::kHardwareOptionsStyle));
        m_dialog->Show();
        return *m_dialog;
    }
    TY165_Hardware_Options& dialog() { return *m_dialog; }
    const std::filesystem::path& home() const { return m_home.path(); }

    // What the device wrote since the dialog was made.
    std::vector<Report> sent() const { return sentSince(m_controller.sent(), m_before); }
    // The command byte of each report since the dialog was made.
    std::vector<std::uint8_t> codes() const {
        std::vector<std::uint8_t> out;
        for (const Report& r : sent()) {
            out.push_back(r.at(0));
        }
        return out;
    }
    std::vector<TY165Emulator::MemoryWrite> writes() {
        const auto all = emulator().memoryWrites();
        return {all.begin() + static_cast<std::ptrdiff_t>(m_writesBefore), all.end()};
    }
    std::vector<TY165Emulator::Command> commands() {
        const auto all = emulator().commands();
        return {all.begin() + static_cast<std::ptrdiff_t>(m_commandsBefore), all.end()};
    }
    // The block of the last settings write.
    Block lastWrittenBlock() {
        const auto all = writes();
        if (all.empty()) {
            ADD_FAILURE() << "no settings write";
            return {};
        }
        EXPECT_EQ(all.back().address, kSettingsAddress);
        return all.back().bytes;
    }

    TY165Shown shown() {
        TY165_Hardware_Options& d = dialog();
        const auto spinValue = [&](int id) { return dynamic_cast<wxSpinCtrl&>(find(d, id)).GetValue(); };
        const auto listText = [&](int id) { return dynamic_cast<wxChoice&>(find(d, id)).GetStringSelection(); };
        const auto checked = [&](int id) { return dynamic_cast<wxCheckBox&>(find(d, id)).GetValue(); };
        return {spinValue(kTY165MidiInput),      spinValue(kTY165MidiOutput),     listText(kTY165FavoriteScene),
                spinValue(kTY165CalibrationMin), spinValue(kTY165CalibrationMax), checked(kTY165RemoteTap),
                spinValue(kTY165RemoteTapCc),    listText(kTY165Switch1),         listText(kTY165Switch2),
                checked(kTY165LargeDigits),      checked(kTY165HubNames),         listText(kTY165FavoriteTap)};
    }
    void expectShows(const TY165Shown& shown) {
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(dialog(), ty165Layout(shown))), "");
    }

private:
    orvel::test::ScopedTempHome m_home;
    Controller m_controller{std::make_shared<TY165Emulator>()};  // outlives the dialog
    std::size_t m_before = 0;
    std::size_t m_writesBefore = 0;
    std::size_t m_commandsBefore = 0;
    std::unique_ptr<TY165_Hardware_Options, DialogDeleter<TY165_Hardware_Options>> m_dialog;
};

// A spin's arrow: the control takes the value, then raises its event.
void spinTo(wxWindow& dialog, int id, int value) {
    auto& spin = dynamic_cast<wxSpinCtrl&>(find(dialog, id));
    spin.SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, id);
    event.SetPosition(spin.GetValue());
    event.SetEventObject(&spin);
    spin.GetEventHandler()->ProcessEvent(event);
}

// The one read of the settings block, as the controller receives it.
const Report kSettingsRead = [] {
    Report read(64, 0);
    read[0] = 0xB0;
    read[1] = 0x7F;
    read[2] = 0xC0;
    read[3] = 32;
    return read;
}();

// ---- Opening ------------------------------------------------------------------------

// The frame's table makes the dialog through the registered factory; made by
// class name alone (no factory), the dialog completes itself when it gets its
// device and reads the same block.
TEST(TY165HardwareOptionsTest, TheMainWindowsTableMakesTheDialogByFactoryAndByClassName) {
    for (const bool registered : {true, false}) {
        SCOPED_TRACE(registered ? "registered factory" : "class name");
        TY165Bed bed;
        if (registered) {
            orvel::registerTY165HardwareOptions();
        } else {
            orvel::registerHardwareOptionsFactory("TY165_Hardware_Options", {});
        }
        const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(bed.controller().device());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(orvel::hardwareOptionsTitle(*row, bed.controller().device()), "Gandrel Hardware Options");
        EXPECT_TRUE(row->loadsBackups);
        const std::size_t before = bed.controller().sent().size();
        std::unique_ptr<wxDialog, void (*)(wxDialog*)> made(
            orvel::createHardwareOptions(*row,
                                         orvel::hardwareOptionsCreation(*row, nullptr, &bed.controller().device())),
            [](wxDialog* d) { d->Destroy(); });
        auto* dialog = dynamic_cast<TY165_Hardware_Options*>(made.get());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetId(), 11316);
        EXPECT_EQ(dialog->GetTitle(), "Hardware Options");
        EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
        EXPECT_EQ(dialog->GetClassInfo()->GetClassName(), wxString("TY165_Hardware_Options"));
        EXPECT_FALSE(dialog->IsBackupLoaded());
        EXPECT_EQ(sentSince(bed.controller().sent(), before), std::vector<Report>{kSettingsRead});
        EXPECT_EQ(dynamic_cast<wxSpinCtrl&>(find(*dialog, kTY165MidiInput)).GetValue(), 5);
    }
    orvel::registerTY165HardwareOptions();
}

// Blocks as the controller holds them and what every control then shows;
// opening sends the one read and nothing else.
TEST(TY165HardwareOptionsTest, OpeningReadsTheBlockOnceAndShowsItWithoutWriting) {
    struct Case {
        const char* name;
        Block block;
        TY165Shown shown;
    };
    const Case cases[] = {
        {"programmed",
         kProgrammed,
         {5, 10, "Scene 042", 300, 900, false, 64, "Tap Tempo (High Accuracy)", "Mode Select", true, false,
          "Tap Tempo"}},
        // A stored channel 0 is channel 1.
        {"all zero",
         filled(0),
         {1, 1, "Scene 000", 0, 0, false, 0, "Scene/List/Panel Up", "Scene/List/Panel Up", false, false, "Favorite"}},
        // Signed -1 + 1 = 0 is clamped to channel 1, 65,535 to 1023, 255 to
        // 127; the lists' -1 selects nothing and every box is on.
        {"erased", filled(0xFF), {1, 1, "", 1023, 1023, true, 127, "", "", true, true, ""}},
        // Bytes beyond the items select nothing (the scene byte 128 is -128
        // signed); channels clamp from both sides.
        {"outside the controls",
         with(kProgrammed,
              {{7, 0x20}, {8, 0x80}, {9, 128}, {12, 0xD0}, {13, 0x07}, {16, 2}, {18, 200}, {19, 4}, {20, 0x7F}}),
         {16, 1, "", 300, 1023, false, 127, "", "", true, false, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY165Bed bed(c.block);
        bed.open();
        bed.expectShows(c.shown);
        EXPECT_EQ(bed.sent(), std::vector<Report>{kSettingsRead});
    }
}

wxWindow& textLine(wxWindow& dialog, const wxString& text) {
    for (wxWindow* child : dialog.GetChildren()) {
        if (child->GetId() == wxID_STATIC && child->GetLabel() == text) {
            return *child;
        }
    }
    throw std::logic_error("no text " + text.ToStdString());
}

// The labelled controls end in one column, the check boxes start together
// further left, the two notes are centred, and the buttons sit side by side
// below everything.
TEST(TY165HardwareOptionsTest, TheControlsFormAColumnTheNotesAreCentredAndTheButtonsSitBelow) {
    TY165Bed bed;
    wxWindow& dialog = bed.open();
    const int right = find(dialog, kTY165MidiInput).GetRect().GetRight();
    for (int id : {kTY165MidiOutput, kTY165FavoriteScene, kTY165CalibrationMin, kTY165CalibrationMax, kTY165RemoteTapCc,
                   kTY165Switch1, kTY165Switch2, kTY165FavoriteTap}) {
        EXPECT_EQ(find(dialog, id).GetRect().GetRight(), right) << id;
    }
    const int left = find(dialog, kTY165RemoteTap).GetPosition().x;
    for (int id : {kTY165LargeDigits, kTY165HubNames}) {
        EXPECT_EQ(find(dialog, id).GetPosition().x, left) << id;
    }
    EXPECT_LT(left, textLine(dialog, "MIDI Input Channel").GetPosition().x);

    const int middle = dialog.GetClientSize().x / 2;
    for (const char* note : {"(Disables MIDI Clock)", "Scene Mode only Options"}) {
        const wxRect rect = textLine(dialog, note).GetRect();
        EXPECT_NEAR(rect.x + rect.width / 2, middle, 1) << note;
    }
    EXPECT_GT(textLine(dialog, "(Disables MIDI Clock)").GetPosition().y, find(dialog, kTY165RemoteTap).GetPosition().y);
    EXPECT_LT(textLine(dialog, "(Disables MIDI Clock)").GetPosition().y,
              find(dialog, kTY165RemoteTapCc).GetPosition().y);

    const wxRect create = find(dialog, kTY165CreateBackup).GetRect();
    const wxRect load = find(dialog, kTY165LoadBackup).GetRect();
    EXPECT_EQ(create.y, load.y);
    EXPECT_LT(create.GetRight(), load.x);
    EXPECT_GT(create.y, find(dialog, kTY165FavoriteTap).GetRect().GetBottom());
}

// ---- Changes --------------------------------------------------------------------------

// Each control's change writes the whole block (the bytes it does not show,
// the tail after the settings included, as read), then B6 00 01 and B4.
TEST(TY165HardwareOptionsTest, EveryChangeWritesTheBlockAsReadWithTheNewValueThenCommits) {
    struct Case {
        const char* name;
        std::function<void(wxWindow&)> act;
        std::map<int, std::uint8_t> stored;
    };
    const Case cases[] = {
        {"MIDI input channel 16", [](wxWindow& d) { spinTo(d, kTY165MidiInput, 16); }, {{7, 15}}},
        {"MIDI out channel 1", [](wxWindow& d) { spinTo(d, kTY165MidiOutput, 1); }, {{8, 0}}},
        {"favourite scene 127", [](wxWindow& d) { choose(d, kTY165FavoriteScene, 127); }, {{9, 127}}},
        {"calibration minimum 5", [](wxWindow& d) { spinTo(d, kTY165CalibrationMin, 5); }, {{10, 5}, {11, 0}}},
        {"calibration maximum 1000",
         [](wxWindow& d) { spinTo(d, kTY165CalibrationMax, 1000); },
         {{12, 0xE8}, {13, 0x03}}},
        {"remote tap tempo on", [](wxWindow& d) { tick(d, kTY165RemoteTap, true); }, {{17, 1}}},
        {"remote tap tempo CC 100", [](wxWindow& d) { spinTo(d, kTY165RemoteTapCc, 100); }, {{18, 100}}},
        {"ext. switch 1 up", [](wxWindow& d) { choose(d, kTY165Switch1, 0); }, {{19, 0}}},
        {"ext. switch 2 tap tempo", [](wxWindow& d) { choose(d, kTY165Switch2, 3); }, {{20, 3}}},
        {"large digits off", [](wxWindow& d) { tick(d, kTY165LargeDigits, false); }, {{14, 0}}},
        {"hub names on", [](wxWindow& d) { tick(d, kTY165HubNames, true); }, {{15, 1}}},
        {"favourite/tap switch favourite", [](wxWindow& d) { choose(d, kTY165FavoriteTap, 0); }, {{16, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY165Bed bed;
        c.act(bed.open());
        EXPECT_EQ(bed.codes(), (std::vector<std::uint8_t>{0xB0, kWriteMemory, kSetOption, kSaveSettings}));
        ASSERT_EQ(bed.writes().size(), 1u);
        const Block written = bed.lastWrittenBlock();
        EXPECT_EQ(written, with(kProgrammed, c.stored));
        EXPECT_EQ(bed.commands(),
                  (std::vector<TY165Emulator::Command>{{kSetOption, {0, 1, 0}}, {kSaveSettings, {0, 0, 0}}}));
        EXPECT_EQ(bed.emulator().memory(kSettingsAddress, 32),
                  std::vector<std::uint8_t>(written.begin(), written.end()));
    }
}

// Every write carries the last edited value of each field, not only the
// field just changed.
TEST(TY165HardwareOptionsTest, AWriteCarriesEveryEarlierChange) {
    TY165Bed bed;
    wxWindow& dialog = bed.open();
    spinTo(dialog, kTY165CalibrationMax, 1000);
    choose(dialog, kTY165Switch2, 0);
    tick(dialog, kTY165RemoteTap, true);
    ASSERT_EQ(bed.writes().size(), 3u);
    EXPECT_EQ(bed.lastWrittenBlock(), with(kProgrammed, {{12, 0xE8}, {13, 0x03}, {20, 0}, {17, 1}}));
}

// What a control cannot show stays in the block as read until that control
// is changed: an erased block keeps its 0xFF bytes although the controls
// show 1, 1023 or 127, and a list byte beyond the items goes back unchanged.
TEST(TY165HardwareOptionsTest, BytesTheControlsCannotShowGoBackAsReadUntilTheirControlChanges) {
    {
        SCOPED_TRACE("erased");
        TY165Bed bed(filled(0xFF));
        wxWindow& dialog = bed.open();
        tick(dialog, kTY165HubNames, false);
        EXPECT_EQ(bed.lastWrittenBlock(), with(filled(0xFF), {{15, 0}}));
        // The shown channel 1 goes in once its own control raises a change.
        spinTo(dialog, kTY165MidiInput, 1);
        EXPECT_EQ(bed.lastWrittenBlock(), with(filled(0xFF), {{15, 0}, {7, 0}}));
    }
    {
        SCOPED_TRACE("list bytes beyond the items");
        const Block block = with(kProgrammed, {{9, 200}, {19, 9}, {16, 0x80}});
        TY165Bed bed(block);
        wxWindow& dialog = bed.open();
        spinTo(dialog, kTY165RemoteTapCc, 1);
        EXPECT_EQ(bed.lastWrittenBlock(), with(block, {{18, 1}}));
        choose(dialog, kTY165Switch1, 2);
        EXPECT_EQ(bed.lastWrittenBlock(), with(block, {{18, 1}, {19, 2}}));
    }
}

// A save command that cannot be sent is only reported on standard output;
// a save that went out says nothing.
TEST(TY165HardwareOptionsTest, AFailedSaveIsReportedOnStandardOutputOnly) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "save fails" : "save sent");
        TY165Bed bed;
        ScriptedPrompter prompts;  // any message box would fail the test
        wxWindow& dialog = bed.open();
        if (fails) {
            // The memory write and the option command go out; the save does not.
            bed.controller().transport().failWriteAfter(bed.controller().path(), 2);
        }
        testing::internal::CaptureStdout();
        choose(dialog, kTY165Switch1, 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), fails ? "Hardware options write failed\n" : "");
        EXPECT_TRUE(prompts.requests().empty());
        EXPECT_EQ(dynamic_cast<wxChoice&>(find(dialog, kTY165Switch1)).GetSelection(), 1) << "the user's value stays";
    }
}

// ---- A failed read ----------------------------------------------------------------------

// Without a block the setting controls keep their creation values and are
// disabled, and a change that still reaches the dialog writes nothing; the
// backup buttons stay usable.
TEST(TY165HardwareOptionsTest, AFailedReadDisablesTheSettingsAndWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(Controller&)> fault;
    };
    const Case cases[] = {
        {"no reply", [](Controller& c) { c.injectFault(orvel::sim::Fault::noReply()); }},
        {"unplugged", [](Controller& c) { c.unplug(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY165Bed bed;
        c.fault(bed.controller());
        wxWindow& dialog = bed.open();
        bed.expectShows(kTY165Creation);
        for (int id : kTY165SettingIds) {
            EXPECT_FALSE(find(dialog, id).IsEnabled()) << id;
        }
        EXPECT_TRUE(find(dialog, kTY165CreateBackup).IsEnabled());
        EXPECT_TRUE(find(dialog, kTY165LoadBackup).IsEnabled());

        spinTo(dialog, kTY165MidiInput, 3);
        tick(dialog, kTY165LargeDigits, true);
        choose(dialog, kTY165FavoriteTap, 1);
        EXPECT_TRUE(bed.writes().empty());
        EXPECT_TRUE(bed.commands().empty());
        EXPECT_LE(bed.sent().size(), 1u) << "the one read at most";
    }
}

// ---- The backup buttons -----------------------------------------------------------------

// "Load Backup": the flag only for a file written whole, and the dialog
// closes once a file was chosen, whatever the load came to.
TEST(TY165HardwareOptionsTest, LoadBackupSetsTheFlagOnlyWhenWholeAndClosesAfterAChosenFile) {
    struct Case {
        const char* name;
        int lines;            // in the file
        int answer;           // to the confirmation
        bool pickFile;        // the file dialog ends with a file
        int failingLine;      // 1-based line whose write does not go out; 0: none
        bool loaded;          // the flag afterwards
        bool closed;          // the dialog afterwards
        const char* message;  // shown after the confirmation, or null
        int blocksWritten;    // of the file, into the memory
    };
    const Case cases[] = {
        {"whole file", 2048, wxOK, true, 0, true, true, nullptr, 2048},
        {"write fails at line 500", 2048, wxOK, true, 500, false, true, "Unable to Write Data to Device.", 499},
        {"2047 lines", 2047, wxOK, true, 0, false, true, nullptr, 0},
        {"confirmation cancelled", 2048, wxCANCEL, false, 0, false, false, nullptr, 0},
        {"file dialog cancelled", 2048, wxOK, false, 0, false, false, nullptr, 0},
    };
    const std::vector<std::uint8_t> memory = patternMemory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TY165Bed bed;
        const std::filesystem::path file = bed.home() / "backup.gdbf";
        std::ofstream(file, std::ios::binary) << backupFileText(memory, "\r\n", static_cast<std::size_t>(c.lines));
        TY165_Hardware_Options& dialog = bed.open();

        ScriptedPrompter prompts;
        prompts.answerMessage(c.answer);
        if (c.answer == wxOK) {
            prompts.answerOpenFile(c.pickFile ? wxString(file.string()) : wxString());
        }
        if (c.message != nullptr) {
            prompts.answerMessage(wxOK);
        }
        if (c.failingLine > 0) {
            // The begin-transfer command and the lines before go out.
            bed.controller().transport().failWriteAfter(bed.controller().path(), c.failingLine);
        }
        click(dialog, kTY165LoadBackup);

        EXPECT_EQ(dialog.IsBackupLoaded(), c.loaded);
        EXPECT_EQ(dialog.WasBackupLoaded(), c.loaded);
        EXPECT_EQ(dialog.IsShown(), !c.closed);
        std::vector<wxString> messages;
        for (const ScriptedPrompter::Request& r : prompts.requests()) {
            if (r.kind == ScriptedPrompter::Kind::Message) {
                messages.push_back(r.message);
            }
        }
        ASSERT_FALSE(messages.empty());
        messages.erase(messages.begin());  // the confirmation
        EXPECT_EQ(messages, c.message != nullptr ? std::vector<wxString>{c.message} : std::vector<wxString>{});

        const auto writes = bed.writes();
        ASSERT_EQ(writes.size(), static_cast<std::size_t>(c.blocksWritten));
        for (std::size_t k = 0; k < writes.size(); ++k) {
            ASSERT_EQ(writes[k].address, static_cast<std::uint16_t>(k * 32)) << k;
            ASSERT_TRUE(std::equal(writes[k].bytes.begin(), writes[k].bytes.end(),
                                   memory.begin() + static_cast<std::ptrdiff_t>(k * 32)))
                << k;
        }
    }
}

// "Create Backup" saves the memory to the chosen file and leaves the dialog
// open with no flag set.
TEST(TY165HardwareOptionsTest, CreateBackupSavesTheMemoryAndKeepsTheDialogOpen) {
    TY165Bed bed;
    const std::vector<std::uint8_t> memory = patternMemory();
    bed.emulator().loadMemory(0, memory);
    TY165_Hardware_Options& dialog = bed.open();
    const std::filesystem::path file = bed.home() / "saved.gdbf";

    ScriptedPrompter prompts;
    prompts.answerSaveFile(file.string());
    prompts.answerMessage(wxOK);
    click(dialog, kTY165CreateBackup);

    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, backupFileText(memory));
    ASSERT_FALSE(prompts.requests().empty());
    EXPECT_EQ(prompts.requests().back().message, "Backup File Created Successfully!");
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_FALSE(dialog.IsBackupLoaded());
}

}  // namespace
