// The editor's event connections: one table, one row per (window id, event
// type), each naming its handler. Families of like controls (ten bands,
// four external-control slots) share one handler per event type, which finds
// its band or slot from the sender's position in the family's list; slots 3
// and 4 share their window ids, so a shared id gets one row and each event
// runs its handler once. The graph's point events are caught whatever the
// graph's id, and are connected last.
//
// The kit binds its own handler of the bound-control event types on the
// editor first. This editor gives it no bindings, so that handler finds
// nothing to do and only lets the event go on; the rows below are bound
// later and so run first.
#include "editors/zorb/TY270_Zorb_Editor.h"

#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"

#include <wx/spinctrl.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

using namespace orvel::zorb;

namespace {

using CommandHandler = void (TY270_Zorb_Editor::*)(wxCommandEvent&);
using SpinHandler = void (TY270_Zorb_Editor::*)(wxSpinDoubleEvent&);

struct Connection {
    int id;  // wxID_ANY: any window
    wxEventType type;
    std::string_view handler;
    std::variant<CommandHandler, SpinHandler> member;
};

// A spin or knob event that arrived as a plain command event (someone raised
// the type without its class): the handler still gets the spin event it
// takes, with the sender's value.
void callSpinHandler(TY270_Zorb_Editor& editor, SpinHandler member, wxCommandEvent& event) {
    if (auto* spinEvent = dynamic_cast<wxSpinDoubleEvent*>(&event)) {
        (editor.*member)(*spinEvent);
        return;
    }
    double value = event.GetInt();
    if (const auto* spin = dynamic_cast<const wxtyCustomSpin*>(event.GetEventObject())) {
        value = spin->GetValue();
    } else if (const auto* knob = dynamic_cast<const wxtyColorKnob*>(event.GetEventObject())) {
        value = knob->GetValue();
    }
    wxSpinDoubleEvent converted(event.GetEventType(), event.GetId(), value);
    converted.SetEventObject(event.GetEventObject());
    (editor.*member)(converted);
    if (converted.GetSkipped()) {
        event.Skip();
    }
}

// Every connected event passes here: to the test probe while one is set,
// otherwise to its handler. The probe lets the event go on, so every row
// that matches it is heard, as a handler that skips would be run by each.
void dispatch(TY270_Zorb_Editor& editor, const TY270_Zorb_Editor::ConnectionProbe& probe, const Connection& row,
              wxCommandEvent& event) {
    if (probe) {
        probe(row.handler, event.GetEventObject());
        event.Skip();
        return;
    }
    if (const auto* member = std::get_if<CommandHandler>(&row.member)) {
        (editor.**member)(event);
    } else {
        callSpinHandler(editor, std::get<SpinHandler>(row.member), event);
    }
}

#define ZORB_HANDLER(name) #name, &TY270_Zorb_Editor::name

const std::vector<Connection>& connectionTable() {
    static const std::vector<Connection> table = [] {
        std::vector<Connection> rows;
        // A family's ids, each once: slots 3 and 4 share theirs.
        auto family = [&rows](std::span<const int> ids, wxEventType type, std::string_view handler,
                              std::variant<CommandHandler, SpinHandler> member) {
            for (const int id : ids) {
                const bool seen = std::any_of(rows.begin(), rows.end(),
                                              [&](const Connection& row) { return row.id == id && row.type == type; });
                if (!seen) {
                    rows.push_back({id, type, handler, member});
                }
            }
        };
        auto one = [&rows](int id, wxEventType type, std::string_view handler,
                           std::variant<CommandHandler, SpinHandler> member) {
            rows.push_back({id, type, handler, member});
        };

        family(kBandSliderIds, wxEVT_CUSTOM_EQ_CHANGED, ZORB_HANDLER(OnBandSliderChanged));
        family(kBandGainSpinIds, wxEVT_CUSTOM_SPIN_CHANGED, ZORB_HANDLER(OnBandGainChanged));
        family(kBandFrequencySpinIds, wxEVT_CUSTOM_SPIN_CHANGED, ZORB_HANDLER(OnBandFrequencyChanged));
        family(kBandQSpinIds, wxEVT_CUSTOM_SPIN_CHANGED, ZORB_HANDLER(OnBandQChanged));
        one(kOutputVolumeId, wxEVT_COLOR_KNOB_CHANGED, ZORB_HANDLER(OnOutputVolumeChanged));
        one(kInput1TrimId, wxEVT_COLOR_KNOB_CHANGED, ZORB_HANDLER(OnInput1TrimChanged));
        one(kInput2TrimId, wxEVT_COLOR_KNOB_CHANGED, ZORB_HANDLER(OnInput2TrimChanged));
        one(kLimiterEnableId, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnLimiterEnableToggled));
        one(kLimiterLookAheadId, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnLimiterLookAheadToggled));
        one(kLimiterLinkId, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnLimiterLinkToggled));
        one(kGateModeId, wxEVT_CUSTOM_CHOICE_CHANGED, ZORB_HANDLER(OnGateModeChanged));
        one(kGateThresholdId, wxEVT_CUSTOM_SPIN_CHANGED, ZORB_HANDLER(OnGateThresholdChanged));
        one(kGateSourceId, wxEVT_CUSTOM_CHOICE_CHANGED, ZORB_HANDLER(OnGateSourceChanged));
        one(kOutputGainSliderId, wxEVT_CUSTOM_EQ_CHANGED, ZORB_HANDLER(OnOutputGainSliderChanged));
        one(kOutputGainSpinId, wxEVT_CUSTOM_SPIN_CHANGED, ZORB_HANDLER(OnOutputGainChanged));
        one(kBand1TypeId, wxEVT_CUSTOM_CHOICE_CHANGED, ZORB_HANDLER(OnBand1TypeChanged));
        one(kBand10TypeId, wxEVT_CUSTOM_CHOICE_CHANGED, ZORB_HANDLER(OnBand10TypeChanged));
        one(kFilterConfigId, wxEVT_CUSTOM_CHOICE_CHANGED, ZORB_HANDLER(OnFilterConfigurationChanged));
        one(kFlatId, wxEVT_BUTTON, ZORB_HANDLER(OnFlatClicked));
        one(kSplitId, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnSplitToggled));
        one(kEditChannel1Id, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnEditChannel1Toggled));
        one(kEditChannel2Id, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnEditChannel2Toggled));
        one(kInputHighPassId, wxEVT_CUSTOM_CHOICE_CHANGED, ZORB_HANDLER(OnInputHighPassChanged));
        one(kInvertPhase1Id, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnInvertPhase1Toggled));
        one(kInvertPhase2Id, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnInvertPhase2Toggled));
        one(kRoutingId, wxEVT_CUSTOM_CHOICE_CHANGED, ZORB_HANDLER(OnRoutingChanged));
        one(kSwitchAssignId, wxEVT_CUSTOM_CHOICE_CHANGED, ZORB_HANDLER(OnSwitchAssignChanged));
        one(kSwitchActionId, wxEVT_CUSTOM_CHOICE_CHANGED, ZORB_HANDLER(OnSwitchActionChanged));
        one(kEqualizerPanelId, wxEVT_CUSTOM_PANEL_RESET, ZORB_HANDLER(OnEqualizerReset));
        family(kControlSourceIds, wxEVT_CUSTOM_CHOICE_CHANGED, ZORB_HANDLER(OnControlSourceChanged));
        family(kControlOptionIds, wxEVT_CUSTOM_CHOICE_CHANGED, ZORB_HANDLER(OnControlOptionChanged));
        family(kControlMinIds, wxEVT_CUSTOM_SPIN_CHANGED, ZORB_HANDLER(OnControlMinChanged));
        family(kControlMaxIds, wxEVT_CUSTOM_SPIN_CHANGED, ZORB_HANDLER(OnControlMaxChanged));
        one(kExternalControlPanelId, wxEVT_CUSTOM_PANEL_SWITCH, ZORB_HANDLER(OnExternalControlSwitched));
        one(kShowInGraphId, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnShowInGraphToggled));
        one(kBypassId, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnBypassToggled));
        one(kScaleQId, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnScaleQWithGainToggled));
        one(kMute1Id, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnMute1Toggled));
        one(kMute2Id, wxEVT_CUSTOM_TOGGLE_CHANGED, ZORB_HANDLER(OnMute2Toggled));
        // The graph's point events, whatever its id.
        one(wxID_ANY, wxEVT_GRAPH_POINT_MOVED, ZORB_HANDLER(OnGraphPointMoved));
        one(wxID_ANY, wxEVT_GRAPH_POINT_PRESSED, ZORB_HANDLER(OnGraphPointPressed));
        one(wxID_ANY, wxEVT_GRAPH_POINT_RELEASED, ZORB_HANDLER(OnGraphPointReleased));
        one(wxID_ANY, wxEVT_GRAPH_POINT_ALT_DRAG, ZORB_HANDLER(OnGraphPointAltDrag));
        return rows;
    }();
    return table;
}

#undef ZORB_HANDLER

}  // namespace

void TY270_Zorb_Editor::ConnectHandlers() {
    for (const Connection& row : connectionTable()) {
        Bind(
            wxEventTypeTag<wxCommandEvent>(row.type),
            [this, &row](wxCommandEvent& event) { dispatch(*this, m_connectionProbe, row, event); }, row.id);
    }
}
