// A device's MIDI port is found by its product name and instance number
// among the client's port names, and opening it never stops an update.

#include "midi/DevicePort.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using orvel::midi::findDevicePort;
using orvel::midi::numberedPortNames;

// The result keeps one entry per port in the same order, so an index into it is also a port index.
// A port's own index is dropped before equal names are counted: "Zorb", "Zorb 1", "Zorb 2" all
// become "Zorb" and are then numbered 0, 1 and 2.
TEST(DevicePortTest, PortNamesAreNormalisedAndNumberedInPortOrder) {
    struct Case {
        const char* what;
        Names ports;
        Names numbered;
    };
    const Case cases[] = {
        {"no ports", {}, {}},
        {"a plain name gets the first number", {"Orvel Hub"}, {"Orvel Hub 0"}},
        // The suffix names the port's own index: " 1" goes on port 1 only.
        {"its own index is dropped", {"Zorb 0", "Zorb 1"}, {"Zorb 0", "Zorb 1"}},
        {"another port's index stays", {"Zorb 1", "Zorb 0"}, {"Zorb 1 0", "Zorb 0 0"}},
        {"trailing blanks go", {"Skarvo   ", "Skarvo\t1"}, {"Skarvo 0", "Skarvo\t1 0"}},
        // Digits inside the product's name are not its index.
        {"digits inside the name stay", {"Pedal 0 Mk 0"}, {"Pedal 0 Mk 0"}},
        {"equal names are counted in port order",
         {"Skarvo", "Zorb", "Skarvo", "Skarvo"},
         {"Skarvo 0", "Zorb 0", "Skarvo 1", "Skarvo 2"}},
        {"equal after their index was dropped", {"Zorb", "Zorb 1", "Zorb 2"}, {"Zorb 0", "Zorb 1", "Zorb 2"}},
        {"case tells names apart", {"zorb", "Zorb"}, {"zorb 0", "Zorb 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(numberedPortNames(c.ports), c.numbered);
    }
}

TEST(DevicePortTest, TheDevicesPortIsTheOneNamedAfterItsProductAndInstance) {
    // Numbered, these read "Midi Through Port 0", "Skarvo 0", "Zorb 0", "Skarvo 1". Instance 1 of
    // "Skarvo" is therefore port 3, the second one of that name and not the port after the first.
    const Names ports = {"Midi Through Port", "Skarvo", "Zorb", "Skarvo"};
    struct Case {
        const char* what;
        std::string base;
        int instance;
        // Index into the port list as the client gave it, or -1 when no port matches.
        int port;
    };
    const Case cases[] = {
        {"the first device of a product", "Skarvo", 0, 1},
        {"the second device of a product", "Skarvo", 1, 3},
        {"a third that has no port", "Skarvo", 2, -1},
        {"the base name's trailing blanks do not count", "Zorb  ", 0, 2},
        {"another case is another name", "zorb", 0, -1},
        {"a product without a port", "Orvel Hub", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(findDevicePort(ports, c.base, c.instance), c.port);
    }
}

// A client whose ports are listed and opened, or that fails where asked.
class FakePorts final : public orvel::midi::OutputPorts {
public:
    Names names;
    bool throwOnList = false;
    bool throwOnOpen = false;
    // Index of the open port, with -1 for none; isPortOpen() is derived from it.
    int opened = -1;
    std::string openedAs;
    int closes = 0;

    Names portNames() override {
        if (throwOnList) {
            throw std::runtime_error("no sequencer");
        }
        return names;
    }
    // The throw comes before anything is recorded, so a failed open leaves the fake closed.
    void openPort(unsigned int index, const std::string& name) override {
        if (throwOnOpen) {
            throw std::runtime_error("port busy");
        }
        opened = static_cast<int>(index);
        openedAs = name;
    }
    bool isPortOpen() override { return opened >= 0; }
    void closePort() override {
        // Counted on each call, even with no port open, so a needless close shows up in the total.
        ++closes;
        opened = -1;
    }
};

TEST(DevicePortTest, OpeningFailsQuietlyWithoutClientMatchOrWorkingClient) {
    EXPECT_FALSE(orvel::midi::openDevicePort(nullptr, "Zorb", 0)) << "no client";
    EXPECT_EQ(orvel::midi::rtMidiOutputPorts(nullptr), nullptr);
    orvel::midi::closeDevicePort(nullptr);

    FakePorts ports;
    ports.names = {"Skarvo", "Zorb"};
    // "Zorb" occurs once and has instance 0 only, so asking for instance 1 finds nothing to open.
    EXPECT_FALSE(orvel::midi::openDevicePort(&ports, "Zorb", 1)) << "no match";
    ports.throwOnList = true;
    EXPECT_FALSE(orvel::midi::openDevicePort(&ports, "Zorb", 0)) << "listing throws";
    // Listing has to work again here, or the call would fail before it reached the open that is
    // meant to throw.
    ports.throwOnList = false;
    ports.throwOnOpen = true;
    EXPECT_FALSE(orvel::midi::openDevicePort(&ports, "Zorb", 0)) << "opening throws";
    EXPECT_EQ(ports.opened, -1);

    ports.throwOnOpen = false;
    // The same call as the two that threw, now with both flags off: their false results came from
    // the exceptions and not from the name.
    EXPECT_TRUE(orvel::midi::openDevicePort(&ports, "Zorb", 0));
    EXPECT_EQ(ports.opened, 1);
    // The client is given this fixed name for the opened port, not the product's.
    EXPECT_EQ(ports.openedAs, "RtMidi Output");
    orvel::midi::closeDevicePort(&ports);
    // The first close set the fake back to -1, so this second one must see a closed port and leave
    // the counter at 1.
    orvel::midi::closeDevicePort(&ports);
    EXPECT_EQ(ports.closes, 1) << "only an open port is closed";
}

}  // namespace
