/*
 * Loads the card icons and keeps each resulting bitmap in one map, so repainting a card costs a
 * lookup and no file access. Both getters look up their key and, on a miss, load the PNG and store
 * the result even if it is empty, so a bad file is tried once until clearCardIcons empties the
 * map. The references they return point into that map and end with that call.
 */
#include "device/ui/CardIcons.h"

#include "base/ResourceFolder.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

#include <map>
#include <tuple>

namespace orvel {
namespace {

const char* baseName(CardIcon icon) {
    switch (icon) {
        case CardIcon::Update:
            return "Cards/UpdateIcon";
        case CardIcon::Options:
            return "Cards/OptionsIcon";
        case CardIcon::Editor:
            return "Cards/EditorIcon";
    }
    return "";
}

wxImage loadImage(const wxString& relativeName) {
    const wxString path = resourcePath(relativeName);
    if (path.empty() || !wxFileExists(path)) {
        return {};
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxLogNull quiet;  // a damaged file only means a card without its icon
    wxImage image;
    image.LoadFile(path, wxBITMAP_TYPE_PNG);
    return image;
}

// (small?, icon, size) -> bitmap
using Key = std::tuple<bool, CardIcon, int>;

std::map<Key, wxBitmap>& cache() {
    // Never destroyed: bitmaps must not outlive the toolkit's clean-up at exit.
    static auto* icons = new std::map<Key, wxBitmap>;
    return *icons;
}

}  // namespace

const wxBitmap& deviceCardIcon(CardIcon icon, int size) {
    // The flag keeps this apart from pedalCardIcon: size 16 here is a scaled picture, there the
    // small file as drawn.
    const Key key{false, icon, size};
    auto found = cache().find(key);
    if (found == cache().end()) {
        wxImage image = loadImage(wxString(baseName(icon)) + ".png");
        wxBitmap bitmap;
        // A size of 0 or less stores an empty bitmap, as wxImage::Scale needs positive sizes.
        if (image.IsOk() && size > 0) {
            bitmap = wxBitmap(image.Scale(size, size, wxIMAGE_QUALITY_HIGH));
        }
        found = cache().emplace(key, bitmap).first;
    }
    return found->second;
}

const wxBitmap& pedalCardIcon(CardIcon icon) {
    const Key key{true, icon, 16};
    auto found = cache().find(key);
    if (found == cache().end()) {
        wxImage image = loadImage(wxString(baseName(icon)) + "Small.png");
        found = cache().emplace(key, image.IsOk() ? wxBitmap(image) : wxBitmap()).first;
    }
    return found->second;
}

void clearCardIcons() { cache().clear(); }

}  // namespace orvel
