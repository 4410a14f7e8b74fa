// The synth editor's two processor rows as construction leaves them: the
// distortion, filtering and mix sections of each processor with every
// control in creation order (class, parent, size, colours, start value, tip,
// labels and their wraps), the note that only the second distortion carries,
// the pointers the editor keeps, and the chain of sizer placements from each
// control out to its section's content row.

#include "QY9LayoutRows.h"
#include "QY9TestRig.h"
#include "support/LayoutCheck.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::qy9;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using Rows = std::vector<ExpectedWindow>;

// Selects the row builder in sectionRows. A knob is the one kind that yields two rows there, the
// knob and the label after it.
enum class ControlKind { monitor, choice, toggle, knob, caption };
// The values are offsets that processorSection adds to a section number, so they must keep the
// order in which the editor numbers a processor's sections.
enum Part { kDistortionPart = 0, kFilteringPart, kMixPart };

// Marks an entry that has no ProcessorId. sectionRows turns it into wxID_STATIC, and the placement
// test takes it as the sign to look the control up by its text.
constexpr int kNoId = -1;
// Compared with the whole label, so it has to match the editor's text to the letter, asterisk
// included.
const char* const kLockedNote = "*Locked to Distortion 1";

// One window of a section in creation order; a knob's label follows the knob.
struct Control {
    ControlKind kind;
    int which;  // the ProcessorId; kNoId for a caption
    // The label of a knob or toggle, or the caption itself. It stays empty for monitors and
    // choices, whose rows are built without it.
    const char* text;
    // Handed to the row builder for choices and toggles; the rows of the other kinds are built
    // without it.
    wxSize size;
    // The expected start value of a knob; no other kind of row uses it.
    double start;
    int wrap;  // a knob label's wrap width, -1 for none
    // True for a control that processor index 0 lacks; the loops that build rows and check
    // placements skip it there.
    bool secondOnly = false;
};

struct SectionCase {
    Part part;
    // Indexed by processor, 0 or 1. The title is also passed to each row builder of the section,
    // so a wrong one makes the control rows fail along with the panel's.
    const char* titles[2];
    std::vector<Control> controls;
};

// Built on the first call and shared by the tests through the reference. The order within
// `controls` matters, because the rows are made from it in sequence and stand for creation order.
const std::vector<SectionCase>& sections() {
    static const std::vector<SectionCase> cases = {
        {kDistortionPart,
         {"Processor 1 - Distortion", "Processor 2 - Distortion"},
         {{ControlKind::monitor, kDistortionMonitor, "", {50, 110}, 0, -1},
          {ControlKind::choice, kDistortionType, "", {150, 20}, 0, -1},
          {ControlKind::knob, kDistortionDrive, "Drive", {60, 50}, 127, 60},
          {ControlKind::knob, kDistortionMix, "CLEAN    DIST\nMix", {60, 50}, 127, -1},
          {ControlKind::knob, kDistortionOutput, "Output", {60, 50}, 0, -1},
          {ControlKind::caption, kNoId, kLockedNote, wxDefaultSize, 0, -1, true}}},
        {kFilteringPart,
         {"Processor 1 - Filtering", "Processor 2 - Filtering"},
         {{ControlKind::monitor, kFilterMonitor, "", {50, 110}, 0, -1},
          {ControlKind::choice, kFilterType, "", {140, 20}, 0, -1},
          {ControlKind::toggle, kFilterInvert, "Invert", {60, 20}, 0, -1},
          {ControlKind::knob, kFilterDepth, "Depth", {60, 50}, 127, 60},
          {ControlKind::knob, kFilterFrequency, "Frequency", {60, 50}, 127, -1},
          {ControlKind::knob, kFilterQ, "Q", {60, 50}, 0, -1},
          {ControlKind::choice, kFilterEnvelope, "", {90, 20}, 0, -1},
          {ControlKind::choice, kFilterPitchTrack, "", {110, 20}, 0, -1}}},
        {kMixPart,
         {"Mix 1", "Mix 2"},
         {{ControlKind::monitor, kMixMonitor, "", {50, 110}, 0, -1},
          {ControlKind::caption, kNoId, "Destination", wxDefaultSize, 0, -1},
          {ControlKind::choice, kMixDestination, "", {80, 70}, 0, -1}}},
    };
    return cases;
}

