/*
 * Creates the windows of the delay editor from static tables. A table entry names a control's id,
 * texts and limits, and often a pointer to the VelmoraControls member that receives the new
 * widget; the builder functions walk the tables, create the widgets, place them in sizers and
 * store the pointers. buildVelmoraLayout runs the whole sequence: it opens the scrolled panel,
 * adds the groups from top to bottom and finishes the panel last. No block data is read here, so
 * the controls show start values until the editor refreshes them. The control ids given here are
 * what the binding table finds the controls by.
 */
#include "editors/velmora_dravmor/VelmoraLayout.h"

#include "device/models/TY260_USB.h"
#include "editors/kit/CaptionSizes.h"
#include "editors/kit/EditorBuilders.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/statbox.h>
#include <wx/translation.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <vector>

namespace orvel::velmora {

namespace {

namespace b = builders;
using Texts = std::vector<wxString>;
using C = VelmoraControls;

constexpr int kCentreV = wxALIGN_CENTER_VERTICAL;
constexpr int kCentreH = wxALIGN_CENTER_HORIZONTAL;
// Left, right and bottom, without the top: a caption placed with it sits close under its knob.
constexpr int kSides3 = wxLEFT | wxRIGHT | wxBOTTOM;

const wxSize kMinSize(100, 1400);
const wxSize kKnobSize(60, 60);
constexpr double kKnobMaximum = 255;
const wxSize kSpinSize(70, 22);
// wxTE_PROCESS_ENTER makes Enter in the text arrive as an event of the control instead of being
// left to the dialog's default handling; wxSP_ARROW_KEYS lets the arrow keys step the value.
constexpr long kSpinStyle = wxWANTS_CHARS | wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER;

const wxColour kBasicColour(173, 255, 47);
const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);

// Translates at the moment of the call, so the static tables can keep the source texts and a
// caption follows the language in force when the editor is built.
wxString tr(const wxString& text) { return wxGetTranslation(text); }

// The parent sizer owns the new one from Add on. The returned pointer is for filling it and must
// not be deleted; addRowTo works the same way.
wxSizer* addColumn(wxSizer& into, const b::Placement& p) {
    auto* column = new wxtyBoxSizer(wxVERTICAL);
    into.Add(column, p.proportion, p.flags, p.border);
    return column;
}

wxSizer* addRowTo(wxSizer& into, const b::Placement& p) {
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    into.Add(row, p.proportion, p.flags, p.border);
    return row;
}

// The sizer only arranges the window; its parent window owns and destroys it. So the parent passed
// at creation and the sizer given here must belong to the same box.
void placeWindow(wxSizer& sizer, wxWindow* window, const b::Placement& p) {
    sizer.Add(window, p.proportion, p.flags, p.border);
}

// A caption of style 0, wrapped at its spaces at `wrap` pixels unless -1.
wxtyStaticText* addCaption(wxWindow* parent, wxSizer& sizer, const wxString& text, const b::Placement& p,
                           int wrap = -1) {
    auto* caption = orvel::builders::makeStaticText(parent, wxID_STATIC, tr(text), wxDefaultSize, 0);
    if (wrap >= 0) {
        b::wrapCaptionAtSpaces(*caption, wrap);
    }
    placeWindow(sizer, caption, p);
    return caption;
}

// Every knob of this editor spans 0..255; the start text decides the value
// ("127", or "0" for the mapping knobs) and stays its tool tip.
wxtyColorKnob* addKnob(wxWindow* parent, wxSizer& sizer, int id, const char* name, const wxString& startText,
                       const wxColour& foreground, const wxColour& background, const b::Placement& p) {
    // The 127 given to the constructor lasts only until the start text is applied two lines on; a
    // mapping knob with the text "0" starts at 0.
    auto* knob = new wxtyColorKnob(parent, id, wxDefaultPosition, kKnobSize, wxBORDER_NONE, 0, kKnobMaximum, 127);
    const wxString start = tr(startText);
    knob->SetValueFromString(start);
    knob->SetToolTip(start);
    // Replaces the toolkit's default window name with the one from the table.
    knob->SetName(name);
    knob->SetForegroundColour(foreground);
    knob->SetBackgroundColour(background);
    placeWindow(sizer, knob, p);
    return knob;
}

// The program's spin starts at its maximum; only the Max Delay Time spin
// carries a name, the two time readouts keep the empty one.
wxtyCustomSpin* addCustomSpin(wxWindow* parent, wxSizer& sizer, int id, double minimum, double maximum,
                              double increment, const char* name, const b::Placement& p) {
    auto* spin = new wxtyCustomSpin(parent, id, wxDefaultPosition, kSpinSize, kSpinStyle, minimum, maximum, increment,
                                    1, 100, wxString(), false);
    // The name must be a real string, not null, since its first character is read; "" leaves the
    // spin's own name in place.
    if (name[0] != '\0') {
        spin->SetName(name);
    }
    spin->SetBackgroundColour(kWhite);
    // The field is white in either appearance, so its number is drawn black:
    // the theme's light text of the dark appearance would vanish on it.
    spin->SetForegroundColour(kBlack);
    placeWindow(sizer, spin, p);
    return spin;
}

wxtyToggleButton* addToggle(wxWindow* parent, wxSizer& sizer, int id, const wxString& label, const wxSize& size,
                            const char* name, const b::Placement& p) {
    // The "check" name given here is provisional: SetName replaces it below with the table's name.
    auto* toggle = new wxtyToggleButton(parent, id, tr(label), wxDefaultPosition, size, 0, wxDefaultValidator, "check");
    toggle->SetValue(false);
    toggle->SetName(name);
    placeWindow(sizer, toggle, p);
    return toggle;
}

wxtyButton* addButton(wxWindow* parent, wxSizer& sizer, int id, const wxString& label, const wxSize& size,
                      const b::Placement& p, bool hidden = false) {
    auto* button = new wxtyButton(parent, id, tr(label), wxDefaultPosition, size, 0, wxDefaultValidator, "button");
    // A hidden window takes no room in its sizer, so the button leaves no gap in the row although
    // it is placed like the others.
    if (hidden) {
        button->Hide();
    }
    placeWindow(sizer, button, p);
    return button;
}

// ---- Lists ------------------------------------------------------------------------

// The engines in engine-number order, as the pedal names them.
const Texts kEngines = [] {
    // The lambda runs once at program start and copies the names into wxStrings. The order is
    // kept, so a selection index in the list is the engine number.
    const std::span<const char* const> names = TY260_USB::engineNames();
    return Texts(names.begin(), names.end());
}();

// Ordered from the longest note to the shortest. The list's binding row holds no value per entry,
// so nothing there would make up for entries that are moved or reworded.
const Texts kTapDivisions = {"Whole",         "Dotted Half", "Half",       "Golden Ratio", "Dotted Quarter",
                             "Swing Quarter", "Quarter",     "Dotted 8th", "Swing 8th",    "Inv. Golden Ratio",
                             "Straight 8th",  "Triplet",     "16th",       "Sextuplet",    "32nd"};

// The ratios rise from 1/8 to 1; the golden ratio, about 0.618, therefore stands between 1/2 and
// 2/3. Code that picks a preset by index relies on this order.
const Texts kTap2RatioNames = {"1/8",          "1/6", "1/4", "1/3", "3/8", "1/2 (Ping-Pong)",
                               "Golden Ratio", "2/3", "3/4", "5/6", "7/8", "1"};

const Texts kFeedbackMax = {"1.0 (Unity)", "1.25 (Oscillation Ok)", "1.5 (Oscillation Ok)", "2.0 (Oscillation Ok)"};

const Texts kMultiFeedback = {"Engine Default", "Tap 1 Only", "Tap 2 Only", "Taps 1&2"};

const Texts kAssignMod = {"Time Modulation", "Tape Modulation", "Filter Modulation", "Tremolo Depth"};

const Texts kAssignRate = {"Modulation Rate", "Tape Speed"};

// The last item really ends in a tab and a space: the pedal's own list reads
// so, and preset documents compare the text.
const Texts kAssignIntensity = {"Factory Default (varies per engine)",
                                "Output Volume",
                                "Diffusion",
                                "Distortion",
                                "Low Cut Filter",
                                "High Cut Filter",
                                "Sample Rate Reduction",
                                "Sweep Filter Frequency",
                                "Sweep Filter Q",
                                "Sweep Filter Depth",
                                "Sweep Filter Mix",
                                "Wow and Flutter Noise",
                                "Tremolo Depth",
                                "Pitch Control",
                                "Delay Effect Send Level\t "};

const Texts kRouting = {"Default - Auto Detect",       "L In, L Out w/hardware bypass",
                        "L In, L Out, L Dry to R Out", "L In, Stereo Out w/soft bypass",
                        "Stereo In, Stereo Out",       "External Loop - Feedback Insert",
                        "External Loop - Pre Effect"};

const Texts kOnOff = {"OFF - Bypassed", "ON - Engaged"};

// The source occupies bits 5 to 7 of the external-control byte, which can hold eight codes; the
// list names six, so a stored code may have no entry here.
const Texts kSources = {"Expression Pedal Input", "Control Input Analog X", "Control Input Analog Y",
                        "Hub Digital Expression", "Hub Digital Trelmo X",   "Hub Digital Trelmo Y"};

// The destination's two bits can hold four codes, of which two have a name here.
const Texts kDestinations = {"Default (Input Volume)", "Mapped To Knobs"};

// ---- Basic Controls ---------------------------------------------------------------

struct KnobRow {
    // A pointer to a member rather than to a widget: the table is shared and static, and the slot
    // is found in whichever editor's controls are being built, as in m_c.*row.member.
    wxtyColorKnob* C::*member;
    int id;
    const char* name;
    const char* caption;
    b::Placement captionPlace;
};

const b::Placement kUnder0{0, kCentreH | wxALL, 0};
const b::Placement kUnder5{0, kCentreH | kSides3, 5};
const b::Placement kUnder2{0, kCentreH | kSides3, 2};

const KnobRow kTimeRow{&C::m_timeKnob, kTimeKnob, "delay_time", "Time (Master)", kUnder0};
const KnobRow kTap2TimeRow{&C::m_tap2Time, kTap2TimeKnob, "tap_2_delay_time", "Tap 2 Time Ratio", kUnder5};
const KnobRow kFeedbackRow{&C::m_feedback, kFeedbackKnob, "feedback", "Feedback", kUnder5};
const KnobRow kWetDryRow{&C::m_wetDry, kWetDryKnob, "wet_dry_mix", "Wet/Dry Mix", kUnder5};
const KnobRow kOutputRow{&C::m_output, kOutputKnob, "output_level", "Output Level", kUnder5};
const KnobRow kModDepthRow{&C::m_modDepth, kModDepthKnob, "mod_depth", "Mod Depth", kUnder5};
const KnobRow kModRateRow{&C::m_modRate, kModRateKnob, "mod_rate", "Mod Rate", kUnder2};
const KnobRow kIntensityRow{&C::m_intensity, kIntensityKnob, "intensity", "Intensity", kUnder5};

struct ChoiceRow {
    wxtyChoice* C::*member;
    int id;
    // Points at one of the static lists above; the row keeps no copy, so the list has to outlive
    // it.
    const Texts* items;
    // Has to be spelled exactly like an entry of the list, since the start selection is given by
    // text and not by index.
    const char* initial;
    const char* name;  // empty: keeps "choice"
    int width;         // -1: the toolkit's
};

const ChoiceRow kEngineRow{&C::m_engine, kEngineChoice, &kEngines, "Digital", "effect", -1};
const ChoiceRow kDivisionRow{&C::m_tapDivision, kTapDivisionChoice,   &kTapDivisions,
                             "Quarter",         "tap_tempo_division", 120};
// The ratio preset stands for a tap 2 time, not a field of its own: no key.
const ChoiceRow kRatioRow{&C::m_tap2Ratio, kTap2RatioChoice, &kTap2RatioNames, "1/2 (Ping-Pong)", "", 120};
const ChoiceRow kFeedbackMaxRow{&C::m_feedbackMax, kFeedbackMaxChoice, &kFeedbackMax,
                                "1.0 (Unity)",     "feedback_max",     130};
const ChoiceRow kMultiFeedbackRow{&C::m_multiFeedback, kMultiFeedbackChoice,  &kMultiFeedback,
                                  "Engine Default",    "multi_feedback_mode", 130};
const ChoiceRow kAssignModRow{&C::m_assignMod,   kAssignModChoice,  &kAssignMod,
                              "Time Modulation", "knob_assign_mod", 160};
const ChoiceRow kAssignRateRow{&C::m_assignRate,  kAssignRateChoice,  &kAssignRate,
                               "Modulation Rate", "knob_assign_rate", 160};
const ChoiceRow kAssignIntensityRow{&C::m_assignIntensity,   kAssignIntensityChoice,
                                    &kAssignIntensity,       "Factory Default (varies per engine)",
                                    "knob_assign_intensity", 160};

// A caption and the choice it names, one above the other or side by side.
struct CaptionedChoice {
    const char* caption;
    b::Placement captionPlace;
    // Refers to a row defined above, so the caption and its place stay apart from the description
    // of the choice itself.
    const ChoiceRow* choice;
    b::Placement choicePlace;
};

const CaptionedChoice kTapChoices[] = {
    {"Tap Beat Division", {0, wxLEFT, 7}, &kDivisionRow, {0, kCentreH | wxALL, 2}},
    {"Tap 2 Time Ratio Preset", {0, wxLEFT, 5}, &kRatioRow, {0, kCentreH | wxALL, 2}},
};
const CaptionedChoice kFeedbackChoices[] = {
    {"Feedback Max", {0, wxALL, 0}, &kFeedbackMaxRow, {0, kCentreH | wxALL, 0}},
    {"Multi-Feedback Mode", {0, wxTOP, 2}, &kMultiFeedbackRow, {0, kCentreH | wxALL, 0}},
};
// Used with the horizontal orientation: each caption stands to the left of its choice, hence the
// vertical centring.
const CaptionedChoice kAssignChoices[] = {
    {"Mod Knob", {0, kCentreV | wxALL, 5}, &kAssignModRow, {0, kCentreV | wxTOP | wxBOTTOM, 2}},
    {"Rate Knob", {0, kCentreV | wxALL, 5}, &kAssignRateRow, {0, kCentreV | wxTOP | wxBOTTOM, 2}},
    {"Intensity Knob", {0, kCentreV | wxALL, 5}, &kAssignIntensityRow, {0, kCentreV | wxTOP, 2}},
};

struct SpinRow {
    wxtyCustomSpin* C::*member;
    int id;
    // Limits in the unit the spin shows (seconds, milliseconds or BPM), not in the units of the
    // block's field. The binding's rule does the conversion.
    double minimum;
    double maximum;
    double increment;
    const char* name;
    const char* caption;
};

// The upper limit of 2.6 s is the same length as the 2600 ms at which the next spin ends; a change
// to one calls for a look at the other.
const SpinRow kMaxTimeRow{&C::m_maxTime, kMaxTimeSpin, 0.05, 2.6, 0.01, "max_delay_time", "Max Delay Time (s)"};
const SpinRow kMsRow{&C::m_msSpin, kMsSpin, 1, 2600, 1, "", "ms"};
const SpinRow kBpmRow{&C::m_bpmSpin, kBpmSpin, 10, 1000, 0.1, "", "BPM"};

struct ToggleRow {
    wxtyToggleButton* C::*member;
    int id;
    const char* label;
    const char* name;
};

const ToggleRow kMixToggles[] = {
    {&C::m_invertLeft, kInvertLeftToggle, "Invert L Phase", "invert_left_wet_phase"},
    {&C::m_invertRight, kInvertRightToggle, "Invert R Phase", "invert_right_wet_phase"},
    {&C::m_sumMono, kSumMonoToggle, "Sum to Mono", "sum_lr_mono_output"},
};
// One width for the three stacked toggles, so their edges line up whatever the length of the
// labels.
constexpr int kMixToggleWidth = 90;
const ToggleRow kLockRow{&C::m_lockToDelay, kLockToDelayToggle, "Lock To Delay", "lfo_lock_delay_time"};

// Builds the parts of the "Basic Controls" group into one editor's controls.
class BasicBuilder {
public:
    // Keeps a reference to the caller's controls and the box as parent of everything it creates.
    // It owns neither, so it must not outlive the build; buildBasic uses it as a local.
    BasicBuilder(wxWindow* box, C& controls) : m_box(box), m_c(controls) {}

