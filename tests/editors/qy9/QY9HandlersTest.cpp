// What a user's change of each control of the synth editor does, on an
// emulated 249: the exact reports the pedal gets (`70 id hi lo`, `74 FF` with
// the phase step in 32 bits), the record bits that change, and the controls
// that follow (twin distortion controls, envelope interlock, monitors, active
// steps, readouts, the tempo spin). Offline every change reaches the record
// alone and nothing marks the preset edited.

#include "QY9SendSupport.h"
#include "QY9TestRig.h"
#include "base/ByteFields.h"
#include "editors/kit/KitTestBed.h"
#include "editors/qy9/QY9Layout.h"
#include "editors/qy9/QY9ParamMap.h"
#include "editors/qy9/QY9VoiceState.h"
#include "sim/DeviceEmulator.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::choose;
using orvel::test::Emulated249;
using orvel::test::flip;
using orvel::test::qy9LongReport;
using orvel::test::qy9ParamReport;
using orvel::test::QY9Rig;
using orvel::test::qy9StartRecord;
using orvel::test::spinTo;
using orvel::test::turn;
using Bytes = std::vector<std::uint8_t>;
using Editor = TY249_QY9_Editor;
namespace q = orvel::qy9;
using namespace std::chrono_literals;

// Drives the editor's controls as a user would and compares what follows with tables of
// HandlerCase rows. A row holds a silent setUp, one act, the parameters expected to go out and an
// optional check of other controls; reportsOf and recordAfter turn the same Send list into the
// expected reports and the expected record. handlerRows builds the big table, which runs once
// against an emulated pedal and once offline. The fixture's prepare reloads the start record
// before each row, so rows don't depend on their order. Tests of sequences, such as tapping or
// typing, drive the editor step by step instead.
constexpr std::uint32_t kStepOf2Hz = 357913;    // 2 Hz × 1024 / 48000 in 28-bit fixed point
// Cut from its own exact product, not scaled from the constant above: 12.5 × 357913 would give
// 4473912.5.
constexpr std::uint32_t kStepOf25Hz = 4473924;  // 25 Hz

// One expected parameter change. The same entry is read as a report by reportsOf and as stored
// bits by recordAfter.
struct Send {
    int number;
    std::uint32_t value;
    // Picks the long report with a 32-bit value; in these tables it goes with kPhaseStepParameter.
    bool longForm = false;
};

// One user action and what must come of it. setUp and check may be left empty, and the runners
// test them before the call, since calling an empty std::function throws.
struct HandlerCase {
    std::string what;
    std::function<void(Editor&)> act;
    // In the order the pedal must get them. An empty list claims three things on a pedal: no
    // report, an unchanged record and no edited mark.
    std::vector<Send> sends;
    // Silent settings before the change (the state the change meets).
    std::function<void(Editor&)> setUp = {};
    // The controls that follow the change.
    std::function<void(Editor&)> check = {};
};

// Keeps the order of the list, because the reports are compared as a sequence.
std::vector<Report> reportsOf(const std::vector<Send>& sends) {
    std::vector<Report> reports;
    for (const Send& s : sends) {
        reports.push_back(s.longForm ? qy9LongReport(s.number, s.value) : qy9ParamReport(s.number, s.value));
    }
    return reports;
}

// The start record with each value sent stored where the pedal keeps it.
Bytes recordAfter(const std::vector<Send>& sends) {
    // Starts from a fresh start record each time, so a bit changed beyond the ones listed in sends
    // makes the comparison fail.
    Bytes bytes = qy9StartRecord();
    for (const Send& s : sends) {
        // The phase step fills four bytes, low byte first, and is written here directly; the other
        // numbers go through storeParameter, which finds their place.
        if (s.number == q::kPhaseStepParameter) {
            orvel::putLe32(bytes, q::kPhaseStepByte, s.value);
        } else {
            q::storeParameter(bytes, s.number, static_cast<int>(s.value));
        }
    }
    return bytes;
}

// SetOn changes the panel without running the editor's handler, which is why setUps can use it
// alone. The event raised afterwards is what stands for the user's click, with the panel already
// in its new state.
void switchPanel(wxtyCustomPanel& panel, bool on) {
    panel.SetOn(on);
    raiseControlEvent(panel, wxEVT_CUSTOM_PANEL_SWITCH, on ? 1 : 0);
}

// The bar is moved first, then the event tells the editor which step changed and to what value, as
// after a real drag.
void dragBar(wxtyCustomSequencer& sequencer, int step, int value) {
    sequencer.SetStepValue(step, value);
    raiseControlEvent(sequencer, wxEVT_CUSTOM_SEQUENCER_CHANGED, step, value);
}

// Presses the tap button once. A caller that wants an interval between presses advances the
// pedal's clock before calling.
void tap(Editor& e) {
    raiseControlEvent(*e.lfo.tap, wxEVT_BUTTON);
    // The window is measured on the fake clock; the toolkit's own timer must
    // not end a sequence while a slow run takes real seconds.
    e.GetTapTimer().Stop();
}

wxtyCustomPanel& panel(Editor& e, q::Section section) { return *e.sections[static_cast<std::size_t>(section)]; }
// Takes the voice counted from 0 and relies on the four voice sections following one another:
// voice 3 is kVoice1Section + 3, "Voice 4".
wxtyCustomPanel& voicePanel(Editor& e, int voice) {
    return panel(e, static_cast<q::Section>(q::kVoice1Section + voice));
}

// The six monitors in the order the routing sets them.
std::array<wxtyCustomMonitor*, 6> monitors(Editor& e) {
    // The expected arrays below depend on this order: 0 and 1 are processor 1's distortion and
    // filter, 2 and 3 those of processor 2, 4 and 5 the two mixes.
    return {e.processors[0].distortionMonitor, e.processors[0].filterMonitor, e.processors[1].distortionMonitor,
            e.processors[1].filterMonitor,     e.processors[0].mixMonitor,    e.processors[1].mixMonitor};
}

// Gathers the voice's light in the six monitors into one array, so that a single comparison covers
// them all. An array left at {} means dark everywhere.
std::array<bool, 6> activeIn(Editor& e, int voice) {
    std::array<bool, 6> active{};
    const auto shown = monitors(e);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        active[i] = shown[i]->IsVoiceActive(voice);
    }
    return active;
}

