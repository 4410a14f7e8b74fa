// What the synth editor's construction leaves in its choices and the voice
// controls: which list each of the 71 choices holds and what it selects
// (offline, at firmware 1.12 and 1.13), the shared sources that never grey,
// the voice controls waiting for a source, the tempo controls, the pattern
// choices' label and the LFO shape pictures.

#include "QY9TestRig.h"
#include "editors/kit/LfoShapePictures.h"
#include "editors/qy9/QY9Lists.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::test::Emulated249;
using orvel::test::QY9Rig;
using namespace orvel::qy9;

// Holds every choice of a freshly built editor against a table of expected lists and selections,
// then checks greying, enabled states and pictures. A test first calls construct, and only then
// may everyChoice copy control pointers out of the editor into its rows. The parameterised suite
// runs the same table offline and on two emulated firmwares, and pins the lists that vary with
// firmware by literal counts and last entries. The other tests run offline and, where a menu
// matters, read it through PreparePopupMenu, finding entries by ids that count down from
// kFirstMenuId.
struct ChoiceCase {
    std::string name;
    wxtyCustomChoice* choice;
    wxArrayString items;
    int selection;
};

// Every choice of the page with the list and selection it starts with.
std::vector<ChoiceCase> everyChoice(TY249_QY9_Editor& e, int firmware) {
    // The rows must add up to the 71 the caller asserts: 4 voices x 8, 2 processors x 5, 2
    // envelopes x 2, 3 for the LFO, 2 sequencers x 2, 4 for pitch, 4 for harmony, 2 knobs, 3
    // external rows x 2 and 2 for routing. A choice added to the page needs a row here and a new
    // total there.
    std::vector<ChoiceCase> cases;
    for (int v = 0; v < 4; ++v) {
        const std::string n = "voice " + std::to_string(v + 1) + " ";
        const VoiceStripControls& voice = e.voices[static_cast<std::size_t>(v)];
        // Entry 11 is one of the three that SharedSourcesNeverGrey expects to stay selectable, so
        // all four voices can start on it together.
        cases.push_back({n + "source", voice.source, voiceSourceList(), 11});
        cases.push_back({n + "envelope", voice.envelope, voiceEnvelopeList(), 0});
        cases.push_back({n + "octave", voice.octave, octaveList(), 3});
        cases.push_back({n + "semitone", voice.semitone, semitoneList(), 11});
        cases.push_back({n + "mode", voice.mode, voiceModeList(), 0});
        cases.push_back({n + "tremolo source", voice.tremoloSource, tremoloSourceList(), 0});
        cases.push_back({n + "fm input", voice.fmInput, fmInputList(), 0});
        cases.push_back({n + "destination", voice.destination, voiceDestinationList(), 0});
    }
    for (int p = 0; p < 2; ++p) {
        const std::string n = "processor " + std::to_string(p + 1) + " ";
        const ProcessorControls& processor = e.processors[static_cast<std::size_t>(p)];
        cases.push_back({n + "distortion type", processor.distortionType, distortionTypeList(), 0});
        // This list, the knob targets and the external targets take the firmware in hundredths, so
        // the expected items change with the case: 28 filter types at 112, 29 at 113.
        cases.push_back({n + "filter type", processor.filterType, filterTypeList(firmware), 0});
        cases.push_back({n + "filter envelope", processor.filterEnvelope, filterEnvelopeList(), 0});
        cases.push_back({n + "pitch track", processor.pitchTrack, pitchTrackList(), 0});
        cases.push_back({n + "mix destination", processor.mixDestination, mixDestinationList(), 0});
    }
    for (int i = 0; i < 2; ++i) {
        const std::string n = "envelope " + std::to_string(i + 1) + " ";
        cases.push_back({n + "input", e.envelopes[static_cast<std::size_t>(i)].input, audioInputList(), 0});
        cases.push_back({n + "type", e.envelopes[static_cast<std::size_t>(i)].type, envelopeTypeList(), 0});
    }
    cases.push_back({"lfo shape", e.lfo.shape, lfoShapeList(), 0});
    cases.push_back({"lfo multiply", e.lfo.multiply, lfoMultiplyList(), 0});
    cases.push_back({"beat division", e.lfo.beatDivision, beatDivisionList(), 2});
    for (int s = 0; s < 2; ++s) {
        const std::string n = "sequencer " + std::to_string(s + 1) + " ";
        const SequencerControls& sequencer = e.sequencers[static_cast<std::size_t>(s)];
        // A selection of -1 means that nothing is chosen, although the list itself is filled.
        cases.push_back({n + "pattern", sequencer.pattern, sequencerPresetList(), -1});
        cases.push_back({n + "steps", sequencer.steps, sequencerStepsList(), 14});
    }
    cases.push_back({"pitch input", e.pitch.input, audioInputList(), 0});
    cases.push_back({"low note", e.pitch.lowNote, lowNoteList(), 15});
    cases.push_back({"high note", e.pitch.highNote, highNoteList(), 0});
    cases.push_back({"tracking mode", e.pitch.mode, trackingModeList(), 0});
    cases.push_back({"harmony key", e.harmony.key, harmonyKeyList(), 0});
    cases.push_back({"harmony mode", e.harmony.mode, harmonyModeList(), 0});
    // Both intervals hold the same list, so only the start selections, 1 and 3, would show the two
    // pointers swapped. The same goes for the knob assignments below, with 3 and 4.
    cases.push_back({"interval 1", e.harmony.interval1, harmonyIntervalList(), 1});
    cases.push_back({"interval 2", e.harmony.interval2, harmonyIntervalList(), 3});
    cases.push_back({"knob 1 assign", e.knob1Assign, knobTargetList(firmware), 3});
    cases.push_back({"knob 2 assign", e.knob2Assign, knobTargetList(firmware), 4});
    for (int r = 0; r < 3; ++r) {
        const std::string n = "external " + std::to_string(r + 1) + " ";
        const ExternalRowControls& row = e.external[static_cast<std::size_t>(r)];
        cases.push_back({n + "source", row.source, externalSourceList(), 0});
        cases.push_back({n + "destination", row.destination, externalTargetList(firmware), 1});
    }
    cases.push_back({"routing option", e.routingOption, routingOptionList(), 0});
    cases.push_back({"preset recall state", e.onOffStatus, onOffStatusList(), 0});
    return cases;
}