    // A column of its own: the knob, its caption under it.
    wxSizer* knobColumn(wxSizer& band, const KnobRow& row, const b::Placement& columnPlace = {0, wxALL, 0}) {
        // The column is returned so that a caller can add more under the caption; buildBasic puts
        // the "Lock To Delay" toggle below the Mod Rate knob this way.
        wxSizer* column = addColumn(band, columnPlace);
        m_c.*row.member = addKnob(m_box, *column, row.id, row.name, "127", kBasicColour, kBasicColour, kUnder0);
        addCaption(m_box, *column, row.caption, row.captionPlace);
        return column;
    }

    void choice(wxSizer& sizer, const ChoiceRow& row, const b::Placement& p) {
        // Fills the member named by the row; building the same row twice would overwrite the first
        // pointer.
        m_c.*row.member = b::addChoice(
            m_box, sizer,
            {.id = row.id, .items = *row.items, .initialItem = row.initial, .name = row.name, .width = row.width}, p);
    }

    void captionedChoices(wxSizer& column, std::span<const CaptionedChoice> rows, int rowOrientation,
                          const b::Placement& rowPlace) {
        for (const CaptionedChoice& row : rows) {
            // In the vertical form caption and choice go straight into the column, one below the
            // other, and rowPlace is not used. In the horizontal form every pair gets a row of its
            // own, placed by rowPlace.
            wxSizer* into = &column;
            if (rowOrientation == wxHORIZONTAL) {
                into = addRowTo(column, rowPlace);
            }
            addCaption(m_box, *into, row.caption, row.captionPlace);
            choice(*into, *row.choice, row.choicePlace);
        }
    }

