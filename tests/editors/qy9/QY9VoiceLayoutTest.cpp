// The synth editor's four voice strips as construction leaves them: every
// control of every strip in creation order with its class, parent, size,
// colours, start value and tip, the knob labels and their wraps, the
// pointers the editor keeps, and the sizer placements that make the strip's
// eight columns (the selectors centred in the row, the rest at its top, the
// octave and semitone choices side by side as wide as the source choice).

#include "QY9LayoutRows.h"
#include "QY9TestRig.h"
#include "support/LayoutCheck.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orvel::qy9;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using Rows = std::vector<ExpectedWindow>;

enum class StripKind { choice, knob, toggle, caption };

// One control of a strip as the page shows it, in creation order. A knob's
// label follows the knob; `wrap` is its wrap width (-1: not wrapped).
struct StripControl {
    StripKind kind;
    int which;  // the VoiceId; -1 for the caption
    const char* text;
    wxSize size;
    double start;
    int wrap;
};

const StripControl kStrip[] = {
    {StripKind::choice, kVoiceSource, "", {160, 20}, 0, -1},
    {StripKind::choice, kVoiceEnvelope, "", {160, 20}, 0, -1},
    {StripKind::choice, kVoiceOctave, "", {79, 20}, 0, -1},
    {StripKind::choice, kVoiceSemitone, "", {79, 20}, 0, -1},
    {StripKind::choice, kVoiceMode, "", {160, 20}, 0, -1},
    {StripKind::knob, kVoiceLevel, "Level", {60, 50}, 127, 60},
    {StripKind::knob, kVoicePan, "Processor Pan", {60, 50}, 127, 60},
    {StripKind::knob, kVoiceTremolo, "Tremolo", {60, 50}, 0, -1},
    {StripKind::choice, kVoiceTremoloSource, "", {60, 20}, 0, -1},
    {StripKind::knob, kVoiceDetune, "- Detune +", {60, 50}, 127, -1},
    {StripKind::toggle, kVoiceModulate, "Modulate", {60, 20}, 0, -1},
    {StripKind::knob, kVoiceFm, "FM", {60, 50}, 0, 60},
    {StripKind::choice, kVoiceFmInput, "", {60, 20}, 0, -1},
    {StripKind::knob, kVoiceFiltering, "Filtering", {60, 50}, 0, 60},
    {StripKind::caption, -1, "Destination", wxDefaultSize, 0, -1},
    {StripKind::choice, kVoiceDestination, "", {80, 70}, 0, -1},
};

wxString titleOf(int voice) { return wxString::Format("Voice %d", voice + 1); }

Section voiceSection(int voice) { return static_cast<Section>(kVoice1Section + voice); }

Rows stripRows(int voice) {
    namespace r = orvel::test::qy9rows;
    const wxString parent = titleOf(voice);
    Rows rows = {r::sectionPanel(sectionId(voiceSection(voice)), parent, r::kVoiceBlue, true, false)};
    for (const StripControl& c : kStrip) {
        const int id = c.which < 0 ? wxID_STATIC : voiceId(voice, static_cast<VoiceId>(c.which));
        switch (c.kind) {
            case StripKind::choice:
                rows.push_back(r::choice(id, parent, c.size));
                break;
            case StripKind::toggle:
                rows.push_back(r::toggle(id, parent, c.size, c.text));
                break;
            case StripKind::knob:
                rows.push_back(r::knob(id, parent, c.start));
                // A wrapped label is checked by its words and widths below.
                rows.push_back(r::knobLabel(parent, c.wrap < 0 ? std::optional<wxString>(c.text) : std::nullopt));
                break;
            case StripKind::caption:
                rows.push_back(r::caption(parent, c.text));
                break;
        }
    }
    return rows;
}

class QY9VoiceLayoutTest : public orvel::test::QY9Rig {
protected:
    void SetUp() override { construct(nullptr); }

    wxtyCustomPanel& panel(int voice) const { return *editor->sections[voiceSection(voice)]; }
    // The row of eight columns inside a strip's panel (after the header spacer).
    wxSizer& contentRow(int voice) const {
        wxSizer* sizer = panel(voice).GetSizer();
        EXPECT_EQ(sizer->GetItemCount(), 2u);
        return *sizer->GetItem(std::size_t{1})->GetSizer();
    }
};

TEST_F(QY9VoiceLayoutTest, EveryStripHoldsItsControlsInCreationOrder) {
    for (int voice = 0; voice < 4; ++voice) {
        SCOPED_TRACE(titleOf(voice).utf8_string());
        EXPECT_EQ(describeMismatches(checkLayout(*editor->GetScrolledWindow(), stripRows(voice))), "");
        // Nothing else lives in a strip: 15 controls, 6 knob labels, one caption.
        EXPECT_EQ(panel(voice).GetChildren().GetCount(), 22u);
        EXPECT_EQ(panel(voice).GetToolTipText(), "");
    }
}

