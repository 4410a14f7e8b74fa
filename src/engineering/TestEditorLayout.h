#pragma once
// The engineering panel's control layout as data. Each part of the panel (the
// top bar, every group box, the bottom rows) is a tree of nodes: sizers
// (rows, columns, group boxes) with the controls and spacers they hold, in
// order. One walk, depth first, creates every window and sizer from the tree,
// so the order windows are created in, the order of the items in each sizer
// and the order the configuration export meets the named controls are all
// the order of the description.
//
// The blocks the groups share (knob block, spin, labelled spin, spin line,
// choice, check, input row, captions) are the makers below; the shared entry
// lists are the k*List arrays. A node that stores its window names the panel
// member by pointer to member, so the members stay ordinary declarations of
// the panel.
//
// Every text a user reads (captions, labels, box captions, choice entries and
// defaults, knob initial texts, tooltips, help texts) goes through the
// toolkit's translation lookup; window names and spin initial texts do not.
// The walk catches nothing: when the toolkit throws, what was made so far
// stays with its parents and the exception leaves the walk.

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/gdicmn.h>

#include <functional>
#include <span>
#include <variant>
#include <vector>

class TY261_Test_Editor;
class wxCheckBox;
class wxSizer;
class wxStaticBox;
class wxStaticBoxSizer;
class wxWindow;
class wxtyButton;
class wxtyChoice;
class wxtyColorKnob;
class wxtyScrolledWindow;
class wxtySlider;
class wxtySpinCtrl;
class wxtySpinCtrlDouble;
class wxtyStaticText;
class wxtyTextCtrl;