// One run of the parameterised test. The counts and last entries are written out rather than taken
// from the list functions, so they hold those functions to fixed values too.
struct FirmwareCase {
    const char* name;
    std::optional<int> minor;  // none: offline
    // Serves twice: as the value FirmwareHundredths must report and as the argument for the
    // expected lists. Firmware 1.13 gives 113; offline gives 0, which expects the same list ends
    // as 112.
    int hundredths;
    std::size_t filterTypes;
    const char* lastFilterType;
    std::size_t knobTargets;
    const char* lastKnobTarget;
    std::size_t externalTargets;
};

// The offline tests take no parameter, so they have a fixture apart from the parameterised one
// below.
class QY9ChoiceFillTest : public QY9Rig {};

// Adds the optional pedal to the rig, because its firmware is known only once the parameter is
// read inside the test body.
class QY9ChoiceFillFirmwareTest : public QY9Rig, public ::testing::WithParamInterface<FirmwareCase> {
protected:
    // The order matters: the editor was constructed with a pointer to the pedal's device, so the
    // rig is torn down while that device still exists. GoogleTest calls only this override, which
    // is why the base version is called by hand.
    void TearDown() override {
        QY9Rig::TearDown();
        pedal.reset();
    }

    // Stays null in the offline case.
    std::unique_ptr<Emulated249> pedal;
};

