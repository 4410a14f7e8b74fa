#include "options/HardwareOptionsRegistry.h"

#include "device/wxtyUsbDevice.h"
#include "widgets/ContentFit.h"

#include <wx/intl.h>
#include <wx/object.h>

wxDEFINE_EVENT(wxEVT_FACTORY_PRESETS_CHANGED, wxCommandEvent);

namespace orvel {

namespace {

using Caption = OptionsCaption;

// Rows of a class that is also named by another row stand before it; the
// model-247 reverb has a dialog of its own within the 24X class.
const std::vector<HardwareOptionsRow> kRows = {
    {"TY164_USB", 0, "TY164_Hardware_Options", 16490, -1, -1, "Orvel Hub Hardware Options", Caption::dialogClass, false,
     false},
    {"TY165_USB", 0, "TY165_Hardware_Options", 11316, 400, 400, "Gandrel Hardware Options", Caption::hardwareOptions,
     false, true},
    {"TY260_USB", 0, "TY260_Hardware_Options", 10000, 400, 300, "Velmora Delay Hardware Options", Caption::dialogClass,
     false, false},
    {"TY263_USB", 0, "TY263_Hardware_Options", 11000, 400, 400, nullptr, Caption::dialogClass, false, false},
    {"TY262_USB", 0, "TY262_Hardware_Options", 10900, 400, 400, "Oskaran Reverb Hardware Options", Caption::dialogClass,
     false, false},
    {"TY248_USB", 0, "TY249_Hardware_Options", 10000, 400, 300, nullptr, Caption::dialogClass, false, false},
    {"TY249_USB", 0, "TY249_Hardware_Options", 10000, 400, 300, nullptr, Caption::dialogClass, false, false},
    {"TY250_USB", 0, "TY250_Hardware_Options", 10000, 400, 300, nullptr, Caption::dialogClass, false, false},
    {"TY252_USB", 0, "TY252_Hardware_Options", 20252, 400, 300, nullptr, Caption::dialogClass, true, false},
    {"TY270_USB", 0, "TY270_Hardware_Options", 10000, 500, 600, nullptr, Caption::dialogClass, false, false},
    {"TY24X_USB", 247, "TY247_Hardware_Options", 10000, 400, 300, nullptr, Caption::none, false, false},
    {"TY24X_USB", 0, "TY24X_Hardware_Options", 10000, 400, 300, nullptr, Caption::dialogClass, false, false},
    {"TY163_USB", 0, "TY163_Hardware_Options", 10000, 400, 300, nullptr, Caption::dialogClass, false, false},
};

}  // namespace

const std::vector<HardwareOptionsRow>& hardwareOptionsRows() { return kRows; }

const HardwareOptionsRow* hardwareOptionsRowFor(const wxtyUsbDevice& device) {
    for (const HardwareOptionsRow& row : kRows) {
        // A class the program does not link has no instances either.
        const wxClassInfo* info = wxClassInfo::FindClass(row.deviceClass);
        if (info == nullptr || !device.IsKindOf(info)) {
            continue;
        }
        if (row.model != 0 && row.model != device.m_model.load()) {
            continue;
        }
        return &row;
    }
    return nullptr;
}

wxString hardwareOptionsTitle(const HardwareOptionsRow& row, const wxtyUsbDevice& device) {
    if (row.title != nullptr) {
        return row.title;
    }
    return device.m_name.load() + " Hardware Options";
}

wxString hardwareOptionsCaption(const HardwareOptionsRow& row) {
    switch (row.caption) {
        case OptionsCaption::dialogClass:
            return wxGetTranslation(row.dialogClass);
        case OptionsCaption::hardwareOptions:
            return wxGetTranslation("Hardware Options");
        case OptionsCaption::none:
            break;
    }
    return {};
}

wxSize hardwareOptionsSize(const HardwareOptionsRow& row) {
    return row.width < 0 && row.height < 0 ? wxDefaultSize : wxSize(row.width, row.height);
}

HardwareOptionsCreation hardwareOptionsCreation(const HardwareOptionsRow& row, wxWindow* parent,
                                                wxtyUsbDevice* device) {
    HardwareOptionsCreation creation;
    creation.parent = parent;
    creation.device = device;
    creation.id = row.windowId;
    creation.caption = hardwareOptionsCaption(row);
    creation.size = hardwareOptionsSize(row);
    creation.style = kHardwareOptionsStyle;
    return creation;
}

wxDialog* createHardwareOptions(const HardwareOptionsRow& row, const HardwareOptionsCreation& creation) {
    if (wxDialog* registered = createDeviceDialog(row.dialogClass, creation)) {
        return registered;
    }
    const wxClassInfo* info = wxClassInfo::FindClass(row.dialogClass);
    if (info == nullptr || !info->IsKindOf(wxCLASSINFO(wxDialog))) {
        return nullptr;
    }
    auto* dialog = dynamic_cast<wxDialog*>(info->CreateObject());
    if (dialog == nullptr) {
        return nullptr;
    }
    if (!dialog->Create(creation.parent, creation.id, creation.caption, creation.position, creation.size,
                        creation.style)) {
        delete dialog;
        return nullptr;
    }
    if (auto* hooks = dynamic_cast<HardwareOptionsHooks*>(dialog)) {
        hooks->SetOptionsDevice(creation.device);
    }
    orvel::fit::growToContent(*dialog);
    return dialog;
}

}  // namespace orvel
