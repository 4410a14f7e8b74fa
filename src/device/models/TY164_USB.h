#pragma once
// The pedal hub (model 164). It has five output ports; a
// pedal of the maker plugged into one is reached only through the hub. The
// hub also stores 128 scenes (which pedals, on which MIDI channel, engaged or
// not, with their complete settings) and recalls one on request.
//
// The object keeps the five port records (its card lists them) and the list
// of scene names. Every command that reads a reply holds the I/O mutex from
// its first write to its last read. The pass-through parameter writes and
// scene recall are sent for every control change while an editor's polling
// thread may be inside a locked exchange with the same hub: they take only
// the small write mutex around the write itself, read nothing and drain
// nothing, so the locked exchange still receives its own reply.

#include "device/HubSceneRecords.h"
#include "device/wxtySubDevice.h"
#include "device/wxtyUsbDevice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

class TY164_USB : public wxtyUsbDevice {
public:
    static constexpr std::size_t kScenePackets = 22;  // 704-byte scene image
    static constexpr std::size_t kPedalPackets = 5;   // 133-byte pedal entry

    TY164_USB();
    TY164_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);
    ~TY164_USB() override;

    // Identifies the hub. In its boot loader that is all; otherwise the port
    // table and every scene name are read as well. Returns the 38 reply bytes
    // (the hub's global settings), or nothing when the hub did not answer or
    // a scene name could not be read: then the identification members are
    // unchanged and the scene list is empty, and the next refresh tries again.
    std::vector<std::uint8_t> queryDeviceInfo() override;
    // Erases every scene (eraseScenes).
    bool factoryReset() override;
    // The hub's backup: its global settings from the identification reply
    // and every named scene. Empty when any of those reads fails.
    using wxtyUsbDevice::writeBackup;
    wxArrayString writeBackup(const BackupTick& tick) override;

    std::vector<std::uint8_t> queryHubInfo();
    // Reads the port table and refreshes the five port records in place.
    // False (records unchanged) when the hub did not answer.
    bool updateSubDevices();
    // Rebuilds the scene list from the 128 scene names. Stops at the first
    // name that cannot be read and leaves the list empty (false): a location
    // that was never read is not shown as free.
    bool loadSceneNames();

    // The scene's name; empty when the location holds no scene or the read failed.
    wxString readSceneName(int location);
    // The name (empty when the location holds no scene), or nothing when the
    // hub did not answer as it does for a scene name.
    std::optional<wxString> readSceneNameChecked(int location);
    // The hub's answer for a scene name: whether the location holds a scene,
    // and its name without trailing blanks. A stored scene may be named with
    // blanks only; its name then reads empty although the scene is there.
    struct SceneNameReply {
        bool stored = false;
        wxString name;
    };
    // Nothing when the hub did not answer as it does for a scene name.
    std::optional<SceneNameReply> readSceneNameReply(int location);
    bool recallScene(int location);
    // Fills the record (name and notes empty, the location set) only when every
    // report of the scene arrived and each pedal entry's count byte is its
    // model's record; otherwise the record is untouched.
    bool readScene(int location, HUB_SCENE_DATA& scene);
    // Cuts or pads the record's name to 32 characters (in the caller's
    // record), then sends the scene in 22 reports and commits it with the
    // mode byte. Every report is checked; a pedal whose settings do not fit
    // a scene entry is refused before anything is sent.
    bool writeScene(int location, HUB_SCENE_DATA& scene, int mode);
    bool eraseScenes();
    bool writeHubGlobals(int midiChannel, int omni, int midiOutMode, int motionXController, int motionYController,
                         int expressionController, int autoSceneSave, int calibrationMin, int calibrationMax);
    // The nine settings writeHubGlobals takes, in its order, as the hub
    // reports them in its identification; nothing when it did not answer.
    // One exchange: the port table and the scene names are not read.
    std::optional<std::array<int, 9>> readHubGlobals();

    // The settings of the pedal with that product id and MIDI channel. The
    // record is filled only when every report arrived and the pedal answered
    // with a count byte that is the asked model's record.
    bool readPedalPreset(int productId, int midiChannel, HUB_PEDAL_DATA& pedal);
    bool writePedalPreset(const HUB_PEDAL_DATA& pedal);
    // Single parameters of a pedal behind the hub, without lock and reply.
    // The write's result: 39, or -1 (the pedal's own answer is never seen).
    int sendPedalParamByte(int portCode, int midiChannel, int paramId, std::uint8_t value);
    int sendPedalParam(int portCode, int midiChannel, int paramId, std::int32_t value);
    bool setPedalMidiChannel(int portIndex, int productId, int midiChannel);

    // Firmware of the older-line pedals (product ids 220-228), through the hub.
    bool startPedalUpdate(int portIndex, int productId, std::uint8_t value);
    bool enterPedalBootMode(int portIndex, int productId);
    bool erasePedal(int portIndex, int productId, std::uint8_t value);
    // Sends the first 32 bytes of the block; a block shorter than 32 bytes is
    // refused (false, nothing sent).
    bool writePedalBlock(int portIndex, int productId, int address, const std::vector<std::uint8_t>& block);
    bool finishPedalUpdate(int portIndex, int productId);
    // 0 when the read fails, which a verification cannot tell from a real sum:
    // verify with readPedalChecksumChecked.
    std::uint16_t readPedalChecksum(int portIndex, int productId, std::uint8_t value);
    std::optional<std::uint16_t> readPedalChecksumChecked(int portIndex, int productId, std::uint8_t value);

    // Identification rewrites the port records and the scene list on the
    // device list's worker while the windows read them: the rewrite and
    // these copies take m_cardMutex, for the copy alone (never across an
    // exchange), and readers keep the copy.

    // The port records, in port order.
    std::vector<wxtySubDevice::State> ports() const;
    // One port's record; nothing for an index outside the records.
    std::optional<wxtySubDevice::State> port(int index) const;
    // The channel the port's record shows, once the hub took a new one.
    void setPortMidiChannel(int index, int midiChannel);
    // The scene list (empty when the last identification could not read it).
    std::vector<HUB_SCENE_DATA> scenes() const;
    // The list's entry for a location; nothing when the list has none.
    std::optional<HUB_SCENE_DATA> listedScene(int location) const;
    // Replaces the list's entry for a location; false (nothing changed) when
    // the list has none.
    bool setListedScene(int location, const HUB_SCENE_DATA& scene);

    // One entry per scene location, filled by identification and
    // loadSceneNames; written under m_cardMutex, read through scenes() by
    // any thread that does not identify the hub.
    std::vector<HUB_SCENE_DATA> m_scenes;

private:
    // Requests the device answers distinctly, sent to resynchronise after a
    // missed reply (ResyncProbes.cpp).
    std::vector<ResyncProbe> resyncProbes() const override;
    // The identification exchange alone: the 38 reply bytes, or nothing when
    // the hub did not answer.
    std::optional<ReplyBuffer> identify();

    struct Packets {
        std::vector<std::uint8_t> bytes;  // maximum size, zero beyond what was received
        std::size_t received = 0;
    };

    // Sends a request and collects the 0xAC packets of its answer, all of
    // which must arrive; the count the device gives must be 1..maxPackets.
    std::optional<Packets> readPackets(const Request& request, std::size_t maxPackets);
    // Where the record of port i sits under the hub's card.
    void placePortRecord(std::size_t port, int& x, int& y, int& width, int& height) const;

    wxDECLARE_DYNAMIC_CLASS(TY164_USB);
};
