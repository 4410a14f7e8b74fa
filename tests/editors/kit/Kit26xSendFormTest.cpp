// The kit's single-parameter send and whole-block write as the 26X pedals'
// editors (260 delay, 262 reverb, 263 delay and reverb) use them, with the
// one-knob pedals' hub form: direct to an emulated pedal of each model,
// behind the emulated hub through the port and into the scene slot, to a
// closed device and offline.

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
using orvel::testing::pattern;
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
    // Bytes into the block from `at`, then the model's chunk sent.
    void changeChunk(std::size_t at, const std::vector<std::uint8_t>& bytes) {
        std::copy(bytes.begin(), bytes.end(), EditBlock().begin() + static_cast<std::ptrdiff_t>(at));
        SendChunk();
    }
    bool resendBlock() { return QueueDirectBlockWrite(); }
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
    virtual std::vector<std::uint8_t> editBuffer() const = 0;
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
    std::vector<std::uint8_t> editBuffer() const override { return m_bed.emulator().editBuffer(); }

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
std::unique_ptr<DirectPedal> plugDirectPedal(const char* emulator) {
    return std::make_unique<DirectPedalOf<Device>>(emulator);
}

const Model26x kModels[] = {
    {260, 55, 60, [] { return plugDirectPedal<TY260_USB>("260"); }},
    {262, 61, 62, [] { return plugDirectPedal<TY262_USB>("262"); }},
    {263, 57, 63, [] { return plugDirectPedal<TY263_USB>("263"); }},
};

constexpr int kParam = 0x21;
constexpr std::int32_t kValue = 0x01020304;  // every byte of the 32 bits differs
constexpr int kHubPort = 2;
constexpr int kHubChannel = 5;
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

    // The editor behind the hub, linked as the main window links it: the
    // slot's settings shown, the pedal read through the port. The slot that
    // holds the model then holds the pedal's settings up to its count (and
    // kUntouched beyond it), as the read gave them.
    Kit26xEditor* openOnHub(const Model26x& m, int port, int sceneSlot, std::uint8_t slotCount) {
        scene = std::make_unique<orvel::test::HubScene>(m.model, kHubPort, kHubChannel, m.blockSize);
        HUB_PEDAL_DATA& slot = *scene->document.slot(0);
        slot.params.fill(kUntouched);
        slot.paramCount = slotCount;
        open(&scene->hub.hub(), [&](Kit26xEditor& e) {
            EXPECT_TRUE(e.init(m.model));
            scene->bind(e);
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = sceneSlot;
        });
        orvel::test::linkAsTheWindowDoes(*editor);
        return editor;
    }

    // The slot's parameter bytes, all of them (beyond its count too).
    Bytes slotParams() const {
        const auto& params = scene->document.slot(0)->params;
        return Bytes(params.begin(), params.end());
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
        {"port and slot", kHubPort, 0, -1, true, kWhole},
        {"port alone", kHubPort, -1, -1, true, 0},
        {"slot alone", -1, 0, -1, false, kWhole},
        {"a slot counting fewer bytes", kHubPort, 0, 20, true, 20},
        {"a slot counting more bytes than the block", kHubPort, 0, HUB_PEDAL_DATA::kParamCapacity, true, kWhole},
    };
    for (const Model26x& m : kModels) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(m.model) + ": " + c.what);
            const auto count = static_cast<std::uint8_t>(c.slotCount < 0 ? m.blockSize : c.slotCount);
            openOnHub(m, c.port, c.sceneSlot, count);
            ASSERT_TRUE(editor->IsHubBound());
            ASSERT_EQ(editor->GetBlock().size(), m.blockSize);
            if (c.port >= 0) {
                EXPECT_EQ(blockOf(*editor), scene->hub.pedal(kHubPort).settings) << "the link's read";
            }
            const Bytes slotLinked = slotParams();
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
                EXPECT_EQ(through[0].midiChannel, kHubChannel);
                EXPECT_EQ(through[0].paramId, kParam);
                EXPECT_EQ(through[0].value, kValue);
            } else {
                EXPECT_TRUE(through.empty());
            }

            const std::size_t copied = c.copied == kWhole ? m.blockSize : c.copied;
            const Bytes block = blockOf(*editor);
            Bytes expected = slotLinked;
            std::copy_n(block.begin(), copied, expected.begin());
            EXPECT_EQ(slotParams(), expected);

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
                    openOnHub(m, kHubPort, 0, static_cast<std::uint8_t>(m.blockSize));
                    device = &scene->hub.hub();
                    break;
                case Where::offline:
                    open(nullptr, [&](Kit26xEditor& e) { EXPECT_TRUE(e.init(m.model)); });
                    break;
            }
            ASSERT_EQ(editor->GetBlock().size(), m.blockSize);
            Bytes slotBefore;
            if (scene) {
                scene->document.setModified(false);
                slotBefore = slotParams();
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
                EXPECT_EQ(slotParams(), slotBefore);
                EXPECT_FALSE(scene->document.isModified());
            }
            if (device != nullptr) {
                device->m_isOpen = true;
            }
            closeAll();
        }
    }
}

