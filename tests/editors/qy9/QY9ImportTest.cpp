// A filter-pedal (model 248) preset opened in the synth editor: the keys the
// two pedals share are read into the record, the synth-only fields take
// fixed values, the knob targets the synth lacks fall back to two of its
// own, the bits neither covers stay, and the record is shown and sent.

#include "QY9TestRig.h"
#include "documents/PresetXml.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/PresetDocSupport.h"
#include "editors/kit/ReadBackSupport.h"
#include "editors/qy9/QY9Editors.h"
#include "support/GuiTest.h"
#include "widgets/wxtyCustomChoice.h"

#include <gtest/gtest.h>
#include <rapidxml.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::test::choiceText;
using orvel::test::Emulated249;
using orvel::test::requestsOf;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kKnob1 = 114;
constexpr std::size_t kKnob2 = 115;

// A filter pedal's preset, as the frame makes it.
using FilterPreset = orvel::test::PresetDocOf<248>;

class QY9Import : public orvel::test::QY9Rig {};

TEST_F(QY9Import, KnobTargetsTheSynthLacksFallBackAndTheOthersStay) {
    struct Case {
        const char* what;
        std::optional<int> knob1;  // none: no element
        std::optional<int> knob2;
        int expected1;
        int expected2;
    };
    const Case cases[] = {
        {"47 stays on both", 47, 47, 47, 47},
        {"48 falls back on both", 48, 48, 29, 35},
        {"200 falls back", 200, 0, 29, 0},
        {"no elements: both 0", std::nullopt, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        construct(nullptr);
        editor->WriteBlock(Bytes(128, 0x77));
        FilterPreset doc;
        if (c.knob1) {
            doc.with("knob1_assign", std::to_string(*c.knob1));
        }
        if (c.knob2) {
            doc.with("knob2_assign", std::to_string(*c.knob2));
        }
        editor->ImportLorivanPreset(doc.preset);
        EXPECT_EQ(record()[kKnob1], c.expected1);
        EXPECT_EQ(record()[kKnob2], c.expected2);
        TearDown();
        frame = nullptr;
    }
}

TEST_F(QY9Import, TheSynthOnlyFieldsTakeFixedValuesWhateverTheRecordHeld) {
    construct(nullptr);
    editor->WriteBlock(Bytes(128, 0xAB));
    FilterPreset doc;
    doc.with("bass", "90").with("voice3_octave", "6");
    editor->ImportLorivanPreset(doc.preset);
    const Bytes r = record();

    EXPECT_EQ(r[4], 90) << "a shared key is read";
    EXPECT_EQ(r[75], 14);
    EXPECT_EQ(r[92], 14);
    for (std::size_t step = 0; step < 16; ++step) {
        EXPECT_EQ(r[76 + step], 24) << step;
        EXPECT_EQ(r[93 + step], 24) << step;
    }
    EXPECT_EQ((r[116] >> 3) & 1, 1) << "filter-2 correction";
    EXPECT_EQ(r[109], 100) << "harmony tuning";
    EXPECT_EQ(r[60], 0);
    EXPECT_EQ(r[61], 0);
    EXPECT_EQ(r[126], 0xAB);
    EXPECT_EQ(r[127], 0xAB);

    for (std::size_t voice = 0; voice < 4; ++voice) {
        SCOPED_TRACE("voice " + std::to_string(voice + 1));
        EXPECT_EQ(choiceText(editor->voices[voice].semitone), "Semi --");
    }
    EXPECT_EQ(choiceText(editor->voices[0].octave), "Oct --");
    EXPECT_EQ(choiceText(editor->voices[1].octave), "Oct --");
    EXPECT_EQ(r[28] & 0x07, 6) << "voice 3 carries its octave from the document";

    // A save after the import is a whole synth document.
    rapidxml::xml_document<> out;
    rapidxml::xml_node<>* preset = out.allocate_node(rapidxml::node_element, "orvel_preset");
    out.append_node(preset);
    editor->SavePresetXml(out, preset);
    std::size_t elements = 0;
    for (const rapidxml::xml_node<>* child = preset->first_node(); child != nullptr; child = child->next_sibling()) {
        ++elements;
    }
    EXPECT_EQ(elements, 174u);
    EXPECT_FALSE(editor->IsPresetEdited()) << "offline nothing is sent or marked";
}

// The frame's import hook reaches the editor; with a pedal the record goes
// as one write and the preset is marked edited.
TEST_F(QY9Import, TheFramesHookImportsAndSendsTheRecordAsAWhole) {
    orvel::registerQY9Editor();
    Emulated249 pedal(1, 20);
    open(&pedal.device());
    orvel::test::flushToolkitEvents();
    pedal.transport().clearRecord();
    FilterPreset doc;
    doc.with("knob1_assign", "60");
    ASSERT_TRUE(orvel::importLorivanPreset(*editor, doc.preset));
    editor->WaitForSends();
    EXPECT_EQ(record()[kKnob1], 29);
    EXPECT_EQ(requestsOf(pedal.sent(), 0x76).size(), 4u);
    EXPECT_EQ(pedal.emulator().editBuffer(), record());
    EXPECT_TRUE(editor->IsPresetEdited());
}

}  // namespace
