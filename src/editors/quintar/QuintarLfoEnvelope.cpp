// "LFO", "Envelope" and the envelope's destinations.

#include "base/WorkerFlow.h"
#include "device/models/TY253_USB.h"
#include "editors/kit/PanelItemMakers.h"
#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarEnvelopeNumbers.h"
#include "editors/quintar/QuintarGroupConstants.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/arrstr.h>
#include <wx/sizer.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace orvel::quintar {

namespace {

namespace numbers = envelope_numbers;

// kFirstDestination has to stay last: destination k uses 25458 + k, so the ids that follow it are
// taken by the sliders.
enum LfoEnvelopeId : int {
    kLfoPanel = 25449,
    kLfoShape = 25450,
    kLfoSpeed = 25451,
    kEnvelopePanel = 25452,
    kEnvelopeSpeed = 25453,
    kSensitivity = 25454,
    kCurve = 25455,
    kMeter = 25456,
    kNoiseLevel = 25457,
    kFirstDestination = 25458,
};

// The envelope's follower level, read back from the processor.
constexpr int kEnvelopeLevelAddress = 237;
// Asks for 20 ticks a second; a slow read lowers the real rate, because a tick does not start a
// second read beside one still running.
constexpr int kMeterPeriodMs = 50;

// A destination slider's depth: -1 at 0, none at the centre 127, +1 at 254.
std::uint32_t depthWord(double value, double /*ratio*/) { return enc((value + (-127.0)) / 127.0); }

// Declared ahead because makeRows stores its address before the definition appears.
void OnEnvelopePanelSwitch(TY253_Quintar_Editor& editor);

// The place in the table fixes a destination's control id and user parameter, while the processor
// index is written out because it does not follow the place. "Dist\nDrive" is number 7, with id
// 25465 and index 129; the next one has 119. Reordering the table therefore changes which
// parameter a slider sends.
struct Destination {
    const char* caption;
    const char* name;
    int index;  // the signal-processor index of its depth
};
// In layout order; "Dist\nDrive" has the index after the whole run.
constexpr Destination kDestinations[numbers::kDestinationCount] = {
    {"LFO\nDepth", "m_env_lfo_depth", 112},   {"SRR\nLevel", "m_env_srr_level", 113},
    {"TB LFO\nDepth", "m_env_tb_lfo", 114},   {"Bit Error\nLevel", "m_env_be_level", 115},
    {"Ring\nLevel", "m_env_ring_level", 116}, {"Ladder\nDrive", "m_env_ladder_drive", 117},
    {"Dist\nLevel", "m_env_dist_level", 118}, {"Dist\nDrive", "m_env_dist_drive", 129},
    {"Rev\nDrive", "m_env_rev_drive", 119},   {"Reverb\nMix", "m_env_rev_mix", 120},
    {"Glitch\nMix", "m_env_glitch_mix", 121}, {"Delay\nTime", "m_env_delay_time", 122},
    {"Ring\nFreq", "m_env_ring_freq", 123},   {"SRR\nFreq", "m_env_srr_freq", 124},
    {"Reverb\nTime", "m_env_rev_time", 125},  {"Ladder\nFreq", "m_env_ladder_freq", 126},
    {"LFO\nRate", "m_env_lfo_rate", 127},     {"TB LFO\nRate", "m_env_tb_lfo_rate", 128},
};

// The custom rule hands the word to depthWord, which uses the slider's value and ignores the
// ratio. A slider at 254 gives (254 - 127) / 127 = 1, and one at 0 gives -1.
ControlRow sliderRow(int id, const char* name, int userParam, int index) {
    return {.id = id,
            .name = name,
            .kind = ControlKind::slider,
            .userParam = userParam,
            .path = SendPath::twoPaths,
            .writes = {{{.index = index, .rule = WordRule::custom, .word = depthWord}}},
            .refreshByte = userParam};
}

std::vector<ControlRow> makeRows() {
    // The three rows with the speed knob's id are told apart by kind, as each has its own event
    // and parameter. For the sensitivity, a slope of 7.5 and a start of 0.5 spread the knob over
    // 0.5 to 8, with 4.25 in the middle.
    std::vector<ControlRow> rows = {
        {.id = kLfoPanel, .name = "m_lfo_panel", .kind = ControlKind::other},
        {.id = kLfoShape,
         .name = "m_lfo_shape",
         .kind = ControlKind::choice,
         .userParam = numbers::kLfoShape,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 89, .rule = WordRule::raw}}},
         .refreshByte = numbers::kLfoShape},
        // No processor word exists for the LFO speed: unticked, its value
        // sends nothing, while the ends of its range are always sent.
        {.id = kLfoSpeed,
         .name = "m_lfo_speed",
         .kind = ControlKind::rangeValue,
         .userParam = numbers::kLfoSpeedValue,
         .path = SendPath::twoPaths,
         .refreshByte = numbers::kLfoSpeedValue},
        {.id = kLfoSpeed,
         .name = "m_lfo_speed",
         .kind = ControlKind::rangeStart,
         .userParam = numbers::kLfoSpeedStart,
         .path = SendPath::alwaysUser,
         .refreshByte = numbers::kLfoSpeedStart},
        {.id = kLfoSpeed,
         .name = "m_lfo_speed",
         .kind = ControlKind::rangeEnd,
         .userParam = numbers::kLfoSpeedEnd,
         .path = SendPath::alwaysUser,
         .refreshByte = numbers::kLfoSpeedEnd},
        {.id = kEnvelopePanel,
         .name = "m_env_panel",
         .kind = ControlKind::panel,
         .userParam = numbers::kEnvelopeSwitch,
         .refreshByte = numbers::kEnvelopeSwitch,
         .special = OnEnvelopePanelSwitch},
        {.id = kEnvelopeSpeed,
         .name = "m_env_speed",
         .kind = ControlKind::knob,
         .userParam = numbers::kEnvelopeSpeed,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 109, .rule = WordRule::encRatio}}},
         .refreshByte = numbers::kEnvelopeSpeed},
        {.id = kSensitivity,
         .name = "m_env_sense",
         .kind = ControlKind::knob,
         .userParam = numbers::kSensitivity,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 108, .rule = WordRule::encRatio, .k = 7.5, .c = 0.5}}},
         .refreshByte = numbers::kSensitivity},
        {.id = kCurve,
         .name = "m_env_map",
         .kind = ControlKind::choice,
         .userParam = numbers::kCurve,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 110, .rule = WordRule::raw}}},
         .refreshByte = numbers::kCurve},
        sliderRow(kNoiseLevel, "m_env_noise_level", numbers::kNoiseLevel, 111),
    };
    // Id, parameter and index all come from the same k, which fillEnvelope also uses for the
    // slider and its caption. Both loops must keep counting alike, or a slider would move another
    // destination.
    for (int k = 0; k < numbers::kDestinationCount; ++k) {
        const Destination& d = kDestinations[k];
        rows.push_back(sliderRow(kFirstDestination + k, d.name, numbers::destination(k), d.index));
    }
    // The vector is complete before lfoEnvelopeRows hands out a span of it; growing it later could
    // move the rows and leave that span dangling.
    return rows;
}

