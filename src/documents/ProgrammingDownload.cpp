#include "documents/ProgrammingDownload.h"

#include "base/Clock.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/StoredRecords.h"
#include "device/wxtyParamBase.h"
#include "device/wxtyUsbDevice.h"
#include "formats/Checksums.h"
#include "formats/FirmwareFile.h"
#include "formats/ScrambledFile.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvel {

namespace {

constexpr int kFirmwareBlockSize = 32;
// The hub's boot loader is left by its caller, which resets the hub.
constexpr int kHubModel = 164;

void pause(int ms) { deviceClock().sleepFor(std::chrono::milliseconds(ms)); }

// Asks the device who it is and tells whether it answered from its boot
// loader. Clearing the flag first means a device that did not answer at all
// does not count as still there.
bool answersFromBootLoader(wxtyUsbDevice& device) {
    device.m_inBootMode = false;
    device.queryDeviceInfo();
    return device.m_inBootMode.load();
}

// The parameter objects writeFlashBlock takes for a block's header values.
std::vector<std::unique_ptr<wxtyParamBase>> parameterObjects(const std::vector<HeaderValue>& values) {
    std::vector<std::unique_ptr<wxtyParamBase>> objects;
    objects.reserve(values.size());
    for (const HeaderValue& value : values) {
        switch (value.type) {
            case HeaderValue::Type::Byte:
                objects.push_back(std::make_unique<wxtyParamByte>(static_cast<std::uint8_t>(value.integer)));
                break;
            case HeaderValue::Type::Ushort:
                objects.push_back(std::make_unique<wxtyParamUshort>(static_cast<std::uint16_t>(value.integer)));
                break;
            case HeaderValue::Type::Int:
                objects.push_back(std::make_unique<wxtyParamInt>(value.integer));
                break;
            case HeaderValue::Type::Float:
                objects.push_back(std::make_unique<wxtyParamFloat>(value.real));
                break;
        }
    }
    return objects;
}

// Carries out one planned write. What reached the flash is found out by the
// verification afterwards, so the write's own result is not looked at: a
// block that failed shows as its failed line in the report.
// How the report names the version information record when it did not land.
constexpr const char* kVersionRecordName = "Version Information";

void carryOut(wxtyUsbDevice& device, const PlannedWrite& write) {
    if (write.form == PlannedWrite::Form::Raw) {
        const int length = static_cast<int>(write.data.size());
        const int firstSector = write.address / kFlashSectorSize;
        const int endSector =
            std::max(firstSector + 1, (write.address + length + kFlashSectorSize - 1) / kFlashSectorSize);
        for (int sector = firstSector; sector < endSector; ++sector) {
            device.eraseFlashSector(sector);
        }
        for (int offset = 0; offset < length; offset += kFlashChunkSize) {
            device.writeFlash(write.data, write.address + offset, std::min(kFlashChunkSize, length - offset), offset);
        }
        return;
    }
    const std::vector<std::unique_ptr<wxtyParamBase>> objects = parameterObjects(write.headerValues);
    std::vector<wxtyParamBase*> parameters;
    parameters.reserve(objects.size());
    for (const auto& object : objects) {
        parameters.push_back(object.get());
    }
    device.writeFlashBlock(write.data, write.address, write.length, write.blockId, write.erase, parameters,
                           write.named);
}

wxString skippedLines(const ProgrammingPlan& plan) {
    wxString lines;
    for (const SkippedRecord& skipped : plan.skipped) {
        lines += skipped.message + "\n";
    }
    return lines;
}

void showReport(const wxString& report, bool showMessages, wxString* out) {
    if (out != nullptr) {
        *out = report;
    }
    if (showMessages) {
        prompter().message(report, kWritingResultsCaption, wxOK | wxCENTRE);
    }
}

}  // namespace

wxString programmingFileText(const wxString& path) {
    wxString text;
    if (!readProgrammingFileText(path, text)) {
        return wxString();
    }
    return text;
}

