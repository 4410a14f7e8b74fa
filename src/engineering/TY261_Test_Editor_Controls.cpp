// The engineering panel's frame: the top bar, the scrolled column with the
// fourteen group boxes (each group's contents come from its own description)
// and the bottom rows. Built once, by Create, through the layout walk.

#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"
#include "engineering/TestEditorLayout.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>
#include <wx/statbox.h>

#include <utility>
#include <vector>

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

// An entry's position is the index the choice control reports for it: "Orsolo" is 0, "Lo-Fi" is 1
// and "Comb" is 12. Inserting or moving an entry therefore shifts the index of those behind it.
// topBar preselects by text, so its "Orsolo" has to stay equal to an entry here.
constexpr const char* kAlgorithmList[] = {"Orsolo", "Lo-Fi",           "Pitch Single", "Pitch Double", "Tremolo",
                                          "Echo",   "Yelvin",          "Reverse",      "Hall L",       "Laser",
                                          "Plate",  "Outboard Spring", "Comb"};
// The number that starts an entry equals its index, from "1 - mono to stereo" at 1 to "6 - pre
// loop" at 6, with "Auto" at 0. An entry added in the middle breaks that match unless the later
// texts are renumbered.
constexpr const char* kRoutingList[] = {
    "Auto",          "1 - mono to stereo", "2 - stereo", "3 - mono left to right dry", "4 - sum to mono",
    "5 - dual mono", "6 - pre loop"};
