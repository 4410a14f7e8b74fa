// The Skarvo editor's actions on many controls at once: a drive shape onto
// the ten band sliders, a band phase pattern onto the phase spins, and the
// resets of the level bands, the graphic equaliser and the distortion
// section. Each sends what its rule says and nothing more: the band sliders
// only the bands that differ, the equaliser every band, the distortion
// section its whole channel in the pedal's order.

#include "SkarvoUserActions.h"
#include "editors/skarvo/SkarvoPhasePatterns.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using namespace orvel::test::skarvo;

constexpr std::size_t kChannel2 = 102;

// ---- Drive shapes ----

// A shape sets one thumb of every drive band; only the bands whose field
// differs go to the pedal, under each chosen channel's number, and the list
// shows "Select Preset..." again.
TEST(SkarvoDriveShapes, AShapeSendsTheBandsThatDifferAndTheListReturnsToItsFirstRow) {
    using Shape = std::array<int, 10>;
    const Shape flat{127, 127, 127, 127, 127, 127, 127, 127, 127, 127};
    const Shape linearUp{64, 78, 92, 106, 120, 134, 148, 162, 176, 190};
    const Shape curveDown{176, 148, 120, 92, 64, 64, 92, 120, 148, 176};
    struct Case {
        const char* what;
        Channels channels;
        bool high;  // the high thumbs, else the low
        int row;
        Shape drives;
    };
    const std::vector<Case> cases{
        {"Curve Down low, channel 1", Channels::channel1, false, 7, curveDown},
        {"Curve Down low, channel 2", Channels::channel2, false, 7, curveDown},
        {"Curve Down low, linked", Channels::linked, false, 7, curveDown},
        {"Linear Up high, channel 1", Channels::channel1, true, 2, linearUp},
        {"Linear Up high, channel 2", Channels::channel2, true, 2, linearUp},
        {"Flat", Channels::channel1, false, 1, flat},
        {"Select Preset... is flat too", Channels::channel2, true, 0, flat},
    };
    // One band of each channel holds its shape's value already.
    constexpr int kSameOnChannel1 = 1;
    constexpr int kSameOnChannel2 = 4;
    SkarvoRig rig(Connection::model250);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t first = c.high ? 38 : 28;
        Block start = filledBlock(kStartFill, c.channels);
        start[first + kSameOnChannel1] = static_cast<std::uint8_t>(c.drives[kSameOnChannel1]);
        start[kChannel2 + first + kSameOnChannel2] = static_cast<std::uint8_t>(c.drives[kSameOnChannel2]);
        seed(rig, start);

        wxtyCustomChoice& list = c.high ? *rig.editor->m_dist_shape_high : *rig.editor->m_dist_shape_low;
        choose(list, c.row);

        const bool toChannel1 = c.channels != Channels::channel2;
        const bool toChannel2 = c.channels != Channels::channel1;
        const int number = c.high ? 33 : 32;
        std::vector<Param> sent;
        Block expected = start;
        for (int band = 0; band < 10; ++band) {
            const auto b = static_cast<std::size_t>(band);
            const int drive = c.drives[b];
            if (toChannel1 && band != kSameOnChannel1) {
                sent.push_back({number, drive, band});
            }
            if (toChannel2 && band != kSameOnChannel2) {
                sent.push_back({number + 61, drive, band});
            }
            if (toChannel1) {
                expected[first + b] = static_cast<std::uint8_t>(drive);
            }
            if (toChannel2) {
                expected[kChannel2 + first + b] = static_cast<std::uint8_t>(drive);
            }
            EXPECT_EQ(rig.editor->driveSliders[b]->GetValue(c.high ? 1 : 0), drive) << band;
        }
        EXPECT_EQ(params(rig), sent);
        EXPECT_EQ(rig.reportCount(), sent.size());
        EXPECT_EQ(rig.block(), expected);
        EXPECT_EQ(list.GetSelection(), 0);
    }
}

// ---- Phase pattern ----

// A pattern is one channel field: the pedal hears the row alone, and the
// phase spins show its angles without sending them.
TEST(SkarvoPhasePattern, APatternSendsOnlyItsRowAndShowsItsAngles) {
    constexpr int kRow = 3;
    SkarvoRig rig(Connection::model250);
    seed(rig, filledBlock(0, Channels::channel1));
    choose(*rig.editor->m_multi_phase_pattern, kRow);
    EXPECT_EQ(params(rig), (std::vector<Param>{{55, kRow, 0}}));
    EXPECT_EQ(rig.reportCount(), 1u);
    const orvel::skarvo::BandPhases& phases = *orvel::skarvo::bandPhasePattern(kRow);
    for (std::size_t band = 0; band < phases.size(); ++band) {
        EXPECT_EQ(rig.editor->phaseSpins[band]->GetValue(), phases[band]) << band;
    }
}

