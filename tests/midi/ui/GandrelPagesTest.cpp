// The foot-controller editor's scene, set-list and panel pages on an emulated
// controller: each control's event sent as the toolkit sends it, and what
// reaches the controller checked byte for byte in its memory and in the
// order of its write blocks and commits. Footswitch blocks enable what their
// message type and action use; Control+V in a name box pastes with real key
// presses on the test's own display.

#include "ControlEvents.h"
#include "GandrelDeviceBed.h"
#include "GandrelMemory.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::test::click;
using orvel::test::loseFocus;
using orvel::test::pick;
using orvel::test::pressEnter;
using orvel::test::putOnClipboard;
using orvel::test::selectRow;
using orvel::test::spinTo;
using orvel::test::tick;

namespace image = orvel::sim::controller_image;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;
using orvel::sim::Report;
using orvel::test::choose;
using orvel::test::describe;
using orvel::test::flushToolkitEvents;
using orvel::test::kPanelSize;
using orvel::test::kSceneSize;
using orvel::test::kSetListSize;
using orvel::test::panelAddress;
using orvel::test::sceneAddress;
using orvel::test::setListAddress;
using orvel::test::slice;
using orvel::test::storedName;
using orvel::test::waitForToolkit;

constexpr int kSetListNameOffset = 93;
constexpr int kSetListCountOffset = 125;
constexpr int kTempoOffset = 44;
constexpr int kTapTempoOffset = 40;

// Footswitch fields, as offsets inside a footswitch's 14-byte block.
constexpr int kFsMessageType = 3;
constexpr int kFsChannel = 4;
constexpr int kFsOnData0 = 5;
constexpr int kFsOnData1 = 6;
constexpr int kFsOffData0 = 7;
constexpr int kFsOffData1 = 8;
constexpr int kFsAction = 9;
constexpr int kFsDefaultState = 10;
constexpr int kFsMacroOff = 12;

// Footswitch 1..4's field inside its panel record.
int footswitchByte(int footswitch, int field) { return 50 + 14 * (footswitch - 1) + field; }

