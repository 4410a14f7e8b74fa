#include "documents/GandrelMemoryBackup.h"

#include "base/AtomicFile.h"
#include "base/Prompts.h"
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

}  // namespace

void ExportMemoryBackup(TY165_USB* device) {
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

    device->beginTransfer();
    std::unique_ptr<Progress> progress =
        prompts.progress(kExportProgressTitle, kExportProgressText + wxString(' ', kExportProgressBlanks),
                         kProgressRange, kProgressStyle);
    // The file is put together here and replaces the target only once the
    // whole memory came: a failed read must not cost the user an older backup.
    std::string text;
    text.reserve(kGandrelBackupFileBytes);
    for (int k = 0; k < kLines; ++k) {
        const std::vector<std::uint8_t> bytes = device->readEeprom(k * kLineBytes, kLineBytes);
        if (bytes.size() != kGandrelBackupLineBytes) {
            progress.reset();
            prompts.message(kCannotReadText, kGandrelBackupErrorCaption, kMessageStyle);
            device->endTransfer();
            return;
        }
        appendGandrelBackupLine(text, bytes);
        progress->update(std::min(k / kLinesPerExportStep, kProgressRange));
    }
    if (!writeFileAtomically(pathOf(path), text)) {
        progress.reset();
        prompts.message(kCannotCreateText, kGandrelBackupErrorCaption, kMessageStyle);
        device->endTransfer();
        return;
    }
    progress.reset();
    prompts.message(kCreatedText, kGandrelStatusCaption, kMessageStyle);
    device->endTransfer();
}

MemoryBackupImport ImportMemoryBackup(TY165_USB* device) {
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
    device->beginTransfer();
    bool failed = false;
    int address = 0;
    for (int k = 0; k < kLines; ++k) {
        const auto line = memory->begin() + static_cast<std::ptrdiff_t>(address);
        if (!device->writeMemory(address, std::vector<std::uint8_t>(line, line + kLineBytes))) {
            failed = true;
            break;
        }
        address += kLineBytes;
        progress->update(address / kBytesPerImportStep);
    }
    progress.reset();
    device->endTransfer();
    if (failed) {
        prompts.message(kCannotWriteText, kLoadErrorCaption, kMessageStyle);
        return result;
    }
    result.written = true;
    return result;
}

}  // namespace orvel
