#pragma once
// The main window's saved size and maximised state in the per-user
// configuration: "maximized" ("1" or "0"), "frameWidth" and "frameHeight"
// (decimal texts). A missing file or missing keys mean the first start.

#include <wx/confbase.h>
#include <wx/gdicmn.h>

namespace orvel {

struct FrameGeometry {
    static constexpr int kDefaultWidth = 1200;
    static constexpr int kDefaultHeight = 650;
    static constexpr const char* kMaximizedKey = "maximized";
    static constexpr const char* kWidthKey = "frameWidth";
    static constexpr const char* kHeightKey = "frameHeight";

    // Any of the three keys was present.
    bool found = false;
    // "maximized" parsed as a non-zero number.
    bool maximized = false;
    // The saved sizes; a missing or unparsable text, or a size below 1, keeps
    // the default.
    int width = kDefaultWidth;
    int height = kDefaultHeight;

    static FrameGeometry read(wxConfigBase& config);
    // The saved size held to the screen's work area: a size saved on a
    // larger screen, or edited by hand, must still open a window the user
    // can see whole and resize (the toolkit would open it off screen).
    wxSize sizeWithin(const wxSize& workArea) const;
    // Writes the three keys ("%d"); the file is written when the
    // configuration object is flushed or destroyed.
    static void write(wxConfigBase& config, bool maximized, int width, int height);
};

}  // namespace orvel
