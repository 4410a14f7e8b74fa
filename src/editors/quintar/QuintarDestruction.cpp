// "Desctruction Mixer": routing mode, ring modulator and the mixer output,
// with what the four nested groups share.

#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarDestructionParts.h"
#include "editors/quintar/QuintarGroupConstants.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <vector>

namespace orvel::quintar {

namespace b = orvel::builders;

namespace destruction {

namespace {

constexpr long kCentredText = wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL;

// Centring goes across the direction of the enclosing sizer: vertical for items in a row,
// horizontal for rows and items stacked in a column. A wxBoxSizer cannot use alignment along its
// own direction.
const b::Placement kInRow{0, wxALIGN_CENTER_VERTICAL | wxALL, 2};
const b::Placement kRow{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2};
const b::Placement kInColumn{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2};

// Each group needs a prefix of its own, since two groups sharing one would ask the editor for the
// same pair of caption windows.
const char* keyPrefix(MixGroup group) {
    switch (group) {
        case MixGroup::ringMod:
            return "ringMod";
        case MixGroup::distortion:
            return "distortion";
        case MixGroup::bitError:
            return "bitError";
        case MixGroup::sampleRate:
            return "sampleRate";
    }
    // Reached only by a value that matches no case. A new group needs a case above, or its keys
    // would be just ".mix.left" and ".mix.right".
    return "";
}

// A caption item whose window is also handed to `keep`.
b::PanelItemSpec keptCaption(const char* text, const wxSize& size, b::Keep keep) {
    b::PanelItemSpec item = b::caption(text, kInRow, kCentredText, size);
    item.keep = std::move(keep);
    return item;
}

}  // namespace

b::PanelStyle style() {
    b::PanelStyle s;
    s.knob = wxColour(255, 182, 0);
    s.text = kWhite;
    s.controlFill = kControlFill;
    s.knobSize = wxSize(60, 50);
    // The same 254 that ratioOf() divides by, so a knob at its top gives a ratio of exactly 1.0.
    s.knobMaximum = 254;
    s.cornerRadius = 5;  // the custom controls' colour option
    return s;
}

b::PanelItemSpec row() { return b::beginRow(kRow); }

b::PanelItemSpec sideCaption(const char* text) { return b::caption(text, kInRow); }

b::PanelItemSpec sideCaption(const char* text, const wxColour& colour) {
    b::PanelItemSpec item = b::caption(text, kInRow);
    // The colour is captured by value because the callback needs a window, which is made only
    // after this function has returned and the caller's reference may be gone.
    item.keep = [colour](wxWindow* window) { window->SetForegroundColour(colour); };
    return item;
}

b::PanelItemSpec groupChoice(TY253_Quintar_Editor& editor, int id, const wxSize& size) {
    return b::choice(id, size, kInRow, keepIn(editor), kChoiceLabel, 0);
}

// One item stands for both the knob and its caption, but the callback receives only the knob, so
// it finds the caption through the parent's child list to colour it. The colour is copied into the
// callback because the default argument is a temporary; the editor is held by reference and must
// outlive the item.
b::PanelItemSpec knobOver(TY253_Quintar_Editor& editor, int id, const char* start, const char* caption,
                          const wxColour& captionColour) {
    b::PanelItemSpec item{.kind = b::PanelItem::knobColumn,
                          .id = id,
                          .text = caption,
                          .size = wxSize(60, 50),
                          .place = {0, wxALIGN_TOP | wxALL, 2},
                          .start = start,
                          .labelTip = "",
                          .keep = [&editor, captionColour](wxWindow* knob) {
                              editor.KeepControl(knob);
                              // The caption is the knob's sibling right after it.
                              wxWindowList& siblings = knob->GetParent()->GetChildren();
                              const auto at = siblings.Find(knob);
                              // Find() gives null for a window that is not in the list and
                              // GetNext() gives null for the last child; the caption's colour is
                              // then left as it was made.
                              if (at != nullptr && at->GetNext() != nullptr) {
                                  at->GetNext()->GetData()->SetForegroundColour(captionColour);
                              }
                          }};
    return item;
}

// For example "ringMod.mix.left". appendMixRow() stores the captions under these keys and
// OnRoutingModeCaptions() looks them up again, so both must build the key here.
std::string leftCaptionKey(MixGroup group) { return std::string(keyPrefix(group)) + ".mix.left"; }
std::string rightCaptionKey(MixGroup group) { return std::string(keyPrefix(group)) + ".mix.right"; }

// Adds a complete row, from row() to b::end(), so the caller must have closed its previous row
// first. The captions start as "Dry" and "Wet" to agree with "Series", the routing mode that
// startDestruction() selects.
void appendMixRow(TY253_Quintar_Editor& editor, b::Items& items, int sliderId, MixGroup group) {
    items.push_back(row());
    items.push_back(keptCaption("Dry", wxSize(20, 22), [&editor, group](wxWindow* window) {
        editor.RememberWindow(leftCaptionKey(group), window);
    }));
    items.push_back(b::withColours(b::singleSlider(sliderId, {.value = 254}, wxSize(80, 30), kInRow, keepIn(editor)),
                                   kWhite, kNestedBackground));
    items.push_back(keptCaption("Wet", wxSize(-1, 22), [&editor, group](wxWindow* window) {
        editor.RememberWindow(rightCaptionKey(group), window);
    }));
    items.push_back(b::end());
}

// Each type has a run of ten words, one per depth: type 2 with depth 3 gives 1102 + 20 + 3 = 1125.
int levelAdjustIndex(int typeSelection, int depthSelection) {
    // Both selections are checked separately because a sum alone would hide a bad depth: type 0
    // with depth 10 would give 1112, which belongs to type 1 with depth 0.
    if (typeSelection < 0 || typeSelection > 3 || depthSelection < 0 || depthSelection > 9) {
        return -1;
    }
    return 1102 + 10 * typeSelection + depthSelection;
}

// Wherever a row here has a user-control parameter, its refresh byte is the same number, so the
// control is shown again from what it sent. Rows whose write names only an index use the default
// rule, enc(ratio): a knob at 127 sends 0.5, or 0x400000. The panel switch is inverted: on sends 0
// to word 178, off sends 0x800000.
std::span<const ControlRow> routingAndRingModRows() {
    // Static, because the returned span only points into the vector and must stay valid after the
    // call.
    static const std::vector<ControlRow> rows = {
        {.id = 25371, .name = "m_dm_panel", .kind = ControlKind::other},
        // "Series" is 1.0, anything else 0; the end captions follow.
        {.id = 25372,
         .name = "m_dm_sp",
         .kind = ControlKind::choice,
         .userParam = 48,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 227, .rule = WordRule::flagInverted}}},
         .refreshByte = 48,
         .afterDsp = OnRoutingModeCaptions},
        {.id = 25373,
         .name = "m_rm_panel",
         .kind = ControlKind::panel,
         .userParam = 51,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 178, .rule = WordRule::flagInverted}}},
         .refreshByte = 51},
        {.id = 25374,
         .name = "m_dm_rm_type",
         .kind = ControlKind::choice,
         .userParam = 52,
         .path = SendPath::twoPaths,
         .refreshByte = 52,
         .special = OnRingModTypeChanged},
        {.id = 25375,
         .name = "m_dm_rm_pitch",
         .kind = ControlKind::knob,
         .userParam = 53,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 173}}},
         .refreshByte = 53},
        {.id = 25376,
         .name = "m_dm_rm_mod",
         .kind = ControlKind::knob,
         .userParam = 54,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 174}}},
         .refreshByte = 54},
        {.id = 25377,
         .name = "m_dm_rm_level",
         .kind = ControlKind::slider,
         .userParam = 55,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 177}}},
         .refreshByte = 55},
    };
    return rows;
}

