// The extended parameter pages: the rows as data, one routine that builds a
// page from its description, and the handlers that send a row.

#include "engineering/ExParamPages.h"

#include "engineering/EngineMath.h"
#include "engineering/TY261_Test_Editor.h"
#include "ui/AppearanceManager.h"
#include "ui/TextContrast.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <type_traits>

namespace orvel::engineering {

namespace {

using Kind = ExParamKind;

// The angles' π, as the engine's tools took it.
constexpr double kAnglePi = 3.14159;
// A tap length's unit: the longest tap in samples.
constexpr double kTapSamples = 43200.0;

// v cut toward zero to a 32-bit integer, as the engine reads whole numbers;
// beyond the 32-bit range it saturates and NaN gives 0, so no value of a
// control can make the conversion undefined.
std::uint32_t wholeWord(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    const double t = std::trunc(v);
    const double lo = std::numeric_limits<std::int32_t>::min();
    const double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::clamp(t, lo, hi)));
}

// ---- The spring page ----

// The names are shown exactly as written, row 18's "RIght" included.
constexpr ExRowText kSpringRows[] = {
    {"Left Input to Center Pre-Delay", 75, Kind::Fraction, 0},
    {"Left Input to Right Pre-Delay", 76, Kind::Fraction, 0},
    {"Left Input to Left Pre-Delay", 77, Kind::Fraction, 0.7},
    {"Right Input to Center Pre-Delay", 78, Kind::Fraction, 0},
    {"Right Input to Right Pre-Delay", 79, Kind::Fraction, 0.7},
    {"Right Input to Left Pre-Delay", 80, Kind::Fraction, 0},
    {"Left Feedback to Center Pre-Delay", 81, Kind::Fraction, 0},
    {"Left Feedback to Right Pre-Delay", 82, Kind::Fraction, 0},
    {"Left Feedback to Left Pre-Delay", 83, Kind::Fraction, 0.9},
    {"Right Feedback to Center Pre-Delay", 84, Kind::Fraction, 0},
    {"Right Feedback to Right Pre-Delay", 85, Kind::Fraction, 0.9},
    {"Right Feedback to Left Pre-Delay", 86, Kind::Fraction, 0},
    {"Center Feedback to Center Pre-Delay", 87, Kind::Fraction, 0},
    {"Center Feedback to Right Pre-Delay", 88, Kind::Fraction, 0},
    {"Center Feedback to Left Pre-Delay", 89, Kind::Fraction, 0},
    {"Left Pre-Delay to Right Injector", 92, Kind::Fraction, 0},
    {"Left Pre-Delay to Left Injector", 93, Kind::Fraction, 0},
    {"Right Pre-Delay to Right Injector", 95, Kind::Fraction, 0},
    {"RIght Pre-Delay to Left Injector", 96, Kind::Fraction, 0},
    {"Center Pre-Delay to Right Injector", 98, Kind::Fraction, 0},
    {"Center Pre-Delay to Left Injector", 99, Kind::Fraction, 0},
    {"Left Feedback to Right Injector", 101, Kind::Fraction, 0},
    {"Left Feedback to Left Injector", 102, Kind::Fraction, 1},
    {"Right Feedback to Right Injector", 104, Kind::Fraction, 1},
    {"Right Feedback to Left Injector", 105, Kind::Fraction, 0},
    {"Center Feedback to Right Injector", 107, Kind::Fraction, 0},
    {"Center Feedback to Left Injector", 108, Kind::Fraction, 0},
    {"Right to Injector Short Center", 109, Kind::Fraction, 0},
    {"Right to Injector Short Right", 110, Kind::Fraction, 0.7},
    {"Right to Injector Short Left", 111, Kind::Fraction, 0},
    {"Left to Injector Short Center", 112, Kind::Fraction, 0},
    {"Left to Injector Short Right", 113, Kind::Fraction, 0},
    {"Left to Injector Short Left", 114, Kind::Fraction, 0.7},
    {"Right to Injector Long Center", 115, Kind::Fraction, 0},
    {"Right to Injector Long Right", 116, Kind::Fraction, 0.7},
    {"Right to Injector Long Left", 117, Kind::Fraction, 0},
    {"Left to Injector Long Center", 118, Kind::Fraction, 0},
    {"Left to Injector Long Right", 119, Kind::Fraction, 0},
    {"Left to Injector Long Left", 120, Kind::Fraction, 0.7},
    {"All Pass Long 1 Right", 128, Kind::Integer, 0},
    {"All Pass Long 1 Left", 129, Kind::Integer, 48},
    {"All Pass Long 2 Right", 131, Kind::Integer, 33},
    {"All Pass Long 2 Left", 132, Kind::Integer, 0},
    {"All Pass Short 1 Right", 134, Kind::Integer, 39},
    {"All Pass Short 1 Left", 135, Kind::Integer, 0},
    {"All Pass Short 2 Right", 137, Kind::Integer, 0},
    {"All Pass Short 2 Left", 138, Kind::Integer, 72},
    {"Output A to Wet Right", 140, Kind::Fraction, 0},
    {"Output A to Wet Left", 141, Kind::Fraction, 0.7},
    {"Output B to Wet Right", 143, Kind::Fraction, 0},
    {"Output B to Wet Left", 144, Kind::Fraction, 0.7},
    {"Output C to Wet Right", 146, Kind::Fraction, 0.7},
    {"Output C to Wet Left", 147, Kind::Fraction, 0},
    {"Output D to Wet Right", 149, Kind::Fraction, 0.7},
    {"Output D to Wet Left", 150, Kind::Fraction, 0},
};

