// The "editor-header" and "editor-header-split" pages: a small editor on an
// emulated hub, with the header bar the editor base puts above editors that
// reach their pedal through the hub; the split page shows it as the hub
// editor embeds it.

#include "GalleryPages.h"
#include "editors/kit/wxtyEditorBase.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/sizer.h>

namespace orvel::gallery {

namespace {

class GalleryEditor : public wxtyEditorBase {
public:
    GalleryEditor(wxWindow* parent, bool split) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(900, 180), wxBORDER_NONE);
        SetDevice(galleryDevice("164"));
        auto* sizer = new wxtyFlexGridSizer(2, 1, 0, 0);  // the header goes above the content
        sizer->AddGrowableCol(0);
        sizer->AddGrowableRow(0);
        SetSizer(sizer);
        auto* panel = new wxtyCustomPanel(this, wxID_ANY, wxDefaultPosition, wxSize(880, 120),
                                          wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE, "Master Controls",
                                          true, true);
        panel->SetBackgroundColour(IsDarkAppearance() ? wxColour(60, 60, 60) : wxColour(200, 200, 200));
        sizer->Add(panel, 1, wxEXPAND | wxALL, 10);
        CreateHubHeader();
        SetHubHeaderSceneName("Evening Set");
        SetSplitEditorMode(split);
    }
    ~GalleryEditor() override { StopPolling(); }
};

void buildEditorHeader(wxWindow* page, wxSizer* sizer, bool split) {
    auto* editor = new GalleryEditor(page, split);
    editor->SetMinSize(wxSize(900, 180));
    sizer->Add(editor, 1, wxEXPAND);
}

}  // namespace

void buildEditorHeaderPage(wxWindow* page, wxSizer* sizer) { buildEditorHeader(page, sizer, false); }
void buildEditorHeaderSplitPage(wxWindow* page, wxSizer* sizer) { buildEditorHeader(page, sizer, true); }

}  // namespace orvel::gallery
