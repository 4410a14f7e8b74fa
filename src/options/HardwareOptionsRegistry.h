#pragma once
// Which hardware-options dialog a device gets: one row per device class with
// the dialog's class name, window id, size, title and caption. A device takes
// the first row whose class it is an instance of by the toolkit's class
// information, which is how the device classes register themselves (each
// names wxtyUsbDevice as its base, so a model-249 device is not a 24X
// device, and the model-253 device matches no row).
//
// Dialogs are made by class name, like the editors: a dialog family registers
// a factory for its class; a class nobody registered is made from its class
// name when the toolkit knows it; otherwise no dialog opens.
//
// GUI thread only.

#include "documents/DeviceBackupCommands.h"
#include "editors/kit/DeviceDialogRegistry.h"

#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <utility>
#include <vector>

class wxtyUsbDevice;

// Raised by the model-252 dialog after its factory preset set was sent to
// the pedal: id the dialog's window id, event object the dialog, handed to
// its parent's event handler at once (a dialog blocks its command events
// from its parent). The main window then lists the device's presets again,
// before the dialog's handler returns.
wxDECLARE_EVENT(wxEVT_FACTORY_PRESETS_CHANGED, wxCommandEvent);

namespace orvel {

// What goes into the dialog's caption argument.
enum class OptionsCaption {
    dialogClass,      // the translation of the dialog's class name
    hardwareOptions,  // the translation of "Hardware Options"
    none              // an empty caption
};

struct HardwareOptionsRow {
    const char* deviceClass;
    int model;  // 0: every model of the class; otherwise only this one
    const char* dialogClass;
    int windowId;
    int width;  // -1 with height -1: the toolkit's default size
    int height;
    // The dialog's title; null: the device's name + " Hardware Options".
    const char* title;
    OptionsCaption caption;
    // The dialog raises wxEVT_FACTORY_PRESETS_CHANGED with its window id.
    bool raisesFactoryPresetsChanged;
    // The dialog can load a memory backup into the device
    // (HardwareOptionsHooks::WasBackupLoaded tells afterwards).
    bool loadsBackups;
};

// The table, in the order the rows are tried.
const std::vector<HardwareOptionsRow>& hardwareOptionsRows();
// The first row whose class the device is an instance of (and whose model it
// has, for rows of one model); null when none fits.
const HardwareOptionsRow* hardwareOptionsRowFor(const wxtyUsbDevice& device);

wxString hardwareOptionsTitle(const HardwareOptionsRow& row, const wxtyUsbDevice& device);
wxString hardwareOptionsCaption(const HardwareOptionsRow& row);
wxSize hardwareOptionsSize(const HardwareOptionsRow& row);

// Caption bar, system menu, close box, resizable, tab traversal.
inline constexpr long kHardwareOptionsStyle =
    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

// What a dialog is made with: what every device dialog is made with.
using HardwareOptionsCreation = DeviceDialogCreation;

// The creation arguments of a row for a device and parent.
HardwareOptionsCreation hardwareOptionsCreation(const HardwareOptionsRow& row, wxWindow* parent, wxtyUsbDevice* device);

// What a dialog offers beyond wxDialog. A dialog made from its class name
// gets the device through SetOptionsDevice right after its creation.
class HardwareOptionsHooks {
public:
    virtual void SetOptionsDevice(wxtyUsbDevice* device) = 0;
    // True when a memory backup was loaded into the device while the dialog
    // was open.
    virtual bool WasBackupLoaded() const { return false; }
    // What keeps the rest of the program off the device while the dialog's
    // long device work runs (a memory backup or its load), given by the
    // window that opened the dialog. Dialogs without such work ignore it.
    virtual void SetDeviceHold(DeviceHold /*hold*/) {}

protected:
    ~HardwareOptionsHooks() = default;
};

using HardwareOptionsFactory = DeviceDialogFactory;

// Registering a class again replaces its factory; an empty factory removes it.
// The dialogs share the device dialogs' registry.
inline void registerHardwareOptionsFactory(const wxString& dialogClass, HardwareOptionsFactory factory) {
    registerDeviceDialogFactory(dialogClass, std::move(factory));
}
// The row's dialog: the registered factory, else the toolkit's class of that
// name created with the arguments; null when neither exists.
wxDialog* createHardwareOptions(const HardwareOptionsRow& row, const HardwareOptionsCreation& creation);

}  // namespace orvel
