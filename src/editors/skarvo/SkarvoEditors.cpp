#include "editors/skarvo/SkarvoEditors.h"

#include "editors/kit/EditorRegistry.h"
#include "editors/skarvo/TY250_Skarvo_Editor.h"
#include "editors/skarvo/TY250_Skarvo_Hub_Editor.h"
#include "widgets/ToolkitWrappers.h"

namespace orvel {

void registerSkarvoEditors() {
    // One class for both models, connected directly or offline; the frame
    // passes wxID_ANY and the device (none offline), and the editor learns
    // the model from the device.
    registerEditorFactory("TY250_Skarvo_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        return new TY250_Skarvo_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                       creation.device);
    });
    // Behind the hub the device is the hub: the pedal's model comes with the
    // creation, and a model 251 names its third knob as the frame asks.
    registerEditorFactory("TY250_Skarvo_Hub_Editor", [](const EditorCreation& creation) -> wxtyEditorBase* {
        auto* editor = new TY250_Skarvo_Hub_Editor(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize,
                                                   wxBORDER_NONE, creation.device);
        editor->SetPedalProduct(creation.model);
        if (!creation.mixKnobCaption.empty() && editor->m_sustainCaption != nullptr) {
            editor->m_sustainCaption->SetLabel(creation.mixKnobCaption);
            editor->m_sustainCaption->GetParent()->Layout();
        }
        return editor;
    });
}

}  // namespace orvel