// Relies on the three sections of the first processor being numbered in a row and followed
// directly by those of the second. The mix part of processor 1, for example, is 3 * 1 + 2 = 5
// places after kDistortion1Section.
Section processorSection(int processor, Part part) {
    return static_cast<Section>(kDistortion1Section + 3 * processor + part);
}

// Expands one table entry into the windows expected for one processor. Distortion on processor 0
// gives 9 rows: the panel, a monitor, a choice, and three knobs with their labels. Processor 1
// gets a tenth, the note.
Rows sectionRows(const SectionCase& s, int processor) {
    namespace r = orvel::test::qy9rows;
    const wxString title = s.titles[processor];
    // The panel's own row has to come first and be the only one that is not a child, since the
    // child count is later compared with rows.size() - 1.
    Rows rows = {
        r::sectionPanel(sectionId(processorSection(processor, s.part)), title, r::kProcessorGreen, true, false)};
    for (const Control& c : s.controls) {
        if (c.secondOnly && processor == 0) {
            continue;
        }
        // Captions share the stock id wxID_STATIC, while the other controls have an id that
        // depends on the processor. The cast is reached only when `which` is a real ProcessorId.
        const int id = c.which == kNoId ? wxID_STATIC : processorId(processor, static_cast<ProcessorId>(c.which));
        switch (c.kind) {
            case ControlKind::monitor:
                rows.push_back(r::monitor(id, title));
                break;
            case ControlKind::choice:
                rows.push_back(r::choice(id, title, c.size));
                break;
            case ControlKind::toggle:
                rows.push_back(r::toggle(id, title, c.size, c.text));
                break;
            case ControlKind::knob:
                rows.push_back(r::knob(id, title, c.start));
                // A wrapped label may have line breaks inserted wherever the font makes them
                // necessary, so no text is passed for it here; KnobLabelsWrapOnlyWhereAsked
                // compares it with the breaks taken out.
                rows.push_back(r::knobLabel(title, c.wrap < 0 ? std::optional<wxString>(c.text) : std::nullopt));
                break;
            case ControlKind::caption:
                rows.push_back(r::caption(title, c.text));
                break;
        }
    }
    return rows;
}

// The sizer item holding `target` (a window or a sizer) anywhere below `root`,
// and the sizer that item belongs to.
struct Found {
    // Stays null when the search found nothing; `in` is null then too.
    wxSizerItem* item = nullptr;
    wxSizer* in = nullptr;
};

// Searches depth first and returns the sizer that directly holds the target, not `root`, when the
// match lies deeper. The target must not be null: an item holding a window has a null sizer and
// the reverse, so null would match the first item. It must also be converted from a wxWindow* or
// wxSizer*, as the addresses are compared untyped. Asking for `root` itself finds nothing, because
// only the items below it are examined.
Found findItem(wxSizer& root, const void* target) {
    for (wxSizerItem* item : root.GetChildren()) {
        if (item->GetWindow() == target || item->GetSizer() == target) {
            return {item, &root};
        }
        if (item->IsSizer()) {
            // An empty result from one nested sizer must not end the search; the loop goes on with
            // the next sibling.
            if (Found f = findItem(*item->GetSizer(), target); f.item != nullptr) {
                return f;
            }
        }
    }
    return {};
}

// Each test gets a freshly constructed editor with no device behind it, so the values seen are
// those that construction set.
class QY9ProcessorLayoutTest : public orvel::test::QY9Rig {
protected:
    void SetUp() override { construct(nullptr); }

    wxtyCustomPanel& panel(int processor, Part part) const {
        return *editor->sections[processorSection(processor, part)];
    }

