// The macro page of the foot-controller editor: choosing and renaming a
// macro and building its list of MIDI messages, one at a time through the
// macro editor dialog or as hexadecimal text over the clipboard. Every change
// is written to the controller at once; a change that would take the macro
// past its 49 bytes is refused.

#include "base/Prompts.h"
#include "midi/MacroText.h"
#include "midi/ui/GandrelMain.h"
#include "midi/ui/GandrelPageConstants.h"
#include "midi/ui/Macro_Editor.h"

#include <array>

using orvel::midi::MidiMacroMessage;

namespace {

constexpr int kCutKey = 88;  // "X"

// Whether the macro has room for a message of `newLength` bytes in place of
// one of `oldLength`; tells the user when it has not.
bool roomFor(const std::vector<MidiMacroMessage>& messages, std::int32_t newLength, std::int32_t oldLength = 0) {
    if (orvel::midi::macroHasRoomFor(messages, newLength, oldLength)) {
        return true;
    }
    orvel::prompter().message(orvel::midi::kMacroLimitText, orvel::midi::kMacroLimitCaption, wxOK | wxCENTRE);
    return false;
}

}  // namespace

// ---- Choosing and renaming ----

void GandrelMain::OnMacroSelected(wxCommandEvent& event) {
    event.Skip();
    const int n = event.GetSelection();
    if (n < 0 || static_cast<unsigned>(n) >= m_macro_select->GetCount()) {
        return;
    }
    m_currentMacro = n;
    if (!ReadMacro(n) && m_macroHeld >= 0) {
        // The page still shows the macro it held, with its messages: it stays
        // the current one, so nothing of it is written into the chosen slot.
        m_currentMacro = m_macroHeld;
        m_macro_select->SetSelection(m_macroHeld);
        m_macroMessages = orvel::midi::decodeMacro(m_macroRecord);
        RefreshMacroMessages();
    }
    UpdatePageStates();
}

void GandrelMain::OnMacroNameEntered(wxCommandEvent& event) {
    event.Skip();
    if (!MacroHeld()) {
        return;
    }
    const wxString text = m_macro_select->GetValue().Left(kMacroNameWidth);
    orvel::midi::MacroRecord renamed = m_macroRecord;
    renamed.setName(text);
    if (renamed.name == m_macroRecord.name) {
        return;
    }
    const auto item = static_cast<unsigned>(m_currentMacro);
    for (wxItemContainer* list : MacroLists()) {
        list->SetString(item, text);
    }
    m_macroRecord = renamed;
    WriteMacro();
}

// ---- The message list ----

int GandrelMain::RunMacroEditor(Macro_Editor& dialog) { return dialog.ShowModal(); }

