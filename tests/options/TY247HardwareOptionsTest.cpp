// The spring reverb's hardware options dialog over an emulated pedal: its
// rows, what it reads when it opens and when the title is pressed, what each
// control sends (byte-exact, since the request is the wire format), failed
// reads, a list the user is operating, and that a device of another class is
// never read or written.

#include "device/models/TY24X_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/MidiChannelItems.h"
#include "options/OptionsDialogDriver.h"
#include "options/TY247_Hardware_Options.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>

#include <cstdint>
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

// The ids by which the tests find the dialog's windows and by which the layout check knows its
// rows. 10001 to 10010 run in screen order, and they are not the option numbers sent to the pedal:
// the control input list is 10004 but sends option 3.
constexpr int kTY247Title = 10015;
constexpr int kTY247PresetMode = 10001;
constexpr int kTY247BypassMode = 10002;
constexpr int kTY247MidiChannel = 10003;
constexpr int kTY247ControlInput = 10004;
constexpr int kTY247ReverbTrails = 10005;
constexpr int kTY247ExtLoopSafe = 10006;
constexpr int kTY247PowerUp = 10007;
constexpr int kTY247KillDry = 10008;
constexpr int kTY247Routing = 10009;
constexpr int kTY247QuickChange = 10010;

// ---- What the dialog shows ------------------------------------------------------

const std::vector<wxString> kControlInputs = {"Orvel Hub/Expression", "Tap Tempo", "Tremolo Bypass/Engage"};
// The position in the list is the value on the wire: a settings byte 9 of 5 selects "External
// Loop, Pre-Effect", and choosing that entry sends option 9 with 5. Reordering the entries changes
// what the tests expect of the pedal.
const std::vector<wxString> kRoutings = {"Auto-Detect (Default)",      "Mono In, Stereo Out",
                                         "Stereo In, Stereo Out",      "Mono In/Out, Dry Through",
                                         "Stereo In, Sum to Mono Out", "External Loop, Pre-Effect"};

// The expected state of the ten controls, split by kind. ty247Layout takes both vectors by
// position without a bounds check, so each needs exactly five entries in the order given here.
struct TY247Shown {
    // bypass mode, channel, control input, power up, routing; "" for none
    std::vector<wxString> choices;
    // preset mode, reverb trails, external loop safe, kill dry, quick change
    std::vector<double> checks;
};

// The first entry of each list and no box checked. A block of zeros looks the same, so this state
// alone does not tell a successful read of zeros from no read at all; tests that care use non-zero
// bytes or count the reads.
const TY247Shown kTY247Creation{{"True Bypass (Relay)", "1", "Orvel Hub/Expression", "Bypass", "Auto-Detect (Default)"},
                                {0, 0, 0, 0, 0}};

// The creation states with one control changed.
TY247Shown ty247WithChoice(std::size_t index, const wxString& text) {
    // The index is a place in choices, not a byte of the block or a window id: 3 is the power up
    // list, which byte 7 of the block sets.
    TY247Shown shown = kTY247Creation;
    shown.choices[index] = text;
    return shown;
}
TY247Shown ty247WithCheck(std::size_t index) {
    // Here too the index counts the boxes alone, so 3 is kill dry, which is byte 8 of the block.
    TY247Shown shown = kTY247Creation;
    shown.checks[index] = 1;
    return shown;
}

