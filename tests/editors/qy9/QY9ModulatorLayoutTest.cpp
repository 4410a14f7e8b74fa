// The synth editor's modulator sections as construction leaves them: both
// envelopes, the LFO pair with its tempo column and both step sequencers,
// every control in creation order with its class, parent, size, colours,
// start value and tips, the pointers the editor keeps, the sizer tree of
// each section with its placements, the tempo spin's range and step, and
// the shape choice drawing pictures.

#include "QY9LayoutRows.h"
#include "QY9SizerOutline.h"
#include "QY9TestRig.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace orvel::qy9;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::describeSizer;
using orvel::test::ExpectedWindow;
using orvel::test::kCentreH;
using orvel::test::kCentreV;
using orvel::test::outlineColumn;
using orvel::test::OutlineNode;
using orvel::test::outlineRow;
using orvel::test::outlineText;
using orvel::test::outlineWindow;
using orvel::test::renderOutline;
using orvel::test::qy9rows::append;
using orvel::test::qy9rows::choice;
using orvel::test::qy9rows::greySection;
using orvel::test::qy9rows::kControlFill;
using orvel::test::qy9rows::kKnobColour;
using orvel::test::qy9rows::kTextColour;
using Rows = std::vector<ExpectedWindow>;

// Builds the expected state of the five modulator sections and compares it with an editor
// constructed without a device. The Rows functions return flat window lists, panel first and then
// its controls in creation order, which checkLayout compares with the scrolled window. The Outline
// functions return the nested sizers, rendered to text and compared with the text of the real
// ones. A section's title is both its panel's label and the parent name in its controls' rows, so
// the two uses must agree. Further tests cover what the lists leave out: label texts, the kept
// pointers, heights on screen, the tempo spin's limits and the popup menus.
const wxString kLfo = "LFO 1 & 2";
// Sections are counted from 0 in code and from 1 on screen: index 0 gives "Envelope 1".
wxString envelopeTitle(int e) { return wxString::Format("Envelope %d", e + 1); }
wxString sequencerTitle(int s) { return wxString::Format("Sequencer %d", s + 1); }

// ---- Rows of the window tree ---------------------------------------------------

// `value` for the toggles that start off; the Hz/BPM pair's states come
// with the choice fill.
ExpectedWindow toggleRow(int id, const wxString& parent, wxSize size, const wxString& caption,
                         std::optional<double> value = 0) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomToggle";
    r.parent = parent;
    r.size = size;
    // Off, or 0, unless the caller says otherwise. An explicit std::nullopt leaves the row without
    // an expected state.
    r.value = value;
    r.label = caption;
    r.foreground = kTextColour;
    r.background = kControlFill;
    return r;
}

// A knob column: the knob at 127 and its label, both tipped "127"; the
// labels' texts are compared with their wraps undone (see below).
Rows knobColumnRows(int id, const wxString& parent) {
    ExpectedWindow knob;
    knob.id = id;
    knob.className = "wxtyColorKnob";
    knob.parent = parent;
    knob.size = wxSize(60, 50);
    // The start value of 127 is the exact middle of this range.
    knob.range = std::pair{0.0, 254.0};
    knob.value = 127;
    knob.toolTip = "127";
    knob.foreground = kKnobColour;
    knob.background = kKnobColour;
    ExpectedWindow label;
    // Static labels share this id, so it can't tell one from another; a label is known by its
    // place right after its knob. Its text stays unset here because the number of line breaks
    // depends on the wrapping.
    label.id = wxID_STATIC;
    label.className = "wxtyStaticText";
    label.name = "staticText";
    label.parent = parent;
    label.toolTip = "127";
    label.foreground = kTextColour;
    return {knob, label};
}

// Nine rows for one envelope: the panel, two choices and three pairs of knob and label. The
// panel's section is found by adding e to the first one, which needs the two envelope sections to
// be neighbours in the enumeration.
Rows envelopeRows(int e) {
    const wxString title = envelopeTitle(e);
    Rows rows = {greySection(static_cast<Section>(kEnvelope1Section + e), title),
                 choice(envelopeId(e, kEnvelopeInput), title, {180, 20}),
                 choice(envelopeId(e, kEnvelopeType), title, {180, 20})};
    // The order is the order of creation, not just a set of ids; a knob created earlier or later
    // in the section must move here too.
    for (const EnvelopeId knob : {kEnvelopeSpeed, kEnvelopeSensitivity, kEnvelopeGate}) {
        append(rows, knobColumnRows(envelopeId(e, knob), title));
    }
    return rows;
}

