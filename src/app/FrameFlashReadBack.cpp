// The main window's answers to the engineering flash read-back panel: it
// reads the panel's values, talks to the selected device and writes the
// result text back into the panel's output box.
//
// The device work of every request runs on a worker while the window goes on
// painting; the panel's values are taken before and the output box is set
// after, on the GUI thread. No list tick re-identifies or removes the device
// meanwhile.
//
// A dump shows only the bytes a read returned: a flash block that was not
// read adds nothing (not 32 zeros that look like erased-to-zero flash), and
// the program-memory formats skip a read shorter than their word.

#include "app/OrvelDesktopFrame.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/ui/wxtyUsbManager.h"
#include "device/wxtyUsbDevice.h"
#include "editors/kit/wxtyEditorBase.h"
#include "engineering/FlashReadBack.h"
#include "formats/XmlValueHelpers.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/intl.h>
#include <wx/thread.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr int kSectorSize = 4096;
constexpr int kFlashBlockSize = 32;
constexpr int kLastEraseAllSector = 127;
// On the 260, 262 and 263 this sector holds the default MIDI map.
constexpr int kTestSector = 5;
constexpr int kTestAddress = 0x5000;
// A DSP read gives eight 4-byte words; the next read starts eight words on.
constexpr int kDspWordsPerRead = 8;
constexpr int kDspWordSize = 4;

constexpr const char* kNoDevice = "Please Select a device in the Connection Manager";
constexpr const char* kNoDeviceCaption = "No Device Selected";
constexpr const char* kEraseAllQuestion =
    "This erases flash sectors 0-%d of %s: everything stored there is lost. Erase them?";
constexpr const char* kEraseAllCaption = "Erase All";
constexpr const char* kTestQuestion =
    "This erases flash sector %d of %s, which holds the default MIDI map on some pedals, and writes a test pattern "
    "at 0x%04X. Go on?";
constexpr const char* kTestCaption = "Test";

// The selected device, or null after telling the user to select one.
wxtyUsbDevice* selectedDeviceOrTell(wxtyUsbManager* manager) {
    wxtyUsbDevice* device = manager != nullptr ? manager->GetSelectedDevice() : nullptr;
    if (device == nullptr) {
        orvel::prompter().message(wxGetTranslation(kNoDevice), wxGetTranslation(kNoDeviceCaption), wxOK | wxCENTRE);
    }
    return device;
}

// `blocks` flash reads of 32 bytes from `address` on, each dumped as plain
// unnumbered lines.
wxString dumpFlash(wxtyUsbDevice& device, int address, int blocks) {
    wxString text;
    for (int block = 0; block < blocks; ++block, address += kFlashBlockSize) {
        if (const auto bytes = device.readFlashChecked(address)) {
            text += formatHexDump(*bytes, 0, kFlashBlockSize, false, false);
        }
    }
    return text;
}

// Eight lines "0xAABBCCDD" of a read's whole words.
wxString packedWords(std::span<const std::uint8_t> bytes) {
    wxString text;
    const std::size_t words = std::min<std::size_t>(bytes.size() / kDspWordSize, kDspWordsPerRead);
    for (std::size_t w = 0; w < words; ++w) {
        const std::uint8_t* b = &bytes[w * kDspWordSize];
        text += wxString::Format("0x%02X%02X%02X%02X\r\n", b[0], b[1], b[2], b[3]);
    }
    return text;
}

wxString programWord5(std::span<const std::uint8_t> b) {
    return wxString::Format("0x%02X, \t0x%02X, \t0x%02X, \t0x%02X, \t0x%02X,\r\n", b[0], b[1], b[2], b[3], b[4]);
}

wxString programWord6(std::span<const std::uint8_t> b) {
    return wxString::Format("0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X,\r\n", b[0], b[1], b[2], b[3], b[4], b[5]);
}