// A name as its field shows it: stored, then read back as text.
wxString padded(const std::string& text, std::size_t width) {
    const Bytes bytes = storedName(text, width);
    return wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Bytes tempoBytes(float tempo) {
    const auto bits = std::bit_cast<std::uint32_t>(tempo);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// A record's blocks from `address`, then its commit.
Lines recordWrite(int address, int bytes, const char* commit) {
    Lines lines;
    for (int at = 0; at < bytes; at += 32) {
        char line[16];
        std::snprintf(line, sizeof line, "write %04X", address + at);
        lines.emplace_back(line);
    }
    lines.emplace_back(commit);
    return lines;
}
std::string commitLine(int code, int n, int flag, int second) {
    char line[32];
    std::snprintf(line, sizeof line, "commit %02X %d %d %d", code, n, flag, second);
    return line;
}
Lines sceneWritten(int n) { return recordWrite(sceneAddress(n), kSceneSize, commitLine(0xB2, n, 1, 0).c_str()); }
Lines setListWritten(int n) { return recordWrite(setListAddress(n), kSetListSize, commitLine(0xB3, n, 1, 0).c_str()); }
Lines panelWritten(int n) { return recordWrite(panelAddress(n), kPanelSize, commitLine(0xB5, n, 1, 0).c_str()); }
Lines times(const Lines& lines, int count) {
    Lines all;
    for (int i = 0; i < count; ++i) {
        all.insert(all.end(), lines.begin(), lines.end());
    }
    return all;
}

// ---- Events as the toolkit sends them ----

// A spin control or a choice set to `value` with its event.
void change(wxWindow* control, int value) {
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(control)) {
        spinTo(spin, value);
    } else if (auto* choice = dynamic_cast<wxChoice*>(control)) {
        pick(choice, value);
    } else {
        FAIL() << "no way to change " << control->GetName();
    }
}

enum class Commit { enter, focusLoss };

class GandrelPagesTest : public orvel::test::GandrelDeviceBed {
protected:
    void SetUp() override {
        GandrelDeviceBed::SetUp();
        open();
        mark();
    }

    void mark() { markedAt = bed.sent().size(); }
    // The write blocks and commits sent since mark(); reads left out, and so
    // is the identification that brings the controller back in step after a
    // missed reply.
    Lines traffic() const {
        const std::vector<Report> all = bed.sent();
        Lines lines;
        for (auto r = all.begin() + static_cast<std::ptrdiff_t>(markedAt); r != all.end(); ++r) {
            if (!r->empty() && (*r)[0] != orvel::test::kReadMemory && (*r)[0] != orvel::test::kIdentify) {
                lines.push_back(describe(*r));
            }
        }
        return lines;
    }

    Bytes scene(int n) const { return emulator->memory(sceneAddress(n), kSceneSize); }
    Bytes setList(int n) const { return emulator->memory(setListAddress(n), kSetListSize); }
    Bytes panel(int n) const { return emulator->memory(panelAddress(n), kPanelSize); }

    void commitName(wxWindow* field, Commit how) {
        if (how == Commit::enter) {
            pressEnter(field);
        } else {
            loseFocus(field);
        }
    }

    std::array<wxWindow*, 11> block(int footswitch) const {
        switch (footswitch) {
            case 1:
                return {editor->m_fs1_name,    editor->m_fs1_action,   editor->m_fs1_state,    editor->m_fs1_message,
                        editor->m_fs1_channel, editor->m_fs1_on_d0,    editor->m_fs1_on_d1,    editor->m_fs1_off_d0,
                        editor->m_fs1_off_d1,  editor->m_fs1_macro_on, editor->m_fs1_macro_off};
            case 2:
                return {editor->m_fs2_name,    editor->m_fs2_action,   editor->m_fs2_state,    editor->m_fs2_message,
                        editor->m_fs2_channel, editor->m_fs2_on_d0,    editor->m_fs2_on_d1,    editor->m_fs2_off_d0,
                        editor->m_fs2_off_d1,  editor->m_fs2_macro_on, editor->m_fs2_macro_off};
            case 3:
                return {editor->m_fs3_name,    editor->m_fs3_action,   editor->m_fs3_state,    editor->m_fs3_message,
                        editor->m_fs3_channel, editor->m_fs3_on_d0,    editor->m_fs3_on_d1,    editor->m_fs3_off_d0,
                        editor->m_fs3_off_d1,  editor->m_fs3_macro_on, editor->m_fs3_macro_off};
            default:
                return {editor->m_fs4_name,    editor->m_fs4_action,   editor->m_fs4_state,    editor->m_fs4_message,
                        editor->m_fs4_channel, editor->m_fs4_on_d0,    editor->m_fs4_on_d1,    editor->m_fs4_off_d0,
                        editor->m_fs4_off_d1,  editor->m_fs4_macro_on, editor->m_fs4_macro_off};
        }
    }
    // The enabled controls of a footswitch block, by role, top to bottom.
    std::string enabledOf(int footswitch) const {
        static constexpr std::array<const char*, 11> kRoles{"name",     "action",  "state",   "message",
                                                            "channel",  "onData0", "onData1", "offData0",
                                                            "offData1", "macroOn", "macroOff"};
        const std::array<wxWindow*, 11> controls = block(footswitch);
        std::string enabled;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i]->IsEnabled()) {
                enabled += enabled.empty() ? kRoles[i] : std::string(" ") + kRoles[i];
            }
        }
        return enabled;
    }

    std::size_t markedAt = 0;
};

// ---- Names ----

TEST_F(GandrelPagesTest, AnUnchangedSceneNameWritesNothing) {
    choose(editor->m_scene_select, 5);
    mark();
    const std::string name = image::sceneName(5);
    struct Case {
        const char* what;
        wxString typed;
    };
    const Case cases[] = {
        {"as shown, blanks to the field's end", padded(name, 32)},
        {"without blanks", wxString::FromUTF8(name)},
        {"with a few blanks", wxString::FromUTF8(name) + "   "},
    };
    for (const Case& c : cases) {
        for (const Commit how : {Commit::enter, Commit::focusLoss}) {
            SCOPED_TRACE(std::string(c.what) + (how == Commit::enter ? ", Enter" : ", focus loss"));
            editor->m_scene_select->ChangeValue(c.typed);
            commitName(editor->m_scene_select, how);
            EXPECT_EQ(traffic(), Lines{});
            EXPECT_EQ(editor->m_scene_select->GetString(5), padded(name, 32));
        }
    }
}

