/*
 * Holds one hub scene in a fixed row of pedal slots and converts it to and from the XML of a scene
 * file. newSceneFromPedals, loadScene and readXml hand back a scene by value, and it becomes the
 * document's own only through setScene. The first two already change the document's marks and last
 * pedal index when called; readXml is static and touches no document. Installing, adding and
 * removing all end in recount, which packs the slots; a change made through the pointers of
 * scene() or slot() is not counted until the next of these calls.
 */
#include "documents/HubSceneDocument.h"

#include "device/models/ModelCatalog.h"
#include "device/wxtySubDevice.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "documents/SceneFile.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// Signed, so it compares directly with slot indexes, where -1 stands for no pedal.
constexpr int kSlots = static_cast<int>(HUB_SCENE_DATA::kPedalSlots);

// Counts the slots themselves and never reads pedalCount; gaps between pedals do not matter.
int occupiedSlots(const HUB_SCENE_DATA& scene) {
    return static_cast<int>(std::count_if(scene.pedals.begin(), scene.pedals.end(),
                                          [](const HUB_PEDAL_DATA& pedal) { return !pedal.isEmpty(); }));
}

wxString versionText(int major, int minor) { return wxString::Format("%d.%d", major, minor); }

// Element texts are UTF-8; a file saved in some 8-bit encoding keeps its name as Latin-1 rather
// than losing it.
wxString textOf(const rapidxml::xml_node<>* element) {
    // A missing element reads like an empty one, so callers pass the result of a child lookup on
    // unchecked.
    if (element == nullptr || element->value_size() == 0) return wxString();
    const wxString text = wxString::FromUTF8(element->value(), element->value_size());
    // The length is known to be above zero here, so an empty result means the bytes were not valid
    // UTF-8. Latin-1 gives every byte a character and cannot fail that way.
    return !text.empty() ? text : wxString(element->value(), wxConvISO8859_1, element->value_size());
}

// Hub scene locations 0-127, or 255 for a scene not stored on the hub.
bool isSceneLocation(int location) {
    // The values between the two ranges are refused: 200 would fit the byte but is no location.
    return (location >= 0 && location < orvel::kHubSceneCount) || location == HUB_SCENE_DATA::kNoLocation;
}

// MIDI channels travel as 0-15.
constexpr int kHighestMidiChannel = 15;

// Bypassed (0) or engaged (1); the model 263 engages its two engines on their own (1 A, 2 B, 3 both).
int highestEngagedState(int productId) { return productId == 263 ? 3 : 1; }

// The type is tested first because comments and text are nodes too. The name is compared by its
// stored length, not up to a terminator.
bool isPedalElement(const rapidxml::xml_node<>* node) {
    return node->type() == rapidxml::node_element &&
           std::string_view(node->name(), node->name_size()) == orvel::kPresetElementName;
}

}  // namespace

wxString productDisplayName(int productId) {
    const orvel::ModelRow* row = orvel::findModelRow(productId);
    return row != nullptr ? wxString(row->displayName) : wxString();
}

HubSceneDocument::HubSceneDocument() { newScene(); }

// The returned pointer is borrowed: the document owns the scene, and the next setScene destroys
// it.
HUB_SCENE_DATA* HubSceneDocument::installEmpty(const wxString& name) {
    auto scene = std::make_unique<HUB_SCENE_DATA>();
    scene->name = name;
    scene->location = HUB_SCENE_DATA::kNoLocation;
    setScene(std::move(scene));
    m_modified = false;
    m_selectedPedal = -1;
    return m_scene.get();
}

HUB_SCENE_DATA* HubSceneDocument::newScene() { return installEmpty("New Scene"); }

HUB_SCENE_DATA* HubSceneDocument::newNamedScene(const wxString& name) { return installEmpty(name); }