std::vector<std::uint8_t> readDsp(wxtyUsbDevice& device, int address, int chip) {
    // The device takes a 16-bit address: the panel's 0x8000-0xFFFF go as the
    // negative numbers they stand for on the wire.
    return device.readDspMemory(static_cast<std::int16_t>(address), static_cast<std::uint8_t>(chip));
}

// What a DSP dump reads and how it shows it, as the panel says.
struct DspDump {
    int bytesToRead = 0;
    int address = 0;
    int chip = 0;
    bool packed = false;
    bool commas = false;
};

DspDump dspDumpOf(const FlashReadBack& panel) {
    return {.bytesToRead = panel.GetBytesToRead(),
            .address = panel.GetDspAddress(),
            .chip = panel.GetChip(),
            .packed = panel.ShowLineNumbers(),
            .commas = panel.SeparateWithCommas()};
}

wxString dumpDsp(wxtyUsbDevice& device, const DspDump& dump, int width) {
    const int bytesToRead = dump.bytesToRead;
    const int address = dump.address;
    const int chip = dump.chip;
    wxString text;
    if (width == 5 || width == 6) {
        // One word per read, at consecutive addresses.
        for (int k = 0; k < bytesToRead / width; ++k) {
            const std::vector<std::uint8_t> bytes = readDsp(device, address + k, chip);
            if (bytes.size() < static_cast<std::size_t>(width)) {
                continue;
            }
            text += width == 5 ? programWord5(bytes) : programWord6(bytes);
        }
        return text;
    }
    const bool packed = dump.packed;
    const bool commas = dump.commas;
    for (int k = 0; k < bytesToRead / kFlashBlockSize; ++k) {
        const int first = address + kDspWordsPerRead * k;
        const std::vector<std::uint8_t> bytes = readDsp(device, first, chip);
        // The check box's name notwithstanding, it chooses the packed words;
        // left clear, each word is shown numbered with its value.
        text += packed ? packedWords(bytes) : formatHexDump(bytes, first, kFlashBlockSize, commas, true);
    }
    return text;
}

}  // namespace

void OrvelDesktopFrame::bindFlashReadBackRequests() {
    Bind(wxEVT_FLASH_READBACK_READ, &OrvelDesktopFrame::OnFlashRead, this, kFlashReadBackId);
    Bind(wxEVT_FLASH_READBACK_ERASE, &OrvelDesktopFrame::OnFlashErase, this, kFlashReadBackId);
    Bind(wxEVT_FLASH_READBACK_ERASE_ALL, &OrvelDesktopFrame::OnFlashEraseAll, this, kFlashReadBackId);
    Bind(wxEVT_FLASH_READBACK_READ_RANGE, &OrvelDesktopFrame::OnFlashReadRange, this, kFlashReadBackId);
    Bind(wxEVT_FLASH_READBACK_READ_DSP_ADDRESS, &OrvelDesktopFrame::OnReadDspAddress, this, kFlashReadBackId);
    Bind(wxEVT_FLASH_READBACK_TEST, &OrvelDesktopFrame::OnFlashTest, this, kFlashReadBackId);
}

void OrvelDesktopFrame::OnFlashRead(wxCommandEvent& /*event*/) {
    wxtyUsbDevice* device = selectedDeviceOrTell(m_usbManager);
    if (device == nullptr) {
        return;
    }
    m_flashReadBack->GetOutput()->Clear();
    const int blocks = m_flashReadBack->GetBytesToRead() / kFlashBlockSize;
    const int address = m_flashReadBack->GetSector() * kSectorSize;
    // The editor's poll takes this mutex around its reads: holding it keeps
    // the poll's reports out from between the blocks.
    std::optional<wxMutexLocker> editorLock;
    if (wxtyEditorBase* editor = findEditorForDevice(device, 0)) {
        editorLock.emplace(editor->m_deviceMutex);
    }
    const wxString text = wxtyUsbManager::RunBusyHeld(m_usbManager, orvel::FlowKind::Reads,
                                                      [&] { return dumpFlash(*device, address, blocks); });
    editorLock.reset();
    m_flashReadBack->GetOutput()->SetValue(text);
}

