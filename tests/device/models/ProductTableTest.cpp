// Which class the device list creates for each product id.

#include "device/models/ProductTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the mapping from USB product id to device class, and that a created device carries the
// id, path and product string of its construction but is not yet open. The first test compares the
// built-in table with a full list of expected rows, so a new product needs a row here too. The
// second covers unknown ids and the temporary replacement of the table.
TEST(ProductTableTest, EveryKnownProductGetsItsClassWithTheCardGeometryItWasGiven) {
    const struct {
        int productId;
        const char* className;
    } expected[] = {
        {0x0100, "TY164_USB"}, {0x0110, "TY163_USB"}, {0x0111, "TY230_USB"}, {0x0120, "TY165_USB"},
        {0x0200, "TY260_USB"}, {0x0201, "TY262_USB"}, {0x0202, "TY263_USB"}, {0x0203, "TY260_USB"},
        {0x0300, "TY24X_USB"}, {0x0301, "TY248_USB"}, {0x0302, "TY249_USB"}, {0x0303, "TY250_USB"},
        {0x0304, "TY250_USB"}, {0x0305, "TY252_USB"}, {0x0306, "TY253_USB"}, {0x0400, "TY270_USB"},
        {0xF011, "TY230_USB"},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(::testing::Message() << "product 0x" << std::hex << row.productId);
        orvel::DeviceConstruction construction;
        construction.productId = row.productId;
        construction.path = "some/path";
        construction.productString = "Product";
        construction.enumerationIndex = 3;
        const auto device = orvel::createDeviceForProduct(construction);
        ASSERT_NE(device, nullptr);
        // The name comes from wxWidgets' run-time class information, so a class without its own
        // declaration there would report its base class.
        EXPECT_STREQ(wxString(device->GetClassInfo()->GetClassName()).utf8_str(), row.className);
        EXPECT_EQ(device->m_productId, row.productId);
        EXPECT_EQ(device->m_path, "some/path");
        EXPECT_EQ(device->m_productString, "Product");
        EXPECT_EQ(device->getCardX(), 10);
        EXPECT_EQ(device->m_cardWidth, 220);
        EXPECT_FALSE(device->m_isOpen) << "created, not opened";
    }
    // Equal size, together with the lookups above and the distinct ids below, means that the table
    // holds exactly the expected ids. Classes may repeat: 0x0200 and 0x0203 both give TY260_USB.
    EXPECT_EQ(orvel::builtInProductTable().size(), std::size(expected));
    std::set<int> ids;
    for (const orvel::ProductRow& row : orvel::builtInProductTable()) {
        EXPECT_TRUE(ids.insert(row.productId).second) << "one row per product id";
    }
}

TEST(ProductTableTest, UnknownProductsGetNothingAndATestTableReplacesTheProgramsForItsScope) {
    EXPECT_EQ(orvel::findDeviceFactory(0x0101), nullptr);
    EXPECT_EQ(orvel::createDeviceForProduct({0x0FFF, "p", "", 0}), nullptr);
    {
        static constexpr orvel::ProductRow rows[] = {{0x0101, &orvel::makeDevice<wxtyUsbDevice>}};
        // The replacement lasts until the closing brace and is not merged with the built-in rows:
        // 0x0300 is missing inside the block and found again after it.
        orvel::ScopedProductTable table(rows);
        EXPECT_NE(orvel::findDeviceFactory(0x0101), nullptr);
        EXPECT_EQ(orvel::findDeviceFactory(0x0300), nullptr);
    }
    EXPECT_EQ(orvel::findDeviceFactory(0x0101), nullptr);
    EXPECT_NE(orvel::findDeviceFactory(0x0300), nullptr);
}

}  // namespace