// Unticked, the switch also runs the meter: it follows the envelope only
// while the panel is on. Ticked, only the parameter goes; a meter left
// running stops when the panel goes off all the same.
void OnEnvelopePanelSwitch(TY253_Quintar_Editor& editor) {
    // As the row's special, this runs instead of the generic handler, so it has to build and
    // submit the sequence itself.
    const auto* panel = editor.ControlAs<wxtyCustomPanel>(kEnvelopePanel);
    if (panel == nullptr) {
        return;
    }
    const bool on = panel->IsOn();
    wxTimer& meter = editor.GetEnvelopeMeterTimer();
    Sequence sequence;
    // Both branches submit under the same id and part, so the switch has one place in the queue
    // and one remembered shape, whichever way it is sent.
    if (editor.UsesUserControls()) {
        sequence.user(numbers::kEnvelopeSwitch, on ? 1 : 0);
        editor.Submit(kEnvelopePanel, 0, sequence);
        if (!on) {
            // Stops only the timer; a read already under way is left to finish.
            meter.Stop();
        }
        return;
    }
    // Here the flag is 1 for on, unlike the ladder panel's word, which uses the inverted rule.
    sequence.dsp(130, flag(on));
    editor.Submit(kEnvelopePanel, 0, sequence);
    // The switch word is submitted before the meter starts. Each read waits for the queued sends,
    // so the first level is read after the envelope was switched on.
    if (on) {
        editor.StartEnvelopeMeter(kMeterPeriodMs);
    } else {
        meter.Stop();
    }
}

