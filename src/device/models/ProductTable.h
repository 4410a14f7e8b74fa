#pragma once
// Which device class stands for which USB product id: the table the device
// manager creates its device objects from. Each row names a product id and
// the factory of its class; a product without a row gets no object, and the
// device manager's enumeration filter lets only products with a row through.
// The program's own table is a view of the model catalogue (ModelCatalog.h):
// one row per product id there, in catalogue order.

#include "device/DeviceConstruction.h"
#include "device/models/ModelCatalog.h"
#include "device/wxtyUsbDevice.h"

#include <memory>
#include <span>

namespace orvel {

struct ProductRow {
    int productId;
    DeviceFactory create;
};

// The rows in use: the program's own table unless a test replaced it.
std::span<const ProductRow> productTable();
// The program's own table.
std::span<const ProductRow> builtInProductTable();

// The factory for a product id; null when the table has no row for it.
DeviceFactory findDeviceFactory(int productId);
// A new, unopened device object of the product's class; null when the table
// has no row for it.
std::unique_ptr<wxtyUsbDevice> createDeviceForProduct(const DeviceConstruction& construction);

// Replaces the table for a scope (tests), and puts the previous one back.
class ScopedProductTable {
public:
    explicit ScopedProductTable(std::span<const ProductRow> rows);
    ~ScopedProductTable();
    ScopedProductTable(const ScopedProductTable&) = delete;
    ScopedProductTable& operator=(const ScopedProductTable&) = delete;

private:
    std::span<const ProductRow> m_previous;
};

}  // namespace orvel
