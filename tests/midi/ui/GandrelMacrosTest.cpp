// The foot-controller editor's macro page on an emulated controller: the
// message list built through the real macro editor dialog (driven in place of
// its modal run) and the clipboard keys, the macro's 49-byte limit, removing
// and its selection, renaming, and choosing another macro. What reaches the
// controller is checked byte for byte in its memory and as the blocks sent.

#include "ControlEvents.h"
#include "GandrelDeviceBed.h"
#include "GandrelMemory.h"

#include "midi/ui/Macro_Editor.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::test::click;
using orvel::test::doubleClick;
using orvel::test::pick;
using orvel::test::pressEnter;
using orvel::test::putOnClipboard;
using orvel::test::spinTo;

namespace midi = orvel::midi;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;
using orvel::sim::Report;
using orvel::test::choose;
using orvel::test::flushToolkitEvents;
using orvel::test::kMacroSize;
using orvel::test::macroAddress;
using orvel::test::waitForToolkit;

// Offsets inside a macro slot. The 10 name bytes fill 3 to 12, the message area runs from 13 to
// 62, and byte 63 holds the used length. The area is one byte wider than the 49-byte limit, so
// byte 62 stays zero even in a full macro.
constexpr int kNameOffset = 3;
constexpr int kNameWidth = 10;
constexpr int kMessagesOffset = 13;
constexpr int kUsedOffset = 63;
// Compared for equality with the box's text, so the two spaces after the full stop count.
constexpr const char* kLimitText = "Could not add MIDI Message.  Not enough memory available in this Macro.";
constexpr const char* kLimitCaption = "Macro Limit!";

// A macro slot with `messages` as its message area: the bytes from offset 13,
// zeros after them, their count as the used length.
Bytes withMessages(Bytes slot, const Bytes& messages) {
    // The whole area is cleared first, so a shorter list leaves nothing of a longer one behind:
    // going from 8 message bytes to 2 turns slot bytes 15 to 20 into zeros. Bytes 0 to 12 pass
    // through unchanged, which makes the result usable as the expected image of a full slot.
    // `messages` must fit the 50 bytes before the used length.
    std::fill(slot.begin() + kMessagesOffset, slot.begin() + kUsedOffset, 0);
    std::copy(messages.begin(), messages.end(), slot.begin() + kMessagesOffset);
    slot[kUsedOffset] = static_cast<std::uint8_t>(messages.size());
    return slot;
}

// The left operand is taken by value, so joining shared constants such as kMacro0 leaves them as
// they are.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// `count` Control Change messages on channel 1, controller 0, 1, 2, ...
Bytes controlChanges(int count) {
    Bytes bytes;
    // The controller number doubles as the line's index. A count of 16 gives 48 bytes in 16 lines,
    // ending with B0 0F 40. Counts up to 128 keep the data byte below 0x80, where status bytes
    // begin.
    for (int i = 0; i < count; ++i) {
        bytes = bytes + Bytes{0xB0, static_cast<std::uint8_t>(i), 0x40};
    }
    return bytes;
}

// Macro 0 of the programmed memory, as stored.
const Bytes kMacro0(orvel::sim::controller_image::kMacro0Messages.begin(),
                    orvel::sim::controller_image::kMacro0Messages.end());
// These three in order make up macro 0: 2 + 3 + 3 = 8 bytes. The low half of a status byte is the
// channel less one, so 0xB1 is channel 2 and 0x99 is channel 10.
const Bytes kProgramChange5{0xC0, 0x05};
const Bytes kControlChange7{0xB1, 0x07, 0x64};
const Bytes kNoteOn36{0x99, 0x24, 0x7F};

// What the whole write of macro n sends: its two blocks, no commit.
Lines macroWritten(int n) {
    // Uses the same text form as traffic(), so the two lists can be compared directly. The order
    // counts too: the block at the slot's start comes before the one 32 bytes further on.
    Lines lines;
    for (const int at : {macroAddress(n), macroAddress(n) + 32}) {
        char line[16];
        std::snprintf(line, sizeof line, "write %04X", at);
        lines.emplace_back(line);
    }
    return lines;
}

// ---- Events as the toolkit sends them ----

void keyDown(wxWindow* control, int key, bool controlDown) {
    // The event goes straight to the control's handler and no key-up follows it, so the handler
    // sees just the Control state given here, whatever the real keyboard is doing.
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.SetId(control->GetId());
    event.SetEventObject(control);
    event.m_keyCode = key;
    event.SetControlDown(controlDown);
    control->GetEventHandler()->ProcessEvent(event);
}

// Gives an empty string when the clipboard cannot be opened or holds no text. Each successful
// Open() is paired with Close(), since an open clipboard would block the next user of it.
wxString clipboardText() {
    wxTextDataObject data;
    if (wxTheClipboard->Open()) {
        wxTheClipboard->GetData(data);
        wxTheClipboard->Close();
    }
    return data.GetText();
}

