#include "editors/lorivan/LorivanRecord.h"

namespace orvel::lorivan {

// Being built: the parameter map and the record images.
const std::array<ParamField, kParameterCount> lorivanParamMap{};
const std::array<std::uint8_t, 3> lorivanSourceCodes{11, 12, 0};
const std::array<std::uint8_t, 12> lorivanEnvelopeTypeCodes{};
const std::array<std::uint8_t, 44> lorivanKnobAssignCodes{};
const std::array<std::uint8_t, 40> lorivanExtDestinationCodes{};

const ParamField* lorivanParamField(int parameter) {
    (void)parameter;
    return nullptr;
}
std::string_view lorivanParamKey(int parameter) {
    (void)parameter;
    return {};
}
bool storeLorivanParameter(std::span<std::uint8_t> record, int parameter, int value) {
    (void)record;
    (void)parameter;
    (void)value;
    return false;
}
int lorivanParameterValue(std::span<const std::uint8_t> record, int parameter) {
    (void)record;
    (void)parameter;
    return -1;
}
std::uint32_t tempoWord(std::span<const std::uint8_t> record) {
    (void)record;
    return 0;
}
void putTempoWord(std::span<std::uint8_t> record, std::uint32_t word) {
    (void)record;
    (void)word;
}
std::uint32_t tempoWordOfHertz(double hertz) {
    (void)hertz;
    return 0;
}
double hertzOfTempoWord(std::uint32_t word) {
    (void)word;
    return 0;
}
std::array<std::uint8_t, kRecordSize> constructionRecord() { return {}; }
void applyResetDefaults(std::span<std::uint8_t> record) { (void)record; }

}  // namespace orvel::lorivan
