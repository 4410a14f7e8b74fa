// The macro editor dialog on its own, created without a modal run on a
// message the test owns: what it shows of a message, which controls each
// message type uses, how its controls change the message, and what it does
// with the System Exclusive text when the user confirms.

#include "ControlEvents.h"
#include "midi/MidiMacroMessage.h"
#include "midi/ui/Macro_Editor.h"
#include "support/GuiTest.h"
#include "support/LayoutAudit.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using orvel::test::pick;
using orvel::test::spinTo;

using Bytes = std::vector<std::uint8_t>;
using orvel::midi::MidiMacroMessage;
namespace midi = orvel::midi;

// Text the box holds when a channel message is opened, although it is disabled there. The bytes it
// spells are also the first SysEx case below, so the two must change together.
constexpr const char* kExample = "F0, 00, 01, 6C, F7";
constexpr const char* kErrorCaption = "SysEx Entry Error";
constexpr const char* kFormattingError =
    "Sysex Entry Error.  Please check formatting.  MIDI data bytes should be entered in Hexadecimal format and "
    "separated by commas";
constexpr const char* kFramingError =
    "Sysex Entry Error.  Sysex Messages need to begin with data value F0 and end with value F7";

// Holds one dialog at a time. open() overwrites the pointer and TearDown destroys just the last
// dialog, so a test that opens several must destroy each one and null the pointer before the next.
class MacroEditorTest : public ::testing::Test {
protected:
    // Runs after the test body has returned, when the test's local message is already gone, so
    // destroying the dialog must not touch the message. Destroy() on a top-level window defers the
    // deletion, hence the flush after it.
    void TearDown() override {
        if (dialog != nullptr) {
            dialog->Destroy();
        }
        orvel::test::flushToolkitEvents();
    }

