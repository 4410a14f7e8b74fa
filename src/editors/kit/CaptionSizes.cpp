#include "editors/kit/CaptionSizes.h"

#include <wx/font.h>

#include <map>
#include <tuple>

namespace orvel::builders {
namespace {

struct CaptionKey {
    wxString text;  // a caption, or a list's items
    long style = 0;
    int width = wxDefaultCoord;
    int height = wxDefaultCoord;
    // The font the text takes from its parent.
    wxString font;

    bool operator<(const CaptionKey& other) const {
        return std::tie(text, style, width, height, font) <
               std::tie(other.text, other.style, other.width, other.height, other.font);
    }
};

// GUI thread only, as every window.
std::map<CaptionKey, wxSize>& measuredCaptions() {
    static std::map<CaptionKey, wxSize> measured;
    return measured;
}

std::map<CaptionKey, wxSize>& measuredLists() {
    static std::map<CaptionKey, wxSize> measured;
    return measured;
}

// Made at a given size and without its automatic resize, the toolkit's
// text measures nothing while it is made (it would measure with the font it
// starts with, again with the one it takes from its parent, and for its
// initial size); the style it was asked for is back once it stands.
wxtyStaticText* makeUnmeasured(wxWindow* parent, wxWindowID id, const wxString& label, const wxSize& size, long style,
                               const wxString& name, const wxColour& foreground) {
    auto* text =
        new wxtyStaticText(parent, id, label, wxDefaultPosition, size, style | wxST_NO_AUTORESIZE, name, foreground);
    text->SetWindowStyleFlag(style);
    return text;
}

// A list's key: its items one after the other, each ended by a separator no
// caption holds.
wxString itemsKey(const wxArrayString& items) {
    wxString key;
    for (const wxString& item : items) {
        key << item << wxUniChar(0x1F);
    }
    return key;
}

// The size the toolkit's creation gives a window it measured as `best`: the
// given components, the measured ones for the rest.
wxSize initialSize(const wxSize& given, const wxSize& best) {
    return {given.x != wxDefaultCoord ? given.x : best.x, given.y != wxDefaultCoord ? given.y : best.y};
}

}  // namespace

wxtyChoice* makeChoice(wxWindow* parent, wxWindowID id, const wxSize& size, const wxArrayString& items, long style,
                       const wxString& name) {
    if (size.IsFullySpecified() || parent == nullptr) {
        return new wxtyChoice(parent, id, wxDefaultPosition, size, items, style, wxDefaultValidator, name);
    }
    CaptionKey key{itemsKey(items), style, size.x, size.y, parent->GetFont().GetNativeFontInfoDesc()};
    std::map<CaptionKey, wxSize>& measured = measuredLists();
    const auto found = measured.find(key);
    if (found == measured.end()) {
        auto* choice = new wxtyChoice(parent, id, wxDefaultPosition, size, items, style, wxDefaultValidator, name);
        // With its items: the measure its first layout would make.
        measured.emplace(std::move(key), choice->GetBestSize());
        return choice;
    }
    const wxSize best = found->second;
    auto* choice =
        new wxtyChoice(parent, id, wxDefaultPosition, initialSize(size, best), items, style, wxDefaultValidator, name);
    choice->SetMinSize(size);
    choice->CacheBestSize(best);
    return choice;
}

wxtyStaticText* makeStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxSize& size, long style,
                               const wxString& name, const wxColour& foreground) {
    if (size.IsFullySpecified() || parent == nullptr || (style & wxST_NO_AUTORESIZE) != 0) {
        // Nothing to spare: measured once at most.
        return new wxtyStaticText(parent, id, label, wxDefaultPosition, size, style, name, foreground);
    }
    CaptionKey key{label, style, size.x, size.y, parent->GetFont().GetNativeFontInfoDesc()};
    std::map<CaptionKey, wxSize>& measured = measuredCaptions();
    const auto found = measured.find(key);
    if (found == measured.end()) {
        auto* text = new wxtyStaticText(parent, id, label, wxDefaultPosition, size, style, name, foreground);
        measured.emplace(std::move(key), text->GetBestSize());
        return text;
    }
    const wxSize best = found->second;
    wxtyStaticText* text = makeUnmeasured(parent, id, label, initialSize(size, best), style, name, foreground);
    // Its best size is measured when the layout first asks, as a font the
    // toolkit has not taken yet (one the text inherits) makes the measure
    // at creation too small: the sizing rule measures again once GTK took it.
    text->SetMinSize(size);
    text->InvalidateBestSize();
    return text;
}

}  // namespace orvel::builders
