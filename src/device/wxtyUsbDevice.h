#pragma once
// Base of every device object: one connected USB HID device of the maker.
// It holds the device's identity, its flash memory map, the tables its model
// class fills, the state editors and the device list read, and the I/O mutex
// that serialises request/reply exchanges. Its virtual operations are the
// commands every part of the program sends to a device; the model classes
// override those their devices answer differently.
//
// Device objects are shared between the GUI thread and the editors' polling
// threads and are never destroyed while the program runs. Members that an
// exchange updates, and the open flag, are atomic so they may be read without
// the I/O mutex.

#include "base/AtomicText.h"
#include "device/HidTransport.h"
#include "device/StoredRecords.h"
#include "device/wxtyParamBase.h"
#include "device/wxtySubDevice.h"

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/region.h>
#include <wx/string.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

class wxDC;

class wxtyUsbDevice : public wxObject {
public:
    wxtyUsbDevice();
    wxtyUsbDevice(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
                  double cardScale, int cardHeight, int cardX, int cardY);
    ~wxtyUsbDevice() override;
    wxtyUsbDevice(const wxtyUsbDevice&) = delete;
    wxtyUsbDevice& operator=(const wxtyUsbDevice&) = delete;

    // Opens m_path through the HID transport. Success stores the handle and
    // sets m_isOpen; failure sets m_model to -1 and empties m_name. Either way
    // the card's hit regions are rebuilt. Takes no lock and sends nothing.
    bool open();

    // Card geometry. Setting x, y or width rebuilds the hit regions; setting y
    // also moves the sub-device cards below the device's own card.
    void setCardX(int x);
    void setCardY(int y);
    void setCardWidth(int width);
    int getCardX() const { return m_cardX; }
    int getCardY() const { return m_cardY; }

    // ---- Virtual operations, in the order of the class's own list ----

    // Identification (command 0x45 in the models). The base answers nothing.
    virtual std::vector<std::uint8_t> queryDeviceInfo();
    // The version information record's version; also kept in m_programVersion.
    // 0 when the record is absent or cannot be read (a failed read leaves
    // m_programVersion as it was).
    virtual double readFirmwareVersion();
    virtual void drawCard(wxDC& dc);
    virtual int getCardHeight();
    virtual bool factoryReset();
    virtual bool enterBootMode();
    virtual int exitBootMode();
    virtual int resetDevice();
    virtual bool eraseFirmware();
    virtual int beginFirmwareWrite();
    // Sends the first 32 bytes of the block (a shorter block is padded with 0).
    virtual bool writeFirmwareBlock(std::vector<std::uint8_t> block);
    // 0 on failure, which a verification cannot tell from a real sum: verify
    // with readFirmwareChecksumChecked(). Models override the checked form.
    virtual std::uint16_t readFirmwareChecksum();
    // The checksum and whether it was read.
    virtual std::optional<std::uint16_t> readFirmwareChecksumChecked();
    // 0 on failure; verify with readFlashChecksumChecked(). Models override
    // the checked form.
    virtual std::uint16_t readFlashChecksum(int address, int length);
    virtual std::optional<std::uint16_t> readFlashChecksumChecked(int address, int length);
    virtual int sendCommand3A();
    virtual bool eraseFlashSector(int sector);
    // Writes `count` bytes of `data` from `offset` at `address`. Refuses (-1,
    // nothing sent) a count outside 1..32 or a range beyond the data.
    virtual int writeFlash(const std::vector<std::uint8_t>& data, int address, int count, int offset);
    // 32 bytes of flash; 32 zero bytes when the read fails (readFlashChecked
    // tells the two apart).
    virtual std::vector<std::uint8_t> readFlash(int address);
    // Erases (when asked) the sectors the block occupies, then writes its
    // 32-byte header and `length` bytes of data, holding the I/O mutex across
    // every write. Refuses (false, nothing sent) a length beyond the data, a
    // named block without its 32 name bytes and parameter bytes that do not
    // fit in the header; stops at the first failed erase or write and returns
    // false. Nothing is read back.
    virtual bool writeFlashBlock(std::vector<std::uint8_t> data, int address, int length, std::uint16_t id, bool erase,
                                 std::vector<wxtyParamBase*> parameters, bool named);
    virtual std::vector<std::uint8_t> readDspMemory(std::int16_t address, std::uint8_t bank);
    // Reads the preset record at `address` into `location`. False when there
    // is no record there (wrong id, or a length that leaves the record's
    // sector) and, with the location marked not valid, when a part of the
    // record cannot be read.
    virtual bool readPresetAt(int address, TYPresetLocation& location);
    virtual int recallPreset(int number);
    virtual bool savePreset(int number, wxString name);
    virtual void readAllPresets();
    virtual int readCurrentPreset();
    virtual std::vector<std::uint8_t> readMidiMap();
    // readMidiMap that tells the user's map from the default one, a damaged
    // user map from a missing one and both from a failed read. By default
    // readMidiMap's map, as the user's, or no user map when it is empty.
    virtual orvel::MidiMapRead readMidiMapChecked();
    // Nothing tells whether the map was stored: write with
    // writeMidiMapChecked() where that matters.
    virtual void writeMidiMap(std::vector<std::uint8_t> map);
    // Stores the map and tells whether the device holds it afterwards. By
    // default: writeMidiMap, then readMidiMap must give the map back. Models
    // whose store has its own steps override it.
    virtual bool writeMidiMapChecked(const std::vector<std::uint8_t>& map);
    // The device backup as the lines of a backup file; empty when nothing
    // could be backed up or a read failed (a backup missing a part that could
    // not be read would pass for a complete one). `tick` is called once per
    // record or location visited, so a progress window can keep painting.
    using BackupTick = std::function<void()>;
    virtual wxArrayString writeBackup(const BackupTick& tick);
    wxArrayString writeBackup() { return writeBackup(BackupTick{}); }
    virtual std::vector<std::uint8_t> readEeprom(int address, int length);
    virtual void writeEeprom(int address, int length, std::vector<std::uint8_t> data);