// Scenes 5 and 7 are rows 0 and 1 of set list 0, so the rows show the new names.
TEST_F(GandrelPagesTest, ARenamedSceneIsRenamedInEveryListAndWrittenWithItsCommit) {
    struct Case {
        Commit how;
        int scene;
        int row;
        const char* typed;
    };
    const Case cases[] = {
        {Commit::enter, 5, 0, "Chorus"},
        {Commit::focusLoss, 7, 1, "Bridge Out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        choose(editor->m_scene_select, c.scene);
        Bytes expected = scene(c.scene);
        const Bytes name = storedName(c.typed, 32);
        std::copy(name.begin(), name.end(), expected.begin() + 3);
        mark();

        editor->m_scene_select->ChangeValue(c.typed);
        commitName(editor->m_scene_select, c.how);

        EXPECT_EQ(traffic(), sceneWritten(c.scene));
        EXPECT_EQ(scene(c.scene), expected);
        EXPECT_EQ(editor->m_scene_select->GetString(c.scene), c.typed);
        EXPECT_EQ(editor->m_list_value_name->GetString(c.scene), c.typed);
        EXPECT_EQ(editor->m_list_listbox->GetString(c.row), wxString::Format("%d: %s", c.scene, c.typed));
    }
}

// The box's own limit stops typing, but the handler must not rely on it: a
// toolkit that does not hold programmatic text to the limit hands it more.
TEST_F(GandrelPagesTest, APanelNameOfFortyCharactersStoresThirtyTwo) {
    const std::string typed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    Bytes expected = panel(0);
    std::copy_n(typed.begin(), 32, expected.begin() + 3);

    editor->m_panel_select->SetMaxLength(0);
    editor->m_panel_select->ChangeValue(typed);
    ASSERT_EQ(editor->m_panel_select->GetValue(), typed);
    pressEnter(editor->m_panel_select);

    EXPECT_EQ(traffic(), panelWritten(0));
    EXPECT_EQ(panel(0), expected);
    EXPECT_EQ(editor->m_panel_select->GetString(0), typed.substr(0, 32));
}

TEST_F(GandrelPagesTest, AFootswitchNameStoresThreeCharactersAndEveryEnterWrites) {
    struct Case {
        int footswitch;
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {1, "ABCDE", "ABC"}, {3, "x", "x  "}, {2, "B2 ", "B2 "},  // unchanged, written all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* field = static_cast<wxTextCtrl*>(block(c.footswitch)[0]);
        ASSERT_EQ(field->GetId(), 10044 + c.footswitch);
        Bytes expected = panel(0);
        std::copy_n(c.stored, 3, expected.begin() + footswitchByte(c.footswitch, 0));
        mark();

        // As for the panel name: the handler cuts what the box holds.
        field->SetMaxLength(0);
        field->ChangeValue(c.typed);
        ASSERT_EQ(field->GetValue(), c.typed);
        pressEnter(field);

        EXPECT_EQ(traffic(), panelWritten(0));
        EXPECT_EQ(panel(0), expected);
    }
}

// ---- Tempo and channel ----

TEST_F(GandrelPagesTest, ATypedTempoIsLimitedToTheRangeAndRounded) {
    struct Case {
        bool panel;
        const char* typed;
        float stored;
    };
    const Case cases[] = {
        {false, "abc", 10.0f}, {false, "500", 400.0f}, {false, "120.4", 120.0f},
        {true, "abc", 10.0f},  {true, "500", 400.0f},  {true, "120.4", 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel ? "panel " : "scene ") + c.typed);
        wxSpinCtrlDouble* spin = c.panel ? editor->m_panel_tempo : editor->m_scene_tempo;
        ASSERT_EQ(spin->GetId(), c.panel ? 10042 : 10021);
        Bytes expected = c.panel ? panel(0) : scene(0);
        const Bytes tempo = tempoBytes(c.stored);
        std::copy(tempo.begin(), tempo.end(), expected.begin() + kTempoOffset);
        spin->SetValue(wxString(c.typed));
        mark();

        pressEnter(spin);
        flushToolkitEvents();

        EXPECT_EQ(traffic(), c.panel ? panelWritten(0) : sceneWritten(0));
        EXPECT_EQ(c.panel ? panel(0) : scene(0), expected);
        EXPECT_EQ(spin->GetValue(), c.stored);
    }
}

