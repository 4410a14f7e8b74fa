// Every editor of a pedal that can sit behind the hub, opened as the main window opens it there: each control the
// user can change is changed through its own event, and the pedal must then hold what the editor holds (the emulated
// hub places each passed-through parameter where the model's pedal keeps it in its record), and the control must still
// show it after the next read. Three ways a pedal stands behind the hub: on a port and in the current scene, on a port
// with no scene loaded, in the scene alone (then the scene's slot is what the editor edits). A pedal on a port starts
// on a sound of its own, so an editor that writes what it was built with before it read the pedal shows up.

#include "app/ProductEditors.h"
#include "device/HubSceneRecords.h"
#include "device/wxtySubDevice.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/EndToEnd.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "support/LayoutAudit.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using orvel::sim::EmulatedHub;
using orvel::sim::HubPedal;
using Bytes = std::vector<std::uint8_t>;

// Where the pedal stands behind the hub.
enum class Standing { portAndScene, portWithoutScene, sceneOnly };

constexpr int kPort = 1;  // the pedal's port; port 0 holds another pedal
constexpr int kSlot = 1;  // its slot of the scene; slot 0 holds that other pedal
constexpr std::uint8_t kChannel = 3;
constexpr std::uint8_t kNeighbourChannel = 5;
constexpr int kNeighbourPort = 0;
constexpr int kNeighbourSlot = 0;

// The other pedal on the hub and in the scene: the edits reach neither it nor its slot.
int neighbourOf(int model) { return model == 240 ? 243 : 240; }

HUB_PEDAL_DATA sceneRecord(std::uint8_t channel, const Bytes& settings) {
    HUB_PEDAL_DATA record;
    record.midiChannel = channel;
    record.firmwareMajor = 1;
    record.firmwareMinor = 18;
    record.engaged = 1;
    record.setParameters(settings);
    return record;
}

Bytes slotSettings(const HubSceneDocument& document, int slot) {
    const HUB_PEDAL_DATA* record = document.slot(slot);
    if (record == nullptr) {
        return {};
    }
    const auto settings = record->parameters();
    return Bytes(settings.begin(), settings.end());
}

void PrintTo(Standing standing, std::ostream* out);

std::string bytesText(const Bytes& bytes, const std::set<std::size_t>& at) {
    std::string text;
    for (const std::size_t i : at) {
        text += " [" + std::to_string(i) + "]=" + std::to_string(i < bytes.size() ? bytes[i] : -1);
    }
    return text;
}

// The editors of the pedals on a hub, each in a shown frame of its own and read only when the test reads it.
class HubEditorPages {
public:
    ~HubEditorPages() { closeAll(); }

    // The model's editor as the main window makes it for a pedal behind the hub: the hub's row, the port's firmware
    // and MIDI channel (none without a port), the hub as its device. Not linked yet.
    wxtyKitEditor* open(int model, TY164_USB& hub, int port) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "behind the hub", wxDefaultPosition, wxSize(1280, 800));
        m_frames.push_back(frame);
        const orvel::EditorRow* row = orvel::editorRowFor(model, true);
        EXPECT_NE(row, nullptr) << "no editor for model " << model << " behind the hub";
        if (row == nullptr) {
            return nullptr;
        }
        const wxtySubDevice* subDevice = port >= 0 && static_cast<std::size_t>(port) < hub.m_subDevices.size()
                                             ? hub.m_subDevices[static_cast<std::size_t>(port)]
                                             : nullptr;
        orvel::EditorCreation creation;
        creation.parent = frame;
        creation.id = row->windowId;
        creation.device = &hub;
        creation.model = model;
        creation.firmware = subDevice != nullptr ? orvel::portFirmwareNumber(subDevice->m_firmwareText) : 0;
        if (model == 251) {
            creation.mixKnobCaption = "Mix\nKnob";
        }
        auto* editor = dynamic_cast<wxtyKitEditor*>(orvel::createEditor(*row, creation));
        EXPECT_NE(editor, nullptr) << "model " << model << " behind the hub has no kit editor";
        if (editor == nullptr) {
            return nullptr;
        }
        editor->m_device = &hub;
        editor->m_productId = model;
        editor->m_midiChannel = subDevice != nullptr ? subDevice->m_midiChannel : -1;
        frame->Show();
        orvel::test::flushToolkitEvents();
        m_editors.push_back(editor);
        return editor;
    }

    void closeAll() {
        for (wxtyKitEditor* editor : m_editors) {
            editor->CloseKit();
        }
        m_editors.clear();
        for (wxFrame* frame : m_frames) {
            frame->Destroy();
        }
        m_frames.clear();
        orvel::test::flushToolkitEvents();
    }

