// "Time Based Effects": the effect type with its mix, level, delay, feedback,
// diffusion and modulation; the modulation noise and its four fields; the
// feedback filters, distortion and tape crinkle; the grunge knob and the hold
// toggles, which stay greyed out for good.

#include "editors/kit/PanelItemMakers.h"
#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarGroupConstants.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/QuintarTimeBasedCurves.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/arrstr.h>
#include <wx/sizer.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace orvel::quintar {

namespace b = orvel::builders;

namespace {

// These ids tie three places together: the rows, the layout and the start states. A control that
// changes its id must change it in all three, which the constants do for the ids used more than
// once by name.
constexpr int kTimeBasedPanelId = 25402;
constexpr int kEffectTypeId = 25403;
constexpr int kDensityId = 25404;
constexpr int kDelayId = 25407;
constexpr int kEnableId = 25410;
constexpr int kShapeId = 25413;
constexpr int kInputId = 25419;
constexpr int kHoldId = 25427;
// The five stage ids must stay consecutive. The loops below use the distance from the first one to
// pick the name, the label and the processor word.
constexpr int kFirstHoldStageId = 25428;
constexpr int kLastHoldStageId = 25432;
// A position in kTimeEffectTypes, since startTimeBased fills the list in that order. An entry
// inserted before it would shift the opening type.
constexpr int kReverb = 6;  // the effect type an editor opens with

// The signal-processor words the panel switch shares with the glitch group.
constexpr int kSharedOnIndex = 152;
constexpr int kSharedModeIndex = 194;
constexpr int kSharedOffIndex = 225;
constexpr int kSwitchPauseMs = 50;

// The read-out is made with wxID_STATIC, which does not single it out, so it is remembered under
// this key and found again by it.
constexpr const char* kDelayReadoutKey = "tb_delay_readout";

const wxColour kKnobColour(237, 234, 214);
const wxColour kFieldFill(82, 82, 82);

// ---- Words ----

std::uint32_t timeLevelWord(double value, double /*ratio*/) { return enc(timeLevelGain(value)); }
// The functions here share the (value, ratio) form that customAt takes and use whichever they
// need. This one scales the ratio: 1.0 gives 307200, 0.5 gives 153600, and 1/127 gives 2418.9, cut
// to 2418. The step through int64 keeps the conversion defined for a negative product.
std::uint32_t modDepthWord(double /*value*/, double ratio) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(ratio * 300.0 * 1024.0)));
}
// The knob hands over its ratio and the speed field its value of 0..1, so a ratio of 0.5 and a
// field at 0.50 give the same word.
std::uint32_t knobNoiseWord(double /*value*/, double ratio) { return enc(modulationNoise(ratio)); }
std::uint32_t fieldNoiseWord(double value, double /*ratio*/) { return enc(modulationNoise(value)); }
// The high cut and the low-cut frequency work from the knob's value, not its ratio, so a different
// knob range would change what they send. The low-cut gain works from the ratio.
std::uint32_t highCutWord(double value, double /*ratio*/) { return enc(feedbackHighCut(value)); }
std::uint32_t lowFreqWord(double value, double /*ratio*/) { return enc(lowCutFrequency(value)); }
std::uint32_t lowGainWord(double /*value*/, double ratio) { return enc(lowCutGain(ratio)); }
// The same fixed scaling as the modulation depth with 500 in place of 300: a ratio of 0.25 gives
// 128000 and 1.0 gives 512000.
std::uint32_t crinkleDepthWord(double /*value*/, double ratio) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(ratio * 500.0 * 1024.0)));
}
// grungeWord already returns a finished word, so it is not passed through enc.
std::uint32_t grunge(double value, double /*ratio*/) { return grungeWord(value); }
// The two states lie slightly outside 0 and 1, and any value but 0 counts as on.
std::uint32_t holdWord(double value, double /*ratio*/) { return enc(value != 0 ? 1.002 : -0.002); }

DspWrite encRatioAt(int index, double k = 1, double c = 0) { return {index, WordRule::encRatio, k, c}; }
// The 1 and 0 fill the places of k and c, so that the function lands in the last member.
DspWrite customAt(int index, std::uint32_t (*word)(double, double)) { return {index, WordRule::custom, 1, 0, word}; }

