// The controller core editor keeps no preset of its own: a preset document
// it loads changes nothing on the device and nothing in its buffer, it only
// redraws the controls from the buffer last read (and, with a device, marks
// the preset edited); a save writes no keys.
#include "Hollet230Buffers.h"
#include "HolletTestRig.h"
#include "editors/kit/PresetDocSupport.h"
#include "editors/kit/ReadBackSupport.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using PresetDoc = PresetDocOf<230>;
using Editor = TY230_Hollet_Editor;

// The user's changes since the last read, one of each kind of control.
void changeControls(Editor& e) {
    switchPanel(*e.m_outputs[0].panel, !e.m_outputs[0].panel->IsOn());
    turn(*e.m_outputs[0].depth, 3);
    spinTo(*e.m_outputs[3].midi_channel, 16);
    choose(*e.m_outputs[4].message_type, 128);
    choose(*e.m_outputs[6].beat_division, 5);
    flip(*e.m_outputs[2].sync_to_lfo, !e.m_outputs[2].sync_to_lfo->GetValue());
    spinTo(*e.m_bpm, 333.3);
}

class Hollet230Documents : public HolletRig {
protected:
    Bytes buffer() const { return Bytes(editor->EditBuffer().begin(), editor->EditBuffer().end()); }
};

// With the device: the controls the user changed show the buffer's values
// again, nothing goes out, the buffer stays, the preset is marked edited and
// polling runs again afterwards; whatever the node holds, or none.
TEST_F(Hollet230Documents, ALoadRedrawsFromTheBufferAndSendsNothing) {
    Emulated230 core;
    core.emulator().setCurrentSound(coreSound(2));
    construct(&core.device());
    pollOnAnotherThread(*editor);
    ASSERT_EQ(buffer(), coreSound(2));

    struct Case {
        const char* what;
        std::function<rapidxml::xml_node<>*(PresetDoc&)> node;
    };
    const Case cases[] = {
        {"a preset holding keys",
         [](PresetDoc& d) { return d.with("depth_1", "99").with("bpm", "61").with("output_1", "0").preset; }},
        {"an empty preset", [](PresetDoc& d) { return d.preset; }},
        {"no node", [](PresetDoc&) -> rapidxml::xml_node<>* { return nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        changeControls(*editor);
        editor->WaitForSends();
        core.transport().clearRecord();
        editor->SetPresetEdited(false);
        PresetDoc doc;
        editor->LoadPresetXml(c.node(doc));
        editor->WaitForSends();
        flushToolkitEvents();

        EXPECT_TRUE(core.sent().empty());
        EXPECT_EQ(buffer(), coreSound(2));
        expectShows(*editor, coreSound(2));
        EXPECT_TRUE(editor->IsPresetEdited());
        EXPECT_FALSE(editor->IsPollingPaused());
    }
}

// Offline the controls go back to the zeroed buffer (every output off, the
// first list items, the tempo at its maximum) and nothing is marked.
TEST_F(Hollet230Documents, OfflineALoadShowsTheZeroedBufferAndMarksNothing) {
    construct(nullptr);
    changeControls(*editor);
    PresetDoc doc;
    doc.with("depth_1", "99");
    editor->LoadPresetXml(doc.preset);
    flushToolkitEvents();

    Bytes zeros(kCoreBufferSize, 0);
    EXPECT_EQ(buffer(), zeros);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const auto& c = editor->m_outputs[static_cast<std::size_t>(n - 1)];
        EXPECT_FALSE(c.panel->IsOn());
        EXPECT_FALSE(c.depth->IsEnabled()) << "an output that is off has its controls disabled";
        EXPECT_EQ(c.depth->GetValue(), 0);
        EXPECT_EQ(c.shape->GetSelection(), 0);
        EXPECT_EQ(c.beat_division->GetSelection(), 0);
        if (isMidiOutput(n)) {
            EXPECT_EQ(c.message_type->GetSelection(), 0);
            EXPECT_EQ(c.midi_channel->GetValue(), 1) << "channel byte 0 shows the spin's minimum";
        }
    }
    EXPECT_EQ(editor->m_bpm->GetValue(), 400) << "a period of 0 is the fastest tempo";
    EXPECT_FALSE(editor->IsPresetEdited());
}

// A save appends nothing to the preset element, after a read as before it.
TEST_F(Hollet230Documents, ASaveWritesNoKeys) {
    Emulated230 core;
    core.emulator().setCurrentSound(coreSound(3));
    construct(&core.device());
    for (bool read : {false, true}) {
        SCOPED_TRACE(read ? "after a read" : "before any read");
        if (read) {
            pollOnAnotherThread(*editor);
            ASSERT_EQ(buffer(), coreSound(3));
        }
        PresetDoc doc;
        editor->SavePresetXml(doc.doc, doc.preset);
        EXPECT_TRUE(doc.elements().empty());
        int children = 0;
        for (auto* child = doc.preset->first_node(); child != nullptr; child = child->next_sibling()) {
            ++children;
        }
        EXPECT_EQ(children, 1) << "only the frame's \"info\"";
    }
}

}  // namespace
}  // namespace orvel::test
