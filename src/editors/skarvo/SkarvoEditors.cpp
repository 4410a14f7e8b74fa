#include "editors/skarvo/SkarvoEditors.h"

#include "editors/kit/EditorRegistry.h"
#include "editors/skarvo/TY250_Skarvo_Editor.h"

namespace orvel {

void registerSkarvoEditors() {
    // One class for both models, connected directly or offline; the frame
    // passes wxID_ANY and the device (none offline), and the editor learns
    // the model from the device.
    registerEditorFactory("TY250_Skarvo_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY250_Skarvo_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                       creation.device);
    });
}

}  // namespace orvel