// ---- Handlers ----

int choiceSelectionOf(const TY253_Quintar_Editor& editor, int id) {
    // A missing control gives -1, which callers treat like a selection that has no entry.
    const auto* choice = editor.ControlAs<wxtyCustomChoice>(id);
    return choice != nullptr ? choice->GetSelection() : -1;
}

// The read-out under the Delay knob, for the selected type; left as it is
// without one.
void showDelayTime(TY253_Quintar_Editor& editor) {
    // Works from the controls as they stand, so it must run after the knob or the type has
    // changed. It serves both as the Delay row's afterDsp hook and as the last step of a type
    // change.
    const auto* delay = editor.ControlAs<wxtyColorKnob>(kDelayId);
    auto* readout = dynamic_cast<wxtyStatusLabel*>(editor.RememberedWindow(kDelayReadoutKey));
    if (delay == nullptr || readout == nullptr) {
        return;
    }
    // The time depends on the type as well as on the knob. When there is no text for the pair, the
    // old one stays.
    if (const auto text = delayTimeText(choiceSelectionOf(editor, kEffectTypeId), delay->GetValueRatio())) {
        readout->SetLabel(wxString::FromUTF8(*text));
    }
}

void OnTimeBasedPanelSwitch(TY253_Quintar_Editor& editor) {
    const auto* panel = editor.ControlAs<wxtyCustomPanel>(kTimeBasedPanelId);
    // A panel that cannot be found counts as switched off.
    const bool on = panel != nullptr && panel->IsOn();
    Sequence sequence;
    if (editor.UsesUserControls()) {
        sequence.user(72, on ? 1 : 0);
    } else if (on) {
        // Switching on takes three writes with 50 ms between them, 100 ms of pauses in all: word
        // 152 is raised, 194 gets enc(0.0), and 225 is cleared last. The pauses are only recorded
        // here and cost the window no time.
        sequence.dsp(kSharedOnIndex, kFlagOn)
            .pause(kSwitchPauseMs)
            .dsp(kSharedModeIndex, enc(0.0))
            .pause(kSwitchPauseMs)
            .dsp(kSharedOffIndex, 0);
    } else {
        // Switching off raises 225 alone. Words 152 and 194, which the glitch group also uses,
        // keep what they hold.
        sequence.dsp(kSharedOffIndex, kFlagOn);
    }
    editor.Submit(kTimeBasedPanelId, 0, sequence);
}

void OnTimeEffectTypeChanged(TY253_Quintar_Editor& editor) {
    const int selection = choiceSelectionOf(editor, kEffectTypeId);
    Sequence sequence;
    // With user controls, one parameter carries the selection and the read-out is left alone.
    // Otherwise the type has to be spelled out to the processor word by word.
    if (editor.UsesUserControls()) {
        sequence.user(73, selection);
        editor.Submit(kEffectTypeId, 0, sequence);
        return;
    }
    // A selection without a type sends nothing and leaves the read-out as it was.
    const TimeEffectType* type = timeEffectType(selection);
    if (type == nullptr) {
        return;
    }
    // The number in each field's name is the index it is written to. The word fields go out as
    // stored, the value fields through enc, so a new field must follow the kind of number it
    // holds.
    sequence.dsp(197, static_cast<std::uint32_t>(type->word197))
        .dsp(220, enc(type->value220))
        .dsp(198, static_cast<std::uint32_t>(type->word198))
        .dsp(212, static_cast<std::uint32_t>(type->word212))
        .dsp(221, enc(type->value221))
        .dsp(201, enc(type->value201));
    editor.Submit(kEffectTypeId, 0, sequence);
    // The knob has not moved, but its position now stands for another time, so the text is worked
    // out again.
    showDelayTime(editor);
}

// No user-control parameter: always the processor, and only for the two
// densities there are.
void OnTimeDensityChanged(TY253_Quintar_Editor& editor) {
    const int selection = choiceSelectionOf(editor, kDensityId);
    // Also catches the -1 of a missing control.
    if (selection != 0 && selection != 1) {
        return;
    }
    Sequence sequence;
    // Position 1 is "High" in the list that startTimeBased sets, so "Low" sends the cleared flag.
    sequence.dsp(195, flag(selection == 1));
    editor.Submit(kDensityId, 0, sequence);
}

