/*
 * Defines a kit editor with three knobs, two choices and a toggle on a model-262 block, each tied
 * to a block key by one row of a binding table. The constructor builds the controls first and then
 * hands the model and the table to the kit, so by then each id in the table belongs to a window. A
 * refresh of the controls passes through an override that counts it and notes whether polling was
 * paused, and a handler of the editor's own counts knob events, for tests to read.
 */
#pragma once
// A small editor built on the kit, as a product editor is: its own controls
// and ids on a model-262 block, and a binding table. The kit's tests and the
// widget gallery run it against emulated pedals.

#include "editors/kit/ControlBinding.h"
#include "editors/kit/wxtyKitEditor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/arrstr.h>
#include <wx/sizer.h>

#include <array>
#include <atomic>

namespace orvel::test {

class KitTestEditor : public wxtyKitEditor {
public:
    static constexpr int kModel = 262;
    enum : wxWindowID {
        // The other ids count up from here, so kRoutingChoice is 26206; a control inserted in the
        // middle renumbers those after it.
        kTimeKnob = 26201,
        kMixKnob,
        kSizeKnob,
        kEngineChoice,
        kClockToggle,
        kRoutingChoice,  // stored in the block only: never sent on its own
    };

    // Parameter ids as the model-262 device lists them.
    static constexpr std::array<ControlBinding, 6> kBindings{{
        {kTimeKnob, BoundControl::knob, "time_a", 0, 2},
        {kMixKnob, BoundControl::knob, "mix_a", 0, 3},
        {kSizeKnob, BoundControl::knob, "size_a", 0, 13},
        {kEngineChoice, BoundControl::choice, "engine_a", 0, 1},
        {kClockToggle, BoundControl::toggle, "midi_clock_sync", 0, 109},
        {kRoutingChoice, BoundControl::choice, "routing_option", 0, -1},
    }};

    explicit KitTestEditor(wxWindow* parent, wxWindowID id = wxID_ANY) {
        Create(parent, id, wxDefaultPosition, wxSize(560, 220), wxBORDER_NONE);
        // One column that grows both ways, so the content panel fills the editor at whatever size
        // its parent gives it.
        auto* sizer = new wxtyFlexGridSizer(0, 1, 0, 0);
        sizer->AddGrowableCol(0);
        sizer->AddGrowableRow(0);
        SetSizer(sizer);
        auto* content = new wxtyPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel");
        sizer->Add(content, 1, wxEXPAND, 0);

        auto* row = new wxBoxSizer(wxHORIZONTAL);
        time = knob(content, row, kTimeKnob, "Time", 0, 255);
        mix = knob(content, row, kMixKnob, "Mix", 0, 255);
        size = knob(content, row, kSizeKnob, "Size", 0, 15);

        auto* column = new wxBoxSizer(wxVERTICAL);
        engine = new wxtyCustomChoice(content, kEngineChoice, "Engine", wxDefaultPosition, wxSize(150, 26), 0, 4, 0);
        // The temporary array lives until the end of the statement, long enough for its strings to
        // be copied; the count must equal the array's length.
        engine->Set(wxArrayString(4, std::array<wxString, 4>{"Room", "Hall", "Plate", "Spring"}.data()));
        column->Add(engine, 0, wxBOTTOM, 8);
        routing = new wxtyCustomChoice(content, kRoutingChoice, "Routing", wxDefaultPosition, wxSize(150, 26), 0, 4, 0);
        routing->Set(wxArrayString(3, std::array<wxString, 3>{"Mono", "Stereo", "Split"}.data()));
        column->Add(routing, 0, wxBOTTOM, 8);
        clock = new wxtyCustomToggle(content, kClockToggle, "MIDI Clock", wxDefaultPosition, wxSize(150, 26), 0, 4);
        column->Add(clock);
        row->Add(column, 0, wxALL, 12);
        content->SetSizer(row);

        InitKit(kModel, kBindings);
        // An editor's own handler of a bound control, as a label beside a knob has.
        Bind(wxEVT_COLOR_KNOB_CHANGED, [this](wxSpinDoubleEvent& event) {
            ++ownKnobEvents;
            event.Skip();
        });
    }
    // Closed here, not left to the base destructor, because the object is still a KitTestEditor
    // and its controls and counters still exist.
    ~KitTestEditor() override { CloseKit(); }

    // The base call comes first, so the count rises only once the kit's own refresh has returned.
    void RefreshControls() override {
        wxtyKitEditor::RefreshControls();
        refreshes.fetch_add(1);
        pausedDuringLastRefresh = IsPollingPaused();
    }

    using wxtyKitEditor::QueueDeviceOperation;
    using wxtyKitEditor::SendParam;

    // Plain pointers: the controls are child windows, which the toolkit deletes with the editor.
    wxtyColorKnob* time = nullptr;
    wxtyColorKnob* mix = nullptr;
    wxtyColorKnob* size = nullptr;
    wxtyCustomChoice* engine = nullptr;
    wxtyCustomChoice* routing = nullptr;
    wxtyCustomToggle* clock = nullptr;
    std::atomic<int> refreshes{0};
    int ownKnobEvents = 0;
    bool pausedDuringLastRefresh = false;

private:
    // Stacks a knob over its caption and adds the pair to the row. Both windows are children of
    // the given parent, since a sizer only places windows. The knob starts at its minimum.
    static wxtyColorKnob* knob(wxWindow* parent, wxSizer* row, wxWindowID id, const wxString& caption, double minimum,
                               double maximum) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* control = new wxtyColorKnob(parent, id, wxDefaultPosition, wxSize(80, 90), 0, minimum, maximum, minimum);
        control->SetForegroundColour(wxColour(0, 122, 204));
        column->Add(control, 0, wxALIGN_CENTRE_HORIZONTAL);
        column->Add(new wxtyStaticText(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0, "staticText"), 0,
                    wxALIGN_CENTRE_HORIZONTAL);
        row->Add(column, 0, wxALL, 12);
        return control;
    }
};

}  // namespace orvel::test
