#include "documents/ProgrammingFileList.h"

#include "base/AppConfig.h"
#include "base/Prompts.h"
#include "base/UserFolders.h"
#include "device/wxtySubDevice.h"
#include "device/wxtyUsbDevice.h"
#include "formats/ScrambledFile.h"

#include <wx/arrstr.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <string>

namespace orvel {
namespace {

constexpr int kVariantProductId = 515;
constexpr int kVariantKey = 261;

// Versions are decimal texts read as doubles ("1.14" in a file, 1 + 14 / 100
// for a pedal): a difference below this is the same version.
constexpr double kVersionMargin = 1e-6;

bool newer(double candidate, double than) { return candidate > than + kVersionMargin; }

// The text after leading blanks, as bytes for the number readers.
std::string trimmedStart(const wxString& text) {
    std::string bytes = text.ToStdString(wxConvUTF8);
    const auto first = bytes.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : bytes.substr(first);
}

// The decimal integer the text starts with; 0 when it starts with none.
int leadingInt(const wxString& text) {
    std::string bytes = trimmedStart(text);
    const char* begin = bytes.data();
    if (!bytes.empty() && bytes.front() == '+') {
        ++begin;
    }
    int value = 0;
    const auto result = std::from_chars(begin, bytes.data() + bytes.size(), value);
    return result.ec == std::errc() ? value : 0;
}

// The decimal number the text starts with, with a full stop as the decimal
// separator whatever the locale says; 0 when it starts with none or the
// number is not finite.
double leadingNumber(const wxString& text) {
    std::string bytes = trimmedStart(text);
    const char* begin = bytes.data();
    if (!bytes.empty() && bytes.front() == '+') {
        ++begin;
    }
    double value = 0.0;
    const auto result = std::from_chars(begin, bytes.data() + bytes.size(), value, std::chars_format::fixed);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

wxString withoutAll(wxString line, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        line.Replace(word, wxEmptyString);
    }
    return line;
}

// The device's key into the entries: the product-515 variant of model 260
// has files of its own.
int keyOf(const wxtyUsbDevice& device) {
    return device.m_productId == kVariantProductId ? kVariantKey : device.m_model.load();
}

// The device's own marks, entry by entry. Only m_updateAvailable shows on
// the card, so only its change asks for a repaint.
bool refreshDeviceMarks(wxtyUsbDevice& device, const std::vector<ProgrammingFileEntry>& entries) {
    const int key = keyOf(device);
    bool newerFirmwareSeen = false;
    bool newerProgramSeen = false;
    double bestFirmware = 0.0;
    double bestProgram = 0.0;
    bool repaint = false;
    for (const ProgrammingFileEntry& entry : entries) {
        // An entry whose product could not be read is for no device.
        if (entry.productId <= 0 || entry.productId != key) {
            continue;
        }
        if (device.m_inBootMode.load()) {
            break;
        }
        const bool was = device.m_updateAvailable;
        device.m_updateAvailable = false;
        if (newer(entry.firmwareVersion, device.m_firmwareVersion.load())) {
            device.m_firmwareUpdateAvailable = true;
            newerFirmwareSeen = true;
        } else if (newer(entry.firmwareVersion, bestFirmware)) {
            device.m_firmwareUpdateAvailable = false;
        }
        bool marked = true;
        if (newer(entry.programVersion, device.m_programVersion.load())) {
            device.m_programUpdateAvailable = true;
            newerProgramSeen = true;
        } else {
            if (newer(entry.programVersion, bestProgram)) {
                device.m_programUpdateAvailable = false;
            }
            if (!newerFirmwareSeen && !newerProgramSeen) {
                device.m_updateFileName.clear();
                marked = false;
            }
        }
        if (marked) {
            device.m_updateAvailable = true;
            // The file offered is the last one that was newer than every
            // earlier one in either version; a later file newer in neither
            // does not replace it.
            if (newer(entry.firmwareVersion, bestFirmware) || newer(entry.programVersion, bestProgram)) {
                device.m_updateFileName = entry.path;
                bestFirmware = entry.firmwareVersion;
                bestProgram = entry.programVersion;
            }
        }
        repaint = repaint || device.m_updateAvailable != was;
    }
    return repaint;
}

// The hub's pedals, each by the first entry for its own product. The device
// list's worker may rewrite the pedal records when it identifies the hub
// again, so they are read and marked under the hub's card lock.
bool refreshPedalMarks(wxtyUsbDevice& hub, const std::vector<ProgrammingFileEntry>& entries) {
    bool repaint = false;
    std::lock_guard lock(hub.m_cardMutex);
    for (wxtySubDevice* pedal : hub.m_subDevices) {
        // An empty port has product id 0, which no entry stands for.
        if (pedal == nullptr || pedal->m_productId <= 0) {
            continue;
        }
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const ProgrammingFileEntry& e) {
            return e.productId == pedal->m_productId;
        });
        if (entry == entries.end()) {
            continue;
        }
        // The firmware byte is the minor version of 1.xx: byte 14 is 1.14.
        const double pedalFirmware = 1.0 + pedal->m_firmwareByte / 100.0;
        const bool mark = newer(entry->firmwareVersion, pedalFirmware);
        if (mark != pedal->m_updateAvailable) {
            pedal->m_updateAvailable = mark;
            repaint = true;
        }
    }
    return repaint;
}

}  // namespace