HUB_SCENE_DATA HubSceneDocument::newSceneFromPedals(const std::vector<wxtySubDevice::State>& ports) {
    HUB_SCENE_DATA scene;
    scene.name = "Scene name";
    scene.location = HUB_SCENE_DATA::kNoLocation;
    int count = 0;
    for (const wxtySubDevice::State& port : ports) {
        if (count == kSlots) break;
        if (port.productId < 200) continue;  // empty ports have product id 0
        // The index advances only for a port that is taken, so skipped ports leave no gap: ports
        // with ids 243, 0, 263 fill slots 0 and 1.
        HUB_PEDAL_DATA& pedal = scene.pedals[static_cast<std::size_t>(count++)];
        pedal.productId = static_cast<std::uint16_t>(port.productId);
        pedal.midiChannel = static_cast<std::uint8_t>(port.midiChannel);
        pedal.engaged = port.engaged ? 1 : 0;
        pedal.firmwareMinor = static_cast<std::uint8_t>(port.firmwareByte);
        // Only the number of parameters is set here; their values are not taken from the port.
        pedal.paramCount = static_cast<std::uint8_t>(orvel::hubScenePedalParamSize(port.productId));
    }
    scene.pedalCount = static_cast<std::uint16_t>(count);
    // This index already describes the returned scene, while m_scene remains the previous one
    // until the caller installs the new one.
    m_lastPedalIndex = count - 1;
    m_selectedPedal = -1;
    m_modified = true;
    return scene;
}

void HubSceneDocument::setScene(HUB_SCENE_DATA scene) { setScene(std::make_unique<HUB_SCENE_DATA>(std::move(scene))); }

// Frees the previous scene, so pointers obtained from scene() or slot() must not be used
// afterwards. The modified mark and the selection are left as they were; callers that need them
// reset do it themselves.
void HubSceneDocument::setScene(std::unique_ptr<HUB_SCENE_DATA> scene) {
    m_scene = std::move(scene);
    recount();
}

void HubSceneDocument::recount() {
    if (m_scene == nullptr) {
        m_lastPedalIndex = -1;
        return;
    }
    // Slot indexes below the count are the pedals: an empty slot between pedals (a file's pedal
    // element without a product id) would otherwise sit inside the count.
    std::stable_partition(m_scene->pedals.begin(), m_scene->pedals.end(),
                          [](const HUB_PEDAL_DATA& pedal) { return !pedal.isEmpty(); });
    // With the pedals packed, the count is also the index of the first free slot: pedal, empty,
    // pedal becomes two pedals in slots 0 and 1, count 2, last index 1.
    const int count = occupiedSlots(*m_scene);
    m_scene->pedalCount = static_cast<std::uint16_t>(count);
    m_lastPedalIndex = count - 1;
}

HUB_SCENE_DATA HubSceneDocument::loadScene(const HUB_SCENE_DATA& scene) {
    HUB_SCENE_DATA loaded = scene;
    loaded.pedals = {};
    std::size_t kept = 0;
    for (const HUB_PEDAL_DATA& pedal : scene.pedals) {
        // Ids outside the range are dropped and the rest close up: 243, 310, 263 keeps two pedals
        // and gives last index 1.
        if (pedal.productId >= 201 && pedal.productId <= 299) loaded.pedals[kept++] = pedal;
    }
    loaded.pedalCount = static_cast<std::uint16_t>(kept);
    m_modified = false;
    m_selectedPedal = -1;
    m_lastPedalIndex = static_cast<int>(kept) - 1;
    return loaded;
}

bool HubSceneDocument::addPedal(const HUB_PEDAL_DATA& pedal) {
    // An empty record is refused, since copying it in would mark the document modified without
    // adding a pedal.
    if (m_scene == nullptr || pedal.isEmpty()) return false;
    const auto free = std::find_if(m_scene->pedals.begin(), m_scene->pedals.end(),
                                   [](const HUB_PEDAL_DATA& slot) { return slot.isEmpty(); });
    if (free == m_scene->pedals.end()) return false;
    *free = pedal;
    recount();
    m_modified = true;
    return true;
}

