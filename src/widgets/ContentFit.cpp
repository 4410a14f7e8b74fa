#include "widgets/ContentFit.h"

#include "ui/PendingFont.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <map>
#include <unordered_set>
#include <vector>

namespace orvel::fit {

namespace {

// What a GTK choice adds to its widest item (frame, padding and arrow) and
// its height, per font: measured once on a probe, because asking each
// choice makes GTK measure every item of its list.
struct ChoiceParts {
    int extraWidth = 0;
    int height = 0;
};

ChoiceParts choiceParts(wxWindow& parent, const wxFont& font, TextWidths& widths) {
    static std::map<wxString, ChoiceParts> known;
    const wxString key = font.GetNativeFontInfoDesc();
    const auto found = known.find(key);
    if (found != known.end()) {
        return found->second;
    }
    // A long item, so the toolkit's own smallest choice width does not hide
    // what the parts take.
    const wxString probeText = "MMMMMMMMMMMMMMMMMMMMMMMM";
    wxArrayString items;
    items.Add(probeText);
    auto* probe = new wxChoice(&parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, items);
    probe->Hide();
    probe->SetFont(font);
    const wxSize best = probe->GetBestSize();
    ChoiceParts parts{best.x - widths.width(*probe, probeText, font), best.y};
    probe->Destroy();
    known.emplace(key, parts);
    return parts;
}

wxSize choiceSize(wxChoice& choice, TextWidths& widths) {
    const wxFont font = choice.GetFont();
    const ChoiceParts parts = choiceParts(*choice.GetParent(), font, widths);
    // The longest items only: a list of 128 presets would otherwise cost a
    // text layout per item, and a text's width follows its length closely
    // enough that the widest is among the sixteen longest.
    constexpr std::size_t kMeasured = 16;
    std::vector<wxString> items;
    items.reserve(choice.GetCount());
    for (unsigned n = 0; n < choice.GetCount(); ++n) {
        items.push_back(choice.GetString(n));
    }
    if (items.size() > kMeasured) {
        std::partial_sort(items.begin(), items.begin() + kMeasured, items.end(),
                          [](const wxString& a, const wxString& b) { return a.length() > b.length(); });
        items.resize(kMeasured);
    }
    int widest = 0;
    for (const wxString& item : items) {
        widest = std::max(widest, widths.width(choice, item, font));
    }
    // An empty list needs no width beyond what its layout gave it.
    return wxSize(widest > 0 ? widest + parts.extraWidth : 0, parts.height);
}

wxSize textFieldSize(wxTextCtrl& field, TextWidths& widths) {
    const wxSize best = field.GetBestSize();
    const int text = widths.width(field, field.GetValue());
    // The entry's frame and padding around the text, the toolkit's height.
    const int width = text > 0 ? field.GetSizeFromTextSize(text).x : 0;
    return wxSize(width, best.y);
}

bool isContainer(const wxWindow& window) {
    return window.GetSizer() != nullptr || dynamic_cast<const wxPanel*>(&window) != nullptr || window.IsTopLevel();
}

using Grown = std::unordered_set<const wxWindow*>;

// Whether GTK measures the window's text itself (its best size follows the
// font GTK has in effect for it).
bool measuresToolkitText(const wxWindow& window);

// Lays out again only the windows on the way to a control that grew: the
// rest keep the layout they have.
void layOutFrom(wxWindow& window, const Grown& grown) {
    if (window.GetSizer() != nullptr && dynamic_cast<wxScrollHelperBase*>(&window) != nullptr) {
        // A scrolled area lays its content out over its scrolled size: that
        // size grows with the content first, or the next resize would press
        // the grown rows into the old one.
        window.FitInside();
    } else if (window.GetSizer() != nullptr) {
        window.Layout();
    }
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsTopLevel() && grown.count(child) != 0) {
            layOutFrom(*child, grown);
        }
    }
}

