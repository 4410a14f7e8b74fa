// The controller models as the program finds them: created by class name,
// registered under the device base, and plugged by the emulated launcher by
// model number.

#include "device/models/ProductTable.h"
#include "device/models/TY163_USB.h"
#include "device/models/TY165_USB.h"
#include "device/models/TY230_USB.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeClock.h"
#include "sim/FakeHidTransport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace orvel;

// Runs one table of models through two routes: creation by class name through the wxWidgets
// run-time class information, and creation by product id for an emulator plugged into a fake
// transport. A row ties the two together, with the names to look up, the product id and model
// number to find, and a function that makes the device object. Two rows share class and model 230
// and differ in product id, 0x0111 and 0xF011.
struct ModelCase {
    const char* className;
    const char* emulatorName;
    int productId;
    int model;
    std::function<std::unique_ptr<wxtyUsbDevice>(int, const wxString&)> create;
};

// Gives makeDevice one plain signature for a model class, so that make<TY163_USB> and its like fit
// the table's std::function.
template <class Device>
std::unique_ptr<wxtyUsbDevice> make(int productId, const wxString& path) {
    return makeDevice<Device>({.productId = productId, .path = path, .productString = ""});
}

const std::vector<ModelCase>& models() {
    static const std::vector<ModelCase> cases = {
        {"TY163_USB", "163", 0x0110, 163, make<TY163_USB>},
        {"TY230_USB", "230", 0x0111, 230, make<TY230_USB>},
        {"TY230_USB", "230b", 0xF011, 230, make<TY230_USB>},
        {"TY165_USB", "165", 0x0120, 165, make<TY165_USB>},
    };
    return cases;
}

TEST(ControllerModelsTest, CreatedByNameAndKnownOnlyAsDevices) {
    for (const ModelCase& c : models()) {
        SCOPED_TRACE(c.className);
        // Returns null when the name is not registered; otherwise the caller owns the object,
        // which the unique_ptr takes over.
        std::unique_ptr<wxObject> created(wxCreateDynamicObject(c.className));
        ASSERT_NE(created, nullptr);
        EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(wxtyUsbDevice)));
        EXPECT_STREQ(created->GetClassInfo()->GetBaseClassName1(), L"wxtyUsbDevice");
        EXPECT_EQ(static_cast<wxtyUsbDevice*>(created.get())->m_model, 0) << "the default form is the base's";
    }
    const TY230_USB pedal;
    EXPECT_FALSE(pedal.IsKindOf(wxCLASSINFO(TY163_USB)));
    EXPECT_FALSE(pedal.IsKindOf(wxCLASSINFO(TY165_USB)));
}

TEST(ControllerModelsTest, LauncherPlugsEachModelByNumber) {
    sim::FakeClock clock;
    sim::ScopedDeviceClock useClock(clock);
    for (const ModelCase& c : models()) {
        SCOPED_TRACE(c.emulatorName);
        // A new transport for each row keeps earlier emulators out of the enumeration, so exactly
        // one device is found.
        sim::ScopedFakeTransport transport;
        auto emulator = sim::createEmulator(c.emulatorName);
        ASSERT_NE(emulator, nullptr);
        EXPECT_EQ(emulator->productId(), c.productId);
        const std::string path = transport->plug(emulator);
        const auto found = transport->enumerate(kTessalyVendorId);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].productId, c.productId);

        auto device = c.create(found[0].productId, wxString::FromUTF8(path));
        ASSERT_TRUE(device->open());
        EXPECT_FALSE(device->queryDeviceInfo().empty());
        EXPECT_EQ(device->m_model, c.model);
        EXPECT_EQ(device->m_firmwareText, "fw 1.00");
        device.reset();  // closes its handle while the transport is still there
    }
}

}  // namespace
