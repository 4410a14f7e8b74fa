/*
 * Registers a creation function for each of two editor class names, to be run when an editor is
 * wanted. Each creates its editor under the given parent with default position and size, and
 * returns it as the common base type.
 */
#include "editors/modulation/ModulationEditors.h"

#include "editors/kit/EditorRegistry.h"
#include "editors/modulation/TY24X_Modulation_Editor.h"
#include "editors/modulation/TY24X_Tremolo_Editor.h"

namespace orvel {

namespace {

// A connected pedal's editor takes the row's window id; an offline one lets
// the toolkit choose (-1).
wxWindowID windowIdFor(const EditorCreation& creation) { return creation.device != nullptr ? creation.id : wxID_ANY; }

}  // namespace

void registerModulationEditors() {
    // The model goes in here because one class serves several models; the tremolo editor below
    // takes none.
    registerEditorFactory("TY24X_Modulation_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY24X_Modulation_Editor(creation.parent, windowIdFor(creation), wxDefaultPosition, wxDefaultSize,
                                           wxBORDER_NONE, creation.device, creation.model);
    });
    registerEditorFactory("TY24X_Tremolo_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY24X_Tremolo_Editor(creation.parent, windowIdFor(creation), wxDefaultPosition, wxDefaultSize,
                                        wxBORDER_NONE, creation.device);
    });
}

}  // namespace orvel
