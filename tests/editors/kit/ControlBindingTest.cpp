// The binding table check: a sound table passes; each kind of fault in a
// row is named.

#include "KitTestEditor.h"
#include "device/models/TY262_USB.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::SendForm;

std::vector<int> paramIdsOf262() {
    orvel::sim::EmulatedBus bus;
    auto emulator = orvel::sim::createEmulator("262");
    const auto device = orvel::sim::constructed<TY262_USB>(orvel::sim::constructionFor(*emulator, "262"));
    return orvel::parameterIds(device);
}

// A link that can send plain parameters only.
class ParamOnlyLink : public orvel::EditorDeviceLink {
public:
    bool supports(SendForm form) const override { return form == SendForm::param; }
    bool canReadBlock() const override { return false; }
    bool canWriteBlock() const override { return false; }
    bool canRecall() const override { return false; }
    bool sendParam(const orvel::ParamSend&) override { return false; }
    std::optional<orvel::BlockRead> readBlock() override { return std::nullopt; }
    bool writeBlock(std::span<const std::uint8_t>) override { return false; }
    bool recall(int) override { return false; }
};

// A link of a model with a chunk write.
class ChunkLink : public ParamOnlyLink {
public:
    bool supports(SendForm form) const override { return form == SendForm::param || form == SendForm::chunk; }
};

TEST(ControlBindingCheck, TheTestEditorsTableIsSound) {
    const ParamOnlyLink link;
    EXPECT_THAT(
        orvel::checkBindings(orvel::test::KitTestEditor::kBindings, orvel::kOskaranPresetKeys, paramIdsOf262(), &link),
        ::testing::IsEmpty());
}

TEST(ControlBindingCheck, EachFaultIsNamed) {
    struct Case {
        const char* what;
        std::vector<ControlBinding> rows;
        const char* problem;
    };
    const std::vector<Case> cases{
        {"unknown key", {{1, BoundControl::knob, "time_c", 0, 2}}, "no such key"},
        {"index beyond a single key", {{1, BoundControl::knob, "time_a", 1, 2}}, "beyond"},
        {"parameter the device lacks", {{1, BoundControl::knob, "time_a", 0, 250}}, "no parameter 250"},
        {"form the link lacks", {{1, BoundControl::knob, "time_a", 0, 2, SendForm::paramWide}}, "send form"},
        {"control bound twice",
         {{1, BoundControl::knob, "time_a", 0, 2}, {1, BoundControl::knob, "mix_a", 0, 3}},
         "bound twice"},
    };
    const ParamOnlyLink link;
    const auto ids = paramIdsOf262();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems = orvel::checkBindings(c.rows, orvel::kOskaranPresetKeys, ids, &link);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_THAT(problems[0], ::testing::HasSubstr(c.problem));
    }
    // Offline (no link) the forms go unchecked; a block-only row needs no parameter.
    const std::vector<ControlBinding> rows{{1, BoundControl::knob, "time_a", 0, 2, SendForm::paramWide},
                                           {2, BoundControl::choice, "routing_option", 0, -1}};
    EXPECT_THAT(orvel::checkBindings(rows, orvel::kOskaranPresetKeys, ids, nullptr), ::testing::IsEmpty());
}

// A pending row and a reset row name no field and no parameter; one id may
// carry rows of different kinds (a panel's switch and its reset link), but
// never two of one kind.
TEST(ControlBindingCheck, PendingAndResetRowsNeedNoFieldButOneRowPerIdAndKind) {
    ControlBinding pendingKnob;
    pendingKnob.controlId = 1;
    pendingKnob.control = BoundControl::knob;
    pendingKnob.pending = true;
    const ControlBinding panelSwitch{2, BoundControl::panelSwitch, "midi_clock_sync", 0, 109};
    ControlBinding panelReset;
    panelReset.controlId = 2;
    panelReset.control = BoundControl::panelReset;
    const ParamOnlyLink link;
    const auto ids = paramIdsOf262();

    const std::vector<ControlBinding> sound{pendingKnob, panelSwitch, panelReset};
    EXPECT_THAT(orvel::checkBindings(sound, orvel::kOskaranPresetKeys, ids, &link), ::testing::IsEmpty());

    const std::vector<ControlBinding> twice{pendingKnob, panelSwitch, panelReset, pendingKnob, panelReset};
    const auto problems = orvel::checkBindings(twice, orvel::kOskaranPresetKeys, ids, &link);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_THAT(problems[0], ::testing::HasSubstr("control 1 (): bound twice"));
    EXPECT_THAT(problems[1], ::testing::HasSubstr("control 2 (): bound twice"));
}

// A chunk binding carries no parameter id: what decides is whether the
// link has the model's chunk write.
TEST(ControlBindingCheck, AChunkBindingNeedsALinkWithTheChunk) {
    const ControlBinding chunkRow{
        .controlId = 1, .control = BoundControl::toggle, .key = "time_a", .paramId = -1, .form = SendForm::chunk};
    const std::vector<ControlBinding> rows{chunkRow};
    const ChunkLink withChunk;
    const ParamOnlyLink withoutChunk;
    const auto ids = paramIdsOf262();
    EXPECT_THAT(orvel::checkBindings(rows, orvel::kOskaranPresetKeys, ids, &withChunk), ::testing::IsEmpty());
    EXPECT_THAT(orvel::checkBindings(rows, orvel::kOskaranPresetKeys, ids, nullptr), ::testing::IsEmpty());
    const auto problems = orvel::checkBindings(rows, orvel::kOskaranPresetKeys, ids, &withoutChunk);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], ::testing::HasSubstr("chunk"));
}

}  // namespace
