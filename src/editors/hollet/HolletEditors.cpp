#include "editors/hollet/HolletEditors.h"

#include "editors/hollet/TY163_Hollet_Editor.h"
#include "editors/hollet/TY230_Hollet_Editor.h"
#include "editors/kit/EditorRegistry.h"

namespace orvel {

void registerHolletEditor() {
    // The 163 panel has no factory entry; reading its class record here
    // keeps it in the program, so the toolkit finds the class by name.
    wxASSERT(wxCLASSINFO(TY163_Hollet_Editor)->IsKindOf(wxCLASSINFO(wxtyEditorBase)));
    // One class for the device connected directly and offline (the offline
    // page sets its own style afterwards).
    registerEditorFactory("TY230_Hollet_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY230_Hollet_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                       creation.device);
    });
}

}  // namespace orvel