TEST_F(QY9VoiceLayoutTest, KeptPointersAreTheStripsOwnControls) {
    for (int voice = 0; voice < 4; ++voice) {
        SCOPED_TRACE(titleOf(voice).utf8_string());
        const VoiceStripControls& v = editor->voices[static_cast<std::size_t>(voice)];
        const struct {
            const wxWindow* kept;
            VoiceId which;
        } kept[] = {
            {v.source, kVoiceSource},     {v.envelope, kVoiceEnvelope},   {v.octave, kVoiceOctave},
            {v.semitone, kVoiceSemitone}, {v.mode, kVoiceMode},           {v.level, kVoiceLevel},
            {v.pan, kVoicePan},           {v.tremolo, kVoiceTremolo},     {v.tremoloSource, kVoiceTremoloSource},
            {v.detune, kVoiceDetune},     {v.modulate, kVoiceModulate},   {v.fm, kVoiceFm},
            {v.fmInput, kVoiceFmInput},   {v.filtering, kVoiceFiltering}, {v.destination, kVoiceDestination},
        };
        for (const auto& k : kept) {
            ASSERT_NE(k.kept, nullptr) << k.which;
            EXPECT_EQ(k.kept->GetId(), voiceId(voice, k.which)) << k.which;
            EXPECT_EQ(k.kept->GetParent(), &panel(voice)) << k.which;
        }
    }
}

// A wrapped label may break at a blank; nothing else of its text changes,
// and a line of several words is no wider than the wrap width. The labels
// left unwrapped stay on one line.
TEST_F(QY9VoiceLayoutTest, KnobLabelsWrapOnlyWhereAsked) {
    for (int voice = 0; voice < 4; ++voice) {
        for (const StripControl& c : kStrip) {
            if (c.kind != StripKind::knob) {
                continue;
            }
            SCOPED_TRACE(titleOf(voice).utf8_string() + " " + c.text);
            const wxWindow* knob = panel(voice).FindWindow(voiceId(voice, static_cast<VoiceId>(c.which)));
            ASSERT_NE(knob, nullptr);
            const auto at = panel(voice).GetChildren().Find(const_cast<wxWindow*>(knob));
            ASSERT_NE(at, nullptr);
            ASSERT_NE(at->GetNext(), nullptr);
            const wxWindow* label = at->GetNext()->GetData();
            if (c.wrap < 0) {
                EXPECT_EQ(label->GetLabel(), c.text);
                continue;
            }
            wxString joined = label->GetLabel();
            joined.Replace("\n", " ");
            EXPECT_EQ(joined, c.text);
            wxStringTokenizer lines(label->GetLabel(), "\n");
            while (lines.HasMoreTokens()) {
                const wxString line = lines.GetNextToken();
                if (line.Contains(" ")) {
                    EXPECT_LE(label->GetTextExtent(line).x, c.wrap) << line;
                }
            }
        }
    }
    // The one label here wider than its wrap is broken into two lines.
    EXPECT_EQ(panel(0).FindWindow(voiceId(0, kVoicePan))->GetNextSibling()->GetLabel().Freq('\n'), 1u);
}

// The eight columns: the selectors centred in the row's height, the knob
// columns and the destination column at its top, the destination column one
// pixel off its neighbour.
TEST_F(QY9VoiceLayoutTest, StripColumnsAndTheirPlacements) {
    struct Column {
        VoiceId holds;
        int flags;
        int border;
    };
    const Column columns[] = {
        {kVoiceSource, wxALIGN_CENTER_VERTICAL | wxALL, 0},
        {kVoiceLevel, wxALL, 0},
        {kVoicePan, wxALL, 0},
        {kVoiceTremolo, wxALL, 0},
        {kVoiceDetune, wxALL, 0},
        {kVoiceFm, wxALL, 0},
        {kVoiceFiltering, wxALL, 0},
        {kVoiceDestination, wxLEFT, 1},
    };
    for (int voice = 0; voice < 4; ++voice) {
        SCOPED_TRACE(titleOf(voice).utf8_string());
        wxSizer& row = contentRow(voice);
        ASSERT_EQ(row.GetItemCount(), std::size(columns));
        const wxSizerItem* header = panel(voice).GetSizer()->GetItem(std::size_t{1});
        EXPECT_EQ(header->GetFlag(), wxALIGN_CENTER_HORIZONTAL | wxALL);
        EXPECT_EQ(header->GetBorder(), 5);
        for (std::size_t i = 0; i < std::size(columns); ++i) {
            const wxSizerItem* item = row.GetItem(i);
            ASSERT_TRUE(item->IsSizer()) << i;
            wxWindow* control = panel(voice).FindWindow(voiceId(voice, columns[i].holds));
            EXPECT_NE(item->GetSizer()->GetItem(control, true), nullptr) << i;
            EXPECT_EQ(item->GetProportion(), 0) << i;
            EXPECT_EQ(item->GetFlag(), columns[i].flags) << i;
            EXPECT_EQ(item->GetBorder(), columns[i].border) << i;
        }
    }
}