    // The dialog gets the message's address and edits it in place, so the message has to outlive
    // every use of the returned editor.
    Macro_Editor& open(MidiMacroMessage& message) {
        dialog = new Macro_Editor(&message, nullptr, wxID_ANY, "Macro Editor", wxDefaultPosition, wxSize(400, 300),
                                  wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
        return *dialog;
    }

    // The controls the dialog has enabled, by role, top to bottom.
    std::string enabled() const {
        std::string roles;
        // The order here is the order of words in the result, which tests compare as one exact
        // string: a Program Change gives "channel data1", and no enabled control gives an empty
        // string.
        const std::pair<wxWindow*, const char*> controls[] = {{dialog->m_channel, "channel"},
                                                              {dialog->m_data1, "data1"},
                                                              {dialog->m_data2, "data2"},
                                                              {dialog->m_sysex, "sysex"}};
        for (const auto& [control, role] : controls) {
            if (control->IsEnabled()) {
                roles += roles.empty() ? role : std::string(" ") + role;
            }
        }
        return roles;
    }

    // Collects the message boxes AcceptMessage() raises. It lives for the whole test, so its
    // requests add up over a test's cases.
    orvel::test::ScriptedPrompter prompter;
    Macro_Editor* dialog = nullptr;
};

TEST_F(MacroEditorTest, ASysExMessageShowsItsBytesAndGetsTheDefaultChannelAndData) {
    // The second case has a byte below 0x10, which must show padded and in upper case: 0x0A
    // becomes "0A".
    const Bytes shown[] = {{0xF0, 0x00, 0x01, 0x6C, 0xF7}, {0xF0, 0x7E, 0x0A, 0xF7}};
    const char* texts[] = {kExample, "F0, 7E, 0A, F7"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(texts[i]);
        MidiMacroMessage message(midi::kSystemExclusive, shown[i]);
        // Values unlike the defaults, so that the 0 and {0, 64} found later can have come only
        // from opening the dialog.
        message.channel = 5;
        message.data = {9, 10};
        Macro_Editor& editor = open(message);

        EXPECT_EQ(editor.m_type->GetSelection(), midi::kSystemExclusive);
        EXPECT_EQ(editor.m_sysex->GetValue(), texts[i]);
        EXPECT_EQ(editor.m_channel->GetValue(), 1);
        EXPECT_EQ(editor.m_data1->GetValue(), 0);
        EXPECT_EQ(editor.m_data2->GetValue(), 64);
        // Opening writes to the message itself, before any user action: channel 5 becomes 0 and
        // data {9, 10} becomes {0, 64}. The control shows that channel as 1.
        EXPECT_EQ(message.channel, 0);
        EXPECT_EQ(message.data, (Bytes{0, 64}));
        EXPECT_EQ(message.sysex, shown[i]) << "opening changes no SysEx byte";
        EXPECT_EQ(enabled(), "sysex");
        dialog->Destroy();
        // Without this, TearDown would call Destroy() again on a dialog already given up.
        dialog = nullptr;
    }
}

TEST_F(MacroEditorTest, AChannelMessageShowsItsChannelFromOneAndItsData) {
    struct Case {
        MidiMacroMessage message;
        int channel, data1, data2;
        const char* enabled;
    };
    // The channel is stored from 0 and shown from 1, so 15 shows as 16. The Program Change is
    // built with a single data value, and the missing second one shows as 0, not as the 64 a SysEx
    // message gets.
    const Case cases[] = {
        // What Add and Insert open the dialog on.
        {{midi::kControlChange, 0, 0, 64}, 1, 0, 64, "channel data1 data2"},
        {{midi::kNoteOff, 15, 36, 127}, 16, 36, 127, "channel data1 data2"},
        {{midi::kProgramChange, 9, 5}, 10, 5, 0, "channel data1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.describe());
        // The dialog edits this copy, which leaves the case's own message as the reference for the
        // encoded bytes.
        MidiMacroMessage message = c.message;
        Macro_Editor& editor = open(message);

        EXPECT_EQ(editor.m_type->GetCount(), 11u);
        // The list index is compared directly with the type's enum value, so the order of the list
        // and of the enum must agree.
        EXPECT_EQ(editor.m_type->GetSelection(), c.message.type);
        EXPECT_EQ(editor.m_channel->GetValue(), c.channel);
        EXPECT_EQ(editor.m_data1->GetValue(), c.data1);
        EXPECT_EQ(editor.m_data2->GetValue(), c.data2);
        EXPECT_EQ(enabled(), c.enabled);
        EXPECT_FALSE(editor.m_sysex->IsEnabled());
        EXPECT_EQ(editor.m_sysex->GetValue(), kExample);
        EXPECT_TRUE(editor.m_sysex->IsMultiLine());
        EXPECT_EQ(message.encode(), c.message.encode()) << "opening changes no MIDI byte";
        dialog->Destroy();
        dialog = nullptr;
    }
}

TEST_F(MacroEditorTest, TheValuesKeepToMidiRanges) {
    MidiMacroMessage message(midi::kControlChange, 0, 0, 64);
    Macro_Editor& editor = open(message);
    EXPECT_EQ(editor.m_channel->GetMin(), 1);
    EXPECT_EQ(editor.m_channel->GetMax(), 16);
    // MIDI data bytes carry seven bits, hence 127 as the top.
    for (wxSpinCtrl* data : {editor.m_data1, editor.m_data2}) {
        EXPECT_EQ(data->GetMin(), 0);
        EXPECT_EQ(data->GetMax(), 127);
    }
}

// Each type enables exactly what its MIDI message carries, whatever type
// was shown before it; the item chosen is the message's type.
TEST_F(MacroEditorTest, EachTypeEnablesTheControlsItsMessageUses) {
    struct Case {
        const char* name;
        midi::MidiMessageType type;
        const char* enabled;
    };
    const Case cases[] = {
        {"Continuous Controller", midi::kControlChange, "channel data1 data2"},
        {"Program Change", midi::kProgramChange, "channel data1"},
        {"Note ON", midi::kNoteOn, "channel data1 data2"},
        {"Note OFF", midi::kNoteOff, "channel data1 data2"},
        {"Pitch Bend", midi::kPitchBend, "channel data1 data2"},
        {"System Exclusive", midi::kSystemExclusive, "sysex"},
        {"Start", midi::kStart, ""},
        {"Stop", midi::kStop, ""},
        {"Continue", midi::kContinue, ""},
        {"Song Position", midi::kSongPosition, "data1 data2"},
        {"Song Select", midi::kSongSelect, "data1"},
    };
    // Channel 3 and data {7, 100} differ from the defaults, so a type change that reset them would
    // show.
    MidiMacroMessage message(midi::kControlChange, 3, 7, 100);
    Macro_Editor& editor = open(message);
    // Keeps the table complete: a type added to the list without a case here stops the test.
    ASSERT_EQ(editor.m_type->GetCount(), std::size(cases));
    // Forwards, then backwards, so every type follows two different ones.
    for (const bool backwards : {false, true}) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // Backwards, i = 0 gives the last of the 11 cases, index 10. The turn therefore picks
            // Song Select twice running, which covers choosing the type already shown.
            const Case& c = cases[backwards ? std::size(cases) - 1 - i : i];
            SCOPED_TRACE(c.name);
            pick(editor.m_type, c.type);
            EXPECT_EQ(editor.m_type->GetString(static_cast<unsigned>(c.type)), c.name);
            EXPECT_EQ(enabled(), c.enabled);
            EXPECT_EQ(message.type, c.type);
            // Passing through System Exclusive must keep the channel and data too, unlike opening
            // the dialog on a SysEx message, which resets both.
            EXPECT_EQ(message.channel, 3) << "a type change keeps the channel";
            EXPECT_EQ(message.data, (Bytes{7, 100})) << "a type change keeps the data";
        }
    }
}