// ---- Level and equaliser resets ----

// "Flat" on the level bands: every thumb to the middle, sent only where a
// band's level differs, the band's enable bit kept.
TEST(SkarvoLevelReset, FlatSendsOnlyTheLevelsThatDiffer) {
    constexpr int kFlatAlready = 4;
    struct Case {
        const char* what;
        Channels channels;
        bool allFlat;
    };
    const std::vector<Case> cases{
        {"linked, every band flat already", Channels::linked, true},
        {"channel 1, one band flat already", Channels::channel1, false},
        {"channel 2, one band flat already", Channels::channel2, false},
    };
    SkarvoRig rig(Connection::model250);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block start = filledBlock(kStartFill, c.channels);
        for (const std::size_t channel : {std::size_t{0}, kChannel2}) {
            for (std::size_t band = 0; band < 10; ++band) {
                if (c.allFlat || band == kFlatAlready) {
                    putBits(start, channel + 48 + band, 0x7F, 63);
                    putBits(start, channel + 58 + band, 0x7F, 63);
                }
            }
        }
        seed(rig, start);
        resetPanel(*rig.editor->m_level_panel);

        const std::size_t channel = c.channels == Channels::channel2 ? kChannel2 : 0;
        const int low = c.channels == Channels::channel2 ? 95 : 34;
        std::vector<Param> sent;
        Block expected = start;
        for (int band = 0; band < 10; ++band) {
            const auto b = static_cast<std::size_t>(band);
            EXPECT_EQ(rig.editor->levelSliders[b]->GetValue(0), 63);
            EXPECT_EQ(rig.editor->levelSliders[b]->GetValue(1), 63);
            if (c.allFlat || band == kFlatAlready) {
                continue;
            }
            sent.push_back({low, 63, band});
            sent.push_back({low + 1, 63, band});
            putBits(expected, channel + 48 + b, 0x7F, 63);
            putBits(expected, channel + 58 + b, 0x7F, 63);
        }
        EXPECT_EQ(params(rig), sent);
        EXPECT_EQ(rig.block(), expected);
    }
}

// "Flat" on the graphic equaliser: both thumbs of all eight bands to the
// middle and every one of them sent, changed or not.
TEST(SkarvoEqReset, FlatSendsEveryBandsBothThumbs) {
    struct Case {
        const char* what;
        Channels channels;
        bool flatAlready;
    };
    const std::vector<Case> cases{
        {"linked, flat already", Channels::linked, true},
        {"channel 2, not flat", Channels::channel2, false},
    };
    SkarvoRig rig(Connection::model250);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block start = filledBlock(kStartFill, c.channels);
        if (c.flatAlready) {
            for (const std::size_t channel : {std::size_t{0}, kChannel2}) {
                std::fill_n(start.begin() + static_cast<std::ptrdiff_t>(channel + 68), 16, 127);
            }
        }
        seed(rig, start);
        resetPanel(*rig.editor->m_eq_graphic_panel);

        const bool second = c.channels == Channels::channel2;
        std::vector<Param> sent;
        Block expected = start;
        for (int band = 0; band < 8; ++band) {
            const auto b = static_cast<std::size_t>(band);
            sent.push_back({second ? 99 : 38, 127, band});
            sent.push_back({second ? 100 : 39, 127, band});
            if (c.channels != Channels::channel2) {
                expected[68 + b] = expected[76 + b] = 127;
            }
            if (c.channels != Channels::channel1) {
                expected[kChannel2 + 68 + b] = expected[kChannel2 + 76 + b] = 127;
            }
        }
        EXPECT_EQ(params(rig), sent);
        EXPECT_EQ(rig.reportCount(), 16u);
        EXPECT_EQ(rig.block(), expected);
    }
}

// ---- Distortion reset ----

