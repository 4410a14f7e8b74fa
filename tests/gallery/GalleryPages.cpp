/*
 * Holds the table of the gallery's pages, each with a name, a description and the function that
 * builds it, and the layout helpers those functions share. A caller lists the table through
 * galleryPages or looks up one entry with findGalleryPage, then calls the entry's builder with a
 * window and a sizer. The builder creates its controls as children of that window and places them
 * in the sizer, often through labelled, which puts a caption above a row, or addTwoColumns, which
 * runs several section builders side by side. The table is constant, so the lookups share no
 * changing state.
 */
#include "GalleryPages.h"

#include "widgets/ToolkitWrappers.h"

#include <wx/sizer.h>

#include <cstring>

namespace orvel::gallery {

// The builders are defined in the pages' own files and declared here so that the table can take
// their addresses. A new page needs its function in this namespace, outside any unnamed one, a
// declaration here and an entry in the table.
void buildButtonsPage(wxWindow* page, wxSizer* sizer);
void buildPanelsPage(wxWindow* page, wxSizer* sizer);
void buildEditorHeaderPage(wxWindow* page, wxSizer* sizer);
void buildEditorHeaderSplitPage(wxWindow* page, wxSizer* sizer);
void buildKnobsPage(wxWindow* page, wxSizer* sizer);
void buildControlsPage(wxWindow* page, wxSizer* sizer);
void buildGraphsPage(wxWindow* page, wxSizer* sizer);
void buildSlidersPage(wxWindow* page, wxSizer* sizer);
void buildKitEditorPage(wxWindow* page, wxSizer* sizer);
void buildPanePage(wxWindow* page, wxSizer* sizer);
void buildPublishFormsPage(wxWindow* page, wxSizer* sizer);
void buildPublishStatesPage(wxWindow* page, wxSizer* sizer);
void buildPlaceholderPage(wxWindow* page, wxSizer* sizer);
void buildLoginPage(wxWindow* page, wxSizer* sizer);
void buildUserPanelPage(wxWindow* page, wxSizer* sizer);
void buildCloudRowsPage(wxWindow* page, wxSizer* sizer);
void buildCloudBrowserPage(wxWindow* page, wxSizer* sizer);
void buildCloudBrowserStatesPage(wxWindow* page, wxSizer* sizer);
void buildBurnDialogsPage(wxWindow* page, wxSizer* sizer);
void buildHubCellsPage(wxWindow* page, wxSizer* sizer);
void buildGandrelPage(wxWindow* page, wxSizer* sizer);
void buildMacroEditorPage(wxWindow* page, wxSizer* sizer);
void buildPanelImportPage(wxWindow* page, wxSizer* sizer);
void buildOskaranEditorPage(wxWindow* page, wxSizer* sizer);
void buildVelmoraEditorPage(wxWindow* page, wxSizer* sizer);

namespace {

// The name is the key of the lookup and has to be unique, as a second entry with the same name
// would never be found. The order here is the order in which galleryPages gives the pages.
constexpr GalleryPage kPages[] = {
    {"buttons", "tab, image and flat buttons in their states", &buildButtonsPage},
    {"panels", "custom panels with switch and reset link, image views", &buildPanelsPage},
    {"editor-header", "an editor on an emulated hub with its header bar", &buildEditorHeaderPage},
    {"editor-header-split", "the same as the hub editor embeds it (split mode)", &buildEditorHeaderSplitPage},
    {"knobs", "colour knobs and range knobs in their states and colour schemes", &buildKnobsPage},
    {"controls", "choices, toggles, spin controls, meters, information icon, more button", &buildControlsPage},
    {"graphs", "compressor and LFO graphs, a log-axis graph with points, status labels, busy indicator",
     &buildGraphsPage},
    {"sliders", "step sequencer, EQ band sliders, dual and single sliders, band split display", &buildSlidersPage},
    {"kit-editor", "the editor kit's test editor reading an emulated pedal", &buildKitEditorPage},
    {"pane", "the device preset list pane on an emulated pedal and on the emulated hub", &buildPanePage},
    {"publish", "the publish dialog for the synth, the guitar pedal and another model", &buildPublishFormsPage},
    {"publish-states", "the publish dialog waiting (with Cancel) and done", &buildPublishStatesPage},
    {"login-placeholder", "the cloud side while nobody is logged in", &buildPlaceholderPage},
    {"login", "the log-in dialog on its form and waiting with Cancel", &buildLoginPage},
    {"user-panel", "the cloud side's account strip in its four states", &buildUserPanelPage},
    {"cloud-rows", "rows of the cloud browser as each list shows them, one selected", &buildCloudRowsPage},
    {"cloud-browser", "the cloud browser on the tests' service: Community, and My Library with its filter open",
     &buildCloudBrowserPage},
    {"cloud-browser-states", "the cloud browser loading with Cancel, failed with Reload, and finding nothing",
     &buildCloudBrowserStatesPage},
    {"burn", "the burn dialog on an emulated pedal and the pedal choice for a preset on a hub scene",
     &buildBurnDialogsPage},
    {"hub-cells", "five hub scene cells in the hub editor's colours, one selected", &buildHubCellsPage},
    {"gandrel", "the foot controller's editor laid out, without a device", &buildGandrelPage},
    {"macro-editor", "the macro editor on a Continuous Controller and on a System Exclusive message",
     &buildMacroEditorPage},
    {"panel-import", "the location choice of a panel import over the programmed controller's panels",
     &buildPanelImportPage},
    {"oskaran-editor", "the reverb editor laid out on an emulated pedal, engines A and B on basic panels",
     &buildOskaranEditorPage},
    {"velmora-editor", "the delay editor laid out without a device, every control at its start value",
     &buildVelmoraEditorPage},
};

}  // namespace

// A view of the table and not a copy; it stays valid for the whole run because the table has
// static storage.
std::span<const GalleryPage> galleryPages() { return kPages; }

// Compares the whole name, case included, so "editor-header" does not find "editor-header-split".
// An unknown name gives null, which the caller has to check for; the name itself must not be null,
// as strcmp reads it.
const GalleryPage* findGalleryPage(const char* name) {
    for (const GalleryPage& page : kPages) {
        if (std::strcmp(page.name, name) == 0) {
            return &page;
        }
    }
    return nullptr;
}

// Runs the left sections from first to last, then the right ones. The controls are created in that
// order, and as children of one window they also take their default tab order from it. An empty
// list leaves an empty column.
void addTwoColumns(wxWindow* page, wxSizer* sizer, std::initializer_list<BuildSection> left,
                   std::initializer_list<BuildSection> right) {
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* leftColumn = new wxBoxSizer(wxVERTICAL);
    for (BuildSection build : left) {
        build(page, leftColumn);
    }
    auto* rightColumn = new wxBoxSizer(wxVERTICAL);
    for (BuildSection build : right) {
        build(page, rightColumn);
    }
    // The gap of 16 between the columns is the left one's right border, so the page gets no extra
    // margin at its outer edges.
    columns->Add(leftColumn, 0, wxRIGHT, 16);
    columns->Add(rightColumn);
    sizer->Add(columns);
}

// The controls in the row should already be children of the same page, since a sizer places
// windows but does not become their parent. The returned box owns the row, and the caller has to
// add the box to a sizer of its own.
wxSizer* labelled(wxWindow* page, const wxString& label, wxSizer* row) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(new wxtyStaticText(page, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, "staticText"), 0, wxBOTTOM,
             4);
    // Added without a proportion or wxEXPAND, so the row keeps its minimum size even where the
    // caller lets the box grow.
    box->Add(row);
    return box;
}

}  // namespace orvel::gallery
