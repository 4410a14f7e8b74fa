#include "editors/vandrimel/VandrimelEditors.h"

#include "editors/kit/EditorRegistry.h"

#include <wx/collpane.h>

using orvel::vandrimel::kJvtBassDescriptor;
using orvel::vandrimel::kJvtDescriptor;

wxIMPLEMENT_DYNAMIC_CLASS(TY227_JVT_Editor, wxtyEditorBase);
wxIMPLEMENT_DYNAMIC_CLASS(TY228_JVT_Bass_Editor, wxtyEditorBase);

// clang-format off
wxBEGIN_EVENT_TABLE(TY227_JVT_Editor, VandrimelEditor)
    EVT_COLLAPSIBLEPANE_CHANGED(22711, VandrimelEditor::OnAdvancedPaneChanged)
wxEND_EVENT_TABLE();

wxBEGIN_EVENT_TABLE(TY228_JVT_Bass_Editor, VandrimelEditor)
    EVT_COLLAPSIBLEPANE_CHANGED(22811, VandrimelEditor::OnAdvancedPaneChanged)
wxEND_EVENT_TABLE();
// clang-format on

TY227_JVT_Editor::TY227_JVT_Editor() : VandrimelEditor(kJvtDescriptor) {}
TY227_JVT_Editor::TY227_JVT_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                   wxtyUsbDevice* device)
    : VandrimelEditor(kJvtDescriptor, parent, id, pos, size, style, device) {}

TY228_JVT_Bass_Editor::TY228_JVT_Bass_Editor() : VandrimelEditor(kJvtBassDescriptor) {}
TY228_JVT_Bass_Editor::TY228_JVT_Bass_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                             long style, wxtyUsbDevice* device)
    : VandrimelEditor(kJvtBassDescriptor, parent, id, pos, size, style, device) {}

namespace orvel {

namespace {

template <class Editor>
void registerClass(const char* className) {
    registerEditorFactory(className, [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                          creation.device);
    });
}

}  // namespace

void registerVandrimelEditors() {
    registerClass<TY227_JVT_Editor>(kJvtDescriptor.className);
    registerClass<TY228_JVT_Bass_Editor>(kJvtBassDescriptor.className);
}

}  // namespace orvel