// Every handler row, one change each, the state it meets set silently
// first. `longTargets`: the pedal's firmware gives the 54-item target list.
std::vector<HandlerCase> handlerRows(bool longTargets) {
    std::vector<HandlerCase> rows;
    // Each use takes the next number, so no two of these rows turn a knob to the same value. The
    // counter ends at 150, with 100 to 149 handed out, inside the knobs' range up to 254.
    int next = 100;  // knob values, one apart
    auto knobRow = [&](std::string what, std::function<wxtyColorKnob*(Editor&)> knob, int number) {
        // Taken now and captured by value, so the action and the expected send carry the same
        // number however far the counter moves on.
        const int v = next++;
        // The row captures copies because it runs long after this helper and its arguments are
        // gone.
        rows.push_back({std::move(what), [=](Editor& e) { turn(*knob(e), v); }, {{number, std::uint32_t(v)}}});
    };
    // index is the item picked and value the number the pedal must get. They are separate because
    // some lists differ: octave item 2 is sent as 5.
    auto choiceRow = [&](std::string what, std::function<wxtyCustomChoice*(Editor&)> choice, int index, int number,
                         int value) {
        rows.push_back(
            {std::move(what), [=](Editor& e) { choose(*choice(e), index); }, {{number, std::uint32_t(value)}}});
    };
    // Puts the toggle off silently first, so that flipping it on is a change and sends 1.
    auto toggleRow = [&](std::string what, std::function<wxtyCustomToggle*(Editor&)> toggle, int number) {
        rows.push_back({std::move(what),
                        [=](Editor& e) { flip(*toggle(e), true); },
                        {{number, 1}},
                        [=](Editor& e) { toggle(e)->SetValue(false); }});
    };
    // Covers the switch going off, from a panel set to on; the expected value is 0.
    auto switchRow = [&](std::string what, q::Section section, int number) {
        rows.push_back({std::move(what),
                        [=](Editor& e) { switchPanel(panel(e, section), false); },
                        {{number, 0}},
                        [=](Editor& e) { panel(e, section).SetOn(true); }});
    };

    // The master knobs' parameter numbers are their indexes, 0 to 9, and they take the values 100
    // to 109.
    for (int i = 0; i < 10; ++i) {
        knobRow(
            "master knob " + std::to_string(i), [i](Editor& e) { return e.master[std::size_t(i)]; }, i);
    }

    for (int v = 0; v < 4; ++v) {
        const std::string voice = "voice " + std::to_string(v + 1) + " ";
        // Each voice has its own block of 13 parameters: the source is 17 for voice 1 and 17 + 39
        // = 56 for voice 4.
        const int shift = 13 * v;
        const auto s = std::size_t(v);
        // "Polyphonic Pitch 2" needs no envelope: the source alone.
        choiceRow(
            voice + "source", [s](Editor& e) { return e.voices[s].source; }, 2, 17 + shift, 2);
        choiceRow(
            voice + "envelope", [s](Editor& e) { return e.voices[s].envelope; }, 1, 18 + shift, 1);
        // The list runs downwards from "Oct +3", which is field value 7. Item 2 is therefore 7 - 2
        // = 5.
        choiceRow(
            voice + "octave Oct +1", [s](Editor& e) { return e.voices[s].octave; }, 2, 14 + shift, 5);
        // Again the item is not the value: item 3 shows +8 and is sent as 19, not 3.
        choiceRow(
            voice + "semitone Semi +8", [s](Editor& e) { return e.voices[s].semitone; }, 3, 15 + shift, 19);
        choiceRow(
            voice + "mode", [s](Editor& e) { return e.voices[s].mode; }, 1, 16 + shift, 1);
        knobRow(
            voice + "level", [s](Editor& e) { return e.voices[s].level; }, 10 + shift);
        // Read before knobRow takes it, because the call moves the counter on; read afterwards it
        // would be one too high.
        const int pan = next;
        knobRow(
            voice + "pan", [s](Editor& e) { return e.voices[s].pan; }, 11 + shift);
        // knobRow takes no check, so it is added to the row just pushed. The pan splits the voice
        // between the processors: for voice 1 it is 111, so monitors 2, 3 and 5 show 111 and
        // monitors 0, 1 and 4 show 254 - 111 = 143.
        rows.back().check = [v, pan](Editor& e) {
            const auto shown = monitors(e);
            for (std::size_t m = 0; m < shown.size(); ++m) {
                const bool secondProcessor = m == 2 || m == 3 || m == 5;
                EXPECT_EQ(shown[m]->GetVoiceLevel(v), secondProcessor ? pan : 254 - pan) << "monitor " << m;
            }
        };
        knobRow(
            voice + "tremolo", [s](Editor& e) { return e.voices[s].tremolo; }, 13 + shift);
        choiceRow(
            voice + "tremolo source", [s](Editor& e) { return e.voices[s].tremoloSource; }, 1, 20 + shift, 1);
        knobRow(
            voice + "detune", [s](Editor& e) { return e.voices[s].detune; }, 12 + shift);
        // The parameter is 21 plus the voice's shift, so voice 2's modulate goes out as 34.
        toggleRow(
            voice + "modulate", [s](Editor& e) { return e.voices[s].modulate; }, 21 + shift);
        // The shared fields: the voice's source picks which.
        const int fm = next++;
        // Parameter 95 has no shift: the field belongs to Sine 1, so whichever voice plays Sine 1
        // edits the same one. The setUp selects that source, since without it the knob has no such
        // field to edit.
        rows.push_back({voice + "FM with Sine 1",
                        [=](Editor& e) { turn(*e.voices[s].fm, fm); },
                        {{95, std::uint32_t(fm)}},
                        [=](Editor& e) { e.voices[s].source->SetSelection(q::kSine1); }});
        // Sine 2 has an FM input field of its own, 98, again the same for the four voices.
        rows.push_back({voice + "FM input with Sine 2",
                        [=](Editor& e) { choose(*e.voices[s].fmInput, 1); },
                        {{98, 1}},
                        [=](Editor& e) { e.voices[s].source->SetSelection(q::kSine2); }});
        const int filtering = next++;
        // With Monophonic Pitch 1 the Filtering knob edits 99, whichever voice it is turned in.
        rows.push_back({voice + "Filtering with Monophonic Pitch 1",
                        [=](Editor& e) { turn(*e.voices[s].filtering, filtering); },
                        {{99, std::uint32_t(filtering)}},
                        [=](Editor& e) { e.voices[s].source->SetSelection(q::kMonoPitch1); }});
        // The panel is switched on first because a voice that is off lights no monitor, whatever
        // its destination.
        rows.push_back({voice + "destination Filter Only",
                        [=](Editor& e) { choose(*e.voices[s].destination, 1); },
                        {{19 + shift, 1}},
                        [=](Editor& e) { voicePanel(e, v).SetOn(true); },
                        [=](Editor& e) {
                            // The two distortion monitors, 0 and 2, go dark; both filters and both
                            // mixes stay lit.
                            EXPECT_EQ(activeIn(e, v), (std::array<bool, 6>{false, true, false, true, true, true}));
                        }});
        // Off wins over the destination: all six go dark, and the only report is the voice's
        // switch.
        rows.push_back({voice + "switched off",
                        [=](Editor& e) { switchPanel(voicePanel(e, v), false); },
                        {{22 + shift, 0}},
                        [=](Editor& e) { voicePanel(e, v).SetOn(true); },
                        [=](Editor& e) { EXPECT_EQ(activeIn(e, v), (std::array<bool, 6>{})); }});
    }

    // The distortion is one, shown in both processors: either side sends it
    // once and the other side shows it.
    for (int p = 0; p < 2; ++p) {
        // The side the user touches and the side that has to follow, 0 and 1 or the reverse.
        const auto from = std::size_t(p);
        const auto to = std::size_t(1 - p);
        const std::string side = "processor " + std::to_string(p + 1) + " ";
        rows.push_back({side + "distortion type",
                        [=](Editor& e) { choose(*e.processors[from].distortionType, 2); },
                        {{65, 2}},
                        {},
                        [=](Editor& e) { EXPECT_EQ(e.processors[to].distortionType->GetSelection(), 2); }});
        // Pointers to members let the same table name a knob in either processor, the one turned
        // and the one that follows.
        const std::pair<const char*, wxtyColorKnob * q::ProcessorControls::*> knobs[] = {
            {"drive", &q::ProcessorControls::drive},
            {"distortion mix", &q::ProcessorControls::distortionMix},
            {"distortion output", &q::ProcessorControls::distortionOutput},
        };
        for (std::size_t k = 0; k < std::size(knobs); ++k) {
            const auto member = knobs[k].second;
            // The same three values, 80 to 82, serve both sides. That works because the record is
            // reloaded between rows, so nothing is left over from the other side.
            const int value = 80 + int(k);
            // Drive, mix and output are 62, 63 and 64 from either processor. One report is
            // expected, so the follower must show the value without sending it again.
            rows.push_back({side + knobs[k].first,
                            [=](Editor& e) { turn(*(e.processors[from].*member), value); },
                            {{62 + int(k), std::uint32_t(value)}},
                            {},
                            [=](Editor& e) { EXPECT_EQ((e.processors[to].*member)->GetValue(), value); }});
        }
        const q::Section section = p == 0 ? q::kDistortion1Section : q::kDistortion2Section;
        const q::Section twin = p == 0 ? q::kDistortion2Section : q::kDistortion1Section;
        // Both panels start on. Switching one off must send 66 once, take the twin panel with it
        // and disable the distortion controls in both processors.
        rows.push_back({side + "distortion switched off",
                        [=](Editor& e) { switchPanel(panel(e, section), false); },
                        {{66, 0}},
                        [=](Editor& e) {
                            panel(e, q::kDistortion1Section).SetOn(true);
                            panel(e, q::kDistortion2Section).SetOn(true);
                        },
                        [=](Editor& e) {
                            EXPECT_FALSE(panel(e, twin).IsOn());
                            for (const auto& processor : e.processors) {
                                EXPECT_FALSE(processor.drive->IsEnabled());
                                EXPECT_FALSE(processor.distortionType->IsEnabled());
                            }
                        }});
    }

    // The parameter numbers of one filter and its mix, with the sections whose header switches
    // belong to them.
    struct Filter {
        int type, invert, depth, frequency, q, envelope, pitchTrack, enable, mixDestination, mixEnable;
        q::Section filterSection, mixSection;
    };
    // Filter 2's numbers are nine above filter 1's, apart from the mix switch, which goes from 168
    // to 169. One common shift would not do, so both rows are written out.
    const Filter filters[] = {
        {70, 72, 67, 68, 69, 71, 74, 73, 75, 168, q::kFiltering1Section, q::kMix1Section},
        {79, 81, 76, 77, 78, 80, 83, 82, 84, 169, q::kFiltering2Section, q::kMix2Section},
    };
    for (std::size_t p = 0; p < 2; ++p) {
        const Filter& f = filters[p];
        const std::string side = "filter " + std::to_string(p + 1) + " ";
        choiceRow(
            side + "type", [p](Editor& e) { return e.processors[p].filterType; }, 1, f.type, 1);
        toggleRow(
            side + "invert", [p](Editor& e) { return e.processors[p].invert; }, f.invert);
        knobRow(
            side + "depth", [p](Editor& e) { return e.processors[p].depth; }, f.depth);
        knobRow(
            side + "frequency", [p](Editor& e) { return e.processors[p].frequency; }, f.frequency);
        // Has to stand right after the depth and frequency rows, which it finds as the last two
        // pushed; a row added in between would get the extra send instead. The apply parameter
        // comes second, after the value it applies.
        if (p == 1) {
            // Filter 2's depth and frequency: then the apply parameter, stored nowhere.
            rows[rows.size() - 2].sends.push_back({q::kFilter2ApplyParameter, 1});
            rows.back().sends.push_back({q::kFilter2ApplyParameter, 1});
        }
        knobRow(
            side + "Q", [p](Editor& e) { return e.processors[p].q; }, f.q);
        choiceRow(
            side + "envelope", [p](Editor& e) { return e.processors[p].filterEnvelope; }, 1, f.envelope, 1);
        choiceRow(
            side + "pitch track", [p](Editor& e) { return e.processors[p].pitchTrack; }, 1, f.pitchTrack, 1);
        // The filter's switch and the mix's switch are separate parameters on separate panels, 73
        // and 75's neighbour 168 for the first filter.
        switchRow(side + "switched off", f.filterSection, f.enable);
        choiceRow(
            "mix " + std::to_string(p + 1) + " destination", [p](Editor& e) { return e.processors[p].mixDestination; },
            1, f.mixDestination, 1);
        switchRow("mix " + std::to_string(p + 1) + " switched off", f.mixSection, f.mixEnable);
    }

    // In the order input, type, speed, sensitivity, gate. Envelope 2's numbers are five above
    // envelope 1's.
    const std::array<std::array<int, 5>, 2> envelopes = {{{89, 88, 86, 85, 87}, {94, 93, 91, 90, 92}}};
    for (std::size_t n = 0; n < 2; ++n) {
        const auto& p = envelopes[n];
        const std::string side = "envelope " + std::to_string(n + 1) + " ";
        choiceRow(
            side + "input", [n](Editor& e) { return e.envelopes[n].input; }, 1, p[0], 1);
        // Items and device values differ: item 1 is type 13.
        choiceRow(
            side + "type", [n](Editor& e) { return e.envelopes[n].type; }, 1, p[1], 13);
        knobRow(
            side + "speed", [n](Editor& e) { return e.envelopes[n].speed; }, p[2]);
        knobRow(
            side + "sensitivity", [n](Editor& e) { return e.envelopes[n].sensitivity; }, p[3]);
        knobRow(
            side + "gate", [n](Editor& e) { return e.envelopes[n].gate; }, p[4]);
    }

    choiceRow(
        "LFO shape", [](Editor& e) { return e.lfo.shape; }, 1, 106, 1);
    toggleRow(
        "LFO restart", [](Editor& e) { return e.lfo.restart; }, 107);
    choiceRow(
        "LFO 2 multiply", [](Editor& e) { return e.lfo.multiply; }, 1, 105, 1);
    // prepare has left the tempo spin at 0, so the speed goes alone. With a tempo set, a phase
    // step of 0 would follow it.
    knobRow(
        "LFO speed, no tempo set", [](Editor& e) { return e.lfo.speed; }, 101);
    knobRow(
        "envelope to speed", [](Editor& e) { return e.lfo.envToSpeed; }, 102);
    knobRow(
        "envelope to depth", [](Editor& e) { return e.lfo.envToDepth; }, 103);
    knobRow(
        "LFO 2 phase", [](Editor& e) { return e.lfo.phase; }, 104);
    choiceRow(
        "beat division", [](Editor& e) { return e.lfo.beatDivision; }, 1, 108, 1);
    toggleRow(
        "MIDI clock", [](Editor& e) { return e.lfo.midiClock; }, 166);
    // Hz and BPM exclude each other. Choosing the other unit changes neither the spin's number nor
    // the record, so the send list is empty.
    rows.push_back({"Hz on: BPM off, nothing sent, the number kept",
                    [](Editor& e) { flip(*e.lfo.hz, true); },
                    {},
                    [](Editor& e) {
                        e.lfo.hz->SetValue(false);
                        e.lfo.bpm->SetValue(true);
                        e.lfo.tempo->SetValue(90);
                    },
                    [](Editor& e) {
                        EXPECT_FALSE(e.lfo.bpm->GetValue());
                        EXPECT_EQ(e.lfo.tempo->GetValue(), 90);
                    }});
    // The same exclusion in the other direction.
    rows.push_back({"BPM on: Hz off, nothing sent, the number kept",
                    [](Editor& e) { flip(*e.lfo.bpm, true); },
                    {},
                    [](Editor& e) {
                        e.lfo.hz->SetValue(true);
                        e.lfo.bpm->SetValue(false);
                        e.lfo.tempo->SetValue(90);
                    },
                    [](Editor& e) {
                        EXPECT_FALSE(e.lfo.hz->GetValue());
                        EXPECT_EQ(e.lfo.tempo->GetValue(), 90);
                    }});
    // 120 beats a minute are 2 a second, so the expected step is the one for 2 Hz.
    rows.push_back({"tempo 120 BPM",
                    [](Editor& e) { spinTo(*e.lfo.tempo, 120); },
                    {{q::kPhaseStepParameter, kStepOf2Hz, true}},
                    [](Editor& e) {
                        e.lfo.hz->SetValue(false);
                        e.lfo.bpm->SetValue(true);
                    }});
    // The number is now taken as the rate itself, without dividing by 60.
    rows.push_back({"tempo 2 Hz",
                    [](Editor& e) { spinTo(*e.lfo.tempo, 2); },
                    {{q::kPhaseStepParameter, kStepOf2Hz, true}},
                    [](Editor& e) {
                        e.lfo.hz->SetValue(true);
                        e.lfo.bpm->SetValue(false);
                    }});
    // The spin is put at 50 first, since prepare leaves it at 0 and the move to 0 would be no
    // change.
    rows.push_back({"tempo 0: no tempo",
                    [](Editor& e) { spinTo(*e.lfo.tempo, 0); },
                    {{q::kPhaseStepParameter, 0, true}},
                    [](Editor& e) { e.lfo.tempo->SetValue(50); }});

    for (int n = 0; n < 2; ++n) {
        const auto s = std::size_t(n);
        // The parameter of step 0. The sixteen steps run on from it, to 125 and to 142, and the
        // number just below it is the sequencer's step count.
        const int first = n == 0 ? 110 : 127;
        const std::string side = "sequencer " + std::to_string(n + 1) + " ";
        std::vector<Send> blank;
        for (int step = 0; step < 16; ++step) {
            // 24 is the middle of a bar, shown as "0 semitones", so a blank sequence is sixteen
            // times 24, sent in step order.
            blank.push_back({first + step, 24});
        }
        // Picking a pattern is one action with sixteen reports, one for each step, and the bars
        // have to show the new values too.
        rows.push_back({side + "Blank Sequence",
                        [=](Editor& e) { choose(*e.sequencers[s].pattern, 16); },
                        blank,
                        {},
                        [=](Editor& e) {
                            for (int step = 0; step < 16; ++step) {
                                EXPECT_EQ(e.sequencers[s].display->GetStepValue(step), 24) << step;
                            }
                        }});
        // Item 0 means two steps, so the value sent is 0 while bars 0 and 1 are the active ones.
        rows.push_back({side + "2 Steps",
                        [=](Editor& e) { choose(*e.sequencers[s].steps, 0); },
                        {{n == 0 ? 109 : 126, 0}},
                        {},
                        [=](Editor& e) {
                            for (int step = 0; step < 16; ++step) {
                                EXPECT_EQ(e.sequencers[s].display->IsStepActive(step), step < 2) << step;
                            }
                        }});
        // The readout is the bar's value less 24: 31 - 24 = +7. A pattern is selected beforehand,
        // so that the -1 afterwards shows the edit took the choice away.
        rows.push_back({side + "step 3 to 31",
                        [=](Editor& e) { dragBar(*e.sequencers[s].display, 3, 31); },
                        {{first + 3, 31}},
                        [=](Editor& e) { e.sequencers[s].pattern->SetSelection(2); },
                        [=](Editor& e) {
                            EXPECT_EQ(e.sequencers[s].readout->GetLabel(), "+7 semitones");
                            EXPECT_EQ(e.sequencers[s].pattern->GetSelection(), -1);
                        }});
    }

    choiceRow(
        "pitch detect input", [](Editor& e) { return e.pitch.input; }, 1, 148, 1);
    choiceRow(
        "low note", [](Editor& e) { return e.pitch.lowNote; }, 1, 149, 1);
    choiceRow(
        "high note", [](Editor& e) { return e.pitch.highNote; }, 1, 150, 1);
    choiceRow(
        "tracking mode", [](Editor& e) { return e.pitch.mode; }, 1, 167, 1);
    choiceRow(
        "harmony key", [](Editor& e) { return e.harmony.key; }, 1, 144, 1);
    // The tuning is stored 100 higher than shown, which keeps it from going negative: 12 is sent
    // as 112 and -100 as 0.
    rows.push_back({"tuning 12 cents", [](Editor& e) { spinTo(*e.harmony.tuning, 12); }, {{143, 112}}});
    rows.push_back({"tuning -100 cents", [](Editor& e) { spinTo(*e.harmony.tuning, -100); }, {{143, 0}}});
    // 0 cents is the middle value, 100, not 0. The spin is put at 5 first so that going to 0 is a
    // move.
    rows.push_back({"tuning 0 cents",
                    [](Editor& e) { spinTo(*e.harmony.tuning, 0); },
                    {{143, 100}},
                    [](Editor& e) { e.harmony.tuning->SetValue(5); }});
    choiceRow(
        "harmony mode", [](Editor& e) { return e.harmony.mode; }, 1, 145, 1);
    choiceRow(
        "interval 1", [](Editor& e) { return e.harmony.interval1; }, 1, 146, 1);
    choiceRow(
        "interval 2", [](Editor& e) { return e.harmony.interval2; }, 1, 147, 1);
    // The pedal has no target 48.
    choiceRow(
        "knob 1 target 47", [](Editor& e) { return e.knob1Assign; }, 47, 151, 47);
    // From item 48 on, the value is one above the item, because the list skips the missing target:
    // item 48 sends 49 and item 53 sends 54. Those items exist only in the long list.
    if (longTargets) {
        choiceRow(
            "knob 2 target item 48", [](Editor& e) { return e.knob2Assign; }, 48, 152, 49);
        choiceRow(
            "knob 1 target item 53", [](Editor& e) { return e.knob1Assign; }, 53, 151, 54);
    } else {
        // In the short list this item lies below the gap, so item and value are both 46.
        choiceRow(
            "knob 2 target 46", [](Editor& e) { return e.knob2Assign; }, 46, 152, 46);
    }

    // Each external row has four parameters: option, source, min and max. Row 1 uses 153 to 156
    // and row 3 uses 161 to 164.
    for (int r = 0; r < 3; ++r) {
        const auto s = std::size_t(r);
        const std::string row = "external row " + std::to_string(r + 1) + " ";
        choiceRow(
            row + "source", [s](Editor& e) { return e.external[s].source; }, 1, 154 + 4 * r, 1);
        choiceRow(
            row + "option", [s](Editor& e) { return e.external[s].destination; }, 1, 153 + 4 * r, 1);
        // Percentages of 254, cut toward zero.
        const std::pair<double, std::uint32_t> percents[] = {{50, 127}, {100, 254}, {33, 83}};
        // Rotates through the table so that min and max differ in each row: 50 and 100, then 100
        // and 33, then 33 and 50. 33% of 254 is 83.82, sent as 83.
        const auto [minPercent, minValue] = percents[s];
        const auto [maxPercent, maxValue] = percents[(s + 1) % 3];
        // Starts from 1, a percentage no row expects, so the spin really moves.
        rows.push_back({row + "min",
                        [=](Editor& e) { spinTo(*e.external[s].min, minPercent); },
                        {{155 + 4 * r, minValue}},
                        [=](Editor& e) { e.external[s].min->SetValue(1); }});
        rows.push_back({row + "max",
                        [=](Editor& e) { spinTo(*e.external[s].max, maxPercent); },
                        {{156 + 4 * r, maxValue}},
                        [=](Editor& e) { e.external[s].max->SetValue(1); }});
    }
    switchRow("external control switched off", q::kExternalControlSection, 165);
    choiceRow(
        "routing option", [](Editor& e) { return e.routingOption; }, 1, 170, 1);
    choiceRow(
        "preset recall state", [](Editor& e) { return e.onOffStatus; }, 1, 171, 1);
    return rows;
}

