#pragma once
// The model-263 pedal, "Dravmor Delay+Reverb": a delay engine
// A and a reverb engine B, each engaged or bypassed on its own. It speaks the
// model 262's commands except for its identification, its 57-byte edit
// buffer and its engine switch. User presets are locations 0-127; it has no
// selector positions and no factory engines.

#include "device/models/TY262_USB.h"

#include <cstdint>
#include <span>
#include <vector>

class TY263_USB : public TY262_USB {
public:
    static constexpr int kEditBufferSize = 57;
    static constexpr int kDelayEngine = 0;
    static constexpr int kReverbEngine = 1;

    TY263_USB() = default;
    TY263_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    std::vector<std::uint8_t> queryDeviceInfo() override;
    // The whole 57-byte sound in two reports (32 + 25 bytes): 39 or 0.
    int writeEditBuffer(std::span<const std::uint8_t> buffer);
    // The 57-byte sound (32 + 25 bytes). 38 when both parts arrived; then
    // the destination, m_presetEdited and m_currentPreset are replaced.
    // Otherwise nothing changes and the result is -1.
    int readEditBuffer(std::span<std::uint8_t> destination);
    // Command 0x80: byte 2 the state (1 engaged, 0 bypassed), byte 3 the
    // engine (kDelayEngine or kReverbEngine). No reply.
    void setSwitch(int engine, int state);

private:
    wxDECLARE_DYNAMIC_CLASS(TY263_USB);
};
