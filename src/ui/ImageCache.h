#pragma once
// Decoded preview images by file path, for pictures the cloud client
// downloads. Each path is read once: a later look-up returns the stored image
// even when the file has changed or gone since, and a path whose first read
// failed stays empty. No size limit, no eviction; GUI thread only, no lock.
//
// The process-wide cache is emptied when the toolkit shuts down (a toolkit
// module does it), so no image outlives the toolkit's clean-up.

#include <wx/image.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

struct ImageCache {
    // Path (8-bit, compared byte by byte) -> image; empty images are failed reads.
    std::unique_ptr<std::map<std::string, wxImage>> images;
};

// Gives the cache a new, empty map.
void createImageCache(ImageCache& cache);

// The image of the file at `path` (PNG), read on the first look-up; a copy that
// shares its pixels with the stored one. Empty when the first read failed. A
// cache without a map gets one.
wxImage getCachedImage(ImageCache& cache, const std::string& path);
// The same, with `read` making the image on the first look-up (for files
// from outside that need a bounded decoder).
wxImage getCachedImage(ImageCache& cache, const std::string& path,
                       const std::function<wxImage(const std::string&)>& read);

// Drops every stored image.
void clearImageCache(ImageCache& cache);

// The process-wide cache, made on first use.
ImageCache& getImageCache();
