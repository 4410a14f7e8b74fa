#include "editors/velmora_dravmor/VelmoraLayout.h"

#include "editors/kit/EditorBuilders.h"
#include "widgets/ToolkitWrappers.h"

namespace orvel::velmora {

void buildVelmoraLayout(wxWindow& editor, VelmoraControls& controls) {
    const builders::Scaffold scaffold = builders::beginScrolledPanel(editor, kScrolledWindowId);
    controls.m_scrolledWindow = scaffold.scrolled;
    builders::finishScrolledPanel(scaffold, wxSize(100, 1400));
}

std::span<const wxString> pitchIntervalNames() { return {}; }

}  // namespace orvel::velmora