// One band per stage of the spring engine: the inputs, the feedback into the
// pre-delays, the pre-delays into the injectors, the feedback into the
// injectors, the short and the long injectors, the all-pass lengths and the
// outputs.
constexpr ExColourBand kSpringBands[] = {
    {5, 79, 129, 189}, {14, 120, 170, 230}, {20, 221, 194, 4}, {26, 128, 128, 128},
    {32, 113, 0, 225}, {38, 128, 128, 64},  {46, 215, 107, 0}, {54, 0, 128, 128},
};

// The input rows were left with a question for the engine's designers; row
// 12 has an empty description and every other row a single blank.
wxString springDescription(int row) {
    if (row <= 5) {
        return "what does this do???";
    }
    return row == 12 ? "" : " ";
}

}  // namespace

std::vector<ExParamWord> exParamWords(ExParamKind kind, int paramIndex, double v) {
    switch (kind) {
        case Kind::Fraction:
            return {{paramIndex, fixedWord(v)}};
        case Kind::Integer:
        case Kind::Choice:
            return {{paramIndex, wholeWord(v)}};
        case Kind::MixAngle:
        case Kind::PhaseAngle: {
            const double theta = v * kAnglePi / 180.0;
            const int sineAt = paramIndex + (kind == Kind::MixAngle ? 1 : 2);
            return {{paramIndex, fixedWord(std::cos(theta))}, {sineAt, fixedWord(std::sin(theta))}};
        }
        case Kind::TapLength:
            return {{paramIndex, wholeWord(v * kTapSamples)}};
    }
    return {};
}

int exControlPosition(std::span<wxWindow* const> controls, int id) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] != nullptr && controls[i]->GetId() == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<ExParamInfo> exRows(std::span<const ExRowText> table, std::span<const ExColourBand> bands,
                                wxString (*describe)(int row)) {
    std::vector<ExParamInfo> rows;
    rows.reserve(table.size());
    int i = 0;
    for (const ExRowText& r : table) {
        const auto band =
            std::find_if(bands.begin(), bands.end() - 1, [i](const ExColourBand& b) { return i <= b.lastRow; });
        rows.emplace_back(r.name, r.index, r.kind, describe(i), wxColour(band->red, band->green, band->blue),
                          r.defaultValue, 0.0, 1.0);
        ++i;
    }
    return rows;
}

std::vector<ExParamInfo> springExRows() { return exRows(kSpringRows, kSpringBands, springDescription); }

}  // namespace orvel::engineering

