#pragma once
// Pictures the program draws from its own files: a resource name ("Buttons/
// CloseButton", "/" as separator, no suffix or extension) plus a visual state
// and the screen's content scale make the file name below the resource folder.
// Callers with a dark variant pick the "DarkMode/" name themselves.
//
// Every resource picture is decoded once, on its first request, and each
// request gets a copy (sharing the pixels until either is changed); GUI
// thread only. Quietly: a missing or damaged file gives an empty image,
// never a log window.

#include <wx/image.h>
#include <wx/string.h>

#include <memory>

// The full path of a resource image: resource folder + "/" + name + state
// suffix ("Pressed" for 2, "Disabled" for 3, "Highlighted" for 4, none for any
// other state) + scale suffix ("@2" for 1 < scale <= 2, "@3" for 2 < scale <= 3,
// none otherwise) + "." + extension. Empty when there is no resource folder.
wxString resourceImagePath(const wxString& name, const wxString& extension, int state, double contentScale);

// The file of resourceImagePath read as PNG, whatever the extension; decoded
// on the path's first request, a copy of that picture on later ones (also of
// a failed read). There is no fallback to the plain name when a state or
// scale file is missing. Never null; the image is empty when the file could
// not be read.
std::unique_ptr<wxImage> loadResourceImage(const wxString& name, const wxString& extension, int state,
                                           double contentScale);
// Drops the decoded pictures: the next request of each reads its file again.
void forgetDecodedResourceImages();

// A copy of `image` scaled with high quality to `width` points at the content
// scale, keeping its aspect ratio: factor = width x scale / image width, in
// single precision, each side truncated. The input is left as it is. Never
// null; empty for a null, empty or zero-sized input and for a result that is
// not at least one pixel (or is absurdly large) on each side.
std::unique_ptr<wxImage> scaleImageToWidth(int width, const wxImage* image, double contentScale);

// Reads a PNG file without logging; empty when it cannot be read.
wxImage loadPngFile(const wxString& path);
