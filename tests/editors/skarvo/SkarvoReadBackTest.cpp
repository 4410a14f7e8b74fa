// The Skarvo editor's poll: the pedal's block is read only when its edit
// counter or its preset moved, yet every poll that got the pedal's state
// queues the levels event; a read block shows on the controls, a preset
// changed on the pedal is announced, a read cut short changes nothing and is
// tried again, and an offline editor has nothing to read.

#include "SkarvoTestRig.h"
#include "editors/kit/wxtyEditorBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using orvel::sim::Fault;
using orvel::sim::TY24XEmulator;
using namespace orvel::test::skarvo;

// Each edit-buffer request asks for the next piece: seven of 32 bytes, then 12.
void expectPiecesOfTheWholeBlock(const std::vector<orvel::sim::Report>& reads) {
    ASSERT_EQ(reads.size(), kPieces);
    for (std::size_t k = 0; k < reads.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "piece " << k);
        EXPECT_EQ(reads[k][2], 32 * k) << "offset";
        EXPECT_EQ(reads[k][3], k + 1 < kPieces ? 32 : 12) << "length";
    }
}

class SkarvoReadBack : public testing::TestWithParam<Connection> {
protected:
    void SetUp() override {
        rig.editor->Bind(wxEVT_SKARVO_LEVELS_UPDATE, [this](wxCommandEvent& event) {
            ++levelEvents;
            event.Skip();
        });
        rig.frame->Bind(wxEVT_EDITOR_CURRENT_PRESET, [this](wxCommandEvent& event) {
            announced.push_back(event.GetInt());
            event.Skip();
        });
    }

    SkarvoRig rig{GetParam()};
    int levelEvents = 0;
    std::vector<int> announced;
};

INSTANTIATE_TEST_SUITE_P(Models, SkarvoReadBack, testing::Values(Connection::model250, Connection::model251),
                         [](const testing::TestParamInfo<Connection>& param) {
                             return param.param == Connection::model251 ? "Model251" : "Model250";
                         });

TEST_P(SkarvoReadBack, ReadsWhenTheCounterOrPresetMovedAndQueuesTheLevelsWhenTheyMove) {
    struct Step {
        const char* what;
        std::function<void(TY24XEmulator&)> change;
        bool reads;
        std::optional<int> announces;
        // A levels event follows: the first poll's, or levels that moved.
        bool levels;
    };
    const std::vector<Step> steps{
        // A counter standing at its top value is no reason to skip the first read.
        {"first poll, counter at 0xFFFF", [](TY24XEmulator& p) { p.setPresetChangeCounter(0xFFFF); }, true, 0, true},
        {"nothing moved", [](TY24XEmulator&) {}, false, std::nullopt, false},
        {"preset changed on the pedal, counter not",
         [](TY24XEmulator& p) {
             p.setPresetIndex(9);
             p.setLevelWord(0, 0x01000000);
         },
         true, 9, true},
        {"counter moved", [](TY24XEmulator& p) { p.setPresetChangeCounter(3); }, true, std::nullopt, false},
        {"only the levels moved", [](TY24XEmulator& p) { p.setLevelWord(1, 0x02000000); }, false, std::nullopt, true},
        {"nothing moved again", [](TY24XEmulator&) {}, false, std::nullopt, false},
    };
    int levelsExpected = 0;
    std::vector<std::uint8_t> shown = rig.block();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.what);
        // The pedal's sound changes each time: only a read brings it.
        const auto onPedal = sound(static_cast<int>(i) + 1);
        rig.pedal().setEditBuffer(onPedal);
        step.change(rig.pedal());
        const std::size_t announcedBefore = announced.size();

        rig.poll();

        EXPECT_EQ(rig.requests(kIdentify).size(), 1u);
        const auto reads = rig.requests(kReadEditBuffer);
        if (step.reads) {
            expectPiecesOfTheWholeBlock(reads);
            shown = onPedal;
        } else {
            EXPECT_TRUE(reads.empty());
        }
        EXPECT_EQ(rig.block(), shown);
        expectControlsShow(*rig.editor, shown);
        levelsExpected += step.levels ? 1 : 0;
        EXPECT_EQ(levelEvents, levelsExpected) << "the levels follow when they move, read or not";
        const std::vector<int> announcedNow(announced.begin() + static_cast<std::ptrdiff_t>(announcedBefore),
                                            announced.end());
        EXPECT_EQ(announcedNow, step.announces ? std::vector<int>{*step.announces} : std::vector<int>{});
    }
    EXPECT_EQ(rig.editor->GetCurrentPreset(), 9);
}

// A piece that never comes back leaves the block and the controls as they
// were, and the next poll reads again although nothing moved since.
TEST_P(SkarvoReadBack, APieceThatTimesOutChangesNothingAndTheNextPollReadsAgain) {
    rig.pedal().setEditBuffer(sound(1));
    rig.poll();
    ASSERT_EQ(rig.block(), sound(1));

    rig.pedal().setEditBuffer(sound(2));
    rig.pedal().setPresetChangeCounter(1);
    rig.pedal().setLevelWord(0, 0x01000000);
    rig.bed->injectFaultAfter(1 + 3, Fault::noReply());  // identification, three pieces, then silence
    rig.poll();
    EXPECT_FALSE(rig.requests(kReadEditBuffer).empty());
    EXPECT_EQ(rig.block(), sound(1));
    expectControlsShow(*rig.editor, sound(1));
    EXPECT_EQ(levelEvents, 2) << "the state was got before the read failed";
    rig.bed->transport().clearFaults(rig.bed->path());

    rig.poll();
    expectPiecesOfTheWholeBlock(rig.requests(kReadEditBuffer));
    EXPECT_EQ(rig.block(), sound(2));
    expectControlsShow(*rig.editor, sound(2));
}

TEST(SkarvoReadBackOffline, ReadingDoesNothing) {
    SkarvoRig rig(Connection::offline);
    int events = 0;
    for (const auto& type : {wxEVT_SKARVO_LEVELS_UPDATE, wxEVT_EDITOR_CURRENT_PRESET, wxEVT_EDITOR_REFRESH}) {
        rig.frame->Bind(type, [&](wxCommandEvent& event) {
            ++events;
            event.Skip();
        });
        rig.editor->Bind(type, [&](wxCommandEvent& event) {
            ++events;
            event.Skip();
        });
    }
    const auto before = rig.block();
    const double drive = rig.editor->m_drive->GetValue();

    rig.poll();

    EXPECT_EQ(events, 0);
    EXPECT_EQ(rig.block(), before);
    EXPECT_EQ(rig.editor->m_drive->GetValue(), drive);
    EXPECT_EQ(rig.editor->GetCurrentPreset(), -1);
    EXPECT_FALSE(rig.editor->IsPresetEdited());
}

}  // namespace
