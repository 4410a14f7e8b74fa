#pragma once
// Device backup files: the text a device's user data is saved in, and the
// reader that turns such a text back into records for a restore.
//
// A file is a run of records, each written as the lines
//   START_DATA / KIND; / KEY=value; ... / data line; / END_DATA
// with CR LF after every line. The first record is always BACKUP_INFO with the
// device's model number. A data line is every byte as two upper-case hex
// digits, without separators, followed by ";". After the last record the
// pedals' writer may append a preset name list for people reading the file;
// the reader ignores it.
//
// The format has no escaping, so names are made safe before they are written
// (backupNameText): a name never carries ";", "@", "START_DATA", "END_DATA" or
// a line break into the file.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// ---- File kinds ----

// The file dialog filter of a model's backup files ("Kalo Series Backup Files
// (*.ksbf)|*.ksbf"); nothing for a model that has no backup.
std::optional<wxString> backupFileFilter(int model);

// A file larger than this is not a backup of any device; it is refused unread.
inline constexpr std::size_t kMaxBackupFileBytes = 4 * 1024 * 1024;

// ---- Writing ----

// A name as it may stand in a name line or the preset name list: trailing
// white space removed, then ";" becomes ",", "@" becomes "_", "START_DATA" and
// "END_DATA" become "START DATA" and "END DATA", and line breaks become blanks.
wxString backupNameText(const wxString& name);

// Builds the lines of a backup file.
class BackupLines {
public:
    // "START_DATA" and the kind line ("USER_PRESET;").
    void startRecord(const wxString& kind);
    // "KEY=value;" with a decimal value; the keys are the format's ASCII words.
    void field(std::string_view key, long value);
    // "KEY=text;" as it stands (the caller made it safe with backupNameText).
    void textField(std::string_view key, const wxString& text);
    // The data line: every byte as "%02X", then ";".
    void dataLine(std::span<const std::uint8_t> bytes);
    void endRecord();
    // Any other line, as it stands.
    void line(const wxString& text);

    // The lines so far, copied.
    wxArrayString lines() const;
    // The lines, which this then no longer holds.
    wxArrayString take();

private:
    // A new empty line at the end, to be written in place.
    wxString& next();

    // Lines stay where they are once added: a wxString is copied, not moved.
    std::deque<wxString> m_lines;
};

// The file's bytes: every line followed by CR LF, as UTF-8 without a
// byte-order mark.
std::string backupFileBytes(const wxArrayString& lines);

// ---- Reading ----

enum class BackupRecordKind { Info, MidiMap, Globals, Eeprom, Preset, Selector, HubGlobals, Scene };

// The kind's name as the file writes it ("USER_PRESET").
wxString backupKindName(BackupRecordKind kind);
std::string_view backupKindText(BackupRecordKind kind);

// The fields of a HUB_GLOBALS record, in the order the file writes them.
inline constexpr std::array<const char*, 7> kHubGlobalsKeys{
    "MIDI_CHANNEL", "MIDI_OMNI", "MIDI_OUT_MODE", "MIDI_CC_X", "MIDI_CC_Y", "MIDI_CC_EXP", "AUTO_SAVE_MODE",
};

// What the device being restored offers; a record outside it is invalid.
struct BackupTarget {
    int model = 0;
    int userPresetCount = 0;
    int selectorCount = 0;  // entries of the device's selector names
    bool hasMidiMap = false;
    bool hasGlobals = false;
    int eepromSize = 0;  // 0: no EEPROM
    bool isHub = false;  // scenes (128 locations) are restored only on the hub
};

// One record of the file that passed every check against the target.
struct BackupRecord {
    BackupRecordKind kind = BackupRecordKind::Info;
    int ordinal = 0;   // 1-based position among the file's records, for reports
    int location = 0;  // Preset, Selector, Scene
    // Preset and Selector: the data length without the name bytes; Scene: the
    // bytes of the scene block given; MidiMap and Globals: the block's length;
    // Eeprom: the SIZE field.
    int size = 0;
    bool named = false;  // Preset, Selector: data ends with the 32 name bytes
    int version = 0;     // Preset on model 270: byte 7 of the block header
    wxString name;       // Preset, Selector: the name line's text; Scene: the scene's name
    // Preset, Selector: size bytes, and 32 name bytes more when named.
    // MidiMap, Globals: size bytes. Eeprom: at least the target's EEPROM size.
    // Scene: size bytes (at most 776). Empty for Info and HubGlobals.
    std::vector<std::uint8_t> data;
    // HubGlobals: the seven values in file order.
    std::vector<int> values;
};

// A record that was left out, and why, in words for the user.
struct SkippedBackupRecord {
    int ordinal = 0;
    wxString kind;  // as the file names it; "" when not recognised
    int location = -1;
    wxString reason;
};

struct ParsedBackup {
    enum class Outcome {
        Ready,     // a BACKUP_INFO matching the target's model was read
        NoInfo,    // no BACKUP_INFO record: nothing may be applied
        Mismatch,  // a BACKUP_INFO names another model: nothing may be applied
    };
    Outcome outcome = Outcome::NoInfo;
    int productId = 0;                  // of the (first mismatching, else matching) BACKUP_INFO
    std::vector<BackupRecord> records;  // valid records in file order, Info excluded
    std::vector<SkippedBackupRecord> skipped;
};

// Reads a whole backup text and checks every record against the target
// before anything is applied. The text is normalised as the format defines
// ("START_DATA" opens a record, "END_DATA" and CR LF pairs are dropped), split
// into records at "@" and into items at ";"; a kind is recognised by how its
// first item ends. Records before the matching BACKUP_INFO are skipped.
ParsedBackup parseDeviceBackup(const wxString& text, const BackupTarget& target);

// The text of a backup file's bytes: UTF-8, or as its byte-order mark says.
wxString backupFileText(std::span<const char> bytes);

// A backup file's bytes read as parseDeviceBackup(backupFileText(bytes))
// reads them, without first making a wide text of a UTF-8 (or Latin-1) file.
ParsedBackup parseDeviceBackupFile(std::span<const char> bytes, const BackupTarget& target);

}  // namespace orvel
