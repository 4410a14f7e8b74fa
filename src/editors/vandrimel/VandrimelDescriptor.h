#pragma once
// What sets one Vandrimel-line editor apart from the others: its model, its
// block (the pedal's record behind the hub), its own bytes and parameter
// numbers, its lists, its knob colour and the border of its control row. One
// frame (VandrimelEditor) runs every model from its descriptor; the tail of
// 13 bytes, the control-input section and the advanced pane are the frame's.
//
// The descriptors are constant data; the helpers below need no window.

#include <wx/colour.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace orvel {
struct PresetKeyTable;
}

namespace orvel::vandrimel {

// A knob (or the effect and gate choices): its caption, its block byte and
// the parameter number the hub's single-parameter command carries.
struct ByteParam {
    const char* caption;  // untranslated
    int byte;
    int paramId;
};

struct VandrimelDescriptor {
    const char* className;  // the toolkit's class name of the model's editor
    int model;              // 220-228; the product id
    std::size_t blockSize;  // N: 21, 23 or 25 (the catalogue's hub record size)
    int tailOffset;         // first byte of the 13-byte tail: 8 or 10
    // Bytes after the tail that the model keeps (25-byte members): offset and
    // count; 0 for none. They have no control and no key: they come with a
    // read or the scene and go back unchanged in every record.
    int reservedOffset;
    int reservedCount;
    wxColour knobColour;
    // The control row's border: left, top and bottom (true), or top and
    // bottom only.
    bool controlRowLeftBorder;
    // The bytes stored for "Off", "Expression", "Trelmo".
    std::array<std::uint8_t, 3> modeCodes;
    ByteParam effect;  // "Effect Type" choice
    std::span<const char* const> effectItems;
    std::span<const ByteParam> knobs;  // in layout order
    // Knobs of the first knob row; the others make a second row (the
    // nine-knob members: five over four).
    std::size_t firstRowKnobs;
    std::optional<ByteParam> gate;             // "Noise Gate" choice (21-byte members)
    std::span<const char* const> targetItems;  // "Morph" first
    const char* optionCaption;                 // the advanced pane's first row
    std::span<const char* const> optionItems;
    const PresetKeyTable* keys;
    // The preset keys of the model's own bytes, in file order, then the tail's.
    int windowId() const { return 30000 + model; }
    // Control ids: 22000 + 100 × (model − 220) + n, n from 1 in creation order.
    int idBase() const { return 22000 + 100 * (model - 220); }
    // Control ids in creation order: the effect choice (n = 1), the knobs,
    // the gate choice (21-byte members), the mode and target choices, the
    // advanced pane (n = 11 in the 21-byte members, 13 in the others), one
    // unused number, then the nine advanced controls in row order.
    int effectId() const { return idBase() + 1; }
    int knobId(std::size_t knob) const { return idBase() + 2 + static_cast<int>(knob); }
    int gateId() const { return idBase() + 2 + static_cast<int>(knobs.size()); }  // 21-byte members only
    int modeId() const { return gateId() + (gate ? 1 : 0); }
    int targetId() const { return modeId() + 1; }
    int paneIndex() const { return targetId() + 1 - idBase(); }
    int paneId() const { return idBase() + paneIndex(); }
    // Advanced row `row` (0-8): option, assign minimum, assign maximum,
    // Trelmo axis, depth, smoothing, X calibration, Y calibration, current
    // preset.
    int advancedId(int row) const { return paneId() + 2 + row; }
};

// The tail, from the descriptor's tail offset.
enum class Tail : int {
    option = 0,
    mode = 1,
    target = 2,
    assignMin = 3,
    assignMax = 4,
    axis = 5,
    depth = 6,
    smoothing = 7,
    xCalLow = 8,
    xCalHigh = 9,
    yCalLow = 10,
    yCalHigh = 11,
    currentPreset = 12,
};
inline constexpr int kTailSize = 13;
inline constexpr int tailByte(const VandrimelDescriptor& d, Tail t) { return d.tailOffset + static_cast<int>(t); }

// One per model of the line (VandrimelModels.cpp).
extern const VandrimelDescriptor kPirrowDescriptor;      // model 220
extern const VandrimelDescriptor kPirrowBassDescriptor;  // model 221
extern const VandrimelDescriptor kCavellDescriptor;      // model 223
extern const VandrimelDescriptor kWendricDescriptor;     // model 224
extern const VandrimelDescriptor kOrsoloDescriptor;      // model 225
extern const VandrimelDescriptor kTembraDescriptor;      // model 226
extern const VandrimelDescriptor kJvtDescriptor;         // model 227
extern const VandrimelDescriptor kJvtBassDescriptor;     // model 228

// Every descriptor, in model order.
std::span<const VandrimelDescriptor* const> allDescriptors();

// The descriptor of a model; null for a model without one.
const VandrimelDescriptor* descriptorFor(int model);

// ---- Block rules (no window) ----

// All zeros, then the tail's defaults: assign maximum 255, depth and
// smoothing 127, both calibrations 512.
void applyDefaults(const VandrimelDescriptor& d, std::span<std::uint8_t> block);

// The bytes a control-input change repairs before the record is written:
// assign maximum 255 when minimum and maximum are both 0; depth and smoothing
// 127 when 0; a calibration of 0 becomes 512. Returns which tail bytes
// changed (bit per Tail value).
unsigned repairDefaults(const VandrimelDescriptor& d, std::span<std::uint8_t> block);

// The mode byte for a choice selection; none outside 0..2.
std::optional<std::uint8_t> modeByteFor(const VandrimelDescriptor& d, int selection);
// The selection that shows a mode byte (a byte of none of the codes but 0-3
// shows "Off"); none for a byte beyond 3 (the choice stays as it is).
std::optional<int> modeSelectionFor(const VandrimelDescriptor& d, std::uint8_t byte);

// A calibration (X: xCalLow, Y: yCalLow) as its 16-bit value, and back.
int calibration(const VandrimelDescriptor& d, std::span<const std::uint8_t> block, Tail low);
void setCalibration(const VandrimelDescriptor& d, std::span<std::uint8_t> block, Tail low, int value);

}  // namespace orvel::vandrimel