namespace orvel::engineering::layout {

template <class W>
using Member = W* TY261_Test_Editor::*;

// The panel member a node's window is kept in, if any.
using WindowMember =
    std::variant<std::monostate, Member<wxtyColorKnob>, Member<wxtySpinCtrlDouble>, Member<wxtySpinCtrl>,
                 Member<wxtyChoice>, Member<wxCheckBox>, Member<wxtyTextCtrl>, Member<wxtyButton>, Member<wxtySlider>,
                 Member<wxtyStaticText>, Member<wxStaticBox>, Member<wxtyScrolledWindow>>;

using Entries = std::span<const char* const>;

// The shared entry lists.
inline constexpr const char* kInputSelectionList[] = {"Digital Input (normal)", "Analog Input (for cascade)"};
inline constexpr const char* kTimeWarpList[] = {"Cubic", "Quadratic", "Linear", "Inv. Quad", "Inv. Cubic"};
inline constexpr const char* kFilterTypeList[] = {"Off-Bypassed", "Low Pass",   "High Pass",
                                                  "Low Shelf ",   "High Shelf", "Band Pass"};
inline constexpr const char* kFilterTypeWithPeakingList[] = {"Off-Bypassed", "Low Pass",  "High Pass", "Low Shelf ",
                                                             "High Shelf",   "Band Pass", "Peaking"};
inline constexpr const char* kTremoloShapeList[] = {"Opto", "Smooth", "Square", "Attack", "Reverse"};
inline constexpr const char* kControlAssignList[] = {"Bass",
                                                     "Output",
                                                     "Diffusion",
                                                     "Reverb Mod Depth",
                                                     "Mod Rate",
                                                     "Pre-Delay Feedback",
                                                     "Pre-Delay Mod Depth",
                                                     "Size",
                                                     "Engine Param 1",
                                                     "Engine Param 2",
                                                     "Engine Param 3",
                                                     "Engine Param 4",
                                                     "Engine Param 5",
                                                     "Engine Default Control"};

enum class Kind {
    items,     // its children go into the enclosing sizer; no sizer of its own
    row,       // a horizontal box sizer
    column,    // a vertical box sizer
    box,       // a static box with a static box sizer; its children are the box's children
    scrolled,  // the scrolled window with its vertical column sizer
    spacer,
    knob,     // a knob and its caption, both into the enclosing sizer
    caption,  // a free caption
    spin,     // real-valued spin control
    intSpin,  // whole-number spin control
    choice,
    check,
    text,
    button,
    slider,
};

// One item of the tree. Fields a kind does not use stay at their defaults;
// the makers below fill the ones each kind reads.
struct Node {
    Kind kind = Kind::items;
    int id = wxID_ANY;
    // How the item goes into its sizer (every item with proportion 0).
    int flags = wxALL;
    int border = 0;
    // The window name; null keeps the toolkit's default ("staticText",
    // "choice", "check", "button", "text", "slider", "groupBox").
    const char* name = nullptr;
    // A caption's or knob caption's text, a check's or button's label, a box's
    // caption.
    const char* label = nullptr;
    // A knob's initial text (its value and tooltip), a spin's initial text, a
    // choice's default entry.
    const char* initial = nullptr;
    double minimum = 0;
    double maximum = 0;
    double value = 0;
    double increment = 1;
    // The window size; a spacer's size; the scrolled window's minimum size.
    wxSize size = wxDefaultSize;
    long style = 0;
    // A caption's wrap width (0: not wrapped).
    int wrap = 0;
    // A knob's caption: style, wrap width, flags and border.
    long captionStyle = wxALIGN_CENTRE;
    int captionWrap = 60;
    int captionFlags = wxALL | wxALIGN_CENTER_HORIZONTAL;
    int captionBorder = 5;
    // Box sizer orientation of a group box.
    int orientation = wxVERTICAL;
    Entries entries{};
    bool checked = false;
    bool hidden = false;
    bool disabled = false;
    // A knob's caption disabled (`disabled` on a knob disables the knob only).
    bool captionDisabled = false;
    // Knob colours; invalid means not set.
    wxColour foreground{};
    wxColour background{};
    // A spin's help text, also its tooltip.
    const char* help = nullptr;
    // A tooltip on its own (a spin showing its start value, for one).
    const char* toolTip = nullptr;
    WindowMember member{};
    // A box's sizer, kept for the boxes that are filled after the walk.
    Member<wxStaticBoxSizer> sizerMember = nullptr;
    // Keeps the window where a member pointer cannot reach (an element of
    // a member array); called right after `member` is set.
    std::function<void(TY261_Test_Editor&, wxWindow&)> keep{};
    std::vector<Node> children{};
};

// Creates the windows and sizers of `node` under `parent`, adding the item to
// `sizer`, and stores the node's window in its panel member.
void build(TY261_Test_Editor& panel, wxWindow& parent, wxSizer& sizer, const Node& node);

// ---- Makers -------------------------------------------------------------

// Items centred across a column or along a row, with a border all round.
inline const int kCentreH = wxALL | wxALIGN_CENTER_HORIZONTAL;
inline const int kCentreV = wxALL | wxALIGN_CENTER_VERTICAL;

Node items(std::vector<Node> children);
Node row(int flags, int border, std::vector<Node> children);
Node column(int flags, int border, std::vector<Node> children);
Node spacer(int width, int height, int flags, int border);

struct BoxSpec {
    const char* caption = nullptr;
    int orientation = wxVERTICAL;
    int flags = wxALL;
    int border = 0;
    Member<wxStaticBox> member = nullptr;
    Member<wxStaticBoxSizer> sizer = nullptr;
};
Node box(const BoxSpec& spec, std::vector<Node> children);

// A knob of 60 x 60, created with 0..255 and 127, and its caption. The
// initial text, when given, sets the value and becomes the tooltip; both
// colours are set (`background` invalid: the same as `colour`).
struct KnobSpec {
    int id = wxID_ANY;
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* initial = nullptr;
    wxColour colour{};
    wxColour background{};
    Member<wxtyColorKnob> member = nullptr;
    // The caption: centred or not, wrap width (0 none), flags and border.
    bool centred = true;
    int wrap = 60;
    int captionFlags = wxALL | wxALIGN_CENTER_HORIZONTAL;
    int captionBorder = 5;
    // Knob and caption hidden (each still in its sizer, taking no room).
    bool hidden = false;
    // The knob disabled, or only its caption; the other stays enabled.
    bool disabled = false;
    bool captionDisabled = false;
};
// The knob and its caption, into the enclosing sizer.
Node knob(const KnobSpec& spec);
// The knob block: a column (added with `flags`, border 0) holding the knob,
// its caption and then `under`.
Node knobBlock(const KnobSpec& spec, std::vector<Node> under = {}, int flags = wxALL);

struct SpinSpec {
    int id = wxID_ANY;
    const char* name = nullptr;
    const char* initial = nullptr;
    double minimum = 0;
    double maximum = 0;
    double value = 0;
    double increment = 1;
    // 0 keeps the default width.
    int width = 60;
    const char* help = nullptr;
    const char* toolTip = nullptr;
    Member<wxtySpinCtrlDouble> member = nullptr;
    int flags = wxALL;
    int border = 0;
};
Node spin(const SpinSpec& spec);

struct CaptionSpec {
    const char* text = nullptr;
    int flags = wxALL;
    int border = 5;
    long style = 0;
    int wrap = 0;
    int width = -1;
    const char* name = nullptr;
    Member<wxtyStaticText> member = nullptr;
    bool hidden = false;
    bool disabled = false;
};
Node caption(const CaptionSpec& spec);
// A caption (style 0, not wrapped) and then the spin, into the enclosing
// sizer.
Node labelledSpin(const char* text, int captionFlags, int captionBorder, const SpinSpec& spec);
// A row: a caption when `text` is given, the spin, a unit caption when
// `unit` is given; `itemFlags`/`itemBorder` place the captions.
Node spinLine(int flags, int border, const char* text, const SpinSpec& spec, const char* unit = nullptr,
              int itemFlags = wxALL | wxALIGN_CENTER_VERTICAL, int itemBorder = 0);

// A filter section's line: its caption and spin, right-aligned in the
// section's column.
Node filterLine(const char* text, const SpinSpec& spec);

struct ChoiceSpec {
    int id = wxID_ANY;
    const char* name = nullptr;
    Entries entries{};
    // The default entry; null selects nothing.
    const char* initial = nullptr;
    int width = -1;
    Member<wxtyChoice> member = nullptr;
    int flags = wxALL;
    int border = 5;
};
Node choice(const ChoiceSpec& spec);

struct CheckSpec {
    int id = wxID_ANY;
    const char* label = nullptr;
    bool checked = false;
    const char* name = nullptr;
    Member<wxCheckBox> member = nullptr;
    int flags = wxALL;
    int border = 5;
    bool hidden = false;
};
Node check(const CheckSpec& spec);

// ---- Lines the engine groups share ----

// A caption or heading hung under what stands above it: no border on top.
inline const int kBelow = wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL;
// A unit caption after its spin.
inline const int kUnit = wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL;

// A spin of whole steps, 70 wide, starting on the number its initial text
// shows; `help`, when given, is also its tooltip.
SpinSpec wholeSpin(int id, const char* name, const char* initial, double minimum, double maximum,
                   Member<wxtySpinCtrlDouble> member, const char* help = nullptr);
// A column's heading.
Node heading(const char* text, int flags = kBelow, int border = 5, int width = -1);
// A right-aligned line of a lengths, modulation, rate or scaling column: its
// caption when it has one (border `captionBorder`), the spin (border 2) and
// its unit caption when it has one.
Node unitLine(const char* text, int captionBorder, SpinSpec spec, const char* unit = nullptr);

// The time block that opens an engine group: the time knob, and under its
// caption the group's own time-warp choice (starting on "Linear"), the
// caption "Scale" and the 60-wide scale spin.
struct TimeBlockSpec {
    KnobSpec knob;
    int warpId = wxID_ANY;
    const char* warpName = nullptr;
    Member<wxtyChoice> warpMember = nullptr;
    SpinSpec scale;
};
Node timeBlock(TimeBlockSpec spec);

// The row that ends the common group and the engine groups: the white input
// knobs, then a column with "Use Left as Right Dry", optionally "Mono Output
// Mode", the caption "Input Selection" and the input-selection choice.
struct InputRowSpec {
    KnobSpec left;
    KnobSpec right;
    // Without an id the group has no stereo blend knob.
    KnobSpec blend{};
    KnobSpec direct;
    CheckSpec useLeft;
    // Without an id the group has no mono output check.
    CheckSpec mono{};
    ChoiceSpec selection;
    int flags = wxALL;
    int border = 0;
    int columnFlags = wxALL;
};
Node inputRow(InputRowSpec spec);

}  // namespace orvel::engineering::layout