// ---- The user in the macro editor ----

using DialogUser = std::function<int(Macro_Editor&)>;

// What the user sets in the dialog; -1 leaves a value as the dialog shows it.
struct InDialog {
    int type;
    int channel = -1;  // as shown, 1..16
    int data1 = -1;
    int data2 = -1;
};

// The type is picked first because the choice can bring new starting values with it: picking
// kSystemExclusive alone yields F0 00 01 6C F7. Values set before it could be replaced.
void enter(Macro_Editor& dialog, const InDialog& input) {
    pick(dialog.m_type, input.type);
    // Zero is a real value to enter and just negative numbers mean "leave it", so a Note Off given
    // as 16, 60, 0 does set its second data byte to 0.
    if (input.channel >= 0) {
        spinTo(dialog.m_channel, input.channel);
    }
    if (input.data1 >= 0) {
        spinTo(dialog.m_data1, input.data1);
    }
    if (input.data2 >= 0) {
        spinTo(dialog.m_data2, input.data2);
    }
}

// The user sets `input` and presses OK; the dialog ends with OK when it
// takes the message, as its OK button does.
DialogUser confirms(InDialog input) {
    // `input` is captured by value because the function runs later, inside the click that opens
    // the dialog, when the argument passed here is gone.
    return [input](Macro_Editor& dialog) {
        enter(dialog, input);
        // A message the dialog refuses ends as Cancel, so a test that expected it to be stored
        // fails on the missing write.
        return dialog.AcceptMessage() ? wxID_OK : wxID_CANCEL;
    };
}

DialogUser cancels(InDialog input) {
    // The values are entered but AcceptMessage() is not called, so the dialog's controls have
    // changed by the time it reports Cancel.
    return [input](Macro_Editor& dialog) {
        enter(dialog, input);
        return wxID_CANCEL;
    };
}

// The editor with the macro editor's modal run replaced by the test's user.
class MacroPageEditor : public GandrelMain {
public:
    using GandrelMain::GandrelMain;

    // None: the dialog must not open.
    DialogUser user;
    // Counts over the whole test; neither mark() nor show() resets it.
    int dialogsShown = 0;

protected:
    // Receives the real dialog as the editor prepared it, and the returned id takes the place of
    // the modal result. An unexpected opening is recorded as a non-fatal failure and answered with
    // Cancel, so the test goes on instead of hanging in a modal loop.
    int RunMacroEditor(Macro_Editor& dialog) override {
        ++dialogsShown;
        if (!user) {
            ADD_FAILURE() << "the macro editor opened";
            return wxID_CANCEL;
        }
        return user(dialog);
    }
};

