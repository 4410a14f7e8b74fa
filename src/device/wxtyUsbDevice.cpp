#include "device/wxtyUsbDevice.h"

#include "base/ByteFields.h"
#include "base/Clock.h"

#include <algorithm>

// Model classes register with wxtyUsbDevice as their base class information,
// also those that derive from another model class, so a kind test tells only
// "is a device".
wxIMPLEMENT_DYNAMIC_CLASS(wxtyUsbDevice, wxObject);

// An object the run-time class information creates has no memory map and is
// never identified into one, so it does not wait for tables either.
wxtyUsbDevice::wxtyUsbDevice() : m_tablesPending(false) {}

wxtyUsbDevice::wxtyUsbDevice(int productId, const wxString& path, const wxString& productString, int instance,
                             int cardWidth, double cardScale, int cardHeight, int cardX, int cardY)
    : m_instance(instance),
      m_path(path),
      m_productString(productString),
      m_productId(productId),
      m_cardWidth(cardWidth),
      m_cardHeight(cardHeight),
      m_cardScale(cardScale),
      m_cardX(cardX),
      m_cardY(cardY) {}

wxtyUsbDevice::~wxtyUsbDevice() {
    for (wxtySubDevice* sub : m_subDevices) {
        delete sub;
    }
    for (TYParamInfo* info : m_paramInfos) {
        delete info;
    }
    if (m_handle != nullptr) {
        orvel::hidTransport().close(m_handle);
    }
}

bool wxtyUsbDevice::open() {
    if (m_handle == nullptr) {
        // hidapi paths are plain byte strings; ours came from enumeration as UTF-8.
        m_handle = orvel::hidTransport().open(m_path.utf8_string());
    }
    if (m_handle != nullptr) {
        m_isOpen = true;
    } else {
        m_model = -1;
        m_name = wxString();
    }
    buildCardRegions();
    return m_isOpen;
}

// ---- Card geometry ----

void wxtyUsbDevice::setCardX(int x) {
    std::lock_guard lock(m_cardMutex);
    m_cardX = x;
    buildCardRegions();
}

void wxtyUsbDevice::setCardY(int y) {
    std::lock_guard lock(m_cardMutex);
    m_cardY = y;
    buildCardRegions();
    if (!m_hasSubDevices) {
        return;
    }
    // Pedal cards sit 45·s below the top of the device card and 30·s apart.
    const double s = m_cardScale;
    for (std::size_t i = 0; i < m_subDevices.size(); ++i) {
        const double index = static_cast<double>(i);
        m_subDevices[i]->m_cardY = static_cast<int>(y + 26.0 * s * index + 45.0 * s + 4.0 * s * index);
        m_subDevices[i]->buildRegions();
    }
}

void wxtyUsbDevice::setCardWidth(int width) {
    std::lock_guard lock(m_cardMutex);
    m_cardWidth = width;
    buildCardRegions();
}

// ---- Operations the base does not support; the models answer them ----

std::vector<std::uint8_t> wxtyUsbDevice::queryDeviceInfo() { return {}; }

std::vector<std::uint8_t> wxtyUsbDevice::readDspMemory(std::int16_t /*address*/, std::uint8_t /*bank*/) { return {}; }

int wxtyUsbDevice::readCurrentPreset() { return -1; }

std::vector<std::uint8_t> wxtyUsbDevice::readMidiMap() { return {}; }

orvel::MidiMapRead wxtyUsbDevice::readMidiMapChecked() {
    std::vector<std::uint8_t> map = readMidiMap();
    const auto state = map.empty() ? orvel::MidiMapRead::State::NoUserMap : orvel::MidiMapRead::State::User;
    return {state, std::move(map)};
}

void wxtyUsbDevice::writeMidiMap(std::vector<std::uint8_t> /*map*/) {}

bool wxtyUsbDevice::writeMidiMapChecked(const std::vector<std::uint8_t>& map) {
    writeMidiMap(map);
    const std::vector<std::uint8_t> stored = readMidiMap();
    return !stored.empty() && stored == map;
}

std::vector<std::uint8_t> wxtyUsbDevice::readEeprom(int /*address*/, int /*length*/) { return {}; }

void wxtyUsbDevice::writeEeprom(int /*address*/, int /*length*/, std::vector<std::uint8_t> /*data*/) {}

// ---- The exchange ----

wxtyUsbDevice::Request wxtyUsbDevice::makeRequest(std::uint8_t command) {
    Request request{};
    request[1] = command;
    return request;
}

void wxtyUsbDevice::put24(std::span<std::uint8_t> request, std::size_t index, int value) {
    orvel::putBe24(request, index, static_cast<std::uint32_t>(value));
}

bool wxtyUsbDevice::ResyncProbe::answeredBy(std::span<const std::uint8_t> reply) const {
    return !reply.empty() && std::find(codes.begin(), codes.end(), static_cast<int>(reply[0])) != codes.end();
}

wxtyUsbDevice::ResyncProbe wxtyUsbDevice::identificationProbe() {
    // The boot loaders of some models answer with a code of their own.
    ResyncProbe probe{.request = std::vector<std::uint8_t>(kRequestLength, 0), .codes = {'2', ':', '"'}};
    probe.request[1] = 0x45;
    return probe;
}

