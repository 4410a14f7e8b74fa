// The equaliser's handlers as the user drives them: what each stores, shows
// and sends to a pedal talked to directly, through the hub's port and scene
// slot, into the scene slot alone and offline; the channel rule, the band
// types, Split and the channel toggles, Flat and the reset.
#include "ZorbEqSetups.h"

#include "editors/zorb/ZorbConversions.h"
#include "editors/zorb/ZorbTables.h"
#include "widgets/wxtyFlatButton.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test {
namespace {

using zorb::ZorbParamBlock;
using Editor = TY270_Zorb_Editor;

// The reset's sends, in their order.
std::vector<Sent> resetSends() {
    // Sends are compared with plain vector equality, so order counts as much as content. Split off
    // (71 = 0) leads, and within a band the order is level, frequency, Q, so band 1 gives 3, 23,
    // 43 and band 10 gives 12, 32, 52.
    std::vector<Sent> sends{{71, 0}};
    for (int n = 0; n < 10; ++n) {
        sends.insert(sends.end(), {{3 + n, 0}, {23 + n, zorb::kBandStartFrequencies[n]}, {43 + n, 5}});
    }
    // After the bands come topology (67 = 1, series), both band types, output gain, input
    // high-pass and then Scale Q for both channels. Scale Q is the one setting here sent by two
    // ids, 110 and 111; the others go by channel 1's id alone, since the channels are linked by
    // then.
    sends.insert(sends.end(), {{67, 1}, {63, 0}, {64, 0}, {69, 0}, {78, 0}, {110, 0}, {111, 0}});
    return sends;
}

// "Split off" after the rows before it: channel 1's equaliser (the reset's,
// band 1 at 45 Hz, band 10's Q at index 28, band 1 a shelf, band 10 a low
// pass, "Parallel", the high-pass at 5) onto channel 2, each value by its
// channel-2 id, then the switch itself.
std::vector<Sent> splitOffSends() {
    std::vector<Sent> sends;
    for (int n = 0; n < 10; ++n) {
        // Only band 1's frequency and band 10's Q differ from the reset's values, because those
        // are the two band edits that outlast the "Flat" row. The levels are 0 for the same
        // reason: Flat cleared channel 1, and channel 2's later -1 on band 3 is overwritten by the
        // copy.
        sends.insert(sends.end(),
                     {{13 + n, 0}, {33 + n, n == 0 ? 45 : zorb::kBandStartFrequencies[n]}, {53 + n, n == 9 ? 28 : 5}});
    }
    // 66 = 2 is channel 2's own low-pass bit, set while the channels were linked. 70 is 0 because
    // Flat also cleared the gain, and 79 is 5, channel 1's high-pass, not the 9 chosen on channel
    // 2.
    sends.insert(sends.end(), {{65, 1}, {66, 2}, {68, 0}, {70, 0}, {79, 5}, {71, 0}});
    return sends;
}

// A channel's equaliser as Split off copies it: the band levels,
// frequencies and Q, the shelves, the topology, the output gain and the
// input high-pass.
std::vector<int> equaliserOf(const ZorbParamBlock& p, int channel) {
    // The low-pass and Scale Q bits are left out on purpose: Split off does not copy them, so two
    // channels that compare equal here may still differ in those.
    std::vector<int> values;
    for (int n = 0; n < 10; ++n) {
        values.insert(values.end(), {p.level(channel, n), p.frequency(channel, n), p.qIndex(channel, n)});
    }
    values.insert(values.end(), {p.lowShelf(channel) ? 1 : 0, p.highShelf(channel) ? 1 : 0, p.series(channel) ? 1 : 0,
                                 p.gain(channel), p.inputHighPass(channel)});
    return values;
}

// Checks both channels, so it holds only while they agree: linked, just reset or freshly opened
// offline. Mutes and phase are not looked at, because the reset leaves them as they were.
void expectEqualizerDefaults(const ZorbParamBlock& p) {
    for (int c = 0; c < 2; ++c) {
        for (int n = 0; n < 10; ++n) {
            EXPECT_EQ(p.level(c, n), 0);
            EXPECT_EQ(p.frequency(c, n), zorb::kBandStartFrequencies[n]);
            EXPECT_EQ(p.qIndex(c, n), 5);
        }
        EXPECT_TRUE(p.series(c));
        EXPECT_FALSE(p.lowShelf(c));
        EXPECT_FALSE(p.highShelf(c));
        EXPECT_FALSE(p.lowPass(c));
        EXPECT_FALSE(p.scaleQ(c));
        EXPECT_EQ(p.gain(c), 0);
        EXPECT_EQ(p.inputHighPass(c), 0);
    }
    EXPECT_FALSE(p.split());
}

// One user action on the equaliser, what it sends and what it leaves.
struct EqRow {
    // Used as the trace label, so a failure in the long sequence names the step that caused it.
    std::string name;
    std::function<void(Editor&)> act;
    // The sends the handler makes with a reachable pedal; reaching() reduces them to nothing for
    // the slot alone and offline. An empty list also means that the action must not mark the
    // preset or the scene as edited.
    std::vector<Sent> sends;
    // May be left empty, as for "Show In Graph"; the test then checks only the sends and the
    // edited marks.
    std::function<void(const ZorbParamBlock&, Editor&)> check;
};

// Run in order: the reset first gives every set-up the same start; the
// rows before "Split" work on linked channels.
std::vector<EqRow> eqRows() {
    // Flat sends the output gain first and the band levels after it, from band 1 to band 10.
    // Frequencies and Q are absent because Flat does not touch them.
    std::vector<Sent> flat{{69, 0}};
    for (int n = 0; n < 10; ++n) {
        flat.emplace_back(3 + n, 0);
    }
    return {
        {"Reset To Defaults", [](Editor& e) { resetPanel(*e.m_equalizerPanel); }, resetSends(),
         [](const ZorbParamBlock& p, Editor& e) {
             expectEqualizerDefaults(p);
             EXPECT_EQ(e.m_bandFrequencySpins[9]->GetValue(), 16000);
             EXPECT_FALSE(e.IsPollingPaused());
         }},
        {"band 3 slider",
         [](Editor& e) { slideTo(*e.m_bandSliders[2], 10); },
         {{5, 10}},
         [](const ZorbParamBlock& p, Editor& e) {
             EXPECT_EQ(p.level(0, 2), 10);
             EXPECT_EQ(p.level(1, 2), 10);
             // A level step is 0.2 dB, so slider position 10 must show as 2.0 on the paired spin.
             // The next row goes the other way: 3.2 dB divided by 0.2 gives 16.
             EXPECT_DOUBLE_EQ(e.m_bandGainSpins[2]->GetValue(), 2.0);
         }},
        {"band 5 level spin",
         [](Editor& e) { spinTo(*e.m_bandGainSpins[4], 3.2); },
         {{7, 16}},
         [](const ZorbParamBlock& p, Editor& e) {
             EXPECT_EQ(p.level(0, 4), 16);
             EXPECT_EQ(p.level(1, 4), 16);
             EXPECT_EQ(e.m_bandSliders[4]->GetValue(), 16);
         }},
        {"band 1 frequency",
         [](Editor& e) { spinTo(*e.m_bandFrequencySpins[0], 45.7); },
         {{23, 45}},
         [](const ZorbParamBlock& p, Editor&) {
             // The fraction is dropped, not rounded: 45.7 is stored and sent as 45. Later rows
             // rely on this 45, both in Flat's check and in Split off's sends.
             EXPECT_EQ(p.frequency(0, 0), 45);
             EXPECT_EQ(p.frequency(1, 0), 45);
         }},
        {"band 10 Q",
         [](Editor& e) { spinTo(*e.m_bandQSpins[9], 3.3); },
         {{52, 28}},
         [](const ZorbParamBlock& p, Editor&) {
             // The Q index counts steps of 0.1 from 0.5, so 3.3 becomes (3.3 - 0.5) / 0.1 = 28.
             // The id is 43 + 9 = 52.
             EXPECT_EQ(p.qIndex(0, 9), 28);
             EXPECT_EQ(p.qIndex(1, 9), 28);
         }},
        {"band 1 Shelf",
         [](Editor& e) { choose(*e.m_band1TypeChoice, 1); },
         {{63, 1}},
         [](const ZorbParamBlock& p, Editor&) {
             EXPECT_TRUE(p.lowShelf(0));
             EXPECT_TRUE(p.lowShelf(1));
         }},
        {"band 10 Low Pass",
         [](Editor& e) { choose(*e.m_band10TypeChoice, 2); },
         {{64, 2}},
         [](const ZorbParamBlock& p, Editor&) {
             EXPECT_TRUE(p.lowPass(0));
             EXPECT_TRUE(p.lowPass(1));
             // Choosing Low Pass must leave the shelf bit clear, since the two bits together
             // describe one band type.
             EXPECT_FALSE(p.highShelf(0));
             EXPECT_FALSE(p.highShelf(1));
         }},
        {"Parallel",
         [](Editor& e) { choose(*e.m_filterConfigChoice, 0); },
         {{67, 0}},
         [](const ZorbParamBlock& p, Editor&) {
             EXPECT_FALSE(p.series(0));
             EXPECT_FALSE(p.series(1));
         }},
        {"output gain slider",
         [](Editor& e) { slideTo(*e.m_outputGainSlider, -30); },
         {{69, -30}},
         [](const ZorbParamBlock& p, Editor& e) {
             EXPECT_EQ(p.gain(0), -30);
             EXPECT_EQ(p.gain(1), -30);
             // The gain uses the same 0.2 dB step as the bands: -30 steps is -6.0 dB, and in the
             // next row 2.4 dB is 12 steps.
             EXPECT_DOUBLE_EQ(e.m_outputGainSpin->GetValue(), -6.0);
         }},
        {"output gain spin",
         [](Editor& e) { spinTo(*e.m_outputGainSpin, 2.4); },
         {{69, 12}},
         [](const ZorbParamBlock& p, Editor& e) {
             EXPECT_EQ(p.gain(0), 12);
             EXPECT_EQ(p.gain(1), 12);
             EXPECT_EQ(e.m_outputGainSlider->GetValue(), 12);
         }},
        {"input high-pass",
         [](Editor& e) { choose(*e.m_inputHighPassChoice, 5); },
         {{78, 5}},
         [](const ZorbParamBlock& p, Editor&) {
             EXPECT_EQ(p.inputHighPass(0), 5);
             EXPECT_EQ(p.inputHighPass(1), 5);
         }},
        {"Scale Q With Gain",
         [](Editor& e) { flip(*e.m_scaleQToggle, true); },
         {{110, 1}},
         [](const ZorbParamBlock& p, Editor&) {
             EXPECT_TRUE(p.scaleQ(0));
             EXPECT_TRUE(p.scaleQ(1));
         }},
        {"Show In Graph", [](Editor& e) { flip(*e.m_showInGraphToggle, true); }, {}, {}},
        {"Channel 2 while linked",
         [](Editor& e) { flip(*e.m_editChannel2Toggle, true); },
         {},
         [](const ZorbParamBlock&, Editor& e) {
             // While linked there is no separate channel 2 to show, so the press is undone:
             // channel 1 stays down, and nothing is sent or marked as edited.
             EXPECT_TRUE(e.m_editChannel1Toggle->GetValue());
             EXPECT_FALSE(e.m_editChannel2Toggle->GetValue());
         }},
        {"Flat", [](Editor& e) { raiseControlEvent(*e.m_flatButton, wxEVT_BUTTON); }, flat,
         [](const ZorbParamBlock& p, Editor& e) {
             for (int c = 0; c < 2; ++c) {
                 for (int n = 0; n < 10; ++n) {
                     EXPECT_EQ(p.level(c, n), 0);
                 }
                 EXPECT_EQ(p.gain(c), 0);
             }
             // Value 45 comes from the earlier "band 1 frequency" row, so this also proves that
             // the rows build on one another and cannot be reordered freely.
             EXPECT_EQ(p.frequency(0, 0), 45) << "frequencies stay";
             EXPECT_EQ(p.qIndex(0, 9), 28) << "Q stays";
             EXPECT_EQ(e.m_bandSliders[2]->GetValue(), 0);
             EXPECT_EQ(e.m_bandGainSpins[4]->GetValue(), 0.0);
             EXPECT_EQ(e.m_outputGainSlider->GetValue(), 0);
         }},
        {"Split on",
         [](Editor& e) { flip(*e.m_splitToggle, true); },
         {{71, 1}},
         [](const ZorbParamBlock& p, Editor& e) {
             EXPECT_TRUE(p.split());
             // Split makes channel 2 selectable but does not switch to it; the view stays on
             // channel 1 until the toggle is pressed.
             EXPECT_TRUE(e.m_editChannel2Toggle->IsEnabled());
             EXPECT_TRUE(e.m_editChannel1Toggle->GetValue());
             EXPECT_FALSE(e.m_editChannel2Toggle->GetValue());
         }},
        {"Channel 2",
         [](Editor& e) { flip(*e.m_editChannel2Toggle, true); },
         {{103, 1}},
         [](const ZorbParamBlock&, Editor& e) {
             EXPECT_FALSE(e.m_editChannel1Toggle->GetValue());
             // Channels are counted from 0 in the code, so the second one is 1. The same number is
             // the value sent with 103.
             EXPECT_EQ(e.ShownChannel(), 1);
         }},
        {"band 3 slider on channel 2",
         [](Editor& e) { slideTo(*e.m_bandSliders[2], -1); },
         {{15, -1}},
         [](const ZorbParamBlock& p, Editor&) {
             EXPECT_EQ(p.level(1, 2), -1);
             // Channel 1 still has the 0 that Flat left. With Split on, an edit reaches the shown
             // channel only and goes out by that channel's id, 13 + 2 = 15.
             EXPECT_EQ(p.level(0, 2), 0);
         }},
        {"input high-pass on channel 2",
         [](Editor& e) { choose(*e.m_inputHighPassChoice, 9); },
         {{79, 9}},
         [](const ZorbParamBlock& p, Editor&) {
             EXPECT_EQ(p.inputHighPass(1), 9);
             EXPECT_EQ(p.inputHighPass(0), 5);
         }},
        {"Channel 1",
         [](Editor& e) { flip(*e.m_editChannel1Toggle, true); },
         {{103, 0}},
         [](const ZorbParamBlock&, Editor& e) {
             EXPECT_FALSE(e.m_editChannel2Toggle->GetValue());
             EXPECT_EQ(e.ShownChannel(), 0);
         }},
        {"Split off", [](Editor& e) { flip(*e.m_splitToggle, false); }, splitOffSends(),
         [](const ZorbParamBlock& p, Editor& e) {
             EXPECT_FALSE(p.split());
             // Channel 2 held -1 here and 9 for its high-pass before the switch, so 0 and 5 can
             // only have come from channel 1.
             EXPECT_EQ(p.level(1, 2), 0) << "channel 1 copied onto channel 2";
             EXPECT_EQ(p.inputHighPass(1), 5);
             EXPECT_FALSE(e.m_editChannel2Toggle->IsEnabled());
         }},
    };
}

using ZorbEqHandlersTest = ZorbEqRig;

// Each set-up plays the whole list on one editor, and each row starts from the state the previous
// one left. The checks on the block and controls are the same everywhere; only what reaches a
// pedal and which edited marks are set depend on the set-up.
TEST_F(ZorbEqHandlersTest, EveryRowStoresShowsAndSendsInEachSetup) {
    for (const EqSetup setup : kEqSetups) {
        SCOPED_TRACE(setupName(setup));
        Editor& e = *open(setup);
        // An offline editor stores edits and shows them but does not mark the preset as edited, so
        // the expected mark depends on the set-up as well as on the row.
        const bool marks = setup != EqSetup::offline;
        for (const EqRow& row : eqRows()) {
            SCOPED_TRACE(row.name);
            // The edited marks stay set once raised. Clearing them before the action makes the
            // checks below speak for this row alone.
            e.SetPresetEdited(false);
            if (scene) {
                scene->document.setModified(false);
            }
            // sentParams() waits for queued sends, so the count includes everything earlier rows
            // caused and none of it can slip into this row's share.
            const std::size_t before = sentParams().size();

            row.act(e);

            const std::vector<Sent> all = sentParams();
            const std::vector<Sent> sent(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
            EXPECT_EQ(sent, reaching(row.sends));
            if (row.check) {
                row.check(params(), e);
            }
            // Having something to send is what decides the mark, even for a plain change of view:
            // the "Channel 1" and "Channel 2" rows send 103 and count as edits, while "Show In
            // Graph" does not. A slot without a port marks too, though its sends reach no pedal.
            EXPECT_EQ(e.IsPresetEdited(), marks && !row.sends.empty());
            if (scene) {
                EXPECT_EQ(slotBytes(), block()) << "the scene slot holds the block";
                EXPECT_EQ(scene->document.isModified(), !row.sends.empty());
            }
        }
        // The next set-up needs a new pedal or scene and an empty send history; without this the
        // old ones would still be reported by sentParams().
        close();
    }
}

// Split off: a band of channel 1 goes into both channels, channel 1's id
// alone goes out and both rows are recomputed alike. Split on with channel
// 2 shown: channel 2 alone, its own id, its own row; -0.2 dB reaches a
// direct pedal as FF FF.
TEST_F(ZorbEqHandlersTest, TheChannelRuleWritesLinkedChannelsAndSendsTheShownChannelsId) {
    Editor& e = *open(EqSetup::direct);
    resetPanel(*e.m_equalizerPanel);
    // Sends leave in the background. Taking the count before they finish would let late reset
    // reports show up among those examined below.
    e.WaitForSends();
    const std::size_t afterReset = pedal->sent().size();

    slideTo(*e.m_bandSliders[2], 60);
    EXPECT_EQ(params().level(0, 2), 60);
    EXPECT_EQ(params().level(1, 2), 60);
    const auto& curve = e.GetResponseCurve();
    // A band at 0 dB passes the signal unchanged, which gives b0 = 1. Level 60 is 12 dB, so a
    // value other than 1 shows that the row was redesigned and not merely stored.
    EXPECT_NE(curve.coefficients(2).b0, 1.0) << "row 2 was designed with the boost";
    // Rows 0 to 9 are channel 1's bands and 10 to 19 channel 2's, so band 3 is row 2 and row 12.
    // Exact equality is fair because both are designed from the same inputs.
    EXPECT_EQ(curve.coefficients(2).b0, curve.coefficients(12).b0);
    EXPECT_EQ(curve.coefficients(2).a1, curve.coefficients(12).a1);
    EXPECT_EQ(curve.response(2), curve.response(12));
    EXPECT_EQ(curve.shownCurve(0), curve.shownCurve(1));

    flip(*e.m_splitToggle, true);
    flip(*e.m_editChannel2Toggle, true);
    slideTo(*e.m_bandSliders[2], -1);
    EXPECT_EQ(params().level(1, 2), -1);
    EXPECT_EQ(params().level(0, 2), 60);
    EXPECT_NE(curve.response(2), curve.response(12)) << "row 12 follows channel 2";

    e.WaitForSends();
    const auto reports = pedal->sent();
    // This local vector hides the rig's params() for the rest of the test, so checks on the block
    // have to come before it.
    std::vector<sim::Report> params;
    // Only parameter reports are kept: they begin with 0x70, then hold the id and a 16-bit value
    // with the high byte first. The length test comes first so that r[0] is not read from an empty
    // report.
    std::copy_if(reports.begin() + static_cast<std::ptrdiff_t>(afterReset), reports.end(), std::back_inserter(params),
                 [](const sim::Report& r) { return r.size() >= 4 && r[0] == 0x70; });
    // Stops the test on a wrong count, since the lines below index the reports directly. One
    // slider move on linked channels must give a single report, not one per channel.
    ASSERT_EQ(params.size(), 4u);
    // Compares the first four bytes only, so whatever follows them in a report does not matter.
    EXPECT_EQ(sim::Report(params[0].begin(), params[0].begin() + 4), (sim::Report{0x70, 5, 0x00, 60}));
    EXPECT_EQ(sim::Report(params[1].begin(), params[1].begin() + 4), (sim::Report{0x70, 71, 0x00, 1}));
    EXPECT_EQ(sim::Report(params[2].begin(), params[2].begin() + 4), (sim::Report{0x70, 103, 0x00, 1}));
    EXPECT_EQ(sim::Report(params[3].begin(), params[3].begin() + 4), (sim::Report{0x70, 15, 0xFF, 0xFF}));
    // The emulator keeps the raw unsigned 16 bits, so -1 reads back as 65535. sentParams() would
    // turn the same bytes into -1.
    EXPECT_EQ(pedal->emulator().paramValue(15), 0xFFFF);
}

// Band 10's type is two bits per channel, of which one at most is set;
// linked channels both take the shown channel's pair.
TEST_F(ZorbEqHandlersTest, Band10TypeKeepsShelfAndLowPassBitsExclusive) {
    struct Case {
        const char* name;
        bool split;
        // Position in the type list: 0 is Peak, 1 is Shelf and 2 is Low Pass. The same number is
        // sent as the parameter's value.
        int selection;
        bool shelf1, lowPass1, shelf2, lowPass2;
    };
    // In the split cases channel 2 must keep the shelf it was given beforehand, which is why
    // shelf2 stays true whatever is chosen for channel 1.
    const Case cases[] = {
        {"linked, Low Pass", false, 2, false, true, false, true},
        {"linked, Shelf", false, 1, true, false, true, false},
        {"linked, Peak", false, 0, false, false, false, false},
        {"split, Low Pass", true, 2, false, true, true, false},
        {"split, Peak", true, 0, false, false, true, false},
    };
    Editor& e = *open(EqSetup::direct);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Both channels start as shelves.
            ZorbParamBlock p = e.EditParams();
            // Writing through EditParams() changes the block without going through a handler, so
            // the preparation sends nothing to the pedal.
            p.setChannelFlag(zorb::kSplitBit, c.split);
            p.setFilterFlag(zorb::kHighShelfLeftBit, true);
            p.setFilterFlag(zorb::kHighShelfRightBit, true);
            // An earlier case may have left Low Pass on; clearing the bits gives all cases the
            // same start.
            p.setChannelFlag(zorb::kLowPassLeftBit, false);
            p.setChannelFlag(zorb::kLowPassRightBit, false);
        }
        // The controls do not follow a direct write to the block, so they are brought in line
        // before the choice is made.
        e.RefreshControls();
        choose(*e.m_band10TypeChoice, c.selection);
        EXPECT_EQ(params().highShelf(0), c.shelf1);
        EXPECT_EQ(params().lowPass(0), c.lowPass1);
        EXPECT_EQ(params().highShelf(1), c.shelf2);
        EXPECT_EQ(params().lowPass(1), c.lowPass2);
        e.WaitForSends();
        EXPECT_EQ(pedal->emulator().paramValue(64), c.selection);
        // One pedal serves all the cases, so this also shows that no earlier case sent channel 2's
        // id. Linked channels are both written in the block, yet only 64 goes out.
        EXPECT_FALSE(pedal->emulator().paramValue(66).has_value());
    }
}