private:
    std::vector<wxtyKitEditor*> m_editors;
    std::vector<wxFrame*> m_frames;
};

// The read the link started, ended and handed over: its thread (or, for the older line, the sender) done, the events
// it queued handled.
void settleTheLinksRead(wxtyKitEditor& editor) {
    while (editor.IsReadThreadRunning()) {
        std::this_thread::yield();
    }
    editor.StopPolling();  // joins the ended thread
    editor.WaitForSends();
    orvel::test::settleQueuedEvents();
}

// What the editor's read does behind the hub, as its thread makes it, then the hand-over.
void readAsTheLinkReads(wxtyKitEditor& editor) {
    std::thread reader([&editor] { editor.ReadDevicePreset(); });
    reader.join();
    editor.WaitForSends();  // the older line's read runs on the sender
    orvel::test::settleQueuedEvents();
}

// The hub with another pedal on port 0 and in slot 0 of the scene, and the model's pedal standing behind it as the
// test says, on a sound of its own: the one a page of its editor holds once each control on it was changed, so every
// value a control sets differs from the one the editor was built with.
class HubBed {
public:
    explicit HubBed(int model) : m_model(model) {}

    // Makes the pedal's sound on a page of the model's editor that no pedal is on, then plugs the pedals and loads the
    // scene.
    void setUp(Standing standing, HubEditorPages& pages) {
        m_standing = standing;
        hub.hub().updateSubDevices();
        m_sound = soundOfAChangedPage(pages);
        neighbourSettings = Bytes(static_cast<std::size_t>(orvel::sim::TY164Emulator::settingsSize(neighbour())), 0);
        for (std::size_t i = 0; i < neighbourSettings.size(); ++i) {
            neighbourSettings[i] = static_cast<std::uint8_t>(11 + 3 * i);
        }
        hub.plugPedal(HubPedal{.port = kNeighbourPort,
                               .productId = neighbour(),
                               .midiChannel = kNeighbourChannel,
                               .settings = neighbourSettings});
        if (standing != Standing::sceneOnly) {
            hub.plugPedal(HubPedal{.port = kPort, .productId = m_model, .midiChannel = kChannel, .settings = m_sound});
        }
        hub.hub().updateSubDevices();
        if (standing == Standing::portWithoutScene) {
            document.setScene(std::unique_ptr<HUB_SCENE_DATA>());
        } else {
            document.newScene();
            document.addPedal(neighbour(), sceneRecord(kNeighbourChannel, neighbourSettings));
            document.addPedal(m_model, sceneRecord(kChannel, m_sound));
            // As when the user opened the editor from the pedal's cell of the scene.
            document.setSelectedPedal(kSlot);
            document.setModified(false);
        }
    }

    int port() const { return m_standing == Standing::sceneOnly ? -1 : kPort; }
    int slot() const { return m_standing == Standing::portWithoutScene ? -1 : kSlot; }
    int neighbour() const { return neighbourOf(m_model); }
    // The sound the pedal started on.
    const Bytes& startSound() const { return m_sound; }
    // The bytes of the sound that a change of the control of that name changed on the page the sound was made on.
    std::set<std::size_t> bytesOf(const std::string& control) const {
        const auto found = m_bytesOf.find(control);
        return found != m_bytesOf.end() ? found->second : std::set<std::size_t>{};
    }

    // What the editor edits: the pedal's record as the hub holds it, or the scene's slot without a port.
    Bytes sound() const {
        return m_standing == Standing::sceneOnly ? slotSettings(document, kSlot) : hub.pedal(kPort).settings;
    }

