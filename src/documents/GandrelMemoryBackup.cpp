#include "documents/GandrelMemoryBackup.h"

#include "base/AtomicFile.h"
#include "base/Clock.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/models/TY165_USB.h"
#include "documents/BackupCommandBasics.h"
#include "formats/GandrelBackupFile.h"

#include <wx/string.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvel {

namespace {

using backup_commands::kMessageStyle;
using backup_commands::kProgressRange;
using backup_commands::kProgressStyle;
using backup_commands::pathOf;

constexpr const char* kConnectText = "Please Connect a Gandrel via USB!";
constexpr const char* kNoDeviceCaption = "No Device Found";

// Export
constexpr const char* kExportTitle = "Export Memory Contents to File";
constexpr const char* kGandrelBackupErrorCaption = "Backup Error";
constexpr const char* kCannotCreateText = "Unable to Create Backup File.";
constexpr const char* kCannotReadText = "Unable to Read Data from Device.";
constexpr const char* kCreatedText = "Backup File Created Successfully!";
constexpr const char* kGandrelStatusCaption = "Backup Status";
constexpr const char* kExportProgressTitle = "Memory Backup";
// The progress texts end in blanks that widen the window.
constexpr const char* kExportProgressText = "Creating Backup...";
constexpr std::size_t kExportProgressBlanks = 32;
// One step of the bar per 20 lines, so it is full a little before the end.
constexpr int kLinesPerExportStep = 20;

// Import
constexpr const char* kNotConnectedText = "Please Connect a Gandrel to your computer via USB.";
constexpr const char* kNotConnectedCaption = "Device Not Connected";
constexpr const char* kOverwriteQuestion =
    "Loading a Gandrel Backup File will overwrite all current settings.\r\nWould you like to proceed?";
constexpr const char* kGandrelLoadCaption = "Load Memory Backup";
constexpr const char* kImportTitle = "Import Memory Contents from File";
constexpr const char* kCannotWriteText = "Unable to Write Data to Device.";
constexpr const char* kLoadErrorCaption = "Load Backup Error";
constexpr const char* kImportProgressText = "Loading Backup to Device...";
constexpr std::size_t kImportProgressBlanks = 22;
// The bar follows the address: 65,536 / 820 leaves it at 79 at the end.
constexpr int kBytesPerImportStep = 820;

constexpr int kLineBytes = static_cast<int>(kGandrelBackupLineBytes);
constexpr int kLines = static_cast<int>(kGandrelBackupLines);

wxString startFolder() { return wxGetHomeDir() + "/"; }

bool isOpen(const TY165_USB* device) { return device != nullptr && device->m_isOpen.load(); }

// The bar's value passed on to the window at most every kStepPeriod on the
// device clock, and the last one when the work ends: a window redrawn for
// each of the 2,048 lines would cost more than the lines.
class PacedSteps {
public:
    static constexpr auto kStepPeriod = std::chrono::milliseconds(50);

    explicit PacedSteps(FlowProgress& reporter) : m_reporter(reporter) {}

    void step(int value) {
        m_value = value;
        m_pending = true;
        const Clock::time_point now = deviceClock().now();
        if (!m_shownOnce || now - m_shownAt >= kStepPeriod) {
            show(now);
        }
    }
    // Where the bar stopped, when the window does not show it yet.
    void finish() {
        if (m_pending) {
            show(deviceClock().now());
        }
    }

private:
    void show(Clock::time_point now) {
        m_reporter.report(m_value);
        m_pending = false;
        m_shownOnce = true;
        m_shownAt = now;
    }

    FlowProgress& m_reporter;
    int m_value = 0;
    bool m_pending = false;
    bool m_shownOnce = false;
    Clock::time_point m_shownAt{};
};

}  // namespace