// Call plug first, then construct or open the editor on the device it returns, then run the rows.
// runOnPedal reads the editor and the pedal together, so the pedal must be the one the editor was
// built on.
class QY9Handlers : public QY9Rig {
protected:
    // The pedal outlives the editor, which goes in TearDown.
    Emulated249& plug(int minor = 20) {
        m_pedal.reset();  // its bus goes before the next one is installed
        // Assignment alone would build the new pedal while the old one still existed, because
        // make_unique runs before the old pointer is let go.
        m_pedal = std::make_unique<Emulated249>(1, minor);
        return *m_pedal;
    }
    // A reference returned by plug is good only until the next call to it.
    std::unique_ptr<Emulated249> m_pedal;

    // Before each change: the start record as a preset load leaves it, the
    // tempo released, and nothing marked since.
    void prepare(const HandlerCase& c) {
        // Replaces the whole record, so nothing an earlier row changed is carried over.
        editor->WriteBlock(qy9StartRecord());
        // Lets the load's own reports and pending events finish before the row's settings are
        // made, so they can't arrive in the middle of them.
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        editor->lfo.tempo->SetValue(0);
        if (c.setUp) {
            c.setUp(*editor);
        }
        // Proves that the silent settings were silent. A setUp that reached the record would
        // otherwise make the row's expected bytes meaningless.
        ASSERT_EQ(record(), qy9StartRecord());
        // Comes last, so a mark left by the load or by the settings isn't taken for one made by
        // the change.
        editor->SetPresetEdited(false);
    }