// Both data values share one id: a change of either runs both handlers, and
// each must read its own control.
TEST_F(MacroEditorTest, AChangeOfEitherDataValueStoresBoth) {
    struct Case {
        const char* which;
        bool first;
    };
    for (const Case& c : {Case{"data 1", true}, Case{"data 2", false}}) {
        SCOPED_TRACE(c.which);
        MidiMacroMessage message(midi::kNoteOn, 0, 0, 64);
        Macro_Editor& editor = open(message);
        // Setting a spin control's value from code raises no change event, so 11 and 22 sit in the
        // controls until spinTo() changes one of them. With data 1 spun to 33 the message must
        // hold {33, 22}: the 22 arrives only if the other value's handler ran as well.
        editor.m_data1->SetValue(11);
        editor.m_data2->SetValue(22);
        spinTo(c.first ? editor.m_data1 : editor.m_data2, c.first ? 33 : 44);

        EXPECT_EQ(message.data, c.first ? (Bytes{33, 22}) : (Bytes{11, 44}));
        EXPECT_EQ(message.channel, 0);
        dialog->Destroy();
        dialog = nullptr;
    }
}

TEST_F(MacroEditorTest, TheChannelIsStoredFromZero) {
    MidiMacroMessage message(midi::kPitchBend, 0, 0, 64);
    Macro_Editor& editor = open(message);
    spinTo(editor.m_channel, 16);
    EXPECT_EQ(message.channel, 15);
    // Pitch Bend's status byte is 0xE0 with the channel in the low four bits, so stored channel 15
    // gives 0xEF.
    EXPECT_EQ(message.encode(), (Bytes{0xEF, 0, 64}));
    spinTo(editor.m_channel, 1);
    EXPECT_EQ(message.channel, 0);
}

// A macro read from the controller holds one data byte for Song Select: the
// dialog must not read a second one that is not there, and what it leaves
// must still be the same MIDI message.
TEST_F(MacroEditorTest, ASongSelectFromTheControllerOpensAndIsAcceptedUnchanged) {
    const Bytes stored{0xF3, 0x05};
    const std::vector<MidiMacroMessage> read = midi::decodeMacroMessages(stored, stored.size());
    ASSERT_EQ(read.size(), 1u);
    MidiMacroMessage message = read.front();
    ASSERT_EQ(message.type, midi::kSongSelect);
    // If decoding ever padded the data to two values, the rest would pass without testing the
    // short message.
    ASSERT_EQ(message.data.size(), 1u) << "the case this test guards";

    Macro_Editor& editor = open(message);
    EXPECT_EQ(editor.m_type->GetSelection(), midi::kSongSelect);
    EXPECT_EQ(editor.m_data1->GetValue(), 5);
    EXPECT_EQ(editor.m_data2->GetValue(), 0);
    EXPECT_EQ(enabled(), "data1");
    // Spinning to the value already shown still runs the handlers that store the data, so a plain
    // touch of the control is covered too.
    spinTo(editor.m_data1, 5);
    EXPECT_TRUE(editor.AcceptMessage());
    // Compares encoded bytes, not the data vector, so a second value stored by the handlers is
    // allowed as long as it is not sent.
    EXPECT_EQ(message.encode(), stored);
    EXPECT_EQ(message.describe(), "Song Select 5");
}

