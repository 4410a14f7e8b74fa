#pragma once
// The output port of a device on the MIDI output client. A device's port is
// found by name: the client's port names are normalised and numbered so
// that several devices of one product tell apart by their instance number,
// and the port whose name is the device's product name followed by its
// instance number is opened. A client that is missing or fails in any way
// means no port; whoever asked goes on without it.

#include <memory>
#include <string>
#include <vector>

class RtMidiOut;

namespace orvel::midi {

// The name under which a device's port is opened.
inline constexpr const char* kDevicePortName = "RtMidi Output";

// The client's port names as they are matched, in port order: a trailing
// " <port index>" is dropped, as is trailing white space, and " 0" is
// appended; among names that are then equal the first keeps " 0" and the
// later ones, in port order, end in " 1", " 2" and so on.
std::vector<std::string> numberedPortNames(const std::vector<std::string>& portNames);

// The index of the first port whose numbered name is the base name (without
// its trailing white space) followed by " <instance>"; -1 when none is.
int findDevicePort(const std::vector<std::string>& portNames, const std::string& baseName, int instance);

// What opening a device's port needs of a MIDI output client. Any method may
// throw; the callers below catch everything.
class OutputPorts {
public:
    virtual ~OutputPorts() = default;
    virtual std::vector<std::string> portNames() = 0;
    virtual void openPort(unsigned int index, const std::string& name) = 0;
    virtual bool isPortOpen() = 0;
    virtual void closePort() = 0;
};

// The ports of an RtMidi output client (not owned; null: no ports).
std::unique_ptr<OutputPorts> rtMidiOutputPorts(RtMidiOut* client);

// Opens the device's port (found by findDevicePort) under kDevicePortName.
// False without ports, without a matching port or when the client throws.
bool openDevicePort(OutputPorts* ports, const std::string& baseName, int instance);
// Closes the client's port when one is open; errors are swallowed.
void closeDevicePort(OutputPorts* ports) noexcept;

}  // namespace orvel::midi