    // The panel's sizer is expected to hold exactly two items, of which the second, index 1, is
    // the row with the controls. The count is checked with EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    wxSizer& contentRow(int processor, Part part) const {
        wxSizer* sizer = panel(processor, part).GetSizer();
        EXPECT_EQ(sizer->GetItemCount(), 2u);
        return *sizer->GetItem(std::size_t{1})->GetSizer();
    }

    // Goes by id and text together, since the id wxID_STATIC does not tell one caption from
    // another. It looks at direct children of the panel and returns null when none matches, which
    // the tests also use to show that a caption is absent.
    wxWindow* captionIn(int processor, Part part, const wxString& text) const {
        for (wxWindow* child : panel(processor, part).GetChildren()) {
            if (child->GetId() == wxID_STATIC && child->GetLabel() == text) {
                return child;
            }
        }
        return nullptr;
    }
};

TEST_F(QY9ProcessorLayoutTest, EverySectionHoldsItsControlsInCreationOrder) {
    for (int processor = 0; processor < 2; ++processor) {
        for (const SectionCase& s : sections()) {
            SCOPED_TRACE(s.titles[processor]);
            const Rows rows = sectionRows(s, processor);
            // An empty description means that no row differed; otherwise the text in the failure
            // message names the differences.
            EXPECT_EQ(describeMismatches(checkLayout(*editor->GetScrolledWindow(), rows)), "");
            // The panel holds these and nothing else.
            EXPECT_EQ(panel(processor, s.part).GetChildren().GetCount(), rows.size() - 1);
        }
    }
    // The note is looked for on both processors, so a panel that gained it wrongly and one that
    // lost it both fail by name.
    EXPECT_EQ(captionIn(0, kDistortionPart, kLockedNote), nullptr);
    EXPECT_NE(captionIn(1, kDistortionPart, kLockedNote), nullptr);
}

// Id and parent are checked together: the id shows that a pointer was not swapped with another
// control or the other processor, the parent that the control sits in the right section.
TEST_F(QY9ProcessorLayoutTest, KeptPointersAreTheProcessorsOwnControls) {
    for (int processor = 0; processor < 2; ++processor) {
        SCOPED_TRACE(processor);
        const ProcessorControls& p = editor->processors[static_cast<std::size_t>(processor)];
        const struct {
            const wxWindow* kept;
            ProcessorId which;
            Part part;
        } kept[] = {
            {p.distortionMonitor, kDistortionMonitor, kDistortionPart},
            {p.distortionType, kDistortionType, kDistortionPart},
            {p.drive, kDistortionDrive, kDistortionPart},
            {p.distortionMix, kDistortionMix, kDistortionPart},
            {p.distortionOutput, kDistortionOutput, kDistortionPart},
            {p.filterMonitor, kFilterMonitor, kFilteringPart},
            {p.filterType, kFilterType, kFilteringPart},
            {p.invert, kFilterInvert, kFilteringPart},
            {p.depth, kFilterDepth, kFilteringPart},
            {p.frequency, kFilterFrequency, kFilteringPart},
            {p.q, kFilterQ, kFilteringPart},
            {p.filterEnvelope, kFilterEnvelope, kFilteringPart},
            {p.pitchTrack, kFilterPitchTrack, kFilteringPart},
            {p.mixMonitor, kMixMonitor, kMixPart},
            {p.mixDestination, kMixDestination, kMixPart},
        };
        for (const auto& k : kept) {
            // Stops the test before the pointer is used below; the number printed is the
            // ProcessorId.
            ASSERT_NE(k.kept, nullptr) << k.which;
            EXPECT_EQ(k.kept->GetId(), processorId(processor, k.which)) << k.which;
            EXPECT_EQ(k.kept->GetParent(), &panel(processor, k.part)) << k.which;
        }
    }
}