// Split off copies channel 1's equaliser onto channel 2, leaves channel 2's
// low-pass and Scale Q bits and shows channel 1; each copied value goes by
// its channel-2 id (band 10's type as its shelf and low-pass bits), then
// 71 = 0.
TEST_F(ZorbEqHandlersTest, SplitOffCopiesChannel1AndSendsChannel2ThenSplit) {
    Editor& e = *open(EqSetup::direct);
    // Split has to be on first, since the copy happens on the change from on to off.
    flip(*e.m_splitToggle, true);
    {
        ZorbParamBlock p = e.EditParams();
        for (int n = 0; n < 10; ++n) {
            // The two channels get different values, so a value that was not copied cannot pass by
            // chance. Channel 1's levels run from -12 to 15, its frequencies from 100 to 550 and
            // its Q indexes from 10 to 19.
            p.setLevel(0, n, 3 * n - 12);
            p.setFrequency(0, n, 100 + 50 * n);
            p.setQIndex(0, n, 10 + n);
            p.setLevel(1, n, -n);
            p.setFrequency(1, n, 2000 + n);
            p.setQIndex(1, n, 60);
        }
        p.setFilterFlag(zorb::kLowShelfLeftBit, true);
        p.setFilterFlag(zorb::kHighShelfLeftBit, true);
        // The topologies are set opposite to each other, so the copy has to turn channel 2's
        // series bit off.
        p.setFilterFlag(zorb::kConfigLeftBit, false);
        p.setFilterFlag(zorb::kConfigRightBit, true);
        p.setGain(0, -20);
        p.setGain(1, 15);
        p.setInputHighPass(0, 7);
        p.setInputHighPass(1, 2);
        // Set on channel 1 only, so copying either bit by mistake would show on channel 2. Channel
        // 1 thus holds shelf and low-pass together, a state the type list does not produce, but
        // one that tells a copied bit from a kept one.
        p.setChannelFlag(zorb::kLowPassLeftBit, true);
        p.setChannelFlag(zorb::kConstantQLeftBit, true);
    }
    e.RefreshControls();
    e.WaitForSends();
    const std::size_t before = sentParams().size();

    flip(*e.m_splitToggle, false);

    const ZorbParamBlock p = params();
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(p.level(1, n), 3 * n - 12);
        EXPECT_EQ(p.frequency(1, n), 100 + 50 * n);
        EXPECT_EQ(p.qIndex(1, n), 10 + n);
        EXPECT_EQ(e.m_bandSliders[n]->GetValue(), 3 * n - 12) << "channel 1 on screen";
    }
    EXPECT_TRUE(p.lowShelf(1));
    EXPECT_TRUE(p.highShelf(1));
    EXPECT_FALSE(p.series(1));
    EXPECT_EQ(p.gain(1), -20);
    EXPECT_EQ(p.inputHighPass(1), 7);
    EXPECT_FALSE(p.lowPass(1)) << "channel 2 keeps its low-pass bit";
    EXPECT_FALSE(p.scaleQ(1)) << "channel 2 keeps its Scale Q bit";
    EXPECT_TRUE(e.m_editChannel1Toggle->GetValue());
    EXPECT_FALSE(e.m_editChannel2Toggle->IsEnabled());

    std::vector<Sent> expected;
    for (int n = 0; n < 10; ++n) {
        expected.insert(expected.end(), {{13 + n, 3 * n - 12}, {33 + n, 100 + 50 * n}, {53 + n, 10 + n}});
    }
    // 66 is built from channel 2 after the copy: the shelf came over and its own low-pass bit is
    // clear, which makes 1. Sending channel 1's type would not be the same, as that channel has
    // its low-pass bit set too.
    expected.insert(expected.end(), {{65, 1}, {66, 1}, {68, 0}, {70, -20}, {79, 7}, {71, 0}});
    const auto all = sentParams();
    EXPECT_EQ(std::vector<Sent>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), expected);
    EXPECT_EQ(pedal->emulator().paramValue(71), 0);
}

