#pragma once
// Where the global-settings record of each 128-preset model keeps its
// settings, as the hardware options dialogs read and change them. Byte k of a
// record is byte k of TY24X_USB::readGlobals; a setting's id is what
// TY24X_USB::setGlobal sends for it. 16-bit record fields are little-endian,
// although setGlobal sends its value big-endian. The calibration values run
// from 0 to 1023; the live readings of the two analog inputs have no id.
//
// Model 253 reads and writes its record like models 250 to 252, but no
// setting of it is known, so it has no layout here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace orvel::family24x {

struct GlobalField {
    int id;                    // setGlobal's id; kReadingOnly for a live reading
    std::size_t offset;        // the field's first record byte
    std::size_t width = 1;     // 1, or 2 for 16 bits little-endian
    std::uint8_t mask = 0xFF;  // the field's bits in a one-byte field
};

inline constexpr int kReadingOnly = -1;

// The field's value in a record: the masked bits shifted down, or the 16-bit
// number. Nothing when the record is too short to hold the field.
std::optional<int> globalFieldValue(std::span<const std::uint8_t> record, const GlobalField& field);

// Models 248 and 249.
namespace globals249 {
inline constexpr unsigned kRecordLength = 26;
inline constexpr GlobalField kPresetMode{0, 0};          // 0 off, 1 preset mode, 2 WYSIWYG mode
inline constexpr GlobalField kBypassMode{1, 1};          // 0 true bypass (relay), 1 active analog (buffered)
inline constexpr GlobalField kMidiChannel{2, 2};         // 0-15 for channels 1-16
inline constexpr GlobalField kControlInputOption{3, 3};  // 0 hub/expression, 1 tap tempo
inline constexpr GlobalField kExternalLoopSafeMode{4, 4};
inline constexpr GlobalField kPowerUpState{5, 5};         // 0 bypass, 1 engaged
inline constexpr GlobalField kDefaultInputRouting{6, 6};  // 0 auto, 1 single input 1, 2 dual, 3 external loop
inline constexpr GlobalField kQuickBankSwitch{7, 7};
inline constexpr GlobalField kExpressionMinimum{8, 8, 2};
inline constexpr GlobalField kExpressionRange{9, 10, 2};
inline constexpr GlobalField kControlInputMinimum{10, 12, 2};
inline constexpr GlobalField kControlInputRange{11, 14, 2};
inline constexpr GlobalField kSkipPowerCheck{12, 16};
inline constexpr GlobalField kControlInputReading{kReadingOnly, 17, 2};
inline constexpr GlobalField kExpressionReading{kReadingOnly, 21, 2};
}  // namespace globals249

// Models 250 and 251.
namespace globals250 {
inline constexpr unsigned kRecordLength = 26;
inline constexpr GlobalField kPresetMode{0, 0};
inline constexpr GlobalField kBypassMode{1, 1};
inline constexpr GlobalField kMidiChannel{2, 2};
inline constexpr GlobalField kControlInputOption{3, 3};  // 0 hub/expression, 1 tap tempo
inline constexpr GlobalField kPowerUpState{4, 4};
// 0 auto, 1 mono in stereo out, 2 stereo in stereo out, 3 stereo in mono out,
// 4 cascade channels 1->2, 5 mono->stereo->mono
inline constexpr GlobalField kDefaultInputRouting{5, 5};
inline constexpr GlobalField kQuickBankSwitch{6, 6};
inline constexpr GlobalField kSkipPowerCheck{7, 7};
inline constexpr GlobalField kExpressionMinimum{8, 8, 2};
inline constexpr GlobalField kExpressionRange{10, 10, 2};
inline constexpr GlobalField kControlInputMinimum{12, 12, 2};
inline constexpr GlobalField kControlInputRange{14, 14, 2};
inline constexpr GlobalField kExpressionReading{kReadingOnly, 20, 2};
// Right after the calibration values, where the hardware options dialog's
// calibration tick reads it (not at 24).
inline constexpr GlobalField kControlInputReading{kReadingOnly, 16, 2};
}  // namespace globals250