TEST_P(QY9ChoiceFillFirmwareTest, EveryChoiceHoldsItsListAndFirstSelection) {
    const FirmwareCase& c = GetParam();
    if (c.minor) {
        pedal = std::make_unique<Emulated249>(1, *c.minor);
    }
    construct(pedal ? &pedal->device() : nullptr);
    // Asserted before the table is built, since the expected lists are made for c.hundredths and
    // would be the wrong ones for an editor reporting another firmware.
    ASSERT_EQ(editor->FirmwareHundredths(), c.hundredths);
    const std::vector<ChoiceCase> choices = everyChoice(*editor, c.hundredths);
    ASSERT_EQ(choices.size(), 71u);
    for (const ChoiceCase& choice : choices) {
        SCOPED_TRACE(choice.name);
        // Stops the test before the null pointer is used; the trace above names the choice.
        ASSERT_NE(choice.choice, nullptr);
        EXPECT_EQ(choice.choice->GetStrings(), choice.items);
        EXPECT_EQ(choice.choice->GetSelection(), choice.selection);
    }
    // The lists that depend on the firmware, by their ends.
    for (const ProcessorControls& processor : editor->processors) {
        // The loop above takes its expectations from the list functions, so a wrong entry shared
        // by the editor and the table would pass there. The literal count and last entry catch it
        // at the end of the list.
        const wxArrayString types = processor.filterType->GetStrings();
        ASSERT_EQ(types.size(), c.filterTypes);
        EXPECT_EQ(types.back(), c.lastFilterType);
    }
    for (wxtyCustomChoice* knob : {editor->knob1Assign, editor->knob2Assign}) {
        const wxArrayString targets = knob->GetStrings();
        // The count is asserted first because back() needs a list that is not empty.
        ASSERT_EQ(targets.size(), c.knobTargets);
        EXPECT_EQ(targets.back(), c.lastKnobTarget);
    }
    for (const ExternalRowControls& row : editor->external) {
        const wxArrayString targets = row.destination->GetStrings();
        ASSERT_EQ(targets.size(), c.externalTargets);
        // Newer firmware appends and does not shift: entry 48 closes the list of 49 and stays at
        // 48 in the list of 50, where "Lo-Retain" follows as entry 49.
        EXPECT_EQ(targets[48], "External Modulation");
        EXPECT_EQ(targets.back(), c.externalTargets == 50 ? "Lo-Retain" : "External Modulation");
    }
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores; hence fw112 and not 1.12.
INSTANTIATE_TEST_SUITE_P(
    Firmware, QY9ChoiceFillFirmwareTest,
    ::testing::Values(FirmwareCase{"offline", std::nullopt, 0, 28, "Double Peak", 48, "LFO 2 Phase Offset", 49},
                      FirmwareCase{"fw112", 12, 112, 28, "Double Peak", 48, "LFO 2 Phase Offset", 49},
                      FirmwareCase{"fw113", 13, 113, 29, "6 Pole All-Pass", 54, "Envelope 1+2 Gate", 50}),
    [](const ::testing::TestParamInfo<FirmwareCase>& param) { return std::string(param.param.name); });

// The stereo mix and the mono inputs stay selectable in every strip even when
// the source states grey everything another voice uses.
TEST_F(QY9ChoiceFillTest, SharedSourcesNeverGrey) {
    construct(nullptr);
    for (std::size_t v = 0; v < editor->voices.size(); ++v) {
        SCOPED_TRACE("voice " + std::to_string(v + 1));
        wxtyCustomChoice* source = editor->voices[v].source;
        ASSERT_NE(source, nullptr);
        // All 13 entries are greyed, the shared ones included, so an enabled shared entry in the
        // menu can only come from the choice overriding its item state.
        for (int i = 0; i < 13; ++i) {
            source->SetItemEnabled(i, false);
        }
        wxMenu* menu = source->PreparePopupMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->GetMenuItemCount(), 13u);
        for (int i = 0; i < 13; ++i) {
            const bool shared = i == 0 || i == 11 || i == 12;
            // Menu ids run downwards from the first: entry 0 has kFirstMenuId, entry 12 has
            // kFirstMenuId - 12.
            EXPECT_EQ(menu->IsEnabled(wxtyCustomChoice::kFirstMenuId - i), shared) << i;
        }
    }
}

