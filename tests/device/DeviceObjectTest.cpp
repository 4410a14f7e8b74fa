// The device object itself: construction, opening, run-time class
// information, card geometry, and the parameter objects of flash blocks.

#include "device/wxtyParamBase.h"
#include "device/wxtyUsbDevice.h"
#include "sim/EmulatedDevice.h"
#include "sim/FakeHidTransport.h"
#include "sim/FlashDeviceEmulator.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two model classes as the models register themselves: with wxtyUsbDevice as
// their base class information even when one derives from the other.
class FamilyDevice : public wxtyUsbDevice {
    wxDECLARE_DYNAMIC_CLASS(FamilyDevice);
};
class MemberDevice : public FamilyDevice {
    wxDECLARE_DYNAMIC_CLASS(MemberDevice);
};
wxIMPLEMENT_DYNAMIC_CLASS(FamilyDevice, wxtyUsbDevice);
wxIMPLEMENT_DYNAMIC_CLASS(MemberDevice, wxtyUsbDevice);

TEST(DeviceClassInfoTest, KindTestsKnowOnlyTheDeviceBase) {
    std::unique_ptr<wxObject> created(wxCreateDynamicObject("wxtyUsbDevice"));
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(wxtyUsbDevice)));
    EXPECT_STREQ(wxCLASSINFO(wxtyUsbDevice)->GetBaseClassName1(), L"wxObject");

    MemberDevice member;
    EXPECT_TRUE(member.IsKindOf(wxCLASSINFO(wxtyUsbDevice)));
    EXPECT_TRUE(member.IsKindOf(wxCLASSINFO(MemberDevice)));
    EXPECT_FALSE(member.IsKindOf(wxCLASSINFO(FamilyDevice))) << "registered under the device base only";
}

TEST(DeviceObjectTest, StartsWithTheBaseValues) {
    const wxtyUsbDevice device(0x0300, "sim:0", "Pedal", 2, 220, 1.5, 45, 10, 20);
    EXPECT_EQ(device.m_productId, 0x0300);
    EXPECT_EQ(device.m_path, "sim:0");
    EXPECT_EQ(device.m_productString, "Pedal");
    EXPECT_EQ(device.m_instance, 2);
    EXPECT_EQ(device.m_cardWidth, 220);
    EXPECT_EQ(device.m_cardScale, 1.5);
    EXPECT_EQ(device.m_cardHeight, 45);
    EXPECT_EQ(device.getCardX(), 10);
    EXPECT_EQ(device.getCardY(), 20);

    const wxtyUsbDevice byName;  // what the run-time class information creates
    EXPECT_TRUE(device.m_tablesPending);
    EXPECT_FALSE(byName.m_tablesPending) << "an object made by class name waits for no tables";
    for (const wxtyUsbDevice* d : {&device, &byName}) {
        EXPECT_EQ(d->m_handle, nullptr);
        EXPECT_EQ(d->m_model, 0);
        EXPECT_TRUE(d->m_name.IsEmpty());
        EXPECT_EQ(d->m_versionInfoAddress, 0x4000);
        EXPECT_EQ(d->m_postUpdateDelay, 2000);
        EXPECT_EQ(d->m_blockDelay, 20);
        EXPECT_TRUE(d->m_checkBootDuringUpdate);
        EXPECT_EQ(d->m_currentPreset, -1);
        EXPECT_EQ(d->m_selectedSubDevice, -1);
        EXPECT_FALSE(d->m_isOpen);
        EXPECT_FALSE(d->m_inBootMode);
    }
}

TEST(DeviceObjectTest, OpensThroughTheTransportOrMarksItselfUnusable) {
    orvel::sim::ScopedFakeTransport transport;
    const std::string path = transport->plug(std::make_shared<orvel::sim::FlashDeviceEmulator>(0x0101, L"P"));
    {
        wxtyUsbDevice device =
            orvel::sim::constructed<wxtyUsbDevice>({.productId = 0x0101, .path = wxString(path), .productString = "P"});
        EXPECT_TRUE(device.open());
        EXPECT_TRUE(device.m_isOpen);
        EXPECT_NE(device.m_handle, nullptr);
        EXPECT_EQ(device.readFlash(0), std::vector<std::uint8_t>(32, 0xFF));
    }  // the handle is closed (a leak would show under the sanitizer)

    wxtyUsbDevice missing =
        orvel::sim::constructed<wxtyUsbDevice>({.productId = 0x0101, .path = "sim:nowhere", .productString = "P"});
    missing.m_model = 260;
    missing.m_name = "Pedal";
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.m_isOpen);
    EXPECT_EQ(missing.m_model, -1);
    EXPECT_EQ(missing.m_name, "");
    EXPECT_FALSE(missing.enterBootMode()) << "commands on an unopened device fail, they do not crash";
    EXPECT_EQ(missing.readFlash(0), std::vector<std::uint8_t>(32, 0));
}