TEST_F(GandrelPagesTest, AFootswitchChannelIsStoredOneBelowWhatItShows) {
    struct Case {
        int footswitch;
        int id;
        int shown;
        std::uint8_t stored;
    };
    // The ids name footswitch 4 out of order.
    const Case cases[] = {{1, 10061, 16, 15}, {2, 10063, 16, 15}, {3, 10064, 1, 0}, {4, 10062, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footswitch);
        auto* spin = static_cast<wxSpinCtrl*>(block(c.footswitch)[4]);
        ASSERT_EQ(spin->GetId(), c.id);
        Bytes expected = panel(0);
        expected[footswitchByte(c.footswitch, kFsChannel)] = c.stored;
        ASSERT_NE(panel(0), expected) << "the case must change the byte";
        mark();

        spinTo(spin, c.shown);

        EXPECT_EQ(traffic(), panelWritten(0));
        EXPECT_EQ(panel(0), expected);
    }
}

// ---- Footswitch blocks ----

// Panel 0: footswitch 1 sends CC and latches, footswitch 2 sends PC and is
// momentary, footswitch 4 serves as the tap-tempo switch.
TEST_F(GandrelPagesTest, AFootswitchEnablesWhatItsMessageTypeAndActionUse) {
    struct Case {
        const char* what;
        int footswitch;
        int control;  // 1 "Switch Action", 3 "Message Type"
        int item;
        std::vector<std::pair<int, std::uint8_t>> stored;
        const char* enabled;
    };
    const Case cases[] = {
        {"One Shot", 1, 1, 2, {{kFsAction, 2}, {kFsDefaultState, 0}}, "name action message channel onData0 onData1"},
        {"PC", 1, 3, 1, {{kFsMessageType, 1}}, "name action state message channel onData0 offData0"},
        {"Macro", 2, 3, 3, {{kFsMessageType, 3}}, "name action state message macroOn macroOff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image::fill(*emulator);
        choose(editor->m_panel_select, 0);
        Bytes expected = panel(0);
        for (const auto& [field, value] : c.stored) {
            expected[footswitchByte(c.footswitch, field)] = value;
        }
        mark();

        pick(static_cast<wxChoice*>(block(c.footswitch)[c.control]), c.item);

        EXPECT_EQ(traffic(), panelWritten(0));
        EXPECT_EQ(panel(0), expected);
        EXPECT_EQ(enabledOf(c.footswitch), c.enabled);
    }
}

TEST_F(GandrelPagesTest, TheTapTempoSwitchHasEveryControlDisabled) {
    wxCheckBox* tap = editor->m_panel_tap_enable;
    ASSERT_EQ(tap->GetId(), 10044);
    ASSERT_TRUE(tap->GetValue());
    EXPECT_EQ(enabledOf(4), "");
    const std::string third = enabledOf(3);

    // Footswitch 4 sends Note On as a radio switch: all but the macros.
    tick(tap, false);
    EXPECT_EQ(traffic(), panelWritten(0));
    EXPECT_EQ(panel(0)[kTapTempoOffset], 0);
    EXPECT_EQ(enabledOf(4), "name action state message channel onData0 onData1 offData0 offData1");

    mark();
    tick(tap, true);
    EXPECT_EQ(traffic(), panelWritten(0));
    EXPECT_EQ(panel(0)[kTapTempoOffset], 1);
    EXPECT_EQ(enabledOf(4), "");
    EXPECT_EQ(enabledOf(3), third);
}

// 10074 is both footswitch 1's "Off Data 1" and footswitch 2's "Off Data 0":
// a change of either runs both handlers, and each stores its own control.
TEST_F(GandrelPagesTest, TheSharedIdWritesThePanelTwiceAndEachFieldKeepsItsOwnValue) {
    struct Case {
        const char* what;
        wxWindow* control;
        int value;
        int footswitch;
        int field;
        int writes;
    };
    const Case cases[] = {
        {"fs1 Off Data 1", editor->m_fs1_off_d1, 77, 1, kFsOffData1, 2},
        {"fs2 Off Data 0", editor->m_fs2_off_d0, 66, 2, kFsOffData0, 2},
        {"fs1 Off Data 0", editor->m_fs1_off_d0, 55, 1, kFsOffData0, 1},
        {"fs2 Off Data 1", editor->m_fs2_off_d1, 44, 2, kFsOffData1, 1},
        {"fs3 On Data 0", editor->m_fs3_on_d0, 33, 3, kFsOnData0, 1},
        {"fs4 On Data 1", editor->m_fs4_on_d1, 22, 4, kFsOnData1, 1},
        {"fs3 Default State", editor->m_fs3_state, 1, 3, kFsDefaultState, 1},
        {"fs4 Macro OFF", editor->m_fs4_macro_off, 5, 4, kFsMacroOff, 1},
    };
    ASSERT_EQ(editor->m_fs1_off_d1->GetId(), 10074);
    ASSERT_EQ(editor->m_fs2_off_d0->GetId(), 10074);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes expected = panel(0);
        expected[footswitchByte(c.footswitch, c.field)] = static_cast<std::uint8_t>(c.value);
        ASSERT_NE(panel(0), expected) << "the case must change the byte";
        mark();

        change(c.control, c.value);

        EXPECT_EQ(traffic(), times(panelWritten(0), c.writes));
        EXPECT_EQ(panel(0), expected);
    }
}