    // Runs every row against an open pedal: the exact reports and bits.
    void runOnPedal(Emulated249& pedal, const std::vector<HandlerCase>& rows) {
        for (const HandlerCase& c : rows) {
            SCOPED_TRACE(c.what);
            prepare(c);
            // After prepare, whose load also sends to the pedal; from here on only the row's own
            // reports are recorded.
            pedal.transport().clearRecord();

            c.act(*editor);
            editor->WaitForSends();

            // Compares the complete sequence, so an extra report, a repeated one or a changed
            // order fails as well as a missing one.
            EXPECT_EQ(pedal.sent(), reportsOf(c.sends));
            EXPECT_EQ(record(), recordAfter(c.sends));
            // The mark goes with sending: a row without sends, such as the Hz and BPM switches,
            // must leave the preset unmarked.
            EXPECT_EQ(editor->IsPresetEdited(), !c.sends.empty());
            if (c.check) {
                c.check(*editor);
            }
        }
    }
};

// The emulated pedal has plug's default firmware, 1.20, which gives the long target list; hence
// true.
TEST_F(QY9Handlers, EveryHandlerSendsItsParameterOnceAndStoresItsBits) {
    Emulated249& pedal = plug();
    construct(&pedal.device());
    runOnPedal(pedal, handlerRows(true));
}

