#include "documents/DeviceBackupCommands.h"

#include "base/AtomicFile.h"
#include "base/Prompts.h"
#include "base/RegularFile.h"
#include "base/WorkerFlow.h"
#include "device/wxtyUsbDevice.h"
#include "documents/BackupCommandBasics.h"
#include "documents/DeviceBackupRestore.h"
#include "formats/DeviceBackupFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace orvel {

namespace {

using backup_commands::kMessageStyle;
using backup_commands::kProgressRange;
using backup_commands::kProgressStyle;
using backup_commands::pathOf;

constexpr const char* kCreateCaption = "Create Device Backup";
constexpr const char* kNoDeviceToBackUp = "Please select a device in the Connections Window to create a Device Backup.";
constexpr const char* kCreateNotAvailableCaption = "Create Backup - Not Available";
constexpr const char* kCreateNotAvailable = "The Create Backup feature is not currently available for the ";
constexpr const char* kSaveDialogTitle = "Create Device Backup File";
constexpr const char* kCreatingMessage = "Creating Device Backup";
constexpr const char* kBackupErrorCaption = "Device Backup Error";
constexpr const char* kNothingBackedUp =
    "A backup could not be made for this device.  Either no User Data exists or data could not be read from the "
    "device.\r\n\r\nPlease check that the device has been updated to the most recent firmware.";
constexpr const char* kStatusCaption = "Device Backup Status";

constexpr const char* kLoadCaption = "Load Device Backup";
constexpr const char* kNoDeviceToLoad = "Please select a device in the Connections Window to load a Device Backup.";
constexpr const char* kLoadNotAvailableCaption = "Load Backup - Not Available";
constexpr const char* kLoadNotAvailable = "The Load Backup feature is not currently available for the ";
constexpr const char* kOpenDialogTitle = "Select a Device Backup File";
constexpr const char* kLoadingMessage = "Load Device Backup";
constexpr const char* kFileErrorCaption = "Backup File Error";
constexpr const char* kMismatch = "This Backup File does not match the selected device!";
constexpr const char* kNoInfo =
    "This file is not a Device Backup File: it does not say which device it was made from. Nothing was loaded.";
constexpr const char* kLoaded = "Backup Loaded Successfully!";

// How many records a partial-restore message names per list; a file that
// is broken throughout would otherwise give a box taller than the screen.
constexpr std::size_t kListedRecords = 12;

// The device's backup file filter; nothing for a model without backups and
// for any device in its boot loader, which holds no user data to speak of.
std::optional<wxString> fileFilterOf(const wxtyUsbDevice& device) {
    if (device.m_inBootMode.load()) {
        return std::nullopt;
    }
    return backupFileFilter(device.m_model.load());
}

wxString defaultFolder() { return wxGetCwd() + "/"; }

// Holds the device for a scope, when the caller gave a way to.
std::shared_ptr<void> holdDevice(const DeviceHold& hold) { return hold ? hold() : nullptr; }

// ---- Reading the file ----

struct FileBytes {
    std::string bytes;
    wxString error;  // empty when the bytes were read
};

FileBytes readBackupFile(const wxString& path) {
    const std::filesystem::path file = pathOf(path);
    const wxString shown = wxFileName(path).GetFullName();
    std::error_code error;
    // Refused unopened: opening a FIFO would block, and no folder or device
    // holds a backup. A path that is gone is told below, with its reason.
    if (std::filesystem::exists(file, error) && !isRegularFile(file)) {
        return {{}, wxString::Format("The file \"%s\" could not be read: it is not a regular file.", shown)};
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return {{}, wxString::Format("The file \"%s\" could not be read: %s.", shown, wxString(error.message()))};
    }
    const auto tooLarge = [&shown] {
        return wxString::Format(
            "The file \"%s\" is larger than %d MiB, which no Device Backup File is. Nothing was "
            "loaded.",
            shown, static_cast<int>(kMaxBackupFileBytes / (1024 * 1024)));
    };
    if (size > kMaxBackupFileBytes) {
        return {{}, tooLarge()};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {{}, wxString::Format("The file \"%s\" could not be read: %s.", shown, wxString(std::strerror(errno)))};
    }
    // The file may have grown since its size was taken: read one byte more
    // than is allowed to see whether it did.
    std::string bytes(kMaxBackupFileBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        return {{}, wxString::Format("The file \"%s\" could not be read.", shown)};
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxBackupFileBytes) {
        return {{}, tooLarge()};
    }
    return {std::move(bytes), {}};
}

// ---- The partial-restore message ----

wxString recordLine(int ordinal, const wxString& kind, int location, const wxString& reason) {
    wxString line = wxString::Format("  Record %d", ordinal);
    const wxString kindText = kind.empty() ? wxString("of unknown kind") : kind;
    if (location >= 0) {
        line += wxString::Format(" (%s, location %d)", kindText, location);
    } else {
        line += " (" + kindText + ")";
    }
    return line + ": " + reason + "\r\n";
}

template <class Entry, class Describe>
wxString recordList(const wxString& heading, const std::vector<Entry>& entries, Describe&& describe) {
    if (entries.empty()) {
        return {};
    }
    wxString text = "\r\n" + heading + "\r\n";
    for (std::size_t i = 0; i < entries.size() && i < kListedRecords; ++i) {
        text += describe(entries[i]);
    }
    if (entries.size() > kListedRecords) {
        text += wxString::Format("  ... and %d more\r\n", static_cast<int>(entries.size() - kListedRecords));
    }
    return text;
}

wxString partialRestoreText(const std::vector<SkippedBackupRecord>& skipped,
                            const std::vector<FailedBackupRecord>& failed) {
    wxString text = "The Backup File was loaded only in part.\r\n";
    text += recordList("Records left out:", skipped, [](const SkippedBackupRecord& record) {
        return recordLine(record.ordinal, record.kind, record.location, record.reason);
    });
    text += recordList("Records that could not be written:", failed, [](const FailedBackupRecord& record) {
        return recordLine(record.ordinal, backupKindName(record.kind), record.location, record.reason);
    });
    return text;
}

}  // namespace