// ---- Rows ----

const std::vector<ControlRow>& timeBasedRowTable() {
    // Built once and never changed, because timeBasedRows() hands out a span into it. In the rows
    // that have both, the user parameter and the refresh byte are the same number, from 72 for the
    // panel to 89 for the crinkle rate.
    static const std::vector<ControlRow> table = [] {
        using K = ControlKind;
        using P = SendPath;
        std::vector<ControlRow> all;
        const auto add = [&all](ControlRow row) { all.push_back(row); };
        // First row.
        add({.id = kTimeBasedPanelId,
             .name = "m_tb_panel",
             .kind = K::panel,
             .userParam = 72,
             .path = P::twoPaths,
             .refreshByte = 72,
             .special = OnTimeBasedPanelSwitch});
        // A selection sets six processor words, more than a plain list of writes expresses, so a
        // handler builds the sequence and picks the path itself.
        add({.id = kEffectTypeId,
             .name = "m_tb_type",
             .kind = K::choice,
             .userParam = 73,
             .path = P::twoPaths,
             .refreshByte = 73,
             .special = OnTimeEffectTypeChanged});
        add({.id = kDensityId,
             .name = "m_tb_ms_feed",
             .kind = K::choice,
             .path = P::alwaysDsp,
             .special = OnTimeDensityChanged});
        add({.id = 25405,
             .name = "m_tb_mix",
             .kind = K::knob,
             .userParam = 74,
             .path = P::twoPaths,
             .writes = {encRatioAt(222)},
             .refreshByte = 74});
        add({.id = 25406,
             .name = "m_tb_level",
             .kind = K::knob,
             .userParam = 75,
             .path = P::twoPaths,
             .writes = {customAt(224, timeLevelWord)},
             .refreshByte = 75});
        // The hook brings the read-out up to date after a processor write, as word 199 carries the
        // ratio that the text is worked out from.
        add({.id = kDelayId,
             .name = "m_tb_delay",
             .kind = K::knob,
             .userParam = 76,
             .path = P::twoPaths,
             .writes = {encRatioAt(199)},
             .refreshByte = 76,
             .afterDsp = showDelayTime});
        add({.id = 25408,
             .name = "m_tb_feedback",
             .kind = K::knob,
             .userParam = 77,
             .path = P::twoPaths,
             .writes = {encRatioAt(209)},
             .refreshByte = 77});
        add({.id = 25409,
             .name = "m_tb_diffusion",
             .kind = K::knob,
             .userParam = 78,
             .path = P::twoPaths,
             .writes = {encRatioAt(200)},
             .refreshByte = 78});
        add({.id = kEnableId,
             .name = "m_tb_diff_enable",
             .kind = K::toggle,
             .path = P::alwaysDsp,
             .writes = {DspWrite{202, WordRule::flagInverted}}});
        add({.id = 25411,
             .name = "m_tb_mod_depth",
             .kind = K::knob,
             .userParam = 79,
             .path = P::twoPaths,
             .writes = {customAt(210, modDepthWord)},
             .refreshByte = 79});
        // The rate's value has no processor word: unticked it sends nothing.
        // Its range ends go as user controls whatever the box says.
        add({.id = 25412,
             .name = "m_tb_mod_rate",
             .kind = K::rangeValue,
             .userParam = 80,
             .path = P::twoPaths,
             .refreshByte = 80});
        // Three rows share id 25412, one for each part of the range knob. Bytes 80, 81 and 82 make
        // a refresh set the value, then the start, then the end. A lookup by id alone therefore
        // does not single out one row.
        add({.id = 25412, .kind = K::rangeStart, .userParam = 81, .path = P::alwaysUser, .refreshByte = 81});
        add({.id = 25412, .kind = K::rangeEnd, .userParam = 82, .path = P::alwaysUser, .refreshByte = 82});
        add({.id = kShapeId,
             .name = "m_tb_lfo_shape",
             .kind = K::choice,
             .userParam = 83,
             .path = P::twoPaths,
             .writes = {DspWrite{93, WordRule::raw}},
             .refreshByte = 83});
        // Modulation noise: the knob and the speed field drive the same word
        // with the same curve.
        add({.id = 25414,
             .name = "m_tb_mod_noise",
             .kind = K::knob,
             .userParam = 84,
             .path = P::twoPaths,
             .writes = {customAt(95, knobNoiseWord)},
             .refreshByte = 84});
        // Word 95 holds whatever was sent last, by this field or by the knob. Neither row moves
        // the other control, so the two can show different settings.
        add({.id = 25415,
             .name = "m_pn_speed",
             .kind = K::spin,
             .path = P::alwaysDsp,
             .writes = {customAt(95, fieldNoiseWord)}});
        add({.id = 25416,
             .name = "m_pn_depth",
             .kind = K::spin,
             .path = P::alwaysDsp,
             .writes = {DspWrite{96, WordRule::encValue}}});
        add({.id = 25417,
             .name = "m_wf_ratio",
             .kind = K::spin,
             .path = P::alwaysDsp,
             .writes = {DspWrite{99, WordRule::encValue}}});
        add({.id = 25418,
             .name = "m_wf_mix",
             .kind = K::spin,
             .path = P::alwaysDsp,
             .writes = {DspWrite{100, WordRule::encValue}}});
        // Second row. "Ladder Output" is 0; any other selection, none
        // included, is the stereo input.
        add({.id = kInputId,
             .name = "m_tb_input",
             .kind = K::choice,
             .path = P::alwaysDsp,
             .writes = {DspWrite{236, WordRule::flag}}});
        add({.id = 25420,
             .name = "m_tb_high_cut",
             .kind = K::knob,
             .userParam = 85,
             .path = P::twoPaths,
             .writes = {customAt(214, highCutWord)},
             .refreshByte = 85});
        // Unlike the Gain knob beside it, which has parameter 86, this one has no user parameter
        // and no byte in the block, so a refresh does not move it.
        add({.id = 25421,
             .name = "m_tb_low_freq",
             .kind = K::knob,
             .path = P::alwaysDsp,
             .writes = {customAt(215, lowFreqWord)}});
        add({.id = 25422,
             .name = "m_tb_low_gain",
             .kind = K::knob,
             .userParam = 86,
             .path = P::twoPaths,
             .writes = {customAt(216, lowGainWord)},
             .refreshByte = 86});
        add({.id = 25423,
             .name = "m_tb_dist",
             .kind = K::knob,
             .userParam = 87,
             .path = P::twoPaths,
             .writes = {encRatioAt(217)},
             .refreshByte = 87});
        add({.id = 25424,
             .name = "m_tb_crinkle_depth",
             .kind = K::knob,
             .userParam = 88,
             .path = P::twoPaths,
             .writes = {customAt(219, crinkleDepthWord)},
             .refreshByte = 88});
        // The one row that gives encRatioAt its own constants in place of 1 and 0.
        add({.id = 25425,
             .name = "m_tb_crinkle_rate",
             .kind = K::knob,
             .userParam = 89,
             .path = P::twoPaths,
             .writes = {encRatioAt(218, 0.0001, 0.000001)},
             .refreshByte = 89});
        // Grunge and hold: no user-control parameters, always the processor.
        add({.id = 25426,
             .name = "m_tb_grunge",
             .kind = K::knob,
             .path = P::alwaysDsp,
             .writes = {customAt(211, grunge)}});
        add({.id = kHoldId,
             .name = "m_tb_hold",
             .kind = K::toggle,
             .path = P::alwaysDsp,
             .writes = {customAt(203, holdWord)}});
        // In id order, and the labels in holdItems follow the same order. Moving an entry in one
        // list means moving it in the other.
        const char* stageNames[] = {"m_tb_hold_in", "m_tb_hold_eq", "m_tb_hold_dist", "m_tb_hold_diff",
                                    "m_tb_hold_mod"};
        for (int id = kFirstHoldStageId; id <= kLastHoldStageId; ++id) {
            // Ids 25428 to 25432 map to words 204 to 208. Word 209 belongs to the feedback knob,
            // so a sixth stage could not simply take the next number.
            add({.id = id,
                 .name = stageNames[id - kFirstHoldStageId],
                 .kind = K::toggle,
                 .path = P::alwaysDsp,
                 .writes = {DspWrite{204 + (id - kFirstHoldStageId), WordRule::flagInverted}}});
        }
        return all;
    }();
    return table;
}