// Text and index agree here too: "7" sits at index 7, and the eleven entries cover 0 to 10.
constexpr const char* kParam70List[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
// bottomRows preselects "Pre-Delay Tap Tempo" here and "Reverb Hold" in the next list by their
// text, so renaming either means changing the initial value there as well.
constexpr const char* kFootswitchList[] = {"Pre-Delay Tap Tempo", "Modulation Tap Tempo", "Tremolo Tap Tempo",
                                           "PD & Mod Tap",        "Latching Reverb Hold", "Latching Pre-Delay Hold"};
constexpr const char* kHoldList[] = {
    "Reverb Hold", "Pre-Delay Hold", "Pre-Delay Build", "Pitch Shift Down", "Pitch Shift Up", "Swap", "Add"};

// Puts the border on four sides and centres the item across a horizontal row. The border's width
// is not part of the flags; it goes in separately as .border.
const int kBarItem = wxALL | wxALIGN_CENTER_VERTICAL;

// Returns a description; no window exists until build walks it. The children run from left to
// right. The algorithm choice leaves out wxLEFT because the caption before it already has 5 pixels
// on its right: the gap is 5, where wxALL would make it 10. The last two choices give no initial
// text, so buildChoice selects nothing in them.
Node topBar() {
    return row(wxALL, 0,
               {
                   caption({.text = "Reverb Algorithm", .flags = kBarItem, .border = 5}),
                   choice({.id = ids::kProgramType,
                           .name = "m_program_type",
                           .entries = kAlgorithmList,
                           .initial = "Orsolo",
                           .member = &P::m_program_type,
                           .flags = wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL,
                           .border = 5}),
                   {.kind = Kind::text,
                    .id = ids::kLogText,
                    .flags = kBarItem,
                    .border = 0,
                    .size = wxSize(100, -1),
                    .member = &P::logText},
                   {.kind = Kind::text,
                    .id = ids::kValueText,
                    .flags = kBarItem,
                    .border = 5,
                    .size = wxSize(60, -1),
                    .member = &P::valueText},
                   {.kind = Kind::button,
                    .id = ids::kForceAll,
                    .flags = kBarItem,
                    .border = 2,
                    .label = "Force All",
                    .size = wxSize(60, -1)},
                   check({.id = ids::kForceOnAlgChange,
                          .label = "Force on Alg Change",
                          .checked = true,
                          .member = &P::forceOnAlgChangeCheck,
                          .flags = kBarItem,
                          .border = 5}),
                   {.kind = Kind::button,
                    .id = ids::kSave,
                    .flags = kBarItem,
                    .border = 2,
                    .label = "Save",
                    .size = wxSize(50, -1),
                    .member = &P::saveButton},
                   {.kind = Kind::button,
                    .id = ids::kLoad,
                    .flags = kBarItem,
                    .border = 2,
                    .label = "Load",
                    .size = wxSize(50, -1),
                    .member = &P::loadButton},
                   choice({.id = ids::kRouting,
                           .entries = kRoutingList,
                           .member = &P::routingChoice,
                           .flags = kBarItem,
                           .border = 5}),
                   choice({.id = ids::kParam70,
                           .entries = kParam70List,
                           .member = &P::param70Choice,
                           .flags = kBarItem,
                           .border = 5}),
               });
}

// One group box of the scrolled column: its caption, sizer orientation, how
// it is added, the member it is kept in, and its contents.
struct GroupBox {
    const char* caption;
    // Direction of the contents inside the box: wxVERTICAL stacks the nodes, wxHORIZONTAL sets
    // them side by side.
    int orientation;
    int flags;
    int border;
    // Panel member that receives the box window once it is built, not the sizer inside it.
    Member<wxStaticBox> member;
    // A function rather than a finished vector, so the nodes are made afresh whenever groupBoxes
    // runs.
    std::vector<Node> (*contents)();
};

// Table rows become boxes from top to bottom of the scrolled column, so moving a row moves its
// group on screen. Rows with wxEXPAND stretch to the column's width; the others, such as "Tremolo
// Controls", keep the width their contents need.
std::vector<Node> groupBoxes() {
    // The values are matched to GroupBox's fields by position. Orientation, flags and border are
    // all ints, so swapping two of them still compiles and shows up only in the layout.
    const GroupBox groups[] = {
        {"Common Controls", wxVERTICAL, wxALL | wxEXPAND, 0, &P::m_common_box, commonControls},
        {"Lo-Fi Controls - Duck and Swell", wxHORIZONTAL, wxALL | wxEXPAND, 0, &P::m_lofi_duck_swell_box,
         lofiDuckSwellControls},
        {"Lo-Fi Controls Destructive", wxHORIZONTAL, wxALL | wxEXPAND, 5, &P::m_lofi_destructive_box,
         lofiDestructiveControls},
        {"Lo-Fi Controls - Vocal Formant", wxHORIZONTAL, wxALL | wxEXPAND, 5, &P::m_lofi_formant_box,
         lofiFormantControls},
        {"Tremolo Controls", wxHORIZONTAL, wxALL, 5, &P::m_tremolo_box, tremoloControls},
        {"Pitch Shift Controls - Detune", wxHORIZONTAL, wxALL | wxEXPAND, 5, &P::m_pitch_detune_box,
         pitchDetuneControls},
        {"Pitch Sequencer", wxHORIZONTAL, wxALL | wxEXPAND, 5, &P::m_pitch_sequencer_box, pitchSequencerControls},
        {"Double Pitch Shift Controls", wxHORIZONTAL, wxALL, 5, &P::m_pitch_double_box, pitchDoubleControls},
        {"Yelvin Controls", wxHORIZONTAL, wxALL | wxEXPAND, 5, &P::m_spring_box, springControls},
        {"Reverse Controls", wxVERTICAL, wxALL, 5, &P::m_reverse_box, reverseControls},
        {"Hall L Controls", wxVERTICAL, wxALL, 5, &P::m_hall_box, hallControls},
        {"Laser Verb Controls", wxVERTICAL, wxALL, 5, &P::m_laser_box, laserControls},
        {"Plate Controls", wxVERTICAL, wxALL, 5, &P::m_plate_box, plateControls},
        {"Comb Controls", wxVERTICAL, wxALL, 5, &P::m_comb_box, combControls},
    };
    std::vector<Node> boxes;
    for (const GroupBox& g : groups) {
        // A row whose contents pointer is null still gives a box, with its caption and no
        // children.
        boxes.push_back(box({.caption = g.caption,
                             .orientation = g.orientation,
                             .flags = g.flags,
                             .border = g.border,
                             .member = g.member},
                            g.contents != nullptr ? g.contents() : std::vector<Node>{}));
    }
    return boxes;
}

// One text field and one slider on a centred line. The slider runs from 0 to 255, starts at 0 and
// is 200 pixels wide. The member types keep the two members apart, but the ids are both plain
// ints, so the compiler would not notice them swapped.
Node timerLine(int textId, Member<wxtyTextCtrl> text, int sliderId, Member<wxtySlider> slider) {
    return row(wxALL | wxALIGN_CENTER_HORIZONTAL, 5,
               {
                   {.kind = Kind::text, .id = textId, .flags = kBarItem, .border = 5, .member = text},
                   {.kind = Kind::slider,
                    .id = sliderId,
                    .flags = kBarItem,
                    .border = 5,
                    .minimum = 0,
                    .maximum = 255,
                    .value = 0,
                    .size = wxSize(200, -1),
                    .style = wxSL_HORIZONTAL,
                    .member = slider},
               });
}

// Three rows, top to bottom. The effect number's start is given twice, as the text "0" and as the
// number 0, because build passes both to the spin control; change them together. The two control
// choices share one list and differ in their initial entry.
std::vector<Node> bottomRows() {
    // The initialiser list copies its nodes into the vector, children included, so Node has to
    // stay copyable.
    return {
        row(wxALL, 5,
            {
                {.kind = Kind::button,
                 .id = ids::kCreateConfiguration,
                 .flags = kBarItem,
                 .border = 5,
                 .label = "Create Configuration",
                 .member = &P::createConfigButton},
                caption({.text = "Effect Number", .flags = kBarItem, .border = 5}),
                {.kind = Kind::intSpin,
                 .id = ids::kEffectNumber,
                 .flags = kBarItem,
                 .border = 5,
                 .initial = "0",
                 .minimum = 0,
                 .maximum = 100,
                 .value = 0,
                 .size = wxSize(50, -1),
                 .style = wxSP_ARROW_KEYS,
                 .member = &P::effectNumberSpin},
                caption({.text = "Default Footswitch Action", .flags = kBarItem, .border = 5}),
                choice({.id = ids::kFootswitchAssign,
                        .name = "m_footswitch_assign",
                        .entries = kFootswitchList,
                        .initial = "Pre-Delay Tap Tempo",
                        .member = &P::m_footswitch_assign,
                        .flags = kBarItem,
                        .border = 5}),
                choice({.id = ids::kHoldAssign,
                        .name = "m_hold_assign",
                        .entries = kHoldList,
                        .initial = "Reverb Hold",
                        .member = &P::m_hold_assign,
                        .flags = kBarItem,
                        .border = 5}),
            }),
        row(wxALL, 5,
            {
                caption({.text = "Control 1 Assign", .flags = kBarItem, .border = 5}),
                choice({.id = ids::kControl1Assign,
                        .name = "m_control1_assign",
                        .entries = kControlAssignList,
                        .initial = "Bass",
                        .member = &P::m_control1_assign,
                        .flags = kBarItem,
                        .border = 5}),
                caption({.text = "Control 2 Assign", .flags = kBarItem, .border = 5}),
                choice({.id = ids::kControl2Assign,
                        .name = "m_control2_assign",
                        .entries = kControlAssignList,
                        .initial = "Reverb Mod Depth",
                        .member = &P::m_control2_assign,
                        .flags = kBarItem,
                        .border = 5}),
            }),
        row(wxALL, 5,
            {
                column(kBarItem, 5,
                       {
                           check({.id = ids::kRunTimer,
                                  .label = "Run Timer",
                                  .member = &P::m_run_timer,
                                  .flags = wxALL | wxALIGN_CENTER_HORIZONTAL,
                                  .border = 5}),
                           timerLine(ids::kTimerText1, &P::m_timer_text_1, ids::kTimerSlider1, &P::m_timer_slider_1),
                           timerLine(ids::kTimerText2, &P::m_timer_text_2, ids::kTimerSlider2, &P::m_timer_slider_2),
                           timerLine(ids::kTimerText3, &P::m_timer_text_3, ids::kTimerSlider3, &P::m_timer_slider_3),
                       }),
            }),
    };
}

// Order on screen: the group boxes, the bottom rows, then the large text field.
Node scrolledColumn() {
    std::vector<Node> column = groupBoxes();
    // The loop keeps the temporary vector alive until it ends, so its nodes can be moved out
    // instead of copied.
    for (Node& bottom : bottomRows()) {
        column.push_back(std::move(bottom));
    }
    // The width of -1 leaves the horizontal size to wxEXPAND, while 600 fixes the starting height.
    column.push_back({.kind = Kind::text,
                      .id = ids::kConfigText,
                      .flags = wxALL | wxEXPAND,
                      .border = 5,
                      .size = wxSize(-1, 600),
                      .style = wxTE_MULTILINE,
                      .member = &P::configText});
    // buildScrolled applies this size as the window's minimum after the children are in place; it
    // does not reach the window's constructor.
    return {.kind = Kind::scrolled,
            .id = ids::kScrolledWindow,
            .flags = wxALL | wxEXPAND,
            .border = 0,
            .size = wxSize(820, 8000),
            .member = &P::scrolledWindow,
            .children = std::move(column)};
}

}  // namespace

}  // namespace orvel::engineering::layout

// Creates the controls and fills the panel members that the descriptions name, so code using those
// members has to run afterwards. A second call would add another set of windows and point the
// members at the new ones.
void TY261_Test_Editor::CreateControls() {
    namespace layout = orvel::engineering::layout;
    // SetSizer hands the sizer to the panel, which deletes it later; nothing here may free it.
    auto* panelSizer = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(panelSizer);
    // The panel is passed twice: first as the object whose members are filled, then as the parent
    // window. The bar goes in before the scrolled column and outside it, so it stays in place
    // while the column scrolls.
    layout::build(*this, *this, *panelSizer, layout::topBar());
    layout::build(*this, *this, *panelSizer, layout::scrolledColumn());
}