TEST_F(MacroEditorTest, AcceptingASysExTakesTheBytesOfAGoodTextAndTellsWhatIsWrongWithABadOne) {
    struct Case {
        midi::MidiMessageType type;
        const char* text;
        bool accepted;
        const char* box;  // null: none
        Bytes sysex;      // the message's bytes afterwards
    };
    // Differs from every text in the table, so a refused text that still overwrote the message
    // would be noticed.
    const Bytes before{0xF0, 0x11, 0xF7};
    // One digit and a missing space after a comma are accepted, while a space or line break before
    // a comma, or an empty entry, is a formatting error. An empty text counts as bad framing, as
    // does an F7 before the end.
    const Case cases[] = {
        {midi::kSystemExclusive, "F0, 7E, 7F, 09, 01, F7", true, nullptr, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
        {midi::kSystemExclusive, "F0,1,F7", true, nullptr, {0xF0, 0x01, 0xF7}},
        {midi::kSystemExclusive, "F0 ,F7", false, kFormattingError, before},
        {midi::kSystemExclusive, "F0,,F7", false, kFormattingError, before},
        {midi::kSystemExclusive, "F0, 7E\n, F7", false, kFormattingError, before},
        {midi::kSystemExclusive, "01, F7", false, kFramingError, before},
        {midi::kSystemExclusive, "", false, kFramingError, before},
        {midi::kSystemExclusive, "F0, F7, 01, F7", false, kFramingError, before},
        // Other types never look at the text.
        {midi::kControlChange, "not hex", true, nullptr, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MidiMacroMessage message(midi::kSystemExclusive, before);
        Macro_Editor& editor = open(message);
        pick(editor.m_type, c.type);
        editor.m_sysex->ChangeValue(c.text);
        // The prompter is shared by all cases, so each counts from the requests already there.
        const std::size_t asked = prompter.requests().size();
        // The answer has to be queued before AcceptMessage(), which raises its box before
        // returning.
        if (c.box != nullptr) {
            prompter.answerMessage(wxOK);
        }

        EXPECT_EQ(editor.AcceptMessage(), c.accepted);
        EXPECT_EQ(message.sysex, c.sysex);
        ASSERT_EQ(prompter.requests().size(), asked + (c.box != nullptr ? 1 : 0));
        if (c.box != nullptr) {
            const auto& request = prompter.requests().back();
            EXPECT_EQ(request.message, c.box);
            EXPECT_EQ(request.caption, kErrorCaption);
            // Masked so that further flags, such as an icon, do not matter.
            EXPECT_EQ(request.style & (wxOK | wxCENTRE), wxOK | wxCENTRE);
        }
        dialog->Destroy();
        dialog = nullptr;
    }
}

// A message changed to SysEx in the dialog starts from the example text, and
// confirming it stores those bytes.
TEST_F(MacroEditorTest, AMessageTurnedIntoSysExTakesTheExampleText) {
    MidiMacroMessage message(midi::kControlChange, 0, 0, 64);
    Macro_Editor& editor = open(message);
    pick(editor.m_type, midi::kSystemExclusive);
    EXPECT_EQ(enabled(), "sysex");
    // The message has no SysEx bytes of its own until now; accepting reads them from the example
    // text already in the box.
    EXPECT_TRUE(editor.AcceptMessage());
    EXPECT_EQ(message.type, midi::kSystemExclusive);
    EXPECT_EQ(message.encode(), (Bytes{0xF0, 0x00, 0x01, 0x6C, 0xF7}));
    EXPECT_EQ(message.byteLength(), 5);
}

// Shown as the foot-controller editor shows it, on a System Exclusive
// message and on a channel
// message: every text whole, readable and in reach.
TEST_F(MacroEditorTest, EveryControlShowsWholeAndReads) {
    // Taken by value because the dialog edits the message. The note message uses the top of each
    // range, shown as 16, 127 and 127, the widest numbers its controls must fit.
    for (MidiMacroMessage message : {MidiMacroMessage{midi::kSystemExclusive, Bytes{0xF0, 0x00, 0x01, 0x6C, 0xF7}},
                                     MidiMacroMessage{midi::kNoteOn, 15, 127, 127}}) {
        SCOPED_TRACE(message.describe());
        // Created before the dialog, so warnings raised while building it are caught as well.
        orvel::test::GtkWarnings gtk;
        Macro_Editor& editor = open(message);
        editor.Show();
        // Lets the toolkit finish showing and laying out the window before its controls are
        // measured.
        orvel::test::flushToolkitEvents();
        const std::vector<std::string> faults = orvel::test::auditLayout(editor, true);
        EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
        EXPECT_TRUE(gtk.messages().empty()) << orvel::test::joinLines(gtk.messages());
        dialog->Destroy();
        dialog = nullptr;
        orvel::test::flushToolkitEvents();
    }
}

}  // namespace
