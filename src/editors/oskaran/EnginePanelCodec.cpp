#include "editors/oskaran/EnginePanelCodec.h"

namespace orvel::oskaran {

int engineParameterNumber(int engineValue, int engineFlag) { return (engineFlag == 0 ? 14 : 38) + engineValue; }

int byteOfControlValue(const PanelCodecRow& row, double controlValue) {
    (void)row;
    return static_cast<int>(controlValue);
}

std::optional<double> controlValueOfByte(const PanelCodecRow& row, std::uint8_t byte) {
    (void)row;
    return byte;
}

}  // namespace orvel::oskaran
