/*
 * Turns a live wxSizer and a hand-written tree into the same node type and prints both through one
 * renderer, so the two texts can differ in content but not in formatting. On the live side
 * outlineOf walks the sizer's items recursively and describeSizer hands the nodes to
 * renderOutline; on the expected side the maker functions build the nodes directly. Nothing here
 * asserts or changes a window: the caller compares the strings.
 */
#pragma once
// A section's sizer tree as indented text, one line per item: rows, columns,
// spacers and windows with how each is placed (flags and border). A test
// writes the expected tree with the same makers and compares the two texts,
// so a misplaced control shows as a one-line difference.

#include <wx/sizer.h>
#include <wx/window.h>

#include <string>
#include <utility>
#include <vector>

namespace orvel::test {

inline constexpr int kCentreH = wxALIGN_CENTER_HORIZONTAL;
inline constexpr int kCentreV = wxALIGN_CENTER_VERTICAL;

struct OutlineNode {
    std::string what;  // "row", "column", "spacer WxH", "#id" or "text \"label\""
    int flags = 0;
    int border = 0;
    std::vector<OutlineNode> children{};
};

inline OutlineNode outlineRow(int flags, int border, std::vector<OutlineNode> children) {
    return {"row", flags, border, std::move(children)};
}
inline OutlineNode outlineColumn(int flags, int border, std::vector<OutlineNode> children) {
    return {"column", flags, border, std::move(children)};
}
inline OutlineNode outlineWindow(int id, int flags, int border) { return {"#" + std::to_string(id), flags, border}; }
// The label is taken as it stands, so a line break in it has to be written as a backslash and an
// n, the form escapeLines gives the live label.
inline OutlineNode outlineText(const std::string& label, int flags, int border) {
    return {"text \"" + label + "\"", flags, border};
}
inline OutlineNode outlineSpacer(int width, int height, int flags, int border) {
    return {"spacer " + std::to_string(width) + "x" + std::to_string(height), flags, border};
}

// Names come out in table order, sides first, however the flags were combined:
// wxALIGN_CENTER_VERTICAL | wxLEFT gives "LEFT|CENTRE_V", and 0 gives "-". Bits outside the tables
// add no text.
inline std::string outlineFlags(int flags) {
    struct Name {
        int bit;
        const char* name;
    };
    static const Name names[] = {
        {wxEXPAND, "EXPAND"},           {wxALIGN_CENTER_HORIZONTAL, "CENTRE_H"}, {wxALIGN_CENTER_VERTICAL, "CENTRE_V"},
        {wxALIGN_RIGHT, "RIGHT_ALIGN"}, {wxALIGN_BOTTOM, "BOTTOM_ALIGN"},
    };
    std::string text;
    const auto add = [&text](const char* name) { text += (text.empty() ? "" : "|") + std::string(name); };
    // wxALL is the four side bits together, so the whole mask must match; a plain non-zero test
    // would report wxLEFT alone as ALL.
    if ((flags & wxALL) == wxALL) {
        add("ALL");
    } else {
        for (const Name side :
             {Name{wxLEFT, "LEFT"}, Name{wxRIGHT, "RIGHT"}, Name{wxTOP, "TOP"}, {wxBOTTOM, "BOTTOM"}}) {
            if ((flags & side.bit) != 0) {
                add(side.name);
            }
        }
    }
    for (const Name& n : names) {
        if ((flags & n.bit) == n.bit) {
            add(n.name);
        }
    }
    return text.empty() ? "-" : text;
}

// Each level indents by two blanks: a row with wxALL and border 5 holding window 7 with wxLEFT and
// border 1 gives "row [ALL 5]", then "  #7 [LEFT 1]".
inline void renderOutline(const OutlineNode& node, int depth, std::string& out) {
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + node.what + " [" + outlineFlags(node.flags) + " " +
           std::to_string(node.border) + "]\n";
    for (const OutlineNode& child : node.children) {
        renderOutline(child, depth + 1, out);
    }
}

// The expected items of a sizer, as text.
inline std::string renderOutline(const std::vector<OutlineNode>& items) {
    std::string out;
    for (const OutlineNode& item : items) {
        renderOutline(item, 0, out);
    }
    return out;
}

// Keeps a wrapped label on one line of the outline, which the one-line-per-item form depends on.
inline std::string escapeLines(const wxString& text) {
    std::string out;
    for (const char c : text.utf8_string()) {
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out;
}

inline std::vector<OutlineNode> outlineOf(const wxSizer& sizer) {
    std::vector<OutlineNode> items;
    for (const wxSizerItem* item : sizer.GetChildren()) {
        OutlineNode node{"", item->GetFlag(), item->GetBorder()};
        if (const wxSizer* nested = item->GetSizer()) {
            // Anything that is not a horizontal wxBoxSizer is written as "column", a grid sizer
            // included.
            const auto* box = dynamic_cast<const wxBoxSizer*>(nested);
            node.what = box != nullptr && box->GetOrientation() == wxHORIZONTAL ? "row" : "column";
            node.children = outlineOf(*nested);
        } else if (const wxWindow* window = item->GetWindow()) {
            // Windows with wxID_STATIC share that id, so the label tells them apart.
            node.what = window->GetId() == wxID_STATIC ? "text \"" + escapeLines(window->GetLabel()) + "\""
                                                       : "#" + std::to_string(window->GetId());
        } else {
            const wxSize size = item->GetSpacer();
            node.what = "spacer " + std::to_string(size.x) + "x" + std::to_string(size.y);
        }
        // The makers take no proportion, so an expected item that stretches needs this suffix in
        // its `what`, as in "#7 proportion 1".
        if (item->GetProportion() != 0) {
            node.what += " proportion " + std::to_string(item->GetProportion());
        }
        items.push_back(std::move(node));
    }
    return items;
}

// The items of a sizer as text, for comparing with renderOutline.
inline std::string describeSizer(const wxSizer& sizer) { return renderOutline(outlineOf(sizer)); }

}  // namespace orvel::test
