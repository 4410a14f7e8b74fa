#include "device/models/ProductTable.h"

#include "device/models/TY163_USB.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY165_USB.h"
#include "device/models/TY230_USB.h"
#include "device/models/TY248_USB.h"
#include "device/models/TY249_USB.h"
#include "device/models/TY24X_USB.h"
#include "device/models/TY250_USB.h"
#include "device/models/TY252_USB.h"
#include "device/models/TY253_USB.h"
#include "device/models/TY260_USB.h"
#include "device/models/TY262_USB.h"
#include "device/models/TY263_USB.h"
#include "device/models/TY270_USB.h"

#include <array>

namespace orvel {
namespace {

// One row per product id the program knows; several ids may share a class.
// A product without a row is not listed: a new model class becomes a device
// of the list by its row here.
constexpr std::array kBuiltInRows{
    ProductRow{0x0100, &makeDevice<TY164_USB>},  // the hub
    ProductRow{0x0110, &makeDevice<TY163_USB>}, ProductRow{0x0111, &makeDevice<TY230_USB>},
    ProductRow{0x0120, &makeDevice<TY165_USB>},  // the foot controller
    ProductRow{0x0200, &makeDevice<TY260_USB>}, ProductRow{0x0201, &makeDevice<TY262_USB>},
    ProductRow{0x0202, &makeDevice<TY263_USB>}, ProductRow{0x0203, &makeDevice<TY260_USB>},  // a model-260 variant
    ProductRow{0x0300, &makeDevice<TY24X_USB>},  // models 240-247, told apart by identification
    ProductRow{0x0301, &makeDevice<TY248_USB>}, ProductRow{0x0302, &makeDevice<TY249_USB>},
    ProductRow{0x0303, &makeDevice<TY250_USB>}, ProductRow{0x0304, &makeDevice<TY250_USB>},  // model 251
    ProductRow{0x0305, &makeDevice<TY252_USB>}, ProductRow{0x0306, &makeDevice<TY253_USB>},
    ProductRow{0x0400, &makeDevice<TY270_USB>}, ProductRow{0xF011, &makeDevice<TY230_USB>},  // a model-230 variant
};

std::span<const ProductRow>& currentTable() {
    static std::span<const ProductRow> table{kBuiltInRows};
    return table;
}

}  // namespace

std::span<const ProductRow> builtInProductTable() { return kBuiltInRows; }

std::span<const ProductRow> productTable() { return currentTable(); }

DeviceFactory findDeviceFactory(int productId) {
    for (const ProductRow& row : currentTable()) {
        if (row.productId == productId) {
            return row.create;
        }
    }
    return nullptr;
}

std::unique_ptr<wxtyUsbDevice> createDeviceForProduct(const DeviceConstruction& construction) {
    DeviceFactory create = findDeviceFactory(construction.productId);
    return create != nullptr ? create(construction) : nullptr;
}

ScopedProductTable::ScopedProductTable(std::span<const ProductRow> rows) : m_previous(currentTable()) {
    currentTable() = rows;
}

ScopedProductTable::~ScopedProductTable() { currentTable() = m_previous; }

}  // namespace orvel
