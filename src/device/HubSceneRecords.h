#pragma once
// The hub's scene records and the byte images they travel in.
//
// HUB_PEDAL_DATA is one pedal of a scene and HUB_SCENE_DATA one scene of up
// to five pedals. Both are plain values; every byte image is written and read
// by the functions below, field by field, never by copying a record's memory:
//   - the 136-byte pedal record and the 776-byte scene block that backups and
//     the scene document keep (little-endian 16-bit values);
//   - the 133-byte pedal entry and the 704-byte scene image that the hub
//     sends and receives (parameter bytes raw or as 7-bit pairs, 16-bit
//     values big-endian).
// Every count read from an image is bounded before it is used: an image that
// would place data outside its own record is refused, never cut or stretched.

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct HUB_PEDAL_DATA {
    static constexpr std::size_t kParamCapacity = 129;

    std::uint16_t productId = 0;  // 200 + the pedal's hub port code; 0 = empty slot
    std::uint8_t midiChannel = 0;
    std::uint8_t firmwareMajor = 0;
    std::uint8_t firmwareMinor = 0;
    std::uint8_t engaged = 0;     // 0 bypassed, 1 engaged; model 263: 1 engine A, 2 engine B, 3 both
    std::uint8_t paramCount = 0;  // how many of params hold the pedal's settings
    std::array<std::uint8_t, kParamCapacity> params{};

    bool isEmpty() const { return productId == 0; }
    // The settings: the first paramCount bytes (never more than the record holds).
    std::span<const std::uint8_t> parameters() const;
    // Stores the settings; false (record unchanged) when they do not fit.
    bool setParameters(std::span<const std::uint8_t> bytes);
    // Copies an editor's parameter block into the settings, keeping the count: as many bytes as
    // the count says, never more than the record holds or the block gives. Returns how many.
    std::size_t copyParametersFrom(std::span<const std::uint8_t> block);
    // Copies the settings into an editor's block, never more than the block takes. Returns how many.
    std::size_t copyParametersTo(std::span<std::uint8_t> block) const;

    bool operator==(const HUB_PEDAL_DATA&) const = default;
};

struct HUB_SCENE_DATA {
    static constexpr std::size_t kPedalSlots = 5;
    static constexpr std::uint8_t kNoLocation = 255;

    std::uint8_t hubFirmwareMajor = 0;
    std::uint8_t hubFirmwareMinor = 0;
    std::uint16_t pedalCount = 0;
    std::array<HUB_PEDAL_DATA, kPedalSlots> pedals{};
    wxString name;
    std::uint8_t emptyFlag = 0;  // a scene-list entry for a location that holds no scene
    std::uint8_t location = 0;   // 255 = not stored on the hub
    std::uint8_t secondEmptyFlag = 0;
    wxString notes;

    bool operator==(const HUB_SCENE_DATA& other) const;
};

