/*
 * Builds the tremolo editor's windows in one pass, from a scrolled panel that is opened first and
 * closed last, with the sections added in between from top to bottom. One TremoloControls travels
 * through the build by reference, collects the pointers of the windows as they are made, and goes
 * back to the caller by value. The looks step reads the box and label pointers from that result,
 * so it has to run after the build.
 */
#include "editors/modulation/TremoloLayout.h"

#include "documents/EngineNameTables.h"
#include "editors/modulation/LayoutPlacements.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/statbox.h>

namespace orvel {

namespace {

using builders::KnobSpec;
using builders::Placement;
using modulation_layout::kNone;
using sections::SpinSpec;

const wxColour kBasicAccent(0, 215, 0);

// With a border of 0 the wxALL flag adds no room, so this placement does nothing but centre.
const Placement kCentred{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0};
const Placement kTremoloRowLabelPlace{0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5};

// Eight entries end in a blank; the blank is part of the entry.
const std::vector<wxString> kTremoloEffects = sections::choiceItems(tremoloEffectNames);

// Shared by the minimum and the maximum choice. Their initial items, "1 Hz" and "10 Hz", repeat
// these spellings, so a reworded entry has to change there too.
const std::vector<wxString> kSpeeds{".25 Hz", ".5 Hz", "1 Hz", "2 Hz", "5 Hz", "10 Hz", "20 Hz", "50 Hz"};

// From index 5 on the order differs from the modulation editor's list.
const std::vector<wxString> kTremoloRoutings{
    "Auto-Detect (default)",     "Mono Input, Stereo Effect",   "Stereo Input, Mono Effect",
    "Mono Effect, Dry Through",  "Mono Effect, Doubled Output", "True Stereo",
    "External Loop, pre-Effect", "External Loop, post-Effect",  "Bypass Loop, no Effect",
};

KnobSpec tremoloKnob(int id, const char* caption) {
    KnobSpec spec;
    spec.id = id;
    spec.initialText = sections::kKnobStart;
    spec.caption = caption;
    spec.captionTip = sections::kKnobStart;
    spec.colour = kBasicAccent;
    return spec;
}

wxtyStaticText* addSpeedCaption(wxWindow& box, wxSizer& column, const char* caption) {
    return sections::addText(box, column, {caption, wxALIGN_CENTRE, wxDefaultSize, -1, sections::kKnobStart}, kCentred);
}

void buildSpeedControls(const builders::Group& basic, wxSizer& leftColumn, TremoloControls& c) {
    const builders::Group speed =
        sections::addBoxGroup(*basic.box, leftColumn, wxID_ANY, "Speed Controls", wxHORIZONTAL,
                              {0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxBOTTOM, 5});
    wxWindow& box = *speed.box;

    // The sizer is added while still empty: speed.sizer owns it from then on, and it can be filled
    // later because adding does not lay anything out.
    auto* range = new wxtyBoxSizer(wxVERTICAL);
    speed.sizer->Add(range, 0, wxTOP | wxBOTTOM, 5);
    addSpeedCaption(box, *range, "Min Speed");
    c.minSpeed =
        builders::addChoice(speed, *range, {24305, kSpeeds, "1 Hz"}, {0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 3});
    addSpeedCaption(box, *range, "Max Speed");
    c.maxSpeed = builders::addChoice(speed, *range, {24306, kSpeeds, "10 Hz"},
                                     {0, wxALIGN_CENTER_HORIZONTAL | wxRIGHT | wxTOP, 3});

    builders::addSpacer(*speed.sizer, {5, 5}, {0, wxALL | wxALIGN_CENTER_VERTICAL, 0});
    c.m_speed = builders::addKnobBlock(speed, *speed.sizer, tremoloKnob(24307, "Speed")).knob;

    auto* tempo = new wxtyBoxSizer(wxHORIZONTAL);
    speed.sizer->Add(tempo, 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);
    auto* tempoRows = new wxtyBoxSizer(wxVERTICAL);
    tempo->Add(tempoRows, 0, wxALL, 0);
    // Both fields start at the same speed, as 0.1 Hz is 0.1 * 60 = 6 BPM. Their upper ends are
    // different speeds: 400 BPM is about 6.67 Hz, while this field goes up to 10.
    c.speedHz = sections::addSpinRow(
        box, *tempoRows, SpinSpec{24308, "0", wxSize(70, -1), sections::kSpinEnterStyle, 0.1, 10, 0, 0.01}, "Hz");
    c.speedBpm = sections::addSpinRow(
        box, *tempoRows, SpinSpec{24309, "0", wxSize(70, -1), sections::kSpinEnterStyle, 6, 400, 0, 0.5}, "BPM");
    c.tapButton = sections::addButton(box, *tempoRows, 24310, "Tap Tempo", 80, kCentred);
}

void buildTremoloBasicControls(const builders::Scaffold& scaffold, TremoloControls& c) {
    const builders::Group basic = builders::addGroup(scaffold, "Basic Controls", wxVERTICAL, kNone);
    c.basicBox = basic.box;
    wxSizer* row = builders::addRow(basic, kNone);

    auto* left = new wxtyBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    auto* knobs = new wxtyBoxSizer(wxHORIZONTAL);
    left->Add(knobs, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, 0);
    // The knobs stand in the order of these calls, not of their ids, which jump from 24304 to
    // 24311.
    c.m_depth = builders::addKnobBlock(basic, *knobs, tremoloKnob(24303, "Depth")).knob;
    c.m_level = builders::addKnobBlock(basic, *knobs, tremoloKnob(24304, "Level")).knob;
    c.m_shape = builders::addKnobBlock(basic, *knobs, tremoloKnob(24311, "Shape")).knob;
    c.m_mix = builders::addKnobBlock(basic, *knobs, tremoloKnob(24312, "Wet/Dry Mix")).knob;
    buildSpeedControls(basic, *left, c);

    auto* right = new wxtyBoxSizer(wxVERTICAL);
    row->Add(right, 0, wxRIGHT | wxTOP | wxBOTTOM, 5);
    // The knob column is the right column's one vertical sizer; the degrees
    // field and its unit go under the caption in it.
    c.m_right_offset = builders::addKnobBlock(basic, *right, tremoloKnob(24315, "Right Offset")).knob;
    // Fetches the sizer that addKnobBlock has just appended: with one item in the column the index
    // is 1 - 1 = 0. Nothing may be added to the right column between the two lines, because
    // GetSizer() returns null for an item that holds a window or a spacer, and the result is
    // dereferenced at once.
    wxSizer& offset = *right->GetItem(right->GetItemCount() - 1)->GetSizer();
    c.degrees = sections::addSpin(
        *basic.box, offset, {24318, "0", wxSize(60, -1), sections::kSpinEnterStyle, 0, 360, 0, 0.1}, {0, wxALL, 2});
    sections::addText(*basic.box, offset, {"degrees"}, kCentred);
}

}  // namespace

TremoloControls buildTremoloControls(wxWindow& editor) {
    TremoloControls c;
    const builders::Scaffold scaffold = builders::beginScrolledPanel(editor, 24301);
    c.scrolledWindow = scaffold.scrolled;

    // The initial item is taken from the list itself, so it matches an entry exactly, a trailing
    // blank included. front() needs a list that is not empty.
    const sections::ChoiceRow effect = sections::addChoiceRow(
        scaffold, {"Effect Type", kTremoloRowLabelPlace, {24302, kTremoloEffects, kTremoloEffects.front()}});
    c.effectTypeLabel = effect.label;
    c.effectType = effect.choice;

    buildTremoloBasicControls(scaffold, c);

    // No other statement here sets the equaliser's members of c, eqBox among them, which the looks
    // step reads later.
    sections::takeEqualiser(c,
                            sections::addEqualiser(scaffold, {24319, false, -1, {0, wxLEFT | wxRIGHT | wxBOTTOM, 5}}));

    const sections::ChoiceRow routing = sections::addChoiceRow(
        scaffold, {"I/O Routing Option", kTremoloRowLabelPlace, {24330, kTremoloRoutings, kTremoloRoutings.front()}});
    c.routingLabel = routing.label;
    c.routing = routing.choice;

    sections::ExternalControlSpec ext;
    ext.boxId = 24313;
    ext.boxPlace = {0, wxLEFT | wxRIGHT | wxBOTTOM, 5};
    ext.enable = {24331, "", {0, wxRIGHT | wxTOP | wxBOTTOM, 5}};
    ext.midiClock = {24344, "m_ext_midi_clock", {0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5}};
    ext.sourceId = 24332;
    ext.destinationId = 24333;
    ext.destinations = {"Tremolo Speed (default)", "Mapped To Knobs"};
    ext.rangeId = 24334;
    ext.minimumId = 24335;
    ext.legendPlace = {0, wxALL | wxALIGN_CENTER_VERTICAL, 5};
    // The MIDI clock button already has id 24344, so ids counted up from here have room for eight
    // knobs, 24336 to 24343.
    ext.firstKnobId = 24336;
    // This order is not that of the basic knobs, where Level comes second and Shape third.
    ext.headers = {"Depth", "Speed", "Shape", "Level"};
    const sections::ExternalControls built = sections::addExternalControl(scaffold, ext);
    c.extBox = built.group.box;
    c.extSizer = built.group.sizer;
    c.ext_control_enable = built.enable;
    c.m_ext_midi_clock = built.midiClock;
    c.ext_control_source = built.source;
    c.ext_control_dest = built.destination;
    c.control_range = built.range;
    c.control_min = built.minimum;
    // Copied one by one because c.columns is a plain array, which cannot be assigned as a whole.
    for (int n = 0; n < sections::kExtColumnCount; ++n) {
        c.columns[n] = built.columns[static_cast<std::size_t>(n)];
    }

    builders::finishScrolledPanel(scaffold, wxSize(500, 1400));
    return c;
}

// Changes the windows, not the struct. A default TremoloControls holds null pointers, so pass the
// one that buildTremoloControls returned.
void applyTremoloLooks(wxWindow& editor, TremoloControls& controls) {
    sections::setHeadingFont(
        editor, {controls.basicBox, controls.eqBox, controls.extBox, controls.effectTypeLabel, controls.routingLabel});
}

}  // namespace orvel
