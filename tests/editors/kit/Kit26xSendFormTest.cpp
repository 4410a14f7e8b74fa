// The kit's single-parameter send as the 26X pedals' editors (260 delay, 262
// reverb, 263 delay and reverb) use it, with the one-knob pedals' hub form:
// direct to an emulated pedal of each model, behind the emulated hub through
// the port and into the scene slot, to a closed device and offline.

#include "KitTestBed.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY260_USB.h"
#include "device/models/TY262_USB.h"
#include "device/models/TY263_USB.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorDeviceLink.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"
#include "sim/Reports.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::ParamSend;
using orvel::SendForm;
using orvel::sim::Family26xEmulator;
using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::testing::outReport;
using Bytes = std::vector<std::uint8_t>;

// An editor of one 26X model without controls: a handler writes a byte of
// the block and sends the parameter, as the three editors' own handlers do.
class Kit26xEditor : public wxtyKitEditor {
public:
    explicit Kit26xEditor(wxWindow* parent) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 100), wxBORDER_NONE);
    }
    ~Kit26xEditor() override { CloseKit(); }

    bool init(int model) { return InitKit(model, {}, HubForm::portThenSlot); }

    // The value's low byte into the block at `at`, the whole value to `id`.
    void change(std::size_t at, int id, std::int32_t value) {
        EditBlock()[at] = static_cast<std::uint8_t>(value);
        SendParam(ParamSend{SendForm::param, id, 0, value});
    }
};

// A pedal of one model plugged and its own device class opened on it,
// identified as the device list does before an editor opens.
class DirectPedal {
public:
    virtual ~DirectPedal() = default;
    virtual wxtyUsbDevice& device() = 0;
    virtual std::vector<Report> sent() const = 0;
    virtual std::vector<int> replyTimeouts() const = 0;
    virtual std::map<int, std::int32_t> parameters() const = 0;
};

template <class Device>
class DirectPedalOf final : public DirectPedal {
public:
    explicit DirectPedalOf(const char* emulator)
        : m_bed(std::dynamic_pointer_cast<Family26xEmulator>(orvel::sim::createEmulator(emulator))) {
        m_bed.device().queryDeviceInfo();
        m_bed.transport().clearRecord();
    }
    wxtyUsbDevice& device() override { return m_bed.device(); }
    std::vector<Report> sent() const override { return m_bed.sent(); }
    std::vector<int> replyTimeouts() const override { return m_bed.replyTimeouts(); }
    std::map<int, std::int32_t> parameters() const override { return m_bed.emulator().parameters(); }

private:
    orvel::sim::EmulatedDevice<Device, Family26xEmulator> m_bed;
};

struct Model26x {
    int model;
    std::size_t blockSize;  // the edit buffer and the hub record alike
    int portCode;
    std::unique_ptr<DirectPedal> (*plug)();
};

template <class Device>
std::unique_ptr<DirectPedal> plugPedal(const char* emulator) {
    return std::make_unique<DirectPedalOf<Device>>(emulator);
}

const Model26x kModels[] = {
    {260, 55, 60, [] { return plugPedal<TY260_USB>("260"); }},
    {262, 61, 62, [] { return plugPedal<TY262_USB>("262"); }},
    {263, 57, 63, [] { return plugPedal<TY263_USB>("263"); }},
};

constexpr int kParam = 0x21;
constexpr std::int32_t kValue = 0x01020304;  // every byte of the 32 bits differs
constexpr int kPort = 2;
constexpr int kChannel = 5;
constexpr std::uint8_t kUntouched = 0xEE;  // slot bytes no send may write

class Kit26xSendForm : public orvel::test::EditorFrameFixture<Kit26xEditor> {
protected:
    // The frame and editor go first, then the devices: the editor's sender
    // may still hold one.
    void closeAll() {
        if (frame != nullptr) {
            frame->Destroy();
            frame = nullptr;
            editor = nullptr;
            wxTheApp->ProcessIdle();
        }
        pedal.reset();
        scene.reset();
    }
    void TearDown() override { closeAll(); }

    Kit26xEditor* openOnHub(const Model26x& m, int port, int sceneSlot, std::uint8_t slotCount) {
        scene = std::make_unique<orvel::test::HubScene>(m.model, kPort, kChannel, m.blockSize);
        HUB_PEDAL_DATA& slot = *scene->document.slot(0);
        slot.params.fill(kUntouched);
        slot.paramCount = slotCount;
        return open(&scene->hub.hub(), [&](Kit26xEditor& e) {
            EXPECT_TRUE(e.init(m.model));
            scene->bind(e);
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = sceneSlot;
        });
    }

    std::unique_ptr<DirectPedal> pedal;
    std::unique_ptr<orvel::test::HubScene> scene;
};

TEST_F(Kit26xSendForm, DirectTheParameterGoesUnacknowledgedAndThePresetIsEdited) {
    for (const Model26x& m : kModels) {
        SCOPED_TRACE(m.model);
        pedal = m.plug();
        open(&pedal->device(), [&](Kit26xEditor& e) { EXPECT_TRUE(e.init(m.model)); });
        ASSERT_NE(editor->GetLink(), nullptr) << "no link to the model's own class";
        ASSERT_EQ(editor->GetBlock().size(), m.blockSize);
        EXPECT_FALSE(editor->IsPresetEdited());

        editor->change(m.blockSize - 1, kParam, kValue);
        editor->WaitForSends();
        EXPECT_EQ(pedal->sent(), std::vector<Report>{outReport({0x74, kParam, 0x04, 0x03, 0x02, 0x01, 0x00})});
        EXPECT_TRUE(pedal->replyTimeouts().empty()) << "the send waited for an acknowledgement";
        EXPECT_EQ(pedal->parameters()[kParam], kValue);
        EXPECT_EQ(blockOf(*editor)[m.blockSize - 1], 0x04);
        EXPECT_TRUE(editor->IsPresetEdited());
        closeAll();
    }
}