ProgrammingTarget programmingTargetOf(const wxtyUsbDevice& device) {
    ProgrammingTarget target;
    target.model = device.m_model.load();
    target.hasVersionInfo = device.m_hasVersionInfo;
    target.versionInfoAddress = device.m_versionInfoAddress;
    target.programAddress = device.m_programAddress;
    target.dspParamAddress = device.m_dspParamAddress;
    target.tableAddress = device.m_tableAddress;
    target.defaultMidiMapAddress = device.m_defaultMidiMapAddress;
    target.configAddress = device.m_configAddress;
    target.presetAddress = device.m_presetAddress;
    target.factoryPresetAddress = device.m_factoryPresetAddress;
    target.waveformAddress = device.m_waveformAddress;
    target.flashSize = flashSizeOfModel(target.model);
    return target;
}

bool checkProgrammingFileHeader(const wxString& path, int expectedProduct) {
    const wxString text = programmingFileText(path);
    if (!textNamesProduct(text, expectedProduct)) {
        prompter().message(kFileMismatchText, kFileMismatchCaption, wxOK | wxCENTRE);
        return false;
    }
    if (text.Contains("BETA_VERSION=true")) {
        return prompter().askYesNo(kBetaQuestion, kBetaCaption);
    }
    return true;
}

namespace {

enum class FirmwareWrite { Written, NoBootMode, Failed };

// The device part of a firmware download, on the flow's worker: the boot
// loader, the blocks one by one (the bar follows them) and the device's sum.
FirmwareWrite writeFirmwareImage(wxtyUsbDevice& device, const std::vector<std::uint8_t>& image,
                                 FlowProgress& progress) {
    const auto checksum = static_cast<std::uint16_t>(byteSum16(image));
    const int blocks = static_cast<int>(image.size()) / kFirmwareBlockSize;
    if (!device.enterBootMode()) {
        return FirmwareWrite::NoBootMode;
    }
    const bool checkBoot = device.m_checkBootDuringUpdate;
    pause(200);
    if (checkBoot && !answersFromBootLoader(device)) {
        return FirmwareWrite::Failed;
    }
    if (!device.eraseFirmware()) {
        return FirmwareWrite::Failed;
    }
    pause(100);
    if (checkBoot) {
        // Asked once more after the erase; the answer is not relied on, as the
        // check before each block decides.
        answersFromBootLoader(device);
    }
    pause(100);
    if (device.beginFirmwareWrite() <= 0) {
        return FirmwareWrite::Failed;
    }
    pause(100);

    for (int b = 0; b < blocks; ++b) {
        const auto first = image.begin() + static_cast<std::ptrdiff_t>(b) * kFirmwareBlockSize;
        std::vector<std::uint8_t> block(first, first + kFirmwareBlockSize);
        if (checkBoot) {
            if (!answersFromBootLoader(device)) {
                return FirmwareWrite::Failed;
            }
            pause(10);
            if (!device.writeFirmwareBlock(std::move(block))) {
                return FirmwareWrite::Failed;
            }
            pause(device.m_blockDelay);
        } else if (!device.writeFirmwareBlock(std::move(block))) {
            return FirmwareWrite::Failed;
        }
        progress.report(b + 1);
    }

    // A failed read is a failure even where the image sums to 0.
    const std::optional<std::uint16_t> deviceSum = device.readFirmwareChecksumChecked();
    if (!deviceSum || *deviceSum != checksum) {
        return FirmwareWrite::Failed;
    }
    if (device.m_model != kHubModel) {
        device.exitBootMode();
    }
    return FirmwareWrite::Written;
}

struct ProgramWrite {
    bool verified = true;
    wxString lines;  // the report's block lines
};

// The device part of a program download, on the flow's worker: every planned
// write in file order, then the read-back of each block written.
ProgramWrite writeProgram(wxtyUsbDevice& device, const ProgrammingPlan& plan, FlowProgress& progress) {
    auto write = plan.writes.begin();
    for (int step = 0; step < plan.stepCount; ++step) {
        progress.report(step, wxString::Format(kDownloadingBlockText, step));
        for (; write != plan.writes.end() && write->step == step; ++write) {
            carryOut(device, *write);
        }
    }

    progress.report(plan.recordCount, kVerifyingText);
    ProgramWrite result;
    for (const PlannedWrite& written : plan.writes) {
        if (written.kind == PlanRecordKind::VersionInfo) {
            // The version record has no line of its own in the report, but a
            // device whose version record did not land would pass for updated
            // while it reports no version: it is read back whole.
            const auto stored = device.readFlashChecked(written.address);
            if (!stored || !std::equal(written.data.begin(), written.data.end(), stored->begin(), stored->end())) {
                result.lines += wxString(kVersionRecordName) + " Flash Verification: Fail\n";
                result.verified = false;
            }
            continue;
        }
        if (!written.verification) {
            continue;
        }
        const VerificationEntry& entry = *written.verification;
        // A failed read never matches, even where the data sums to 0.
        const std::optional<std::uint16_t> sum = device.readFlashChecksumChecked(entry.dataAddress, entry.length);
        if (sum && *sum == static_cast<std::uint16_t>(entry.checksum)) {
            result.lines += entry.name + " Flash Verification: OK!\n";
        } else {
            result.lines += entry.name + " Flash Verification: Fail" +
                            wxString::Format(" checksum=%d %d\n", sum.value_or(0), entry.checksum);
            result.verified = false;
        }
    }
    return result;
}

}  // namespace

