/*
 * Keeps the identity an emulated device reports and pads reply bytes with zeros to its input
 * report length; both makeReply overloads end in the vector one.
 */
#include "sim/DeviceEmulator.h"

#include <algorithm>

namespace orvel::sim {

DeviceEmulator::DeviceEmulator(std::uint16_t productId, std::wstring productString, std::size_t inputReportLength)
    : m_productId(productId), m_productString(std::move(productString)), m_inputReportLength(inputReportLength) {}

Report DeviceEmulator::makeReply(std::initializer_list<std::uint8_t> head) const {
    return makeReply(std::vector<std::uint8_t>(head));
}

Report DeviceEmulator::makeReply(const std::vector<std::uint8_t>& head) const {
    // A head longer than the report length enlarges the reply instead of being cut.
    Report reply(std::max(m_inputReportLength, head.size()), 0);
    std::copy(head.begin(), head.end(), reply.begin());
    return reply;
}

}  // namespace orvel::sim