// Holds the editor under two pointers: `page` for the scripted user and the dialog count, `editor`
// for what the base fixture and the tests share. A typical test calls show() or mark(), acts on a
// control, then compares traffic() and macro() with the expected blocks and slot image.
class GandrelMacrosTest : public orvel::test::GandrelDeviceBed {
protected:
    void SetUp() override {
        // Must come first: it fills the controller's memory, which the editor reads when it opens,
        // and creates the frame that becomes its parent.
        GandrelDeviceBed::SetUp();
        openedAt = bed.sent().size();
        // Stands in for open(), which would build a plain GandrelMain with the real modal run. The
        // frame owns the page as its child window, so TearDown destroys it along with the frame
        // and nothing here deletes it.
        page = new MacroPageEditor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.device());
        editor = page;
        flushToolkitEvents();
        // The tests that skip show() rely on macro 0 being loaded. A fatal failure in SetUp keeps
        // the test body from running.
        ASSERT_EQ(editor->m_currentMacro, 0);
        ASSERT_TRUE(editor->MacroHeld());
        // Drops the opening reads and anything else sent so far from what the test will compare.
        mark();
    }

    void mark() { markedAt = bed.sent().size(); }
    std::vector<Report> sentSinceMark() const {
        // The copy is kept in a local because both iterators must come from the same container.
        const std::vector<Report> all = bed.sent();
        return {all.begin() + static_cast<std::ptrdiff_t>(markedAt), all.end()};
    }
    // The write blocks sent since mark(); reads left out.
    Lines traffic() const {
        Lines lines;
        for (const Report& r : sentSinceMark()) {
            // Reads, and the identification that brings the controller back
            // in step after a missed reply, are left out.
            if (r.empty() || r[0] == orvel::test::kReadMemory || r[0] == orvel::test::kIdentify) {
                continue;
            }
            char line[32];
            if (r[0] == 0xB1) {
                // The address is sent high byte first: 0x12 in r[1] and 0x34 in r[2] print as
                // "write 1234".
                std::snprintf(line, sizeof line, "write %04X", r[1] << 8 | r[2]);
            } else {
                // Other reports are listed rather than ignored, so a commit or a stray command
                // makes a comparison with macroWritten() or an empty list fail.
                std::snprintf(line, sizeof line, "command %02X", r[0]);
            }
            lines.emplace_back(line);
        }
        return lines;
    }
    // The memory reads sent since mark(): address and length.
    Lines reads() const {
        Lines lines;
        for (const Report& r : sentSinceMark()) {
            if (!r.empty() && r[0] == orvel::test::kReadMemory) {
                char line[32];
                // Byte 3 of a read request is the length, printed in decimal, while the address is
                // in hexadecimal.
                std::snprintf(line, sizeof line, "read %04X %d", r[1] << 8 | r[2], r[3]);
                lines.emplace_back(line);
            }
        }
        return lines;
    }

    // Looks into the emulator's memory directly, so it shows what really arrived there and not
    // what the editor believes it stored.
    Bytes macro(int n) const { return emulator->memory(macroAddress(n), kMacroSize); }

    // Stores `messages` as macro n, chooses it and marks.
    void show(int n, const Bytes& messages) {
        // The slot is changed behind the editor's back; the choice that follows makes the editor
        // read it. Loops that call show() again for the macro already on display depend on that
        // choice reading the slot afresh.
        emulator->loadMemory(macroAddress(n), withMessages(macro(n), messages));
        choose(editor->m_macro_select, n);
        ASSERT_EQ(editor->m_currentMacro, n);
        ASSERT_TRUE(editor->MacroHeld());
        // The reads caused by the choice fall before the mark, so the caller starts with no
        // traffic. A failed assertion above leaves this helper but not the calling test.
        mark();
    }

    Lines rows() const {
        Lines lines;
        for (const wxString& row : editor->m_macro_listbox->GetStrings()) {
            lines.push_back(row.utf8_string());
        }
        return lines;
    }

    // The editor's own flag and the Control state carried by the key event are set separately,
    // because a paste needs both and the tests also try one without the other.
    void paste(bool flag = true, bool controlDown = true) {
        editor->m_control_key_down = flag;
        keyDown(editor->m_macro_listbox, 'V', controlDown);
    }

    // The limit box was the last thing asked, once since `before` requests.
    void expectLimitBox(std::size_t before) const {
        // Fatal on purpose: with no request recorded, the back() that follows would have no
        // element to return.
        ASSERT_EQ(prompter.requests().size(), before + 1) << "one box";
        const auto& box = prompter.requests().back();
        EXPECT_EQ(box.kind, orvel::test::ScriptedPrompter::Kind::Message);
        EXPECT_EQ(box.message, kLimitText);
        EXPECT_EQ(box.caption, kLimitCaption);
    }

    MacroPageEditor* page = nullptr;
    std::size_t markedAt = 0;
};

// ---- The 49-byte limit ----