// Panel 5 is erased: its choices show no selection. Without a message type
// the rules leave the data and macro controls as they were.
TEST_F(GandrelPagesTest, AFootswitchWithoutAMessageTypeKeepsItsControlsEnabledState) {
    choose(editor->m_panel_select, image::kErasedPanel);
    ASSERT_TRUE(editor->PanelHeld());
    // What panel 0's CC switch and its one-shot Macro switch left enabled.
    ASSERT_EQ(enabledOf(1), "name action state message channel onData0 onData1 offData0 offData1");
    ASSERT_EQ(enabledOf(3), "name action state message macroOn");

    for (const int footswitch : {1, 2, 3}) {
        SCOPED_TRACE(footswitch);
        const std::array<wxWindow*, 11> controls = block(footswitch);
        ASSERT_EQ(static_cast<wxChoice*>(controls[3])->GetSelection(), wxNOT_FOUND);
        const std::string before = enabledOf(footswitch);
        mark();

        pick(static_cast<wxChoice*>(controls[2]), 1);  // Default State "ON"
        pick(static_cast<wxChoice*>(controls[1]), 1);  // "Momentary": the rules run

        EXPECT_EQ(enabledOf(footswitch), before);
        EXPECT_EQ(traffic(), times(panelWritten(image::kErasedPanel), 2));
        Bytes stored(14, 0xFF);
        stored[kFsAction] = 1;
        stored[kFsDefaultState] = 1;
        EXPECT_EQ(slice(panel(image::kErasedPanel), footswitchByte(footswitch, 0), 14), stored);
    }
}

// ---- Set list ----

