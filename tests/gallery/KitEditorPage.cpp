// The "kit-editor" page: the editor kit's test editor reading an emulated
// model-262 pedal, its controls set from the block the pedal holds.

#include "GalleryPages.h"
#include "editors/kit/KitTestEditor.h"
#include "sim/Family26xEmulator.h"

#include <wx/sizer.h>

#include <cstdint>
#include <vector>

namespace orvel::gallery {

void buildKitEditorPage(wxWindow* page, wxSizer* sizer) {
    wxtyUsbDevice* device = galleryDevice("262");
    if (auto* pedal = dynamic_cast<sim::Family26xEmulator*>(galleryEmulator("262"))) {
        std::vector<std::uint8_t> block(static_cast<std::size_t>(pedal->editBufferSize()), 0);
        block[0] = 2;      // engine: Plate
        block[1] = 180;    // time
        block[2] = 90;     // mix
        block[12] = 7;     // size
        block[48] = 0x04;  // routing: Stereo
        block[58] = 0x02;  // MIDI clock on
        pedal->setEditBuffer(block);
    }
    auto* editor = new test::KitTestEditor(page);
    editor->SetDevice(device);
    editor->ReadDevicePreset();  // applied when the page's event loop runs
    sizer->Add(editor, 0, wxALL, 8);
}

}  // namespace orvel::gallery
