// The requests each model is sent to resynchronise after a missed reply
// (wxtyUsbDevice::drainStaleInput): commands it answers in every mode, with a
// reply code no other pending request of another kind shares, that read and
// change nothing. The flash models use the base's checksum over no bytes.

#include "device/models/TY163_USB.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY165_USB.h"
#include "device/models/TY230_USB.h"

// The hub answers no flash checksum; the name of scene 0 comes as a name or
// as "no scene".
std::vector<wxtyUsbDevice::ResyncProbe> TY164_USB::resyncProbes() const {
    ResyncProbe sceneName{.request = std::vector<std::uint8_t>(kRequestLength, 0), .codes = {0x12, 0x11}};
    sceneName.request[1] = 0x44;
    return {identificationProbe(), sceneName};
}

// The foot controller speaks longer reports: a 64-byte identification and a
// 65-byte memory read of its first block.
std::vector<wxtyUsbDevice::ResyncProbe> TY165_USB::resyncProbes() const {
    ResyncProbe identify{.request = std::vector<std::uint8_t>(kIdentifyRequestLength, 0), .codes = {'2', '"'}};
    identify.request[1] = 0x45;
    ResyncProbe memory{.request = std::vector<std::uint8_t>(kLongRequestLength, 0), .codes = {0xB0}};
    memory.request[1] = 0xB0;
    memory.request[4] = 32;
    return {identify, memory};
}

// These two list no flash checksum among their commands; identification
// comes first and the checksum serves only when an identification is owed.
std::vector<wxtyUsbDevice::ResyncProbe> TY163_USB::resyncProbes() const {
    return {identificationProbe(), wxtyUsbDevice::resyncProbes().front()};
}

std::vector<wxtyUsbDevice::ResyncProbe> TY230_USB::resyncProbes() const {
    return {identificationProbe(), wxtyUsbDevice::resyncProbes().front()};
}
