/*
 * Lays out one voice strip of the page from a single table that serves every voice.
 * buildVoiceStrip picks the voice's block of kept controls, has appendRepeated turn the kStrip
 * rows into panel items carrying that voice's ids, and passes them to the panel builder. The rows
 * hold no voice number, so an edit to one shows in the strip of whichever voice is built. A row's
 * keep function casts the created window without a check, so the member it names must have the
 * class that the row's kind creates.
 */
#include "editors/qy9/QY9Layout.h"
#include "editors/qy9/QY9RepeatedItems.h"
#include "editors/qy9/QY9SectionItems.h"

#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/sizer.h>

#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvel::qy9 {

namespace {

namespace b = builders;
using Item = b::PanelItem;

// One line of the strip: everything but the ids is the same for every voice.
using VoiceItem = RepeatedItem<VoiceStripControls>;

const wxSize kWide(160, 20);
// Two halves and the borders between them make one kWide: 79 + 1 + 1 + 79 = 160. kOctavePlace adds
// the pixel on the right and kSemitonePlace the one on the left, so a change to one of these
// numbers needs the others to follow.
const wxSize kHalf(79, 20);
// As wide as the style's 60 x 50 knob, for the controls that stand under one.
const wxSize kSmall(60, 20);
const wxSize kStripDestination(80, 70);
const wxSize kKnob = kNatural;

// Columns 2 to 8 keep to the top of the row; the selectors are centred in it.
const b::Placement kTop{0, wxALL, 0};
const b::Placement kSelector{0, wxALL, 1};
// Side by side, the octave and semitone choices span the width of one selector.
const b::Placement kOctavePlace{0, wxTOP | wxBOTTOM | wxRIGHT, 1};
const b::Placement kSemitonePlace{0, wxLEFT | wxTOP | wxBOTTOM, 1};
// A control standing under a knob's label.
const b::Placement kUnderLabel{0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 1};
const b::Placement kDestinationColumn{0, wxLEFT, 1};

// The strip, left to right: the selector column, the six knob columns (three
// with a control under the label) and the destination column.
const VoiceItem kStrip[] = {
    {Item::beginColumn, kNoId, "", kNatural, kCentredVertically, "", kNoWrap, nullptr},
    {Item::choice, kVoiceSource, "", kWide, kSelector, "", kNoWrap, &keepIn<&VoiceStripControls::source>},
    {Item::choice, kVoiceEnvelope, "", kWide, kSelector, "", kNoWrap, &keepIn<&VoiceStripControls::envelope>},
    {Item::beginRow, kNoId, "", kNatural, kTop, "", kNoWrap, nullptr},
    {Item::choice, kVoiceOctave, "", kHalf, kOctavePlace, "", kNoWrap, &keepIn<&VoiceStripControls::octave>},
    {Item::choice, kVoiceSemitone, "", kHalf, kSemitonePlace, "", kNoWrap, &keepIn<&VoiceStripControls::semitone>},
    {Item::end, kNoId, "", kNatural, {}, "", kNoWrap, nullptr},
    {Item::choice, kVoiceMode, "", kWide, kSelector, "", kNoWrap, &keepIn<&VoiceStripControls::mode>},
    {Item::end, kNoId, "", kNatural, {}, "", kNoWrap, nullptr},

    {Item::knobColumn, kVoiceLevel, "Level", kKnob, kTop, "127", kKnobWrap, &keepIn<&VoiceStripControls::level>},
    {Item::knobColumn, kVoicePan, "Processor Pan", kKnob, kTop, "127", kKnobWrap, &keepIn<&VoiceStripControls::pan>},

    {Item::beginColumn, kNoId, "", kNatural, kTop, "", kNoWrap, nullptr},
    {Item::knobColumn, kVoiceTremolo, "Tremolo", kKnob, kCentred, "0", kNoWrap, &keepIn<&VoiceStripControls::tremolo>},
    {Item::choice, kVoiceTremoloSource, "", kSmall, kUnderLabel, "", kNoWrap,
     &keepIn<&VoiceStripControls::tremoloSource>},
    {Item::end, kNoId, "", kNatural, {}, "", kNoWrap, nullptr},

    {Item::beginColumn, kNoId, "", kNatural, kTop, "", kNoWrap, nullptr},
    {Item::knobColumn, kVoiceDetune, "- Detune +", kKnob, kCentred, "127", kNoWrap,
     &keepIn<&VoiceStripControls::detune>},
    {Item::toggle, kVoiceModulate, "Modulate", kSmall, kUnderLabel, "", kNoWrap,
     &keepIn<&VoiceStripControls::modulate>},
    {Item::end, kNoId, "", kNatural, {}, "", kNoWrap, nullptr},

    {Item::beginColumn, kNoId, "", kNatural, kTop, "", kNoWrap, nullptr},
    {Item::knobColumn, kVoiceFm, "FM", kKnob, kCentred, "0", kKnobWrap, &keepIn<&VoiceStripControls::fm>},
    {Item::choice, kVoiceFmInput, "", kSmall, kUnderLabel, "", kNoWrap, &keepIn<&VoiceStripControls::fmInput>},
    {Item::end, kNoId, "", kNatural, {}, "", kNoWrap, nullptr},

    {Item::knobColumn, kVoiceFiltering, "Filtering", kKnob, kTop, "0", kKnobWrap,
     &keepIn<&VoiceStripControls::filtering>},

    {Item::beginColumn, kNoId, "", kNatural, kDestinationColumn, "", kNoWrap, nullptr},
    {Item::label, kNoId, "Destination", kNatural, kCentred, "", kNoWrap, nullptr},
    {Item::choice, kVoiceDestination, "", kStripDestination, kCentred, "", kNoWrap,
     &keepIn<&VoiceStripControls::destination>},
    {Item::end, kNoId, "", kNatural, {}, "", kNoWrap, nullptr},
};

}  // namespace

// The voice indexes controls.voices directly, so the caller has to pass one that has an entry
// there.
void buildVoiceStrip(const builders::Section& section, int voice, QY9Controls& controls) {
    // Held by reference: the keep callbacks write through it, so the created windows land in the
    // caller's controls and not in a copy.
    VoiceStripControls& strip = controls.voices[static_cast<std::size_t>(voice)];
    std::vector<b::PanelItemSpec> items;
    items.reserve(std::size(kStrip));
    // The template argument is spelled out because Controls cannot be deduced from a plain array
    // passed as a span. The lambda runs just for rows with a place of their own; kNoId rows leave
    // the item's id at its default.
    appendRepeated<VoiceStripControls>(
        items, kStrip, [voice](int which) { return voiceId(voice, static_cast<VoiceId>(which)); }, strip);
    // Table order decides the nesting, since an end closes whatever was opened last. A new
    // beginColumn or beginRow in kStrip therefore needs its own end, or the items after it land
    // inside the wrong group.
    b::buildPanelItems(*section.panel, *section.content, items, qy9PanelStyle());
}

}  // namespace orvel::qy9
