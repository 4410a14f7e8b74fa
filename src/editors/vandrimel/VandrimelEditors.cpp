/*
 * Turns the shared editor frame into eight concrete classes and enters each in the editor factory
 * under its descriptor's class name. The macro gives each class two constructors: the default one
 * leaves the window uncreated, while the full one, which the factory uses, builds the page at
 * once. Behaviour stays in VandrimelEditor, so a class here differs only in its descriptor and
 * pane id.
 */
#include "editors/vandrimel/VandrimelEditors.h"

#include "editors/kit/EditorRegistry.h"

#include <wx/collpane.h>

namespace vandrimel = orvel::vandrimel;

// The class of a model: its descriptor, and the advanced pane's changed event
// in a static entry at the pane's id (written out, as the toolkit's tables
// need a constant).
#define ORVEL_VANDRIMEL_EDITOR_IMPLEMENTATION(Name, descriptor, paneId)                                  \
    wxIMPLEMENT_DYNAMIC_CLASS(Name, wxtyEditorBase);                                                     \
    wxBEGIN_EVENT_TABLE(Name, VandrimelEditor)                                                           \
        EVT_COLLAPSIBLEPANE_CHANGED(paneId, VandrimelEditor::OnAdvancedPaneChanged) wxEND_EVENT_TABLE(); \
    Name::Name() : VandrimelEditor(descriptor) {}                                                        \
    Name::Name(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,      \
               wxtyUsbDevice* device)                                                                    \
        : VandrimelEditor(descriptor, parent, id, pos, size, style, device) {}

// The id must equal the descriptor's paneId(), or the pane's event misses the handler and the
// minimum size stops following it. Its last two digits are the pane's place in creation order:
// effect, six knobs, gate, mode and target make the pane 11th (22011); nine knobs without a gate
// make it 13th (22313).
ORVEL_VANDRIMEL_EDITOR_IMPLEMENTATION(TY220_Pirrow_Editor, vandrimel::kPirrowDescriptor, 22011)
ORVEL_VANDRIMEL_EDITOR_IMPLEMENTATION(TY221_Pirrow_Bass_Editor, vandrimel::kPirrowBassDescriptor, 22111)
ORVEL_VANDRIMEL_EDITOR_IMPLEMENTATION(TY223_Cavell_Editor, vandrimel::kCavellDescriptor, 22313)
ORVEL_VANDRIMEL_EDITOR_IMPLEMENTATION(TY224_Wendric_Editor, vandrimel::kWendricDescriptor, 22413)
ORVEL_VANDRIMEL_EDITOR_IMPLEMENTATION(TY225_Orsolo_Editor, vandrimel::kOrsoloDescriptor, 22513)
ORVEL_VANDRIMEL_EDITOR_IMPLEMENTATION(TY226_Tembra_Editor, vandrimel::kTembraDescriptor, 22613)
ORVEL_VANDRIMEL_EDITOR_IMPLEMENTATION(TY227_JVT_Editor, vandrimel::kJvtDescriptor, 22711)
ORVEL_VANDRIMEL_EDITOR_IMPLEMENTATION(TY228_JVT_Bass_Editor, vandrimel::kJvtBassDescriptor, 22811)

#undef ORVEL_VANDRIMEL_EDITOR_IMPLEMENTATION

namespace orvel {

namespace {

// The descriptor supplies only the lookup name; the editor built uses the one fixed in its own
// constructor. A mismatched pair would compile and open another model's page.
template <class Editor>
void registerClass(const vandrimel::VandrimelDescriptor& descriptor) {
    registerEditorFactory(descriptor.className, [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                          creation.device);
    });
}

}  // namespace

// Model 222 has no entry.
void registerVandrimelEditors() {
    registerClass<TY220_Pirrow_Editor>(vandrimel::kPirrowDescriptor);
    registerClass<TY221_Pirrow_Bass_Editor>(vandrimel::kPirrowBassDescriptor);
    registerClass<TY223_Cavell_Editor>(vandrimel::kCavellDescriptor);
    registerClass<TY224_Wendric_Editor>(vandrimel::kWendricDescriptor);
    registerClass<TY225_Orsolo_Editor>(vandrimel::kOrsoloDescriptor);
    registerClass<TY226_Tembra_Editor>(vandrimel::kTembraDescriptor);
    registerClass<TY227_JVT_Editor>(vandrimel::kJvtDescriptor);
    registerClass<TY228_JVT_Bass_Editor>(vandrimel::kJvtBassDescriptor);
}

}  // namespace orvel