// Offline every change reaches the record (a preset saved from it keeps
// them all), nothing is sent and nothing is marked edited; the controls
// follow as they do with a pedal.
TEST_F(QY9Handlers, OfflineEveryHandlerChangesTheRecordAlone) {
    open(nullptr);
    // Each row is copied because its send list is cut down below. false asks for the short target
    // list, the one shown without a pedal.
    for (HandlerCase c : handlerRows(false)) {
        SCOPED_TRACE(c.what);
        // The apply parameter needs a pedal's firmware.
        std::erase_if(c.sends, [](const Send& s) { return s.number == q::kFilter2ApplyParameter; });
        prepare(c);

        c.act(*editor);
        editor->WaitForSends();

        // With no pedal, the send list serves only to say which bits of the record change.
        EXPECT_EQ(record(), recordAfter(c.sends));
        // Expected for each row, also for those that mark the preset when a pedal is open.
        EXPECT_FALSE(editor->IsPresetEdited());
        if (c.check) {
            c.check(*editor);
        }
    }
}

// Filter 2's depth and frequency are followed by the apply parameter from
// firmware 1.14 on.
TEST_F(QY9Handlers, TheApplyParameterFollowsFilter2FromFirmware114) {
    struct Firmware {
        int minor;
        bool applies;
    };
    // The last firmware without the apply parameter and the first with it.
    for (const Firmware f : {Firmware{13, false}, Firmware{14, true}}) {
        SCOPED_TRACE("firmware 1." + std::to_string(f.minor));
        Emulated249& pedal = plug(f.minor);
        construct(&pedal.device());
        // Q and filter 1's depth are here to show that the extra send belongs to filter 2's depth
        // and frequency alone.
        std::vector<HandlerCase> rows = {
            {"depth", [](Editor& e) { turn(*e.processors[1].depth, 90); }, {{76, 90}}},
            {"frequency", [](Editor& e) { turn(*e.processors[1].frequency, 91); }, {{77, 91}}},
            {"Q: never", [](Editor& e) { turn(*e.processors[1].q, 92); }, {{78, 92}}},
            {"filter 1 depth: never", [](Editor& e) { turn(*e.processors[0].depth, 93); }, {{67, 93}}},
        };
        // Rows 0 and 1 are depth and frequency; a change to the order above must be made here too.
        if (f.applies) {
            rows[0].sends.push_back({q::kFilter2ApplyParameter, 1});
            rows[1].sends.push_back({q::kFilter2ApplyParameter, 1});
        }
        runOnPedal(pedal, rows);
        // The editor has to go before the next round, where plug destroys the pedal whose device
        // it uses.
        frame->Destroy();
        frame = nullptr;
        // Destroy only queues a top-level window; it is the idle pass that deletes it, while the
        // pedal still exists.
        wxTheApp->ProcessIdle();
    }
}

