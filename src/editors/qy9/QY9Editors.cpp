#include "editors/qy9/QY9Editors.h"

#include "editors/kit/EditorRegistry.h"
#include "editors/qy9/TY249_QY9_Editor.h"

namespace orvel {

void registerQY9Editor() {
    // One class for the pedal connected directly, behind the hub (the device
    // is then the hub) and offline (no device); the frame passes the window
    // id.
    registerEditorFactory("TY249_QY9_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY249_QY9_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                    creation.device);
    });
    registerLorivanPresetImport([](wxtyEditorBase& editor, rapidxml::xml_node<>* preset) {
        if (auto* qy9 = dynamic_cast<TY249_QY9_Editor*>(&editor)) {
            qy9->ImportLorivanPreset(preset);
        }
    });
}

}  // namespace orvel