    // The link the main window makes once the editor is open.
    void link(wxtyKitEditor& editor) { editor.LinkHubPedal(&document, port(), slot()); }

    // Faults of the other pedal: its record and its slot as they started.
    std::vector<std::string> neighbourFaults() const {
        std::vector<std::string> faults;
        if (hub.pedal(kNeighbourPort).settings != neighbourSettings) {
            faults.push_back("the pedal on the other port changed");
        }
        if (m_standing != Standing::portWithoutScene && slotSettings(document, kNeighbourSlot) != neighbourSettings) {
            faults.push_back("the other pedal's scene slot changed");
        }
        return faults;
    }

    EmulatedHub hub;
    HubSceneDocument document;
    Bytes neighbourSettings;

private:
    Bytes soundOfAChangedPage(HubEditorPages& pages) {
        wxtyKitEditor* page = pages.open(m_model, hub.hub(), -1);
        if (page == nullptr) {
            return {};
        }
        for (const orvel::test::UserControl& control : orvel::test::userControls(*page)) {
            if (!orvel::test::inUse(*control.window)) {
                continue;
            }
            if (const std::optional<double> value = orvel::test::anotherValue(*control.window, control.kind)) {
                const Bytes before(page->GetBlock().begin(), page->GetBlock().end());
                orvel::test::drive(*control.window, control.kind, *value);
                page->WaitForSends();
                orvel::test::settleQueuedEvents();
                for (std::size_t i = 0; i < before.size() && i < page->GetBlock().size(); ++i) {
                    if (page->GetBlock()[i] != before[i]) {
                        m_bytesOf[control.name].insert(i);
                    }
                }
            }
        }
        Bytes sound(page->GetBlock().begin(), page->GetBlock().end());
        pages.closeAll();
        return sound;
    }

    int m_model;
    Standing m_standing = Standing::portAndScene;
    Bytes m_sound;
    std::map<std::string, std::set<std::size_t>> m_bytesOf;
};

// The hub bed outlives the editors on it: they go in TearDown.
template <typename Param>
class HubEditorsTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override { orvel::registerProductEditors(); }
    void TearDown() override { pages.closeAll(); }

    HubBed& makeBed(int model, Standing standing) {
        HubBed& made = m_bed.emplace(model);
        made.setUp(standing, pages);
        return made;
    }

    std::optional<HubBed> m_bed;
    HubEditorPages pages;
};

class EndToEndHub : public HubEditorsTest<std::tuple<int, Standing>> {
protected:
    int model() const { return std::get<0>(GetParam()); }
    Standing standing() const { return std::get<1>(GetParam()); }
};

TEST_P(EndToEndHub, EveryChangeReachesThePedalAndStaysAfterARead) {
    HubBed& bed = makeBed(model(), standing());
    ASSERT_EQ(bed.startSound().size(), static_cast<std::size_t>(orvel::editorHubRecordSize(model())));
    wxtyKitEditor* editor = pages.open(model(), bed.hub.hub(), bed.port());
    ASSERT_NE(editor, nullptr);
    bed.link(*editor);
    settleTheLinksRead(*editor);

    const orvel::test::PedalSide side{
        .sound = [&] { return bed.sound(); }, .poll = [&] { readAsTheLinkReads(*editor); }, .blockHoldsEdits = true};
    const orvel::test::SendsChecked checked = orvel::test::checkSendsReachThePedal(*editor, side);
    EXPECT_TRUE(checked.faults.empty()) << orvel::test::joinLines(checked.faults);
    EXPECT_FALSE(checked.storing.empty()) << "no control changed the pedal's sound";
    if (standing() == Standing::portAndScene) {
        EXPECT_EQ(slotSettings(bed.document, kSlot), bed.sound())
            << "the scene's slot does not hold what the pedal does";
    }
    const std::vector<std::string> neighbour = bed.neighbourFaults();
    EXPECT_TRUE(neighbour.empty()) << orvel::test::joinLines(neighbour);
}

// The user changes a control at once after opening, before the read of the pedal came back: the pedal keeps its own
// sound (with that one change at most, where the editor took it after the read), and once the read is in, the editor
// shows what the pedal holds.
class EndToEndHubFirstEdit : public HubEditorsTest<int> {
protected:
    int model() const { return GetParam(); }
};