// Picking a saw or square while the voice's envelope is off must also set Envelope 1. An envelope
// already chosen is kept, and inputs and pitch sources don't touch it.
TEST_F(QY9Handlers, AnOscillatorTakesEnvelope1WhenItsEnvelopeIsOff) {
    Emulated249& pedal = plug();
    construct(&pedal.device());
    std::vector<HandlerCase> rows;
    struct Interlock {
        const char* what;
        int source;
        int envelopeBefore;
        int envelopeAfter;
    };
    const Interlock cases[] = {
        {"Saw 1 with Envelope OFF", q::kSaw1, 0, 1},
        {"Square 2 with Envelope OFF", q::kSquare2, 0, 1},
        {"Saw 1 with Envelope 2", q::kSaw1, 2, 2},
        {"Stereo Input Mix with Envelope OFF", q::kStereoInputMix, 0, 0},
        {"Monophonic Pitch 1 with Envelope OFF", q::kMonoPitch1, 0, 0},
    };
    for (int v = 0; v < 4; ++v) {
        const auto s = std::size_t(v);
        for (const Interlock& c : cases) {
            // The source goes first and the envelope follows only if it changes. For voice 2 with
            // Saw 1 and no envelope, that is 30 and then 31 with the value 1.
            std::vector<Send> sends{{17 + 13 * v, std::uint32_t(c.source)}};
            if (c.envelopeAfter != c.envelopeBefore) {
                sends.push_back({18 + 13 * v, std::uint32_t(c.envelopeAfter)});
            }
            const Interlock i = c;
            rows.push_back({"voice " + std::to_string(v + 1) + ": " + c.what,
                            [=](Editor& e) { choose(*e.voices[s].source, i.source); }, sends,
                            [=](Editor& e) {
                                // Starts from a source none of the cases picks, so each choice is
                                // a change.
                                e.voices[s].source->SetSelection(q::kMonoInput2);
                                e.voices[s].envelope->SetSelection(i.envelopeBefore);
                            },
                            [=](Editor& e) { EXPECT_EQ(e.voices[s].envelope->GetSelection(), i.envelopeAfter); }});
        }
    }
    runOnPedal(pedal, rows);
}

// FM, FM input and Filtering edit the field of the voice's source, or none.
TEST_F(QY9Handlers, TheSharedFieldsFollowTheVoicesSource) {
    Emulated249& pedal = plug();
    construct(&pedal.device());
    std::vector<HandlerCase> rows;
    struct Shared {
        const char* what;
        int source;
        int control;  // 0 FM, 1 FM input, 2 Filtering
        // Also decides the rest of the expectation: with -1 the send list stays empty, so the
        // record and the edited mark must stay as they were.
        int number;   // -1: nothing sent
    };
    const Shared cases[] = {
        {"FM with Saw 1", q::kSaw1, 0, -1},
        {"FM with Sine 2", q::kSine2, 0, 96},
        {"FM input with Sine 1", q::kSine1, 1, 97},
        {"FM input with Square 1", q::kSquare1, 1, -1},
        {"Filtering with Monophonic Pitch 2", q::kMonoPitch2, 2, 100},
        {"Filtering with Sine 1", q::kSine1, 2, -1},
        {"Filtering with Polyphonic Pitch 1", q::kPolyPitch1, 2, -1},
    };
    // Counted from 0, so these are voices 2 and 4. The expected numbers carry no voice shift,
    // because the fields belong to the source.
    for (const int v : {1, 3}) {
        const auto s = std::size_t(v);
        for (const Shared& c : cases) {
            // Control 1 is a list, where 1 is an item; the other two are knobs and take 60.
            const int value = c.control == 1 ? 1 : 60;
            std::vector<Send> sends;
            if (c.number >= 0) {
                sends.push_back({c.number, std::uint32_t(value)});
            }
            const Shared d = c;
            rows.push_back({"voice " + std::to_string(v + 1) + ": " + c.what,
                            [=](Editor& e) {
                                if (d.control == 0) {
                                    turn(*e.voices[s].fm, value);
                                } else if (d.control == 1) {
                                    choose(*e.voices[s].fmInput, value);
                                } else {
                                    turn(*e.voices[s].filtering, value);
                                }
                            },
                            sends, [=](Editor& e) { e.voices[s].source->SetSelection(d.source); }});
        }
    }
    // Knob positions can be fractions. They are cut, not rounded, so 126.9 must give 126 and not
    // 127.
    rows.push_back({"a knob at 126.9 sends 126",
                    [](Editor& e) { turn(*e.voices[2].filtering, 126.9); },
                    {{99, 126}},
                    [](Editor& e) { e.voices[2].source->SetSelection(q::kMonoPitch1); }});
    rows.push_back({"a master knob at 126.9 sends 126", [](Editor& e) { turn(*e.master[4], 126.9); }, {{4, 126}}});
    runOnPedal(pedal, rows);
}