// ---- Whole-block writes ----

// The command of each report the device received, in order.
std::vector<std::uint8_t> commandsOf(const std::vector<Report>& reports) {
    std::vector<std::uint8_t> commands;
    for (const Report& report : reports) {
        commands.push_back(report.empty() ? 0 : report[0]);
    }
    return commands;
}

// Direct, the block goes as the edit buffer while the pedal is open; closed
// or offline only the block changes and nothing is marked.
TEST_F(Kit26xSendForm, AWholeBlockGoesDirectAsTheEditBufferOnlyToAnOpenPedal) {
    enum class Where { open, closed, offline };
    struct Case {
        const char* what;
        Where where;
    };
    const Case cases[] = {
        {"an open pedal", Where::open}, {"a closed pedal", Where::closed}, {"offline", Where::offline}};
    for (const Model26x& m : kModels) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(m.model) + ": " + c.what);
            if (c.where != Where::offline) {
                pedal = m.plug();
            }
            open(pedal ? &pedal->device() : nullptr, [&](Kit26xEditor& e) { EXPECT_TRUE(e.init(m.model)); });
            if (c.where == Where::closed) {
                pedal->device().m_isOpen = false;
            }
            const Bytes block = pattern(m.blockSize, 3);

            const bool queued = editor->WriteBlock(block);
            editor->WaitForSends();
            EXPECT_EQ(blockOf(*editor), block);
            EXPECT_EQ(queued, c.where == Where::open);
            EXPECT_EQ(editor->IsPresetEdited(), c.where == Where::open);
            if (c.where == Where::open) {
                // Two parts: 32 bytes, then the rest.
                EXPECT_EQ(commandsOf(pedal->sent()), (Bytes{0x76, 0x76}));
                EXPECT_EQ(pedal->editBuffer(), block);
            } else if (pedal) {
                EXPECT_TRUE(pedal->sent().empty());
                pedal->device().m_isOpen = true;
            }
            closeAll();
        }
    }
}

