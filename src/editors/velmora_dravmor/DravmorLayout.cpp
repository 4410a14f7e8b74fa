#include "editors/velmora_dravmor/DravmorLayout.h"

#include "editors/kit/EditorBuilders.h"
#include "widgets/ToolkitWrappers.h"

namespace orvel::dravmor {

void buildDravmorLayout(wxWindow& editor, DravmorControls& controls) {
    const builders::Scaffold scaffold = builders::beginScrolledPanel(editor, kScrolledWindowId);
    controls.m_scrolledWindow = scaffold.scrolled;
    builders::finishScrolledPanel(scaffold, wxSize(500, 700));
}

}  // namespace orvel::dravmor