// Wherever the pedal stands, Split off leaves it holding the channel 2 the
// page shows: the user gave channel 2 settings of its own while split, and
// a pedal that links its channels keeps them unless channel 2 is sent.
TEST_F(ZorbEqHandlersTest, SplitOffGivesThePedalsChannel2WhatThePageShows) {
    // The slot alone and offline are left out because no pedal is there to compare with;
    // pedalSound() is empty for both.
    for (const EqSetup setup : {EqSetup::direct, EqSetup::hubPortAndSlot, EqSetup::hubPortWithoutScene}) {
        SCOPED_TRACE(setupName(setup));
        Editor& e = *open(setup);
        flip(*e.m_splitToggle, true);
        flip(*e.m_editChannel2Toggle, true);
        slideTo(*e.m_bandSliders[2], -7);
        spinTo(*e.m_bandFrequencySpins[0], 61);
        spinTo(*e.m_bandQSpins[9], 4.1);
        // One minus the selection picks the other of the first two entries, so this is a real
        // change whatever the set-up opened with. It depends on the current selection being 0 or
        // 1.
        choose(*e.m_band1TypeChoice, 1 - e.m_band1TypeChoice->GetSelection());
        choose(*e.m_filterConfigChoice, 1 - e.m_filterConfigChoice->GetSelection());
        slideTo(*e.m_outputGainSlider, -33);
        choose(*e.m_inputHighPassChoice, 9);
        flip(*e.m_editChannel1Toggle, true);
        // Guards the test's own premise: if the channels already matched, the comparison after
        // Split off would pass without any copy.
        ASSERT_NE(equaliserOf(params(), 1), equaliserOf(params(), 0)) << "channel 2 has settings of its own";
        const std::size_t before = sentParams().size();

        flip(*e.m_splitToggle, false);

        EXPECT_EQ(equaliserOf(params(), 1), equaliserOf(params(), 0)) << "channel 1 copied onto channel 2";
        const std::vector<std::uint8_t> sound = pedalSound();
        // The view below reads fixed places in the block, so a short or empty sound must stop the
        // test here.
        ASSERT_EQ(sound.size(), kZorbBlockSize);
        EXPECT_EQ(equaliserOf(ZorbParamBlock::view(sound), 1), equaliserOf(params(), 1)) << "the pedal's channel 2";
        EXPECT_FALSE(ZorbParamBlock::view(sound).split());
        const std::vector<Sent> all = sentParams();
        // Makes sure that something was sent for this switch before the last entry is read;
        // otherwise back() could be an older send, or the list could be empty.
        ASSERT_GT(all.size(), before);
        EXPECT_EQ(all.back(), Sent(71, 0)) << "the switch goes after channel 2";
        close();
    }
}

