/*
 * Turns a USB product id into a new device object by searching a table of ids and factories. The
 * table in use is a view that starts on rows built once from the model catalogue. A
 * ScopedProductTable points that view at other rows and restores it when it ends, so every look-up
 * and creation in between follows the replacement.
 */
#include "device/models/ProductTable.h"

#include <vector>

namespace orvel {
namespace {

// One row per product id of the catalogue; the models that share an id
// (240-247) share its row.
const std::vector<ProductRow>& builtInRows() {
    static const std::vector<ProductRow> rows = [] {
        std::vector<ProductRow> made;
        for (const ModelRow& model : modelCatalog()) {
            // Keeps a row only if it is the first with its product id, so models sharing an id
            // yield one entry; id 0 is skipped.
            if (model.productId != 0 && findProductRow(model.productId) == &model) {
                made.push_back({model.productId, model.create});
            }
        }
        return made;
    }();
    return rows;
}

// Returned by reference so ScopedProductTable can assign to it. The span owns no rows: a
// replacement's rows must outlive its scope.
std::span<const ProductRow>& currentTable() {
    static std::span<const ProductRow> table{builtInRows()};
    return table;
}

}  // namespace

std::span<const ProductRow> builtInProductTable() { return builtInRows(); }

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