// Model 252.
namespace globals252 {
inline constexpr unsigned kRecordLength = 26;
inline constexpr GlobalField kPresetMode{0, 0};
inline constexpr GlobalField kBypassMode{1, 1};
inline constexpr GlobalField kMidiChannel{2, 2};
inline constexpr GlobalField kControlInputOption{3, 3};
inline constexpr GlobalField kPowerUpState{4, 4};
inline constexpr GlobalField kDefaultInputRouting{5, 5};  // 0 auto, 1 mono in stereo out, 2 stereo in stereo out
inline constexpr GlobalField kQuickBankSwitch{6, 6};
inline constexpr GlobalField kLedShowsGainReduction{7, 7};
inline constexpr GlobalField kFactoryPresets{8, 8};  // 0 optimised for guitar, 1 for bass
inline constexpr GlobalField kExpressionMinimum{9, 9, 2};
inline constexpr GlobalField kExpressionRange{11, 11, 2};
inline constexpr GlobalField kControlInputMinimum{13, 13, 2};
inline constexpr GlobalField kControlInputRange{15, 15, 2};
inline constexpr GlobalField kControlInputReading{kReadingOnly, 17, 2};
inline constexpr GlobalField kExpressionReading{kReadingOnly, 21, 2};
inline constexpr GlobalField kExtendedFrequencyResponse{23, 23};
}  // namespace globals252

// Model 270 (its record starts at reply byte 7 of identification).
namespace globals270 {
inline constexpr unsigned kRecordLength = 29;
inline constexpr GlobalField kBypassMode{0, 0};
inline constexpr GlobalField kMidiChannel{1, 1};
inline constexpr GlobalField kPresetExtensionMode{2, 2};
// 0 hub/expression, 1 external switch (assignable), 2 external switch (preset
// up/down), 3 external switch (tuner)
inline constexpr GlobalField kControlInputOption{3, 3};
inline constexpr GlobalField kExternalLoopSafeMode{4, 4};
inline constexpr GlobalField kPowerUpState{5, 5};
// 0 auto, 1 mono in stereo out, 2 stereo in stereo out, 3 stereo in mono out,
// 4 external loop 2->loop->1, 5 cascade channels 1->2
inline constexpr GlobalField kDefaultRouting{6, 6};
inline constexpr GlobalField kExpressionMinimum{7, 7, 2};
inline constexpr GlobalField kExpressionRange{8, 9, 2};
inline constexpr GlobalField kControlInputMinimum{9, 11, 2};
inline constexpr GlobalField kControlInputRange{10, 13, 2};
inline constexpr GlobalField kControlInputReading{kReadingOnly, 15, 2};
inline constexpr GlobalField kExpressionReading{kReadingOnly, 19, 2};
inline constexpr GlobalField kFootswitchOption{11, 21};  // 0-7 for options 1-8
// Signed: the pitch is 440 Hz + byte / 10 (see tunerReferencePitch).
inline constexpr GlobalField kTunerReferencePitch{12, 22};
inline constexpr GlobalField kTunerInstrumentRange{13, 23};        // 0 guitar, 1 bass high, 2 bass low
inline constexpr GlobalField kTunerDefaultInput{14, 24, 1, 0x01};  // 0 input 1, 1 input 2
inline constexpr GlobalField kEncoderQuickAccess{15, 24, 1, 0x02};
inline constexpr GlobalField kPresetSwitchingMode{16, 24, 1, 0x0C};  // 0 always, 1 never, 2 on config change

inline constexpr double kTunerPitchCentre = 440.0;
inline constexpr double kTunerPitchLowest = 430.0;
inline constexpr double kTunerPitchHighest = 450.0;
}  // namespace globals270

// The tuner reference pitch in Hz that the record's signed byte stands for.
double tunerReferencePitch(std::uint8_t recordByte);
// The value setGlobal sends for a tuner reference pitch: tenths of a hertz
// from 440, rounded, within -100 to 100 (430.0 to 450.0 Hz).
int tunerReferencePitchValue(double pitch);

}  // namespace orvel::family24x