namespace {

using orvel::engineering::ExKindSpec;
using orvel::engineering::ExPageSpec;
using orvel::engineering::ExParamInfo;
using orvel::engineering::ExParamKind;
using P = TY261_Test_Editor;

// The spring page's fractions run to 1.5: past the rows' maximum of 1, which
// only the hall page applies to its controls.
const ExKindSpec kSpringKinds[] = {
    {.kind = ExParamKind::Fraction,
     .minValue = 0,
     .maxValue = 1.5,
     .increment = 0.01,
     .decimals = 2,
     .handler = &P::OnSpringExParam},
    {.kind = ExParamKind::Integer,
     .minValue = 0,
     .maxValue = 1000,
     .increment = 1,
     .decimals = 0,
     .handler = &P::OnSpringExParam},
};

const ExPageSpec kSpringPage{
    .box = &P::m_spring_rest_box,
    .sizer = &P::m_spring_rest_sizer,
    .rows = &P::springExInfos,
    .controls = &P::springExControls,
    // 100 wide. The rows were drawn 20 high, less than the toolkit's spin
    // control can be; it takes its own height instead of being squeezed.
    .controlSize = wxSize(100, -1),
    .kinds = kSpringKinds,
    .nameFormat = "m_spring_ex_param_%d",
};

const ExKindSpec* kindSpec(const ExPageSpec& page, ExParamKind kind) {
    const auto it =
        std::find_if(page.kinds.begin(), page.kinds.end(), [kind](const ExKindSpec& k) { return k.kind == kind; });
    return it != page.kinds.end() ? &*it : nullptr;
}

// A row's control as send all reads it: a spin's value or a choice's
// selection.
double currentValue(wxWindow* control) {
    if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(control)) {
        return spin->GetValue();
    }
    if (auto* choice = dynamic_cast<wxChoice*>(control)) {
        return choice->GetSelection();
    }
    return 0;
}

}  // namespace

void TY261_Test_Editor::ApplySpringSettings() {
    // The layout makes these spins with whole steps, so they show no
    // decimals. Setting a step of 0.01 makes the toolkit show two decimals at
    // once, before any value below is set; so the all-pass values set right
    // after their steps, and later the filter's Q, keep their hundredths
    // (0.85, 0.75, 0.7) instead of being rounded to whole numbers, and the
    // decimals set afterwards leave them as they are.
    m_spring_time_scale->SetRange(0, 1.5);
    m_spring_time_scale->SetIncrement(0.01);
    m_spring_time_scale->SetDigits(2);
    m_spring_ap1_mod->SetRange(0, 0.99);
    m_spring_ap1_mod->SetIncrement(0.01);
    m_spring_ap1_mod->SetValue(0.85);
    m_spring_ap1_mod->SetDigits(2);
    m_spring_ap2_mod->SetRange(0, 0.99);
    m_spring_ap2_mod->SetIncrement(0.01);
    m_spring_ap2_mod->SetValue(0.75);
    m_spring_ap2_mod->SetDigits(2);
    for (wxtySpinCtrlDouble* rate : {m_spring_lfo_center_rate, m_spring_lfo_right_rate, m_spring_lfo_left_rate}) {
        rate->SetRange(0.1, 20);
        rate->SetIncrement(0.01);
        rate->SetDigits(2);
    }
    // The filter's Q and boost take their range after their step and
    // decimals; the three values go last, frequency first.
    m_spring_wet_biquad_q->SetIncrement(0.01);
    m_spring_wet_biquad_q->SetDigits(2);
    m_spring_wet_biquad_q->SetRange(0.1, 5);
    m_spring_wet_biquad_boost->SetIncrement(0.01);
    m_spring_wet_biquad_boost->SetDigits(2);
    m_spring_wet_biquad_boost->SetRange(-12, 12);
    m_spring_wet_biquad_freq->SetValue(1000);
    m_spring_wet_biquad_q->SetValue(0.7);
    m_spring_wet_biquad_boost->SetValue(0);
}

void TY261_Test_Editor::BuildSpringPage() {
    springExInfos = orvel::engineering::springExRows();
    BuildExParamPage(kSpringPage);
}