// Raises the window's minimum to `need` in each direction it sets; an
// unset direction already takes the window's best size.
bool raiseMinSize(wxWindow& window, const wxSize& need) {
    const wxSize min = window.GetMinSize();
    wxSize grownMin = min;
    if (min.x != wxDefaultCoord && need.x > min.x) {
        grownMin.x = need.x;
    }
    if (min.y != wxDefaultCoord && need.y > min.y) {
        grownMin.y = need.y;
    }
    if (grownMin == min) {
        return false;
    }
    window.SetMinSize(grownMin);
    window.InvalidateBestSize();
    return true;
}

// Whether anything below `window` grew; the windows below it whose own
// subtree grew go into `grown`.
bool growBelow(wxWindow& window, TextWidths& widths, Grown& grown) {
    bool any = false;
    // A copy: measuring a choice makes and destroys a probe beside it.
    const std::vector<wxWindow*> children(window.GetChildren().begin(), window.GetChildren().end());
    for (wxWindow* child : children) {
        if (child->IsTopLevel()) {
            continue;
        }
        bool changed = false;
        if (measuresToolkitText(*child)) {
            // A window just built still measures in the theme's font; in its
            // own it may need more room also where its layout leaves the size
            // to it (a group box's caption, a spin's height).
            changed = orvel::ui::applyPendingFont(*child);
        }
        if (placedBySizer(*child)) {
            changed = raiseMinSize(*child, contentSize(*child, widths)) || changed;
        }
        changed = growBelow(*child, widths, grown) || changed;
        if (placedBySizer(*child) && child->GetSizer() != nullptr &&
            dynamic_cast<wxScrollHelperBase*>(child) == nullptr) {
            // A panel given a layout's size that its grown rows no longer
            // fit grows with them (a scrolled area scrolls instead).
            changed = raiseMinSize(*child, child->ClientToWindowSize(child->GetSizer()->CalcMin())) || changed;
        }
        if (changed) {
            grown.insert(child);
            any = true;
        }
    }
    return any;
}

}  // namespace

int TextWidths::width(const wxWindow& window, const wxString& text) {
    return text.empty() ? 0 : width(window, text, window.GetFont());
}

int TextWidths::width(const wxWindow& window, const wxString& text, const wxFont& font) {
    if (text.empty()) {
        return 0;
    }
    if (!m_font.IsOk() || m_font != font) {
        m_widths.clear();
        m_font = font;
    }
    const auto found = m_widths.find(text);
    if (found != m_widths.end()) {
        return found->second;
    }
    int w = 0;
    int h = 0;
    window.GetTextExtent(text, &w, &h, nullptr, nullptr, &font);
    m_widths.emplace(text, w);
    return w;
}

wxSize textBlockSize(const wxWindow& window, const wxArrayString& lines, const wxSize& padding, const wxFont& font) {
    const wxFont& used = font.IsOk() ? font : window.GetFont();
    int width = 0;
    int height = 0;
    for (const wxString& line : lines) {
        int w = 0;
        int h = 0;
        window.GetTextExtent(line, &w, &h, nullptr, nullptr, &used);
        width = std::max(width, w);
        height += h;
    }
    return wxSize(width + 2 * padding.x, height + 2 * padding.y);
}

bool placedBySizer(const wxWindow& window) { return window.GetContainingSizer() != nullptr; }

