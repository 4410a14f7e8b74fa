// Downloaded pictures are decoded only within their bounds: a header that
// states a huge size, an oversized file, another format or a broken file
// gives an empty picture, never a long decode or a large allocation.

#include "cloud/ui/CappedPicture.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <string>

namespace {

using orvel::cloud::decodeCappedPicture;
using orvel::cloud::pictureHeaderSize;

// The picture is one flat colour, encoded in memory, so no test needs a file. wxImage takes
// ownership of a handler it is given and keeps it for the rest of the run, so the lookup comes
// first and later calls for the same type add nothing.
std::string encoded(int width, int height, wxBitmapType type) {
    if (wxImage::FindHandler(type) == nullptr) {
        wxImage::AddHandler(type == wxBITMAP_TYPE_PNG ? static_cast<wxImageHandler*>(new wxPNGHandler)
                                                      : static_cast<wxImageHandler*>(new wxJPEGHandler));
    }
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 40, 120, 200);
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A PNG whose header states `width` x `height` (big-endian in IHDR).
std::string withStatedPngSize(std::string png, unsigned width, unsigned height) {
    for (int i = 0; i < 4; ++i) {
        // A PNG starts with an 8-byte signature, then the 4-byte length and 4-byte name of IHDR,
        // which puts the width at byte 16 and the height at byte 20. The highest byte goes first:
        // 2049 is 0x0801 and becomes 00 00 08 01.
        png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
    }
    return png;
}

TEST(CappedPicture, PicturesWithinTheBoundsDecode) {
    for (const wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG}) {
        // The sides differ so that a reader that swaps width and height fails.
        const std::string bytes = encoded(48, 32, type);
        const auto size = pictureHeaderSize(bytes);
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, 48);
        EXPECT_EQ(size->height, 32);
        EXPECT_EQ(size->type, type);
        const wxImage image = decodeCappedPicture(bytes);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(48, 32));
    }
}

TEST(CappedPicture, EverythingOutsideTheBoundsGivesAnEmptyPicture) {
    const std::string png = encoded(16, 16, wxBITMAP_TYPE_PNG);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The byte strings holding zeros are built with an explicit length, because a plain literal
    // would end at its first zero. Adding the whole limit in zeros to a real PNG puts the file
    // over it by the size of that PNG, whatever the limit is.
    const Case cases[] = {
        {"a stated width far above the limit", withStatedPngSize(png, 100000, 16)},
        {"a stated height just above the limit", withStatedPngSize(png, 16, 2049)},
        {"a stated side of 0", withStatedPngSize(png, 0, 16)},
        {"a file above the size limit", png + std::string(orvel::cloud::kMaxPictureBytes, '\0')},
        {"another format", std::string("GIF89a\x10\x00\x10\x00", 10) + std::string(40, '\0')},
        {"a cut-off file", png.substr(0, png.size() / 2)},
        {"a JPEG that ends before its frame header", std::string("\xFF\xD8\xFF\xE0\x00\x10", 6)},
        {"nothing", std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(decodeCappedPicture(c.bytes).IsOk());
    }
}

}  // namespace