bool HubSceneDocument::addPedal(int productId, const HUB_PEDAL_DATA& pedal) {
    HUB_PEDAL_DATA record = pedal;
    record.productId = static_cast<std::uint16_t>(productId);
    return addPedal(record);
}

bool HubSceneDocument::removeSelectedPedal() {
    // Only a selected pedal below the count of occupied slots can go; the count is taken from the
    // slots themselves, so a caller that left it stale cannot make it wrap below zero.
    if (m_scene == nullptr || m_selectedPedal < 0 || m_selectedPedal >= occupiedSlots(*m_scene)) {
        return false;
    }
    auto& pedals = m_scene->pedals;
    // With slot 1 selected, slots 2 to 4 move to 1 to 3. With the last slot selected the range is
    // empty and nothing moves.
    std::move(pedals.begin() + m_selectedPedal + 1, pedals.end(), pedals.begin() + m_selectedPedal);
    // Without this the last slot would still hold its old record after the shift, and a full scene
    // would go on counting five pedals.
    pedals.back() = HUB_PEDAL_DATA{};
    recount();
    // Needs the index recount has just refreshed. Removing slot 2 of three pedals gives last index
    // 1 and selects 1; removing slot 0 of three keeps 0 selected.
    m_selectedPedal = m_lastPedalIndex < 0 ? -1 : std::min(m_selectedPedal, m_lastPedalIndex);
    m_modified = true;
    return true;
}

bool HubSceneDocument::markModifiedIfContains(int productId, bool value) {
    // Id 0 is turned away because unused slots hold it and would match.
    if (m_scene == nullptr || productId == 0) return false;
    const bool contains =
        std::any_of(m_scene->pedals.begin(), m_scene->pedals.end(),
                    [productId](const HUB_PEDAL_DATA& pedal) { return pedal.productId == productId; });
    // A false value clears the mark for the whole document, not just for this pedal. The result
    // tells whether the pedal was found, not whether the mark changed.
    if (contains) m_modified = value;
    return contains;
}

HUB_PEDAL_DATA* HubSceneDocument::slot(int index) {
    if (m_scene == nullptr || index < 0 || index >= kSlots) return nullptr;
    // Free slots are returned too, so a non-null result does not mean there is a pedal in it.
    return &m_scene->pedals[static_cast<std::size_t>(index)];
}

const HUB_PEDAL_DATA* HubSceneDocument::slot(int index) const {
    // The cast is sound because the other overload changes nothing, and the pointer goes back out
    // as const.
    return const_cast<HubSceneDocument*>(this)->slot(index);
}

void HubSceneDocument::writeXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* sceneElement) const {
    if (m_scene == nullptr || sceneElement == nullptr) return;
    const HUB_SCENE_DATA& scene = *m_scene;

    rapidxml::xml_node<>* info = firstXmlChild(sceneElement, orvel::kSceneInfoName);
    if (info == nullptr) {
        info = doc.allocate_node(rapidxml::node_element, orvel::kSceneInfoName);
        // Put in front, so the header precedes any pedal elements already there.
        sceneElement->prepend_node(info);
    }
    // A NUL would end the file's text early for every reader; the name ends there instead.
    appendXmlText(doc, info, "scene_name", scene.name.BeforeFirst(wxUniChar(0)));
    appendXmlText(doc, info, "hub_fw_version", versionText(scene.hubFirmwareMajor, scene.hubFirmwareMinor));
    appendXmlText(doc, info, "scene_notes", wxString());
    appendXmlInt(doc, info, "scene_location", scene.location);

    for (const HUB_PEDAL_DATA& pedal : scene.pedals) {
        if (pedal.productId < 200 || pedal.productId > 299) continue;
        rapidxml::xml_node<>* preset = doc.allocate_node(rapidxml::node_element, orvel::kPresetElementName);
        rapidxml::xml_node<>* pedalInfo = doc.allocate_node(rapidxml::node_element, orvel::kPresetInfoName);
        appendXmlInt(doc, pedalInfo, orvel::kPresetProductIdName, pedal.productId);
        appendXmlText(doc, pedalInfo, "name", productDisplayName(pedal.productId));
        appendXmlText(doc, pedalInfo, "fw_version", versionText(pedal.firmwareMajor, pedal.firmwareMinor));
        appendXmlText(doc, pedalInfo, "notes", wxString());
        appendXmlInt(doc, pedalInfo, "engaged", pedal.engaged);
        appendXmlInt(doc, pedalInfo, "midi_channel", pedal.midiChannel);
        preset->append_node(pedalInfo);
        // A model without a key table still gets its element with the info child, only without
        // parameter values.
        if (const orvel::PresetKeyTable* table = orvel::presetKeyTableForModel(pedal.productId)) {
            orvel::writePresetKeys(*table, doc, preset, pedal.params);
        }
        sceneElement->append_node(preset);
    }
}

