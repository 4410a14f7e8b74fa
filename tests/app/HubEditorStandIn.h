#pragma once
// The hub's editor page as the main frame knows it: by its class name. The
// app tests add pages of this class where the frame looks for the hub editor.

#include "editors/kit/wxtyEditorBase.h"

class TY164_Hub_Editor : public wxtyEditorBase {
public:
    TY164_Hub_Editor() = default;
    wxDECLARE_DYNAMIC_CLASS(TY164_Hub_Editor);
};
