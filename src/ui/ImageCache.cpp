#include "ui/ImageCache.h"

#include "ui/ResourceImages.h"

#include <wx/module.h>

void createImageCache(ImageCache& cache) { cache.images = std::make_unique<std::map<std::string, wxImage>>(); }

wxImage getCachedImage(ImageCache& cache, const std::string& path) {
    return getCachedImage(cache, path, [](const std::string& file) { return loadPngFile(wxString::FromUTF8(file)); });
}

wxImage getCachedImage(ImageCache& cache, const std::string& path,
                       const std::function<wxImage(const std::string&)>& read) {
    if (!cache.images) {
        createImageCache(cache);
    }
    auto found = cache.images->find(path);
    if (found == cache.images->end()) {
        // Kept even when the read failed, so a bad file is not read again on every refresh.
        found = cache.images->emplace(path, read(path)).first;
    }
    return found->second;
}

void clearImageCache(ImageCache& cache) {
    if (cache.images) {
        cache.images->clear();
    }
}

ImageCache& getImageCache() {
    static ImageCache cache = [] {
        ImageCache made;
        createImageCache(made);
        return made;
    }();
    return cache;
}

namespace {

// Empties the process-wide cache during the toolkit's clean-up: a static's
// destructor would run later, after the toolkit is gone.
class ImageCacheModule : public wxModule {
public:
    bool OnInit() override { return true; }
    void OnExit() override { clearImageCache(getImageCache()); }

private:
    wxDECLARE_DYNAMIC_CLASS(ImageCacheModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(ImageCacheModule, wxModule);

}  // namespace