wxString programmingFileFolder() {
    return wxString::FromUTF8(userFolder(UserFolder::data).string()) + "/" + kAppConfigName + "/hardware update/";
}

std::optional<ProgrammingFileEntry> programmingFileEntryFromText(const wxString& text, const wxString& path) {
    std::vector<wxString> rows;
    wxString current;
    for (const wxUniChar c : text) {
        if (c == '\r' || c == '\n') {
            if (!current.empty()) {
                rows.push_back(current);
                current.clear();
            }
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        rows.push_back(current);
    }

    const auto productLine =
        std::find_if(rows.begin(), rows.end(), [](const wxString& row) { return row.Contains("PRODUCT_ID"); });
    if (productLine == rows.end()) {
        return std::nullopt;
    }
    ProgrammingFileEntry entry;
    entry.productId = leadingInt(withoutAll(*productLine, {"PRODUCT_ID=", ";"}));
    auto next = productLine + 1;
    if (next != rows.end()) {
        entry.firmwareVersion = leadingNumber(withoutAll(*next, {"FW_VERSION=", ";"}));
        ++next;
        if (next != rows.end()) {
            entry.programVersion = leadingNumber(withoutAll(*next, {"PROGRAM_VERSION=", "DSP_PROGRAM=", ";"}));
            entry.hasProgram = entry.programVersion > 0.0;
        }
    }
    entry.path = path;
    return entry;
}

std::optional<ProgrammingFileEntry> readProgrammingFileEntry(const wxString& path) {
    wxString text;
    if (!readProgrammingFileText(path, text)) {
        return std::nullopt;
    }
    return programmingFileEntryFromText(text, path);
}

std::vector<ProgrammingFileEntry> loadProgrammingFileList(const wxString& folder) {
    std::vector<ProgrammingFileEntry> entries;
    {
        wxLogNull quiet;  // the failure is told below, in the program's own words
        if (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL)) {
            prompter().message(wxString::Format("Couldn't find or create path:\r\n%s", folder), "Message",
                               wxOK | wxCENTRE);
            return entries;
        }
    }
    wxArrayString files;
    {
        wxLogNull quiet;
        wxDir dir(folder);
        if (!dir.IsOpened()) {
            return entries;
        }
        wxString name;
        for (bool found = dir.GetFirst(&name, "*.tyxf", wxDIR_FILES); found; found = dir.GetNext(&name)) {
            files.push_back(name);
        }
    }
    // A listing comes in the file system's order, which may change from one
    // run to the next; the order of the names is the same on every run.
    files.Sort();
    for (const wxString& name : files) {
        if (auto entry = readProgrammingFileEntry(wxFileName(folder, name).GetFullPath())) {
            entries.push_back(*entry);
        }
    }
    return entries;
}

bool refreshUpdateMarks(wxtyUsbDevice& device, const std::vector<ProgrammingFileEntry>& entries) {
    bool repaint = refreshDeviceMarks(device, entries);
    if (device.m_hasSubDevices) {
        repaint = refreshPedalMarks(device, entries) || repaint;
    }
    return repaint;
}

bool refreshUpdateMarks(const std::vector<wxtyUsbDevice*>& devices, const std::vector<ProgrammingFileEntry>& entries) {
    bool repaint = false;
    for (wxtyUsbDevice* device : devices) {
        if (device != nullptr) {
            repaint = refreshUpdateMarks(*device, entries) || repaint;
        }
    }
    return repaint;
}

}  // namespace orvel