void OrvelDesktopFrame::OnFlashErase(wxCommandEvent& /*event*/) {
    if (wxtyUsbDevice* device = selectedDeviceOrTell(m_usbManager)) {
        const int sector = m_flashReadBack->GetSector();
        wxtyUsbManager::RunBusyHeld(m_usbManager, orvel::FlowKind::Writes, [&] { device->eraseFlashSector(sector); });
    }
}

void OrvelDesktopFrame::OnFlashEraseAll(wxCommandEvent& /*event*/) {
    wxtyUsbDevice* device = selectedDeviceOrTell(m_usbManager);
    if (device == nullptr) {
        return;
    }
    const wxString question =
        wxString::Format(wxGetTranslation(kEraseAllQuestion), kLastEraseAllSector, device->m_name.load());
    if (!orvel::prompter().askYesNo(question, wxGetTranslation(kEraseAllCaption), wxICON_WARNING)) {
        return;
    }
    wxtyUsbManager::RunBusyHeld(m_usbManager, orvel::FlowKind::Writes, [&] {
        for (int sector = 0; sector <= kLastEraseAllSector; ++sector) {
            device->eraseFlashSector(sector);
        }
    });
}

void OrvelDesktopFrame::OnFlashReadRange(wxCommandEvent& /*event*/) {
    wxtyUsbDevice* device = selectedDeviceOrTell(m_usbManager);
    if (device == nullptr) {
        return;
    }
    const int first = m_flashReadBack->GetFirstSector();
    const int last = m_flashReadBack->GetLastSector();
    if (last < first) {
        m_flashReadBack->GetOutput()->Clear();
        return;
    }
    const int blocks = (last - first + 1) * (kSectorSize / kFlashBlockSize);
    const wxString text = wxtyUsbManager::RunBusyHeld(m_usbManager, orvel::FlowKind::Reads,
                                                      [&] { return dumpFlash(*device, first * kSectorSize, blocks); });
    // The button's name notwithstanding, the dump goes into the output box
    // only.
    m_flashReadBack->GetOutput()->SetValue(text);
}

void OrvelDesktopFrame::OnReadDspAddress(wxCommandEvent& event) {
    wxtyUsbDevice* device = selectedDeviceOrTell(m_usbManager);
    if (device == nullptr) {
        return;
    }
    m_flashReadBack->GetOutput()->Clear();
    const int width = event.GetInt() == 5 || event.GetInt() == 6 ? event.GetInt() : kDspWordSize;
    const DspDump dump = dspDumpOf(*m_flashReadBack);
    const wxString text = wxtyUsbManager::RunBusyHeld(m_usbManager, orvel::FlowKind::Reads,
                                                      [&] { return dumpDsp(*device, dump, width); });
    m_flashReadBack->GetOutput()->SetValue(text);
}

void OrvelDesktopFrame::OnFlashTest(wxCommandEvent& /*event*/) {
    wxtyUsbDevice* device = m_usbManager != nullptr ? m_usbManager->GetSelectedDevice() : nullptr;
    if (device == nullptr) {
        return;
    }
    const wxString question =
        wxString::Format(wxGetTranslation(kTestQuestion), kTestSector, device->m_name.load(), kTestAddress);
    if (!orvel::prompter().askYesNo(question, wxGetTranslation(kTestCaption), wxICON_WARNING)) {
        return;
    }
    // 0 to 31 written as two decimal digits a byte: 00 01 ... 09 10 ... 31.
    std::vector<std::uint8_t> pattern(kFlashBlockSize);
    for (int i = 0; i < kFlashBlockSize; ++i) {
        pattern[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i / 10) * 16 + i % 10);
    }
    wxtyUsbManager::RunBusyHeld(m_usbManager, orvel::FlowKind::Writes, [&] {
        device->eraseFlashSector(kTestSector);
        device->writeFlash(pattern, kTestAddress, kFlashBlockSize, 0);
    });
}