// Runs on one editor without reloading the record, because repeated picks and successive edits are
// what it is about.
TEST_F(QY9Handlers, PatternsStepsAndBars) {
    Emulated249& pedal = plug();
    construct(&pedal.device());
    // The second sequencer: step count 126, steps from 127, step bytes from 93 in the record.
    auto& sequencer = editor->sequencers[1];

    // The same pattern picked twice is sent twice.
    for (int pick = 0; pick < 2; ++pick) {
        SCOPED_TRACE("pick " + std::to_string(pick + 1));
        pedal.transport().clearRecord();
        choose(*sequencer.pattern, 16);
        editor->WaitForSends();
        std::vector<Send> blank;
        for (int step = 0; step < 16; ++step) {
            blank.push_back({127 + step, 24});
        }
        EXPECT_EQ(pedal.sent(), reportsOf(blank));
    }

    // An item stands for two steps more than its index: item 5 is 7 steps and item 14 is the full
    // 16.
    struct Steps {
        int index;
        int active;
    };
    for (const Steps s : {Steps{0, 2}, Steps{5, 7}, Steps{14, 16}}) {
        SCOPED_TRACE("steps item " + std::to_string(s.index));
        pedal.transport().clearRecord();
        choose(*sequencer.steps, s.index);
        editor->WaitForSends();
        EXPECT_EQ(pedal.sent(), reportsOf({{126, std::uint32_t(s.index)}}));
        for (int step = 0; step < 16; ++step) {
            EXPECT_EQ(sequencer.display->IsStepActive(step), step < s.active) << step;
        }
    }

    // The readout is the value less 24, with a plus sign above zero and none at zero. Values 0 and
    // 48 are the two ends tested, -24 and +24.
    struct Bar {
        int step;
        int value;
        const char* readout;
    };
    for (const Bar b : {Bar{3, 31, "+7 semitones"}, Bar{0, 12, "-12 semitones"}, Bar{15, 24, "0 semitones"},
                        Bar{7, 48, "+24 semitones"}, Bar{8, 0, "-24 semitones"}}) {
        SCOPED_TRACE(b.readout);
        // Selected again for each bar, since the previous drag has already cleared it.
        sequencer.pattern->SetSelection(4);
        pedal.transport().clearRecord();
        dragBar(*sequencer.display, b.step, b.value);
        editor->WaitForSends();
        EXPECT_EQ(pedal.sent(), reportsOf({{127 + b.step, std::uint32_t(b.value)}}));
        EXPECT_EQ(sequencer.readout->GetLabel(), b.readout);
        EXPECT_EQ(sequencer.pattern->GetSelection(), -1);
        // Step 3 lies in byte 96. The record holds the raw bar value, not the semitones.
        EXPECT_EQ(editor->GetRecord()[93 + std::size_t(b.step)], b.value);
    }
    // Sequencer 1 untouched by sequencer 2's edits.
    EXPECT_EQ(editor->sequencers[0].readout->GetLabel(), "-- Semitones");
}

TEST_F(QY9Handlers, TapTempoMeasuresTheIntervalBetweenPresses) {
    Emulated249& pedal = plug();
    construct(&pedal.device());
    // The editor's tap intervals follow this clock, so advancing it gives exact times without
    // waiting.
    auto& clock = pedal.clock();
    auto phaseStep = [&] { return orvel::getLe32(editor->GetRecord(), q::kPhaseStepByte); };
    editor->lfo.hz->SetValue(false);
    editor->lfo.bpm->SetValue(true);
    pedal.transport().clearRecord();

    tap(*editor);
    editor->WaitForSends();
    EXPECT_TRUE(pedal.sent().empty()) << "a single press sends nothing";
    EXPECT_EQ(editor->lfo.tempo->GetValue(), 0);

    // 500 ms between presses is 2 a second: 120 in the BPM spin and the step for 2 Hz in the
    // report.
    clock.advance(500ms);
    tap(*editor);
    editor->WaitForSends();
    EXPECT_EQ(pedal.sent(), reportsOf({{q::kPhaseStepParameter, kStepOf2Hz, true}}));
    EXPECT_DOUBLE_EQ(editor->lfo.tempo->GetValue(), 120);
    EXPECT_EQ(phaseStep(), kStepOf2Hz);

    // Far too fast for the spin: it shows its maximum, the step is the rate's.
    pedal.transport().clearRecord();
    // 40 ms is 25 Hz, or 1500 BPM. The spin stops at 1200, but the step must come from the
    // measured rate and not from the number shown.
    clock.advance(40ms);
    tap(*editor);
    editor->WaitForSends();
    EXPECT_EQ(pedal.sent(), reportsOf({{q::kPhaseStepParameter, kStepOf25Hz, true}}));
    EXPECT_DOUBLE_EQ(editor->lfo.tempo->GetValue(), 1200);
    EXPECT_EQ(phaseStep(), kStepOf25Hz);

    // The same press seen twice measures 0 ms: ignored.
    pedal.transport().clearRecord();
    tap(*editor);
    editor->WaitForSends();
    EXPECT_TRUE(pedal.sent().empty());
    EXPECT_EQ(phaseStep(), kStepOf25Hz);

    // In Hz the spin shows the rate.
    editor->lfo.hz->SetValue(true);
    editor->lfo.bpm->SetValue(false);
    // 250 ms is 4 presses a second, shown as 4 and not as 240.
    clock.advance(250ms);
    tap(*editor);
    editor->WaitForSends();
    EXPECT_DOUBLE_EQ(editor->lfo.tempo->GetValue(), 4);

    // 3.5 s later the press starts a new sequence.
    pedal.transport().clearRecord();
    // The long pause isn't taken as a very slow tempo. The press sends nothing but arms the tap
    // again, so the next one, 500 ms later, measures against it.
    clock.advance(3500ms);
    tap(*editor);
    editor->WaitForSends();
    EXPECT_TRUE(pedal.sent().empty());
    EXPECT_TRUE(editor->IsTapArmed());
    clock.advance(500ms);
    tap(*editor);
    editor->WaitForSends();
    EXPECT_EQ(pedal.sent(), reportsOf({{q::kPhaseStepParameter, kStepOf2Hz, true}}));
    EXPECT_DOUBLE_EQ(editor->lfo.tempo->GetValue(), 2);
}

// A free LFO speed releases a set tempo: 255 with 0, the spin at 0 and the
// record's phase step cleared; without a tempo only the speed goes.
TEST_F(QY9Handlers, TheLfoSpeedReleasesASetTempo) {
    Emulated249& pedal = plug();
    construct(&pedal.device());
    editor->lfo.hz->SetValue(false);
    editor->lfo.bpm->SetValue(true);
    spinTo(*editor->lfo.tempo, 120);
    editor->WaitForSends();
    // Makes sure a tempo is really set; without one there would be nothing for the speed knob to
    // release.
    ASSERT_EQ(orvel::getLe32(editor->GetRecord(), q::kPhaseStepByte), kStepOf2Hz);
    pedal.transport().clearRecord();

    turn(*editor->lfo.speed, 77);
    editor->WaitForSends();
    // The speed goes first, then the release. The release is a phase step of 0, the value that
    // stands for no tempo.
    EXPECT_EQ(pedal.sent(), reportsOf({{101, 77}, {q::kPhaseStepParameter, 0, true}}));
    EXPECT_EQ(editor->lfo.tempo->GetValue(), 0);
    EXPECT_EQ(orvel::getLe32(editor->GetRecord(), q::kPhaseStepByte), 0u);
    EXPECT_EQ(editor->GetRecord()[q::parameterRow(101)->byte], 77);

    pedal.transport().clearRecord();
    // The tempo is gone by now, so this second turn must not send another release.
    turn(*editor->lfo.speed, 78);
    editor->WaitForSends();
    EXPECT_EQ(pedal.sent(), reportsOf({{101, 78}}));
}

