#pragma once
// Pictures downloaded from the cloud service (the user's avatar, the
// creators' photos) are decoded only when the file and the size its header
// states are within bounds: a hostile or broken file cannot make the
// program allocate without limit or spend long decoding. PNG and JPEG only.

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvel::cloud {

inline constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
inline constexpr int kMaxPictureSide = 2048;

struct PictureSize {
    int width = 0;
    int height = 0;
    wxBitmapType type = wxBITMAP_TYPE_INVALID;
};

// The size and format a PNG or JPEG header states; none for another format
// or a header that does not read.
std::optional<PictureSize> pictureHeaderSize(std::string_view bytes);

// The picture, or an invalid image when the file is too large, is no PNG or
// JPEG, states a side of 0 or above kMaxPictureSide, or does not decode.
wxImage decodeCappedPicture(std::string_view bytes);
// The same for a file: at most kMaxPictureBytes are read.
wxImage loadCappedPicture(const wxString& path);

}  // namespace orvel::cloud