// With Split on the channel toggles swap the shown channel: its values,
// Scale Q included, come onto the controls and 103 tells the pedal.
TEST_F(ZorbEqHandlersTest, ChannelTogglesShowTheOtherChannelAndSayWhich) {
    Editor& e = *open(EqSetup::direct);
    flip(*e.m_splitToggle, true);
    {
        ZorbParamBlock p = e.EditParams();
        for (int n = 0; n < 10; ++n) {
            p.setLevel(0, n, n);
            p.setLevel(1, n, -2 * n);
            // Index 5 is a Q of 1.0 and index 20 is 0.5 + 20 * 0.1 = 2.5, the value expected on
            // the spins once channel 2 is shown.
            p.setQIndex(0, n, 5);
            p.setQIndex(1, n, 20);
        }
        p.setChannelFlag(zorb::kConstantQLeftBit, false);
        p.setChannelFlag(zorb::kConstantQRightBit, true);
        p.setGain(1, -45);
    }
    // Puts channel 1's new values on the controls first, so what appears after the toggle is due
    // to the change of channel.
    e.RefreshControls();

    flip(*e.m_editChannel2Toggle, true);
    e.WaitForSends();
    EXPECT_EQ(pedal->emulator().paramValue(103), 1);
    EXPECT_EQ(e.ShownChannel(), 1);
    EXPECT_FALSE(e.m_editChannel1Toggle->GetValue());
    EXPECT_TRUE(e.m_scaleQToggle->GetValue());
    EXPECT_EQ(e.m_outputGainSlider->GetValue(), -45);
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(e.m_bandSliders[n]->GetValue(), -2 * n);
        EXPECT_NEAR(e.m_bandQSpins[n]->GetValue(), 2.5, 1e-9);
    }

    // Releasing channel 2 selects channel 1, just as pressing channel 1 would: the two toggles act
    // as a pair with one of them down.
    flip(*e.m_editChannel2Toggle, false);
    e.WaitForSends();
    EXPECT_EQ(pedal->emulator().paramValue(103), 0);
    EXPECT_EQ(e.ShownChannel(), 0);
    EXPECT_TRUE(e.m_editChannel1Toggle->GetValue());
    EXPECT_FALSE(e.m_scaleQToggle->GetValue());
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(e.m_bandSliders[n]->GetValue(), n);
    }
}

