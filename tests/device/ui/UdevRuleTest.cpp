// The udev rule that lets a normal user open the devices must name the vendor
// the device list enumerates.

#include "device/Vendor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(UdevRuleTest, NamesTheVendorTheDeviceListLooksFor) {
    std::ifstream rule(std::string(ORVEL_SOURCE_RESOURCES) + "/../packaging/udev/70-orvel-desktop.rules");
    ASSERT_TRUE(rule.is_open());
    std::stringstream text;
    text << rule.rdbuf();
    char vendor[5];
    std::snprintf(vendor, sizeof vendor, "%04x", orvel::kTessalyVendorId);
    const std::string expected = std::string("ATTRS{idVendor}==\"") + vendor + "\"";
    const std::string content = text.str();
    EXPECT_NE(content.find("SUBSYSTEM==\"hidraw\", " + expected + ", TAG+=\"uaccess\""), std::string::npos) << content;
    const std::string key = "idVendor}==\"";
    for (auto at = content.find(key); at != std::string::npos; at = content.find(key, at + 1)) {
        EXPECT_EQ(content.substr(at + key.size(), 4), vendor) << "every vendor the rule names is ours";
    }
}

}  // namespace