    // 32 bytes of flash, or nothing when the exchange failed.
    std::optional<std::array<std::uint8_t, 32>> readFlashChecked(int address);

    // What a checked read of a stored record found.
    enum class StoredRead {
        Present,  // the record was read whole
        Absent,   // the header was read and holds no such record
        Failed,   // an exchange failed: whether a record is there is unknown
    };
    // readPresetAt that tells an empty location from a failed read. The
    // location is filled (version included) only when Present.
    StoredRead readPresetChecked(int address, TYPresetLocation& location);
    // The block id of the model's preset records.
    virtual std::uint16_t presetBlockId() const;

    // ---- Members, read directly by the manager, the frame and the editors ----

    orvel::HidHandle* m_handle = nullptr;
    std::atomic<int> m_model{0};
    int m_instance = 0;
    wxString m_path;
    orvel::AtomicText m_name;
    wxString m_productString;
    int m_productId = 0;
    std::atomic<double> m_firmwareVersion{0.0};
    orvel::AtomicText m_firmwareText;
    std::atomic<int> m_hardwareVersion{0};
    std::atomic<int> m_globalsSize{0};
    bool m_hasVersionInfo = false;
    std::atomic<double> m_programVersion{0.0};
    int m_programAddress = 0;
    int m_dspParamAddress = 0;
    int m_versionInfoAddress = 0x4000;
    int m_configAddress = 0;
    int m_configSize = 0;
    int m_presetAddress = 0;
    int m_tableAddress = 0;
    int m_defaultMidiMapAddress = 0;
    int m_waveformAddress = 0;
    int m_postUpdateDelay = 2000;
    int m_blockDelay = 20;
    bool m_checkBootDuringUpdate = true;
    std::vector<TYPresetLocation> m_presetLocations;
    std::vector<TYPresetLocation> m_factoryLocations;
    std::vector<TYParamInfo*> m_paramInfos;  // owned
    int m_userPresetCount = 0;
    int m_userPresetAddress = 0;
    int m_midiMapAddress = 0;
    int m_globalsAddress = 0;
    bool m_hasEeprom = false;
    int m_eepromSize = 0;
    wxArrayString m_selectorNames;
    int m_selectorAddress = 0;
    wxArrayString m_factoryNames;
    int m_factoryPresetAddress = 0;
    int m_firmwareImageSize = 0;
    bool m_updateAvailable = false;
    bool m_firmwareUpdateAvailable = false;
    bool m_programUpdateAvailable = false;
    wxString m_updateFileName;
    std::atomic<bool> m_isOpen{false};
    std::atomic<bool> m_inBootMode{false};
    bool m_hasSubDevices = false;
    int m_selectedSubDevice = -1;
    std::vector<wxtySubDevice*> m_subDevices;  // owned
    bool m_mouseOver = false;
    bool m_selected = false;
    int m_cardWidth = 0;
    int m_cardHeight = 0;
    wxRegion m_cardRegion;
    std::array<wxRegion, 3> m_buttonRegions;
    std::array<wxRect, 3> m_buttonRects;
    std::atomic<bool> m_presetEdited{false};
    std::atomic<int> m_currentPreset{-1};
    std::array<int, 6> m_presetNumberMap{};
    std::recursive_mutex m_ioMutex;
    // Held around every single write to the device, also by the commands that
    // models send without the I/O mutex (hub pass-through and scene recall,
    // the foot controller's memory commands), so no two writes interleave.
    // Recursive because the resynchronisation before a request writes its
    // probe while a foot-controller command already holds it.
    std::recursive_mutex m_writeMutex;
    double m_cardScale = 1.0;
    // Guards the card's position and the pedal records under it. A refresh
    // identifies the hub again on the device list's worker, which rewrites
    // the records while the GUI thread may paint them or hit-test a press.
    // Held around the update or the read alone, never across device I/O or
    // an event.
    mutable std::mutex m_cardMutex;
    std::atomic<int> m_presetChecksum{0};
    bool m_tablesPending = true;
    int m_cardX = 0;
    int m_cardY = 0;

protected:
    // ---- The request/reply exchange every command goes through ----