// The reset of the distortion section on channel 2: channel 2's bytes and its
// clean option alone change, the controls show them, and the pedal hears the
// whole section under channel 2's numbers, band by band, then the section's
// own fields in its order. Without a pedal the block changes all the same.
TEST(SkarvoDistortionReset, ChannelTwosSectionIsResetShownAndSentInOrder) {
    for (const Connection connection : {Connection::model250, Connection::offline}) {
        SCOPED_TRACE(connection == Connection::offline ? "no pedal" : "pedal");
        SkarvoRig rig(connection);
        const Block start = filledBlock(kStartFill, Channels::channel2);
        seed(rig, start);
        const bool editedBefore = rig.editor->IsPresetEdited();
        resetPanel(*rig.editor->m_dist_panel);

        Block expected = start;
        for (std::size_t band = 0; band < 10; ++band) {
            expected[kChannel2 + 28 + band] = 127;
            expected[kChannel2 + 38 + band] = 127;
            expected[kChannel2 + 48 + band] = 191;  // enabled, level 63
            putBits(expected, kChannel2 + 58 + band, 0x7F, 63);
        }
        expected[kChannel2 + 20] = 0;                               // band split
        expected[kChannel2 + 21] = expected[kChannel2 + 22] = 1;    // types
        expected[kChannel2 + 23] = expected[kChannel2 + 24] = 127;  // drives
        expected[kChannel2 + 27] = 7;                               // midpoint 0 dB
        expected[kChannel2 + 97] = expected[kChannel2 + 98] = 0;    // tremolo depth and pattern
        putBits(expected, kChannel2 + 101, 0x0D, 0);                // morph and tremolo mode
        putBits(expected, 220, 0xF0, 0);                            // channel 2's clean option
        EXPECT_EQ(rig.block(), expected);

        EXPECT_EQ(rig.editor->driveSliders[6]->GetValue(0), 127);
        EXPECT_EQ(rig.editor->m_dist_type_low->GetSelection(), 1);
        EXPECT_EQ(rig.editor->m_dist_mid_adjust->GetSelection(), 7);
        EXPECT_FALSE(rig.editor->m_dist_morph_enable->GetValue());

        std::vector<Param> sent;
        if (connection != Connection::offline) {
            for (int band = 0; band < 10; ++band) {
                for (const auto& [number, value] :
                     std::vector<std::pair<int, int>>{{93, 127}, {94, 127}, {95, 63}, {96, 63}, {133, 1}}) {
                    sent.push_back({number, value, band});
                }
            }
            for (const auto& [number, value] : std::vector<std::pair<int, int>>{{84, 0},
                                                                                {149, 0},
                                                                                {86, 0},
                                                                                {87, 1},
                                                                                {88, 1},
                                                                                {89, 127},
                                                                                {90, 127},
                                                                                {121, 7},
                                                                                {115, 0},
                                                                                {117, 0},
                                                                                {116, 0}}) {
                sent.push_back({number, value, 0});
            }
        }
        EXPECT_EQ(params(rig), sent);
        EXPECT_EQ(rig.reportCount(), sent.size());
        if (connection == Connection::offline) {
            EXPECT_EQ(rig.editor->IsPresetEdited(), editedBefore);
        }
    }
}

// The editor that notes whether polling was paused when it refreshed.
class PauseWatchingEditor : public TY250_Skarvo_Editor {
public:
    using TY250_Skarvo_Editor::TY250_Skarvo_Editor;
    void RefreshControls() override {
        pausedAtRefresh.push_back(IsPollingPaused());
        TY250_Skarvo_Editor::RefreshControls();
    }
    std::vector<bool> pausedAtRefresh;
};

// A poll read handed over between the reset's store and its sends would put
// the pedal's old section back on screen: the reset holds polling paused
// across its refresh, and lets it go afterwards.
TEST(SkarvoDistortionReset, PollingIsPausedWhileTheSectionIsReset) {
    Bed bed(std::make_shared<orvel::sim::TY24XEmulator>(250));
    bed.device().queryDeviceInfo();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Skarvo");
    auto* editor =
        new PauseWatchingEditor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.device());
    frame->Show();
    orvel::test::flushToolkitEvents();
    editor->pausedAtRefresh.clear();

    resetPanel(*editor->m_dist_panel);
    editor->WaitForSends();
    EXPECT_EQ(editor->pausedAtRefresh, std::vector<bool>{true});
    EXPECT_FALSE(editor->IsPollingPaused());
    EXPECT_FALSE(bed.sent().empty());

    frame->Destroy();
    wxTheApp->ProcessIdle();
}

}  // namespace
