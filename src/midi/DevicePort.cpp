#include "midi/DevicePort.h"

#include <RtMidi.h>
#include <wx/log.h>

#include <cstddef>
#include <exception>

namespace orvel::midi {

namespace {

void trimTrailingSpace(std::string& text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n\f\v");
    text.erase(end == std::string::npos ? 0 : end + 1);
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class RtMidiPorts final : public OutputPorts {
public:
    explicit RtMidiPorts(RtMidiOut& client) : m_client(client) {}

    std::vector<std::string> portNames() override {
        std::vector<std::string> names;
        const unsigned int count = m_client.getPortCount();
        for (unsigned int i = 0; i < count; ++i) {
            names.push_back(m_client.getPortName(i));
        }
        return names;
    }
    void openPort(unsigned int index, const std::string& name) override { m_client.openPort(index, name); }
    bool isPortOpen() override { return m_client.isPortOpen(); }
    void closePort() override { m_client.closePort(); }

private:
    RtMidiOut& m_client;
};

}  // namespace

std::vector<std::string> numberedPortNames(const std::vector<std::string>& portNames) {
    std::vector<std::string> names;
    names.reserve(portNames.size());
    for (std::size_t j = 0; j < portNames.size(); ++j) {
        std::string name = portNames[j];
        // Some systems end a port's name with its index; only the last such
        // suffix goes, so a product name holding the same digits survives.
        const std::string index = " " + std::to_string(j);
        if (endsWith(name, index)) {
            name.erase(name.size() - index.size());
        }
        trimTrailingSpace(name);
        names.push_back(name + " 0");
    }
    // Equal names are told apart by their position among each other; the
    // counter replaces the " 0" appended above, never digits of the name.
    std::vector<std::string> numbered = names;
    std::vector<bool> done(names.size(), false);
    for (std::size_t j = 0; j < names.size(); ++j) {
        if (done[j]) {
            continue;
        }
        int counter = 0;
        for (std::size_t k = j + 1; k < names.size(); ++k) {
            if (!done[k] && names[k] == names[j]) {
                done[k] = true;
                ++counter;
                numbered[k] = names[k].substr(0, names[k].size() - 2) + " " + std::to_string(counter);
            }
        }
    }
    return numbered;
}

int findDevicePort(const std::vector<std::string>& portNames, const std::string& baseName, int instance) {
    std::string base = baseName;
    trimTrailingSpace(base);
    const std::string target = base + " " + std::to_string(instance);
    const std::vector<std::string> numbered = numberedPortNames(portNames);
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        if (numbered[i] == target) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::unique_ptr<OutputPorts> rtMidiOutputPorts(RtMidiOut* client) {
    if (client == nullptr) {
        return nullptr;
    }
    return std::make_unique<RtMidiPorts>(*client);
}

bool openDevicePort(OutputPorts* ports, const std::string& baseName, int instance) {
    if (ports == nullptr) {
        return false;
    }
    try {
        const int index = findDevicePort(ports->portNames(), baseName, instance);
        if (index < 0) {
            return false;
        }
        ports->openPort(static_cast<unsigned int>(index), kDevicePortName);
        return true;
    } catch (const std::exception& error) {
        wxLogDebug("The device's MIDI port was not opened: %s", error.what());
    } catch (...) {
        wxLogDebug("The device's MIDI port was not opened");
    }
    return false;
}

void closeDevicePort(OutputPorts* ports) noexcept {
    if (ports == nullptr) {
        return;
    }
    try {
        if (ports->isPortOpen()) {
            ports->closePort();
        }
    } catch (...) {
        // Nothing to do about a port that will not close.
    }
}

}  // namespace orvel::midi