namespace {

enum class Kind { choice, spin, textField, native, laidOut, painted };

Kind kindOf(const wxWindow& window) {
    if (dynamic_cast<const wxChoice*>(&window) != nullptr) {
        return Kind::choice;
    }
    if (dynamic_cast<const wxSpinCtrl*>(&window) != nullptr ||
        dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr) {
        return Kind::spin;
    }
    if (const auto* field = dynamic_cast<const wxTextCtrl*>(&window)) {
        return field->IsSingleLine() ? Kind::textField : Kind::laidOut;
    }
    if (dynamic_cast<const wxStaticText*>(&window) != nullptr || dynamic_cast<const wxButton*>(&window) != nullptr ||
        dynamic_cast<const wxToggleButton*>(&window) != nullptr ||
        dynamic_cast<const wxCheckBox*>(&window) != nullptr || dynamic_cast<const wxRadioButton*>(&window) != nullptr ||
        dynamic_cast<const wxComboBox*>(&window) != nullptr || dynamic_cast<const wxSpinButton*>(&window) != nullptr ||
        dynamic_cast<const wxStaticBitmap*>(&window) != nullptr) {
        return Kind::native;
    }
    if (dynamic_cast<const wxControl*>(&window) != nullptr || isContainer(window)) {
        // Lists, notebooks, boxes and panels: their layout sizes them.
        return Kind::laidOut;
    }
    return Kind::painted;
}

bool measuresToolkitText(const wxWindow& window) {
    const Kind kind = kindOf(window);
    // Not a choice: asking its size makes GTK measure every item of its list
    // (`choiceSize` measures the items in the choice's own font instead).
    return kind == Kind::spin || kind == Kind::native || kind == Kind::textField ||
           dynamic_cast<const wxStaticBox*>(&window) != nullptr;
}

}  // namespace

bool measuresContent(const wxWindow& window) { return kindOf(window) != Kind::laidOut; }

wxSize contentSize(wxWindow& window, TextWidths& widths) {
    switch (kindOf(window)) {
        case Kind::choice:
            return choiceSize(static_cast<wxChoice&>(window), widths);
        case Kind::spin:  // entry and both buttons
            return window.GetBestSize();
        case Kind::native:
            if (dynamic_cast<const wxStaticText*>(&window) != nullptr &&
                window.HasFlag(wxST_ELLIPSIZE_START | wxST_ELLIPSIZE_MIDDLE | wxST_ELLIPSIZE_END)) {
                // A text that ends in an ellipsis where it has less room
                // needs only its height.
                return wxSize(0, window.GetBestSize().y);
            }
            return window.GetBestSize();
        case Kind::textField:
            return textFieldSize(static_cast<wxTextCtrl&>(window), widths);
        case Kind::laidOut:
            return window.GetMinSize();
        case Kind::painted:
            // What it reports: the size of its text, or its minimum when it
            // shows none.
            return window.GetBestSize();
    }
    return window.GetMinSize();
}

