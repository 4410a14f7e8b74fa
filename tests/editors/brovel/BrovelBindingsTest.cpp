// The compressor editor's binding table against the pedal's record: every
// row's key lies at the byte and bits the record gives its control, with its
// parameter and element byte; the table is sound for the model's keys, the
// 252's parameters and both its links; and every control a user changes on
// the page is handled once.

#include "BrovelTestRig.h"
#include "documents/PresetKeyCodec.h"
#include "documents/PresetKeyTables.h"
#include "editors/brovel/BrovelBindings.h"
#include "editors/brovel/BrovelLayout.h"
#include "editors/kit/ControlBinding.h"
#include "sim/EmulatedHub.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace br = orvel::brovel;
using orvel::test::BrovelRig;
using orvel::test::Emulated252;

// Where a control's value lies in the record and how it is sent.
struct Place {
    // Offset into the record. A control that fills its byte has first bit 0 and bit count 8;
    // smaller fields share a byte.
    int byte;
    int firstBit;
    int bitCount;
    int param;
    // Stays 0 except for the equalizer bands, which number their elements 0 to 7.
    int element = 0;
};

// The record as the pedal lays it out, control by control.
std::map<int, Place> recordPlaces() {
    std::map<int, Place> places;
    for (const int side : {0, 1}) {
        // Side B repeats side A 31 bytes and 34 parameters further on. Its last row is therefore
        // byte 59, parameter 67, and the shared controls start at byte 62 with parameter 68, just
        // past both sides.
        const int b = side * 31;
        const int p = side * 34;
        const int id = side * br::kCompRowStride;
        // One byte holds three controls: enable in bit 0, mute in bit 1 and the knee width in bits
        // 4 to 7. Bits 2 and 3 have no control in this table.
        places[br::kEnableAId + id] = {b, 0, 1, 0 + p};
        places[br::kMuteAId + id] = {b, 1, 1, 1 + p};
        places[br::kCompKneeWidthAId + id] = {b, 4, 4, 2 + p};
        places[br::kCompTypeAId + id] = {b + 1, 0, 8, 3 + p};
        places[br::kLaEnableAId + id] = {b + 2, 0, 1, 4 + p};
        places[br::kLaDelayAId + id] = {b + 2, 1, 7, 5 + p};
        places[br::kMugEnableAId + id] = {b + 27, 0, 1, 30 + p};
        // This control and the next are picked by a separate id for each side, not by adding the
        // row stride; their bytes and parameters still follow the side offsets.
        places[side == 0 ? br::kMugIncAtkAId : br::kMugIncAtkBId] = {b + 27, 1, 1, 31 + p};
        places[side == 0 ? br::kMugRefAId : br::kMugRefBId] = {b + 27, 3, 5, 32 + p};
        places[br::kMugAdjustAId + id] = {b + 28, 0, 8, 33 + p};
    }
    places[br::kAbCrossfadeId] = {62, 0, 8, 68};
    places[br::kCompConfigId] = {63, 0, 8, 69};
    places[br::kBandSplitId] = {64, 0, 8, 70};
    places[br::kInput1GainId] = {65, 0, 8, 71};
    places[br::kInput2GainId] = {66, 0, 8, 72};
    places[br::kBassId] = {67, 0, 8, 73};
    places[br::kBassFrequencyId] = {68, 0, 8, 74};
    places[br::kMidId] = {69, 0, 8, 75};
    places[br::kMidFrequencyId] = {70, 0, 8, 76};
    places[br::kTrebleId] = {71, 0, 8, 77};
    places[br::kTrebleFrequencyId] = {72, 0, 8, 78};
    places[br::kTonePanelId] = {73, 0, 1, 79};
    places[br::kToneLocationId] = {73, 1, 3, 80};
    places[br::kGateId] = {74, 0, 8, 81};
    for (int band = 0; band < 8; ++band) {
        // Both the parameter and the element advance with the band: band 7 is byte 82, parameter
        // 89, element 7.
        places[br::kEq1Id + band] = {75 + band, 0, 8, 82 + band, band};
    }
    places[br::kEqPanelId] = {83, 0, 1, 90};
    places[br::kGeqLocationId] = {83, 1, 3, 91};
    for (int knob = 0; knob < 8; ++knob) {
        places[br::kKnob1AssignId + knob] = {84 + knob, 0, 8, 92 + knob};
    }
    for (int set = 0; set < 3; ++set) {
        // Each set takes three bytes but four parameters, since source and option share the first
        // byte (bits 6-7 and 0-5). Set 2 starts at byte 107 with parameter 122 and ends at byte
        // 109 with parameter 125.
        places[br::kExtSource1Id + set] = {101 + 3 * set, 6, 2, 114 + 4 * set};
        places[br::kExtOption1Id + set] = {101 + 3 * set, 0, 6, 115 + 4 * set};
        places[br::kExtMin1Id + set] = {102 + 3 * set, 0, 8, 116 + 4 * set};
        places[br::kExtMax1Id + set] = {103 + 3 * set, 0, 8, 117 + 4 * set};
    }
    // Three controls share byte 110, yet their parameters 100, 134 and 113 do not follow the bit
    // order. 134 is the highest parameter in the table.
    places[br::kRoutingOptionId] = {110, 0, 3, 100};
    places[br::kOnOffId] = {110, 3, 1, 134};
    places[br::kExtPanelId] = {110, 4, 1, 113};
    return places;
}

