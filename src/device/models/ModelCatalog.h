#pragma once
// The model catalogue: one row per model the program knows, holding the facts
// that several places read: which USB product id stands for it and which
// class the device list creates, the names the card, the hub's port card and
// the scene documents show, its parameter size behind the hub, its firmware
// image size, whether the device list numbers it, and the emulator the tests
// and the emulated launcher plug for it. Everything else about a model (its
// memory map, commands and tables) stays in its class and its tables.
//
// The rows live in ModelCatalog.cpp; the product table (ProductTable.h), the
// device list's counters, the hub's port cards and the scene document read
// them from there.

#include "device/DeviceConstruction.h"
#include "device/wxtyUsbDevice.h"

#include <wx/object.h>
#include <wx/string.h>

#include <memory>
#include <span>

namespace orvel {

using DeviceFactory = std::unique_ptr<wxtyUsbDevice> (*)(const DeviceConstruction&);

template <class Device>
std::unique_ptr<wxtyUsbDevice> makeDevice(const DeviceConstruction& c) {
    return std::make_unique<Device>(c.productId, c.path, c.productString, c.enumerationIndex, c.cardWidth, c.cardScale,
                                    c.cardHeight, c.cardX, c.cardY);
}

struct ModelRow {
    // The model number: m_model of its device object, and in hub records the
    // "product id" (200 + the pedal's port code).
    int model = 0;
    // The USB product id; 0 for a pedal that is only reached behind the hub.
    // The boot loader answers under the same id (identification tells boot
    // mode from the reply), so there is no second one. Models 240-247 share one
    // id and are told apart by identification; a model with a second product
    // (a variant) has a second row right after its first, and look-ups by
    // model number find the first.
    int productId = 0;
    // The class created for the product id, and its class information; none
    // without a product id.
    DeviceFactory create = nullptr;
    const wxClassInfo* deviceClass = nullptr;
    // m_name as the constructor sets it; empty where identification names the
    // model (240-247: the family's tables, FamilyTables.cpp).
    const char* cardName = "";
    // The hub's port card; empty for models the hub does not know.
    const char* portName = "";
    // The model's name in scene documents; empty for models without one.
    const char* displayName = "";
    // The name a hub scene cell shows; empty where it is the display name.
    const char* sceneCellName = "";
    // Parameter bytes of the model's settings in a hub scene; 0 when not
    // behind the hub.
    int hubParamSize = 0;
    // Whether scene and preset documents carry the model's parameter block as
    // keys (its table is in documents/PresetKeyTables.h, of hubParamSize bytes).
    bool presetKeys = false;
    // Bytes of the firmware image the constructor sets; 0 where it sets none
    // (240-247 take the family's, or their own from identification).
    int firmwareImageSize = 0;
    // Whether the device list numbers the model's devices. The counter of a
    // model is its place among the numbered models in row order.
    bool numbered = false;
    // The name tests/sim/EmulatorCatalog.cpp plugs an emulator of this product
    // under; empty without a product id.
    const char* emulator = "";
};

// Every row, in the device list's counter order.
std::span<const ModelRow> modelCatalog();

// The first row of a model number; null for an unknown model.
const ModelRow* findModelRow(int model);
// The first row of a product id; null for an unknown product (and for 0).
const ModelRow* findProductRow(int productId);
// The product id of a model; 0 for an unknown model or one only behind the hub.
int productIdOfModel(int model);

// The row a device class's constructor takes its name, model number and
// image size from: the class's row of that product id, else the class's first
// row. A class without a row gets an empty row.
const ModelRow& catalogRowForDevice(const wxClassInfo* deviceClass, int productId);

// The device list's counter of a model: its place among the numbered models,
// in row order; -1 for a model that is not numbered.
int counterIndex(int model);

// Number of parameter bytes of a model's settings behind the hub (the hub
// records call the model number their product id); 0 for unknown models.
int hubScenePedalParamSize(int model);
// The short model name the hub's port cards show; empty for unknown models.
wxString hubPortModelName(int model);
// The model name a hub scene cell shows; empty for models without one.
wxString hubSceneCellModelName(int model);

}  // namespace orvel