TEST_F(GandrelMacrosTest, AFortyEightByteMacroTakesOneByteMoreAndThenNothing) {
    // 16 messages of 3 bytes make 48, so a one-byte Start still fits and brings the macro to
    // exactly 49.
    const Bytes full = controlChanges(16);
    show(4, full);
    page->user = confirms({midi::kStart});
    click(editor->m_macro_add_button);
    ASSERT_EQ(traffic(), macroWritten(4));
    // Built from the slot read back after the write, with the message area and length replaced. It
    // is the image that must survive each refused change below.
    const Bytes limit = withMessages(macro(4), full + Bytes{0xFA});
    ASSERT_EQ(macro(4), limit);
    ASSERT_EQ(macro(4)[kUsedOffset], 49);

    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // Every case would pass 49 bytes by a different route: adding, inserting or pasting a one-byte
    // message gives 50, a two-byte Song Select gives 51, and turning the one-byte Start into a
    // two-byte Program Change gives 49 - 1 + 2 = 50.
    const Case cases[] = {
        {"Add a Start",
         [&] {
             page->user = confirms({midi::kStart});
             click(editor->m_macro_add_button);
         }},
        {"Add a Song Select",
         [&] {
             page->user = confirms({midi::kSongSelect, -1, 3});
             click(editor->m_macro_add_button);
         }},
        {"Insert a Stop before line 0",
         [&] {
             page->user = confirms({midi::kStop});
             editor->m_macro_listbox->SetSelection(0);
             click(editor->m_macro_insert_button);
         }},
        {"Edit the Start into a Program Change",
         [&] {
             page->user = confirms({midi::kProgramChange, 1, 9});
             editor->m_macro_listbox->SetSelection(16);
             click(editor->m_macro_edit_button);
         }},
        {"Paste a Continue",
         [&] {
             putOnClipboard("FB");
             // With no line selected the paste would append, so the refusal here is about length
             // and not about position.
             editor->m_macro_listbox->SetSelection(wxNOT_FOUND);
             paste();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mark();
        const std::size_t asked = prompter.requests().size();
        // The answer has to be waiting before the action, because the box is asked for while the
        // click or key is still being handled.
        prompter.answerMessage(wxOK);
        c.act();
        expectLimitBox(asked);
        EXPECT_EQ(traffic(), Lines{});
        EXPECT_EQ(macro(4), limit);
        // The refused message must not stay in the list either: 16 Control Changes and the Start,
        // with the Start still last.
        EXPECT_EQ(editor->m_macro_listbox->GetCount(), 17u);
        EXPECT_EQ(rows().back(), "Start");
    }
}

TEST_F(GandrelMacrosTest, AFortySevenByteMacroRefusesThreeBytesMoreButTakesAnEditToFortyNine) {
    // 15 x 3 + 2 = 47 bytes. A 3-byte Control Change would make 50, one too many, although two
    // more bytes would fit.
    const Bytes messages = controlChanges(15) + kProgramChange5;
    show(2, messages);
    const Bytes before = macro(2);

    page->user = confirms({midi::kControlChange, 1, 1, 2});
    const std::size_t asked = prompter.requests().size();
    prompter.answerMessage(wxOK);
    click(editor->m_macro_add_button);
    expectLimitBox(asked);
    EXPECT_EQ(page->dialogsShown, 1) << "the user fills the dialog first";
    EXPECT_EQ(traffic(), Lines{});
    EXPECT_EQ(macro(2), before);

    // Line 3 (3 bytes) becomes the 5-byte SysEx the dialog offers: 47 - 3 + 5.
    editor->m_macro_listbox->SetSelection(3);
    // Just the type is given, so the bytes stored are the ones the dialog supplies for a new
    // System Exclusive message.
    page->user = confirms({midi::kSystemExclusive});
    click(editor->m_macro_edit_button);
    EXPECT_EQ(traffic(), macroWritten(2));
    const Bytes sysex{0xF0, 0x00, 0x01, 0x6C, 0xF7};
    const Bytes edited = withMessages(before, controlChanges(3) + sysex + Bytes(messages.begin() + 12, messages.end()));
    EXPECT_EQ(macro(2), edited);
    EXPECT_EQ(macro(2)[kUsedOffset], 49);
    EXPECT_EQ(rows()[3], "System Exclusive");
    EXPECT_EQ(editor->m_macro_listbox->GetSelection(), 3);
}

// ---- Removing ----

TEST_F(GandrelMacrosTest, RemovingALineSelectsTheOneBeforeItOrTheNewFirstOfTwoOrMore) {
    // The button and the Delete key are run over the same table, so they have to agree on the
    // bytes left and on the selection.
    enum class How { button, deleteKey };
    struct Case {
        const char* what;
        Bytes messages;
        int selected;
        Bytes left;
        int selectedAfter;
    };
    const Case cases[] = {
        {"the only line", kProgramChange5, 0, {}, wxNOT_FOUND},
        {"the first of two", kProgramChange5 + kControlChange7, 0, kControlChange7, wxNOT_FOUND},
        {"the first of three", kMacro0, 0, kControlChange7 + kNoteOn36, 0},
        {"the second of three", kMacro0, 1, kProgramChange5 + kNoteOn36, 0},
        {"the third of three", kMacro0, 2, kProgramChange5 + kControlChange7, 1},
    };
    for (const How how : {How::button, How::deleteKey}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << (how == How::button ? " by Remove" : " by Delete"));
            // Stores the case's messages again, since the round before has already removed a line
            // from this macro.
            show(7, c.messages);
            const Bytes before = macro(7);
            editor->m_macro_listbox->SetSelection(c.selected);
            if (how == How::button) {
                click(editor->m_macro_remove_button);
            } else {
                keyDown(editor->m_macro_listbox, WXK_DELETE, false);
            }
            EXPECT_EQ(traffic(), macroWritten(7));
            EXPECT_EQ(macro(7), withMessages(before, c.left));
            EXPECT_EQ(editor->m_macro_listbox->GetSelection(), c.selectedAfter);
            // The expected number of rows comes from decoding the remaining bytes, which gives
            // none for the empty list.
            EXPECT_EQ(editor->m_macro_listbox->GetCount(), midi::decodeMacroMessages(c.left, c.left.size()).size());
        }
    }
}

TEST_F(GandrelMacrosTest, RemoveWithNothingSelectedWritesNothing) {
    // Macro 0 is on display with its three messages, so a handler that fell back to some line
    // would shorten the list and send a write.
    editor->m_macro_listbox->SetSelection(wxNOT_FOUND);
    click(editor->m_macro_remove_button);
    keyDown(editor->m_macro_listbox, WXK_DELETE, false);
    EXPECT_EQ(traffic(), Lines{});
    EXPECT_EQ(editor->m_macro_listbox->GetCount(), 3u);
}