// Behind the hub the pedal's own record is read, takes the block as its
// settings and goes back with its own engaged state; the scene slot takes
// the block apart and the scene is marked, so a scene switch asks first.
TEST_F(Kit26xSendForm, BehindTheHubAWholeBlockGoesIntoThePedalsOwnRecordAndTheSlot) {
    enum class Reply { asIs, anotherModel, pedalGone };
    struct Case {
        const char* what;
        int port;       // -1 none
        int sceneSlot;  // -1 none
        Reply reply;
        Bytes commands;  // what the hub receives
        bool pedalTakesBlock;
    };
    const Bytes readThenWrite{0x6C, 0x6D, 0x6E, 0x6E, 0x6E, 0x6E, 0x6E, 0x6F};
    const Case cases[] = {
        {"port and slot", kHubPort, 0, Reply::asIs, readThenWrite, true},
        {"port alone", kHubPort, -1, Reply::asIs, readThenWrite, true},
        {"slot alone", -1, 0, Reply::asIs, {}, false},
        {"neither", -1, -1, Reply::asIs, {}, false},
        // A port index gone stale: what answers is not the editor's pedal.
        {"a record of another model", kHubPort, 0, Reply::anotherModel, {0x6C}, false},
        {"no pedal answering", kHubPort, 0, Reply::pedalGone, {0x6C}, false},
    };
    for (const Model26x& m : kModels) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(m.model) + ": " + c.what);
            openOnHub(m, c.port, c.sceneSlot, static_cast<std::uint8_t>(m.blockSize));
            ASSERT_TRUE(editor->IsHubBound());
            // The pedal bypassed, its scene slot engaged: the write keeps the pedal's.
            scene->hub.unplugPedal(kHubPort);
            scene->hub.plugPedal({.port = kHubPort, .productId = m.model, .midiChannel = kHubChannel, .engaged = 0});
            const Bytes settingsBefore = scene->hub.pedal(kHubPort).settings;
            const int otherCode = m.portCode == 60 ? 62 : 60;
            scene->hub.emulator().setReplyFilter([&](const Report& request, std::vector<Report>& replies) {
                if (request[0] == 0x6C && c.reply == Reply::anotherModel && !replies.empty()) {
                    replies[0][5] = static_cast<std::uint8_t>(otherCode);
                }
            });
            if (c.reply == Reply::pedalGone) {
                scene->hub.unplugPedal(kHubPort);
            }
            scene->hub.transport().clearRecord();
            scene->document.setModified(false);
            editor->SetPresetEdited(false);
            const Bytes block = pattern(m.blockSize, 3);

            const bool queued = editor->WriteBlock(block);
            editor->WaitForSends();
            scene->hub.emulator().setReplyFilter({});

            EXPECT_EQ(queued, c.port >= 0);
            EXPECT_EQ(commandsOf(scene->hub.sent()), c.commands);
            EXPECT_TRUE(scene->hub.passThroughs().empty());
            if (c.reply != Reply::pedalGone) {
                const auto hubPedal = scene->hub.pedal(kHubPort);
                EXPECT_EQ(hubPedal.settings, c.pedalTakesBlock ? block : settingsBefore);
                EXPECT_EQ(hubPedal.engaged, 0);
            }

            const bool slotTakes = c.sceneSlot >= 0;
            const auto& params = scene->document.slot(0)->params;
            Bytes expected(params.size(), kUntouched);
            if (slotTakes) {
                std::copy(block.begin(), block.end(), expected.begin());
            }
            EXPECT_EQ(Bytes(params.begin(), params.end()), expected);
            EXPECT_EQ(scene->document.slot(0)->engaged, 1);
            EXPECT_EQ(scene->document.isModified(), slotTakes);
            EXPECT_TRUE(editor->IsPresetEdited());
            EXPECT_EQ(blockOf(*editor), block);
            closeAll();
        }
    }
}

