#include "ui/ResourceImages.h"

#include "base/ResourceFolder.h"

#include <wx/log.h>
#include <wx/module.h>

#include <map>

namespace {

// Far beyond any picture the program shows; keeps the toolkit's pixel
// arithmetic (int) and the allocation in range for odd scales.
constexpr double kLargestSide = 16384.0;

const char* stateSuffix(int state) {
    switch (state) {
        case 2:
            return "Pressed";
        case 3:
            return "Disabled";
        case 4:
            return "Highlighted";
        default:
            return "";
    }
}

const char* scaleSuffix(double contentScale) {
    if (contentScale > 1.0 && contentScale <= 2.0) {
        return "@2";
    }
    if (contentScale > 2.0 && contentScale <= 3.0) {
        return "@3";
    }
    return "";
}

}  // namespace

wxString resourceImagePath(const wxString& name, const wxString& extension, int state, double contentScale) {
    return orvel::resourcePath(name + stateSuffix(state) + scaleSuffix(contentScale) + "." + extension);
}

wxImage loadPngFile(const wxString& path) {
    wxImage image;
    if (path.empty()) {
        return image;
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxLogNull quiet;  // a missing picture is drawn as nothing, not reported to the user
    if (!image.LoadFile(path, wxBITMAP_TYPE_PNG, -1)) {
        image = wxImage();  // no half-read pixels from a damaged file
    }
    return image;
}

namespace {

// Every resource file's picture, decoded on its first request. A window
// asks for the same few pictures again and again (25 cloud rows with the
// same buttons, each appearance change); a copy that shares the pixels costs
// nothing, and the toolkit unshares them before any change to a copy.
std::map<wxString, wxImage>& decodedResources() {
    static std::map<wxString, wxImage> decoded;
    return decoded;
}

// Empties the cache during the toolkit's clean-up: a static's destructor
// would run later, after the toolkit is gone.
class ResourceImageModule : public wxModule {
public:
    bool OnInit() override { return true; }
    void OnExit() override { decodedResources().clear(); }

private:
    wxDECLARE_DYNAMIC_CLASS(ResourceImageModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(ResourceImageModule, wxModule);

}  // namespace

std::unique_ptr<wxImage> loadResourceImage(const wxString& name, const wxString& extension, int state,
                                           double contentScale) {
    const wxString path = resourceImagePath(name, extension, state, contentScale);
    if (path.empty()) {
        return std::make_unique<wxImage>();
    }
    std::map<wxString, wxImage>& decoded = decodedResources();
    auto found = decoded.find(path);
    if (found == decoded.end()) {
        // A file that could not be read is not tried again on every request.
        found = decoded.emplace(path, loadPngFile(path)).first;
    }
    return std::make_unique<wxImage>(found->second);
}

void forgetDecodedResourceImages() { decodedResources().clear(); }

std::unique_ptr<wxImage> scaleImageToWidth(int width, const wxImage* image, double contentScale) {
    auto scaled = std::make_unique<wxImage>();
    if (image == nullptr || !image->IsOk() || image->GetWidth() <= 0 || image->GetHeight() <= 0) {
        return scaled;
    }
    const double target = static_cast<double>(width) * contentScale;
    if (!(target >= 1.0 && target <= kLargestSide)) {  // also false for NaN
        return scaled;
    }
    const float factor = static_cast<float>(target) / static_cast<float>(image->GetWidth());
    const float newWidth = static_cast<float>(image->GetWidth()) * factor;
    const float newHeight = static_cast<float>(image->GetHeight()) * factor;
    if (!(newWidth >= 1.0F && newHeight >= 1.0F && newHeight <= kLargestSide)) {
        return scaled;
    }
    *scaled = image->Scale(static_cast<int>(newWidth), static_cast<int>(newHeight), wxIMAGE_QUALITY_HIGH);
    return scaled;
}