// Eighteen rows: the panel, three controls beside or under the shape, four pairs of knob and
// label, and six controls of the tempo column. Without the panel that is the 17 children counted
// in the test below.
Rows lfoRows() {
    Rows rows = {greySection(kLfoSection, kLfo), choice(kLfoShape, kLfo, {110, 40}),
                 toggleRow(kLfoRestart, kLfo, {130, 20}, "Restart on Env 1 Trigger"),
                 choice(kLfoMultiply, kLfo, {130, 20})};
    for (const int knob : {kLfoSpeed, kLfoEnvToSpeed, kLfoEnvToDepth, kLfoPhase}) {
        append(rows, knobColumnRows(knob, kLfo));
    }
    // The toolkit's colours and height; the width is checked below.
    ExpectedWindow tap;
    // No size is given, since the button's height is the toolkit's own; its width has a separate
    // check.
    tap.id = kLfoTap;
    tap.className = "wxtyButton";
    tap.name = "button";
    tap.parent = kLfo;
    tap.label = "Tap";
    ExpectedWindow tempo;
    tempo.id = kLfoTempo;
    tempo.className = "wxtySpinCtrlDouble";
    tempo.name = "wxSpinCtrlDouble";
    tempo.parent = kLfo;
    // The row covers the range and the start value; the step, the decimals and the limiting of
    // values have their own test below.
    tempo.range = std::pair{0.0, 1200.0};
    tempo.value = 0;
    append(rows, {tap, choice(kLfoBeatDivision, kLfo, {72, 20}, "Beat Divr"),
                  toggleRow(kLfoHz, kLfo, {35, 20}, "Hz", std::nullopt),
                  toggleRow(kLfoBpm, kLfo, {35, 20}, "BPM", std::nullopt), tempo,
                  toggleRow(kLfoMidiClock, kLfo, {72, 24}, "MIDI Clock")});
    return rows;
}

Rows sequencerRows(int s) {
    const wxString title = sequencerTitle(s);
    // choice() expects an empty label when none is passed, so the expectation has to be removed
    // again after the call.
    ExpectedWindow pattern = choice(sequencerId(s, kSequencerPattern), title, {170, 20});
    pattern.label.reset();  // the choice fill gives it its label
    ExpectedWindow readout;
    readout.id = sequencerId(s, kSequencerReadout);
    readout.className = "wxtyStatusLabel";
    readout.name = "panel";
    readout.parent = title;
    readout.size = wxSize(85, 20);
    readout.label = "-- Semitones";
    readout.foreground = kTextColour;
    readout.background = kControlFill;
    ExpectedWindow display;
    display.id = sequencerId(s, kSequencerDisplay);
    display.className = "wxtyCustomSequencer";
    display.parent = title;
    display.size = wxSize(340, 150);
    display.label = "";
    display.foreground = kTextColour;
    display.background = kControlFill;
    // Five rows, with the panel first. As with the envelopes, adding s to the first section needs
    // both sequencer sections to be neighbours.
    return {greySection(static_cast<Section>(kSequencer1Section + s), title), pattern,
            choice(sequencerId(s, kSequencerSteps), title, {80, 20}), readout, display};
}

// ---- Expected sizer trees --------------------------------------------------------

OutlineNode knobColumn(int id, const std::string& label) {
    // A line break inside a label is passed as a backslash followed by an n, two characters, in
    // the outlines below; the label test further down uses real newlines.
    return outlineColumn(wxALL, 0, {outlineWindow(id, kCentreH | wxALL, 0), outlineText(label, kCentreH | wxALL, 0)});
}

// A box sizer aligns its children only across its own direction. The rows of the vertical content
// therefore carry kCentreH, and the windows inside a row carry kCentreV.
std::vector<OutlineNode> envelopeOutline(int e) {
    return {outlineRow(kCentreH, 0, {outlineWindow(envelopeId(e, kEnvelopeInput), kCentreV | wxALL, 1)}),
            outlineRow(kCentreH, 0, {outlineWindow(envelopeId(e, kEnvelopeType), kCentreV | wxALL, 1)}),
            outlineRow(kCentreH, 0,
                       {knobColumn(envelopeId(e, kEnvelopeSpeed), "Speed"),
                        knobColumn(envelopeId(e, kEnvelopeSensitivity), "Sensitivity"),
                        knobColumn(envelopeId(e, kEnvelopeGate), "Gate")})};
}