// ---- Add, Insert, Edit ----

TEST_F(GandrelMacrosTest, InsertEditAndDoubleClickNeedASelectedLine) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Insert", [&] { click(editor->m_macro_insert_button); }},
        {"Edit", [&] { click(editor->m_macro_edit_button); }},
        {"double click", [&] { doubleClick(editor->m_macro_listbox); }},
    };
    const Bytes before = macro(0);
    // `user` stays empty in this test, so a dialog that opened would be reported by RunMacroEditor
    // as well as by the count.
    editor->m_macro_listbox->SetSelection(wxNOT_FOUND);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(page->dialogsShown, 0);
        EXPECT_EQ(traffic(), Lines{});
        EXPECT_EQ(macro(0), before);
    }
}

TEST_F(GandrelMacrosTest, AddAppendsWhateverIsSelected) {
    struct Case {
        const char* what;
        int selected;
        InDialog input;
        Bytes added;
    };
    // The channel is entered as shown, so 16 becomes the F in 0x8F, and 60 is 0x3C. Song Position
    // carries no channel, which is why its entry leaves that at -1.
    const Case cases[] = {
        // The dialog's own start: Control Change 0 to 64 on channel 1.
        {"nothing selected, as the dialog starts", wxNOT_FOUND, {midi::kControlChange}, {0xB0, 0x00, 0x40}},
        {"line 0 selected", 0, {midi::kNoteOff, 16, 60, 0}, {0x8F, 0x3C, 0x00}},
        {"line 1 selected", 1, {midi::kSongPosition, -1, 1, 2}, {0xF2, 0x01, 0x02}},
    };
    // The cases build on one another, with no show() between them: the macro grows from 8 bytes to
    // 11, 14 and 17, well inside the limit.
    Bytes stored = kMacro0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes before = macro(0);
        editor->m_macro_listbox->SetSelection(c.selected);
        page->user = confirms(c.input);
        mark();
        click(editor->m_macro_add_button);
        stored = stored + c.added;
        EXPECT_EQ(traffic(), macroWritten(0));
        EXPECT_EQ(macro(0), withMessages(before, stored));
        EXPECT_EQ(rows().back(), midi::MidiMacroMessage::fromRawBytes(c.added).describe());
    }
    EXPECT_EQ(page->dialogsShown, 3);
}

