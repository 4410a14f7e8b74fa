#pragma once
// The registered editor classes of the Vandrimel line, one per model, each
// the line's frame with its model's descriptor, and their registration with
// the editor factory.

#include "editors/vandrimel/VandrimelEditor.h"

// A model's class: the toolkit creates it by name, and its static event
// table binds the advanced pane at the model's own id.
#define ORVEL_VANDRIMEL_EDITOR_CLASS(Name)                                                        \
    class Name : public VandrimelEditor {                                                         \
    public:                                                                                       \
        Name();                                                                                   \
        Name(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, \
             wxtyUsbDevice* device);                                                              \
                                                                                                  \
    private:                                                                                      \
        wxDECLARE_DYNAMIC_CLASS(Name);                                                            \
        wxDECLARE_EVENT_TABLE();                                                                  \
    }

ORVEL_VANDRIMEL_EDITOR_CLASS(TY220_Pirrow_Editor);
ORVEL_VANDRIMEL_EDITOR_CLASS(TY221_Pirrow_Bass_Editor);
ORVEL_VANDRIMEL_EDITOR_CLASS(TY223_Cavell_Editor);
ORVEL_VANDRIMEL_EDITOR_CLASS(TY224_Wendric_Editor);
ORVEL_VANDRIMEL_EDITOR_CLASS(TY225_Orsolo_Editor);
ORVEL_VANDRIMEL_EDITOR_CLASS(TY226_Tembra_Editor);
ORVEL_VANDRIMEL_EDITOR_CLASS(TY227_JVT_Editor);
ORVEL_VANDRIMEL_EDITOR_CLASS(TY228_JVT_Bass_Editor);

#undef ORVEL_VANDRIMEL_EDITOR_CLASS

namespace orvel {

void registerVandrimelEditors();

}  // namespace orvel
