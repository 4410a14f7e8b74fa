// A control's sequence on the pedal's side: the writes in order with the
// pauses between them, nothing for a pedal that is not open, and no filter
// stage whose coefficients are not finite.

#include "QuintarTestRig.h"
#include "editors/quintar/QuintarSequence.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using quintar::Sequence;

// Runs sequences straight through runSequence on an emulated pedal, with no editor or send queue
// between, so the result shows only what the sequence itself writes.
class QuintarSequenceRun : public ::testing::Test {
protected:
    std::vector<std::string> run(const Sequence& sequence) {
        // Skips reports already there, such as the identification query made when the pedal is
        // constructed or those of an earlier run in the same test.
        const std::size_t before = pedal.transport().outputReports(pedal.path()).size();
        std::vector<std::pair<std::size_t, int>> pauses;
        quintar::runSequence(&pedal.device(), sequence, [&](int milliseconds) {
            // Nothing sleeps: a pause is noted with the number of reports sent so far, which is
            // the index of the report that follows it.
            pauses.emplace_back(pedal.transport().outputReports(pedal.path()).size(), milliseconds);
        });
        const auto reports = pedal.transport().outputReports(pedal.path());
        std::vector<std::string> out;
        std::size_t next = 0;
        // Goes one past the last report so that a pause after the final write, or one with no
        // writes at all, still comes out. With two reports sent before a pause in a first run from
        // 0, the pause is stored as 2 and printed ahead of report 2.
        for (std::size_t i = before; i <= reports.size(); ++i) {
            while (next < pauses.size() && pauses[next].first <= i) {
                out.push_back("pause " + std::to_string(pauses[next++].second));
            }
            if (i < reports.size()) {
                out.push_back(decodeReport(reports[i]));
            }
        }
        return out;
    }

    Emulated253 pedal;
};

TEST_F(QuintarSequenceRun, SendsEveryStepInOrderWithItsPauses) {
    // In the order a1, a2, b0, b1, b2. A negative value becomes 28-bit two's complement: -1.5 x
    // 2^23 is -0xC00000, hence 0F400000.
    BiquadCoefficients stage{-1.5, 0.5, 1.0, -1.0, 0.25};
    Sequence sequence;
    sequence.user(10, 254)
        .dsp(81, 0x400000)
        .pause(30)
        .biquad(75, stage)
        .pause(40)
        .words4(28, stage)
        .words4Values(32, 0, 0, 1, 0);
    // 70000 does not fit in 16 bits and needs the long form; -1 in the short form keeps its low 16
    // bits, 65535.
    sequence.user(3, 70000, 0, true).user(128, -1);
    EXPECT_EQ(run(sequence), (std::vector<std::string>{"user 10 254 0", "dsp 81 00400000", "pause 30",
                                                       "biquad 75 0F400000 00400000 00800000 0F800000 00200000",
                                                       "pause 40", "words4 28 0F400000 00400000 00800000 00200000",
                                                       "words4 32 00000000 00000000 00800000 00000000",
                                                       "userLong 3 70000", "user 128 65535 0"}));
    // A second run on the same pedal also checks streamOf, on which other expectations can rest,
    // against the decoded reports.
    EXPECT_EQ(run(sequence), streamOf(sequence));
}

TEST_F(QuintarSequenceRun, AClosedPedalGetsNothingButThePausesAreStillTaken) {
    pedal.device().m_isOpen = false;
    Sequence sequence;
    sequence.user(1, 2).pause(50).dsp(3, 4);
    EXPECT_EQ(run(sequence), (std::vector<std::string>{"pause 50"}));
}

TEST_F(QuintarSequenceRun, AStageWithACoefficientThatIsNotFiniteIsNotWritten) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Sequence sequence;
    sequence.biquad(70, {nan, 0, 1, 0, 0}).words4(28, {0, 0, 1, std::numeric_limits<double>::infinity(), 0});
    // The write to 17 shows that a skipped stage does not end the sequence.
    sequence.words4Values(32, 0, nan, 1, 0).dsp(17, 0);
    // The four-word stage leaves b1 out, so an infinite b1 does not stop it.
    EXPECT_EQ(run(sequence),
              (std::vector<std::string>{"words4 28 00000000 00000000 00800000 00000000", "dsp 17 00000000"}));
}

}  // namespace
}  // namespace orvel::test
