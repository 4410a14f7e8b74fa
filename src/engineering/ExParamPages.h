#pragma once
// The extended parameter pages: the boxes at the bottom of the spring,
// reverse and hall groups that list further engine parameters, one row each
// (a name label, one edit control, a description). Every page is built by one
// routine of the panel from a description of the page; this header holds that
// description, the conversion of a row's value into its words, the lookup of
// a row by its control, and the rows of the pages as data.

#include "engineering/ExParamInfo.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

class TY261_Test_Editor;
class wxCommandEvent;
class wxSpinDoubleEvent;
class wxStaticBox;
class wxStaticBoxSizer;
class wxWindow;

namespace orvel::engineering {

// How a page makes the control of one kind of row, and who handles it.
struct ExKindSpec {
    using SpinHandler = void (TY261_Test_Editor::*)(wxSpinDoubleEvent&);
    using ChoiceHandler = void (TY261_Test_Editor::*)(wxCommandEvent&);

    ExParamKind kind;
    // The spin control's range at creation, its step and its decimals; not
    // used by a choice.
    double minValue = 0;
    double maxValue = 0;
    double increment = 0;
    unsigned decimals = 0;
    // The range is then set to the row's own minimum and maximum.
    bool rangeFromRow = false;
    // A spin kind's handler takes the spin event, the choice kind's the
    // choice event; it is bound for the control's own id.
    std::variant<SpinHandler, ChoiceHandler> handler;
};

// One page: where its rows go, where its row and control lists are kept,
// the size of its controls, the kinds it accepts (a row of any other kind is
// a fault in the page's table) and how its controls are named ("%d" is the
// row's position).
struct ExPageSpec {
    wxStaticBox* TY261_Test_Editor::*box;
    wxStaticBoxSizer* TY261_Test_Editor::*sizer;
    std::vector<ExParamInfo> TY261_Test_Editor::*rows;
    std::vector<wxWindow*> TY261_Test_Editor::*controls;
    wxSize controlSize;
    std::span<const ExKindSpec> kinds;
    const char* nameFormat;
};

// One word of a row: the parameter index and the 32-bit word sent to it.
struct ExParamWord {
    int index;
    std::uint32_t word;
    bool operator==(const ExParamWord&) const = default;
};

// The words a row of `kind` at `paramIndex` sends for the value v, in the
// order they go out: a fraction's fixed-point word; an integer's or a tap
// length's (v × 43200) whole part, cut toward zero; an angle's cosine word at
// the index, then its sine word one (a mix angle) or two (a phase angle)
// further on, with π taken as 3.14159; a choice's position.
std::vector<ExParamWord> exParamWords(ExParamKind kind, int paramIndex, double v);

// The position of the first control whose window id is `id`; -1 for none.
int exControlPosition(std::span<wxWindow* const> controls, int id);

// A row of a page's table as written: what differs from row to row.
struct ExRowText {
    const char* name;
    int index;
    ExParamKind kind;
    double defaultValue;
};

// The name labels' colours, one band of rows per stage of an engine: a band
// takes the rows after the previous band's last up to its own.
struct ExColourBand {
    int lastRow;
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

// A page's rows from its table: each row's colour from its band and its
// description from `describe` (given the row's position), with the range
// 0 to 1 and no items.
std::vector<ExParamInfo> exRows(std::span<const ExRowText> table, std::span<const ExColourBand> bands,
                                wxString (*describe)(int row));

// The spring page's 55 rows, in page order.
std::vector<ExParamInfo> springExRows();
// The reverse page's 66 rows, in page order.
std::vector<ExParamInfo> reverseExRows();
// The hall page's 42 rows, in page order: the choices list the eight LFO
// outputs.
std::vector<ExParamInfo> hallExRows();

}  // namespace orvel::engineering