// Shared by the LFO and envelope panels, which also need text and fill colours that
// effectGroupStyle leaves at their defaults.
builders::PanelStyle envelopeStyle() {
    builders::PanelStyle style;
    style.knob = wxColour(237, 234, 214);
    style.text = wxColour(255, 255, 255);
    style.controlFill = wxColour(82, 82, 82);
    return style;
}

// A destination column: the slider over its two-line caption.
void addSliderColumn(builders::Items& items, int id, const char* text, const builders::Keep& keep) {
    using namespace builders;
    // The column opened here must be closed by the end() below, or the next slider would land
    // inside this one. The slider starts at 127, which depthWord turns into a depth of 0.
    const Placement centred{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0};
    items.push_back(beginColumn({0, wxALL | wxALIGN_CENTER_VERTICAL, 0}));
    items.push_back(withColours(
        singleSlider(id,
                     {.value = 127, .minimum = 0, .maximum = 254, .vertical = true, .thumbSize = 15, .colourOption = 2},
                     wxSize(30, 100), centred, keep),
        wxColour(255, 255, 255), wxColour(126, 126, 126)));
    items.push_back(caption(text, {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5}));
    items.push_back(end());
}

}  // namespace

// Built on the first call and kept for the life of the program, because callers hold only a span
// into it.
std::span<const ControlRow> lfoEnvelopeRows() {
    static const std::vector<ControlRow> rows = makeRows();
    return rows;
}

void fillLfo(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace builders;
    // Passes each new control to the editor, which is how Control and ControlAs find it by id
    // later on.
    const Keep keep = keepIn(editor);
    const Placement centred{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2};
    wxSizer& sizer = *panel.GetSizer();
    addSectionHeaderSpacer(sizer);
    // Each beginRow and beginColumn needs its own end(): the last two close the speed column and
    // then the row around both columns.
    const Items items = {
        beginRow({0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5}),
        beginColumn({0, wxALL | wxALIGN_CENTER_VERTICAL, 0}),
        caption("Shape", centred),
        choice(kLfoShape, wxSize(120, 22), centred, keep, kChoiceLabel),
        end(),
        beginColumn({0, wxALL | wxALIGN_CENTER_VERTICAL, 0}),
        rangeKnob(kLfoSpeed, "64", wxSize(75, 70), 21.62, centred, keep),
        caption("Speed", centred),
        end(),
        end(),
    };
    buildPanelItems(panel, sizer, items, envelopeStyle());
}

void fillEnvelope(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace builders;
    const Keep keep = keepIn(editor);
    const Placement centred{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0};
    wxSizer& sizer = *panel.GetSizer();
    addSectionHeaderSpacer(sizer);
    // The list is left open on purpose: the outer row and the inner row with the meter are still
    // unclosed, so that the slider columns added next stand beside the meter.
    Items items = {
        beginRow({0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5}),
        beginColumn({0, wxALL | wxALIGN_CENTER_VERTICAL, 2}),
        colourKnob(kEnvelopeSpeed, "45", wxDefaultSize, centred, keep),
        caption("Speed", centred),
        colourKnob(kSensitivity, "60", wxDefaultSize, centred, keep),
        caption("Sensitivity", centred),
        choice(kCurve, wxSize(60, 22), {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2}, keep, kChoiceLabel),
        end(),
        beginRow({0, wxALL | wxALIGN_CENTER_VERTICAL, 0}),
        level(kMeter, 0, 0, 100, true, 2, wxSize(20, 100), {0, wxALL | wxALIGN_CENTER_VERTICAL, 5}, keep),
    };
    // The noise level uses the same slider and depth rule as the destinations but stands outside
    // their table, with its own id just before theirs.
    addSliderColumn(items, kNoiseLevel, "Noise\nLevel", keep);
    for (int k = 0; k < numbers::kDestinationCount; ++k) {
        addSliderColumn(items, kFirstDestination + k, kDestinations[k].caption, keep);
    }
    // Closes the inner row with the meter and sliders; the next one closes the outer row.
    items.push_back(end());
    items.push_back(end());
    buildPanelItems(panel, sizer, items, envelopeStyle());
    // The meter fills from the top, as every tick sets it, so at 0 it is
    // empty from the start.
    if (auto* meter = dynamic_cast<wxtyCustomLevel*>(editor.Control(kMeter))) {
        // Can only be done after the panel is built, since the meter does not exist before that.
        meter->SetInverted(true);
    }
}