// With channel 2 shown, Flat levels channel 2 alone and sends its ids;
// frequencies and Q stay.
TEST_F(ZorbEqHandlersTest, FlatLevelsTheShownChannelOnly) {
    Editor& e = *open(EqSetup::direct);
    flip(*e.m_splitToggle, true);
    {
        ZorbParamBlock p = e.EditParams();
        for (int c = 0; c < 2; ++c) {
            for (int n = 0; n < 10; ++n) {
                p.setLevel(c, n, 10 + n);
                p.setFrequency(c, n, 300 + n);
            }
            // Both channels start with the same gain and levels, so a difference afterwards shows
            // which one Flat wrote.
            p.setGain(c, -25);
        }
    }
    e.RefreshControls();
    flip(*e.m_editChannel2Toggle, true);
    const std::size_t before = sentParams().size();

    raiseControlEvent(*e.m_flatButton, wxEVT_BUTTON);

    // The order is the same as for channel 1, gain first and then the levels, but with channel 2's
    // ids: 70, then 13 to 22.
    std::vector<Sent> expected{{70, 0}};
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(params().level(1, n), 0);
        EXPECT_EQ(params().level(0, n), 10 + n);
        EXPECT_EQ(params().frequency(1, n), 300 + n);
        EXPECT_EQ(e.m_bandSliders[n]->GetValue(), 0);
        expected.emplace_back(13 + n, 0);
    }
    EXPECT_EQ(params().gain(1), 0);
    EXPECT_EQ(params().gain(0), -25);
    const auto all = sentParams();
    EXPECT_EQ(std::vector<Sent>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), expected);
}