// ---- Layout ----

// A keep that recolours the window first.
b::Keep recoloured(const wxColour& foreground, b::Keep keep = {}) {
    // The colour and the inner keep are held by value, because the returned function runs later,
    // when the items are built. An empty keep is allowed: the window is then only recoloured, as
    // the captions need.
    return [foreground, keep = std::move(keep)](wxWindow* w) {
        w->SetForegroundColour(foreground);
        if (keep) {
            keep(w);
        }
    };
}

const b::Placement kCentred{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0};
const b::Placement kBeside{0, wxALIGN_CENTER_VERTICAL | wxALL, 2};
const b::Placement kColumn{0, wxALL, 3};

void append(b::Items& items, std::initializer_list<b::PanelItemSpec> more) {
    items.insert(items.end(), more.begin(), more.end());
}

// A knob over its caption (white unless given).
void appendKnobOver(b::Items& items, TY253_Quintar_Editor& editor, int id, const char* start, const char* text,
                    const wxColour& captionColour = kWhite) {
    // The column opened here is closed in the last line of this function, so a call adds a
    // balanced group and can stand between any two items of a row or column.
    append(items, {b::beginColumn(kColumn), b::colourKnob(id, start, wxSize(60, 50), kCentred, keepIn(editor))});
    b::PanelItemSpec caption = b::caption(text, kCentred, wxALIGN_CENTRE);
    // Set on a named item before it is appended, as the list takes copies and a later change would
    // not reach them.
    caption.keep = recoloured(captionColour);
    append(items, {caption, b::end()});
}