TEST_F(QY9VoiceLayoutTest, ControlsSitInTheirColumnsAsDrawn) {
    struct Placed {
        VoiceId which;
        int flags;
        int border;
    };
    const int under = wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM;
    const Placed placed[] = {
        {kVoiceSource, wxALL, 1},
        {kVoiceEnvelope, wxALL, 1},
        {kVoiceOctave, wxTOP | wxBOTTOM | wxRIGHT, 1},
        {kVoiceSemitone, wxLEFT | wxTOP | wxBOTTOM, 1},
        {kVoiceMode, wxALL, 1},
        {kVoiceTremoloSource, under, 1},
        {kVoiceModulate, under, 1},
        {kVoiceFmInput, under, 1},
    };
    for (int voice = 0; voice < 4; ++voice) {
        SCOPED_TRACE(titleOf(voice).utf8_string());
        for (const Placed& p : placed) {
            wxWindow* control = panel(voice).FindWindow(voiceId(voice, p.which));
            ASSERT_NE(control, nullptr) << p.which;
            const wxSizerItem* item = control->GetContainingSizer()->GetItem(control);
            EXPECT_EQ(item->GetFlag(), p.flags) << p.which;
            EXPECT_EQ(item->GetBorder(), p.border) << p.which;
        }
        const VoiceStripControls& v = editor->voices[static_cast<std::size_t>(voice)];
        // Octave and semitone share a row of their own within the selectors.
        wxSizer* pair = v.octave->GetContainingSizer();
        EXPECT_EQ(pair, v.semitone->GetContainingSizer());
        auto* box = dynamic_cast<wxBoxSizer*>(pair);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetOrientation(), wxHORIZONTAL);
        EXPECT_NE(pair, v.source->GetContainingSizer());
        // The knob and its label are centred in their column, and so is the
        // control under the label.
        for (const wxWindow* knob : {static_cast<const wxWindow*>(v.tremolo), static_cast<const wxWindow*>(v.detune),
                                     static_cast<const wxWindow*>(v.fm), static_cast<const wxWindow*>(v.level)}) {
            const wxSizerItem* item = knob->GetContainingSizer()->GetItem(const_cast<wxWindow*>(knob));
            EXPECT_EQ(item->GetFlag(), wxALIGN_CENTER_HORIZONTAL | wxALL) << knob->GetId();
            EXPECT_EQ(item->GetBorder(), 0) << knob->GetId();
        }
        // The destination caption stands over its choice, both centred.
        wxSizer* destination = v.destination->GetContainingSizer();
        ASSERT_EQ(destination->GetItemCount(), 2u);
        EXPECT_EQ(destination->GetItem(std::size_t{0})->GetWindow()->GetLabel(), "Destination");
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NE(destination->GetItem(i)->GetFlag() & wxALIGN_CENTER_HORIZONTAL, 0) << i;
        }
    }
}

// On screen: every knob of a strip stands at the same height at the top of
// the row, the octave and semitone choices stand side by side as wide as the
// source choice, and the controls under knob labels are centred under them.
TEST_F(QY9VoiceLayoutTest, StripGeometryOnScreen) {
    frame->SetSize(1280, 900);
    frame->Layout();
    editor->Layout();
    for (int voice = 0; voice < 4; ++voice) {
        SCOPED_TRACE(titleOf(voice).utf8_string());
        const VoiceStripControls& v = editor->voices[static_cast<std::size_t>(voice)];
        const int top = v.level->GetPosition().y;
        for (const wxWindow* knob : {v.pan, v.tremolo, v.detune, v.fm, v.filtering}) {
            EXPECT_EQ(knob->GetPosition().y, top) << knob->GetId();
        }
        // Two pixels apart (one border each) and together as wide as the source.
        EXPECT_EQ(v.semitone->GetPosition().x - v.octave->GetRect().GetRight() - 1, 2);
        EXPECT_EQ(v.semitone->GetRect().GetRight() - v.octave->GetPosition().x + 1, v.source->GetSize().x);
        EXPECT_EQ(v.octave->GetPosition().y, v.semitone->GetPosition().y);
        for (const auto& [knob, below] : {std::pair<const wxWindow*, const wxWindow*>{v.tremolo, v.tremoloSource},
                                          {v.detune, v.modulate},
                                          {v.fm, v.fmInput}}) {
            const wxRect k = knob->GetRect();
            const wxRect b = below->GetRect();
            EXPECT_NEAR(k.x + k.width / 2.0, b.x + b.width / 2.0, 1.0) << knob->GetId();
            EXPECT_GT(b.y, k.GetBottom()) << knob->GetId();
        }
    }
}

}  // namespace
