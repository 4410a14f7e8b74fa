#pragma once
// Firmware of the older-line pedals, written through the hub: what the update
// button of a pedal's card and the recovery command of a pedal that waits in
// its boot loader send, and the check of the pedal's checksum that decides
// whether the update took. The main window keeps the dialogs, the progress
// window, the holds on the hub and the result message; the sequence itself
// lives here, so it runs against the emulated hub without a window.
//
// Every pause goes through the device clock. Nothing is retried: a refused
// boot-loader entry or erase skips the rest of the writing, a lost block is
// not looked for, and the checksum read at the end catches all of it.

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <optional>

class TY164_USB;
struct CheckedFirmwareSection;

namespace orvel {

struct HubPedalUpdate {
    int port = 0;
    int productId = 0;
    // Byte 4 of the start and checksum commands: the pedal's MIDI channel,
    // 0 for a pedal in its boot loader.
    std::uint8_t channel = 0;
    int programSize = 0;
    int programStart = 0;
    // A running pedal is told to start the update and to enter its boot
    // loader; a pedal already in its boot loader is erased with value 1 and
    // gets the finish however the image fared.
    bool running = true;
    wxString name;  // the port record's name; empty for the recovery
};

// The update of the running older-line pedal on the hub's port, taken from
// its port record; nothing when the port holds no such pedal.
std::optional<HubPedalUpdate> runningPedalUpdate(TY164_USB& hub, int port);

// The update of a pedal of that product waiting in its boot loader on the
// hub's first port.
HubPedalUpdate recoveryPedalUpdate(int productId);

// Told after each block written: how many of how many.
using PedalBlockWritten = std::function<void(int written, int blocks)>;

// Reads the programming file's firmware with every record checked and writes
// it into the pedal. True only when the pedal's checksum, read back at the
// end, matches the image: a damaged file, an image of another size, a failed
// command and a failed checksum read all give false. A hub that left the bus
// ends the update at the command that finds it gone, with false.
bool writeHubPedalFirmware(TY164_USB& hub, const HubPedalUpdate& update, const wxString& path,
                           const PedalBlockWritten& blockWritten = {});
// The same with the file's firmware section already read: a refused section
// is not written, and only the checksum is asked for (after the finish, for
// a pedal in its boot loader).
bool writeHubPedalFirmware(TY164_USB& hub, const HubPedalUpdate& update, const CheckedFirmwareSection& section,
                           const PedalBlockWritten& blockWritten = {});

}  // namespace orvel