// Pale yellow marks the controls of this group that have no user-control parameter, such as
// Density, Enable, Input, the low-cut Freq and Grunge. Captions of controls that have one are not
// given it, so a new control should follow suit.
b::PanelItemSpec yellowCaption(const char* text, const b::Placement& place, long style = 0) {
    b::PanelItemSpec caption = b::caption(text, place, style);
    caption.keep = recoloured(kPaleYellow);
    return caption;
}

// A caption beside a two-decimal field of 0..maximum.
void fieldRow(b::Items& items, TY253_Quintar_Editor& editor, int id, const char* text, double maximum) {
    // Steps of 0.01 give 100 steps for a maximum of 1 and 1000 for the WF Ratio's maximum of 10.
    const b::SpinRange range{.minimum = 0,
                             .maximum = maximum,
                             .increment = 0.01,
                             .displayLow = 1.0,
                             .displayHigh = 100.0,
                             .unit = "",
                             .logarithmic = false};
    // Aligned right within the column, so the fields end on one edge although their captions
    // differ in length.
    append(items, {b::beginRow({0, wxALIGN_RIGHT | wxALL, 1}), yellowCaption(text, kBeside),
                   b::customSpin(id, range, wxSize(60, 22), kBeside, keepIn(editor)), b::end()});
}