void TY261_Test_Editor::BuildExParamPage(const ExPageSpec& page) {
    const std::vector<ExParamInfo>& rows = this->*page.rows;
    std::vector<wxWindow*>& controls = this->*page.controls;
    wxStaticBox* box = this->*page.box;
    wxStaticBoxSizer* sizer = this->*page.sizer;
    // Every row must give one control, or the rows and controls would no
    // longer stand at the same positions.
    wxCHECK_RET(std::all_of(rows.begin(), rows.end(),
                            [&page](const ExParamInfo& row) { return kindSpec(page, row.kind) != nullptr; }),
                "a row of a kind its page does not accept");
    const int kItemFlags = wxALL | wxALIGN_CENTER_VERTICAL;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ExParamInfo& row = rows[i];
        const ExKindSpec& kind = *kindSpec(page, row.kind);

        auto* line = new wxtyBoxSizer(wxHORIZONTAL);
        sizer->Add(line, 0, wxEXPAND | wxALL, 0);

        auto* label = new wxtyStatusLabel(box, wxID_STATIC, row.name, wxDefaultPosition, wxSize(200, 20), 0, 6);
        label->SetBackgroundColour(row.colour);
        // White on the band; in the dark appearance a light band takes black.
        const wxColour white(255, 255, 255);
        label->SetForegroundColour(
            AppearanceManager::getInstance().isDarkMode() ? orvel::readableText(white, row.colour) : white);
        line->Add(label, 0, kItemFlags, 2);

        wxWindow* control = nullptr;
        if (row.kind == ExParamKind::Choice) {
            auto* choice = new wxtyChoice(box, wxID_ANY, wxDefaultPosition, page.controlSize, row.choices, 0,
                                          wxDefaultValidator, "choice");
            choice->SetSelection(static_cast<int>(row.defaultValue));
            control = choice;
        } else {
            auto* spin = new wxtySpinCtrlDouble(box, wxID_ANY, "", wxDefaultPosition, page.controlSize,
                                                wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, kind.minValue, kind.maxValue, 0,
                                                kind.increment, "wxSpinCtrlDouble");
            spin->SetDigits(kind.decimals);
            if (kind.rangeFromRow) {
                spin->SetRange(row.minValue, row.maxValue);
            }
            // Set by program: no event, so building a page sends nothing.
            spin->SetValue(row.defaultValue);
            control = spin;
        }
        control->SetName(wxString::Format(page.nameFormat, static_cast<int>(i)));
        line->Add(control, 0, kItemFlags, 2);
        std::visit(
            [this, control](auto handler) {
                if constexpr (std::is_same_v<decltype(handler), ExKindSpec::SpinHandler>) {
                    Bind(wxEVT_SPINCTRLDOUBLE, handler, this, control->GetId());
                } else {
                    Bind(wxEVT_CHOICE, handler, this, control->GetId());
                }
            },
            kind.handler);
        controls.push_back(control);

        auto* description =
            new wxtyStaticText(box, wxID_STATIC, row.description, wxDefaultPosition, wxSize(200, 20), 0, "staticText");
        line->Add(description, 0, kItemFlags, 2);
    }
}

void TY261_Test_Editor::SendExParamChange(const std::vector<ExParamInfo>& infos, const std::vector<wxWindow*>& controls,
                                          int id, double v, std::initializer_list<ExParamKind> accepted) {
    const int at = orvel::engineering::exControlPosition(controls, id);
    if (at < 0 || static_cast<std::size_t>(at) >= infos.size()) {
        return;
    }
    const ExParamInfo& row = infos[static_cast<std::size_t>(at)];
    if (std::find(accepted.begin(), accepted.end(), row.kind) == accepted.end()) {
        return;
    }
    for (const auto& w : orvel::engineering::exParamWords(row.kind, row.paramIndex, v)) {
        SendParam(w.index, w.word);
    }
}

void TY261_Test_Editor::OnSpringExParam(wxSpinDoubleEvent& event) {
    // The event's value: the number the control holds once a typed one is
    // clamped and rounded, which is also what it shows.
    SendExParamChange(springExInfos, springExControls, event.GetId(), event.GetValue(),
                      {ExParamKind::Fraction, ExParamKind::Integer});
}

void TY261_Test_Editor::SendExParamPage(const std::vector<ExParamInfo>& infos, const std::vector<wxWindow*>& controls) {
    const std::size_t n = std::min(infos.size(), controls.size());
    for (std::size_t i = 0; i < n; ++i) {
        const ExParamInfo& row = infos[i];
        for (const auto& w : orvel::engineering::exParamWords(row.kind, row.paramIndex, currentValue(controls[i]))) {
            SendParam(w.index, w.word);
        }
    }
}
