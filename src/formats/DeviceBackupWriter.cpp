// Writing device backup files: the file kinds, names made safe for the
// format, the record lines and the file's bytes.

#include "formats/DeviceBackupFile.h"

namespace orvel {

std::optional<wxString> backupFileFilter(int model) {
    if (model >= 240 && model <= 259) {
        return wxString("Kalo Series Backup Files (*.ksbf)|*.ksbf");
    }
    switch (model) {
        case 163:
            return wxString("Hollet Backup Files (*.hlbf)|*.hlbf");
        case 164:
            return wxString("Orvel Hub Backup Files (*.ohbf)|*.ohbf");
        case 260:
            return wxString("Velmora Backup Files (*.vmbf)|*.vmbf");
        case 262:
            return wxString("Oskaran Backup Files (*.okbf)|*.okbf");
        case 263:
            return wxString("Dravmor Backup Files (*.dvbf)|*.dvbf");
        case 270:
            return wxString("Zorb Backup Files (*.zrbf)|*.zrbf");
        default:
            return std::nullopt;
    }
}

namespace {

// Replaces every occurrence until none is left, so a replacement can never
// leave behind (or put together) the text it removes.
void replaceAllOf(wxString& text, const wxString& from, const wxString& to) {
    while (text.Replace(from, to) > 0) {
    }
}

}  // namespace

wxString backupNameText(const wxString& name) {
    wxString text = name;
    text.Trim(true);
    // "@" goes before the record words: "START@DATA" would otherwise become
    // one of them.
    text.Replace(";", ",");
    text.Replace("@", "_");
    text.Replace("\r", " ");
    text.Replace("\n", " ");
    replaceAllOf(text, "START_DATA", "START DATA");
    replaceAllOf(text, "END_DATA", "END DATA");
    return text;
}

void BackupLines::startRecord(const wxString& kind) {
    m_lines.Add("START_DATA");
    m_lines.Add(kind + ";");
}

void BackupLines::field(const wxString& key, long value) { m_lines.Add(wxString::Format("%s=%ld;", key, value)); }

void BackupLines::textField(const wxString& key, const wxString& text) { m_lines.Add(key + "=" + text + ";"); }

void BackupLines::dataLine(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2 + 1);
    for (std::uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    text.push_back(';');
    m_lines.Add(wxString::FromAscii(text.c_str(), text.size()));
}

void BackupLines::endRecord() { m_lines.Add("END_DATA"); }

void BackupLines::line(const wxString& text) { m_lines.Add(text); }

std::string backupFileBytes(const wxArrayString& lines) {
    std::string bytes;
    for (const wxString& line : lines) {
        const wxScopedCharBuffer utf8 = line.utf8_str();
        bytes.append(utf8.data(), utf8.length());
        bytes.append("\r\n");
    }
    return bytes;
}

wxString backupKindName(BackupRecordKind kind) {
    switch (kind) {
        case BackupRecordKind::Info:
            return "BACKUP_INFO";
        case BackupRecordKind::MidiMap:
            return "USER_MIDI_CC_MAP";
        case BackupRecordKind::Globals:
            return "USER_GLOBALS";
        case BackupRecordKind::Eeprom:
            return "USER_EEPROM";
        case BackupRecordKind::Preset:
            return "USER_PRESET";
        case BackupRecordKind::Selector:
            return "USER_PRESET_SELECTOR";
        case BackupRecordKind::HubGlobals:
            return "HUB_GLOBALS";
        case BackupRecordKind::Scene:
            return "USER_SCENE";
    }
    return {};
}

}  // namespace orvel
