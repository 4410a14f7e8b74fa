#include "editors/velmora_dravmor/VelmoraEditors.h"

#include "editors/kit/EditorRegistry.h"
#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"

namespace orvel {

void registerVelmoraDravmorEditors() {
    // One class per pedal, for it connected directly, behind the hub (the
    // device is then the hub) and offline (no device); the frame passes the
    // window id.
    registerEditorFactory("TY260_Velmora_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY260_Velmora_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                        creation.device);
    });
    registerEditorFactory("TY263_Dravmor_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY263_Dravmor_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                        creation.device);
    });
}

}  // namespace orvel