// Returns descriptions, not windows, in the order in which the controls are made and laid out from
// left to right. Every beginRow and beginColumn needs its end(), or what follows lands inside the
// wrong group.
b::Items firstRowItems(TY253_Quintar_Editor& editor) {
    b::Items items;
    const b::Keep keep = keepIn(editor);
    // Effect type over density.
    append(items, {b::beginColumn(kColumn), b::caption("Effect Type", kCentred),
                   b::choice(kEffectTypeId, wxSize(120, 22), kCentred, keep, kChoiceLabel, 0),
                   b::beginRow({0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 4}), yellowCaption("Density", kBeside),
                   b::choice(kDensityId, wxSize(60, 22), kBeside, recoloured(kPaleYellow, keep), kChoiceLabel, 0),
                   b::end(), b::end()});
    appendKnobOver(items, editor, 25405, "127", "Mix");
    appendKnobOver(items, editor, 25406, "127", "Level");
    // Delay, with its read-out under the caption.
    b::PanelItemSpec readout = b::readout(wxID_STATIC, wxSize(60, 20), kCentred,
                                          [&editor](wxWindow* w) { editor.RememberWindow(kDelayReadoutKey, w); });
    // Stands in the box until showDelayTime first has a time to show.
    readout.text = "Delay Time";
    append(items, {b::beginColumn(kColumn), b::colourKnob(kDelayId, "254", wxSize(60, 50), kCentred, keep),
                   b::caption("Delay", kCentred, wxALIGN_CENTRE), readout, b::end()});
    appendKnobOver(items, editor, 25408, "127", "Feedback");
    // Diffusion, with its Enable toggle under the caption.
    append(items, {b::beginColumn(kColumn), b::colourKnob(25409, "127", wxSize(60, 50), kCentred, keep),
                   b::caption("Diffusion", kCentred, wxALIGN_CENTRE),
                   b::toggle(kEnableId, "Enable", wxSize(60, 22), kCentred, recoloured(kPaleYellow, keep)), b::end()});
    // Modulation depth and rate over the shape.
    append(items, {b::beginColumn(kColumn), b::beginRow(kCentred)});
    appendKnobOver(items, editor, 25411, "0", "Mod Depth");
    // The first end() closes the rate's column and the second the row with both knobs, which puts
    // the Shape row underneath the pair. The last one closes the column around them.
    append(items, {b::beginColumn(kColumn), b::rangeKnob(25412, "64", wxSize(75, 70), 21.62, kCentred, keep),
                   b::caption("Mod Rate", kCentred, wxALIGN_CENTRE), b::end(), b::end(),
                   b::beginRow({0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2}), b::caption("Shape", kBeside),
                   b::choice(kShapeId, wxSize(80, 22), kBeside, keep, kChoiceLabel, 0), b::end(), b::end()});
    // Modulation noise and its four fields.
    appendKnobOver(items, editor, 25414, "0", "Mod Noise");
    // Stays open across the four fieldRow calls, which stack their rows in it, and is closed after
    // them.
    append(items, {b::beginColumn({0, wxALIGN_CENTER_VERTICAL | wxALL, 3})});
    fieldRow(items, editor, 25415, "PN Speed", 1);
    fieldRow(items, editor, 25416, "PN Depth", 1);
    fieldRow(items, editor, 25417, "WF Ratio", 10);
    fieldRow(items, editor, 25418, "WF Mix", 1);
    append(items, {b::end()});
    return items;
}

b::Items secondRowItems(TY253_Quintar_Editor& editor) {
    b::Items items;
    const b::Keep keep = keepIn(editor);
    append(items,
           {b::beginColumn(kColumn), yellowCaption("Input", kCentred),
            b::choice(kInputId, wxSize(80, 22), kCentred, recoloured(kPaleYellow, keep), kChoiceLabel, 0), b::end()});
    appendKnobOver(items, editor, 25420, "64", "Feedback\nHigh Cut");
    // The inner row holds the Freq and Gain knobs. It is closed before "Low Cut Shelf" is added,
    // so that caption sits under both. Tape Crinkle below is built in the same way.
    append(items, {b::beginColumn(kColumn), b::beginRow(kCentred)});
    appendKnobOver(items, editor, 25421, "64", "Freq", kPaleYellow);
    appendKnobOver(items, editor, 25422, "176", "Gain");
    append(items, {b::end(), b::caption("Low Cut Shelf", kCentred, wxALIGN_CENTRE), b::end()});
    appendKnobOver(items, editor, 25423, "0", "Distortion");
    append(items, {b::spacer(wxSize(20, 10), {0, wxALL, 0}), b::beginColumn(kColumn), b::beginRow(kCentred)});
    appendKnobOver(items, editor, 25424, "0", "Depth");
    appendKnobOver(items, editor, 25425, "127", "Rate");
    append(items, {b::end(), b::caption("Tape Crinkle", kCentred, wxALIGN_CENTRE), b::end()});
    return items;
}

// The hold toggles are greyed out as they are made and never enabled.
b::Keep disabledIn(TY253_Quintar_Editor& editor) {
    // Disabled as soon as it is made, then kept like any other control, so startTimeBased can
    // still find the stages and tick them. The editor is captured by reference and must outlive
    // the build.
    return [&editor](wxWindow* w) {
        w->Enable(false);
        editor.KeepControl(w);
    };
}