// Turns an expected state into the rows checkLayout compares with the real windows: the title
// first, then the controls from top to bottom, with a caption row ahead of each list.
std::vector<ExpectedWindow> ty247Layout(const TY247Shown& shown) {
    std::vector<ExpectedWindow> rows;
    ExpectedWindow title;
    title.id = kTY247Title;
    title.className = "wxtyStaticText";
    title.name = "m_title";
    title.label = "Hardware Options (Global)";
    rows.push_back(title);

    // Each helper below advances its own counter when called, so boxes and lists may be mixed on
    // screen while each kind still reads its vector in order. The fourth list call, power up, gets
    // choices[3] although three boxes come before it.
    std::size_t nextCheck = 0;
    std::size_t nextChoice = 0;
    const auto check = [&](int id, const wxString& caption) {
        ExpectedWindow r;
        r.id = id;
        r.className = "wxCheckBox";
        r.name = "check";
        r.label = caption;
        r.value = shown.checks[nextCheck++];
        rows.push_back(r);
    };
    // Adds two rows, caption then list. The caption has the shared id wxID_STATIC, so its place
    // just ahead of the list is what ties the two together.
    const auto list = [&](int id, const wxString& caption, std::vector<wxString> items) {
        ExpectedWindow label;
        label.id = wxID_STATIC;
        label.className = "wxtyStaticText";
        label.name = "staticText";
        label.label = caption;
        rows.push_back(label);
        ExpectedWindow r;
        r.id = id;
        r.className = "wxtyChoice";
        r.name = "choice";
        r.items = std::move(items);
        r.selection = shown.choices[nextChoice++];
        rows.push_back(r);
    };
    // The order of these calls is both the expected window order and the order in which the values
    // of shown are used up. Moving a call means moving its entry in TY247Shown as well.
    check(kTY247PresetMode, "Preset Mode Enable");
    list(kTY247BypassMode, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"});
    list(kTY247MidiChannel, "MIDI Channel", midiChannels());
    list(kTY247ControlInput, "Control Input Option", kControlInputs);
    check(kTY247ReverbTrails, "Reverb Trails Mode");
    check(kTY247ExtLoopSafe, "External Loop Safe Mode");
    list(kTY247PowerUp, "Power Up State", {"Bypass", "Engaged"});
    check(kTY247KillDry, "Kill Dry Mode");
    list(kTY247Routing, "Default Routing Option", kRoutings);
    check(kTY247QuickChange, "Quick Change to Preset Mode");
    return rows;
}

// ---- The bed ------------------------------------------------------------------

class TY247Bed {
public:
    // Models other than 247 serve the tests that need a sibling pedal or a device of another
    // class.
    explicit TY247Bed(int model = 247) : m_pedal(std::make_shared<TY24XEmulator>(model)) {
        // Identification tells the device object its model, as the device
        // list has it done.
        m_pedal.device().queryDeviceInfo();
    }

    TY24XEmulator& emulator() { return m_pedal.emulator(); }
    Pedal& pedal() { return m_pedal; }

    // Changes the emulated pedal alone; an open dialog shows the new values after its next read.
    // Bytes not named keep what they had, so a second call on the same bed is a partial change.
    void setBytes(const std::map<int, std::uint8_t>& bytes) {
        for (const auto& [at, value] : bytes) {
            emulator().setGlobalValue(at, value);
        }
    }

    TY247_Hardware_Options& open() {
        // Marked before the dialog is constructed, so that the read it makes on opening is counted
        // while the identification traffic from the constructor is left out.
        m_before = m_pedal.sent().size();
        m_dialog.reset(new TY247_Hardware_Options(nullptr, &m_pedal.device(), 10000, wxDefaultPosition,
                                                  wxSize(400, 300), orvel::kHardwareOptionsStyle));
        m_dialog->Show();
        return *m_dialog;
    }
    // Valid after open(), since before that there is no dialog to dereference.
    TY247_Hardware_Options& dialog() { return *m_dialog; }

    // What the device wrote since the dialog was made.
    std::vector<Report> sent() const { return sentSince(m_pedal.sent(), m_before); }
    // The 0x6F requests: command, option, value.
    std::vector<Report> optionRequests() const { return orvel::test::options::optionRequests(sent(), 3); }
    // Counts requests, not replies, so a read that the pedal leaves unanswered is counted too.
    int settingsReads() const { return countStartingWith(sent(), {0x45}); }

    void expectShows(const TY247Shown& shown) {
        EXPECT_EQ(orvel::test::describeMismatches(orvel::test::checkLayout(dialog(), ty247Layout(shown))), "");
    }

private:
    Pedal m_pedal;  // outlives the dialog
    std::size_t m_before = 0;
    // Members are destroyed in reverse order, so as the last one the dialog is let go before the
    // pedal whose device it points to.
    std::unique_ptr<TY247_Hardware_Options, DialogDeleter<TY247_Hardware_Options>> m_dialog;
};

// ---- Opening ------------------------------------------------------------------

TEST(TY247HardwareOptionsTest, TheMainWindowsTableMakesThisDialogForTheReverbAndNotForItsSiblings) {
    orvel::registerTY247HardwareOptions();
    TY247Bed reverb;
    const orvel::HardwareOptionsRow* row = orvel::hardwareOptionsRowFor(reverb.pedal().device());
    ASSERT_NE(row, nullptr);
    // The factory returns a plain wxDialog, so the deleter calls Destroy(), the way wxWidgets
    // disposes of top-level windows, instead of delete.
    std::unique_ptr<wxDialog, void (*)(wxDialog*)> made(
        orvel::createHardwareOptions(*row, orvel::hardwareOptionsCreation(*row, nullptr, &reverb.pedal().device())),
        [](wxDialog* d) { d->Destroy(); });
    auto* dialog = dynamic_cast<TY247_Hardware_Options*>(made.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetId(), 10000);
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_EQ(dialog->GetTitle(), "TY247 Yelvin Hardware Options");
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_EQ(dialog->GetClassInfo()->GetClassName(), wxString("TY247_Hardware_Options"));

    // Model 246 must have a row too, but one naming another dialog class. The name in the row is
    // enough to compare, so no dialog is made for it.
    TY247Bed sibling(246);
    const orvel::HardwareOptionsRow* siblingRow = orvel::hardwareOptionsRowFor(sibling.pedal().device());
    ASSERT_NE(siblingRow, nullptr);
    EXPECT_STRNE(siblingRow->dialogClass, "TY247_Hardware_Options");
}

TEST(TY247HardwareOptionsTest, CaptionsFormOneColumnBesideTheLists) {
    TY247Bed bed;
    // With no reply to the opening read the controls stay in their creation states, and the
    // geometry is measured on those.
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    bed.open();
    bed.expectShows(kTY247Creation);
    EXPECT_EQ(find(bed.dialog(), kTY247Title).GetFont().GetPointSize(), 12);

    std::vector<wxRect> labels;
    for (int id : {kTY247BypassMode, kTY247MidiChannel, kTY247ControlInput, kTY247PowerUp, kTY247Routing}) {
        const wxWindow& list = find(bed.dialog(), id);
        // The caption is reached as the sibling made just before the list, since its id does not
        // single it out.
        const wxRect label = list.GetPrevSibling()->GetRect();
        EXPECT_LE(label.GetRight(), list.GetRect().GetLeft()) << id;
        EXPECT_GE(label.width, 130) << id;
        EXPECT_EQ(list.GetSize().x, 150) << id;
        labels.push_back(label);
    }
    // The captions differ in length, so equal left edges and widths show that they share one
    // column instead of each fitting its own text.
    for (const wxRect& label : labels) {
        EXPECT_EQ(label.x, labels.front().x);
        EXPECT_EQ(label.width, labels.front().width);
    }
}

// Blocks as the pedal reports them, and what every control then shows.
TEST(TY247HardwareOptionsTest, OpeningReadsTheBlockOnceAndShowsItWithoutSending) {
    struct Case {
        const char* name;
        std::map<int, std::uint8_t> bytes;
        TY247Shown shown;
    };
    // Each case names the bytes that differ from zero. List bytes count from zero while channels
    // are labelled from one, so byte 2 at 15 shows "16"; 16 is past the last entry and selects
    // nothing.
    const Case cases[] = {
        // One byte at a time: each reaches its own control and no other;
        // bytes 4 and 11 belong to none.
        {"byte 0", {{0, 1}}, ty247WithCheck(0)},
        {"byte 1", {{1, 1}}, ty247WithChoice(0, "Active Analog (Buffered)")},
        {"byte 2", {{2, 15}}, ty247WithChoice(1, "16")},
        {"byte 3", {{3, 2}}, ty247WithChoice(2, "Tremolo Bypass/Engage")},
        {"byte 4", {{4, 0xFF}}, kTY247Creation},
        {"byte 5", {{5, 1}}, ty247WithCheck(1)},
        {"byte 6", {{6, 1}}, ty247WithCheck(2)},
        {"byte 7", {{7, 1}}, ty247WithChoice(3, "Engaged")},
        {"byte 8", {{8, 1}}, ty247WithCheck(3)},
        {"byte 9", {{9, 5}}, ty247WithChoice(4, "External Loop, Pre-Effect")},
        {"byte 10", {{10, 1}}, ty247WithCheck(4)},
        {"byte 11", {{11, 0xFF}}, kTY247Creation},
        // Any non-zero byte checks a box; a list byte beyond its items
        // selects nothing.
        {"bytes outside what the controls offer",
         {{0, 2}, {1, 2}, {2, 16}, {3, 3}, {5, 0x80}, {6, 0xFF}, {7, 2}, {8, 3}, {9, 6}, {10, 0x40}},
         {{"", "", "", "", ""}, {1, 1, 1, 1, 1}}},
        // The block ends at byte 11.
        {"bytes past the block", {{12, 1}, {13, 1}}, kTY247Creation},
        {"all zero", {}, kTY247Creation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bed for each case, so that neither bytes nor read counts carry over from the one
        // before.
        TY247Bed bed;
        bed.setBytes(c.bytes);
        bed.open();
        bed.expectShows(c.shown);
        EXPECT_EQ(bed.settingsReads(), 1);
        // Filling the controls from the block must not count as a user's change, or opening the
        // dialog would write settings back to the pedal.
        EXPECT_EQ(bed.optionRequests(), std::vector<Report>{});
    }
}

// ---- What the controls send ----------------------------------------------------

// Every control once, in screen order: the reverb's option ids differ from
// the other one-knob pedals', and options 4 and 11 are never sent.
TEST(TY247HardwareOptionsTest, EachControlSendsItsOwnOptionAsOneByteAtOnce) {
    TY247Bed bed;
    bed.open();
    wxWindow& d = bed.dialog();
    tick(d, kTY247PresetMode, true);
    choose(d, kTY247BypassMode, 1);
    choose(d, kTY247MidiChannel, 15);
    choose(d, kTY247ControlInput, 2);
    tick(d, kTY247ReverbTrails, true);
    tick(d, kTY247ExtLoopSafe, true);
    choose(d, kTY247PowerUp, 1);
    tick(d, kTY247KillDry, true);
    choose(d, kTY247Routing, 5);
    tick(d, kTY247QuickChange, true);
    // The same box again, now cleared, so that both values a box can send are seen: 1 and then 0.
    tick(d, kTY247QuickChange, false);
    // The whole list is compared, so a missing, repeated or reordered request fails. The option
    // number equals the byte's place in the settings block: the channel is byte 2, and entry 15
    // goes out as 0x6F, 0x02, 0x0F.
    EXPECT_EQ(bed.optionRequests(), (std::vector<Report>{{0x6F, 0x00, 0x01},
                                                         {0x6F, 0x01, 0x01},
                                                         {0x6F, 0x02, 0x0F},
                                                         {0x6F, 0x03, 0x02},
                                                         {0x6F, 0x05, 0x01},
                                                         {0x6F, 0x06, 0x01},
                                                         {0x6F, 0x07, 0x01},
                                                         {0x6F, 0x08, 0x01},
                                                         {0x6F, 0x09, 0x05},
                                                         {0x6F, 0x0A, 0x01},
                                                         {0x6F, 0x0A, 0x00}}));
    EXPECT_EQ(bed.settingsReads(), 1) << "a change reads nothing back";
}

// ---- Reading again from the title -------------------------------------------------

TEST(TY247HardwareOptionsTest, ATitlePressShowsThePedalsNewSettingsWithoutSending) {
    TY247Bed bed;
    bed.setBytes({{1, 1}, {3, 1}, {5, 1}, {9, 2}});
    bed.open();
    const TY247Shown first{{"Active Analog (Buffered)", "1", "Tap Tempo", "Bypass", "Stereo In, Stereo Out"},
                           {0, 1, 0, 0, 0}};
    bed.expectShows(first);

    // Changed on the pedal itself.
    bed.setBytes({{1, 0}, {2, 9}, {3, 2}, {5, 0}, {8, 1}, {9, 4}, {10, 1}});
    // The second block also takes bytes 1 and 5 from 1 back to 0, so the re-read has to clear a
    // box and return a list to its first entry, not just set new values.
    EXPECT_TRUE(pressTitle(bed.dialog(), kTY247Title)) << "the press goes no further";
    bed.expectShows({{"True Bypass (Relay)", "10", "Tremolo Bypass/Engage", "Bypass", "Stereo In, Sum to Mono Out"},
                     {0, 0, 0, 1, 1}});
    EXPECT_EQ(bed.settingsReads(), 2);
    EXPECT_EQ(bed.optionRequests(), std::vector<Report>{});

    // A failed read is no block of zeros: what is shown stays.
    bed.setBytes({{2, 3}, {8, 0}});
    // Injected after two good reads. The pedal now holds channel byte 3 and kill dry off, so "10"
    // and a checked box afterwards show that the old values were kept.
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    pressTitle(bed.dialog(), kTY247Title);
    EXPECT_EQ(bed.settingsReads(), 3);
    bed.expectShows({{"True Bypass (Relay)", "10", "Tremolo Bypass/Engage", "Bypass", "Stereo In, Sum to Mono Out"},
                     {0, 0, 0, 1, 1}});
    EXPECT_EQ(bed.optionRequests(), std::vector<Report>{});
}

TEST(TY247HardwareOptionsTest, AFailedOpeningReadLeavesTheCreationStates) {
    TY247Bed bed;
    // All non-zero, so a read that got through would be visible: channel byte 7 would show "8"
    // instead of "1".
    bed.setBytes({{0, 1}, {2, 7}, {3, 2}, {9, 5}});
    // Has to come before open(), because the dialog sends its read while opening.
    bed.pedal().injectFault(orvel::sim::Fault::noReply());
    bed.open();
    bed.expectShows(kTY247Creation);
    EXPECT_EQ(bed.settingsReads(), 1);
    EXPECT_EQ(bed.optionRequests(), std::vector<Report>{});
}

// The user is operating the focused list; a re-read must not pull it away
// from under them. The other controls follow the pedal.
TEST(TY247HardwareOptionsTest, AListWithTheKeyboardFocusKeepsItsSelectionOnAReRead) {
    TY247Bed bed;
    bed.setBytes({{2, 4}, {9, 1}});
    bed.open();
    auto& channel = dynamic_cast<wxChoice&>(find(bed.dialog(), kTY247MidiChannel));
    ASSERT_EQ(channel.GetSelection(), 4);
    bed.dialog().Raise();
    channel.SetFocus();
    // Focus may arrive only after the toolkit has handled pending events, hence the wait. It is an
    // assertion because without focus the rest would not test the rule.
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return channel.HasFocus(); }));

    bed.setBytes({{2, 9}, {9, 3}});
    pressTitle(bed.dialog(), kTY247Title);
    // The pedal now reports 9 for the channel, but the focused list stays at 4; the routing list,
    // without focus, moves from 1 to 3 in the same read.
    EXPECT_EQ(channel.GetSelection(), 4);
    EXPECT_EQ(dynamic_cast<wxChoice&>(find(bed.dialog(), kTY247Routing)).GetSelection(), 3);
    EXPECT_EQ(bed.optionRequests(), std::vector<Report>{});
}

// ---- Devices of other classes ------------------------------------------------------

TEST(TY247HardwareOptionsOtherDeviceTest, ADeviceOfAnotherClassIsNeverReadOrWritten) {
    for (int model : {249, 253}) {
        SCOPED_TRACE(model);
        TY247Bed bed(model);
        // wxWidgets keeps one class info object per class, so comparing the pointers confirms that
        // this model's device is not a TY24X_USB before the test relies on it.
        ASSERT_NE(bed.pedal().device().GetClassInfo(), wxCLASSINFO(TY24X_USB));
        // Non-zero values, so that the creation states below can't be the result of a read.
        bed.setBytes({{0, 1}, {2, 7}, {3, 1}, {9, 2}});
        bed.open();
        bed.expectShows(kTY247Creation);

        tick(bed.dialog(), kTY247QuickChange, true);
        choose(bed.dialog(), kTY247Routing, 5);
        pressTitle(bed.dialog(), kTY247Title);
        // Looks at everything written since opening, not just option requests, so it covers the
        // opening read, the two changes and the title press together.
        EXPECT_EQ(bed.sent(), std::vector<Report>{});
    }
}

}  // namespace