std::optional<HUB_SCENE_DATA> HubSceneDocument::readXml(const rapidxml::xml_node<>* sceneElement) {
    HUB_SCENE_DATA scene;
    if (sceneElement == nullptr) return scene;
    if (const rapidxml::xml_node<>* info = firstXmlChild(sceneElement, orvel::kSceneInfoName)) {
        scene.name = textOf(firstXmlChild(info, "scene_name"));
        const std::optional<std::int32_t> location =
            readXmlIntInRange(firstXmlChild(info, "scene_location"), 0, 255, 0);
        // Two checks: the first keeps the number within a byte, the second refuses 128 to 254. A
        // missing location reads as 0, which is a valid one.
        if (!location || !isSceneLocation(*location)) return std::nullopt;
        scene.location = static_cast<std::uint8_t>(*location);
    }

    std::size_t next = 0;
    for (const rapidxml::xml_node<>* element = sceneElement->first_node();
         element != nullptr && next < HUB_SCENE_DATA::kPedalSlots; element = element->next_sibling()) {
        // Skipped nodes use up no slot. The loop ends once five slots are filled, so a bad number
        // in a later pedal element does not refuse the file.
        if (!isPedalElement(element)) continue;
        const rapidxml::xml_node<>* info = firstXmlChild(element, orvel::kPresetInfoName);
        if (info == nullptr) continue;
        // A number beyond its field would otherwise be cut to the field's bits and reach the hub
        // as some other pedal, channel or state; such a file is refused whole.
        const std::optional<std::int32_t> productId =
            readXmlIntInRange(firstXmlChild(info, orvel::kPresetProductIdName), 0, 0xFFFF, 0);
        if (!productId) return std::nullopt;
        const std::optional<std::int32_t> engaged =
            readXmlIntInRange(firstXmlChild(info, "engaged"), 0, highestEngagedState(*productId), 0);
        const std::optional<std::int32_t> channel =
            readXmlIntInRange(firstXmlChild(info, "midi_channel"), 0, kHighestMidiChannel, 0);
        if (!engaged || !channel) return std::nullopt;

        HUB_PEDAL_DATA& pedal = scene.pedals[next++];
        pedal.productId = static_cast<std::uint16_t>(*productId);
        pedal.engaged = static_cast<std::uint8_t>(*engaged);
        pedal.midiChannel = static_cast<std::uint8_t>(*channel);
        const orvel::PresetKeyTable* table = orvel::presetKeyTableForModel(pedal.productId);
        // The block size must fit the record's parameter array before any key is read into it;
        // otherwise the pedal is kept without its parameters.
        if (table != nullptr && table->blockSize <= pedal.params.size()) {
            // The same for a number beyond its key's field.
            if (!orvel::presetNumbersFit(*table, element)) return std::nullopt;
            orvel::readPresetKeys(*table, element, pedal.params);
            pedal.paramCount = static_cast<std::uint8_t>(table->blockSize);
        }
    }
    return scene;
}
