#pragma once
// Small PNG files for the image tests: a temporary folder and plain-coloured
// pictures whose colour tells which file a loader read.

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace orvel::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvel-images-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    wxString wxPath() const { return wxString::FromUTF8(m_path.string()); }

private:
    std::filesystem::path m_path;
};

// Writes a width x height PNG of one colour, making its folders.
inline void writeSolidPng(const std::filesystem::path& file, int width, int height, const wxColour& colour) {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    std::filesystem::create_directories(file.parent_path());
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG)) << file;
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The colour at the middle of the image, as "r,g,b" for readable failures.
inline std::string centreColour(const wxImage& image) {
    if (!image.IsOk()) {
        return "<empty>";
    }
    const int x = image.GetWidth() / 2;
    const int y = image.GetHeight() / 2;
    return std::to_string(image.GetRed(x, y)) + "," + std::to_string(image.GetGreen(x, y)) + "," +
           std::to_string(image.GetBlue(x, y));
}

inline std::string colourText(const wxColour& colour) {
    return std::to_string(colour.Red()) + "," + std::to_string(colour.Green()) + "," + std::to_string(colour.Blue());
}

}  // namespace orvel::test