TEST_F(QY9ChoiceFillTest, VoiceControlsWaitForTheSourceAndTempoControlsStartInBpm) {
    construct(nullptr);
    for (std::size_t v = 0; v < editor->voices.size(); ++v) {
        SCOPED_TRACE("voice " + std::to_string(v + 1));
        const VoiceStripControls& voice = editor->voices[v];
        // The pairs store plain wxWindow pointers so that knobs and choices fit one array; the
        // name labels a failure. Together with the enabled array below, 15 controls of each strip
        // are covered.
        const std::pair<const char*, wxWindow*> disabled[] = {
            {"octave", voice.octave},    {"semitone", voice.semitone},   {"mode", voice.mode},
            {"detune", voice.detune},    {"modulate", voice.modulate},   {"fm", voice.fm},
            {"fm input", voice.fmInput}, {"filtering", voice.filtering},
        };
        for (const auto& [name, window] : disabled) {
            ASSERT_NE(window, nullptr) << name;
            EXPECT_FALSE(window->IsEnabled()) << name;
        }
        const std::pair<const char*, wxWindow*> enabled[] = {
            {"source", voice.source},
            {"envelope", voice.envelope},
            {"level", voice.level},
            {"pan", voice.pan},
            {"tremolo", voice.tremolo},
            {"tremolo source", voice.tremoloSource},
            {"destination", voice.destination},
        };
        for (const auto& [name, window] : enabled) {
            ASSERT_NE(window, nullptr) << name;
            EXPECT_TRUE(window->IsEnabled()) << name;
        }
    }
    ASSERT_NE(editor->lfo.hz, nullptr);
    ASSERT_NE(editor->lfo.bpm, nullptr);
    ASSERT_NE(editor->lfo.tempo, nullptr);
    // The two toggles are checked as a pair, since exactly one unit may be on at the start.
    EXPECT_FALSE(editor->lfo.hz->GetValue());
    EXPECT_TRUE(editor->lfo.bpm->GetValue());
    EXPECT_EQ(editor->lfo.tempo->GetDigits(), 2u);
    for (const SequencerControls& sequencer : editor->sequencers) {
        ASSERT_NE(sequencer.pattern, nullptr);
        EXPECT_EQ(sequencer.pattern->GetLabel(), "Select Preset...");
        EXPECT_EQ(sequencer.pattern->GetSelection(), -1);
    }
}

// The face shows the selected shape in white; the menu offers the black set.
TEST_F(QY9ChoiceFillTest, ShapeChoiceCarriesWhiteAndBlackPictures) {
    construct(nullptr);
    wxtyCustomChoice* shape = editor->lfo.shape;
    ASSERT_NE(shape, nullptr);
    wxMenu* menu = shape->PreparePopupMenu();
    ASSERT_NE(menu, nullptr);
    // The count is asserted first, so that the loop meets one menu entry for each shape.
    ASSERT_EQ(menu->GetMenuItemCount(), static_cast<std::size_t>(orvel::kLfoShapeCount));
    for (int i = 0; i < orvel::kLfoShapeCount; ++i) {
        SCOPED_TRACE(i);
        const wxMenuItem* item = menu->FindItem(wxtyCustomChoice::kFirstMenuId - i);
        ASSERT_NE(item, nullptr);
        const wxBitmap bitmap = item->GetBitmap();
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), wxSize(80, 40));
        const wxImage picture = bitmap.ConvertToImage();
        // Asserted because GetAlpha may only be called on an image that has an alpha channel.
        ASSERT_TRUE(picture.HasAlpha());
        int black = 0;
        for (int x = 0; x < 80; ++x) {
            for (int y = 0; y < 40; ++y) {
                // Only fully opaque pixels are judged; partly transparent ones are passed over.
                if (picture.GetAlpha(x, y) == 255) {
                    EXPECT_EQ(picture.GetRed(x, y), 0);
                    ++black;
                }
            }
        }
        // A blank picture would pass the colour check without a single opaque pixel, so more than
        // 50 of the 3200 must be found.
        EXPECT_GT(black, 50);
    }

    ASSERT_EQ(shape->GetSelection(), 0);
    const wxImage withPicture = orvel::test::renderControl(*shape);
    // Clearing the selection gives a second rendering of the same control without the shape, to
    // compare with the first.
    shape->SetSelection(-1);
    const wxImage without = orvel::test::renderControl(*shape);
    ASSERT_EQ(withPicture.GetSize(), without.GetSize());
    int white = 0;
    for (int x = 0; x < withPicture.GetWidth(); ++x) {
        for (int y = 0; y < withPicture.GetHeight(); ++y) {
            const bool whitePixel =
                withPicture.GetRed(x, y) > 230 && withPicture.GetGreen(x, y) > 230 && withPicture.GetBlue(x, y) > 230;
            // White present in both renderings belongs to the control's own face. A pixel counts
            // only if it is white with the picture and different without it.
            const bool changed = withPicture.GetRed(x, y) != without.GetRed(x, y) ||
                                 withPicture.GetGreen(x, y) != without.GetGreen(x, y);
            white += whitePixel && changed ? 1 : 0;
        }
    }
    EXPECT_GT(white, 30);
}

}  // namespace