// Every Q the spin shows has its own index, and a refresh shows that Q again.
TEST_F(ZorbEqHandlersTest, QSpinValuesMapToTheirIndexAndBack) {
    // The pairs follow index = (Q - 0.5) / 0.1 and include both ends, 0.5 at index 0 and 10.0 at
    // (10.0 - 0.5) / 0.1 = 95.
    const std::pair<double, int> cases[] = {{0.5, 0}, {0.6, 1}, {1.0, 5}, {3.3, 28}, {10.0, 95}};
    Editor& e = *open(EqSetup::direct);
    for (const auto& [q, index] : cases) {
        SCOPED_TRACE(q);
        spinTo(*e.m_bandQSpins[4], q);
        EXPECT_EQ(params().qIndex(0, 4), index);
        e.WaitForSends();
        // Band 5's Q on channel 1 has id 43 + 4 = 47.
        EXPECT_EQ(pedal->emulator().paramValue(47), index);

        // Moves the display away from the stored Q, so the spin can show q again only if the
        // refresh works it out from the index.
        e.m_bandQSpins[4]->SetValue(2.0);
        e.RefreshControls();
        EXPECT_NEAR(e.m_bandQSpins[4]->GetValue(), q, 1e-9);
    }
}

// An editor whose refresh notes whether polling was held off.
class PauseWatchingEditor : public TY270_Zorb_Editor {
public:
    using TY270_Zorb_Editor::TY270_Zorb_Editor;
    void RefreshControls() override {
        // The pause is noted before the base class refreshes, so the count tells how things stood
        // when the refresh began.
        refreshesWhilePaused += IsPollingPaused() ? 1 : 0;
        TY270_Zorb_Editor::RefreshControls();
    }
    int refreshesWhilePaused = 0;
};

