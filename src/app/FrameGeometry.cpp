#include "app/FrameGeometry.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace orvel {
namespace {

// The key's text as a decimal number; false when the key is missing or its
// text is not a number that fits an int.
bool readNumber(wxConfigBase& config, const char* key, bool& present, int& value) {
    wxString text;
    if (!config.Read(key, &text)) {
        return false;
    }
    present = true;
    long number = 0;
    if (!text.ToLong(&number, 10) || number < INT_MIN || number > INT_MAX) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

}  // namespace

FrameGeometry FrameGeometry::read(wxConfigBase& config) {
    FrameGeometry geometry;
    int maximized = 0;
    if (readNumber(config, kMaximizedKey, geometry.found, maximized)) {
        geometry.maximized = maximized != 0;
    }
    // A size of zero or less (a hand-edited file) would leave no window to
    // see: it counts as unparsable.
    for (auto [key, size] : {std::pair{kWidthKey, &geometry.width}, std::pair{kHeightKey, &geometry.height}}) {
        int value = 0;
        if (readNumber(config, key, geometry.found, value) && value > 0) {
            *size = value;
        }
    }
    return geometry;
}

wxSize FrameGeometry::sizeWithin(const wxSize& workArea) const {
    const auto held = [](int size, int area) { return area > 0 ? std::min(size, area) : size; };
    return {held(width, workArea.x), held(height, workArea.y)};
}

void FrameGeometry::write(wxConfigBase& config, bool maximized, int width, int height) {
    config.Write(kMaximizedKey, wxString::Format("%d", maximized ? 1 : 0));
    config.Write(kWidthKey, wxString::Format("%d", width));
    config.Write(kHeightKey, wxString::Format("%d", height));
}

}  // namespace orvel
