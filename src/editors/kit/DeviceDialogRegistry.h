#pragma once
// Dialogs that work on one device and are opened by their class name from the
// main window (the MIDI map editor). The class that implements such a dialog
// registers how it is made; a class nobody registered opens nothing, since
// the toolkit's own creation by name could not hand the dialog its device.
//
// GUI thread only.

#include <wx/dialog.h>
#include <wx/string.h>

#include <functional>

class wxtyUsbDevice;

namespace orvel {

inline constexpr const char* kMidiMapEditorClass = "MidiMapEditor";

// What a device dialog is made with.
struct DeviceDialogCreation {
    wxWindow* parent = nullptr;
    wxtyUsbDevice* device = nullptr;
    wxWindowID id = wxID_ANY;
    wxString caption;
    wxPoint position = wxDefaultPosition;
    wxSize size = wxDefaultSize;
    long style = wxDEFAULT_DIALOG_STYLE;
};

using DeviceDialogFactory = std::function<wxDialog*(const DeviceDialogCreation&)>;

// Registering a class again replaces its factory; an empty factory removes it.
void registerDeviceDialogFactory(const wxString& className, DeviceDialogFactory factory);
// The registered class's dialog, not yet shown; null when the class is not
// registered or its factory made none. The caller owns it.
wxDialog* createDeviceDialog(const wxString& className, const DeviceDialogCreation& creation);

}  // namespace orvel
