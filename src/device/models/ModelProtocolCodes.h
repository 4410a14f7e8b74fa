#pragma once
// The request and reply codes, and the level scale, that the USB protocols of
// more than one model share, named once for the models' files.

#include <cstdint>

namespace orvel::model_protocol {

// Identification request, and its reply's first byte from the application.
inline constexpr std::uint8_t kCmdIdentify = 0x45;
inline constexpr std::uint8_t kReplyIdentify = '2';

// Parameter set by ID and the chunked edit-buffer read of the 230 and the
// 24X family.
inline constexpr std::uint8_t kCmdSetParam = 0x70;
inline constexpr std::uint8_t kCmdReadEditBuffer = 0x75;

// Parameter and global-setting writes of the 26X family.
inline constexpr std::uint8_t kCmdParam = 0x74;
inline constexpr std::uint8_t kCmdGlobal = 0x6F;

// A level word of 1.0 stands for +192 dB.
inline constexpr double kLevelScale = 192.0;

}  // namespace orvel::model_protocol
