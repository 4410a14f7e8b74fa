// The hall group's extended page: its rows, its handlers and the base delay
// lengths taken once it is built.

#include "engineering/ExParamPages.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/choice.h>
#include <wx/spinctrl.h>

namespace orvel::engineering {

namespace {

using Kind = ExParamKind;

constexpr ExRowText kHallRows[] = {
    {"LFO J Left Phase", 32, Kind::PhaseAngle, 30},
    {"LFO J Right Phase", 31, Kind::PhaseAngle, 15},
    {"LFO K Left Phase", 36, Kind::PhaseAngle, 120},
    {"LFO K Right Phase", 35, Kind::PhaseAngle, 105},
    {"Delay 1 Mod LFO Source Left", 40, Kind::Choice, 0},
    {"Delay 1 Mod LFO Source Right", 39, Kind::Choice, 2},
    {"Delay 2 Mod LFO Source Left", 42, Kind::Choice, 1},
    {"Delay 2 Mod LFO Source Right", 41, Kind::Choice, 3},
    {"Pre-Delay Mod LFO Source Left", 44, Kind::Choice, 5},
    {"Pre-Delay Mod LFO Source Right", 43, Kind::Choice, 6},
    {"All Pass 1 Mod LFO Source Left", 46, Kind::Choice, 6},
    {"All Pass 1 Mod LFO Source Right", 45, Kind::Choice, 5},
    {"All Pass 2 Mod LFO Source Left", 48, Kind::Choice, 7},
    {"All Pass 2 Mod LFO Source Right", 47, Kind::Choice, 4},
    {"Pre-Delay All Pass Mod LFO Source Left", 50, Kind::Choice, 4},
    {"Pre-Delay All Pass Mod LFO Source Right", 49, Kind::Choice, 7},
    {"All Pass 1 Coeff Mod LFO Source Left", 53, Kind::Choice, 3},
    {"All Pass 1 Coeff Mod LFO Source Right", 52, Kind::Choice, 1},
    {"All Pass 2 Coeff Mod LFO Source Left", 55, Kind::Choice, 5},
    {"All Pass 2 Coeff Mod LFO Source Right", 54, Kind::Choice, 6},
    {"Pre-Delay All Pass 2 Coeff Mod LFO Source Left", 58, Kind::Choice, 2},
    {"Pre-Delay All Pass 2 Coeff Mod LFO Source Right", 57, Kind::Choice, 1},
    {"All Pass Coeff Mod Depth", 51, Kind::Fraction, 0},
    {"All Pass Pre-Delay Coeff Mod Depth", 56, Kind::Fraction, 0},
    {"Left Pre-Delay Input to Left Injector", 90, Kind::Fraction, 0},
    {"Left Pre-Delay Input to Right Injector", 89, Kind::Fraction, 0},
    {"Right Pre-Delay Input to Left Injector", 92, Kind::Fraction, 0},
    {"Right Pre-Delay Input to Right Injector", 91, Kind::Fraction, 0},
    {"Left Pre-Delay Output to Left Injector", 94, Kind::Fraction, 1},
    {"Left Pre-Delay Output to Right Injector", 93, Kind::Fraction, 0},
    {"Right Pre-Delay Output to Left Injector", 96, Kind::Fraction, 0},
    {"Right Pre-Delay Output to Right Injector", 95, Kind::Fraction, 1},
    {"Out A to Wet Other Side", 100, Kind::Fraction, 0},
    {"Out A to Wet Same Side", 101, Kind::Fraction, 1},
    {"Out B to Wet Other Side", 102, Kind::Fraction, 0},
    {"Out B to Wet Same Side", 103, Kind::Fraction, 1},
    {"Out C to Wet Other Side", 104, Kind::Fraction, 1},
    {"Out C to Wet Same Side", 105, Kind::Fraction, 0},
    {"Out D to Wet Other Side", 106, Kind::Fraction, 0},
    {"Out D to Wet Same Side", 107, Kind::Fraction, 1},
    {"Out E to Wet Other Side", 108, Kind::Fraction, 1},
    {"Out E to Wet Same Side", 109, Kind::Fraction, 0},
};

// One band per stage of the hall engine: the LFO phases, the modulation
// sources, the coefficient modulation depths, the pre-delays into the
// injectors and the outputs into the wet signal.
constexpr ExColourBand kHallBands[] = {
    {3, 79, 129, 189}, {21, 120, 170, 230}, {23, 215, 107, 0}, {31, 221, 194, 4}, {41, 128, 128, 128},
};

// The eight LFO outputs a modulation can follow, in the engine's order.
const char* const kLfoSources[] = {"0 - LFO H Right/Left", "1 - LFO H Left/Right", "2 - LFO I Right/Left",
                                   "3 - LFO I Left/Right", "4 - LFO J Right/Left", "5 - LFO J Left/Right",
                                   "6 - LFO K Right/Left", "7 - LFO K Left/Right"};

// The coefficient modulation depths run to half; the phase rows have empty
// descriptions, every other row a single blank.
constexpr int kHalfDepthRows[] = {22, 23};

wxString hallDescription(int row) { return row <= 3 ? "" : " "; }

}  // namespace

std::vector<ExParamInfo> hallExRows() {
    std::vector<ExParamInfo> rows = exRows(kHallRows, kHallBands, hallDescription);
    wxArrayString sources;
    for (const char* source : kLfoSources) {
        sources.push_back(source);
    }
    for (ExParamInfo& row : rows) {
        if (row.kind == Kind::Choice) {
            row.maxValue = 7;
            row.choices = sources;
        }
    }
    for (const int row : kHalfDepthRows) {
        rows[static_cast<std::size_t>(row)].maxValue = 0.5;
    }
    return rows;
}

}  // namespace orvel::engineering