std::vector<OutlineNode> lfoOutline() {
    // The Hz and BPM toggles have a border on three sides and none on top, unlike the wxALL used
    // for most of their neighbours.
    const int unit = kCentreV | wxLEFT | wxRIGHT | wxBOTTOM;
    // Two columns side by side: shape, toggles and knobs on the left, centred in height, and the
    // tempo column on the right, kept at the top. wxALIGN_TOP is 0 in wxWidgets, so that placement
    // is the one a sizer item has without an alignment flag.
    return {
        outlineColumn(
            kCentreV, 0,
            {outlineRow(kCentreH, 0,
                        {outlineWindow(kLfoShape, kCentreV, 0),
                         outlineColumn(kCentreV, 0,
                                       {outlineRow(kCentreH, 0, {outlineWindow(kLfoRestart, kCentreV | wxALL, 1)}),
                                        outlineRow(kCentreH, 0, {outlineWindow(kLfoMultiply, kCentreV | wxALL, 1)})})}),
             outlineRow(kCentreH, 0,
                        {knobColumn(kLfoSpeed, "Speed"), knobColumn(kLfoEnvToSpeed, "Envelope\\nTo Speed"),
                         knobColumn(kLfoEnvToDepth, "Envelope\\nTo Depth"), knobColumn(kLfoPhase, "LFO 2\\nPhase")})}),
        outlineColumn(
            wxALIGN_TOP, 0,
            {outlineWindow(kLfoTap, kCentreH | wxTOP | wxBOTTOM, 1),
             outlineWindow(kLfoBeatDivision, kCentreH | wxTOP | wxBOTTOM, 2),
             outlineRow(kCentreH, 0, {outlineWindow(kLfoHz, unit, 1), outlineWindow(kLfoBpm, unit, 1)}),
             outlineWindow(kLfoTempo, kCentreH | wxALL, 2), outlineWindow(kLfoMidiClock, kCentreH | wxALL, 1)}),
    };
}

// The first row holds pattern, steps and readout in that order, which is also their order of
// creation; the display has the second row to itself.
std::vector<OutlineNode> sequencerOutline(int s) {
    const int inRow = kCentreV | wxALL;
    return {outlineRow(kCentreH, 0,
                       {outlineWindow(sequencerId(s, kSequencerPattern), inRow, 1),
                        outlineWindow(sequencerId(s, kSequencerSteps), inRow, 1),
                        outlineWindow(sequencerId(s, kSequencerReadout), inRow, 1)}),
            outlineRow(kCentreH, 0, {outlineWindow(sequencerId(s, kSequencerDisplay), inRow, 1)})};
}

class QY9ModulatorLayoutTest : public orvel::test::QY9Rig {
protected:
    // GoogleTest makes a new fixture object for each test, so every test gets an editor of its own
    // and may change its controls, as the tempo and popup tests do.
    void SetUp() override { construct(nullptr); }

    // Dereferences the kept pointer unchecked, so it may be used only after construct() has filled
    // the editor's sections.
    wxtyCustomPanel& panel(Section section) const { return *editor->sections[section]; }

    // The panel's header spacer and content sizer, the content as text.
    std::string content(Section section, int orientation) const {
        // The checks in this helper don't stop it: GoogleTest's fatal ASSERT macros work only in
        // functions returning void, and this one returns the text.
        wxSizer* sizer = panel(section).GetSizer();
        EXPECT_EQ(sizer->GetItemCount(), 2u);
        // The type is spelled out because GetItem is also overloaded for window and sizer
        // pointers, and a plain 0 could mean a null pointer as well as an index.
        const wxSizerItem* header = sizer->GetItem(std::size_t{0});
        EXPECT_TRUE(header->IsSpacer());
        EXPECT_EQ(header->GetSpacer(), wxSize(5, 10));
        const wxSizerItem* body = sizer->GetItem(std::size_t{1});
        EXPECT_EQ(body->GetFlag(), kCentreH | wxALL);
        EXPECT_EQ(body->GetBorder(), 5);
        // Null when the item holds no sizer or one of another kind. The empty text returned then
        // also fails the caller's comparison with its outline.
        auto* box = dynamic_cast<wxBoxSizer*>(body->GetSizer());
        if (box == nullptr) {
            ADD_FAILURE() << "no content sizer";
            return {};
        }
        // Checked here because the outlines start with the children of this sizer and have no node
        // for the sizer itself.
        EXPECT_EQ(box->GetOrientation(), orientation);
        return describeSizer(*box);
    }
};