std::vector<wxtyUsbDevice::ResyncProbe> wxtyUsbDevice::resyncProbes() const {
    // A checksum over no bytes reads nothing and changes nothing; its reply
    // is '9' with a sum of 0.
    ResyncProbe checksum{.request = std::vector<std::uint8_t>(kRequestLength, 0), .codes = {'9'}};
    checksum.request[1] = 0x39;
    return {checksum, identificationProbe()};
}

namespace {
// The HID library queues about thirty reports; the bound only guards against
// a device that never stops talking.
constexpr int kMaxStaleReports = 64;
}  // namespace

bool wxtyUsbDevice::drainStaleInput(bool probe) {
    std::array<std::uint8_t, kLongestRequest> scratch;
    orvel::HidTransport& transport = orvel::hidTransport();
    // The probe is a write: the write mutex first, so no other write falls
    // between it and its reply, and always in this order.
    std::lock_guard write(m_writeMutex);
    std::lock_guard lock(m_stragglerMutex);
    for (int i = 0; i < kMaxStaleReports; ++i) {
        if (transport.read(m_handle, scratch.data(), scratch.size(), 0) <= 0) {
            break;
        }
    }
    if (m_missedReplies == 0 || !probe) {
        return true;
    }

    const std::vector<ResyncProbe> probes = resyncProbes();
    if (probes.empty()) {
        return true;
    }
    auto chosen = std::find_if(probes.begin(), probes.end(), [this](const ResyncProbe& p) {
        return p.request.size() < 2 || !m_owedCommands[p.request[1]];
    });
    if (chosen == probes.end()) {
        // Every probe kind is owed itself, which takes two probes in a row
        // that were not answered: the device kept silent for seconds, so what
        // it owed is given up and the first kind tried afresh.
        m_owedCommands.fill(false);
        chosen = probes.begin();
    }
    const ResyncProbe& sent = *chosen;
    const auto owe = [this, &sent] {
        m_missedReplies = std::min(m_missedReplies + 1, kMaxStaleReports);
        m_owedCommands[sent.request[1]] = true;
    };
    const int written = transport.write(m_handle, sent.request.data(), sent.request.size());
    if (written != static_cast<int>(sent.request.size())) {
        return false;
    }
    orvel::Clock& clock = orvel::deviceClock();
    const auto deadline = clock.now() + std::chrono::milliseconds(kResyncWaitMs);
    // Everything owed arrives before the probe's reply; a reply that fills
    // the queue is as many as it can hold.
    for (int i = 0; i <= m_missedReplies + kMaxStaleReports; ++i) {
        // Past the deadline what has arrived is still looked at.
        const auto left = std::max(deadline - clock.now(), orvel::Clock::duration::zero());
        const int timeoutMs = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
        const int length = orvel::readReport(m_handle, scratch.data(), scratch.size(), timeoutMs);
        if (length < 0) {
            owe();
            return false;
        }
        if (length == 0) {
            break;
        }
        if (sent.answeredBy(std::span<const std::uint8_t>(scratch.data(), static_cast<std::size_t>(length)))) {
            m_missedReplies = 0;
            m_owedCommands.fill(false);
            return true;
        }
    }
    owe();
    return false;
}

void wxtyUsbDevice::noteRepliesStillDue(int count, int command) {
    if (count <= 0) {
        return;
    }
    // More than the HID queue holds cannot be waiting.
    std::lock_guard lock(m_stragglerMutex);
    m_missedReplies = std::min(m_missedReplies + count, kMaxStaleReports);
    if (command >= 0 && command < static_cast<int>(m_owedCommands.size())) {
        m_owedCommands[static_cast<std::size_t>(command)] = true;
    }
}

int wxtyUsbDevice::exchange(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply,
                            const ReplyRule& rule) {
    std::lock_guard lock(m_ioMutex);
    if (m_handle == nullptr || request.empty() || reply.empty()) {
        return -1;
    }
    if (!drainStaleInput() || writeReport(request) < 0) {
        return -1;
    }
    const int length = orvel::readReport(m_handle, reply.data(), reply.size(), rule.timeoutMs);
    if (length == 0) {
        noteRepliesStillDue(1, request.size() > 1 ? request[1] : -1);
    }
    if (length <= 0 || static_cast<std::size_t>(length) < rule.minLength ||
        static_cast<std::size_t>(length) > rule.maxLength) {
        return -1;
    }
    if (rule.code != kAnyReplyCode && reply[0] != rule.code) {
        return -1;
    }
    return length;
}

int wxtyUsbDevice::sendRequest(std::span<const std::uint8_t> request) {
    std::lock_guard lock(m_ioMutex);
    if (m_handle == nullptr || request.empty()) {
        return -1;
    }
    drainStaleInput(false);
    return writeReport(request);
}

int wxtyUsbDevice::writeReport(std::span<const std::uint8_t> request) {
    std::lock_guard write(m_writeMutex);
    if (m_handle == nullptr || request.empty()) {
        return -1;
    }
    const int written = orvel::hidTransport().write(m_handle, request.data(), request.size());
    return written == static_cast<int>(request.size()) ? written : -1;
}