// A closed hub takes nothing: no read, no write, the slot as it was, nothing
// marked.
TEST_F(Kit26xSendForm, BehindAClosedHubAWholeBlockChangesOnlyTheBlock) {
    for (const Model26x& m : kModels) {
        SCOPED_TRACE(m.model);
        openOnHub(m, kHubPort, 0, static_cast<std::uint8_t>(m.blockSize));
        const Bytes settingsBefore = scene->hub.pedal(kHubPort).settings;
        const Bytes slotBefore = slotParams();
        scene->hub.transport().clearRecord();
        scene->document.setModified(false);
        scene->hub.hub().m_isOpen = false;
        const Bytes block = pattern(m.blockSize, 3);

        EXPECT_FALSE(editor->WriteBlock(block));
        editor->WaitForSends();
        EXPECT_EQ(blockOf(*editor), block);
        EXPECT_TRUE(scene->hub.sent().empty());
        EXPECT_EQ(scene->hub.pedal(kHubPort).settings, settingsBefore);
        EXPECT_EQ(slotParams(), slotBefore);
        EXPECT_FALSE(scene->document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        scene->hub.hub().m_isOpen = true;
        closeAll();
    }
}

// ---- The delay pedal's external-control chunk ----

// Bytes 36-52 of the 260's block: its external-control settings.
constexpr std::size_t kChunkAt = 36;
constexpr std::size_t kChunkLength = 17;

// Direct, the 260's chunk goes as one edit-buffer part the pedal applies at
// once (mode byte 2), and the preset is marked edited; the reverb pedals'
// rows name no chunk, so nothing goes.
TEST_F(Kit26xSendForm, DirectOnlyTheDelayPedalsChunkGoesAsOneAppliedPart) {
    for (const Model26x& m : kModels) {
        SCOPED_TRACE(m.model);
        pedal = m.plug();
        open(&pedal->device(), [&](Kit26xEditor& e) { EXPECT_TRUE(e.init(m.model)); });
        const Bytes chunk = pattern(kChunkLength, 9);

        editor->changeChunk(kChunkAt, chunk);
        editor->WaitForSends();
        if (m.model == 260) {
            Report expected = outReport({0x76, 0x02, static_cast<std::uint8_t>(kChunkAt), kChunkLength});
            std::copy(chunk.begin(), chunk.end(), expected.begin() + 4);
            EXPECT_EQ(pedal->sent(), std::vector<Report>{expected});
            const Bytes buffer = pedal->editBuffer();
            EXPECT_EQ(Bytes(buffer.begin() + kChunkAt, buffer.begin() + kChunkAt + kChunkLength), chunk);
            EXPECT_TRUE(editor->IsPresetEdited());
        } else {
            EXPECT_TRUE(pedal->sent().empty());
            EXPECT_FALSE(editor->IsPresetEdited());
        }
        closeAll();
    }
}

// Behind the hub: with port and slot the slot's record goes; with the port
// alone the pedal's own record is read, takes the chunk's bytes and goes
// back (one of another model is left alone), nothing marked; with the slot
// alone the slot takes them and the scene is marked; a closed hub takes
// nothing.
TEST_F(Kit26xSendForm, BehindTheHubTheDelayPedalsChunkReachesThePedalWithOrWithoutASlot) {
    const Model26x& m = kModels[0];
    ASSERT_EQ(m.model, 260);
    enum class Reply { asIs, anotherModel };
    struct Case {
        const char* what;
        int port;
        int sceneSlot;
        Reply reply;
        bool hubOpen;
        Bytes commands;  // what the hub receives
        enum { unchanged, chunkPatched, slotRecord } pedalSettings;
        bool slotTakes;
    };
    const Bytes recordWrite{0x6D, 0x6E, 0x6E, 0x6E, 0x6E, 0x6E, 0x6F};
    Bytes readThenWrite{0x6C};
    readThenWrite.insert(readThenWrite.end(), recordWrite.begin(), recordWrite.end());
    const Case cases[] = {
        {"port and slot", kHubPort, 0, Reply::asIs, true, recordWrite, Case::slotRecord, true},
        {"port alone", kHubPort, -1, Reply::asIs, true, readThenWrite, Case::chunkPatched, false},
        {"port alone, a record of another model",
         kHubPort,
         -1,
         Reply::anotherModel,
         true,
         {0x6C},
         Case::unchanged,
         false},
        {"slot alone", -1, 0, Reply::asIs, true, {}, Case::unchanged, true},
        {"port alone, the hub closed", kHubPort, -1, Reply::asIs, false, {}, Case::unchanged, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(m, c.port, c.sceneSlot, static_cast<std::uint8_t>(m.blockSize));
        const Bytes settingsBefore = scene->hub.pedal(kHubPort).settings;
        const Bytes slotLinked = slotParams();
        scene->hub.emulator().setReplyFilter([&](const Report& request, std::vector<Report>& replies) {
            if (request[0] == 0x6C && c.reply == Reply::anotherModel && !replies.empty()) {
                replies[0][5] = 62;
            }
        });
        scene->hub.transport().clearRecord();
        scene->document.setModified(false);
        editor->SetPresetEdited(false);
        scene->hub.hub().m_isOpen = c.hubOpen;
        const Bytes chunk = pattern(kChunkLength, 9);

        editor->changeChunk(kChunkAt, chunk);
        editor->WaitForSends();
        scene->hub.hub().m_isOpen = true;
        scene->hub.emulator().setReplyFilter({});

        EXPECT_EQ(commandsOf(scene->hub.sent()), c.commands);
        EXPECT_TRUE(scene->hub.passThroughs().empty());
        Bytes slotExpected = slotLinked;
        if (c.slotTakes) {
            std::copy(chunk.begin(), chunk.end(), slotExpected.begin() + kChunkAt);
        }
        EXPECT_EQ(slotParams(), slotExpected);
        Bytes settingsExpected = settingsBefore;
        if (c.pedalSettings == Case::chunkPatched) {
            std::copy(chunk.begin(), chunk.end(), settingsExpected.begin() + kChunkAt);
        } else if (c.pedalSettings == Case::slotRecord) {
            settingsExpected.assign(slotExpected.begin(), slotExpected.begin() + m.blockSize);
        }
        EXPECT_EQ(scene->hub.pedal(kHubPort).settings, settingsExpected);
        EXPECT_EQ(scene->document.isModified(), c.slotTakes);
        EXPECT_EQ(editor->IsPresetEdited(), c.slotTakes);
        closeAll();
    }
}

// The resend of the block as the editor holds it: only to an open pedal
// talked to directly, and no edit mark; behind the hub, closed or offline
// nothing goes.
TEST_F(Kit26xSendForm, TheBlockIsResentOnlyToAnOpenPedalTalkedToDirectlyAndMarksNothing) {
    enum class Where { open, closed, hub, offline };
    struct Case {
        const char* what;
        Where where;
    };
    const Case cases[] = {{"an open pedal", Where::open},
                          {"a closed pedal", Where::closed},
                          {"behind the hub", Where::hub},
                          {"offline", Where::offline}};
    for (const Model26x& m : kModels) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(m.model) + ": " + c.what);
            if (c.where == Where::hub) {
                openOnHub(m, kHubPort, 0, static_cast<std::uint8_t>(m.blockSize));
                scene->hub.transport().clearRecord();
            } else {
                if (c.where != Where::offline) {
                    pedal = m.plug();
                }
                open(pedal ? &pedal->device() : nullptr, [&](Kit26xEditor& e) { EXPECT_TRUE(e.init(m.model)); });
            }
            if (c.where == Where::closed) {
                pedal->device().m_isOpen = false;
            }
            editor->change(1, kParam, 0x5A);  // an edit first; closed or offline the block alone takes it
            editor->WaitForSends();
            const std::size_t sentBefore = pedal ? pedal->sent().size() : 0;
            if (scene) {
                scene->hub.transport().clearRecord();
            }
            editor->SetPresetEdited(false);

            const bool queued = editor->resendBlock();
            editor->WaitForSends();
            EXPECT_EQ(queued, c.where == Where::open);
            EXPECT_FALSE(editor->IsPresetEdited());
            if (pedal) {
                const std::vector<Report> sent = pedal->sent();
                if (c.where == Where::open) {
                    ASSERT_EQ(sent.size(), sentBefore + 2);  // the edit's parameter, then the two parts
                    EXPECT_EQ(sent[sentBefore][0], 0x76);
                    EXPECT_EQ(sent[sentBefore + 1][0], 0x76);
                    EXPECT_EQ(pedal->editBuffer(), blockOf(*editor));
                } else {
                    EXPECT_TRUE(sent.empty());
                }
            }
            if (scene) {
                EXPECT_TRUE(scene->hub.sent().empty());
            }
            if (pedal) {
                pedal->device().m_isOpen = true;
            }
            closeAll();
        }
    }
}

}  // namespace