TEST(DeviceObjectTest, MovingTheCardMovesTheSubDeviceCardsBelowIt) {
    struct Case {
        double scale;
        int y;
        std::vector<int> subY;
    };
    for (const Case& c : {Case{1.0, 10, {55, 85, 115, 145, 175}}, Case{1.5, 10, {77, 122, 167, 212, 257}}}) {
        wxtyUsbDevice hub(0x0400, "hub", "Hub", 0, 220, c.scale, 197, 10, 0);
        hub.m_hasSubDevices = true;
        for (int i = 0; i < 5; ++i) {
            hub.m_subDevices.push_back(new wxtySubDevice(c.scale, 210, 26, 15, 0));
        }
        hub.setCardY(c.y);
        EXPECT_EQ(hub.getCardY(), c.y);
        std::vector<int> ys;
        for (const wxtySubDevice* sub : hub.m_subDevices) {
            ys.push_back(sub->m_cardY);
        }
        EXPECT_EQ(ys, c.subY) << "scale " << c.scale;
    }

    wxtyUsbDevice pedal =
        orvel::sim::constructed<wxtyUsbDevice>({.productId = 0x0300, .path = "p", .productString = "P"});
    pedal.m_subDevices.push_back(new wxtySubDevice(1.0, 210, 26, 15, 3));
    pedal.setCardY(100);
    EXPECT_EQ(pedal.m_subDevices[0]->m_cardY, 3) << "without m_hasSubDevices nothing else moves";
    EXPECT_EQ(pedal.getCardHeight(), 45);
}

// ---- Parameter objects ----

TEST(ParamObjectTest, ValuesAndHeaderBytes) {
    struct Case {
        std::unique_ptr<wxtyParamBase> param;
        std::int32_t value;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<wxtyParamFloat>(1.0f), 0x3F800000, {0x00, 0x00, 0x80, 0x3F}});
    cases.push_back(
        {std::make_unique<wxtyParamFloat>(-0.5f), static_cast<std::int32_t>(0xBF000000), {0x00, 0x00, 0x00, 0xBF}});
    cases.push_back({std::make_unique<wxtyParamInt>(-2), -2, {0xFE, 0xFF, 0xFF, 0xFF}});
    cases.push_back({std::make_unique<wxtyParamUshort>(0x1234), 0x1234, {0x34, 0x12}});
    cases.push_back({std::make_unique<wxtyParamByte>(7), 7, {0x07}});
    cases.push_back({std::make_unique<wxtyParamByte>(0xFF), 255, {0xFF}});
    cases.push_back({std::make_unique<wxtyParamBool>(true), 1, {}});
    for (const Case& c : cases) {
        EXPECT_EQ(c.param->getValue(), c.value) << wxString(c.param->GetClassInfo()->GetClassName());
        std::array<std::uint8_t, 4> out{};
        const std::size_t width = orvel::encodeParamBytes(*c.param, out);
        EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(width)), c.bytes)
            << wxString(c.param->GetClassInfo()->GetClassName());
    }
}

TEST(ParamObjectTest, CreatedByClassNameWithValueZero) {
    for (const char* name : {"wxtyParamInt", "wxtyParamBool", "wxtyParamUshort", "wxtyParamByte", "wxtyParamFloat"}) {
        std::unique_ptr<wxObject> object(wxCreateDynamicObject(name));
        ASSERT_NE(object, nullptr) << name;
        EXPECT_STREQ(object->GetClassInfo()->GetBaseClassName1(), L"wxObject") << name;
        auto* param = dynamic_cast<wxtyParamBase*>(object.get());
        ASSERT_NE(param, nullptr) << name;
        EXPECT_EQ(param->getValue(), 0) << name;
    }
    EXPECT_EQ(wxClassInfo::FindClass("wxtyParamBase"), nullptr) << "the base has no class information";
}

}  // namespace
