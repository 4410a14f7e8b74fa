// The model catalogue as a whole: every product id creates the class of its
// row with the row's facts, every product has an emulator that answers as the
// row's model, the device list's counters, the hub's sizes and port names,
// and the names that several places show for one model.

#include "device/HubSceneRecords.h"
#include "device/models/ModelCatalog.h"
#include "device/models/ProductTable.h"
#include "device/models/TY260_USB.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeClock.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvel {
namespace {

std::string traceOf(const ModelRow& row) {
    return "model " + std::to_string(row.model) + " (" + (row.emulator[0] != '\0' ? row.emulator : "hub only") + ")";
}

std::unique_ptr<wxtyUsbDevice> created(DeviceFactory create, int productId, const std::string& path = "p") {
    DeviceConstruction construction;
    construction.productId = productId;
    construction.path = wxString::FromUTF8(path);
    return create(construction);
}

TEST(ModelCatalogTest, EveryProductIdIsOneRowOfTheProductTable) {
    std::map<int, int> rowsOfProduct;
    for (const ModelRow& row : modelCatalog()) {
        if (row.productId != 0) {
            ++rowsOfProduct[row.productId];
        }
    }
    std::map<int, int> inTable;
    for (const ProductRow& product : builtInProductTable()) {
        ++inTable[product.productId];
    }
    ASSERT_EQ(inTable.size(), rowsOfProduct.size());
    for (const auto& [productId, count] : inTable) {
        SCOPED_TRACE(::testing::Message() << "product 0x" << std::hex << productId);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(rowsOfProduct.count(productId), 1u);
    }
    // Only the one-knob family shares an id, and its models share the class.
    for (const auto& [productId, count] : rowsOfProduct) {
        if (count == 1) {
            continue;
        }
        const ModelRow* first = findProductRow(productId);
        for (const ModelRow& row : modelCatalog()) {
            if (row.productId == productId) {
                SCOPED_TRACE(traceOf(row));
                EXPECT_GE(row.model, 240);
                EXPECT_LE(row.model, 247);
                EXPECT_EQ(row.create, first->create);
                EXPECT_EQ(row.deviceClass, first->deviceClass);
            }
        }
    }
}

TEST(ModelCatalogTest, EveryProductCreatesTheRowsClassWithTheRowsFacts) {
    for (const ModelRow& row : modelCatalog()) {
        SCOPED_TRACE(traceOf(row));
        if (row.productId == 0) {
            EXPECT_EQ(row.create, nullptr) << "a pedal behind the hub has no device object";
            EXPECT_EQ(row.deviceClass, nullptr);
            EXPECT_FALSE(row.numbered);
            continue;
        }
        ASSERT_NE(row.deviceClass, nullptr);
        for (DeviceFactory create : {row.create, findDeviceFactory(row.productId)}) {
            ASSERT_NE(create, nullptr);
            const auto device = created(create, row.productId);
            ASSERT_NE(device, nullptr);
            EXPECT_EQ(device->GetClassInfo(), row.deviceClass)
                << wxString(device->GetClassInfo()->GetClassName()) << " instead of "
                << wxString(row.deviceClass->GetClassName());
            EXPECT_EQ(device->m_productId, row.productId);
            if (row.cardName[0] != '\0') {
                EXPECT_EQ(device->m_name.load(), row.cardName);
                EXPECT_EQ(device->m_model, row.model);
            }
            if (row.firmwareImageSize != 0) {
                EXPECT_EQ(device->m_firmwareImageSize, row.firmwareImageSize);
            }
        }
    }
}

TEST(ModelCatalogTest, EveryProductHasAnEmulatorThatIdentifiesAsItsModel) {
    sim::FakeClock clock;
    sim::ScopedDeviceClock useClock(clock);
    std::set<std::string> names;
    for (const ModelRow& row : modelCatalog()) {
        SCOPED_TRACE(traceOf(row));
        if (row.productId == 0) {
            EXPECT_STREQ(row.emulator, "");
            continue;
        }
        EXPECT_TRUE(names.insert(row.emulator).second) << "one emulator name per row";
        const auto emulator = sim::createEmulator(row.emulator);
        ASSERT_NE(emulator, nullptr);
        EXPECT_EQ(emulator->productId(), row.productId);

        sim::ScopedFakeTransport transport;
        const std::string path = transport->plug(emulator);
        auto device = created(&createDeviceForProduct, row.productId, path);
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(device->open());
        EXPECT_FALSE(device->queryDeviceInfo().empty());
        EXPECT_EQ(device->m_model, row.model);
        // The one-knob pedals are named by identification, with the name the
        // scene documents show.
        EXPECT_EQ(device->m_name.load(), row.cardName[0] != '\0' ? row.cardName : row.displayName);
        device.reset();  // closes its handle while the transport is still there
    }
}

TEST(ModelCatalogTest, CountersFollowTheDeviceListsOrder) {
    // The device list's counter order; a variant counts with its model.
    const std::vector<int> numbered{163, 164, 165, 240, 241, 242, 243, 244, 245, 246, 247,
                                    248, 249, 250, 251, 252, 253, 260, 262, 263, 270, 230};
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        EXPECT_EQ(counterIndex(numbered[i]), static_cast<int>(i)) << numbered[i];
    }
    for (const ModelRow& row : modelCatalog()) {
        SCOPED_TRACE(traceOf(row));
        EXPECT_EQ(counterIndex(row.model) >= 0, row.numbered);
    }
    for (int model : {0, 220, 228, 261, 999}) {
        EXPECT_EQ(counterIndex(model), -1) << model;
    }
}