bool downloadFirmware(const wxString& path, wxtyUsbDevice& device, Progress& progress, bool showMessages,
                      int expectedSize) {
    const int expected = expectedSize == -1 ? device.m_firmwareImageSize : expectedSize;
    // The checked reader refuses a section that is not whole blocks, lacks
    // its kind line or END_DATA, or holds a record that is not a well-formed
    // data record; writing such an image would only be "verified" against
    // its own damaged sum.
    const CheckedFirmwareSection section = readFirmwareSectionChecked(programmingFileText(path));
    if (!section.ok() || section.size != expected || section.bytes.size() != static_cast<std::size_t>(expected) ||
        expected % kFirmwareBlockSize != 0) {
        prompter().message(kFirmwareSizeMismatchText, kDataMismatchCaption, wxOK | wxCENTRE);
        return false;
    }
    const int blocks = expected / kFirmwareBlockSize;

    progress.setRange(blocks + 1);
    progress.update(0, kFirmwareStartText);

    // The device is written on a worker while the window keeps painting; a
    // close waits for it, as stopping between blocks would leave the device
    // in its boot loader with half an image.
    const FirmwareWrite outcome = runFlow(progress, [&device, &section](FlowProgress& reporter) {
        return writeFirmwareImage(device, section.bytes, reporter);
    });
    if (outcome == FirmwareWrite::NoBootMode && showMessages) {
        prompter().message(kNoBootModeText, kUpdateErrorCaption, wxOK | wxCENTRE);
    }
    if (outcome == FirmwareWrite::Written && showMessages) {
        prompter().message(kFirmwareDoneText, kFirmwareDoneCaption, wxOK | wxCENTRE);
    }
    return outcome == FirmwareWrite::Written;
}

bool downloadProgram(const wxString& path, wxtyUsbDevice* device, Progress& progress, bool showMessages,
                     wxString* report) {
    if (device == nullptr) {
        return false;
    }
    const ProgrammingTarget target = programmingTargetOf(*device);
    // The file is read and planned on the worker as well, so the window
    // paints meanwhile and the device is written as soon as the plan stands.
    // Written and read back there; a close waits for it.
    std::optional<ProgrammingPlan> planned;
    const std::optional<ProgramWrite> outcome =
        runFlow(progress, [device, &path, &target, &planned](FlowProgress& reporter) -> std::optional<ProgramWrite> {
            // Read and planned from the file's bytes: a wide copy of a large
            // file would cost as long as half its writes. An unreadable file
            // plans as an empty text.
            std::string text;
            readProgrammingFileUtf8(path, text);
            const ProgrammingPlan& plan = planned.emplace(planProgramDownloadUtf8(std::move(text), target));
            reporter.setRange(plan.recordCount + 1);
            reporter.report(0, kPreparingText);
            if (plan.refused()) {
                return std::nullopt;
            }
            return writeProgram(*device, plan, reporter);
        });
    const ProgrammingPlan& plan = *planned;
    if (!outcome) {
        // Nothing was sent: a partly written program that reads back "OK"
        // block by block is worse than none.
        showReport(plan.refusal->message + " - nothing was written\n" + skippedLines(plan), showMessages, report);
        return false;
    }
    const ProgramWrite& written = *outcome;
    if (plan.configSize) {
        device->m_configSize = *plan.configSize;
    }
    showReport(written.lines + skippedLines(plan), showMessages, report);
    return written.verified;
}

}  // namespace orvel
