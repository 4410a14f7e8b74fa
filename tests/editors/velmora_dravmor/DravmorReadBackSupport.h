#pragma once
// What the Dravmor read-back tests share: pedal sounds that differ from each
// other in every byte, and a read made as the polling thread makes it.

#include "DravmorTestRig.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace orvel::test {

// A 57-byte block unlike the editor's zeros: engine A a delay, engine B a
// reverb, every other byte under 200 and different from seed to seed.
inline std::vector<std::uint8_t> dravmorSound(int seed) {
    std::vector<std::uint8_t> bytes(kDravmorBlockSize);
    for (std::size_t i = 0; i < kDravmorBlockSize; ++i) {
        bytes[i] = static_cast<std::uint8_t>((seed * 41 + static_cast<int>(i) * 13 + 7) % 200);
    }
    bytes[0] = static_cast<std::uint8_t>(seed % 5);
    bytes[18] = static_cast<std::uint8_t>(5 + seed % 7);
    return bytes;
}

// A read as the editor base's polling thread makes it, on a thread of its
// own; its hand-over is left queued for the GUI thread.
inline void readOnAnotherThread(TY263_Dravmor_Editor& editor) {
    std::thread poller([&editor] { editor.ReadDevicePreset(); });
    poller.join();
}

}  // namespace orvel::test