TEST_F(QY9ProcessorLayoutTest, KnobLabelsWrapOnlyWhereAsked) {
    for (int processor = 0; processor < 2; ++processor) {
        for (const SectionCase& s : sections()) {
            for (const Control& c : s.controls) {
                if (c.kind != ControlKind::knob) {
                    continue;
                }
                SCOPED_TRACE(std::string(s.titles[processor]) + " " + c.text);
                wxWindow* knob = panel(processor, s.part).FindWindow(processorId(processor, ProcessorId(c.which)));
                ASSERT_NE(knob, nullptr);
                // The label has no id of its own to search for, so it is found as the window
                // created directly after the knob. A window created between the two would break
                // this lookup and the one in the geometry test.
                const wxWindow* label = knob->GetNextSibling();
                ASSERT_NE(label, nullptr);
                // Without a wrap width the label must be unchanged, including a line break that
                // belongs to the text, as in "CLEAN    DIST\nMix".
                if (c.wrap < 0) {
                    EXPECT_EQ(label->GetLabel(), c.text);
                    continue;
                }
                // Wrapping puts a line break in place of a space, so turning the breaks back into
                // spaces must give the original text whatever the font.
                wxString joined = label->GetLabel();
                joined.Replace("\n", " ");
                EXPECT_EQ(joined, c.text);
                wxStringTokenizer lines(label->GetLabel(), "\n");
                while (lines.HasMoreTokens()) {
                    const wxString line = lines.GetNextToken();
                    // A single word cannot be broken and may be wider than the limit, so a line is
                    // measured only if it still contains a space. "Drive" is one word and is not
                    // measured.
                    if (line.Contains(" ")) {
                        EXPECT_LE(label->GetTextExtent(line).x, c.wrap) << line;
                    }
                }
            }
        }
    }
}

// From each control out to its section's content row: the flags and border
// of the control's own sizer item, then of each sizer around it in turn.
TEST_F(QY9ProcessorLayoutTest, PlacementsFromEachControlOutToTheSectionRow) {
    using Chain = std::vector<std::pair<int, int>>;
    const int centreH = wxALIGN_CENTER_HORIZONTAL | wxALL;
    const int centreV = wxALIGN_CENTER_VERTICAL | wxALL;
    // A knob in its column, the column in the knob row.
    const Chain knob = {{centreH, 0}, {wxALL, 0}};
    struct Case {
        Part part;
        // The caption is named by text instead, because captions share one id.
        int which;            // kNoId: the caption `caption`
        const char* caption;  // only with kNoId
        // Each pair is a sizer item's flags and border, the innermost item first. The length
        // counts too: the last pair must belong to an item lying directly in the content row.
        Chain chain;
        bool secondOnly = false;
    };
    // Takes `a` by value, so `knob` stays as it is for the next case. With two more pairs it
    // becomes a chain of four: knob in column, column in knob row, and two sizers further out to
    // the content row.
    auto concat = [](Chain a, const Chain& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {kDistortionPart, kDistortionMonitor, "", {{wxALL, 1}}},
        {kDistortionPart, kDistortionType, "", {{wxALIGN_CENTER_VERTICAL, 1}, {centreH, 0}, {wxALL, 0}}},
        {kDistortionPart, kDistortionDrive, "", concat(knob, {{wxALL, 0}, {wxALL, 0}})},
        {kDistortionPart, kDistortionOutput, "", concat(knob, {{wxALL, 0}, {wxALL, 0}})},
        {kDistortionPart, kNoId, kLockedNote, {{centreH, 2}, {wxALL, 0}}, true},
        {kFilteringPart, kFilterMonitor, "", {{wxALL, 1}}},
        {kFilteringPart, kFilterType, "", {{centreV, 1}, {centreH, 0}, {wxEXPAND | wxALL, 0}}},
        {kFilteringPart, kFilterInvert, "", {{centreV, 1}, {centreH, 0}, {wxEXPAND | wxALL, 0}}},
        {kFilteringPart, kFilterDepth, "", concat(knob, {{centreH, 0}, {wxEXPAND | wxALL, 0}})},
        {kFilteringPart, kFilterQ, "", concat(knob, {{centreH, 0}, {wxEXPAND | wxALL, 0}})},
        {kFilteringPart, kFilterEnvelope, "", {{centreV, 1}, {centreH, 0}, {wxEXPAND | wxALL, 0}}},
        {kFilteringPart, kFilterPitchTrack, "", {{centreV, 1}, {centreH, 0}, {wxEXPAND | wxALL, 0}}},
        {kMixPart, kMixMonitor, "", {{centreH, 1}, {centreV, 0}}},
        {kMixPart, kNoId, "Destination", {{wxALIGN_CENTER_HORIZONTAL, 0}, {centreV, 0}}},
        {kMixPart, kMixDestination, "", {{wxALIGN_CENTER_HORIZONTAL, 1}, {centreV, 0}}},
    };
    for (int processor = 0; processor < 2; ++processor) {
        for (const Case& c : cases) {
            if (c.secondOnly && processor == 0) {
                continue;
            }
            SCOPED_TRACE(std::to_string(processor) + " " + std::to_string(c.which) + " " + c.caption);
            wxSizer& row = contentRow(processor, c.part);
            wxWindow* control = c.which == kNoId
                                    ? captionIn(processor, c.part, c.caption)
                                    : panel(processor, c.part).FindWindow(processorId(processor, ProcessorId(c.which)));
            ASSERT_NE(control, nullptr);
            // Untyped because it starts as the control's window and holds a sizer from the second
            // level on.
            const void* target = control;
            for (std::size_t level = 0; level < c.chain.size(); ++level) {
                // Each search starts again from the content row, since a sizer does not offer its
                // parent here. If the chain is longer than the real nesting, the target becomes
                // the row itself, nothing is found and the check below fails.
                const Found found = findItem(row, target);
                ASSERT_NE(found.item, nullptr) << "level " << level;
                // No link in any chain may stretch, so the proportion is not part of the table.
                EXPECT_EQ(found.item->GetProportion(), 0) << "level " << level;
                EXPECT_EQ(found.item->GetFlag(), c.chain[level].first) << "level " << level;
                EXPECT_EQ(found.item->GetBorder(), c.chain[level].second) << "level " << level;
                // The last link hangs in the content row itself.
                EXPECT_EQ(found.in == &row, level + 1 == c.chain.size()) << "level " << level;
                // One step outward: the sizer that held this item is looked for next. For the
                // distortion type that means the choice, then the sizer around it, then the sizer
                // around that, which must lie in the content row.
                target = found.in;
            }
        }
    }
}

