#pragma once
// The engineering panel's sizer trees as indented text, one line per item:
// proportion, flags, border, then what the item is (a row or column, a group
// box by caption, a window by id, a caption by its text, a spacer by size).
// A test writes the expected tree with the makers below and compares the two
// texts, so a misplaced item shows as a one-line difference. The engine
// groups' boxes are written with the blocks at the end: knob blocks, spin
// lines, filter lines, spacers and modulation sections.

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/window.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test::sizer {

inline std::string flagText(int flags) {
    std::string s;
    const auto add = [&s](const std::string& name) { s += (s.empty() ? "" : "|") + name; };
    if ((flags & wxALL) == wxALL) {
        add("ALL");
    } else {
        for (const auto& [bit, name] : {std::pair{wxLEFT, "LEFT"}, std::pair{wxRIGHT, "RIGHT"}, std::pair{wxTOP, "TOP"},
                                        std::pair{wxBOTTOM, "BOTTOM"}}) {
            if ((flags & bit) != 0) {
                add(name);
            }
        }
    }
    int rest = flags & ~wxALL;
    for (const auto& [bit, name] :
         {std::pair{int(wxEXPAND), "EXPAND"}, std::pair{int(wxALIGN_CENTER_HORIZONTAL), "CH"},
          std::pair{int(wxALIGN_CENTER_VERTICAL), "CV"}, std::pair{int(wxALIGN_RIGHT), "RIGHT-ALIGNED"}}) {
        if ((rest & bit) != 0) {
            add(name);
            rest &= ~bit;
        }
    }
    if (rest != 0) {
        std::ostringstream other;
        other << "0x" << std::hex << rest;
        add(other.str());
    }
    return s.empty() ? "0" : s;
}

// A caption's text on one line (a wrapped caption's lines joined by blanks).
inline std::string oneLine(wxString text) {
    text.Replace("\n", " ");
    return text.utf8_string();
}

// Whether a group box shows its contents, or only its caption and
// orientation (so a frame's outline holds while the groups are filled).
enum class Boxes { withContents, captionOnly };

inline std::string outline(const wxSizer& sizer, Boxes boxes = Boxes::withContents, const std::string& indent = "") {
    std::string s;
    for (const wxSizerItem* item : sizer.GetChildren()) {
        s += indent + "(" + std::to_string(item->GetProportion()) + " " + flagText(item->GetFlag()) + " " +
             std::to_string(item->GetBorder()) + ") ";
        if (const auto* boxSizer = dynamic_cast<const wxStaticBoxSizer*>(item->GetSizer())) {
            s += "box \"" + boxSizer->GetStaticBox()->GetLabel().utf8_string() + "\" " +
                 (boxSizer->GetOrientation() == wxHORIZONTAL ? "row" : "column") + "\n";
            if (boxes == Boxes::withContents) {
                s += outline(*boxSizer, boxes, indent + "  ");
            }
        } else if (const auto* box = dynamic_cast<const wxBoxSizer*>(item->GetSizer())) {
            s += std::string(box->GetOrientation() == wxHORIZONTAL ? "row" : "column") + "\n";
            s += outline(*box, boxes, indent + "  ");
        } else if (item->GetSizer() != nullptr) {
            s += "other sizer\n";
        } else if (const wxWindow* window = item->GetWindow()) {
            s += window->GetId() == wxID_STATIC ? "text \"" + oneLine(window->GetLabel()) + "\"\n"
                                                : "#" + std::to_string(window->GetId()) + "\n";
        } else {
            s += "spacer " + std::to_string(item->GetSpacer().x) + "x" + std::to_string(item->GetSpacer().y) + "\n";
        }
    }
    return s;
}

// The expected outline, written as the sizer tree it describes.
struct Line {
    std::string what;
    int flags;
    int border;
    std::vector<Line> children{};
};
inline Line win(int id, int flags, int border) { return {"#" + std::to_string(id), flags, border}; }
inline Line text(const std::string& label, int flags, int border) { return {"text \"" + label + "\"", flags, border}; }
inline Line spacer(int width, int height, int flags, int border) {
    return {"spacer " + std::to_string(width) + "x" + std::to_string(height), flags, border};
}
inline Line row(int flags, int border, std::vector<Line> children) {
    return {"row", flags, border, std::move(children)};
}
inline Line column(int flags, int border, std::vector<Line> children) {
    return {"column", flags, border, std::move(children)};
}
inline Line box(const std::string& caption, int orientation, int flags, int border, std::vector<Line> children = {}) {
    return {"box \"" + caption + "\" " + (orientation == wxHORIZONTAL ? "row" : "column"), flags, border,
            std::move(children)};
}

// Every item of the panel goes in with proportion 0.
inline std::string render(const std::vector<Line>& lines, const std::string& indent = "") {
    std::string s;
    for (const Line& line : lines) {
        s += indent + "(0 " + flagText(line.flags) + " " + std::to_string(line.border) + ") " + line.what + "\n";
        s += render(line.children, indent + "  ");
    }
    return s;
}

// ---- The engine groups' blocks -------------------------------------------------

inline const int kCentred = wxALL | wxALIGN_CENTER_HORIZONTAL;
inline const int kMiddle = wxALL | wxALIGN_CENTER_VERTICAL;
inline const int kUnder = wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL;
inline const int kAbove = wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL;
inline const int kRightAligned = wxALL | wxALIGN_RIGHT;

// A knob and its caption as they sit in a sizer.
inline std::vector<Line> knobItems(int id, const std::string& caption) {
    return {win(id, kCentred, 0), text(caption, kCentred, 5)};
}
// A knob block whose caption hangs right under the knob, with what stands
// under it in the same column.
inline Line upper(int id, const std::string& caption, std::vector<Line> under = {}, int flags = wxALL) {
    std::vector<Line> items = {win(id, kCentred, 0), text(caption, kUnder, 5)};
    items.insert(items.end(), under.begin(), under.end());
    return column(flags, 0, std::move(items));
}
// A knob block whose caption keeps a border all round, with what stands
// under it in the same column: its own column, added with wxALL and no
// border.
inline Line lower(int id, const std::string& caption, std::vector<Line> under = {}) {
    std::vector<Line> items = knobItems(id, caption);
    items.insert(items.end(), under.begin(), under.end());
    return column(wxALL, 0, std::move(items));
}
// A right-aligned spin line: its caption when given, the spin, its unit when
// given.
inline Line line(const char* caption, int captionBorder, int id, const char* unit = nullptr) {
    std::vector<Line> items;
    if (caption != nullptr) {
        items.push_back(text(caption, kMiddle, captionBorder));
    }
    items.push_back(win(id, kMiddle, 2));
    if (unit != nullptr) {
        items.push_back(text(unit, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5));
    }
    return row(kRightAligned, 0, std::move(items));
}
// A line of a filter section: the line keeps the border, its items none.
inline Line filterLine(const std::string& caption, int id) {
    return row(kRightAligned, 2, {text(caption, kMiddle, 0), win(id, kMiddle, 0)});
}
// The 5 x 5 spacer between a row's groups.
inline Line gap(int border = 5) { return spacer(5, 5, kMiddle, border); }
// A modulation section: its heading, the depth, rate and rate scale knobs,
// and the left/right phase spin.
inline Line modulation(const std::string& heading, int depth, int rate, int scale, int phase) {
    return column(kMiddle, 0,
                  {
                      text(heading, kCentred, 5),
                      row(kCentred, 0, {upper(depth, "Depth"), upper(rate, "Rate"), upper(scale, "Rate Scale")}),
                      row(kCentred, 0, {text("Left/Right Phase ", kMiddle, 5), win(phase, kMiddle, 2)}),
                  });
}

}  // namespace orvel::test::sizer