void startLfoEnvelope(TY253_Quintar_Editor& editor) {
    // The index of an item is the value its row sends, so the order of the names matters: "Square"
    // is 3 and "Random" is 9. Inserting a name in the middle would shift all those after it.
    startChoice(
        editor, kLfoShape,
        {"Sine", "Pluck", "Triangle", "Square", "Opto", "Saw Up", "Saw Down", "Four Step", "Sample Hold", "Random"}, 0);
    // The curve starts with nothing chosen: it shows its label.
    startChoice(editor, kCurve, {"Compress", "Linear", "Expand"}, -1);
    // Matches the meter, which is not running at the start; as no event is raised,
    // OnEnvelopePanelSwitch is not called.
    startSwitchedOff(editor, kEnvelopePanel);
}

}  // namespace orvel::quintar

void TY253_Quintar_Editor::StartEnvelopeMeter(int periodMs) {
    // A new number for each run lets ShowEnvelopeLevel drop a level that was requested before this
    // start.
    ++m_meterGeneration;
    m_envelopeMeterTimer.Start(periodMs, wxTIMER_CONTINUOUS);
}

void TY253_Quintar_Editor::StopEnvelopeMeter() {
    // The timer goes first, so that no further tick asks for a read while the reader is being
    // stopped.
    m_envelopeMeterTimer.Stop();
    m_meterReads.stop();
}

// One meter tick: the envelope's level from an open pedal (after what is
// queued for it) is read on the meter's thread, unless the last tick's read
// is still under way; without an open pedal the meter shows 0 at once. The
// meter stops for good once the pedal is gone or the panel is off, whoever
// switched it.
void TY253_Quintar_Editor::OnEnvelopeMeterTimer(wxTimerEvent& /*event*/) {
    using namespace orvel::quintar;
    TY253_USB* device = QuintarDevice();
    const bool open = device != nullptr && device->m_isOpen.load();
    if (open) {
        // The function runs on the meter's thread and so touches no controls; it only returns a
        // level. The generation is handed over with the request, so the result carries the number
        // of the run that asked for it.
        m_meterReads.request(
            [this, device] {
                WaitForSends();
                // Waiting for the sends can take a while, and a stop may be requested meanwhile.
                // Checking afterwards avoids starting a device read that nobody wants any more.
                if (orvel::workStopRequested()) {
                    return 0.0;
                }
                // Scales the level to the meter's range of 0 to 100: 0.42 is shown as 42.
                return 100.0 * device->readDspWord(kEnvelopeLevelAddress);
            },
            m_meterGeneration);
    } else {
        // Nothing has to be read, so the level is set directly, with the current generation so
        // that it is not dropped as stale.
        ShowEnvelopeLevel(0.0, m_meterGeneration);
    }
    // Checked on every tick rather than only in the switch handler, which is not called when the
    // panel is set without an event. Stopping does not change the generation, so a read requested
    // just above can still be shown.
    const auto* panel = ControlAs<wxtyCustomPanel>(kEnvelopePanel);
    if (!open || panel == nullptr || !panel->IsOn()) {
        m_envelopeMeterTimer.Stop();
    }
}

void TY253_Quintar_Editor::ShowEnvelopeLevel(double level, std::uint64_t generation) {
    using namespace orvel::quintar;
    // The number changes only when the meter is started, so a level asked for in run 4 is dropped
    // once run 5 has begun.
    if (generation != m_meterGeneration) {
        return;  // read for a run of the meter that has ended
    }
    if (auto* meter = dynamic_cast<wxtyCustomLevel*>(Control(kMeter))) {
        // Levels outside the meter's range are cut to its ends: 104 is shown as 100.
        meter->SetValue(std::clamp(level, 0.0, 100.0));
        meter->SetInverted(true);
    }
}