// Below its knob row the second distortion's column carries its note, and
// the filtering and mix controls line up as their rows say.
TEST_F(QY9ProcessorLayoutTest, ProcessorGeometryOnScreen) {
    // Positions mean nothing until a layout has run, so the frame gets a fixed size and both it
    // and the editor are laid out before anything is measured.
    frame->SetSize(1280, 900);
    frame->Layout();
    editor->Layout();
    const ProcessorControls& second = editor->processors[1];
    const wxWindow* note = captionIn(1, kDistortionPart, kLockedNote);
    ASSERT_NE(note, nullptr);
    // The knob's next sibling is its label, so the note has to start below the label and not just
    // below the knob. Both positions are relative to the same panel, as in the comparisons that
    // follow.
    EXPECT_GT(note->GetPosition().y, second.drive->GetNextSibling()->GetRect().GetBottom());
    for (const ProcessorControls& p : editor->processors) {
        // Type and Invert share a row; the knobs share the next one.
        EXPECT_EQ(p.filterType->GetPosition().y, p.invert->GetPosition().y);
        // GetRight is the last column inside the rectangle, so controls that touch still pass: one
        // at x 10 and 140 wide ends at 149, and its neighbour may start at 150.
        EXPECT_GT(p.invert->GetPosition().x, p.filterType->GetRect().GetRight());
        EXPECT_EQ(p.depth->GetPosition().y, p.q->GetPosition().y);
        EXPECT_GT(p.depth->GetPosition().y, p.filterType->GetRect().GetBottom());
        EXPECT_EQ(p.filterEnvelope->GetPosition().y, p.pitchTrack->GetPosition().y);
        // The three knobs of each section stand side by side.
        EXPECT_EQ(p.drive->GetPosition().y, p.distortionOutput->GetPosition().y);
        EXPECT_LT(p.drive->GetPosition().x, p.distortionMix->GetPosition().x);
        EXPECT_LT(p.distortionMix->GetPosition().x, p.distortionOutput->GetPosition().x);
        // The monitors stand left of the rest.
        EXPECT_LT(p.distortionMonitor->GetRect().GetRight(), p.distortionType->GetPosition().x);
        EXPECT_LT(p.filterMonitor->GetRect().GetRight(), p.filterType->GetPosition().x);
        EXPECT_LT(p.mixMonitor->GetRect().GetRight(), p.mixDestination->GetPosition().x);
    }
}

}  // namespace