namespace {

wxRect workAreaOf(const wxWindow& window) {
    const int display = wxDisplay::GetFromWindow(&window);
    return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

// Moves the content of a top-level window into a scrolled area that fills
// it: every child window goes into the area, and so does the window's sizer.
void scrollOverContent(wxWindow& top, const wxSize& room) {
    wxSizer* content = top.GetSizer();
    auto* scroller = new wxScrolledWindow(&top, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxVSCROLL | wxHSCROLL | wxBORDER_NONE, kContentScrollerName);
    const std::vector<wxWindow*> children(top.GetChildren().begin(), top.GetChildren().end());
    for (wxWindow* child : children) {
        if (child != scroller && !child->IsTopLevel()) {
            child->Reparent(scroller);
        }
    }
    top.SetSizer(nullptr, false);
    scroller->SetSizer(content);
    scroller->SetScrollRate(10, 10);
    // The area keeps the window at the room it has when the window fits
    // itself to its sizer again (a pane that opens does).
    scroller->SetMinSize(top.WindowToClientSize(room));
    auto* fill = new wxBoxSizer(wxVERTICAL);
    fill->Add(scroller, 1, wxEXPAND);
    top.SetSizer(fill);
    top.SetSize(room);
    top.Layout();
    scroller->FitInside();
}

}  // namespace

void growToContent(wxWindow& root) {
    TextWidths widths;
    Grown grown;
    if (!growBelow(root, widths, grown)) {
        return;
    }
    if (root.IsTopLevel() && root.GetSizer() != nullptr) {
        // A dialog sized to its old content grows with it, up to the
        // screen's work area.
        const wxSize need = root.ClientToWindowSize(root.GetSizer()->GetMinSize());
        const wxSize now = root.GetSize();
        wxSize wanted(std::max(now.x, need.x), std::max(now.y, need.y));
        const wxRect area = workAreaOf(root);
        wanted.x = std::min(wanted.x, std::max(now.x, area.width));
        wanted.y = std::min(wanted.y, std::max(now.y, area.height));
        if ((need.x > wanted.x || need.y > wanted.y) && root.FindWindow(kContentScrollerName) == nullptr) {
            // Taller or wider than the screen: the rows beyond its edge would
            // be pressed together or out of reach.
            scrollOverContent(root, wanted);
            return;
        }
        if (wanted != now) {
            root.SetSize(wanted);
        }
    }
    layOutFrom(root, grown);
}

void stretchScrolledArea(wxWindow& scrolled) {
    wxSizer* holder = scrolled.GetContainingSizer();
    wxSizerItem* item = holder != nullptr ? holder->GetItem(&scrolled) : nullptr;
    if (item == nullptr) {
        return;
    }
    // Small, but never zero: GTK warns about windows without size.
    scrolled.SetMinSize(wxSize(50, 50));
    scrolled.InvalidateBestSize();
    item->SetProportion(std::max(1, item->GetProportion()));
    item->SetFlag(item->GetFlag() | wxEXPAND);
}

wxFont fittingFont(const wxWindow& window, const wxArrayString& lines, const wxSize& room, const wxFont& font) {
    wxFont tried = font;
    for (;;) {
        const wxSize need = textBlockSize(window, lines, wxSize(0, 0), tried);
        const double points = tried.GetFractionalPointSize();
        if ((need.x <= room.x && need.y <= room.y) || points <= 6) {
            return tried;
        }
        tried.SetFractionalPointSize(std::max(6.0, points - 0.5));
    }
}

wxSize labelSize(const wxWindow& window, const wxString& label, const wxSize& padding) {
    return label.empty() ? wxDefaultSize : textBlockSize(window, wxArrayString(1, &label), padding);
}

const wxFont& FittedFont::get(const wxWindow& window, const wxArrayString& lines, const wxSize& room,
                              const wxFont& font) {
    if (!m_fitted.IsOk() || room != m_room || font != m_font || lines != m_lines) {
        m_fitted = fittingFont(window, lines, room, font);
        m_lines = lines;
        m_room = room;
        m_font = font;
    }
    return m_fitted;
}

void relayoutAround(wxWindow& window) {
    // The windows from the control up to the scrolled area or top-level
    // window that holds it, laid out outermost first so each inner one
    // sees the size the outer gave it.
    std::vector<wxWeakRef<wxWindow>> chain;
    for (wxWindow* w = window.GetParent(); w != nullptr; w = w->GetParent()) {
        chain.emplace_back(w);
        if (w->IsTopLevel() || dynamic_cast<wxScrolledWindow*>(w) != nullptr ||
            dynamic_cast<wxScrolledCanvas*>(w) != nullptr) {
            break;
        }
    }
    if (chain.empty()) {
        return;
    }
    wxWindow* outer = chain.back();
    // A poll that changes many read-outs at once lays their page out once.
    static std::vector<wxWeakRef<wxWindow>> pending;
    std::erase_if(pending, [](const wxWeakRef<wxWindow>& w) { return w.get() == nullptr; });
    if (std::any_of(pending.begin(), pending.end(),
                    [outer](const wxWeakRef<wxWindow>& w) { return w.get() == outer; })) {
        return;
    }
    pending.emplace_back(outer);
    outer->CallAfter([chain, outer] {
        std::erase_if(pending, [outer](const wxWeakRef<wxWindow>& w) { return w.get() == outer; });
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            wxWindow* w = it->get();
            if (w == nullptr || w->GetSizer() == nullptr) {
                continue;
            }
            if (dynamic_cast<wxScrollHelperBase*>(w) != nullptr) {
                // Its scrolled size grows with the content.
                w->FitInside();
            } else {
                w->Layout();
            }
        }
    });
}

}  // namespace orvel::fit