TEST_F(QY9ModulatorLayoutTest, SectionsHoldTheirControlsInCreationOrder) {
    // One list for all five sections, in the order the editor creates them, so a section built out
    // of turn is noticed as well as a control.
    Rows rows;
    append(rows, envelopeRows(0));
    append(rows, envelopeRows(1));
    append(rows, lfoRows());
    append(rows, sequencerRows(0));
    append(rows, sequencerRows(1));
    EXPECT_EQ(describeMismatches(checkLayout(*editor->scrolled, rows)), "");

    // Nothing else lives in them: 2 choices and 3 knob columns per envelope;
    // 13 controls and 4 knob labels in the LFO; 4 controls per sequencer.
    const struct {
        Section section;
        std::size_t children;
    } counts[] = {{kEnvelope1Section, 8},
                  {kEnvelope2Section, 8},
                  {kLfoSection, 17},
                  {kSequencer1Section, 4},
                  {kSequencer2Section, 4}};
    for (const auto& c : counts) {
        // The count takes in direct children, labels included but sizers not, since a sizer is no
        // window. An envelope has 2 choices and 3 times 2 knob windows, which is 8.
        EXPECT_EQ(panel(c.section).GetChildren().GetCount(), c.children) << panel(c.section).GetLabel();
        EXPECT_EQ(panel(c.section).GetToolTipText(), "") << panel(c.section).GetLabel();
    }
    // The same 72 pixels as the beat division and MIDI Clock controls of its column.
    EXPECT_EQ(editor->lfo.tap->GetSize().x, 72);
}

// The knob labels wrap at the knob's width: only at blanks, and only where a
// line would be wider than 60 pixels.
TEST_F(QY9ModulatorLayoutTest, KnobLabelsKeepTheirTextsAndWrapAtTheKnobsWidth) {
    // A selection rather than every knob: the envelope texts are taken partly from the first
    // envelope and partly from the second.
    const struct {
        const wxWindow* knob;
        const char* text;
    } labels[] = {
        {editor->envelopes[0].speed, "Speed"},
        {editor->envelopes[0].sensitivity, "Sensitivity"},
        {editor->envelopes[1].gate, "Gate"},
        {editor->lfo.speed, "Speed"},
        {editor->lfo.envToSpeed, "Envelope\nTo Speed"},
        {editor->lfo.envToDepth, "Envelope\nTo Depth"},
        {editor->lfo.phase, "LFO 2\nPhase"},
    };
    for (const auto& l : labels) {
        ASSERT_NE(l.knob, nullptr) << l.text;
        // The label has no kept pointer. It is reached as the window created right after its knob,
        // so creating anything between the two breaks this lookup.
        const wxWindow* label = l.knob->GetNextSibling();
        ASSERT_NE(label, nullptr) << l.text;
        wxString shown = label->GetLabel();
        wxString expected = l.text;
        // Breaks become blanks on both sides, so extra wrapping doesn't matter: "LFO 2\nPhase" and
        // "LFO\n2\nPhase" both end up as "LFO 2 Phase".
        shown.Replace("\n", " ");
        expected.Replace("\n", " ");
        EXPECT_EQ(shown, expected);
        // Needed because the replacement above hides a lost break. "Envelope\nTo Speed" must still
        // show at least one, while for "Speed" the minimum is 0 and the check can't fail.
        EXPECT_GE(label->GetLabel().Freq('\n'), wxString(l.text).Freq('\n')) << l.text << ": its own breaks stay";
    }
}

