#pragma once
// The hub scene being edited: one scene of up to five pedals that the hub editor arranges and
// every editor of a pedal behind the hub writes its changes into. The main frame owns the one
// document; it is used on the GUI thread only.
//
// The pedal count of the installed scene and the last pedal index always follow the occupied
// slots: a scene read from a file or the hub is recounted when it is installed (its pedals moved
// to the front slots), so a count that a file or a caller left at 0 can never be decremented
// below zero.

#include "device/HubSceneRecords.h"
#include "device/wxtySubDevice.h"

#include <wx/string.h>

#include <rapidxml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The model's display name written into scene files ("Druvel Tremolo" for 243); empty for models
// without one, the pedals 220-228 included.
wxString productDisplayName(int productId);

class HubSceneDocument {
public:
    // A new scene "New Scene" at location 255, not modified.
    HubSceneDocument();
    HubSceneDocument(const HubSceneDocument&) = delete;
    HubSceneDocument& operator=(const HubSceneDocument&) = delete;

    // Replaces the scene by an empty one named "New Scene" (or the given name) at location 255:
    // not modified, no selection. Returns the installed scene.
    HUB_SCENE_DATA* newScene();
    HUB_SCENE_DATA* newNamedScene(const wxString& name);

    // A scene "Scene name" at location 255 with one slot per occupied port whose product id is
    // 200 or more, in port order (at most five): product id, MIDI channel, engaged, the port's
    // firmware byte as firmware minor and the model's parameter count. Marks the document
    // modified and clears the selection; the caller installs the scene with setScene. The ports
    // are the hub's copies (TY164_USB::ports()).
    HUB_SCENE_DATA newSceneFromPedals(const std::vector<wxtySubDevice::State>& ports);

    // Installs a scene (a null pointer leaves the document without one): its pedals move to the
    // front slots in their order and are counted.
    void setScene(HUB_SCENE_DATA scene);
    void setScene(std::unique_ptr<HUB_SCENE_DATA> scene);

    // A copy of the scene keeping only the slots of product ids 201-299, moved to the front,
    // the others zero, the pedal count set to their number. Clears the modified mark and the
    // selection; the caller installs the scene with setScene.
    HUB_SCENE_DATA loadScene(const HUB_SCENE_DATA& scene);

    // Copies the pedal into the first free slot and marks the document modified. False, with
    // nothing changed, without a scene or when all five slots are taken.
    bool addPedal(const HUB_PEDAL_DATA& pedal);
    // The same for a pedal record of that model (the record's product id is set to it).
    bool addPedal(int productId, const HUB_PEDAL_DATA& pedal);

    // Removes the selected pedal: later slots move down, the last slot is cleared and the
    // selection moves to the pedal now in its place (or the new last one; none when the scene
    // is empty). False, with nothing changed, without a scene or a selected pedal.
    bool removeSelectedPedal();

    void setModified(bool modified) { m_modified = modified; }
    bool isModified() const { return m_modified; }

    // Sets the modified mark to `value` when a slot holds this product id; false (mark unchanged)
    // when none does or there is no scene.
    bool markModifiedIfContains(int productId, bool value);

    // Fills a scene file's "vandrimel_scene" element: the scene's header into its "scene_info"
    // child (made when missing), then one "orvel_preset" element per pedal of product id
    // 200-299. Nothing without a scene.
    void writeXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* sceneElement) const;
    // A new scene read from a scene file's "vandrimel_scene" element (null reads as empty):
    // name, location and the first five pedal elements that have an "info". The pedal count and
    // the firmware stay 0; the document is not changed. Nothing when a number is outside its
    // field: a location other than 0-127 or 255, a product id beyond 0-65535, a MIDI channel
    // beyond 0-15, an engaged state beyond 0-1 (0-3 for the model 263). A missing number or a
    // text that is no number reads as 0.
    static std::optional<HUB_SCENE_DATA> readXml(const rapidxml::xml_node<>* sceneElement);

    HUB_SCENE_DATA* scene() { return m_scene.get(); }
    const HUB_SCENE_DATA* scene() const { return m_scene.get(); }
    // Slot 0-4 of the scene; null without a scene or for any other index.
    HUB_PEDAL_DATA* slot(int index);
    const HUB_PEDAL_DATA* slot(int index) const;

    int lastPedalIndex() const { return m_lastPedalIndex; }
    int selectedPedal() const { return m_selectedPedal; }
    void setSelectedPedal(int index) { m_selectedPedal = index; }

    // What the preset list's row of a hub scene location showed before a scene file was loaded
    // for it, so that discarding the loaded scene can give the row back its name.
    bool m_rowRestorePending = false;
    wxString m_rowSavedName;
    std::uint8_t m_rowSavedEmptyFlag = 1;

private:
    HUB_SCENE_DATA* installEmpty(const wxString& name);
    void recount();

    std::unique_ptr<HUB_SCENE_DATA> m_scene;
    int m_lastPedalIndex = -1;  // pedal count - 1
    int m_selectedPedal = -1;   // -1 = none
    bool m_modified = false;
};
