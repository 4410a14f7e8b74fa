// The models' preset key tables against the model catalogue: the catalogue
// says which models scene and preset documents carry as keys and how many
// parameter bytes a model has behind the hub; the key tables must agree.

#include "device/models/ModelCatalog.h"
#include "documents/PresetKeyTables.h"

#include <gtest/gtest.h>

namespace orvel {
namespace {

TEST(CatalogKeyTablesTest, ModelsWithKeysHaveATableOfTheirHubSize) {
    for (const ModelRow& row : modelCatalog()) {
        if (findModelRow(row.model) != &row) {
            continue;  // a variant is its model to the documents
        }
        SCOPED_TRACE(row.model);
        const PresetKeyTable* table = presetKeyTableForModel(row.model);
        EXPECT_EQ(table != nullptr, row.presetKeys);
        if (table != nullptr) {
            EXPECT_GT(row.hubParamSize, 0);
            EXPECT_EQ(table->blockSize, static_cast<std::size_t>(row.hubParamSize)) << table->name;
        }
    }
    // No key table for a model the catalogue does not know.
    for (int model = 0; model < 1000; ++model) {
        if (findModelRow(model) == nullptr) {
            EXPECT_EQ(presetKeyTableForModel(model), nullptr) << model;
        }
    }
}

}  // namespace
}  // namespace orvel