    // The spin with its caption to its right.
    void spinRow(wxSizer& column, const SpinRow& row, const b::Placement& rowPlace) {
        // The spin is added before the caption, and a horizontal sizer lays out in the order of
        // adding; that puts the unit on the right.
        wxSizer* line = addRowTo(column, rowPlace);
        m_c.*row.member = addCustomSpin(m_box, *line, row.id, row.minimum, row.maximum, row.increment, row.name,
                                        {0, kCentreV | wxALL, 2});
        addCaption(m_box, *line, row.caption, {0, kCentreV | wxALL, 0});
    }

    void toggle(wxSizer& sizer, const ToggleRow& row, const wxSize& size) {
        m_c.*row.member = addToggle(m_box, sizer, row.id, row.label, size, row.name, {0, kCentreH | wxALL, 0});
    }

private:
    wxWindow* m_box;
    C& m_c;
};

void buildBasic(const b::Scaffold& scaffold, C& c) {
    const b::Group group = b::addGroup(scaffold, "Basic Controls", wxVERTICAL, {0, wxALL, 0});
    // The slots of m_groupBoxes are fixed numbers given out across this and two other functions: 0
    // here, 1 to 7 in buildVelmoraLayout and 8 in buildExternal. A new group needs a slot of its
    // own and room in the array.
    c.m_groupBoxes[0] = group.box;
    wxWindow* box = group.box;
    BasicBuilder build(box, c);
    const b::Placement bandPlace{0, wxALL, 0};
    const b::Placement column0{0, wxALL, 0};
    const b::Placement column5{0, wxALL, 5};

    // Band 1: the engine. The hidden button only carries the id the whole
    // block is sent by; it is never shown.
    wxSizer* band = b::addRow(group, bandPlace);
    addCaption(box, *band, "Base Effect Engine", {0, kCentreV | wxALL, 2});
    build.choice(*band, kEngineRow, {0, kCentreV | wxALL, 2});
    c.m_sendBlockButton =
        addButton(box, *band, kSendBlockButton, "Button", wxDefaultSize, {0, kCentreV | wxALL, 5}, true);

    // Band 2: delay time and tap tempo.
    band = b::addRow(group, bandPlace);
    build.knobColumn(*band, kTimeRow);
    // column and band are reused from here on for whichever part is being filled, so a control
    // added too late or too early lands in the wrong place without any error.
    wxSizer* column = addColumn(*band, column0);
    build.spinRow(*column, kMaxTimeRow, {0, wxALL, 0});
    wxSizer* tapRow = addRowTo(*column, {0, kCentreH | wxALL, 0});
    // The ms and BPM spins are stacked in a column of their own, so that the "Tap Tempo" button
    // can stand beside both, centred on their height.
    wxSizer* stack = addColumn(*tapRow, {0, kCentreV | wxALL, 0});
    build.spinRow(*stack, kMsRow, {0, wxALL, 0});
    build.spinRow(*stack, kBpmRow, {0, wxALL, 0});
    c.m_tapButton = addButton(box, *tapRow, kTapButton, "Tap Tempo", wxSize(75, 40), {0, kCentreV | wxALL, 5});
    column = addColumn(*band, column0);
    // The empty placement is never read, because the vertical form makes no rows.
    build.captionedChoices(*column, kTapChoices, wxVERTICAL, {});
    build.knobColumn(*band, kTap2TimeRow);

    // Band 3: feedback and mix.
    band = b::addRow(group, bandPlace);
    build.knobColumn(*band, kFeedbackRow);
    column = addColumn(*band, column5);
    build.captionedChoices(*column, kFeedbackChoices, wxVERTICAL, {});
    build.knobColumn(*band, kWetDryRow);
    column = addColumn(*band, column5);
    addCaption(box, *column, " Mix Options", {0, kCentreH | wxALL, 0});
    for (const ToggleRow& toggle : kMixToggles) {
        build.toggle(*column, toggle, wxSize(kMixToggleWidth, -1));
    }
    build.knobColumn(*band, kOutputRow);

    // Band 4: modulation and the pedal's own knobs' assignments.
    band = b::addRow(group, bandPlace);
    build.knobColumn(*band, kModDepthRow);
    // The returned column is kept here, unlike for the other knobs, because the toggle on the next
    // line belongs under this knob.
    column = build.knobColumn(*band, kModRateRow);
    build.toggle(*column, kLockRow, wxDefaultSize);
    build.knobColumn(*band, kIntensityRow);
    column = addColumn(*band, column5);
    addCaption(box, *column, "Hardware Knob Assignments", {0, wxLEFT | wxRIGHT, 5});
    // Right alignment makes the choices end on a common edge although their captions differ in
    // length.
    build.captionedChoices(*column, kAssignChoices, wxHORIZONTAL, {0, wxALIGN_RIGHT | wxALL, 0});
}

// ---- Filters, modulation, taps --------------------------------------------------

constexpr int kNoLabel = -1;

struct KnobColumn {
    wxtyColorKnob* C::*member;  // null: a filter knob, kept by its label index
    int id;
    const char* name;
    const char* caption;
    // Width in pixels at which the caption breaks at its spaces, so that a text such as "Sample
    // Rate Reduction" does not widen the column.
    int wrap;
    int filter;  // index in FilterKnob order, or kNoLabel
};

// Left to right on screen; the filter index is the order the value rules
// know the four frequency knobs by.
const KnobColumn kFilterColumns[] = {
    {nullptr, kInputLowPassKnob, "input_low_pass_filter", "Input High Cut", 60, 0},
    {nullptr, kHighPassKnob, "high_pass_filter", "Feedback Low Cut", 60, 2},
    {nullptr, kLowPassKnob, "low_pass_filter", "Feedback High Cut", 60, 1},
    {&C::m_diffusion, kDiffusionKnob, "diffusion", "Diffusion", 70, kNoLabel},
    {&C::m_distortion, kDistortionKnob, "distortion", "Distortion", 70, kNoLabel},
    {nullptr, kSampleRateKnob, "sample_rate_reduction", "Sample Rate Reduction", 70, 3},
    {&C::m_tremolo, kTremoloKnob, "tremolo", "Tremolo", 70, kNoLabel},
};
// The spacer that parts the filters from the destructive controls.
constexpr int kFilterSpacerBefore = 4;

// With kNoLabel in every row, these knobs get no value label and must therefore name a member; the
// same holds for the sweep and tap tables.
const KnobColumn kWowColumns[] = {
    {&C::m_wowDepth, kWowDepthKnob, "wow_flutter_depth", "Depth", 60, kNoLabel},
    {&C::m_wowRate, kWowRateKnob, "wow_flutter_rate", "Rate", 60, kNoLabel},
    {&C::m_wowNoise, kWowNoiseKnob, "wow_modulation_noise", "Noise", 60, kNoLabel},
};
const KnobColumn kSweepColumns[] = {
    {&C::m_sweepDepth, kSweepDepthKnob, "sweep_filter_depth", "Depth", 60, kNoLabel},
    {&C::m_sweepFrequency, kSweepFrequencyKnob, "sweep_filter_frequency", "Frequency", 60, kNoLabel},
    {&C::m_sweepQ, kSweepQKnob, "sweep_filter_q", "Q Factor", 60, kNoLabel},
    {&C::m_sweepMix, kSweepMixKnob, "sweep_filter_mix", "Mix", 60, kNoLabel},
};
const KnobColumn kTapColumns[] = {
    {&C::m_tap1Level, kTap1LevelKnob, "tap_1_level", "Tap 1 Level", 60, kNoLabel},
    {&C::m_tap1Pan, kTap1PanKnob, "tap_1_pan", "Tap 1 Pan", 60, kNoLabel},
    {&C::m_tap2Level, kTap2LevelKnob, "tap_2_level", "Tap 2 Level", 60, kNoLabel},
    {&C::m_tap2Pan, kTap2PanKnob, "tap_2_pan", "Tap 2 Pan", 60, kNoLabel},
};

struct KnobGroup {
    const char* caption;
    // A view of one of the static tables above; the group holds no copy of the columns.
    std::span<const KnobColumn> columns;
    wxColour foreground;
    wxColour background;
    // Position in the columns before which a gap is put. As -1 matches no position, it switches
    // the gap off.
    int spacerBefore;  // -1: none
};

const KnobGroup kFilterGroup{"Filtering and Destructive Controls", kFilterColumns, wxColour(173, 255, 47),
                             wxColour(0, 128, 192), kFilterSpacerBefore};
const KnobGroup kWowGroup{"Wow and Flutter", kWowColumns, wxColour(173, 255, 47), wxColour(128, 128, 192), -1};
const KnobGroup kSweepGroup{"Sweep Filter", kSweepColumns, wxColour(128, 255, 255), wxColour(128, 255, 255), -1};
const KnobGroup kTapGroup{"Tap Levels and Panning", kTapColumns, wxColour(128, 255, 255), wxColour(255, 255, 0), -1};

const wxSize kValueLabelSize(50, 20);

// Builds one column per table entry: knob, caption and, for the filter knobs, a value label. The
// group must exist already, which lets a caller change its box before the knobs are made.
void fillKnobGroup(const b::Group& group, const KnobGroup& spec, C& c) {
    wxWindow* box = group.box;
    for (std::size_t i = 0; i < spec.columns.size(); ++i) {
        const KnobColumn& col = spec.columns[i];
        // The index is cast to int so that the comparison with -1 stays signed. For the filter
        // group the gap comes at index 4, between Diffusion and Distortion.
        if (static_cast<int>(i) == spec.spacerBefore) {
            b::addSpacer(*group.sizer, {5, 5}, {0, kCentreV | wxLEFT | wxRIGHT, 5});
        }
        wxSizer* column = addColumn(*group.sizer, {0, wxALL, 0});
        wxtyColorKnob* knob =
            addKnob(box, *column, col.id, col.name, "127", spec.foreground, spec.background, {0, kCentreH | wxALL, 0});
        // The filter index decides both the layout and where the knob pointer goes. An entry needs
        // either an index or a member; one with neither would end in writing through a null member
        // pointer below.
        const bool labelled = col.filter != kNoLabel;
        // A caption with a value label under it gets no right border, so that caption and label
        // are centred on the same line.
        addCaption(box, *column, col.caption, {0, kCentreH | wxTOP | wxBOTTOM | (labelled ? 0 : wxRIGHT), 5}, col.wrap);
        if (labelled) {
            // The slot follows the filter index and not the place on screen: "Feedback Low Cut" is
            // the second column but goes into slot 2, the third. The binding table counts the same
            // way, with kFollowFilter + 2 for that knob, so the two must be changed together.
            const auto filter = static_cast<std::size_t>(col.filter);
            c.m_filterKnobs[filter] = knob;
            c.m_filterLabels[filter] =
                b::addHeading(group, *column, "100 Hz", kValueLabelSize, {0, kCentreH | wxALL, 0});
        } else {
            c.*col.member = knob;
        }
    }
}

// Adds the group to the sizer and fills it in one go. The group is returned because the caller
// keeps its box in m_groupBoxes.
b::Group knobGroup(wxWindow& parent, wxSizer& into, const KnobGroup& spec, const b::Placement& p, C& c) {
    const b::Group group = b::addGroup(parent, into, spec.caption, wxHORIZONTAL, p);
    fillKnobGroup(group, spec, c);
    return group;
}

// ---- External control -------------------------------------------------------------

struct LineChoice {
    const char* caption;
    // Held by value, because these two rows are used nowhere else.
    const ChoiceRow row;
};
const LineChoice kLineChoices[] = {
    {"Control Source",
     {&C::m_controlSource, kControlSourceChoice, &kSources, "Expression Pedal Input", "ext_control_source", 200}},
    {"Control Destination",
     {&C::m_controlDest, kControlDestChoice, &kDestinations, "Default (Input Volume)", "ext_control_dest", 200}},
};

struct LineSpin {
    const char* caption;
    wxtySpinCtrlDouble* C::*member;
    int id;
    // The start value is given twice, as text and as a number; keep the two in step.
    const char* text;
    double initial;
    const char* name;
};
const LineSpin kLineSpins[] = {
    {"Control Range", &C::m_controlRange, kControlRangeSpin, "1023", 1023, "control_range"},
    {"Control Minimum", &C::m_controlMin, kControlMinSpin, "0", 0, "control_min"},
};
// Upper limit of both the range and the minimum spin, and the start value of the range: at first
// the range spans everything the spin allows.
constexpr double kControlMaximum = 1023;
constexpr int kLineCaptionWidth = 120;

struct MappingColumn {
    // The label heads the column; the two names go to its minimum and maximum knobs.
    const char* label;
    const char* minName;
    const char* maxName;
};
// In the row order of kMappingMinIds / kMappingMaxIds.
const MappingColumn kMappingColumns[kMappingRows] = {
    {"Time", "time_knob_min", "time_knob_max"},
    {"Mix", "mix_knob_min", "mix_knob_max"},
    {"Feedback", "feedback_knob_min", "feedback_knob_max"},
    {"Mod", "mod_knob_min", "mod_knob_max"},
    {"Rate", "rate_knob_min", "rate_knob_max"},
    {"Intensity", "intensity_knob_min", "intensity_knob_max"},
};
const wxSize kRowLabelSize(60, 20);
constexpr int kHeaderWrap = 40;

void buildExternal(const b::Scaffold& scaffold, C& c) {
    const b::Group group = b::addGroup(scaffold, "External Control Options", wxHORIZONTAL, {0, wxALL, 0});
    c.m_groupBoxes[8] = group.box;
    wxWindow* box = group.box;
    // Everything in this group is stacked in this one column, although the group's own sizer is
    // horizontal.
    wxSizer* lines = addColumn(*group.sizer, {0, kCentreV | wxALL, 0});

    wxSizer* toggles = addRowTo(*lines, {0, wxTOP | wxBOTTOM, 5});
    const b::Placement togglePlace{0, kCentreV | wxALL, 5};
    c.m_externalEnable = addToggle(box, *toggles, kExternalEnableToggle, "Enable External Control", wxDefaultSize,
                                   "ext_control_enable", togglePlace);
    c.m_midiClockSync = addToggle(box, *toggles, kMidiClockSyncToggle, "Sync To MIDI Clock", wxDefaultSize,
                                  "ext_midi_clock_sync", togglePlace);

    const b::Placement lineCaption{0, kCentreV | wxALL, 5};
    const b::Placement lineControl{0, kCentreV | wxALL, 2};
    for (const LineChoice& line : kLineChoices) {
        wxSizer* row = addRowTo(*lines, {0, wxALL, 0});
        // The fixed caption width makes the controls of the four lines start at the same position.
        b::addText(box, *row, line.caption, lineCaption, kLineCaptionWidth);
        // Uses the same kind of row as the choices of the basic group, but fills the caller's
        // controls directly, since BasicBuilder is tied to the box of that group.
        c.*line.row.member = b::addChoice(box, *row,
                                          {.id = line.row.id,
                                           .items = *line.row.items,
                                           .initialItem = line.row.initial,
                                           .name = line.row.name,
                                           .width = line.row.width},
                                          lineControl);
    }
    for (const LineSpin& line : kLineSpins) {
        wxSizer* row = addRowTo(*lines, {0, wxALL, 0});
        b::addText(box, *row, line.caption, lineCaption, kLineCaptionWidth);
        c.*line.member = b::addSpin(box, *row,
                                    {.id = line.id,
                                     .text = line.text,
                                     .minimum = 0,
                                     .maximum = kControlMaximum,
                                     .initial = line.initial,
                                     .increment = 1,
                                     .style = kSpinStyle,
                                     .name = line.name},
                                    lineControl);
    }

    b::addText(box, *lines, "Expression Control To Knob Mappings", {0, wxALL, 5});
    wxSizer* table = addRowTo(*lines, {0, wxALL, 5});
    // Aligned to the bottom, because the knob columns begin with a label the header lacks. The
    // spacers after the two captions bring them level with the minimum and the maximum knobs.
    wxSizer* header = addColumn(*table, {0, wxALIGN_BOTTOM | wxALL, 5});
    const b::Placement centred{0, kCentreH | wxALL, 0};
    addCaption(box, *header, "Min Value", centred, kHeaderWrap);
    b::addSpacer(*header, {5, 20}, centred);
    addCaption(box, *header, "Max Value", centred, kHeaderWrap);
    b::addSpacer(*header, {5, 10}, centred);

    // The index r runs through the labels, the knob slots and both id lists at once. A changed
    // order in one of them would show a knob under the wrong name while it still stores into the
    // old field.
    for (std::size_t r = 0; r < std::size(kMappingColumns); ++r) {
        const MappingColumn& col = kMappingColumns[r];
        wxSizer* column = addColumn(*table, {0, wxALL, 0});
        c.m_mappingLabels[r] = b::addHeading(group, *column, col.label, kRowLabelSize, centred);
        c.m_mappingMin[r] = addKnob(box, *column, kMappingMinIds[r], col.minName, "0", kWhite, kWhite, centred);
        c.m_mappingMax[r] = addKnob(box, *column, kMappingMaxIds[r], col.maxName, "0", kWhite, kWhite, centred);
        // The gap goes between columns only: six columns get five gaps and none follows the last.
        if (r + 1 < std::size(kMappingColumns)) {
            b::addSpacer(*table, {5, 5});
        }
    }
}

// ---- Pitch intervals ----------------------------------------------------------------

constexpr int kForwardIntervals = 63;
// Index of "unison" in the forward half. Going from 31 semitones up to 31 down takes 63 entries,
// with the zero in the middle at 31.
constexpr int kUnisonIndex = 31;
// The same middle in the reverse half: 63 + 31 = 94.
constexpr int kReverseUnisonIndex = 94;
// The one entry the pedal's list writes without its sign.
constexpr int kUnsignedEntry = 28;

// Indexed by the semitones left over after whole octaves, 1 to 11. Entry 0 is null and is not
// read, because intervalName skips this part when nothing is left over.
const char* const kIntervalNames[12] = {nullptr,         "minor 2nd",   "major 2nd",      "minor 3rd",
                                        "major 3rd",     "perfect 4th", "diminished 5th", "perfect 5th",
                                        "augmented 5th", "major 6th",   "minor 7th",      "major 7th"};

// "+octave +minor 3rd" for 15 semitones up; "unison" for none.
wxString intervalName(int semitones, bool signed_) {
    // Handled first, since zero has neither octaves nor a remainder and would otherwise give an
    // empty name.
    if (semitones == 0) {
        return "unison";
    }
    // Without signed_ the sign is dropped for either direction, so the text alone no longer tells
    // up from down.
    const wxString sign = !signed_ ? "" : semitones > 0 ? "+" : "-";
    // The split into octaves and remainder is done on the absolute value and the sign is put
    // before each part: -15 gives 15, that is one octave and 3, so "-octave -minor 3rd".
    const int steps = std::abs(semitones);
    const int octaves = steps / 12;
    const int rest = steps % 12;
    wxString name;
    if (octaves > 0) {
        // A single octave is written without a number, more with it: 12 gives "+octave", 24 gives
        // "+2 octaves".
        name = sign + (octaves == 1 ? "octave" : wxString::Format("%d octaves", octaves));
    }
    if (rest > 0) {
        // The space is needed only after an octave part; 7 semitones give "+perfect 5th" with
        // nothing before it.
        if (!name.empty()) {
            name += " ";
        }
        name += sign + kIntervalNames[rest];
    }
    return name;
}

std::array<wxString, 2 * kForwardIntervals> makePitchIntervalNames() {
    std::array<wxString, 2 * kForwardIntervals> names;
    for (int i = 0; i < kForwardIntervals; ++i) {
        // Falls from +31 to -31 semitones. Index 0 is "+2 octaves +perfect 5th" and index 19 is 31
        // - 19 = 12, "+octave". Index 28 is +3 and comes out as "minor 3rd", without the plus.
        names[static_cast<std::size_t>(i)] = intervalName(kUnisonIndex - i, i != kUnsignedEntry);
    }
    for (int i = kForwardIntervals; i < 2 * kForwardIntervals; ++i) {
        // Runs the other way, from -31 up to +31: index 63 is "Reverse -2 octaves -perfect 5th",
        // index 94 is "Reverse unison" and index 125 is "Reverse +2 octaves +perfect 5th".
        names[static_cast<std::size_t>(i)] = "Reverse " + intervalName(i - kReverseUnisonIndex, true);
    }
    return names;
}

}  // namespace

