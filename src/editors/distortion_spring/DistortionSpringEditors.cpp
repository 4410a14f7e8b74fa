#include "editors/distortion_spring/DistortionSpringEditors.h"

#include "editors/distortion_spring/TY24X_Distortion_Editor.h"
#include "editors/distortion_spring/TY24X_Spring_Editor.h"
#include "editors/kit/EditorRegistry.h"

namespace orvel {

void registerDistortionSpringEditors() {
    // The frame passes 30244 for a connected pedal (the hub for one behind
    // it) and wxID_ANY offline; the model tells 244-246 apart behind the hub.
    registerEditorFactory("TY24X_Distortion_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY24X_Distortion_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize,
                                           wxBORDER_NONE, creation.device, creation.model);
    });
    // 30247 for a connected pedal, wxID_ANY offline.
    registerEditorFactory("TY24X_Spring_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY24X_Spring_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                       creation.device);
    });
}

}  // namespace orvel
