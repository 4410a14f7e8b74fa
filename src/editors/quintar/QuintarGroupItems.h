#pragma once
// Item makers shared by the effect groups of the lo-fi pedal's editor
// (tremolo to old gear): their knob colour, a knob over its caption, and the
// choice items and start selection the constructor gives.

#include "editors/kit/PanelItemMakers.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/arrstr.h>
#include <wx/sizer.h>

#include <initializer_list>

namespace orvel::quintar {

// The effect groups' knobs, face and ring.
inline builders::PanelStyle effectGroupStyle() {
    builders::PanelStyle style;
    style.knob = wxColour(255, 182, 0);
    return style;
}

inline builders::Keep keepIn(TY253_Quintar_Editor& editor) {
    return [&editor](wxWindow* w) { editor.KeepControl(w); };
}

// A knob over its white caption (no caption tip), kept by the editor.
inline builders::PanelItemSpec knobOverCaption(int id, const char* text, const char* start,
                                               const builders::Placement& place, builders::Keep keep) {
    return {.kind = builders::PanelItem::knobColumn,
            .id = id,
            .text = text,
            .size = wxSize(60, 50),
            .place = place,
            .start = start,
            .labelTip = "",
            .keep = std::move(keep)};
}

// The header spacer every group opens with.
inline builders::PanelItemSpec groupHeaderSpacer() {
    return builders::spacer(wxSize(5, 10), {0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5});
}

// A group narrower than its header would hide its ON/OFF switch: the group
// is kept at least as wide as the title and the switch, with their margins.
inline void keepHeaderVisible(wxtyCustomPanel& panel) {
    const int title = panel.GetTextExtent(panel.GetLabel()).x + 10;
    const int onOff = panel.HasSwitch() ? panel.GetTextExtent("OFF").x + 10 + 9 : 0;
    panel.GetSizer()->SetMinSize(wxSize(10 + title + onOff + 10, -1));
}

// A choice's items and its start selection (-1: nothing chosen, the choice
// shows its label); nothing is raised.
inline void startChoice(TY253_Quintar_Editor& editor, int id, std::initializer_list<const char*> items, int selection) {
    if (auto* choice = editor.ControlAs<wxtyCustomChoice>(id)) {
        wxArrayString list;
        for (const char* item : items) {
            list.Add(wxString::FromUTF8(item));
        }
        choice->Set(list);
        choice->SetSelection(selection);
    }
}

// A group switched off at start, without its event.
inline void startSwitchedOff(TY253_Quintar_Editor& editor, int id) {
    if (auto* panel = editor.ControlAs<wxtyCustomPanel>(id)) {
        panel->SetOn(false);
    }
}

}  // namespace orvel::quintar