// Add only changes the rows; the next write of the list sends the added
// entry with the others.
TEST_F(GandrelPagesTest, AnAddedEntryGoesToTheControllerWithTheNextWrite) {
    struct Case {
        const char* what;
        bool insert;  // else the row's scene is changed
        std::vector<std::uint8_t> entries;
    };
    const Case cases[] = {
        {"Insert at row 1", true, {5, 7, 7, 12, 20}},
        {"row 1 changed to scene 30", false, {5, 30, 12, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image::fill(*emulator);
        choose(editor->m_list_select, 0);
        const Bytes before = setList(0);
        mark();

        // With no row selected, choosing a scene changes no row.
        pick(editor->m_list_value_name, 20);
        ASSERT_EQ(editor->m_list_listbox->GetSelection(), wxNOT_FOUND);
        click(editor->m_list_add_button);
        EXPECT_EQ(traffic(), Lines{});
        EXPECT_EQ(setList(0), before);
        ASSERT_EQ(editor->m_list_listbox->GetCount(), 4u);
        EXPECT_EQ(editor->m_list_listbox->GetString(3), "20: " + padded(image::sceneName(20), 32));

        selectRow(editor->m_list_listbox, 1);
        ASSERT_EQ(editor->m_list_value_name->GetSelection(), 7);
        if (c.insert) {
            click(editor->m_list_insert_button);
        } else {
            pick(editor->m_list_value_name, 30);
        }

        EXPECT_EQ(traffic(), setListWritten(0));
        const Bytes stored = setList(0);
        EXPECT_EQ(slice(stored, 3, static_cast<int>(c.entries.size())), c.entries);
        EXPECT_EQ(stored[kSetListCountOffset], c.entries.size());
        EXPECT_EQ(slice(stored, kSetListNameOffset, 32), slice(before, kSetListNameOffset, 32));
        EXPECT_EQ(editor->m_list_listbox->GetCount(), c.entries.size());
        EXPECT_EQ(editor->m_list_listbox->GetSelection(), 1);
    }
}

TEST_F(GandrelPagesTest, RemoveKeepsTheLastEntryAndSelectsTheNewFirstRow) {
    Bytes single(kSetListSize, 0);
    single[3] = 8;
    single[kSetListCountOffset] = 1;
    const Bytes name = storedName("One Entry", 32);
    std::copy(name.begin(), name.end(), single.begin() + kSetListNameOffset);
    emulator->loadMemory(setListAddress(3), single);

    choose(editor->m_list_select, 3);
    selectRow(editor->m_list_listbox, 0);
    mark();
    click(editor->m_list_remove_button);
    EXPECT_EQ(traffic(), Lines{});
    EXPECT_EQ(editor->m_list_listbox->GetCount(), 1u);
    EXPECT_EQ(setList(3), single);

    choose(editor->m_list_select, 0);
    selectRow(editor->m_list_listbox, 0);
    mark();
    click(editor->m_list_remove_button);
    EXPECT_EQ(traffic(), setListWritten(0));
    const Bytes stored = setList(0);
    EXPECT_EQ(slice(stored, 3, 2), (Bytes{7, 12}));
    EXPECT_EQ(stored[kSetListCountOffset], 2);
    ASSERT_EQ(editor->m_list_listbox->GetCount(), 2u);
    EXPECT_EQ(editor->m_list_listbox->GetSelection(), 0);
    EXPECT_EQ(editor->m_list_listbox->GetString(0), "7: " + padded(image::sceneName(7), 32));
}

TEST_F(GandrelPagesTest, AFullSetListTakesNoMoreEntries) {
    Bytes full(kSetListSize, 0);
    for (int i = 0; i < 90; ++i) {
        full[3 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    full[kSetListCountOffset] = 90;
    emulator->loadMemory(setListAddress(4), full);
    choose(editor->m_list_select, 4);
    ASSERT_EQ(editor->m_list_listbox->GetCount(), 90u);
    selectRow(editor->m_list_listbox, 10);
    mark();

    click(editor->m_list_add_button);
    click(editor->m_list_insert_button);

    EXPECT_EQ(traffic(), Lines{});
    EXPECT_EQ(editor->m_list_listbox->GetCount(), 90u);
    EXPECT_EQ(setList(4), full);
}

// ---- Choosing a record ----

TEST_F(GandrelPagesTest, ChoosingARecordSendsItsCommit) {
    struct Case {
        wxComboBox* selector;
        int item;
        const int* current;
        Lines sent;
    };
    const Case cases[] = {
        {editor->m_scene_select, 3, &editor->m_currentScene, {commitLine(0xB2, 3, 1, 0)}},
        {editor->m_list_select, 2, &editor->m_currentSetList, {commitLine(0xB3, 2, 1, 0)}},
        {editor->m_panel_select, 7, &editor->m_currentPanel, {commitLine(0xB5, 7, 1, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector->GetName());
        mark();
        choose(c.selector, c.item);
        EXPECT_EQ(traffic(), c.sent);
        EXPECT_EQ(*c.current, c.item);
    }
}

// The page still shows record 0, so the chosen number must not stay current:
// a later change would write record 0's values into the chosen slot.
TEST_F(GandrelPagesTest, AChosenRecordThatDoesNotComeLeavesTheShownOneCurrent) {
    struct Case {
        const char* what;
        wxComboBox* selector;
        const int* current;
        wxSpinCtrl* expressionCc;
        int recordSize;
        int expressionCcOffset;
        int (*address)(int);
        Lines (*written)(int);
    };
    const Case cases[] = {
        {"scene", editor->m_scene_select, &editor->m_currentScene, editor->m_scene_exp_cc, kSceneSize, 35, sceneAddress,
         sceneWritten},
        {"panel", editor->m_panel_select, &editor->m_currentPanel, editor->m_panel_exp_cc, kPanelSize, 37, panelAddress,
         panelWritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes chosen = emulator->memory(c.address(9), c.recordSize);
        Bytes expected = emulator->memory(c.address(0), c.recordSize);
        expected[c.expressionCcOffset] = 44;
        mark();

        stopAnsweringAfter(0);
        choose(c.selector, 9);
        answerAgain();
        EXPECT_EQ(*c.current, 0);
        EXPECT_EQ(c.selector->GetSelection(), 0);
        EXPECT_EQ(traffic(), Lines{}) << "no commit for a record not read";

        spinTo(c.expressionCc, 44);
        EXPECT_EQ(traffic(), c.written(0));
        EXPECT_EQ(emulator->memory(c.address(0), c.recordSize), expected);
        EXPECT_EQ(emulator->memory(c.address(9), c.recordSize), chosen);
    }
}

// ---- A write the controller does not take whole ----

// The controller answers one block with a wrong code and keeps its old bytes
// there; the blocks after it still arrive. The record is not committed, the
// user is told, and the page shows what the controller holds, not the edit:
// otherwise the screen would show a value the controller never took, and the
// next change would write the rest of the unsent edit along with it.
TEST_F(GandrelPagesTest, ARefusedBlockIsToldAndThePageShowsWhatTheControllerHolds) {
    struct Case {
        const char* what;
        int address;  // the slot's
        int size;     // the record's
        int refused;  // the block's offset in the slot
        std::function<void()> edit;
        // What the page shows of the edited field, and the field's text
        // decoded from the record bytes the controller holds.
        std::function<wxString()> shown;
        std::function<wxString(const Bytes&)> held;
        std::function<Bytes()> workingCopy;
        wxComboBox* selector;  // whose text must show the held name; null for other fields
        const char* edited;    // what the edit entered
    };
    GandrelMain* const e = editor;
    const auto name = [](const Bytes& record, int offset) {
        const Bytes bytes = slice(record, offset, 32);
        return wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    const Case cases[] = {
        {"scene name", sceneAddress(5), kSceneSize, 0,
         [e] {
             e->m_scene_select->ChangeValue("Chorus");
             pressEnter(e->m_scene_select);
         },
         [e] { return e->m_scene_select->GetString(5); }, [&](const Bytes& r) { return name(r, 3); },
         [e] { return e->m_sceneRecord.encode(); }, editor->m_scene_select, "Chorus"},
        {"set-list name", setListAddress(0), kSetListSize, 96,
         [e] {
             e->m_list_select->ChangeValue("Tour");
             pressEnter(e->m_list_select);
         },
         [e] { return e->m_list_select->GetString(0); }, [&](const Bytes& r) { return name(r, kSetListNameOffset); },
         [e] { return e->m_setListRecord.encode(); }, editor->m_list_select, "Tour"},
        {"panel expression controller", panelAddress(0), kPanelSize, 32, [e] { spinTo(e->m_panel_exp_cc, 44); },
         [e] { return wxString::Format("%d", e->m_panel_exp_cc->GetValue()); },
         [](const Bytes& r) { return wxString::Format("%d", r[37]); }, [e] { return e->m_panelRecord.encode(); },
         nullptr, "44"},
    };
    choose(editor->m_scene_select, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int refusedAt = c.address + c.refused;
        const Bytes kept = emulator->memory(refusedAt, 32);
        auto refusedOnce = std::make_shared<bool>(false);
        emulator->setReplyFilter([=, this](const Report& request, std::vector<Report>& replies) {
            if (!*refusedOnce && request[0] == 0xB1 && (request[1] << 8 | request[2]) == refusedAt) {
                *refusedOnce = true;
                emulator->loadMemory(refusedAt, kept);
                replies.at(0).at(0) = 0x00;
            }
        });
        const std::size_t asked = prompter.requests().size();
        prompter.answerMessage(wxOK);
        mark();

        c.edit();
        answerAgain();

        ASSERT_TRUE(*refusedOnce) << "the edit wrote the record";
        for (const std::string& line : traffic()) {
            EXPECT_EQ(line.rfind("commit", 0), std::string::npos) << "committed: " << line;
        }
        ASSERT_EQ(prompter.requests().size(), asked + 1);
        const orvel::test::ScriptedPrompter::Request& told = prompter.requests().back();
        EXPECT_EQ(told.message, "Unable to Write Data to Device.");
        EXPECT_EQ(told.caption, orvel::kGandrelEditorName);
        EXPECT_TRUE(told.style & wxICON_ERROR);

        const Bytes held = emulator->memory(c.address, c.size);
        EXPECT_EQ(c.shown(), c.held(held)) << "the page shows what the controller holds";
        EXPECT_NE(c.held(held).Trim(), c.edited) << "the refused block keeps the field's old bytes";
        EXPECT_EQ(c.workingCopy(), held) << "the working copy is the record read again";
        if (c.selector != nullptr) {
            EXPECT_EQ(c.selector->GetValue(), c.held(held)) << "the name box shows the held name";
        }
    }

    // The next change writes the record the controller holds with that
    // change only, and commits it.
    mark();
    const std::size_t asked = prompter.requests().size();
    Bytes expected = panel(0);
    expected[38] = 3;
    spinTo(editor->m_panel_exp_min, 3);
    EXPECT_EQ(traffic(), panelWritten(0));
    EXPECT_EQ(panel(0), expected);
    EXPECT_EQ(prompter.requests().size(), asked) << "a write that went through tells nothing";
}

// ---- Paste in a name box ----

// The flag can be left over from a Control released in another window: the
// key itself must come with Control down.
TEST_F(GandrelPagesTest, PasteNeedsControlDownOnTheKeyItself) {
    struct Case {
        bool flag;
        bool controlDown;
        bool pastes;
    };
    const Case cases[] = {{true, false, false}, {false, true, false}, {true, true, true}};
    putOnClipboard("Pasted");
    const wxString name = editor->m_list_select->GetValue();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flag " << c.flag << ", Control " << c.controlDown);
        editor->m_list_select->ChangeValue(name);
        editor->m_list_select->SelectAll();
        editor->m_control_key_down = c.flag;
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.SetId(editor->m_list_select->GetId());
        key.SetEventObject(editor->m_list_select);
        key.m_keyCode = 'V';
        key.SetControlDown(c.controlDown);
        editor->m_list_select->GetEventHandler()->ProcessEvent(key);

        EXPECT_EQ(editor->m_list_select->GetValue(), c.pastes ? wxString("Pasted") : name);
        EXPECT_EQ(key.GetSkipped(), !c.pastes) << "a paste is consumed";
    }
    EXPECT_EQ(traffic(), Lines{});
}

// The box takes no more than its width: a longer text pastes what fits in
// place of the selection, and an empty clipboard leaves the box as it is.
TEST_F(GandrelPagesTest, PasteKeepsToTheBoxWidthAndNeedsText) {
    struct Case {
        wxComboBox* box;
        wxString clipboard;
        wxString before;
        long from, to;  // the selection
        wxString after;
    };
    const Case cases[] = {
        {editor->m_list_select, wxString('x', 40), "Old", 0, 3, wxString('x', 32)},
        {editor->m_list_select, "abcdef", wxString('n', 30), 30, 30, wxString('n', 30) + "ab"},
        {editor->m_macro_select, "Chorus Big Long", "Verse", 0, 5, "Chorus Big"},
        {editor->m_list_select, "", "Kept", 0, 4, "Kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->GetName() + " <- \"" + c.clipboard + "\"");
        putOnClipboard(c.clipboard);
        c.box->ChangeValue(c.before);
        c.box->SetSelection(c.from, c.to);
        editor->m_control_key_down = true;
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.SetId(c.box->GetId());
        key.SetEventObject(c.box);
        key.m_keyCode = 'V';
        key.SetControlDown(true);
        c.box->GetEventHandler()->ProcessEvent(key);
        EXPECT_EQ(c.box->GetValue(), c.after);
    }
    EXPECT_EQ(traffic(), Lines{});
}

// Real key presses on the test's own display and the real clipboard; waits
// on the key events coming back, never on time.
TEST_F(GandrelPagesTest, ControlVOverTheWholeNameReplacesItOnceAndEnterStoresIt) {
    wxComboBox* box = editor->m_list_select;
    auto released = std::make_shared<std::vector<int>>();
    box->Bind(wxEVT_KEY_UP, [released](wxKeyEvent& event) {
        released->push_back(event.GetKeyCode());
        event.Skip();
    });
    putOnClipboard("Pasted List");
    const Bytes before = setList(0);
    frame->Raise();
    box->SetFocus();
    ASSERT_TRUE(waitForToolkit([&] { return box->HasFocus(); })) << "the name box did not get the focus";
    box->SelectAll();

    // Control down, "V" down and up, Control up.
    wxUIActionSimulator input;
    input.Char('V', wxMOD_CONTROL);
    ASSERT_TRUE(waitForToolkit([&] { return std::count(released->begin(), released->end(), WXK_CONTROL) > 0; }))
        << "the Control key did not come back";
    flushToolkitEvents();

    EXPECT_EQ(box->GetValue(), "Pasted List");
    EXPECT_FALSE(editor->m_control_key_down);
    EXPECT_EQ(setList(0), before) << "stored before Enter";
    EXPECT_EQ(traffic(), Lines{});

    pressEnter(box);
    EXPECT_EQ(traffic(), setListWritten(0));
    EXPECT_EQ(slice(setList(0), kSetListNameOffset, 32), storedName("Pasted List", 32));
}

}  // namespace