TEST_F(GandrelMacrosTest, InsertEditAndDoubleClickWorkOnTheSelectedLineAndKeepItSelected) {
    struct Case {
        const char* what;
        std::function<void()> act;
        InDialog input;
        Bytes stored;
        int selectedAfter;
    };
    const Case cases[] = {
        {"Insert before line 1", [&] { click(editor->m_macro_insert_button); }, InDialog{midi::kProgramChange, 3, 40},
         kProgramChange5 + Bytes{0xC2, 0x28} + kControlChange7 + kNoteOn36, 1},
        {"Edit line 1", [&] { click(editor->m_macro_edit_button); }, InDialog{midi::kControlChange, -1, 8, 9},
         kProgramChange5 + Bytes{0xB1, 0x08, 0x09} + kNoteOn36, 1},
        {"double click on line 1", [&] { doubleClick(editor->m_macro_listbox); }, InDialog{midi::kStart},
         kProgramChange5 + Bytes{0xFA} + kNoteOn36, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts macro 0 back to its three messages, because each case changes what the next one
        // would start from.
        show(0, kMacro0);
        const Bytes before = macro(0);
        editor->m_macro_listbox->SetSelection(1);
        page->user = confirms(c.input);
        c.act();
        EXPECT_EQ(traffic(), macroWritten(0));
        EXPECT_EQ(macro(0), withMessages(before, c.stored));
        EXPECT_EQ(editor->m_macro_listbox->GetSelection(), c.selectedAfter);
    }
}

// The dialog edits a copy: whatever the user changed before Cancel stays out
// of the list and the controller.
TEST_F(GandrelMacrosTest, CancelInTheDialogKeepsTheList) {
    struct Case {
        const char* what;
        wxButton* button;
        int selected;
    };
    const Case cases[] = {
        {"Add", editor->m_macro_add_button, wxNOT_FOUND},
        {"Insert", editor->m_macro_insert_button, 1},
        {"Edit", editor->m_macro_edit_button, 1},
    };
    const Lines shown = rows();
    const Bytes before = macro(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor->m_macro_listbox->SetSelection(c.selected);
        // Differs from all three stored messages, so an entry that leaked past Cancel would show
        // in the rows.
        page->user = cancels({midi::kNoteOn, 5, 1, 2});
        click(c.button);
        EXPECT_EQ(traffic(), Lines{});
        EXPECT_EQ(rows(), shown);
        EXPECT_EQ(macro(0), before);
    }
    EXPECT_EQ(page->dialogsShown, 3);
    // The list still holds the macro as it was: a later write stores it whole.
    editor->m_macro_listbox->SetSelection(wxNOT_FOUND);
    // Adding a Stop sends the macro's messages as a whole, so a cancelled change hidden in the
    // editor's list would surface here. The result must be the original 8 bytes and FC, 9 in all.
    page->user = confirms({midi::kStop});
    click(editor->m_macro_add_button);
    EXPECT_EQ(macro(0), withMessages(before, kMacro0 + Bytes{0xFC}));
}

// ---- Clipboard keys ----

TEST_F(GandrelMacrosTest, ControlVPastesAFramedMessageAtTheSelectedLine) {
    struct Case {
        const char* text;
        int selected;
        bool flag;
        bool controlDown;
        Bytes stored;  // the macro's messages afterwards
        int selectedAfter;
    };
    // Clipboard text is read as hexadecimal with or without a leading zero: "7" is 0x07 and "64"
    // is 0x64, or 100. A paste goes in front of the selected line and the selection keeps its
    // number, so it ends up on the pasted message.
    const Case cases[] = {
        {"B0, 7, 64", 0, true, true, Bytes{0xB0, 0x07, 0x64} + kMacro0, 0},
        {"B0, 7, 64", 2, true, true, kProgramChange5 + kControlChange7 + Bytes{0xB0, 0x07, 0x64} + kNoteOn36, 2},
        // Too few bytes for a Program Change.
        {"C0", 0, true, true, kMacro0, 0},
        {"zz", 0, true, true, kMacro0, 0},
        {"", 0, true, true, kMacro0, 0},
        // The controller would read these up to their first F7, or past their end.
        {"F0, 01, F7, 02", wxNOT_FOUND, true, true, kMacro0, wxNOT_FOUND},
        {"F0, 01", wxNOT_FOUND, true, true, kMacro0, wxNOT_FOUND},
        // A flag left from a Control released elsewhere makes no paste of a
        // plain "V", nor does Control on the key without the flag.
        {"B0, 7, 64", 0, true, false, kMacro0, 0},
        {"B0, 7, 64", 0, false, true, kMacro0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" at " << c.selected << ", flag " << c.flag
                                          << ", Control " << c.controlDown);
        show(0, kMacro0);
        const Bytes before = macro(0);
        putOnClipboard(c.text);
        editor->m_macro_listbox->SetSelection(c.selected);
        paste(c.flag, c.controlDown);
        // A refused paste leaves the stored bytes equal to kMacro0, and then there must be no
        // write at all, not even one that stores the same bytes again.
        EXPECT_EQ(traffic(), c.stored == kMacro0 ? Lines{} : macroWritten(0));
        EXPECT_EQ(macro(0), withMessages(before, c.stored));
        EXPECT_EQ(editor->m_macro_listbox->GetSelection(), c.selectedAfter);
    }
    EXPECT_EQ(page->dialogsShown, 0);
}

// Control+V comes to a list that has the focus; a paste there must not make
// a line selected that was not, or the next Delete or paste would act on it.
TEST_F(GandrelMacrosTest, APasteWithNothingSelectedAppendsAndLeavesNothingSelected) {
    wxListBox* list = editor->m_macro_listbox;
    frame->Raise();
    list->SetFocus();
    // Focus arrives through the toolkit's events, not at the call, so the test waits for it;
    // without focus the case described above would not be tested.
    ASSERT_TRUE(waitForToolkit([&] { return list->HasFocus(); })) << "the message list did not get the focus";
    struct Case {
        const char* text;
        Bytes added;
    };
    // The second text is a complete System Exclusive message, starting with F0 and ending at its
    // one F7, so it is accepted as a single line.
    const Case cases[] = {{"B0, 7, 64", {0xB0, 0x07, 0x64}}, {"F0, 01, F7", {0xF0, 0x01, 0xF7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        show(0, kMacro0);
        const Bytes before = macro(0);
        putOnClipboard(c.text);
        // Cleared after show(), whose choice fills the list anew, and right before the paste, so
        // any line selected afterwards was selected by the paste.
        list->SetSelection(wxNOT_FOUND);
        paste();
        EXPECT_EQ(traffic(), macroWritten(0));
        EXPECT_EQ(macro(0), withMessages(before, kMacro0 + c.added));
        EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    }
}

TEST_F(GandrelMacrosTest, ControlCCopiesTheSelectedLineAndControlXAlsoRemovesIt) {
    const Bytes before = macro(0);
    // A known text makes a copy that should not happen visible, which an empty clipboard could not
    // do as clearly.
    putOnClipboard("untouched");
    // Set by hand because keyDown() sends single key events with no press of Control before them.
    editor->m_control_key_down = true;
    editor->m_macro_listbox->SetSelection(wxNOT_FOUND);
    keyDown(editor->m_macro_listbox, 'C', true);
    EXPECT_EQ(clipboardText(), "untouched") << "nothing selected, nothing copied";

    editor->m_macro_listbox->SetSelection(1);
    keyDown(editor->m_macro_listbox, 'C', true);
    EXPECT_EQ(clipboardText(), "B1, 7, 64");
    EXPECT_EQ(traffic(), Lines{});

    editor->m_macro_listbox->SetSelection(2);
    keyDown(editor->m_macro_listbox, 'X', true);
    EXPECT_EQ(clipboardText(), "99, 24, 7F");
    EXPECT_EQ(traffic(), macroWritten(0));
    EXPECT_EQ(macro(0), withMessages(before, kProgramChange5 + kControlChange7));
    // The last of three lines was cut, so the selection moves to the line before it, as with
    // Remove.
    EXPECT_EQ(editor->m_macro_listbox->GetSelection(), 1);

    // A copied line pastes back as the same message.
    mark();
    // The clipboard still holds the cut Note On. With nothing selected it is appended, which is
    // where it stood before, so the macro becomes equal to kMacro0 again.
    editor->m_macro_listbox->SetSelection(wxNOT_FOUND);
    keyDown(editor->m_macro_listbox, 'V', true);
    EXPECT_EQ(traffic(), macroWritten(0));
    EXPECT_EQ(macro(0), withMessages(before, kMacro0));
}

// Real key presses on the test's own display and the real clipboard; waits on
// the Control key coming back up, never on time.
TEST_F(GandrelMacrosTest, ControlCThenControlVWithTheKeyboardDuplicatesALineOnce) {
    wxListBox* list = editor->m_macro_listbox;
    auto released = std::make_shared<int>(0);
    // The handler shares ownership of the counter because the list outlives this function's
    // locals: it is destroyed with the frame in TearDown.
    list->Bind(wxEVT_KEY_UP, [released](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_CONTROL) {
            ++*released;
        }
        // Passes the event on, so the editor still sees Control come up. Without it the check at
        // the end that the flag is cleared could fail.
        event.Skip();
    });
    const Bytes before = macro(0);
    frame->Raise();
    list->SetFocus();
    ASSERT_TRUE(waitForToolkit([&] { return list->HasFocus(); })) << "the message list did not get the focus";
    list->SetSelection(1);

    wxUIActionSimulator input;
    input.Char('C', wxMOD_CONTROL);
    // Control is released last, so its key-up shows that the whole key combination has come
    // through. The flush after it handles what is still queued before the traffic is checked.
    ASSERT_TRUE(waitForToolkit([&] { return *released == 1; })) << "the Control key did not come back";
    flushToolkitEvents();
    EXPECT_EQ(traffic(), Lines{});
    EXPECT_EQ(clipboardText(), "B1, 7, 64");

    input.Char('V', wxMOD_CONTROL);
    ASSERT_TRUE(waitForToolkit([&] { return *released == 2; })) << "the Control key did not come back";
    flushToolkitEvents();

    EXPECT_EQ(traffic(), macroWritten(0)) << "one paste, one write";
    EXPECT_EQ(macro(0), withMessages(before, kProgramChange5 + kControlChange7 + kControlChange7 + kNoteOn36));
    EXPECT_EQ(list->GetCount(), 4u);
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_FALSE(editor->m_control_key_down);
}

// ---- Renaming ----

TEST_F(GandrelMacrosTest, ANewNameIsStoredPaddedAndShownInEveryMacroList) {
    show(3, {});
    // wxItemContainer is the base shared by the different list controls, so one loop can check
    // them all. Item n of each list stands for macro n.
    const std::array<wxItemContainer*, 11> lists{
        editor->m_macro_select,  editor->m_scene_macro_id, editor->m_panel_setup_id, editor->m_fs1_macro_on,
        editor->m_fs1_macro_off, editor->m_fs2_macro_on,   editor->m_fs2_macro_off,  editor->m_fs3_macro_on,
        editor->m_fs3_macro_off, editor->m_fs4_macro_on,   editor->m_fs4_macro_off};
    struct Case {
        const char* typed;
        const char* stored;  // null: nothing written
        const char* shown;
    };
    // The order matters: the second and third entries count as no change because the first has
    // already stored "Verse". The last text has 16 characters and is cut to 10.
    const Case cases[] = {
        {"Verse", "Verse     ", "Verse"},
        // The same name, with or without its padding, is no change.
        {"Verse", nullptr, "Verse"},
        {"Verse     ", nullptr, "Verse"},
        {"Chorus Long Name", "Chorus Lon", "Chorus Lon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const Bytes before = macro(3);
        // Taken before the rename, so a change that reached the neighbouring item would show.
        const std::vector<wxString> others = [&] {
            std::vector<wxString> items;
            for (wxItemContainer* list : lists) {
                items.push_back(list->GetString(2));
            }
            return items;
        }();
        mark();
        // The box's own limit stops typing at 10; the handler must cut what
        // reaches it all the same.
        editor->m_macro_select->SetMaxLength(0);
        // ChangeValue() sets the text without sending a text event, so the Enter below is what
        // triggers the rename.
        editor->m_macro_select->ChangeValue(c.typed);
        ASSERT_EQ(editor->m_macro_select->GetValue(), c.typed);
        pressEnter(editor->m_macro_select);

        Bytes expected = before;
        if (c.stored != nullptr) {
            // Copies exactly the 10 padded characters into slot bytes 3 to 12; the string's
            // terminating zero is not part of the stored name.
            std::copy_n(c.stored, kNameWidth, expected.begin() + kNameOffset);
        }
        EXPECT_EQ(traffic(), c.stored != nullptr ? macroWritten(3) : Lines{});
        EXPECT_EQ(macro(3), expected);
        for (std::size_t i = 0; i < lists.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lists[i]->GetString(3), c.shown);
            EXPECT_EQ(lists[i]->GetString(2), others[i]) << "only the current macro's item changes";
        }
    }
}

// ---- Choosing another macro ----

TEST_F(GandrelMacrosTest, ChoosingAMacroReadsItsSlotAndShowsIt) {
    struct Case {
        int n;
        Bytes messages;
        Lines rows;
    };
    const Case cases[] = {
        {1, {}, {}},
        {5, Bytes{0xF3, 0x05} + Bytes{0xFA}, {"Song Select 5", "Start"}},
        {126, kControlChange7, {"Continuous Controller Ch. 2 7 100"}},
        {0, kMacro0, {"Program Change Ch. 1 5", "Continuous Controller Ch. 2 7 100", "Note On Ch. 10 36 127"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The slot changes after the editor has opened, so the expected rows can appear only if
        // the choice reads the controller again.
        emulator->loadMemory(macroAddress(c.n), withMessages(macro(c.n), c.messages));
        mark();
        choose(editor->m_macro_select, c.n);

        char first[16], second[16];
        std::snprintf(first, sizeof first, "read %04X 32", macroAddress(c.n));
        std::snprintf(second, sizeof second, "read %04X 32", macroAddress(c.n) + 32);
        // The slot comes in two halves of 32 bytes, the lower one first, and a repeated or
        // additional read would fail the comparison.
        EXPECT_EQ(reads(), (Lines{first, second}));
        EXPECT_EQ(traffic(), Lines{}) << "a macro has no commit";
        EXPECT_EQ(editor->m_currentMacro, c.n);
        EXPECT_EQ(editor->m_macro_id_label->GetLabel(), wxString::Format("%d", c.n));
        EXPECT_EQ(rows(), c.rows);
    }
}

// The page still shows the macro it held: the chosen number must not become
// current, or the next change would write that macro's messages into it.
TEST_F(GandrelMacrosTest, AMacroThatDoesNotComeLeavesTheShownOneCurrent) {
    show(3, kMacro0);
    const Lines shown = rows();
    const Bytes chosen = macro(9);
    const Bytes held = macro(3);

    // With 0 as the limit the very first read already goes unanswered, so nothing of macro 9
    // reaches the editor.
    stopAnsweringAfter(0);
    choose(editor->m_macro_select, 9);
    // Replies are restored before the checks, so the removal further down runs against a
    // controller that answers again.
    answerAgain();

    EXPECT_EQ(editor->m_currentMacro, 3);
    // choose() had moved the selector to 9, so the editor has to set it back to the macro it still
    // holds.
    EXPECT_EQ(editor->m_macro_select->GetSelection(), 3);
    EXPECT_EQ(editor->m_macro_id_label->GetLabel(), "3");
    EXPECT_EQ(rows(), shown);
    EXPECT_EQ(traffic(), Lines{});

    editor->m_macro_listbox->SetSelection(0);
    // Makes the next change after the failed choice. Its two blocks must go to slot 3 with 3 + 3 =
    // 6 message bytes left, and slot 9 must keep its bytes.
    click(editor->m_macro_remove_button);
    EXPECT_EQ(traffic(), macroWritten(3));
    EXPECT_EQ(macro(3), withMessages(held, kControlChange7 + kNoteOn36));
    EXPECT_EQ(macro(9), chosen);
}

}  // namespace
