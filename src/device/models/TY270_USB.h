#pragma once
// The Zorb (model 270): a 24X-family pedal with 128 preset memories,
// its MIDI map and global settings in flash and no EEPROM.

#include "device/models/TY24X_USB.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>

class TY270_USB : public TY24X_USB {
public:
    // For the toolkit's creation function only: no memory map, no model.
    TY270_USB();
    TY270_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // Identification: firmware, hardware byte, current preset and edited
    // state; the 38 reply bytes, or nothing when the pedal did not answer
    // from its firmware (a boot-loader answer marks boot mode).
    std::vector<std::uint8_t> queryDeviceInfo() override;
    // The preset the pedal plays as identification or the last edit-buffer
    // read reported it; -1 before either. Sends nothing.
    int readCurrentPreset() override;
    // 0x74: a parameter with a 32-bit value (the tap-tempo rate).
    using TY24X_USB::setParamLong;

    // ---- Edit buffer ----

    // Reads `length` bytes of the edit buffer (120, or on firmware below 1.16
    // the length identification reported in the hardware byte) in parts of
    // 32, holding the I/O mutex over all of them. Returns 38 when every part
    // arrived: then the first bytes of `destination` (as many as it holds,
    // at most `length`) and the edited flag and current preset of the last
    // reply are taken. Any failed part ends the read with its failure value
    // and changes nothing. 0 with nothing sent for a length of 0 or less, -1
    // for one the offset byte cannot address (above 256).
    int readEditBuffer(std::span<std::uint8_t> destination, int length);

    // ---- MIDI CC map, kept as a flash block ----

    // The map of the block at the MIDI-map address, or of the factory block
    // when that address holds no whole map (none, or one whose length or sum
    // is wrong); empty when neither does or a read fails.
    std::vector<std::uint8_t> readMidiMap() override;
    // The same map with what was found at the MIDI-map address.
    orvel::MidiMapRead readMidiMapChecked() override;
    // Writes the map and tells whether it was stored: erases the block's
    // sector, writes header and map, reads the block back and, only when the
    // flash holds the map, tells the pedal with command 0x79. A map of
    // another size than 128 is refused with nothing sent.
    bool writeMidiMapChecked(const std::vector<std::uint8_t>& map) override;
    // The same, for callers that do not ask for the outcome.
    void writeMidiMap(std::vector<std::uint8_t> map) override;

    // ---- Display firmware: the pedal's display takes its own image ----

    static constexpr std::size_t kDisplayImageSize = 14336;
    static constexpr std::size_t kDisplayBlockSize = 64;
    static constexpr int kDisplayBlockCount = 224;
    // The pauses the display needs: after the start, after every block and
    // before the checksum is asked for.
    static constexpr std::chrono::milliseconds kDisplayStartPause{1500};
    static constexpr std::chrono::milliseconds kDisplayBlockPause{10};
    static constexpr std::chrono::milliseconds kDisplayChecksumPause{100};

    // 0xD0: true when the pedal answers 0xD8 within 1000 ms.
    bool queryDisplayUpdateReady();
    // 0xD1, no reply: true when the report went out.
    bool startDisplayUpdate();
    // Two 0xD2 reports, the first and second 32 bytes of a 64-byte block
    // with the block number's low byte, under one hold of the I/O mutex.
    // True when both went out. A block of another size is refused with
    // nothing sent.
    bool writeDisplayBlock(const std::vector<std::uint8_t>& block, int blockNumber);
    bool writeDisplayBlock(std::span<const std::uint8_t, kDisplayBlockSize> block, int blockNumber);
    // 0xD3: the byte sum of the image the display received, from a reply
    // 0xD3 within 2000 ms; nothing when the exchange fails.
    std::optional<std::uint16_t> readDisplayChecksumChecked();
    // The same with 0 for a failed read, which a verification cannot tell
    // from a real sum: verify with readDisplayChecksumChecked().
    std::uint16_t readDisplayChecksum();
    // 0xD4, no reply: true when the report went out.
    bool finishDisplayUpdate();

    // Waits the given time; the updater may pass its own (which can keep its
    // window alive). Unset: the device clock.
    using Sleeper = std::function<void(std::chrono::milliseconds)>;
    // The whole display update: an image of kDisplayImageSize bytes (any
    // other size is refused with nothing sent); the ready query (not ready:
    // failure, nothing else sent); start (not sent: failure, nothing else
    // sent); a pause; every block with a pause after each; a pause; the
    // checksum read and, whatever it gave, finish. True only when the
    // checksum was read and equals the image's byte sum and the finish went out.
    bool updateDisplayFirmware(std::span<const std::uint8_t> image, const Sleeper& sleep = {});

    // The global settings as last read (byte 3: the control input option).
    // Zeros until the first read.
    std::array<std::atomic<std::uint8_t>, 32> m_globalsCopy{};

protected:
    // A successful readGlobals also refreshes the copy.
    void keepGlobals(std::span<const std::uint8_t> record) override;

private:
    // The 128 preset locations and the parameter table.
    void buildTables();

    wxDECLARE_DYNAMIC_CLASS(TY270_USB);
};