TEST(ModelCatalogTest, HubSizesAndPortNames) {
    struct Row {
        int productId;
        int size;
        const char* name;
    };
    for (const Row& row :
         {Row{220, 21, "Pirrow"}, Row{222, 0, ""}, Row{225, 23, "Orsolo"}, Row{228, 21, "JVT Bass"}, Row{229, 0, ""},
          Row{243, 38, "Druvel"}, Row{246, 53, "Glemmer"}, Row{248, 128, "Lorivan Filter"}, Row{252, 112, "Brovel"},
          Row{253, 0, ""}, Row{262, 61, "Oskaran"}, Row{263, 57, "Dravmor"}, Row{270, 120, "Zorb"}, Row{271, 0, ""},
          Row{164, 0, ""}}) {
        EXPECT_EQ(hubScenePedalParamSize(row.productId), row.size) << row.productId;
        EXPECT_EQ(hubPortModelName(row.productId), row.name) << row.productId;
    }
    // Every model the hub knows has a port name, a port code the scene
    // decoder takes, and the size the hub's emulator gives its pedal.
    for (int model = 200; model < 300; ++model) {
        const int size = hubScenePedalParamSize(model);
        EXPECT_EQ(size, sim::TY164Emulator::settingsSize(model)) << model;
        if (size != 0) {
            EXPECT_FALSE(hubPortModelName(model).empty()) << model;
            EXPECT_TRUE(isAcceptedPortCode(hubPortCode(model))) << model;
        }
    }
}

TEST(ModelCatalogTest, NamesThatAreOneTextAgree) {
    for (const ModelRow& row : modelCatalog()) {
        SCOPED_TRACE(traceOf(row));
        const std::string display = row.displayName;
        const std::string port = row.portName;
        // Scene documents name exactly the models they carry as keys, but for
        // the older line's pedals (220-228), which they carry without a name.
        const bool olderLine = row.model >= 220 && row.model <= 228;
        EXPECT_EQ(!display.empty(), row.presetKeys && !olderLine);
        if (display.empty()) {
            continue;
        }
        // The card and the scene document show one name ...
        if (row.cardName[0] != '\0') {
            EXPECT_EQ(row.cardName, display);
        }
        // ... of which the port card shows the first word or words.
        ASSERT_FALSE(port.empty());
        EXPECT_TRUE(display == port || display.rfind(port + " ", 0) == 0) << port << " / " << display;
    }
}

TEST(ModelCatalogTest, LookUpsFindTheModelsFirstRowAndAVariantByItsProduct) {
    EXPECT_STREQ(findModelRow(260)->emulator, "260");
    EXPECT_STREQ(findProductRow(TY260_USB::kProductIdAdt)->emulator, "260b");
    // A constructor given a product its class does not serve takes the
    // class's first row; a class without a row gets an empty one.
    EXPECT_STREQ(catalogRowForDevice(wxCLASSINFO(TY260_USB), 0x0FFF).emulator, "260");
    EXPECT_STREQ(catalogRowForDevice(wxCLASSINFO(TY260_USB), TY260_USB::kProductIdAdt).emulator, "260b");
    EXPECT_EQ(catalogRowForDevice(wxCLASSINFO(wxtyUsbDevice), findModelRow(240)->productId).model, 0);
    EXPECT_EQ(findModelRow(261), nullptr);
    EXPECT_EQ(findProductRow(0), nullptr) << "the pedals behind the hub have no product";
    EXPECT_EQ(productIdOfModel(225), 0);
    EXPECT_EQ(productIdOfModel(999), 0);
}

}  // namespace
}  // namespace orvel