namespace {

using orvel::engineering::ExKindSpec;
using orvel::engineering::ExPageSpec;
using orvel::engineering::ExParamKind;
using P = TY261_Test_Editor;

const ExKindSpec kHallKinds[] = {
    {.kind = ExParamKind::Fraction,
     .minValue = 0,
     .maxValue = 1,
     .increment = 0.01,
     .decimals = 2,
     .rangeFromRow = true,
     .handler = &P::OnHallExParam},
    {.kind = ExParamKind::PhaseAngle,
     .minValue = 0,
     .maxValue = 360,
     .increment = 1,
     .decimals = 0,
     .handler = &P::OnHallExPhase},
    {.kind = ExParamKind::Choice, .handler = &P::OnHallExChoice},
};

const ExPageSpec kHallPage{
    .box = &P::m_hall_rest_box,
    .sizer = &P::m_hall_rest_sizer,
    .rows = &P::hallExInfos,
    .controls = &P::hallExControls,
    // 120 wide, the toolkit's own control height (as on the other pages).
    .controlSize = wxSize(120, -1),
    .kinds = kHallKinds,
    .nameFormat = "m_hall_ex_param_%d",
};

}  // namespace

void TY261_Test_Editor::BuildHallPage() {
    hallExInfos = orvel::engineering::hallExRows();
    BuildExParamPage(kHallPage);
    // The lengths the delay-length choice multiplies: the four delay spins as
    // the layout made them. Nothing changes them afterwards.
    hallDelayBase = {m_hall_delay_left1->GetValue(), m_hall_delay_right1->GetValue(), m_hall_delay_left2->GetValue(),
                     m_hall_delay_right2->GetValue()};
}

void TY261_Test_Editor::OnHallExParam(wxSpinDoubleEvent& event) {
    SendExParamChange(hallExInfos, hallExControls, event.GetId(), event.GetValue(), {ExParamKind::Fraction});
}

void TY261_Test_Editor::OnHallExPhase(wxSpinDoubleEvent& event) {
    SendExParamChange(hallExInfos, hallExControls, event.GetId(), event.GetValue(), {ExParamKind::PhaseAngle});
}

void TY261_Test_Editor::OnHallExChoice(wxCommandEvent& event) {
    // Only choices are bound here; the row's position is what it sends.
    const auto* choice = dynamic_cast<wxChoice*>(event.GetEventObject());
    if (choice == nullptr) {
        return;
    }
    SendExParamChange(hallExInfos, hallExControls, event.GetId(), choice->GetSelection(),
                      {ExParamKind::Fraction, ExParamKind::Integer, ExParamKind::MixAngle, ExParamKind::PhaseAngle,
                       ExParamKind::Choice, ExParamKind::TapLength});
}
