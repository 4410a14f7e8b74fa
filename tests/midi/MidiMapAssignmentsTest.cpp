// Between a map byte and the row item that shows it: which item a byte
// selects, which byte an item stores, and that every parameter list a device
// class lands with can be stored in a map byte at all.

#include "midi/MidiMapAssignments.h"

#include "device/models/ProductTable.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeClock.h"
#include "sim/FakeHidTransport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvel {
namespace {

// A parameter list the way a device holds it: owned rows, borrowed pointers.
class ParameterList {
public:
    ParameterList& add(const char* name, int id, int defaultCC = -1) {
        m_rows.push_back(std::make_unique<TYParamInfo>(name, id, defaultCC));
        m_list.push_back(m_rows.back().get());
        return *this;
    }
    // A hole in the list, as a device's list may hold one.
    ParameterList& addNull() {
        m_list.push_back(nullptr);
        return *this;
    }
    const std::vector<TYParamInfo*>& list() const { return m_list; }

private:
    std::vector<std::unique_ptr<TYParamInfo>> m_rows;
    std::vector<TYParamInfo*> m_list;
};

// Items: 0 "--Unassigned--", then one per row in this order.
ParameterList smallTable() {
    ParameterList table;
    table
        .add("Too big for a byte", 263)   // item 1: its low byte is 7
        .add("Reads as unassigned", 255)  // item 2
        .add("Delay/Frequency", 0)        // item 3: id 0 is a real parameter
        .add("Mix", 7)                    // item 4
        .add("Mix (second copy)", 7)      // item 5: the same id after it
        .add("Feedback", 254)             // item 6: the highest id a byte can hold
        .addNull()                        // item 7: no parameter
        .add("Negative", -1);             // item 8
    return table;
}

TEST(MidiMapItemTest, ShowsTheFirstParameterWithTheBytesIdOrUnassigned) {
    const ParameterList table = smallTable();
    struct Case {
        int byte;
        int item;
        const char* why;
    };
    const Case cases[] = {
        {0, 3, "id 0 is a parameter, not a blank"},
        {7, 4, "two parameters with id 7: the first in table order, never a row whose id only ends in 7"},
        {254, 6, "the highest id a byte holds"},
        {255, 0, "255 is unassigned even where a parameter claims that id"},
        {8, 0, "an id the table lacks"},
        {100, 0, "nothing in the table"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(midiMapItem(table.list(), static_cast<std::uint8_t>(c.byte)), c.item)
            << "byte " << c.byte << ": " << c.why;
    }
    EXPECT_EQ(midiMapItem({}, 0), 0) << "a model without parameters shows every controller unassigned";
}

TEST(MidiMapByteTest, StoresTheItemsIdOrNothingForItemsWithoutOne) {
    const ParameterList table = smallTable();
    struct Case {
        int item;
        std::optional<std::uint8_t> byte;
        const char* why;
    };
    const Case cases[] = {
        {0, 255, "--Unassigned-- stores 255, not 0 (0 drives a parameter)"},
        {1, std::nullopt, "263 cut to a byte would name another parameter (7)"},
        {2, std::nullopt, "255 would store unassigned instead of the parameter"},
        {3, 0, "the parameter with id 0"},
        {4, 7, ""},
        {5, 7, "the second copy stores the same id"},
        {6, 254, ""},
        {7, std::nullopt, "no parameter behind the item"},
        {8, std::nullopt, "a negative id"},
        {9, std::nullopt, "one past the last item"},
        {1000, std::nullopt, "far beyond the list"},
        {-1, std::nullopt, "a choice with nothing selected"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(midiMapByte(table.list(), c.item), c.byte) << "item " << c.item << ": " << c.why;
    }
    EXPECT_EQ(midiMapByte({}, 0), std::optional<std::uint8_t>(255));
    EXPECT_EQ(midiMapByte({}, 1), std::nullopt);
}

TEST(MidiMapByteTest, AStoredItemShowsAgainWhenItsIdIsUnique) {
    const ParameterList table = smallTable();
    for (int item : {0, 3, 4, 6}) {
        const std::optional<std::uint8_t> byte = midiMapByte(table.list(), item);
        ASSERT_TRUE(byte.has_value()) << item;
        EXPECT_EQ(midiMapItem(table.list(), *byte), item) << "item " << item << " stored as " << int{*byte};
    }
    // The second copy stores its id, which shows as the first copy.
    EXPECT_EQ(midiMapItem(table.list(), *midiMapByte(table.list(), 5)), 4);
}

// Every device class as it lands for every emulator the tests plug (firmware
// variants included, since a one-knob pedal's list grows with its firmware):
// every parameter id fits a map byte other than 255, so every item stores the
// parameter's own id and shows as itself again.
TEST(MidiMapLandedTablesTest, EveryModelsParameterIdsFitAMapByte) {
    sim::FakeClock clock;
    sim::ScopedDeviceClock useClock(clock);
    std::set<int> modelsSeen;
    for (const sim::EmulatorEntry& entry : sim::emulatorCatalog()) {
        SCOPED_TRACE("emulator " + entry.name);
        const std::shared_ptr<sim::DeviceEmulator> emulator = entry.create();
        sim::ScopedFakeTransport transport;
        const std::string path = transport->plug(emulator);
        DeviceConstruction construction;
        construction.productId = emulator->productId();
        construction.path = wxString::FromUTF8(path);
        construction.productString = wxString(emulator->productString());
        std::unique_ptr<wxtyUsbDevice> device = createDeviceForProduct(construction);
        if (device == nullptr) {
            continue;  // a product no device class serves (the bare test devices)
        }
        ASSERT_TRUE(device->open());
        device->queryDeviceInfo();  // the one-knob pedals build their list here
        modelsSeen.insert(device->m_model);

        const std::vector<TYParamInfo*>& list = device->m_paramInfos;
        std::set<int> ids;
        for (std::size_t j = 0; j < list.size(); ++j) {
            ASSERT_NE(list[j], nullptr) << "row " << j;
            const TYParamInfo& row = *list[j];
            EXPECT_GE(row.paramId, 0) << row.name;
            EXPECT_LE(row.paramId, 254) << row.name;
            EXPECT_LE(row.defaultCC, 127) << row.name;
            EXPECT_GE(row.defaultCC, -1) << row.name;
            const int item = static_cast<int>(j) + 1;
            EXPECT_EQ(midiMapByte(list, item), std::optional<std::uint8_t>(static_cast<std::uint8_t>(row.paramId)))
                << row.name;
            if (ids.insert(row.paramId).second) {
                EXPECT_EQ(midiMapItem(list, static_cast<std::uint8_t>(row.paramId)), item) << row.name;
            }
        }
        device.reset();  // closes its handle while the transport is still there
    }
    // The walk reached the models the map editor serves, not only the bare devices.
    for (int model : {240, 247, 248, 249, 250, 252, 253, 260, 262, 263, 270}) {
        EXPECT_EQ(modelsSeen.count(model), 1u) << "model " << model;
    }
}

}  // namespace
}  // namespace orvel
