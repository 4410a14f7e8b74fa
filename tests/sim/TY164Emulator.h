#pragma once
// The pedal hub (model 164): five output ports with emulated pedals, 128
// scene locations, the hub's global settings, the pedal pass-through and the
// firmware commands of the older-line pedals, on top of the flash and boot
// loader every device of the maker has.
//
// Replies, as the hub sends them:
//   0x45 identify     '2', MIDI channel, firmware major and minor, omni, MIDI
//                     out mode, controllers X, Y, expression, auto save,
//                     calibration min and max (big-endian); in the boot
//                     loader '2', 2, 2, 0
//   0x46 port table   ' ', then per port: code, MIDI channel, firmware, engaged
//   0x44 scene name   0x12 with 31 name bytes from byte 6, or 0x11 (no scene)
//   0x48 read scene   22 packets 0xAC (count at bytes 1-2, index at 3-4, 32
//                     bytes from 5), or 0x11 for an empty location
//   0x6C read pedal   5 packets 0xAC of the addressed pedal's entry (port code
//                     0 when no pedal answers on that code and channel)
//   0x4C erase scenes 'L'
//   0x53 pedal boot   ' ', 0, ','   0x54 pedal erase ' ', 0, 0x1E
//   0x51 pedal sum    ' ', the checksum as two 7-bit pairs
//   0x43, 0x4A, 0x4D, 0x4E, 0x4F, 0x50, 0x55, 0x57, 0x58, 0x6D, 0x6E, 0x6F,
//   0x70, 0x71: no reply
// A pass-through (0x70 byte value, 0x71 32-bit value) changes the addressed
// pedal's settings where its model keeps that parameter (sim/ParamMap.h,
// hubParamFieldsFor), as the hub's 0x6C then reports them.
// The emulator builds and reads pedal entries with code of its own, not with
// the program's serialisers, so a fault in those shows in the tests.

#include "sim/FlashDeviceEmulator.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvel::sim {

class TY164Emulator : public FlashDeviceEmulator {
public:
    static constexpr int kPorts = 5;
    static constexpr int kScenes = 128;
    static constexpr std::size_t kSceneImageSize = 704;
    static constexpr std::size_t kEntrySize = 133;
    static constexpr std::size_t kPedalMemorySize = 0x8000;
    static constexpr std::size_t kPedalProgramStart = 0x0400;
    static constexpr std::size_t kPedalProgramSize = 0x7800;

    struct Pedal {
        int productId = 0;  // 0 = nothing plugged in
        std::uint8_t midiChannel = 0;
        std::uint8_t firmwareMinor = 0;
        std::uint8_t engaged = 0;
        std::vector<std::uint8_t> settings;  // the model's parameter bytes: its hub record
        // Older-line pedals: their boot loader and program memory.
        bool bootLoader = false;
        bool updateStarted = false;
        std::vector<std::uint8_t> memory;
    };

    struct PassThrough {
        std::uint8_t command;  // 0x70 byte value, 0x71 32-bit value
        std::uint8_t portCode;
        std::uint8_t midiChannel;
        std::uint8_t paramId;
        std::int32_t value;
    };

    struct Globals {
        std::uint8_t midiChannel = 0;
        std::uint8_t omni = 0;
        std::uint8_t midiOutMode = 0;
        std::uint8_t motionXController = 16;
        std::uint8_t motionYController = 17;
        std::uint8_t expressionController = 11;
        std::uint8_t autoSceneSave = 0;
        std::uint16_t calibrationMin = 0;
        std::uint16_t calibrationMax = 1023;
    };

    // Sees every request and may change, drop or add replies before they are
    // sent: a lost packet, a wrong count, another reply code. Called on the
    // writing thread, outside the emulator's lock.
    using ReplyFilter = std::function<void(const Report& request, std::vector<Report>& replies)>;

    TY164Emulator();

    std::vector<Report> handleOutputReport(const Report& report) override;
    void setReplyFilter(ReplyFilter filter);

    void setFirmwareVersion(std::uint8_t major, std::uint8_t minor);
    void setGlobals(const Globals& globals);
    Globals globals() const;

    // A pedal of that model on the port, with settings of its model's size
    // (a pattern with bytes above 0x7F unless given).
    void plugPedal(int port, int productId, std::uint8_t midiChannel, std::uint8_t firmwareMinor = 18,
                   std::uint8_t engaged = 1, std::vector<std::uint8_t> settings = {});
    void unplugPedal(int port);
    Pedal pedal(int port) const;
    void setPedalBootLoader(int port, bool boot);
    // The 16-bit sum of the older-line pedal's program area.
    std::uint16_t pedalProgramChecksum(int port) const;

    // Stores a scene built from the pedals (port order, empty ones skipped)
    // with that name, as a scene write would.
    void storeScene(int location, const std::string& name, const std::vector<Pedal>& pedals);
    void storeSceneImage(int location, const std::vector<std::uint8_t>& image);
    std::optional<std::vector<std::uint8_t>> sceneImage(int location) const;
    // The mode byte of the last commit at that location; -1 when none.
    int lastCommitMode(int location) const;
    int recalledScene() const;
    std::vector<PassThrough> passThroughs() const;
    // The 133-byte entry of the last committed pedal write.
    std::vector<std::uint8_t> lastPedalWrite() const;

    // A pedal's 133-byte entry, raw or 7-bit pairs as its model travels.
    static std::vector<std::uint8_t> pedalEntry(const Pedal& pedal);
    static bool travelsRaw(int productId);
    static int settingsSize(int productId);

protected:
    std::optional<std::vector<Report>> handleModelCommand(const Report& report) override;
    std::vector<Report> identify(const Report& report) override;
    void factoryResetMemory() override;

private:
    Pedal* findPedal(std::uint8_t portCode, std::uint8_t midiChannel);
    Pedal* olderLinePedal(const Report& report);
    std::vector<Report> packets(const std::vector<std::uint8_t>& bytes, std::size_t count) const;
    std::vector<Report> readScene(int location) const;
    std::vector<Report> readPedal(const Report& report);
    void commitPedal();
    void recall(int location);

    std::uint8_t m_firmwareMajor = 1;
    std::uint8_t m_firmwareMinor = 17;
    Globals m_globals;
    std::array<Pedal, kPorts> m_pedals;
    std::array<std::optional<std::vector<std::uint8_t>>, kScenes> m_scenes;
    std::array<int, kScenes> m_commitModes;
    std::vector<std::uint8_t> m_pendingScene;
    bool m_sceneWriteOpen = false;
    std::vector<std::uint8_t> m_pendingPedal;
    std::uint8_t m_pendingPedalCode = 0;
    std::uint8_t m_pendingPedalChannel = 0;
    bool m_pedalWriteOpen = false;
    std::vector<std::uint8_t> m_lastPedalWrite;
    int m_recalledScene = -1;
    std::vector<PassThrough> m_passThroughs;
    ReplyFilter m_replyFilter;
};

}  // namespace orvel::sim