std::span<const wxString> pitchIntervalNames() {
    // Made once, on the first call, and kept until the program ends, so callers may hold on to the
    // span.
    static const std::array<wxString, 2 * kForwardIntervals> names = makePitchIntervalNames();
    return names;
}

// Expects a window that already exists and fills the slots of the controls passed in. Groups
// appear in the order they are added, so moving a block of code here moves it on screen.
void buildVelmoraLayout(wxWindow& editor, VelmoraControls& controls) {
    C& c = controls;
    const b::Scaffold scaffold = b::beginScrolledPanel(editor, kScrolledWindowId);
    c.m_scrolledWindow = scaffold.scrolled;
    wxWindow& scrolled = *scaffold.scrolled;
    wxSizer& content = *scaffold.content;

    buildBasic(scaffold, c);

    c.m_groupBoxes[1] = knobGroup(scrolled, content, kFilterGroup, {0, wxALL, 0}, c).box;

    // A row of its own lets two groups stand side by side; row is pointed at a new sizer for each
    // such pair.
    wxSizer* row = addRowTo(content, {0, wxALL, 0});
    // The one box with a text colour of its own.
    const b::Group wow = b::createGroup(scrolled, kWowGroup.caption, wxHORIZONTAL);
    // The colour has to be set between creating the box and filling it, which is why this group
    // does not go through knobGroup. For the same reason its sizer is added to the row by hand.
    wow.box->SetForegroundColour(kBlack);
    row->Add(wow.sizer, 0, wxALL, 0);
    fillKnobGroup(wow, kWowGroup, c);
    c.m_groupBoxes[2] = wow.box;
    c.m_groupBoxes[3] = knobGroup(scrolled, *row, kSweepGroup, {0, wxALL, 0}, c).box;

    row = addRowTo(content, {0, wxALL, 0});
    c.m_groupBoxes[4] = knobGroup(scrolled, *row, kTapGroup, {0, kCentreV | wxALL, 0}, c).box;
    const b::Group routing = b::addGroup(scrolled, *row, "I/O Routing Option", wxVERTICAL, {0, wxALL, 0});
    c.m_groupBoxes[5] = routing.box;
    c.m_routing = b::addChoice(
        routing, *routing.sizer,
        {.id = kRoutingChoice, .items = kRouting, .initialItem = "Default - Auto Detect", .name = "io_routing_option"},
        {0, wxALL, 5});
    // Empty space below the choice, which makes this box taller to suit the knob group beside it.
    b::addSpacer(*routing.sizer, {30, 37}, {0, kCentreH | wxALL, 5});

    row = addRowTo(content, {0, wxALL, 0});
    const b::Group pitch = b::addGroup(scrolled, *row, "Pitch Shift Interval (Pitch Shifting Engines Only)",
                                       wxHORIZONTAL, {0, kCentreV | wxALL, 0});
    c.m_groupBoxes[6] = pitch.box;
    wxSizer* pitchColumn = addColumn(*pitch.sizer, {0, kCentreV | wxALL, 0});
    const std::span<const wxString> intervals = pitchIntervalNames();
    // The names are copied into a vector because the choice's items are given as one. The start
    // text "+octave" is the entry at index 19.
    c.m_pitch = b::addChoice(pitch, *pitchColumn,
                             {.id = kPitchChoice,
                              .items = Texts(intervals.begin(), intervals.end()),
                              .initialItem = "+octave",
                              .name = "pitch_shift_interval"},
                             {0, kCentreH | wxALL, 5});
    const b::Group onOff =
        b::addGroup(scrolled, *row, "On/Off Status (for MIDI Preset Recall)", wxHORIZONTAL, {0, kCentreV | wxALL, 0});
    c.m_groupBoxes[7] = onOff.box;
    c.m_onOff =
        b::addChoice(onOff, *onOff.sizer,
                     {.id = kOnOffChoice, .items = kOnOff, .initialItem = "ON - Engaged", .name = "on_off_status"},
                     {0, kCentreV | wxALL, 5});

    buildExternal(scaffold, c);
    // Comes last, when the content is complete, so that the panel is finished with every group in
    // it.
    b::finishScrolledPanel(scaffold, kMinSize);
}

}  // namespace orvel::velmora