void createDeviceBackup(wxtyUsbDevice* device, const DeviceHold& hold) {
    Prompter& prompts = prompter();
    if (device == nullptr) {
        prompts.message(kNoDeviceToBackUp, kCreateCaption, kMessageStyle);
        return;
    }
    const wxString name = device->m_name.load();
    const std::optional<wxString> filter = fileFilterOf(*device);
    if (!filter) {
        prompts.message(kCreateNotAvailable + name, kCreateNotAvailableCaption, kMessageStyle);
        return;
    }
    const wxString path =
        prompts.saveFile(kSaveDialogTitle, defaultFolder(), wxEmptyString, *filter, kFileOverwritePrompt);
    if (path.empty()) {
        return;
    }

    std::unique_ptr<Progress> progress =
        prompts.progress("Creating Backup File for " + name + "...", kCreatingMessage, kProgressRange, kProgressStyle);
    wxArrayString lines;
    {
        const std::shared_ptr<void> held = holdDevice(hold);
        // The device is read on a worker while the window keeps painting. A
        // backup only reads, so the program's close may cut it short: its
        // reads then fail, the backup comes back empty and no file is written.
        // The window's first pulse, whose paint is slow, does not hold up the
        // first read.
        lines = runFlow(
            *progress,
            [device](FlowProgress& reporter) {
                reporter.pulse();
                return device->writeBackup([&reporter] { reporter.pulse(); });
            },
            FlowKind::Reads);
    }
    if (lines.empty()) {
        progress.reset();
        prompts.message(kNothingBackedUp, kBackupErrorCaption, kMessageStyle | wxICON_ERROR);
        return;
    }
    wxString error;
    // Written on a worker too: making the file durable can keep a busy disk
    // for a long while.
    const bool saved = runFlow(*progress, [&path, &lines, &error](FlowProgress&) {
        return writeFileAtomically(pathOf(path), backupFileBytes(lines), &error);
    });
    progress.reset();
    if (!saved) {
        prompts.message(error, kBackupErrorCaption, kMessageStyle | wxICON_ERROR);
        return;
    }
    prompts.message("Backup File " + wxFileName(path).GetFullName() + " created successfully!", kStatusCaption,
                    kMessageStyle);
}

bool loadDeviceBackup(wxtyUsbDevice* device, const DeviceHold& hold, const std::function<void()>& refresh) {
    Prompter& prompts = prompter();
    if (device == nullptr) {
        prompts.message(kNoDeviceToLoad, kLoadCaption, kMessageStyle);
        return false;
    }
    const wxString name = device->m_name.load();
    const std::optional<wxString> filter = fileFilterOf(*device);
    if (!filter) {
        prompts.message(kLoadNotAvailable + name, kLoadNotAvailableCaption, kMessageStyle);
        return false;
    }
    const wxString path = prompts.openFile(kOpenDialogTitle, defaultFolder(), wxEmptyString, *filter, kFileMustExist);
    if (path.empty()) {
        return false;
    }
    const auto refreshList = [&refresh] {
        if (refresh) {
            refresh();
        }
    };

    std::unique_ptr<Progress> progress =
        prompts.progress("Loading Backup File for " + name + "...", kLoadingMessage, kProgressRange, kProgressStyle);
    progress->pulse();
    const FileBytes file = readBackupFile(path);
    if (!file.error.empty()) {
        progress.reset();
        prompts.message(file.error, kFileErrorCaption, kMessageStyle | wxICON_ERROR);
        refreshList();
        return true;
    }
    // The whole file is read and every record checked before anything is
    // written, so a file that turns out wrong half-way changes nothing.
    const ParsedBackup parsed = parseDeviceBackup(backupFileText(file.bytes), backupTargetOf(*device));
    if (parsed.outcome != ParsedBackup::Outcome::Ready) {
        progress.reset();
        const bool mismatch = parsed.outcome == ParsedBackup::Outcome::Mismatch;
        prompts.message(mismatch ? kMismatch : kNoInfo, kFileErrorCaption, kMessageStyle | wxICON_ERROR);
        refreshList();
        return true;
    }

    BackupRestoreResult restored;
    {
        const std::shared_ptr<void> held = holdDevice(hold);
        // Written on a worker while the window keeps painting; a close waits
        // for the restore, so no record is left half-written.
        restored = runFlow(*progress, [device, &parsed](FlowProgress& reporter) {
            return restoreDeviceBackup(*device, parsed.records, [&reporter] { reporter.pulse(); });
        });
    }
    progress.reset();
    // The list shows what the device holds now before the user is told how it went.
    refreshList();
    if (parsed.skipped.empty() && restored.failed.empty()) {
        prompts.message(kLoaded, kStatusCaption, kMessageStyle);
    } else {
        prompts.message(partialRestoreText(parsed.skipped, restored.failed), kStatusCaption,
                        kMessageStyle | wxICON_WARNING);
    }
    return true;
}

}  // namespace orvel
