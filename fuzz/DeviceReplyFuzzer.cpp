// Device objects against a pedal that answers anything: each model's
// identification, the hub's port table and scene names, stored-record and
// version-record reads, edit-buffer and EEPROM reads, all fed replies taken
// from the input through the fake transport and the fake clock (a missing
// reply times out at once). Whatever arrives, the object must keep its
// numbers in range and its texts valid UTF-8; reading past a reply is left to
// the address sanitizer.
//
// Input: byte 0 picks the operation (low 3 bits) and the model (the rest, an
// index into the product table); byte 1 is the operation's argument (which
// location, address or length). The rest is a list of replies, one answer per
// output report in order: a head byte, then (head & 0x3F) + 1 bytes cut to the
// model's report length. Head bit 0x40 means "no answer to this request" (no
// bytes follow); bit 0x80 means another report follows in the same answer.
// When the list runs out the device stops answering.

#include "device/models/ModelCatalog.h"
#include "device/models/ProductTable.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY230_USB.h"
#include "device/models/TY24X_USB.h"
#include "device/models/TY260_USB.h"
#include "device/wxtyUsbDevice.h"
#include "sim/DeviceEmulator.h"
#include "sim/FakeClock.h"
#include "sim/FakeHidTransport.h"

#include <wx/string.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// Answers each output report with the next group of replies of the input.
class ReplayDevice final : public orvel::sim::DeviceEmulator {
public:
    ReplayDevice(std::uint16_t productId, std::size_t reportLength, std::span<const std::uint8_t> script)
        : DeviceEmulator(productId, L"Replay device", reportLength), m_script(script) {}

    std::vector<orvel::sim::Report> handleOutputReport(const orvel::sim::Report& /*report*/) override {
        std::vector<orvel::sim::Report> answer;
        bool more = true;
        while (more && m_next < m_script.size()) {
            const std::uint8_t head = m_script[m_next++];
            more = (head & 0x80) != 0;
            if ((head & 0x40) != 0) {
                continue;
            }
            const std::size_t wanted = static_cast<std::size_t>(head & 0x3F) + 1;
            const std::size_t taken = std::min(wanted, m_script.size() - m_next);
            orvel::sim::Report report(m_script.begin() + static_cast<std::ptrdiff_t>(m_next),
                                      m_script.begin() + static_cast<std::ptrdiff_t>(m_next + taken));
            m_next += taken;
            report.resize(std::min(report.size(), inputReportLength()));
            answer.push_back(std::move(report));
        }
        return answer;
    }

private:
    std::span<const std::uint8_t> m_script;
    std::size_t m_next = 0;
};

[[noreturn]] void fail() { std::abort(); }

bool validUtf8(const char* text, std::size_t length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < length) {
        const unsigned char lead = bytes[i];
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + extra >= length) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        static constexpr std::array<std::uint32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// The text survives a trip through UTF-8 unchanged, and its UTF-8 form is valid.
void checkText(const wxString& text) {
    if (text.IsAscii()) {
        return;  // most names; the conversions below are the slow part of a run
    }
    const wxScopedCharBuffer utf8 = text.utf8_str();
    if (!validUtf8(utf8.data(), utf8.length())) {
        fail();
    }
    if (wxString::FromUTF8(utf8.data(), utf8.length()) != text) {
        fail();
    }
}

void checkLocations(const std::vector<TYPresetLocation>& locations) {
    if (locations.size() > 512) {
        fail();
    }
    for (const TYPresetLocation& location : locations) {
        checkText(location.name);
        checkText(location.listName);
        checkText(location.label);
    }
}

void checkDevice(wxtyUsbDevice& device, int instance) {
    const int model = device.m_model.load();
    if (model < -1 || model > 299 || device.m_instance != instance) {
        fail();
    }
    checkText(device.m_name.load());
    checkText(device.m_firmwareText.load());
    checkText(device.m_productString);
    for (const wxString& name : device.m_selectorNames) {
        checkText(name);
    }
    for (const wxString& name : device.m_factoryNames) {
        checkText(name);
    }
    checkLocations(device.m_presetLocations);
    checkLocations(device.m_factoryLocations);
    if (device.m_paramInfos.size() > 1024) {
        fail();
    }
    for (const TYParamInfo* info : device.m_paramInfos) {
        if (info == nullptr) {
            fail();
        }
        checkText(info->name);
    }
    if (auto* hub = dynamic_cast<TY164_USB*>(&device)) {
        if (hub->m_subDevices.size() > static_cast<std::size_t>(orvel::kHubPortCount) ||
            hub->m_scenes.size() > static_cast<std::size_t>(orvel::kHubSceneCount)) {
            fail();
        }
        for (const HUB_SCENE_DATA& scene : hub->m_scenes) {
            checkText(scene.name);
            checkText(scene.notes);
        }
    }
    for (const wxtySubDevice* sub : device.m_subDevices) {
        if (sub == nullptr) {
            fail();
        }
        checkText(sub->m_name);
        checkText(sub->m_firmwareText);
    }
}