class BrovelBindings : public BrovelRig {};

TEST_F(BrovelBindings, EachRowsKeyLiesWhereTheRecordPutsItsControl) {
    const std::map<int, Place> places = recordPlaces();
    std::map<int, int> rowsOf;
    for (const orvel::ControlBinding& row : br::brovelBindings()) {
        SCOPED_TRACE("control " + std::to_string(row.controlId) + " " + std::string(row.key));
        ++rowsOf[row.controlId];
        const auto place = places.find(row.controlId);
        // Stops the test before the end iterator is dereferenced; a row for a control outside the
        // record fails here.
        ASSERT_NE(place, places.end());
        const orvel::PresetKey* key = orvel::findPresetKey(orvel::kBrovelPresetKeys, row.key);
        ASSERT_NE(key, nullptr);
        // Only a bits-encoded key has a meaningful first bit and count. Any other encoding is
        // compared as a whole byte, 0 and 8.
        const bool bits = key->encoding == orvel::FieldEncoding::bits;
        // Resolves an indexed key to one byte. For equalizer band 5 the sum must come to 80,
        // whichever way the key table splits it between offset and index.
        EXPECT_EQ(key->offset + row.keyIndex * key->stride, place->second.byte);
        EXPECT_EQ(bits ? key->firstBit : 0, place->second.firstBit);
        EXPECT_EQ(bits ? key->bitCount : 8, place->second.bitCount);
        EXPECT_EQ(row.bitWidth, 0) << "the key's bits are the field's";
        EXPECT_EQ(row.paramId, place->second.param);
        EXPECT_EQ(row.form, orvel::SendForm::paramElement);
        EXPECT_EQ(row.element, place->second.element);
        EXPECT_EQ(row.rule, 0) << "the kit stores and sends every row";
    }
    // Every row was already found in the record, so equal sizes mean that no control lacks a row.
    // With the counts of one below, rows and controls match one to one.
    EXPECT_EQ(rowsOf.size(), places.size()) << "every control of the record has its row";
    for (const auto& [id, count] : rowsOf) {
        EXPECT_EQ(count, 1) << "control " << id;
    }
}

