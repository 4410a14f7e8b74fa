#include "editors/quintar/QuintarEditors.h"

#include "editors/kit/EditorRegistry.h"
#include "editors/quintar/TY253_Quintar_Editor.h"

namespace orvel {

void registerQuintarEditor() {
    // One class for the pedal connected directly and offline (no device);
    // the pedal is never reached through the hub.
    registerEditorFactory("TY253_Quintar_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY253_Quintar_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                        creation.device);
    });
}

}  // namespace orvel