// A stored location the argument picks, or one at the model's preset address.
TYPresetLocation pickLocation(const wxtyUsbDevice& device, std::uint8_t argument) {
    if (!device.m_presetLocations.empty()) {
        return device.m_presetLocations[argument % device.m_presetLocations.size()];
    }
    TYPresetLocation location;
    location.address = (argument & 1) != 0 ? device.m_userPresetAddress : device.m_presetAddress;
    return location;
}

void runOperation(wxtyUsbDevice& device, unsigned operation, std::uint8_t argument) {
    switch (operation) {
        case 0:
            device.queryDeviceInfo();
            break;
        case 1:
            if (auto* hub = dynamic_cast<TY164_USB*>(&device)) {
                hub->updateSubDevices();
            }
            break;
        case 2:
            if (auto* hub = dynamic_cast<TY164_USB*>(&device)) {
                if ((argument & 0x80) != 0) {
                    hub->loadSceneNames();
                } else {
                    const std::optional<wxString> name = hub->readSceneNameChecked(argument);
                    if (name) {
                        checkText(*name);
                    }
                }
            }
            break;
        case 3: {
            TYPresetLocation location = pickLocation(device, argument);
            device.readPresetAt(location.address, location);
            checkLocations({location});
            if (location.valid && location.data.size() > 0x10000) {
                fail();
            }
            break;
        }
        case 4: {
            const double version = device.readFirmwareVersion();
            if (version != version) {  // NaN
                fail();
            }
            break;
        }
        case 5: {
            std::array<std::uint8_t, 256> buffer{};
            const int length = argument % 80;
            if (auto* pedal = dynamic_cast<TY24X_USB*>(&device)) {
                pedal->readEditBuffer(buffer, length);
            } else if (auto* core = dynamic_cast<TY230_USB*>(&device)) {
                core->readEditBuffer(buffer, length);
            } else if (auto* delay = dynamic_cast<TY260_USB*>(&device)) {
                delay->readEditBuffer(buffer);
            }
            break;
        }
        case 6: {
            const int length = argument % 40;
            const int address = (argument / 40) * 32;
            const std::vector<std::uint8_t> bytes = device.readEeprom(address, length);
            if (bytes.size() > 64 && bytes.size() > static_cast<std::size_t>(length) + 31) {
                fail();
            }
            break;
        }
        default:
            device.readAllPresets();
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::span<const orvel::ProductRow> rows = orvel::productTable();
    if (rows.empty()) {
        return 0;
    }
    const unsigned operation = data[0] & 0x07U;
    const orvel::ProductRow& row = rows[(data[0] >> 3) % rows.size()];
    const std::uint8_t argument = data[1];

    const orvel::ModelRow* model = orvel::findProductRow(row.productId);
    const std::size_t reportLength = model != nullptr && model->model == 165 ? 64 : 38;

    orvel::sim::FakeClock clock;
    const orvel::sim::ScopedDeviceClock useClock(clock);
    const orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);  // nothing reads the log here
    auto emulator = std::make_shared<ReplayDevice>(static_cast<std::uint16_t>(row.productId), reportLength,
                                                   std::span<const std::uint8_t>(data + 2, size - 2));
    const std::string path = transport->plug(emulator);

    constexpr int kInstance = 0;
    orvel::DeviceConstruction construction;
    construction.productId = row.productId;
    construction.path = wxString::FromUTF8(path);
    construction.productString = "Replay device";
    construction.enumerationIndex = kInstance;
    std::unique_ptr<wxtyUsbDevice> device = orvel::createDeviceForProduct(construction);
    if (!device || !device->open()) {
        return 0;
    }
    // Other operations meet a device as the device list leaves it: identified
    // first, from the same replies.
    if (operation != 0) {
        device->queryDeviceInfo();
        checkDevice(*device, kInstance);
    }
    runOperation(*device, operation, argument);
    checkDevice(*device, kInstance);
    device.reset();  // closes its handle while the transport is still installed
    return 0;
}