TEST_F(Kit26xSendForm, BehindTheHubThePortPassesItThroughAndTheSlotTakesTheBlockUpToItsCount) {
    struct Case {
        const char* what;
        int port;       // the editor's hub port index; -1 none
        int sceneSlot;  // -1 none
        int slotCount;  // the slot's parameter count; -1 the record's size
        bool passedThrough;
        std::size_t copied;  // leading slot bytes that take the block
    };
    constexpr std::size_t kWhole = ~std::size_t{0};  // the block's size
    const Case cases[] = {
        {"port and slot", kPort, 0, -1, true, kWhole},
        {"port alone", kPort, -1, -1, true, 0},
        {"slot alone", -1, 0, -1, false, kWhole},
        {"a slot counting fewer bytes", kPort, 0, 20, true, 20},
        {"a slot counting more bytes than the block", kPort, 0, HUB_PEDAL_DATA::kParamCapacity, true, kWhole},
    };
    for (const Model26x& m : kModels) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(m.model) + ": " + c.what);
            const auto count = static_cast<std::uint8_t>(c.slotCount < 0 ? m.blockSize : c.slotCount);
            openOnHub(m, c.port, c.sceneSlot, count);
            ASSERT_TRUE(editor->IsHubBound());
            ASSERT_EQ(editor->GetBlock().size(), m.blockSize);
            scene->document.setModified(false);
            editor->SetPresetEdited(false);

            // The last byte: past a shorter count, so a copy beyond it shows.
            editor->change(m.blockSize - 1, kParam, kValue);
            editor->WaitForSends();

            const auto through = scene->hub.passThroughs();
            if (c.passedThrough) {
                ASSERT_EQ(through.size(), 1u);
                EXPECT_EQ(through[0].command, 0x71);
                EXPECT_EQ(through[0].portCode, m.portCode);
                EXPECT_EQ(through[0].midiChannel, kChannel);
                EXPECT_EQ(through[0].paramId, kParam);
                EXPECT_EQ(through[0].value, kValue);
            } else {
                EXPECT_TRUE(through.empty());
            }

            const std::size_t copied = c.copied == kWhole ? m.blockSize : c.copied;
            const Bytes block = blockOf(*editor);
            const auto& params = scene->document.slot(0)->params;
            Bytes expected(params.size(), kUntouched);
            std::copy_n(block.begin(), copied, expected.begin());
            EXPECT_EQ(Bytes(params.begin(), params.end()), expected);

            const bool slotTook = c.sceneSlot >= 0;
            EXPECT_EQ(scene->document.isModified(), slotTook);
            EXPECT_EQ(editor->IsPresetEdited(), slotTook);
            closeAll();
        }
    }
}

// Without a device that takes it, the block alone changes: nothing is sent,
// the slot stays as it is and nothing is marked.
TEST_F(Kit26xSendForm, AClosedDeviceOrNoneTakesOnlyTheBlock) {
    enum class Where { closedPedal, closedHub, offline };
    struct Case {
        const char* what;
        Where where;
    };
    const Case cases[] = {
        {"a closed pedal", Where::closedPedal},
        {"a closed hub", Where::closedHub},
        {"offline", Where::offline},
    };
    for (const Model26x& m : kModels) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(m.model) + ": " + c.what);
            wxtyUsbDevice* device = nullptr;
            switch (c.where) {
                case Where::closedPedal:
                    pedal = m.plug();
                    open(&pedal->device(), [&](Kit26xEditor& e) { EXPECT_TRUE(e.init(m.model)); });
                    device = &pedal->device();
                    break;
                case Where::closedHub:
                    openOnHub(m, kPort, 0, static_cast<std::uint8_t>(m.blockSize));
                    device = &scene->hub.hub();
                    break;
                case Where::offline:
                    open(nullptr, [&](Kit26xEditor& e) { EXPECT_TRUE(e.init(m.model)); });
                    break;
            }
            ASSERT_EQ(editor->GetBlock().size(), m.blockSize);
            if (scene) {
                scene->document.setModified(false);
            }
            if (device != nullptr) {
                device->m_isOpen = false;
            }

            editor->change(3, kParam, kValue);
            editor->WaitForSends();
            EXPECT_EQ(blockOf(*editor)[3], 0x04);
            EXPECT_FALSE(editor->IsPresetEdited());
            if (pedal) {
                EXPECT_TRUE(pedal->sent().empty());
            }
            if (scene) {
                EXPECT_TRUE(scene->hub.passThroughs().empty());
                const auto& params = scene->document.slot(0)->params;
                EXPECT_EQ(std::count(params.begin(), params.end(), kUntouched),
                          static_cast<std::ptrdiff_t>(params.size()));
                EXPECT_FALSE(scene->document.isModified());
            }
            if (device != nullptr) {
                device->m_isOpen = true;
            }
            closeAll();
        }
    }
}

}  // namespace