// The clean toggle has neither a parameter nor a refresh byte, so it writes word 154 whatever the
// box says and is never set from the pedal. For the clean level, the middle position 127 gives 2 *
// 0.5 = 1.0, or 0x800000.
std::span<const ControlRow> mixerOutputRows() {
    static const std::vector<ControlRow> rows = {
        {.id = 25399,
         .name = "m_dm_clean_enable",
         .kind = ControlKind::toggle,
         .path = SendPath::alwaysDsp,
         .writes = {{{.index = 154, .rule = WordRule::flag}}}},
        // 0 to 2.0.
        {.id = 25400,
         .name = "m_dm_clean_level",
         .kind = ControlKind::slider,
         .userParam = 49,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 153, .k = 2}}},
         .refreshByte = 49},
        // Runs the other way: 1.0 at 0, nothing at 254.
        {.id = 25401,
         .name = "m_dm_wd",
         .kind = ControlKind::slider,
         .userParam = 50,
         .path = SendPath::twoPaths,
         .writes = {{{.index = 228, .k = -1, .c = 1}}},
         .refreshByte = 50},
    };
    return rows;
}

}  // namespace destruction

std::span<const ControlRow> destructionRows() {
    static const std::vector<ControlRow> rows = [] {
        std::vector<ControlRow> all;
        // The order of this list is the creation order that callers rely on: the output rows come
        // last, after the four nested groups. A new group's rows function has to be added at its
        // place here, or its controls have no row in the table.
        for (auto part : {destruction::routingAndRingModRows, destruction::distortionRows, destruction::bitErrorRows,
                          destruction::sampleRateRows, destruction::mixerOutputRows}) {
            const std::span<const ControlRow> some = part();
            // The rows are copied, so pointers into this table and into a part's own table are
            // different objects.
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }();
    return rows;
}

// The spacer goes in before the items, so the first row starts below the section header.
void fillDestructionRouting(TY253_Quintar_Editor& editor, wxtyCustomPanel& mixer, wxSizer& mixerSizer) {
    using namespace destruction;
    b::addSectionHeaderSpacer(mixerSizer);
    const b::Items items = {
        row(),
        sideCaption("Routing Mode"),
        groupChoice(editor, 25372, wxSize(100, 22)),
        b::end(),
    };
    b::buildPanelItems(mixer, mixerSizer, items, style());
}

void fillRingMod(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace destruction;
    // The panel must have been given its sizer before this call.
    wxSizer& sizer = *panel.GetSizer();
    b::addSectionHeaderSpacer(sizer);
    // Not const, unlike the item lists of the other two fill functions here, because
    // appendMixRow() still adds to it. The pitch knob starts at "127", the middle of its range,
    // which corresponds to a ratio of 0.5.
    b::Items items = {
        row(),
        sideCaption("Type"),
        groupChoice(editor, 25374),
        b::end(),
        row(),
        knobOver(editor, 25375, "127", "Pitch"),
        knobOver(editor, 25376, "0", "Mod Depth"),
        b::end(),
    };
    // Has to come before buildPanelItems(), which works from the finished list.
    appendMixRow(editor, items, 25377, MixGroup::ringMod);
    b::buildPanelItems(panel, sizer, items, style());
}

// Builds two columns with the mixer as the panel but nestedRow as the sizer. Each b::beginColumn()
// needs its own b::end(), otherwise the second column would be nested in the first. The sliders
// get the mixer's background colour here, not the darker one used behind the nested groups' mix
// sliders.
void fillMixerOutput(TY253_Quintar_Editor& editor, wxtyCustomPanel& mixer, wxSizer& nestedRow) {
    using namespace destruction;
    const b::Placement column{0, wxALIGN_TOP | wxALL, 5};
    const b::Items items = {
        b::beginColumn(column),
        b::toggle(25399, "", wxSize(22, 22), kInColumn, keepIn(editor)),
        b::withColours(
            b::singleSlider(25400, {.value = 0, .vertical = true}, wxSize(30, 130), kInColumn, keepIn(editor)), kWhite,
            kMixerBackground),
        b::caption("Clean", kInColumn, kCentredText, wxSize(-1, 22)),
        b::end(),
        b::beginColumn(column),
        b::caption("Wet", kInColumn, kCentredText, wxSize(-1, 22)),
        b::withColours(
            b::singleSlider(25401, {.value = 254, .vertical = true}, wxSize(30, 130), kInColumn, keepIn(editor)),
            kWhite, kMixerBackground),
        b::caption("Dry", kInColumn, kCentredText, wxSize(-1, 22)),
        b::end(),
    };
    b::buildPanelItems(mixer, nestedRow, items, style());
}

// Call this after the fill functions have made the controls; the two looked up directly below are
// skipped when absent. The order of the names matters, because rows and handlers go by the
// selection number: "Series" must stay 0 for the inverted flag of word 227, and the three ring
// modulator types must match the cases in OnRingModTypeChanged().
void startDestruction(TY253_Quintar_Editor& editor) {
    startChoice(editor, 25372, {"Series", "Parallel"}, 0);
    startChoice(editor, 25374, {"Ring Mod", "Shift Up", "Shift Down"}, 0);
    startSwitchedOff(editor, 25373);
    destruction::startDistortion(editor);
    destruction::startBitError(editor);
    destruction::startSampleRate(editor);
    if (auto* clean = editor.ControlAs<wxtyCustomToggle>(25399)) {
        clean->SetValue(false);
    }
    // By the row's rule 254 stands for the word 1 - 254 / 254 = 0, while position 0 would stand
    // for 1.0.
    if (auto* wetDry = editor.ControlAs<wxtyCustomSingleSlider>(25401)) {
        wetDry->SetValue(254, false);
    }
}

// Needs a handler of its own because the number of words depends on the type. With user controls
// in use the type is a single parameter, so the generic handler does that part; the row lists no
// writes, so the words can only come from the switch below.
void OnRingModTypeChanged(TY253_Quintar_Editor& editor) {
    const ControlRow* row = findControlRow(25374, ControlKind::choice);
    if (row == nullptr) {
        return;
    }
    if (editor.UsesUserControls()) {
        editor.RunGenericHandler(*row);
        return;
    }
    Sequence sequence;
    switch (static_cast<int>(editor.StateOf(*row).value)) {
        case 0:  // "Ring Mod"
            // Word 175 is left out here and keeps its last value; the two shift types set it again
            // themselves.
            sequence.dsp(176, flag(false));
            break;
        case 1:  // "Shift Up"
            sequence.dsp(176, flag(true)).dsp(175, flag(true));
            break;
        case 2:  // "Shift Down"
            sequence.dsp(176, flag(true)).dsp(175, flag(false));
            break;
        // Any other value, such as no selection, leaves the sequence empty, and Submit() is still
        // called with it.
        default:
            break;
    }
    editor.Submit(row->id, 0, sequence);
}

// Relabels both ends of the four mix sliders from the current selection. It sends nothing and can
// be run again at any time with the same result.
void OnRoutingModeCaptions(TY253_Quintar_Editor& editor) {
    const auto* routing = editor.ControlAs<wxtyCustomChoice>(25372);
    // A missing control counts as not "Series", which gives "Min" and "Max".
    const bool series = routing != nullptr && routing->GetSelection() == 0;
    using destruction::MixGroup;
    // A group added to MixGroup must be added to this list too, or its captions would keep their
    // first labels.
    for (MixGroup group : {MixGroup::ringMod, MixGroup::distortion, MixGroup::bitError, MixGroup::sampleRate}) {
        // The cast gives null for a null pointer as well as for another kind of window, so a
        // caption that was not remembered is passed over.
        if (auto* left = dynamic_cast<wxStaticText*>(editor.RememberedWindow(destruction::leftCaptionKey(group)))) {
            left->SetLabel(series ? "Dry" : "Min");
        }
        if (auto* right = dynamic_cast<wxStaticText*>(editor.RememberedWindow(destruction::rightCaptionKey(group)))) {
            right->SetLabel(series ? "Wet" : "Max");
        }
    }
}

}  // namespace orvel::quintar