void ExportMemoryBackup(TY165_USB* device, const DeviceHold& hold) {
    Prompter& prompts = prompter();
    if (!isOpen(device)) {
        prompts.message(kConnectText, kNoDeviceCaption, kMessageStyle);
        return;
    }
    const wxString path =
        prompts.saveFile(kExportTitle, startFolder(), wxEmptyString, kGandrelBackupFilter, kFileOverwritePrompt);
    if (path.empty()) {
        return;
    }

    std::unique_ptr<Progress> progress =
        prompts.progress(kExportProgressTitle, kExportProgressText + wxString(' ', kExportProgressBlanks),
                         kProgressRange, kProgressStyle);
    // The controller is read on a worker, so the window keeps painting; the
    // transfer is ended there too, before the user hears how it went. The
    // file is put together there and replaces the target only once the whole
    // memory came: a failed read must not cost the user an older backup.
    struct Read {
        std::optional<std::string> text;  // the whole file; nothing when a line did not come
        bool closing = false;             // the program's close cut the reading short
    };
    std::shared_ptr<void> held = hold ? hold() : nullptr;
    const Read read = runFlow(
        *progress,
        [device](FlowProgress& reporter) {
            Read result;
            device->beginTransfer();
            PacedSteps steps(reporter);
            std::string lines;
            lines.reserve(kGandrelBackupFileBytes);
            for (int k = 0; k < kLines; ++k) {
                const std::vector<std::uint8_t> bytes = device->readEeprom(k * kLineBytes, kLineBytes);
                if (bytes.size() != kGandrelBackupLineBytes) {
                    result.closing = workStopRequested();
                    steps.finish();
                    device->endTransfer();
                    return result;
                }
                appendGandrelBackupLine(lines, bytes);
                steps.step(std::min(k / kLinesPerExportStep, kProgressRange));
            }
            steps.finish();
            device->endTransfer();
            result.text = std::move(lines);
            return result;
        },
        FlowKind::Reads);
    held.reset();
    // The file is written on a worker too, under the same window: making it
    // durable can keep a busy disk for a long while.
    bool saved = false;
    if (read.text) {
        saved =
            runFlow(*progress, [&path, &read](FlowProgress&) { return writeFileAtomically(pathOf(path), *read.text); });
    }
    progress.reset();
    if (read.closing) {
        // The program is going away: nothing was written, nobody to tell.
        return;
    }
    if (!read.text) {
        prompts.message(kCannotReadText, kGandrelBackupErrorCaption, kMessageStyle);
        return;
    }
    if (!saved) {
        prompts.message(kCannotCreateText, kGandrelBackupErrorCaption, kMessageStyle);
        return;
    }
    prompts.message(kCreatedText, kGandrelStatusCaption, kMessageStyle);
}

MemoryBackupImport ImportMemoryBackup(TY165_USB* device, const DeviceHold& hold) {
    Prompter& prompts = prompter();
    MemoryBackupImport result;
    if (!isOpen(device)) {
        prompts.message(kNotConnectedText, kNotConnectedCaption, kMessageStyle);
        return result;
    }
    if (prompts.message(kOverwriteQuestion, kGandrelLoadCaption, wxOK | wxCANCEL | wxCENTRE) != wxOK) {
        return result;
    }
    if (!isOpen(device)) {
        prompts.message(kConnectText, kNoDeviceCaption, kMessageStyle);
        return result;
    }
    const wxString path = prompts.openFile(kImportTitle, startFolder(), wxEmptyString, kGandrelBackupFilter, 0);
    if (path.empty()) {
        return result;
    }
    result.fileConfirmed = true;

    // Every line is checked before the device hears anything, so a file that
    // is not a whole backup leaves the memory as it was.
    const std::optional<GandrelBackupMemory> memory = readGandrelBackupFile(pathOf(path));
    if (!memory) {
        return result;
    }

    std::unique_ptr<Progress> progress =
        prompts.progress(kGandrelLoadCaption, kImportProgressText + wxString(' ', kImportProgressBlanks),
                         kProgressRange, kProgressStyle);
    // Written on a worker, so the window keeps painting; the transfer ends
    // there before the window closes.
    std::shared_ptr<void> held = hold ? hold() : nullptr;
    const bool failed = runFlow(*progress, [device, &memory](FlowProgress& reporter) {
        device->beginTransfer();
        PacedSteps steps(reporter);
        bool stopped = false;
        int address = 0;
        for (int k = 0; k < kLines; ++k) {
            const auto line = memory->begin() + static_cast<std::ptrdiff_t>(address);
            if (!device->writeMemory(address, std::vector<std::uint8_t>(line, line + kLineBytes))) {
                stopped = true;
                break;
            }
            address += kLineBytes;
            steps.step(address / kBytesPerImportStep);
        }
        steps.finish();
        device->endTransfer();
        return stopped;
    });
    held.reset();
    progress.reset();
    if (failed) {
        prompts.message(kCannotWriteText, kLoadErrorCaption, kMessageStyle);
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace orvel