// The reset holds polling off from the defaults to its last send, then lets
// it go; it sends 71, the thirty band parameters, and the rest in order.
TEST_F(ZorbEqHandlersTest, ResetSendsInOrderWithPollingHeldOff) {
    // The set-up is built by hand because open() makes a plain editor, and this test needs the
    // watching one.
    pedal = std::make_unique<Emulated270>(16);
    frame = new wxFrame(nullptr, wxID_ANY, "zorb");
    auto* watched =
        new PauseWatchingEditor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &pedal->device());
    // The rig's helpers work through this pointer: sentParams(), for one, waits on it for pending
    // sends.
    editor = watched;
    frame->Show();
    m_setup = EqSetup::direct;
    {
        // The block is moved off its defaults in two places the reset must restore, a level and
        // Split, and in two it must leave alone, a mute and a phase.
        ZorbParamBlock p = watched->EditParams();
        p.setLevel(0, 3, 40);
        p.setChannelFlag(zorb::kSplitBit, true);
        p.setChannelFlag(zorb::kMuteLeftBit, true);
        p.setFilterFlag(zorb::kPhaseRightBit, true);
    }

    resetPanel(*watched->m_equalizerPanel);

    // Exactly one refresh ran while polling was off. Zero would mean the controls were updated
    // outside the pause or not at all.
    EXPECT_EQ(watched->refreshesWhilePaused, 1);
    EXPECT_FALSE(watched->IsPollingPaused());
    // The whole history is compared, without a starting count, because the pedal is new and the
    // direct writes above sent nothing.
    EXPECT_EQ(sentParams(), resetSends());
    expectEqualizerDefaults(params());
    EXPECT_TRUE(params().muted(0)) << "mutes and phase stay";
    EXPECT_TRUE(params().phaseInverted(1));
    EXPECT_TRUE(watched->IsPresetEdited());
}

// Offline the editor opens on the equaliser's defaults and sends nothing.
TEST_F(ZorbEqHandlersTest, AnOfflineEditorOpensOnTheDefaults) {
    Editor& e = *open(EqSetup::offline);
    expectEqualizerDefaults(params());
    EXPECT_FALSE(e.IsPollingPaused());
    EXPECT_FALSE(e.IsPresetEdited());
    EXPECT_EQ(e.m_bandFrequencySpins[0]->GetValue(), zorb::kBandStartFrequencies[0]);
}

// The level spins and the output gain pair let their events go on to the
// windows above; the other band controls keep theirs.
TEST_F(ZorbEqHandlersTest, LevelAndGainEventsGoOnToTheParents) {
    Editor& e = *open(EqSetup::offline);
    int spins = 0;
    int sliders = 0;
    // The frame is an ancestor of the controls, and a command event gets that far only if the
    // handlers on its way let it continue. These counters therefore measure which handlers pass
    // their events on.
    frame->Bind(wxEVT_CUSTOM_SPIN_CHANGED, [&](wxSpinDoubleEvent&) { ++spins; });
    frame->Bind(wxEVT_CUSTOM_EQ_CHANGED, [&](wxCommandEvent&) { ++sliders; });

    spinTo(*e.m_bandGainSpins[1], 1.2);
    EXPECT_EQ(spins, 1);
    spinTo(*e.m_outputGainSpin, -1.2);
    EXPECT_EQ(spins, 2);
    slideTo(*e.m_outputGainSlider, 7);
    EXPECT_EQ(sliders, 1);

    spinTo(*e.m_bandFrequencySpins[1], 80);
    spinTo(*e.m_bandQSpins[1], 2.0);
    slideTo(*e.m_bandSliders[1], 3);
    // Both counts are unchanged although three controls were moved: frequency, Q and band slider
    // events stop at the editor.
    EXPECT_EQ(spins, 2);
    EXPECT_EQ(sliders, 1);
}