// Sound for the model's keys and parameters, and sendable by either link:
// the pedal's own and the hub's pass-through.
TEST_F(BrovelBindings, TheTableIsSoundForTheKeysTheParametersAndBothLinks) {
    Emulated252 pedal;
    construct(&pedal.device());
    ASSERT_NE(editor->GetLink(), nullptr);
    // The pedal takes every parameter of its record, 0-134; the device's
    // own list holds only those its MIDI map offers.
    std::vector<int> ids(135);
    std::iota(ids.begin(), ids.end(), 0);
    // The check returns its complaints as text; comparing with an empty list prints them when it
    // fails.
    EXPECT_EQ(orvel::checkBindings(br::brovelBindings(), orvel::kBrovelPresetKeys, ids, editor->GetLink()),
              std::vector<std::string>{});
    frame->Destroy();
    frame = nullptr;
    // wxWidgets defers the deletion of a destroyed frame to idle time, so this pass is what really
    // removes the first editor before the second one opens.
    wxTheApp->ProcessIdle();

    orvel::sim::EmulatedHub hub({{.port = 1, .productId = 252, .midiChannel = 3}});
    hub.hub().updateSubDevices();
    open(&hub.hub());
    // Makes sure the second check runs over the hub's link and is not a repeat of the direct one.
    ASSERT_TRUE(editor->IsHubBound());
    ASSERT_NE(editor->GetLink(), nullptr);
    EXPECT_EQ(orvel::checkBindings(br::brovelBindings(), orvel::kBrovelPresetKeys, ids, editor->GetLink()),
              std::vector<std::string>{});
    frame->Destroy();
    frame = nullptr;
    wxTheApp->ProcessIdle();
}

// ---- Every control handled once ----

using Slot = std::pair<int, wxEventType>;  // control id, change event

// Maps a window to the event it sends when the user changes it, or to nothing for labels and plain
// containers.
std::optional<wxEventType> changeEventOfWindow(const wxWindow& window) {
    if (dynamic_cast<const wxtyColorKnob*>(&window) != nullptr) {
        return wxEVT_COLOR_KNOB_CHANGED;
    }
    if (dynamic_cast<const wxtyCustomChoice*>(&window) != nullptr) {
        return wxEVT_CUSTOM_CHOICE_CHANGED;
    }
    if (dynamic_cast<const wxtyCustomToggle*>(&window) != nullptr) {
        return wxEVT_CUSTOM_TOGGLE_CHANGED;
    }
    if (dynamic_cast<const wxtyCustomSpin*>(&window) != nullptr) {
        return wxEVT_CUSTOM_SPIN_CHANGED;
    }
    if (dynamic_cast<const wxtyCustomSingleSlider*>(&window) != nullptr) {
        return wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED;
    }
    // A panel counts as a control only when it carries a switch; otherwise it is mere layout.
    if (const auto* panel = dynamic_cast<const wxtyCustomPanel*>(&window); panel != nullptr && panel->HasSwitch()) {
        return wxEVT_CUSTOM_PANEL_SWITCH;
    }
    return std::nullopt;
}

// GetChildren lists direct children only, hence the recursion. It goes on below a matched window
// too, so controls inside a switch panel are found. The root itself is not counted.
void collectControls(const wxWindow& root, std::map<Slot, int>& found) {
    for (const wxWindow* child : root.GetChildren()) {
        if (const auto type = changeEventOfWindow(*child)) {
            ++found[{child->GetId(), *type}];
        }
        collectControls(*child, found);
    }
}

TEST_F(BrovelBindings, EveryValueControlOfThePageIsBoundOnceByItsEvent) {
    construct(nullptr);
    std::map<Slot, int> controls;
    collectControls(*editor, controls);
    std::map<Slot, int> bound;
    for (const orvel::ControlBinding& row : br::brovelBindings()) {
        // Keyed by id and event together, so a row with the right id but the wrong kind of control
        // shows up as a miss in both loops below. Repeated rows for one id are caught by the row
        // test above.
        ++bound[{row.controlId, orvel::changeEventOf(row.control)}];
    }
    for (const auto& [slot, count] : controls) {
        SCOPED_TRACE("control " + std::to_string(slot.first));
        EXPECT_EQ(count, 1) << "one window per id and kind";
        EXPECT_EQ(bound.count(slot), 1u) << "not bound";
    }
    // The reverse direction: a row left behind for a control no longer on the page fails here.
    for (const auto& [slot, count] : bound) {
        SCOPED_TRACE("bound " + std::to_string(slot.first));
        EXPECT_EQ(controls.count(slot), 1u) << "no control of its kind";
    }
}

}  // namespace