    static constexpr std::size_t kRequestLength = 39;  // report ID 0, command, 37 argument bytes
    static constexpr std::size_t kReplyLength = 38;    // one input report
    static constexpr int kAnyReplyCode = -1;
    static constexpr int kDefaultTimeoutMs = 1000;

    using Request = std::array<std::uint8_t, kRequestLength>;
    using ReplyBuffer = std::array<std::uint8_t, kRequestLength>;

    // What makes a reply count: a read of minLength..maxLength bytes within
    // the time-out whose first byte is the code (any code with kAnyReplyCode).
    struct ReplyRule {
        int code = kAnyReplyCode;
        int timeoutMs = kDefaultTimeoutMs;
        std::size_t minLength = kReplyLength;
        std::size_t maxLength = kReplyLength;
    };

    // A zeroed request for a command: report ID 0, then the command byte.
    static Request makeRequest(std::uint8_t command);
    // Stores a 24-bit value big-endian at request[index..index+2].
    static void put24(std::span<std::uint8_t> request, std::size_t index, int value);

    // One request and its reply, under the I/O mutex: stale input still queued
    // from earlier exchanges is drained first, then the whole request is
    // written and one reply read with the rule's time-out. Returns the reply's
    // length, or -1 when the write, the read, the length or the code fails.
    // The request may be of any length (report ID first).
    int exchange(std::span<const std::uint8_t> request, std::span<std::uint8_t> reply, const ReplyRule& rule);
    // A request without reply, under the I/O mutex, stale input drained first.
    // Returns the write result: the request's length, or -1.
    int sendRequest(std::span<const std::uint8_t> request);
    // One write under the write mutex only: no I/O lock, no draining, no
    // reply. Returns the request's length, or -1.
    int writeReport(std::span<const std::uint8_t> request);

    // How the device's boot loader frames its reports: the request length
    // (report ID included; the reply is read into a buffer of the same
    // length), the reply lengths that count, and how long the firmware erase
    // may take to answer. Most devices use the 39-byte request and 38-byte
    // reply of every other command; a device with longer reports sets its own
    // form in its constructor, and the boot-loader commands follow it.
    static constexpr std::size_t kLongestRequest = 65;
    struct BootLoaderForm {
        std::size_t requestLength = kRequestLength;  // at most kLongestRequest
        std::size_t minReplyLength = kReplyLength;
        std::size_t maxReplyLength = kReplyLength;
        int eraseTimeoutMs = 5000;
    };
    BootLoaderForm m_bootLoaderForm;

    // A boot-loader request or reply in the form's length.
    struct BootReport {
        std::array<std::uint8_t, kLongestRequest> bytes{};
        std::size_t length = 0;
        std::span<std::uint8_t> span() { return {bytes.data(), length}; }
        std::span<const std::uint8_t> span() const { return {bytes.data(), length}; }
    };
    // A zeroed boot-loader request for a command: report ID 0, then the
    // command byte.
    BootReport bootRequest(std::uint8_t command) const;