// Switching a voice off greys it in all six monitors; switched on again the
// destination says where it lights.
TEST_F(QY9Handlers, AVoiceSwitchAndDestinationLightTheMonitors) {
    Emulated249& pedal = plug();
    construct(&pedal.device());
    // Set silently before switching off, so that the monitors and controls seen after switching on
    // again come from these two settings.
    editor->voices[1].destination->SetSelection(1);
    editor->voices[1].source->SetSelection(q::kSine1);
    pedal.transport().clearRecord();

    switchPanel(voicePanel(*editor, 1), false);
    editor->WaitForSends();
    // 35 is the voice switch, 22, plus 13 for the second voice.
    EXPECT_EQ(pedal.sent(), reportsOf({{35, 0}}));
    EXPECT_EQ(activeIn(*editor, 1), (std::array<bool, 6>{}));
    // A voice that is off has its controls disabled, even one its source would allow.
    EXPECT_FALSE(editor->voices[1].fm->IsEnabled());

    pedal.transport().clearRecord();
    switchPanel(voicePanel(*editor, 1), true);
    editor->WaitForSends();
    EXPECT_EQ(pedal.sent(), reportsOf({{35, 1}}));
    EXPECT_EQ(activeIn(*editor, 1), (std::array<bool, 6>{false, true, false, true, true, true}));
    // Switched on, the voice's controls are those of its source.
    EXPECT_TRUE(editor->voices[1].fm->IsEnabled());
    // A sine has an octave and FM but no Filtering, so switching on must not simply enable
    // everything.
    EXPECT_TRUE(editor->voices[1].octave->IsEnabled());
    EXPECT_FALSE(editor->voices[1].filtering->IsEnabled());

    // Destination 2 leaves only the two mixes lit, and destination 0 lights all six.
    choose(*editor->voices[1].destination, 2);
    EXPECT_EQ(activeIn(*editor, 1), (std::array<bool, 6>{false, false, false, false, true, true}));
    choose(*editor->voices[1].destination, 0);
    EXPECT_EQ(activeIn(*editor, 1), (std::array<bool, 6>{true, true, true, true, true, true}));
}

// A source change greys it in the other voices' lists (their drop-down
// menus), enables what the source has and relabels the items.
TEST_F(QY9Handlers, ASourceChangeSetsTheVoiceControlsAndTheOtherLists) {
    open(nullptr);
    // Asks for the menu anew on each call, so it reflects the latest source choices. Item ids
    // count down from kFirstMenuId, so item 3 has the id kFirstMenuId - 3. A missing menu or entry
    // counts as not greyed.
    auto greyed = [&](int voice, int item) {
        wxMenu* menu = editor->voices[std::size_t(voice)].source->PreparePopupMenu();
        wxMenuItem* entry = menu != nullptr ? menu->FindItem(wxtyCustomChoice::kFirstMenuId - item) : nullptr;
        return entry != nullptr && !entry->IsEnabled();
    };
    choose(*editor->voices[0].source, q::kSine1);
    for (const int v : {1, 2, 3}) {
        EXPECT_TRUE(greyed(v, q::kSine1)) << v;
    }
    EXPECT_TRUE(editor->voices[0].fm->IsEnabled());
    EXPECT_TRUE(editor->voices[0].fmInput->IsEnabled());
    EXPECT_FALSE(editor->voices[0].filtering->IsEnabled());
    // For Sine 1 the second FM input is the other sine; the mode items likewise name the harmony
    // and sequencer that go with the source.
    EXPECT_EQ(editor->voices[0].fmInput->GetStrings()[1], "Sine 2");
    EXPECT_EQ(editor->voices[0].mode->GetStrings()[1], "Interval + Harmony 1");
    EXPECT_EQ(editor->voices[0].mode->GetStrings()[2], "Interval + Sequencer 1");
    EXPECT_TRUE(editor->voices[0].detune->IsEnabled());
    EXPECT_TRUE(editor->voices[0].modulate->IsEnabled());

    // Voice 1 lets go of Sine 1 here. Both voices then take the same mono input, which must stay
    // free in the other lists: an input can be shared, while a sine is held by one voice.
    choose(*editor->voices[0].source, q::kMonoInput1);
    choose(*editor->voices[1].source, q::kMonoInput1);
    EXPECT_FALSE(greyed(2, q::kMonoInput1));
    EXPECT_FALSE(greyed(0, q::kMonoInput1));
    EXPECT_FALSE(greyed(2, q::kSine1)) << "freed again";
    EXPECT_FALSE(editor->voices[1].octave->IsEnabled());
    EXPECT_FALSE(editor->voices[1].fm->IsEnabled());
}

// Enter in a spin's text: a number is committed once (held to the spin's
// range), anything else shows the value the record holds and sends nothing.
TEST_F(QY9Handlers, EnterInASpinsTextCommitsANumberOnce) {
    Emulated249& pedal = plug();
    construct(&pedal.device());
    // Puts the text into the spin and raises the Enter event by hand. The event gets the spin's
    // own text, as the control holds it after SetValue.
    auto enter = [&](wxSpinCtrlDouble& spin, const char* text) {
        spin.SetValue(wxString(text));
        wxCommandEvent event(wxEVT_TEXT_ENTER, spin.GetId());
        event.SetEventObject(&spin);
        event.SetString(spin.GetTextValue());
        spin.GetEventHandler()->ProcessEvent(event);
        editor->WaitForSends();
    };
    // shown is the spin's number after Enter; an empty sends means the text was refused.
    struct Typed {
        const char* text;
        double shown;
        std::vector<Send> sends;
    };
    // Starts away from the first typed number, so that 12 is a change.
    spinTo(*editor->harmony.tuning, 30);
    const Typed cases[] = {
        {"12", 12, {{143, 112}}}, {"250", 100, {{143, 200}}}, {"abc", 100, {}},
        {"-", 100, {}},           {"-40", -40, {{143, 60}}},
    };
    // The order matters: "abc" and "-" fall back to the 100 that "250" left behind when it was
    // held to the spin's maximum.
    for (const Typed& t : cases) {
        SCOPED_TRACE(t.text);
        // Waits before clearing, so that reports from an earlier change can't land in this case's
        // list.
        editor->WaitForSends();
        pedal.transport().clearRecord();
        enter(*editor->harmony.tuning, t.text);
        EXPECT_EQ(pedal.sent(), reportsOf(t.sends));
        EXPECT_DOUBLE_EQ(editor->harmony.tuning->GetValue(), t.shown);
        // The stored byte is the number shown plus 100, also after refused text: -40 is 60, and
        // 100 stays 200.
        EXPECT_EQ(editor->GetRecord()[q::parameterRow(143)->byte], t.shown + 100);
    }

    // The tempo spin, which no row carries: its text back from the record.
    editor->lfo.hz->SetValue(false);
    editor->lfo.bpm->SetValue(true);
    pedal.transport().clearRecord();
    // Enter in the tempo spin must send the long phase step, the same as turning the spin to 120.
    enter(*editor->lfo.tempo, "120");
    EXPECT_EQ(pedal.sent(), reportsOf({{q::kPhaseStepParameter, kStepOf2Hz, true}}));
    pedal.transport().clearRecord();
    enter(*editor->lfo.tempo, "-");
    EXPECT_TRUE(pedal.sent().empty());
    // Only near 120, because the record holds a step cut to a whole number; converted back it
    // gives a little less, about 119.9997.
    EXPECT_NEAR(editor->lfo.tempo->GetValue(), 120, 0.01);
}

}  // namespace