TEST_F(QY9ModulatorLayoutTest, KeptPointersReachTheirWindows) {
    struct Kept {
        const wxWindow* window;
        int id;
        Section section;
        // A pointer, because std::type_info can't be copied into the table.
        const std::type_info* type;
    };
    std::vector<Kept> kept;
    for (int e = 0; e < 2; ++e) {
        const EnvelopeControls& c = editor->envelopes[e];
        const auto s = static_cast<Section>(kEnvelope1Section + e);
        // Each entry pairs a pointer with the id, section and class it must have, so two members
        // swapped during construction fail on the id even when their classes are equal.
        kept.insert(kept.end(), {{c.input, envelopeId(e, kEnvelopeInput), s, &typeid(wxtyCustomChoice)},
                                 {c.type, envelopeId(e, kEnvelopeType), s, &typeid(wxtyCustomChoice)},
                                 {c.speed, envelopeId(e, kEnvelopeSpeed), s, &typeid(wxtyColorKnob)},
                                 {c.sensitivity, envelopeId(e, kEnvelopeSensitivity), s, &typeid(wxtyColorKnob)},
                                 {c.gate, envelopeId(e, kEnvelopeGate), s, &typeid(wxtyColorKnob)}});
    }
    const LfoControls& l = editor->lfo;
    kept.insert(kept.end(), {{l.shape, kLfoShape, kLfoSection, &typeid(wxtyCustomChoice)},
                             {l.restart, kLfoRestart, kLfoSection, &typeid(wxtyCustomToggle)},
                             {l.multiply, kLfoMultiply, kLfoSection, &typeid(wxtyCustomChoice)},
                             {l.speed, kLfoSpeed, kLfoSection, &typeid(wxtyColorKnob)},
                             {l.envToSpeed, kLfoEnvToSpeed, kLfoSection, &typeid(wxtyColorKnob)},
                             {l.envToDepth, kLfoEnvToDepth, kLfoSection, &typeid(wxtyColorKnob)},
                             {l.phase, kLfoPhase, kLfoSection, &typeid(wxtyColorKnob)},
                             {l.tap, kLfoTap, kLfoSection, &typeid(wxtyButton)},
                             {l.beatDivision, kLfoBeatDivision, kLfoSection, &typeid(wxtyCustomChoice)},
                             {l.hz, kLfoHz, kLfoSection, &typeid(wxtyCustomToggle)},
                             {l.bpm, kLfoBpm, kLfoSection, &typeid(wxtyCustomToggle)},
                             {l.tempo, kLfoTempo, kLfoSection, &typeid(wxtySpinCtrlDouble)},
                             {l.midiClock, kLfoMidiClock, kLfoSection, &typeid(wxtyCustomToggle)}});
    for (int s = 0; s < 2; ++s) {
        const SequencerControls& c = editor->sequencers[s];
        const auto section = static_cast<Section>(kSequencer1Section + s);
        kept.insert(kept.end(),
                    {{c.pattern, sequencerId(s, kSequencerPattern), section, &typeid(wxtyCustomChoice)},
                     {c.steps, sequencerId(s, kSequencerSteps), section, &typeid(wxtyCustomChoice)},
                     {c.readout, sequencerId(s, kSequencerReadout), section, &typeid(wxtyStatusLabel)},
                     {c.display, sequencerId(s, kSequencerDisplay), section, &typeid(wxtyCustomSequencer)}});
    }
    for (const Kept& k : kept) {
        // Fatal, because the lines below dereference the pointer.
        ASSERT_NE(k.window, nullptr) << k.id;
        EXPECT_EQ(k.window->GetId(), k.id);
        EXPECT_EQ(k.window->GetParent(), &panel(k.section)) << k.id;
        // typeid on the dereferenced window gives its actual class, and the match is exact: a
        // class derived from the expected one fails too, which a dynamic_cast would let through.
        EXPECT_EQ(typeid(*k.window), *k.type) << k.id;
    }
}

TEST_F(QY9ModulatorLayoutTest, SizerTreesPlaceEveryControl) {
    for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE(envelopeTitle(e).utf8_string());
        EXPECT_EQ(content(static_cast<Section>(kEnvelope1Section + e), wxVERTICAL), renderOutline(envelopeOutline(e)));
    }
    // The LFO's content runs horizontally, as its tempo column stands beside the rest; the
    // envelopes and sequencers stack their rows.
    EXPECT_EQ(content(kLfoSection, wxHORIZONTAL), renderOutline(lfoOutline()));
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(sequencerTitle(s).utf8_string());
        EXPECT_EQ(content(static_cast<Section>(kSequencer1Section + s), wxVERTICAL),
                  renderOutline(sequencerOutline(s)));
    }
}

