#include "cloud/ui/CappedPicture.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

namespace orvel::cloud {

namespace {

unsigned byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

unsigned bigEndian16(std::string_view bytes, std::size_t at) {
    return (byteAt(bytes, at) << 8) | byteAt(bytes, at + 1);
}

unsigned long bigEndian32(std::string_view bytes, std::size_t at) {
    return (static_cast<unsigned long>(bigEndian16(bytes, at)) << 16) | bigEndian16(bytes, at + 2);
}

std::optional<PictureSize> pngSize(std::string_view bytes) {
    // The signature, then the IHDR chunk: length, type, width, height.
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const unsigned long width = bigEndian32(bytes, 16);
    const unsigned long height = bigEndian32(bytes, 20);
    if (width > static_cast<unsigned long>(kMaxPictureSide) || height > static_cast<unsigned long>(kMaxPictureSide)) {
        return PictureSize{kMaxPictureSide + 1, kMaxPictureSide + 1, wxBITMAP_TYPE_PNG};
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height), wxBITMAP_TYPE_PNG};
}

std::optional<PictureSize> jpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8) {
        return std::nullopt;
    }
    // Walks the segments up to the first frame header, which states the size.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (byteAt(bytes, at) != 0xFF) {
            return std::nullopt;
        }
        const unsigned marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) {  // the end, or the scan before any frame header
            return std::nullopt;
        }
        const unsigned length = bigEndian16(bytes, at + 2);
        if (length < 2) {
            return std::nullopt;
        }
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (length < 7 || at + 9 > bytes.size()) {
                return std::nullopt;
            }
            return PictureSize{static_cast<int>(bigEndian16(bytes, at + 7)),
                               static_cast<int>(bigEndian16(bytes, at + 5)), wxBITMAP_TYPE_JPEG};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

void addHandlersOnce() {
    static std::once_flag added;
    std::call_once(added, [] {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        if (wxImage::FindHandler(wxBITMAP_TYPE_JPEG) == nullptr) {
            wxImage::AddHandler(new wxJPEGHandler);
        }
    });
}

}  // namespace

std::optional<PictureSize> pictureHeaderSize(std::string_view bytes) {
    if (auto png = pngSize(bytes)) {
        return png;
    }
    return jpegSize(bytes);
}

wxImage decodeCappedPicture(std::string_view bytes) {
    if (bytes.size() > kMaxPictureBytes) {
        return {};
    }
    const std::optional<PictureSize> size = pictureHeaderSize(bytes);
    if (!size || size->width <= 0 || size->height <= 0 || size->width > kMaxPictureSide ||
        size->height > kMaxPictureSide) {
        return {};
    }
    addHandlersOnce();
    // A broken file is no news for the user: the picture stays empty.
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(stream, size->type) || !image.IsOk() || image.GetWidth() > kMaxPictureSide ||
        image.GetHeight() > kMaxPictureSide) {
        return {};
    }
    return image;
}

wxImage loadCappedPicture(const wxString& path) {
    std::ifstream in(path.utf8_string(), std::ios::binary);
    if (!in) {
        return {};
    }
    std::string bytes;
    bytes.resize(kMaxPictureBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return decodeCappedPicture(bytes);
}

}  // namespace orvel::cloud