// The curves follow every change that reshapes them: band types, topology,
// Scale Q, and the output gain only while it is shown in the graph.
TEST_F(ZorbEqHandlersTest, TheCurvesFollowTypesTopologyScaleQAndShownGain) {
    Editor& e = *open(EqSetup::offline);
    // Held by reference, so the same object shows the result of later edits without being fetched
    // again.
    const auto& curve = e.GetResponseCurve();
    // With all bands level, topology and Scale Q would have little to act on. These boosts are 6,
    // 9 and 12 dB at 0.2 dB per step.
    slideTo(*e.m_bandSliders[0], 30);
    slideTo(*e.m_bandSliders[1], 45);
    slideTo(*e.m_bandSliders[4], 60);

    // The changes add up: each is judged against the curve left by the one before, not against the
    // starting curve.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"band 1 Shelf", [&] { choose(*e.m_band1TypeChoice, 1); }},
        {"band 10 Low Pass", [&] { choose(*e.m_band10TypeChoice, 2); }},
        {"Parallel", [&] { choose(*e.m_filterConfigChoice, 0); }},
        {"Scale Q With Gain", [&] { flip(*e.m_scaleQToggle, true); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Plain auto makes a copy. A reference would follow the change and compare equal to
        // itself.
        const auto before = curve.shownCurve(0);
        change();
        EXPECT_NE(curve.shownCurve(0), before);
        EXPECT_EQ(curve.shownCurve(1), curve.shownCurve(0)) << "linked channels draw alike";
    }

    const auto unshifted = curve.shownCurve(0);
    slideTo(*e.m_outputGainSlider, -30);
    EXPECT_EQ(curve.shownCurve(0), unshifted) << "the gain is not in the graph";
    flip(*e.m_showInGraphToggle, true);
    for (std::size_t k = 0; k < unshifted.size(); k += 20) {
        // -30 steps is -6 dB, and gain moves the whole curve by the same amount, so every sampled
        // point must sit 6 lower. Turning the display on is enough to apply a gain set earlier.
        EXPECT_NEAR(curve.shownCurve(0)[k], unshifted[k] - 6.0, 1e-9);
    }
    // The gain is still shown in the graph here, so returning to 0 must bring back the earlier
    // curve by value and not by hiding it.
    slideTo(*e.m_outputGainSlider, 0);
    for (std::size_t k = 0; k < unshifted.size(); k += 20) {
        EXPECT_NEAR(curve.shownCurve(0)[k], unshifted[k], 1e-9);
    }
}

// The input high-pass redesigns the shown channel's high-pass row: both
// channels' while linked, channel 2's alone when it is shown.
TEST_F(ZorbEqHandlersTest, InputHighPassRedesignsTheShownChannelsRow) {
    Editor& e = *open(EqSetup::offline);
    const auto& curve = e.GetResponseCurve();
    const double b0At10Hz = curve.coefficients(20).b0;

    choose(*e.m_inputHighPassChoice, 30);
    EXPECT_NE(curve.coefficients(20).b0, b0At10Hz);
    // Rows 20 and 21 are the high-pass rows of channels 1 and 2, after the twenty band rows.
    EXPECT_EQ(curve.coefficients(21).b0, curve.coefficients(20).b0);
    EXPECT_EQ(curve.response(21), curve.response(20));

    flip(*e.m_splitToggle, true);
    flip(*e.m_editChannel2Toggle, true);
    // A copy taken after the split, when both rows still match. It serves as the reference for
    // channel 1 staying put and for channel 2 moving away.
    const auto channel1Row = curve.response(20);
    choose(*e.m_inputHighPassChoice, 3);
    EXPECT_EQ(params().inputHighPass(1), 3);
    EXPECT_EQ(params().inputHighPass(0), 30);
    EXPECT_EQ(curve.response(20), channel1Row);
    EXPECT_NE(curve.response(21), channel1Row);
}

// Behind the hub a new topology tells the hub editor that this pedal
// changed; the other equaliser rows do not.
TEST_F(ZorbEqHandlersTest, ATopologyChangeBehindTheHubTellsTheHubEditor) {
    Editor& e = *open(EqSetup::hubPortAndSlot);
    std::vector<int> slots;
    frame->Bind(wxEVT_EDITOR_HUB_PEDAL_CHANGED, [&](wxCommandEvent& event) { slots.push_back(event.GetInt()); });

    // Two edits that must not raise the event come first, so that a stray one would add an entry
    // to the list.
    slideTo(*e.m_bandSliders[0], 10);
    choose(*e.m_band1TypeChoice, 1);
    choose(*e.m_filterConfigChoice, 1);
    e.WaitForSends();
    ASSERT_TRUE(waitForToolkit([&] { return !slots.empty(); }));
    // The wait ends at the first event. Handling whatever is still queued lets an extra one arrive
    // before the exact comparison.
    flushToolkitEvents();
    EXPECT_EQ(slots, std::vector<int>{ZorbHubScene::kSlot});
}

// Events from windows outside the band lists change nothing.
TEST_F(ZorbEqHandlersTest, ABandEventFromAnUnknownWindowIsIgnored) {
    Editor& e = *open(EqSetup::direct);
    const auto before = block();
    // The event has the type the band sliders use but comes from the output gain slider, which is
    // not in their list. The handler is called directly, because this control's own events are not
    // meant for it.
    wxCommandEvent slider(wxEVT_CUSTOM_EQ_CHANGED, e.m_outputGainSlider->GetId());
    slider.SetEventObject(e.m_outputGainSlider);
    e.OnBandSliderChanged(slider);
    wxSpinDoubleEvent spin(wxEVT_CUSTOM_SPIN_CHANGED, e.m_outputGainSpin->GetId(), 3.0);
    // One event serves all three spin handlers: each looks for its source among its own band
    // spins, and the output gain spin is in none of those lists.
    spin.SetEventObject(e.m_outputGainSpin);
    e.OnBandGainChanged(spin);
    e.OnBandFrequencyChanged(spin);
    e.OnBandQChanged(spin);
    // Comparing the whole block also catches a write to the wrong band, which a check on a single
    // parameter would miss.
    EXPECT_EQ(block(), before);
    EXPECT_TRUE(sentParams().empty());
}

}  // namespace
}  // namespace orvel::test
