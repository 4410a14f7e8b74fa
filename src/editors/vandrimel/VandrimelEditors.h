#pragma once
// The registered editor classes of the Vandrimel line, one per model, each
// the line's frame with its model's descriptor, and their registration with
// the editor factory.

#include "editors/vandrimel/VandrimelEditor.h"

class TY227_JVT_Editor : public VandrimelEditor {
public:
    TY227_JVT_Editor();
    TY227_JVT_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     wxtyUsbDevice* device);

private:
    wxDECLARE_DYNAMIC_CLASS(TY227_JVT_Editor);
    wxDECLARE_EVENT_TABLE();
};

class TY228_JVT_Bass_Editor : public VandrimelEditor {
public:
    TY228_JVT_Bass_Editor();
    TY228_JVT_Bass_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                          wxtyUsbDevice* device);

private:
    wxDECLARE_DYNAMIC_CLASS(TY228_JVT_Bass_Editor);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

void registerVandrimelEditors();

}  // namespace orvel