namespace orvel {

inline constexpr int kHubPortCount = 5;
inline constexpr int kHubSceneCount = 128;

inline constexpr std::size_t kHubPedalRecordSize = 136;
inline constexpr std::size_t kHubSceneBlockSize = 776;
inline constexpr std::size_t kHubPedalEntrySize = 133;
inline constexpr std::size_t kHubPedalEntryDataSize = 128;
inline constexpr std::size_t kHubSceneImageSize = 704;
inline constexpr std::size_t kHubSceneNameSize = 32;

using HubPedalRecordBytes = std::array<std::uint8_t, kHubPedalRecordSize>;
using HubSceneBlock = std::array<std::uint8_t, kHubSceneBlockSize>;
using HubPedalEntry = std::array<std::uint8_t, kHubPedalEntrySize>;
using HubSceneImage = std::array<std::uint8_t, kHubSceneImageSize>;

// ---- Pedals behind the hub ----

// The byte that addresses a pedal behind the hub: the low byte of its product
// id plus 56, kept to a byte (product id 250 gives 50).
std::uint8_t hubPortCode(int productId);
// Port codes a scene image may hold: 20-28, 40-52, 60, 62, 63 and 70.
bool isAcceptedPortCode(int code);
// Product ids 248-252 and 270 pass their parameter bytes raw; every other
// pedal passes them as 7-bit pairs.
bool passesParametersRaw(int productId);

// ---- Engaged state of a scene pedal ----

// The two engage buttons of a scene pedal: B exists only for model 263,
// whose engaged byte holds engine A in bit 0 and engine B in bit 1.
enum class EngageButton { a, b };
inline constexpr int kTwoEngineModel = 263;

// Whether a button shows its engine engaged for a record's engaged byte:
// model 263 by its engine's bit (values above 3 engage neither), every other
// model's button A by any value but 0.
bool engineEngaged(int productId, EngageButton button, std::uint8_t engaged);

// What a press on an engage button makes of the engaged byte: the new byte,
// and whether the pressed button then shows engaged. Model 263 toggles the
// pressed engine's bit of 0-3 and leaves a larger value as it is (shown
// bypassed); every other model goes from 0 to 1 and from anything else to 0.
struct EngageToggle {
    std::uint8_t engaged = 0;
    bool buttonEngaged = false;
};
EngageToggle toggleEngaged(int productId, EngageButton button, std::uint8_t engaged);

// ---- Record images (backups, scene documents) ----

// 136 bytes: product id (little-endian), MIDI channel, firmware major and
// minor, engaged, parameter count, 129 parameter bytes.
HubPedalRecordBytes encodePedalRecord(const HUB_PEDAL_DATA& pedal);
// Nothing when fewer than 136 bytes are given or the count exceeds 129.
std::optional<HUB_PEDAL_DATA> decodePedalRecord(std::span<const std::uint8_t> bytes);

// 776 bytes: hub firmware major and minor, pedal count (little-endian), five
// pedal records from byte 4, the location at byte 729; the texts are not part
// of it and every other byte is zero.
HubSceneBlock encodeSceneBlock(const HUB_SCENE_DATA& scene);
// Fills firmware, pedal count, the five slots and the location; name and
// notes stay empty. A shorter block reads as if zero-filled to 776 bytes.
// Nothing when the block is longer than 776 bytes or a slot's count exceeds 129.
std::optional<HUB_SCENE_DATA> decodeSceneBlock(std::span<const std::uint8_t> block);

// ---- Device images (scene and pedal commands of the hub) ----

// A scene name as the hub stores it: the whole characters that fit its 32
// bytes, padded with blanks to 32 bytes (a name cut inside a character would
// leave half a character on the hub).
wxString fitSceneName(const wxString& name);

// The 133-byte entry of a pedal: port code, MIDI channel, firmware byte (the
// firmware minor when withFirmware, else 0), engaged, the count of data bytes
// as they travel, then the data. Nothing when the settings do not fit the 128
// data bytes (more than 128 raw bytes, more than 64 bytes as pairs).
std::optional<HubPedalEntry> encodePedalEntry(const HUB_PEDAL_DATA& pedal, bool withFirmware);

// The 704-byte image a scene write carries: the five pedal entries from byte
// 4 (slots with product id 0 stay zero), the name's UTF-8 bytes (at most 32)
// from byte 669 and the location at byte 702. Nothing when a pedal does not fit.
std::optional<HubSceneImage> encodeSceneImage(const HUB_SCENE_DATA& scene, std::uint8_t location);

// The number of parameter bytes a model's hub record holds (0 for a model
// without settings), by product id: the model catalogue's hub parameter size.
using HubRecordSize = int (*)(int productId);

// A scene as the hub returned it, of which the first `received` bytes came
// from the device (the rest is zero). Hub firmware, pedal count and the slots
// of accepted port codes are filled; other slots stay empty, the texts empty.
// An occupied entry is read by its own count byte, which must be what its
// model's record travels as (recordSize of the entry's product, raw or as
// 7-bit pairs); nothing past those data bytes is read. Nothing (the whole
// read fails) when an occupied entry's count byte says another size, or its
// data lies beyond the bytes received.
std::optional<HUB_SCENE_DATA> decodeSceneImage(std::span<const std::uint8_t> image, std::size_t received,
                                               std::uint8_t location, HubRecordSize recordSize);

// A pedal's settings as the hub returned them, of which the first `received`
// bytes came from the device. `paramSize` is the size of the record of the
// model the caller asked for (the model catalogue's hub parameter size). The
// entry is read by its own count byte, which must be what that many
// parameters travel as for the entry's product (raw or 7-bit pairs). Nothing
// when the entry's port code is 0, its count byte says another size, or its
// data lies beyond the bytes received.
std::optional<HUB_PEDAL_DATA> decodePedalPresetEntry(std::span<const std::uint8_t> entry, std::size_t received,
                                                     std::size_t paramSize);

}  // namespace orvel
