#pragma once
// The four places an equaliser edit goes: a pedal talked to directly, the
// pedal behind the hub on a port and in scene slot 2, the pedal only in
// scene slot 2 (no port), and no pedal at all; with what each one received.
// A fifth, the pedal on a hub port with no scene loaded, for the tests that
// follow a change to the pedal wherever it stands.

#include "ZorbTestRig.h"

#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorModels.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test {

enum class EqSetup { direct, hubPortAndSlot, slotOnly, offline, hubPortWithoutScene };

inline constexpr EqSetup kEqSetups[] = {EqSetup::direct, EqSetup::hubPortAndSlot, EqSetup::slotOnly, EqSetup::offline};

inline std::string setupName(EqSetup setup) {
    switch (setup) {
        case EqSetup::direct:
            return "direct";
        case EqSetup::hubPortAndSlot:
            return "hub port and scene slot 2";
        case EqSetup::slotOnly:
            return "scene slot 2 only";
        case EqSetup::offline:
            return "offline";
        case EqSetup::hubPortWithoutScene:
            return "hub port without a scene";
    }
    return "?";
}

// One parameter as the pedal got it: the value as sent (a direct pedal's
// 16 bits are read back as a signed number).
using Sent = std::pair<int, int>;

// The hub with the equaliser on port 0 and a scene whose slot 2 holds it
// (slots 0 and 1 hold other pedals).
class ZorbHubScene {
public:
    static constexpr int kMidiChannel = 5;
    static constexpr int kSlot = 2;

    ZorbHubScene() : hub({{.port = 0, .productId = kZorbModel, .midiChannel = kMidiChannel}}) {
        hub.hub().updateSubDevices();
        document.newScene();
        HUB_PEDAL_DATA other;
        other.midiChannel = 1;
        other.engaged = 1;
        other.paramCount = 20;
        document.addPedal(252, other);
        document.addPedal(248, other);
        HUB_PEDAL_DATA pedal;
        pedal.midiChannel = kMidiChannel;
        pedal.engaged = 1;
        pedal.paramCount = static_cast<std::uint8_t>(editorHubRecordSize(kZorbModel));
        document.addPedal(kZorbModel, pedal);
        document.setModified(false);
    }

    void bind(TY270_Zorb_Editor& editor, bool withPort, bool withSlot = true) {
        editor.m_sceneDocument = &document;
        editor.m_hubSceneSlot = withSlot ? kSlot : -1;
        editor.m_hubPortIndex = withPort ? 0 : -1;
        editor.m_midiChannel = kMidiChannel;
    }

    sim::EmulatedHub hub;
    HubSceneDocument document;
};

class ZorbEqRig : public ZorbRig {
protected:
    // The editor in one of the four set-ups.
    TY270_Zorb_Editor* open(EqSetup setup) {
        m_setup = setup;
        switch (setup) {
            case EqSetup::direct:
                pedal = std::make_unique<Emulated270>(16);
                return construct(&pedal->device());
            case EqSetup::hubPortAndSlot:
            case EqSetup::slotOnly:
            case EqSetup::hubPortWithoutScene:
                scene = std::make_unique<ZorbHubScene>();
                if (setup == EqSetup::hubPortWithoutScene) {
                    scene->document.setScene(std::unique_ptr<HUB_SCENE_DATA>());
                }
                construct(&scene->hub.hub(), wxID_ANY, [&](TY270_Zorb_Editor& e) {
                    scene->bind(e, setup != EqSetup::slotOnly, setup != EqSetup::hubPortWithoutScene);
                });
                // Linked as the window links it: with a port, every edit
                // is refused until this read has filled the block.
                linkAsTheWindowDoes(*editor);
                return editor;
            case EqSetup::offline:
                return construct(nullptr);
        }
        return nullptr;
    }

    // Ends the set-up's editor and devices, so the next one starts afresh.
    void close() {
        if (frame != nullptr) {
            editor->CloseKit();
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
        frame = nullptr;
        editor = nullptr;
        pedal.reset();
        scene.reset();
    }

    // Every parameter the pedal got so far, in order: the direct setParam
    // reports, or the hub's pass-through writes for port code 70.
    std::vector<Sent> sentParams() const {
        editor->WaitForSends();
        std::vector<Sent> sent;
        if (pedal) {
            for (const sim::Report& report : pedal->sent()) {
                if (report.size() >= 4 && report[0] == 0x70) {
                    sent.emplace_back(report[1], static_cast<std::int16_t>((report[2] << 8) | report[3]));
                }
            }
        }
        if (scene) {
            for (const auto& through : scene->hub.passThroughs()) {
                EXPECT_EQ(through.command, 0x71);
                EXPECT_EQ(through.portCode, kZorbPortCode);
                EXPECT_EQ(through.midiChannel, ZorbHubScene::kMidiChannel);
                sent.emplace_back(through.paramId, through.value);
            }
        }
        return sent;
    }

    // What the pedal gets in this set-up of the sends a handler made: all of
    // them directly and through the port, none in the slot alone or offline.
    std::vector<Sent> reaching(const std::vector<Sent>& sends) const {
        return m_setup == EqSetup::direct || m_setup == EqSetup::hubPortAndSlot ? sends : std::vector<Sent>{};
    }

    // The scene slot's settings (bounded by its count), empty without a scene.
    std::vector<std::uint8_t> slotBytes() const {
        if (!scene) {
            return {};
        }
        const auto bytes = scene->document.slot(ZorbHubScene::kSlot)->parameters();
        return {bytes.begin(), bytes.end()};
    }

    // The sound the pedal holds now: a direct pedal's edit buffer, or the
    // record the hub holds for the pedal on its port; empty in the slot
    // alone or offline.
    std::vector<std::uint8_t> pedalSound() const {
        editor->WaitForSends();
        if (pedal) {
            return pedal->emulator().editBuffer();
        }
        if (scene && m_setup != EqSetup::slotOnly) {
            return scene->hub.pedal(0).settings;
        }
        return {};
    }

    EqSetup m_setup = EqSetup::offline;
    std::unique_ptr<Emulated270> pedal;
    std::unique_ptr<ZorbHubScene> scene;
};

}  // namespace orvel::test