b::Items holdItems(TY253_Quintar_Editor& editor) {
    b::Items items;
    append(items,
           {b::beginColumn(kColumn), yellowCaption("Don't Bother with This Stuff!", kCentred),
            b::toggle(kHoldId, "Hold", wxSize(100, 22), {0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2}, disabledIn(editor)),
            b::beginRow(kCentred)});
    const char* labels[] = {"In", "EQ", "Dist", "Diff", "Mod"};
    for (int id = kFirstHoldStageId; id <= kLastHoldStageId; ++id) {
        append(items,
               {b::toggle(id, labels[id - kFirstHoldStageId], wxSize(30, 22), {0, wxALL, 1}, disabledIn(editor))});
    }
    // Closes the row of stages, then the column that also holds the heading and the Hold toggle.
    append(items, {b::end(), b::end()});
    return items;
}

}  // namespace

std::span<const ControlRow> timeBasedRows() { return timeBasedRowTable(); }

void fillTimeBased(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    // The panel must come with its sizer, which is followed without a check. The two rows are
    // stacked in it in the order they are added.
    wxSizer& sizer = *panel.GetSizer();
    b::addSectionHeaderSpacer(sizer);
    b::PanelStyle style;
    style.knob = kKnobColour;

    // The parent sizer owns the row once it is added, so neither row is deleted here.
    auto* firstRow = new wxBoxSizer(wxHORIZONTAL);
    sizer.Add(firstRow, 0, wxALL, 2);
    b::buildPanelItems(panel, *firstRow, firstRowItems(editor), style);

    auto* secondRow = new wxBoxSizer(wxHORIZONTAL);
    sizer.Add(secondRow, 0, wxALL, 2);
    b::buildPanelItems(panel, *secondRow, secondRowItems(editor), style);
    // The grunge knob alone runs 0..100.
    b::PanelStyle grungeStyle = style;
    // A style applies to a whole buildPanelItems call, so Grunge gets a call of its own with a
    // changed copy. The knobs built before it and the hold toggles after it keep the plain style.
    // grungeWord works from the value, so it sees this 0..100 range.
    grungeStyle.knobMaximum = 100;
    b::Items grungeItems;
    appendKnobOver(grungeItems, editor, 25426, "0", "Grunge", kPaleYellow);
    b::buildPanelItems(panel, *secondRow, grungeItems, grungeStyle);
    // Comes after the grunge call because items join the row in build order, which puts the hold
    // toggles at its right end.
    b::buildPanelItems(panel, *secondRow, holdItems(editor), style);
}

// Must run after fillTimeBased has made and kept the controls. Those looked up here are skipped
// when missing.
void startTimeBased(TY253_Quintar_Editor& editor) {
    if (auto* type = editor.ControlAs<wxtyCustomChoice>(kEffectTypeId)) {
        wxArrayString list;
        // Table order is what makes a selection number stand for the same type here and in
        // OnTimeEffectTypeChanged, so the list must not be sorted or filtered.
        for (const TimeEffectType& effect : kTimeEffectTypes) {
            list.Add(wxString::FromUTF8(effect.item));
        }
        type->Set(list);
        type->SetSelection(kReverb);
    }
    // The order of these items is part of what is sent: OnTimeDensityChanged tests for position 1,
    // and the Input row takes position 0 as the ladder output.
    startChoice(editor, kDensityId, {"Low", "High"}, 0);
    startChoice(editor, kShapeId, {"Sine", "Triangle", "Random", "Wow/Flutter", "Warp", "S + H"}, 0);
    startChoice(editor, kInputId, {"Ladder Output", "Stereo Input"}, 0);
    if (auto* enable = editor.ControlAs<wxtyCustomToggle>(kEnableId)) {
        enable->SetValue(true);
    }
    // Ticks the five stages but not the Hold toggle, whose id lies just below the first stage.
    for (int id = kFirstHoldStageId; id <= kLastHoldStageId; ++id) {
        if (auto* stage = editor.ControlAs<wxtyCustomToggle>(id)) {
            stage->SetValue(true);
        }
    }
    startSwitchedOff(editor, kTimeBasedPanelId);
}

}  // namespace orvel::quintar