TEST_P(EndToEndHubFirstEdit, AFirstEditMadeRightAfterOpeningLeavesThePedalsSoundAsItWas) {
    HubBed& bed = makeBed(model(), Standing::portWithoutScene);
    wxtyKitEditor* editor = pages.open(model(), bed.hub.hub(), bed.port());
    ASSERT_NE(editor, nullptr);

    // The first control the user can change that changes the sound: the bytes it may change.
    const orvel::test::UserControl* first = nullptr;
    const std::vector<orvel::test::UserControl> controls = orvel::test::userControls(*editor);
    std::set<std::size_t> itsBytes;
    for (const orvel::test::UserControl& control : controls) {
        if (orvel::test::inUse(*control.window) && !bed.bytesOf(control.name).empty()) {
            first = &control;
            itsBytes = bed.bytesOf(control.name);
            break;
        }
    }
    ASSERT_NE(first, nullptr) << "no control changes the sound";

    bed.link(*editor);
    const std::optional<double> value = orvel::test::anotherValue(*first->window, first->kind);
    ASSERT_TRUE(value.has_value());
    orvel::test::drive(*first->window, first->kind, *value);
    settleTheLinksRead(*editor);

    const Bytes sound = bed.sound();
    std::set<std::size_t> changed;
    for (std::size_t i = 0; i < sound.size() && i < bed.startSound().size(); ++i) {
        if (sound[i] != bed.startSound()[i]) {
            changed.insert(i);
        }
    }
    std::set<std::size_t> beyond;
    std::set_difference(changed.begin(), changed.end(), itsBytes.begin(), itsBytes.end(),
                        std::inserter(beyond, beyond.begin()));
    EXPECT_TRUE(beyond.empty()) << first->name << " changed right after opening; the pedal's sound changed beyond it at"
                                << bytesText(sound, beyond) << " (it held" << bytesText(bed.startSound(), beyond)
                                << ")";
    const Bytes block(editor->GetBlock().begin(), editor->GetBlock().end());
    EXPECT_EQ(block, sound) << "after the read the editor's block is not what the pedal holds";
    const std::vector<std::string> stale = orvel::test::controlsNotShowingTheBlock(*editor);
    EXPECT_TRUE(stale.empty()) << orvel::test::joinLines(stale);
    const std::vector<std::string> neighbour = bed.neighbourFaults();
    EXPECT_TRUE(neighbour.empty()) << orvel::test::joinLines(neighbour);
}

// Every model that can sit behind the hub; the 250 and 251 have an editor of their own there.
constexpr int kHubModels[] = {220, 221, 223, 224, 225, 226, 227, 228, 240, 241, 242, 243, 244,
                              245, 246, 247, 248, 249, 250, 251, 252, 260, 262, 263, 270};

std::string standingName(Standing standing) {
    switch (standing) {
        case Standing::portAndScene:
            return "PortAndScene";
        case Standing::portWithoutScene:
            return "PortWithoutScene";
        case Standing::sceneOnly:
            return "SceneOnly";
    }
    return "";
}

void PrintTo(Standing standing, std::ostream* out) { *out << standingName(standing); }

std::vector<std::tuple<int, Standing>> hubCases() {
    std::vector<std::tuple<int, Standing>> cases;
    for (const int model : kHubModels) {
        for (const Standing standing : {Standing::portAndScene, Standing::portWithoutScene, Standing::sceneOnly}) {
            cases.emplace_back(model, standing);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Models, EndToEndHub, ::testing::ValuesIn(hubCases()),
                         [](const ::testing::TestParamInfo<std::tuple<int, Standing>>& row) {
                             return std::to_string(std::get<0>(row.param)) + "_" + standingName(std::get<1>(row.param));
                         });
INSTANTIATE_TEST_SUITE_P(Models, EndToEndHubFirstEdit, ::testing::ValuesIn(kHubModels),
                         [](const ::testing::TestParamInfo<int>& row) { return std::to_string(row.param); });

}  // namespace