bool GandrelMain::EditInMacroEditor(MidiMacroMessage& message) {
    Macro_Editor dialog(&message, this, wxID_ANY, "Macro Editor", wxDefaultPosition, wxSize(400, 300),
                        wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    return RunMacroEditor(dialog) == wxID_OK;
}

void GandrelMain::OnMacroListSelected(wxCommandEvent& event) { event.Skip(); }

void GandrelMain::OnMacroListDoubleClicked(wxCommandEvent& event) {
    event.Skip();
    const int selected = m_macro_listbox->GetSelection();
    if (selected != wxNOT_FOUND) {
        EditMacroMessage(selected);
    }
}

void GandrelMain::OnEditMessageClicked(wxCommandEvent& event) {
    event.Skip();
    const int selected = m_macro_listbox->GetSelection();
    if (selected != wxNOT_FOUND) {
        EditMacroMessage(selected);
    }
}

void GandrelMain::OnAddMessageClicked(wxCommandEvent& event) {
    event.Skip();
    if (!MacroHeld()) {
        return;
    }
    MidiMacroMessage message(orvel::midi::kControlChange, 0, 0, 64);
    if (!EditInMacroEditor(message) || !roomFor(m_macroMessages, message.byteLength())) {
        return;
    }
    m_macroMessages.push_back(message);
    WriteMacro();
    RefreshMacroMessages();
}

void GandrelMain::OnInsertMessageClicked(wxCommandEvent& event) {
    event.Skip();
    const int selected = m_macro_listbox->GetSelection();
    if (!MacroHeld() || selected == wxNOT_FOUND || static_cast<std::size_t>(selected) > m_macroMessages.size()) {
        return;
    }
    MidiMacroMessage message(orvel::midi::kControlChange, 0, 0, 64);
    if (!EditInMacroEditor(message) || !roomFor(m_macroMessages, message.byteLength())) {
        return;
    }
    m_macroMessages.insert(m_macroMessages.begin() + selected, message);
    WriteMacro();
    RefreshMacroMessages();
    m_macro_listbox->SetSelection(selected);
    m_macro_listbox->SetFocus();
}

void GandrelMain::EditMacroMessage(int index) {
    if (!MacroHeld() || index < 0 || static_cast<std::size_t>(index) >= m_macroMessages.size()) {
        return;
    }
    const MidiMacroMessage old = m_macroMessages[static_cast<std::size_t>(index)];
    MidiMacroMessage edited = old;
    if (!EditInMacroEditor(edited) || !roomFor(m_macroMessages, edited.byteLength(), old.byteLength())) {
        return;
    }
    m_macroMessages[static_cast<std::size_t>(index)] = edited;
    WriteMacro();
    RefreshMacroMessages();
    m_macro_listbox->SetSelection(index);
    m_macro_listbox->SetFocus();
}

void GandrelMain::OnRemoveMessageClicked(wxCommandEvent& event) {
    event.Skip();
    RemoveSelectedMessage();
}

void GandrelMain::RemoveSelectedMessage() {
    const int selected = m_macro_listbox->GetSelection();
    if (!MacroHeld() || selected == wxNOT_FOUND || static_cast<std::size_t>(selected) >= m_macroMessages.size()) {
        return;
    }
    m_macroMessages.erase(m_macroMessages.begin() + selected);
    RefreshMacroMessages();
    int next = wxNOT_FOUND;
    if (selected > 0) {
        next = selected - 1;
    } else if (m_macroMessages.size() >= 2) {
        next = 0;
    }
    if (next != wxNOT_FOUND) {
        m_macro_listbox->SetSelection(next);
        m_macro_listbox->SetFocus();
    }
    WriteMacro();
}

// ---- Keys on the message list ----

void GandrelMain::OnMacroListKeyDown(wxKeyEvent& event) {
    // The list's own key handling does not run.
    const int selected = m_macro_listbox->GetSelection();
    const int key = event.GetKeyCode();
    // As on the name boxes, a flag left from a Control released elsewhere
    // does not turn a plain letter into a clipboard action.
    if (m_control_key_down && event.ControlDown() && MacroHeld()) {
        if ((key == kCopyKey || key == kCutKey) && selected != wxNOT_FOUND &&
            static_cast<std::size_t>(selected) < m_macroMessages.size()) {
            PutOnClipboard(wxString::FromUTF8(m_macroMessages[static_cast<std::size_t>(selected)].hexText()));
            if (key == kCutKey) {
                RemoveSelectedMessage();
            }
        } else if (key == kPasteKey) {
            PasteMacroMessage(selected);
        }
    }
    if (key == WXK_DELETE) {
        RemoveSelectedMessage();
    }
    if (key == WXK_CONTROL) {
        m_control_key_down = true;
    }
}

void GandrelMain::PasteMacroMessage(int before) {
    const std::vector<std::uint8_t> bytes = orvel::midi::pastedBytes(ClipboardText().utf8_string());
    const MidiMacroMessage message = MidiMacroMessage::fromRawBytes(bytes);
    if (message.valid == 0) {
        return;
    }
    // The controller reads a System Exclusive message up to its first F7:
    // one with more after it, or with none, would not come back whole.
    if (message.type == orvel::midi::kSystemExclusive && !orvel::midi::isFramedSysEx(message.sysex)) {
        return;
    }
    if (!roomFor(m_macroMessages, message.byteLength())) {
        return;
    }
    const bool atSelection =
        before != wxNOT_FOUND && !m_macroMessages.empty() && static_cast<std::size_t>(before) <= m_macroMessages.size();
    if (atSelection) {
        m_macroMessages.insert(m_macroMessages.begin() + before, message);
    } else {
        m_macroMessages.push_back(message);
    }
    WriteMacro();
    RefreshMacroMessages();
    // GTK selects the first line of a list that takes the focus without a
    // selection: the focus goes to the list only with the pasted line
    // selected, so a paste at the end leaves nothing selected.
    if (atSelection) {
        m_macro_listbox->SetSelection(before);
        m_macro_listbox->SetFocus();
    }
}