// On screen both envelopes are as tall as their row, and the LFO panel no
// taller than its contents, centred between them.
TEST_F(QY9ModulatorLayoutTest, EnvelopesStretchAndTheLfoStaysCentred) {
    // Layout goes from the outside in, since each call places the children of one window and the
    // next level needs its new size first.
    frame->SetSize(1280, 900);
    frame->Layout();
    editor->Layout();
    editor->scrolled->Layout();
    const wxRect first = panel(kEnvelope1Section).GetRect();
    const wxRect second = panel(kEnvelope2Section).GetRect();
    const wxRect lfo = panel(kLfoSection).GetRect();
    // The tallest of the three sets the row, so the envelopes must also stretch if the LFO is the
    // one that needs the most room.
    const int rowHeight = std::max({first.height, second.height, lfo.height});
    EXPECT_EQ(first.height, rowHeight);
    EXPECT_EQ(second.height, rowHeight);
    EXPECT_EQ(lfo.height, panel(kLfoSection).GetBestSize().y);
    // One pixel of tolerance covers the rounding of whole-pixel positions: a panel 150 high in a
    // row of 201 can start at 25 but not at 25.5, which leaves the centres half a pixel apart.
    EXPECT_NEAR(lfo.y + lfo.height / 2.0, first.y + first.height / 2.0, 1.0);
}

// The tempo steps by hundredths, shows two decimals and stays within 0 to
// 1200 beats per minute or hertz, whatever is set.
TEST_F(QY9ModulatorLayoutTest, TempoSpinStepsInHundredthsUpTo1200) {
    wxtySpinCtrlDouble& tempo = *editor->lfo.tempo;
    EXPECT_DOUBLE_EQ(tempo.GetIncrement(), 0.01);
    EXPECT_EQ(tempo.GetDigits(), 2u);
    EXPECT_DOUBLE_EQ(tempo.GetMin(), 0);
    EXPECT_DOUBLE_EQ(tempo.GetMax(), 1200);
    // The mask keeps just these two style bits, so both must be set while other bits may differ.
    EXPECT_EQ(tempo.GetWindowStyleFlag() & (wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER),
              wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER);
    // A value out of range is moved to the nearest limit, not refused: 1500 reads back as 1200 and
    // -3 as 0, rather than the value set before.
    tempo.SetValue(1500);
    EXPECT_DOUBLE_EQ(tempo.GetValue(), 1200);
    tempo.SetValue(-3);
    EXPECT_DOUBLE_EQ(tempo.GetValue(), 0);
    tempo.SetValue(99.99);
    EXPECT_DOUBLE_EQ(tempo.GetValue(), 99.99);
    EXPECT_EQ(tempo.GetTextValue(), "99.99");
}

// The shape choice offers pictures (plain menu items, not check items as a
// text choice); the other choices here offer texts.
TEST_F(QY9ModulatorLayoutTest, OnlyTheShapeChoiceShowsPictures) {
    // A choice without items gets one first, so that its menu has an entry to look at. This
    // changes the control, which is harmless because the editor belongs to this test alone.
    const auto popupOf = [](wxtyCustomChoice& choice) {
        if (choice.GetStrings().empty()) {
            choice.Set(wxArrayString(1, "item"));
        }
        return choice.PreparePopupMenu();
    };
    wxMenu* shapes = popupOf(*editor->lfo.shape);
    ASSERT_NE(shapes, nullptr);
    // Stops before item 0 is read from an empty menu.
    ASSERT_GT(shapes->GetMenuItemCount(), 0u);
    EXPECT_EQ(shapes->FindItemByPosition(0)->GetKind(), wxITEM_NORMAL);
    // The text choices are samples from all three kinds of section: two from the LFO, one from an
    // envelope and one from a sequencer.
    for (wxtyCustomChoice* text :
         {editor->lfo.multiply, editor->lfo.beatDivision, editor->envelopes[0].type, editor->sequencers[1].steps}) {
        wxMenu* menu = popupOf(*text);
        ASSERT_NE(menu, nullptr) << text->GetId();
        EXPECT_EQ(menu->FindItemByPosition(0)->GetKind(), wxITEM_CHECK) << text->GetId();
    }
}

}  // namespace
