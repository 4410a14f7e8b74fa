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

#include <algorithm>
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
using backup_commands::progressAtFirstStep;
using backup_commands::ProgressOpenedAtFirstStep;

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
    // Read to its end: it may have grown since its size was taken, so up to
    // one byte more than is allowed, to see whether it did. Only what the
    // file holds is allocated, not the largest a file may be, and it is read
    // straight into place.
    std::string bytes;
    std::size_t wanted = static_cast<std::size_t>(size) + 1;
    while (in && bytes.size() <= kMaxBackupFileBytes) {
        const std::size_t at = bytes.size();
        const std::size_t room = std::min(wanted, kMaxBackupFileBytes + 1 - at);
        bytes.resize(at + room);
        in.read(bytes.data() + at, static_cast<std::streamsize>(room));
        bytes.resize(at + static_cast<std::size_t>(in.gcount()));
        wanted = 64 * 1024;  // it grew: the rest in pieces
    }
    if (in.bad()) {
        return {{}, wxString::Format("The file \"%s\" could not be read.", shown)};
    }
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

// ---- The commands' work on their worker ----

struct CreatedBackup {
    bool read = false;   // the device gave a whole backup
    bool saved = false;  // and the file holds it
    wxString error;      // why the file could not be written
};

// Reads the device's backup and replaces `file` with it. The reads may be cut
// short by the program's close: the backup then comes back empty and no file
// is written. Making the file durable is never cut short.
CreatedBackup backUpDevice(wxtyUsbDevice& device, const std::filesystem::path& file,
                           const wxtyUsbDevice::BackupTick& tick) {
    CreatedBackup created;
    const wxArrayString lines = [&device, &tick] {
        const StoppableWork onlyReads;
        return device.writeBackup(tick);
    }();
    created.read = !lines.empty();
    if (created.read) {
        created.saved = writeFileAtomically(file, backupFileBytes(lines), &created.error);
    }
    return created;
}

struct LoadedBackup {
    wxString fileError;  // the file could not be read; nothing else was done
    ParsedBackup parsed;
    BackupRestoreResult restored;
};

// The whole file is read and every record checked before anything is
// written, so a file that turns out wrong half-way changes nothing.
LoadedBackup loadIntoDevice(wxtyUsbDevice& device, const wxString& path, const RestoreTick& tick) {
    LoadedBackup loaded;
    const FileBytes file = readBackupFile(path);
    if (!file.error.empty()) {
        loaded.fileError = file.error;
        return loaded;
    }
    loaded.parsed = parseDeviceBackupFile(file.bytes, backupTargetOf(device));
    if (loaded.parsed.outcome == ParsedBackup::Outcome::Ready) {
        loaded.restored = restoreDeviceBackup(device, loaded.parsed.records, tick);
    }
    return loaded;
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

    std::unique_ptr<ProgressOpenedAtFirstStep> progress =
        progressAtFirstStep("Creating Backup File for " + name + "...", kCreatingMessage);
    CreatedBackup created;
    {
        const std::shared_ptr<void> held = holdDevice(hold);
        // The device is read and the file written by one worker while the
        // window keeps painting. The window opens at the first pulse, whose
        // paint is slow, without holding up the first read.
        created = runFlow(*progress, [device, file = pathOf(path)](FlowProgress& reporter) {
            reporter.pulse();
            return backUpDevice(*device, file, [&reporter] { reporter.pulse(); });
        });
        progress->open();
    }
    progress.reset();
    if (!created.read) {
        prompts.message(kNothingBackedUp, kBackupErrorCaption, kMessageStyle | wxICON_ERROR);
        return;
    }
    if (!created.saved) {
        prompts.message(created.error, kBackupErrorCaption, kMessageStyle | wxICON_ERROR);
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

    std::unique_ptr<ProgressOpenedAtFirstStep> progress =
        progressAtFirstStep("Loading Backup File for " + name + "...", kLoadingMessage);
    LoadedBackup loaded;
    {
        const std::shared_ptr<void> held = holdDevice(hold);
        // The file is read and checked, then written into the device, by one
        // worker while the window keeps painting; a close waits for it, so no
        // record is left half-written.
        loaded = runFlow(*progress, [device, file = wxString(path.wc_str())](FlowProgress& reporter) {
            reporter.pulse();
            return loadIntoDevice(*device, file, [&reporter] { reporter.pulse(); });
        });
        progress->open();
    }
    progress.reset();
    if (!loaded.fileError.empty()) {
        prompts.message(loaded.fileError, kFileErrorCaption, kMessageStyle | wxICON_ERROR);
        return true;
    }
    const ParsedBackup& parsed = loaded.parsed;
    if (parsed.outcome != ParsedBackup::Outcome::Ready) {
        const bool mismatch = parsed.outcome == ParsedBackup::Outcome::Mismatch;
        prompts.message(mismatch ? kMismatch : kNoInfo, kFileErrorCaption, kMessageStyle | wxICON_ERROR);
        return true;
    }
    // The list shows what the device holds now before the user is told how it
    // went. A file none of whose records was written (nor tried) left the
    // device as the list shows it.
    if (refresh && !parsed.records.empty()) {
        refresh();
    }
    if (parsed.skipped.empty() && loaded.restored.failed.empty()) {
        prompts.message(kLoaded, kStatusCaption, kMessageStyle);
    } else {
        prompts.message(partialRestoreText(parsed.skipped, loaded.restored.failed), kStatusCaption,
                        kMessageStyle | wxICON_WARNING);
    }
    return true;
}

}  // namespace orvel