    // Reads the preset record of the given block id at `address` into
    // `location` and returns its header. Nothing when there is no such record
    // (another id, or a length that leaves the record's sector) and, with the
    // location marked not valid, when a part of the record cannot be read; the
    // location's data and name change only when the whole record was read.
    std::optional<std::array<std::uint8_t, 32>> readPresetRecord(int address, TYPresetLocation& location,
                                                                 std::uint16_t blockId);
    // The same for a record whose 32-byte header was already read at
    // `address`: only the data and name reports follow, under the same bounds
    // and all-or-nothing rules.
    std::optional<std::array<std::uint8_t, 32>> readPresetRecord(int address,
                                                                 const std::array<std::uint8_t, 32>& header,
                                                                 TYPresetLocation& location, std::uint16_t blockId);
    // readPresetAt for a preset record whose header was already read at
    // `address`; a scan that has to look at the header first reads it once.
    bool readPresetFromHeader(int address, const std::array<std::uint8_t, 32>& header, TYPresetLocation& location);

    // A stored block of flash (the MIDI map, the global settings) as a backup
    // carries it: its length and its data in whole 32-byte chunks.
    struct StoredBlock {
        int length = 0;
        std::vector<std::uint8_t> chunks;  // ceil(length / 32) * 32 bytes
    };
    // Reads the block with `blockId` at `address`, telling a failed read from a
    // header that holds no such block (another id, no data, or a length that
    // leaves the block's sector). `block` is filled only when Present.
    StoredRead readStoredBlockChecked(int address, std::uint16_t blockId, StoredBlock& block);

    // Rebuilds the card's hit regions and button rectangles from its geometry.
    virtual void buildCardRegions();

    // A request whose reply tells the device's answers apart: after a
    // missed reply the device is sent one before its next exchange, and every
    // report up to the probe's reply is dropped. Devices answer in order and
    // a read reply carries no offset, so without it a reply that arrived
    // after its time-out would answer the next request of its kind.
    struct ResyncProbe {
        std::vector<std::uint8_t> request;  // report ID first; request[1] is the command
        // The codes that answer it. Its reply's length does not matter: a
        // report of its code, even cut short, is its own.
        std::array<int, 3> codes{kAnyReplyCode, kAnyReplyCode, kAnyReplyCode};
        bool answeredBy(std::span<const std::uint8_t> reply) const;
    };
    // The probes the device answers, in the order they are tried: the first
    // whose command is not among the requests whose replies are still owed is
    // sent (a reply of the same kind could not be told from its own). The
    // base gives a flash checksum over no bytes, then the identification.
    virtual std::vector<ResyncProbe> resyncProbes() const;
    // The identification request and the codes it is answered with in either
    // mode, for the models whose first probe it is.
    static ResyncProbe identificationProbe();

    // Input left from earlier exchanges is read and dropped before a request:
    // what has already arrived (reports the device sent on its own among it)
    // and, when an earlier request missed its reply, everything up to the
    // reply of a resynchronisation probe (resyncProbes), waited for up to
    // kResyncWaitMs on the device clock. Returns false when the device did
    // not answer the probe: it is still out of step, the request must not be
    // sent, and the next one tries again. `probe` false only drains, for a
    // request without reply, which no late reply can be taken for.
    bool drainStaleInput(bool probe = true);
    // `count` replies the device owes are still on their way: they did not
    // arrive within their time-out, or come after a reply that ended a
    // multi-report read. `command` is the request they answer, -1 when the
    // caller does not know it.
    void noteRepliesStillDue(int count = 1, int command = -1);
    static constexpr int kResyncWaitMs = 2000;

private:
    // Guards the two below; taken after the write mutex, innermost but for
    // the transport.
    std::mutex m_stragglerMutex;
    int m_missedReplies = 0;
    std::array<bool, 256> m_owedCommands{};  // the commands whose replies are owed

    // A boot-loader request and its reply, whose code must be `code` and
    // whose length must also reach `needed` where that is above the form's
    // minimum.
    std::optional<BootReport> bootExchange(const BootReport& request, std::uint8_t code, int timeoutMs,
                                           std::size_t needed = 0);

    wxDECLARE_DYNAMIC_CLASS(wxtyUsbDevice);
};
