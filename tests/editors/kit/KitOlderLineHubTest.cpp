// The kit's one-knob hub form for the older-line pedals (models 220-228),
// which are reached only through the hub: the guard on port, model and MIDI
// channel, the scene slot's mirror (its count repaired), the record the
// editor assembles for a whole-block write, and reads that count only for a
// record of the model and the block's size. The bed is the hub emulator with
// a 227 on port 0 and a 228 on port 1, and a scene holding both.

#include "KitTestBed.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY24X_USB.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/ControlBinding.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/ParamMap.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::test::blockOf;
using orvel::test::choose;
using orvel::test::turn;
using Bytes = std::vector<std::uint8_t>;

constexpr int kOlderModel = 227;
constexpr int kOtherModel = 228;
constexpr std::size_t kCount = 21;
constexpr int kPortCode = 27;
constexpr int kOlderPort = 0;     // the 227
constexpr int kOtherPort = 1;     // the 228
constexpr int kOlderChannel = 3;  // the 227's channel on the hub
constexpr int kSceneChannel = 9;
constexpr std::uint8_t kDriveParam = 85;
constexpr std::uint8_t kEffectParam = 90;

// A model-227 editor as the older line's frame builds one: a knob and a
// choice sent as single parameters, and a tail choice written with the whole
// record.
class OlderLineTestEditor : public wxtyKitEditor {
public:
    enum : wxWindowID { kDriveKnob = 22701, kEffectChoice, kOptionChoice };
    static constexpr int kWriteRecord = 1;

    static constexpr std::array<ControlBinding, 3> kBindings{{
        {.controlId = kDriveKnob, .control = BoundControl::knob, .key = "drive", .paramId = kDriveParam},
        {.controlId = kEffectChoice,
         .control = BoundControl::listChoice,
         .key = "effect",
         .paramId = kEffectParam,
         .notifiesHubPedal = true,
         .keepsSelectionBeyondList = true},
        {.controlId = kOptionChoice, .control = BoundControl::listChoice, .key = "option", .followUp = kWriteRecord},
    }};

    explicit OlderLineTestEditor(wxWindow* parent) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(500, 200), wxBORDER_NONE);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        drive = new wxtyColorKnob(this, kDriveKnob, wxDefaultPosition, wxSize(60, 55), 127, 0, 255, 0);
        row->Add(drive);
        effect = list(kEffectChoice, {"Tube Drive", "Overdrive", "Distortion", "Gated Fuzz"});
        row->Add(effect);
        option = list(kOptionChoice, {"Off", "On"});
        row->Add(option);
        SetSizer(row);
        InitKit(kOlderModel, kBindings, HubForm::portThenSlot);
    }
    ~OlderLineTestEditor() override { CloseKit(); }

    using wxtyKitEditor::EditBlock;

    wxtyColorKnob* drive = nullptr;
    wxtyChoice* effect = nullptr;
    wxtyChoice* option = nullptr;

protected:
    void OnBindingApplied(const ControlBinding& binding) override {
        if (binding.followUp == kWriteRecord) {
            const auto block = GetBlock();
            WriteBlock(Bytes(block.begin(), block.end()));
        }
    }

private:
    wxtyChoice* list(wxWindowID id, const std::vector<wxString>& entries) {
        wxArrayString strings;
        for (const wxString& entry : entries) {
            strings.Add(entry);
        }
        auto* choice =
            new wxtyChoice(this, id, wxDefaultPosition, wxDefaultSize, strings, 0, wxDefaultValidator, "choice");
        choice->SetSelection(0);
        return choice;
    }
};

Bytes pattern227(std::uint8_t seed) {
    Bytes bytes(kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + 37 * i);
    }
    return bytes;
}

std::size_t countOf(const std::vector<Bytes>& reports, std::uint8_t command) {
    return static_cast<std::size_t>(
        std::count_if(reports.begin(), reports.end(), [&](const Bytes& r) { return !r.empty() && r[0] == command; }));
}

class OlderLineHub : public orvel::test::EditorFrameFixture<OlderLineTestEditor> {
protected:
    OlderLineHub() {
        hub.hub().updateSubDevices();
        document.newScene();
        HUB_PEDAL_DATA jvt;
        jvt.midiChannel = kSceneChannel;
        jvt.firmwareMajor = 1;
        jvt.firmwareMinor = 33;
        jvt.engaged = 0;
        jvt.paramCount = kCount;
        document.addPedal(kOlderModel, jvt);
        HUB_PEDAL_DATA bass = jvt;
        document.addPedal(kOtherModel, bass);
        slotBefore = *document.slot(0);
    }

    struct Links {
        bool port = true;
        bool slot = true;
        bool scene = true;
    };

    OlderLineTestEditor* openWith(Links links, int portIndex = kOlderPort, int channel = kOlderChannel) {
        return open(&hub.hub(), [&](OlderLineTestEditor& e) {
            e.m_sceneDocument = links.scene ? &document : nullptr;
            e.m_hubSceneSlot = links.slot ? 0 : -1;
            e.m_hubPortIndex = links.port ? portIndex : -1;
            e.m_midiChannel = channel;
        });
    }

    void close() {
        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
    }

    // A fresh start for the next case: the pedals' settings, the scene, the
    // hub's record of reports.
    void reset() {
        hub.unplugPedal(kOlderPort);
        hub.plugPedal(
            {.port = kOlderPort, .productId = kOlderModel, .midiChannel = kOlderChannel, .settings = onPedal});
        hub.hub().m_isOpen = true;
        hub.hub().updateSubDevices();
        *document.slot(0) = slotBefore;
        document.setModified(false);
        hub.transport().clearRecord();
    }

    Bytes slotBytes() const {
        const auto params = document.slot(0)->parameters();
        return {params.begin(), params.end()};
    }

    std::vector<orvel::sim::TY164Emulator::PassThrough> passThroughs() const { return hub.passThroughs(); }

    orvel::sim::EmulatedHub hub{{{.port = kOlderPort, .productId = kOlderModel, .midiChannel = kOlderChannel},
                                 {.port = kOtherPort, .productId = kOtherModel, .midiChannel = 5}}};
    HubSceneDocument document;
    const Bytes onPedal = hub.pedal(kOlderPort).settings;
    HUB_PEDAL_DATA slotBefore;
};

// Each link the frame may have, with the hub open or closed: what reaches
// the hub, the scene slot, the scene's modified flag and the edited mark, for
// a single parameter and for a whole-record write.
TEST_F(OlderLineHub, TheLinkMatrixForParametersAndRecords) {
    struct Case {
        const char* what;
        bool port, slot, open;
    };
    const Case cases[] = {
        {"port and slot", true, true, true},
        {"port alone", true, false, true},
        {"slot alone", false, true, true},
        {"neither", false, false, true},
        {"closed, port and slot", true, true, false},
        {"closed, slot alone", false, true, false},
    };
    for (const Case& c : cases) {
        for (const bool record : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (record ? ": record" : ": parameter"));
            reset();
            openWith({.port = c.port, .slot = c.slot});
            // Linked with the hub open; a slot that holds the pedal then
            // holds the record the link's read brought.
            orvel::test::linkAsTheWindowDoes(*editor);
            if (c.port) {
                EXPECT_EQ(blockOf(*editor), onPedal) << "the link's read";
            }
            const HUB_PEDAL_DATA slotLinked = *document.slot(0);
            document.setModified(false);
            editor->SetPresetEdited(false);
            orvel::test::flushToolkitEvents();
            int editedEvents = 0;
            frame->Bind(wxEVT_EDITOR_PRESET_EDITED, [&](wxCommandEvent&) { ++editedEvents; });
            hub.hub().m_isOpen = c.open;
            const auto throughBefore = passThroughs().size();

            if (record) {
                choose(*editor->option, 1);
            } else {
                turn(*editor->drive, 200);
            }
            editor->WaitForSends();
            const Bytes block = blockOf(*editor);
            EXPECT_EQ(block[record ? 8 : 0], record ? 1 : 200);

            const bool hubTakes = c.open && c.port;
            const bool sceneTakes = c.open && c.slot;
            auto through = passThroughs();
            through.erase(through.begin(), through.begin() + static_cast<std::ptrdiff_t>(throughBefore));
            if (!record && hubTakes) {
                ASSERT_EQ(through.size(), 1u);
                EXPECT_EQ(through[0].command, 0x70);
                EXPECT_EQ(through[0].portCode, kPortCode);
                EXPECT_EQ(through[0].midiChannel, kOlderChannel);
                EXPECT_EQ(through[0].paramId, kDriveParam);
                EXPECT_EQ(through[0].value, 200);
            } else {
                EXPECT_TRUE(through.empty());
            }
            const auto sent = hub.sent();
            EXPECT_EQ(countOf(sent, 0x6D), record && hubTakes ? 1u : 0u);
            // The pedal takes the record, or the parameter where it keeps it.
            Bytes pedalHolds = record && hubTakes ? block : onPedal;
            if (!record && hubTakes) {
                orvel::sim::applyHubParam(kOlderModel, kDriveParam, 200, pedalHolds);
            }
            EXPECT_EQ(hub.pedal(kOlderPort).settings, pedalHolds);
            if (sceneTakes) {
                EXPECT_EQ(slotBytes(), block);
            } else {
                EXPECT_EQ(*document.slot(0), slotLinked);
            }
            EXPECT_EQ(document.isModified(), sceneTakes);
            EXPECT_EQ(editor->IsPresetEdited(), sceneTakes);
            orvel::test::flushToolkitEvents();
            EXPECT_EQ(editedEvents, sceneTakes ? 1 : 0);
            close();
        }
    }
}

// The record goes as this model's, with the editor's channel, the block's
// count and firmware and engaged state from the slot (else from the port's
// entry); the parameter bytes travel as 7-bit pairs. The slot keeps the
// scene's channel.
TEST_F(OlderLineHub, AWholeRecordIsAssembledAndTheSlotKeepsTheScenesChannel) {
    struct Case {
        const char* what;
        bool slot;
        std::uint8_t firmwareMinor, engaged;
    };
    const Case cases[] = {{"from the slot", true, 33, 0}, {"from the port", false, 18, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        openWith({.port = true, .slot = c.slot});
        if (c.slot) {
            // The link's first step: the slot's settings fill the block. Its
            // read would give the slot the pedal's own header; the write
            // here comes before that read returns.
            editor->ShowHubSceneSettings();
        } else {
            orvel::test::linkAsTheWindowDoes(*editor);
        }
        hub.transport().clearRecord();
        Bytes block = pattern227(4);
        block[0] = 0x80;
        block[1] = 0xFF;
        block[2] = 0x7F;
        editor->WriteBlock(block);
        editor->WaitForSends();

        const auto sent = hub.sent();
        EXPECT_EQ(countOf(sent, 0x6D), 1u);
        EXPECT_EQ(countOf(sent, 0x6E), 5u);
        EXPECT_EQ(countOf(sent, 0x6F), 1u);
        const Bytes entry = hub.emulator().lastPedalWrite();
        ASSERT_EQ(entry.size(), 133u);
        EXPECT_EQ(entry[0], kPortCode);
        EXPECT_EQ(entry[1], kOlderChannel);
        EXPECT_EQ(entry[2], c.firmwareMinor);
        EXPECT_EQ(entry[3], c.engaged);
        EXPECT_EQ(entry[4], 2 * kCount);  // payload length: 21 bytes as pairs
        const Bytes pairs(entry.begin() + 5, entry.begin() + 11);
        EXPECT_EQ(pairs, (Bytes{0x01, 0x00, 0x01, 0x7F, 0x00, 0x7F}));
        EXPECT_EQ(hub.pedal(kOlderPort).settings, block);

        if (c.slot) {
            EXPECT_EQ(slotBytes(), block);
            EXPECT_EQ(document.slot(0)->midiChannel, kSceneChannel);
            EXPECT_EQ(document.slot(0)->paramCount, kCount);
        } else {
            EXPECT_EQ(*document.slot(0), slotBefore);
        }
        close();
    }
}

// No hub command unless the port holds this model and the channel is one of
// the 16; the scene steps still run.
TEST_F(OlderLineHub, ARefusedHubCommandStillMirrorsIntoTheScene) {
    struct Case {
        const char* what;
        int portIndex;
        int channel;
        bool swapPedal;
    };
    const Case cases[] = {
        {"the port of another model", kOtherPort, kOlderChannel, false},
        {"the pedal swapped for another model", kOlderPort, kOlderChannel, true},
        {"channel -1", kOlderPort, -1, false},
        {"channel 16", kOlderPort, 16, false},
        {"a port beyond the hub's five", 5, kOlderChannel, false},
    };
    for (const Case& c : cases) {
        for (const bool record : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (record ? ": record" : ": parameter"));
            reset();
            if (c.swapPedal) {
                hub.unplugPedal(kOlderPort);
                hub.plugPedal({.port = kOlderPort, .productId = kOtherModel, .midiChannel = kOlderChannel});
                hub.hub().updateSubDevices();
            }
            const Bytes otherBefore = hub.pedal(kOlderPort).settings;
            openWith({}, c.portIndex, c.channel);
            // The slot fills the block; the read finds no pedal to ask.
            orvel::test::linkAsTheWindowDoes(*editor);
            EXPECT_EQ(*document.slot(0), slotBefore);
            editor->SetPresetEdited(false);
            const auto throughBefore = passThroughs().size();
            if (record) {
                choose(*editor->option, 1);
            } else {
                turn(*editor->drive, 77);
            }
            editor->WaitForSends();
            EXPECT_EQ(passThroughs().size(), throughBefore);
            EXPECT_EQ(countOf(hub.sent(), 0x6D), 0u);
            EXPECT_EQ(hub.pedal(kOlderPort).settings, otherBefore);
            EXPECT_EQ(hub.pedal(kOtherPort).productId, kOtherModel);
            EXPECT_EQ(slotBytes(), blockOf(*editor));
            EXPECT_TRUE(document.isModified());
            EXPECT_TRUE(editor->IsPresetEdited());
            close();
        }
    }
}

// A slot of this model with another count takes the block's count on its
// next mirror, so the edit reaches the scene; the bytes it takes never
// exceed the block. The slot's settings fill the block first (the link's
// first step; its read is not waited for). A slot without settings fills
// nothing: the edit is refused until the read it asks for has brought the
// pedal's record, which the slot then holds with the block's count.
TEST_F(OlderLineHub, ASlotOfAnotherCountTakesTheBlocksCount) {
    for (const std::uint8_t count : {std::uint8_t{0}, std::uint8_t{8}, std::uint8_t{40}}) {
        SCOPED_TRACE(count);
        reset();
        document.slot(0)->paramCount = count;
        document.slot(0)->params.fill(0xEE);
        const HUB_PEDAL_DATA slotNow = *document.slot(0);
        openWith({});
        editor->ShowHubSceneSettings();
        const bool filled = count > 0;
        EXPECT_EQ(editor->AwaitsFirstHubRead(), !filled);
        const auto throughBefore = passThroughs().size();
        std::uint8_t beyondTheBlock = 0xEE;
        turn(*editor->drive, 12);
        if (!filled) {
            EXPECT_EQ(*document.slot(0), slotNow);
            editor->WaitForSends();  // the read the refusal asked for
            EXPECT_EQ(passThroughs().size(), throughBefore);
            orvel::test::flushToolkitEvents();
            EXPECT_FALSE(editor->AwaitsFirstHubRead());
            EXPECT_EQ(blockOf(*editor), onPedal);
            beyondTheBlock = document.slot(0)->params[kCount];
            turn(*editor->drive, 12);
        }
        editor->WaitForSends();
        EXPECT_EQ(passThroughs().size(), throughBefore + 1);
        EXPECT_EQ(document.slot(0)->paramCount, kCount);
        EXPECT_EQ(blockOf(*editor)[0], 12);
        EXPECT_EQ(slotBytes(), blockOf(*editor));
        EXPECT_EQ(document.slot(0)->params[kCount], beyondTheBlock);  // nothing beyond the block
        close();
    }
}

// Reads: with a port the pedal's record (only one of this model);
// without a port the slot; before the links exist nothing.
TEST_F(OlderLineHub, ReadsCountOnlyForThisModelsRecord) {
    struct Case {
        const char* what;
        Links links;
        enum { good, wrongModel } reply;
        enum { fromPedal, fromSlot, nothing } result;
    };
    const Case cases[] = {
        {"port and slot", {}, Case::good, Case::fromPedal},
        {"port without a scene", {.slot = false, .scene = false}, Case::good, Case::fromPedal},
        {"another model's record", {}, Case::wrongModel, Case::nothing},
        {"no port: the slot", {.port = false}, Case::good, Case::fromSlot},
        {"no port, no slot", {.port = false, .slot = false}, Case::good, Case::nothing},
        {"the factory's early read", {.port = false, .slot = false, .scene = false}, Case::good, Case::nothing},
    };
    const Bytes slotSettings = pattern227(90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        document.slot(0)->setParameters(slotSettings);
        const HUB_PEDAL_DATA slotNow = *document.slot(0);
        hub.unplugPedal(kOlderPort);
        const Bytes pedalSettings = pattern227(50);
        hub.plugPedal({.port = kOlderPort,
                       .productId = kOlderModel,
                       .midiChannel = kOlderChannel,
                       .firmwareMinor = 23,
                       .engaged = 1,
                       .settings = pedalSettings});
        if (c.reply == Case::wrongModel) {
            hub.emulator().setReplyFilter([](const Bytes& request, std::vector<Bytes>& replies) {
                if (!request.empty() && request[0] == 0x6C && !replies.empty() && replies[0].size() > 5) {
                    replies[0][5] = 28;  // the entry names the 228's port code
                }
            });
        }
        openWith(c.links);
        const Bytes before = blockOf(*editor);
        hub.transport().clearRecord();

        editor->ReadDevicePreset();
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        hub.emulator().setReplyFilter({});

        switch (c.result) {
            case Case::fromPedal:
                EXPECT_EQ(blockOf(*editor), pedalSettings);
                if (c.links.slot) {
                    EXPECT_EQ(slotBytes(), pedalSettings);
                    EXPECT_EQ(document.slot(0)->midiChannel, kOlderChannel);
                    EXPECT_EQ(document.slot(0)->firmwareMinor, 23);
                    EXPECT_EQ(document.slot(0)->engaged, 1);
                } else {
                    EXPECT_EQ(*document.slot(0), slotNow);
                }
                break;
            case Case::fromSlot:
                EXPECT_EQ(blockOf(*editor), slotSettings);
                EXPECT_EQ(countOf(hub.sent(), 0x6C), 0u);
                break;
            case Case::nothing:
                EXPECT_EQ(blockOf(*editor), before);
                EXPECT_EQ(*document.slot(0), slotNow);
                break;
        }
        if (!c.links.port) {
            EXPECT_TRUE(hub.sent().empty());
        }
        close();
    }
}

TEST_F(OlderLineHub, AClosedHubOrARefusedChannelReadsNothing) {
    struct Case {
        const char* what;
        bool open;
        int channel;
    };
    const Case cases[] = {{"closed hub", false, kOlderChannel}, {"channel 16", true, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        openWith({}, kOlderPort, c.channel);
        hub.hub().m_isOpen = c.open;
        const Bytes before = blockOf(*editor);
        const HUB_PEDAL_DATA slotNow = *document.slot(0);
        hub.transport().clearRecord();
        editor->ReadDevicePreset();
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        EXPECT_TRUE(hub.sent().empty());
        EXPECT_EQ(blockOf(*editor), before);
        EXPECT_EQ(*document.slot(0), slotNow);
        close();
    }
}

// An edit made after a read was asked for wins over the record the read
// brings back: the window's link, whose slot settings let the edit go
// before its read has returned.
TEST_F(OlderLineHub, AnEditAfterTheReadWasAskedForKeepsItsValue) {
    openWith({});
    editor->LinkHubPedal(editor->m_sceneDocument, editor->m_hubPortIndex, editor->m_hubSceneSlot);
    turn(*editor->drive, 9);
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor)[0], 9);
    ASSERT_FALSE(passThroughs().empty());
    EXPECT_EQ(passThroughs().back().value, 9);
}

// An object that reports the hub's model but is of another class is never
// driven as the hub: no link, so an edit changes the block alone.
TEST_F(OlderLineHub, AnObjectThatIsNotTheHubGetsNoLink) {
    orvel::sim::EmulatedDevice<TY24X_USB, orvel::sim::TY24XEmulator> pedal{
        std::make_shared<orvel::sim::TY24XEmulator>(240)};
    pedal.device().m_model = 164;
    pedal.transport().clearRecord();
    open(&pedal.device(), [&](OlderLineTestEditor& e) {
        e.m_sceneDocument = &document;
        e.m_hubSceneSlot = 0;
        e.m_hubPortIndex = kOlderPort;
        e.m_midiChannel = kOlderChannel;
    });
    EXPECT_TRUE(editor->IsHubBound());
    EXPECT_EQ(editor->GetLink(), nullptr);
    turn(*editor->drive, 66);
    choose(*editor->option, 1);
    editor->ReadDevicePreset();
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor)[0], 66);
    EXPECT_TRUE(pedal.sent().empty());
    close();
}

// A choice whose byte lies beyond its entries keeps what it shows where its
// row says so; the other shows none. The block keeps the byte either way.
TEST_F(OlderLineHub, AChoiceBeyondItsListKeepsItsSelectionWhereTheRowSaysSo) {
    openWith({.port = false, .slot = false});
    editor->effect->SetSelection(2);
    editor->option->SetSelection(1);
    auto block = editor->EditBlock();
    block[6] = 40;  // effect
    block[8] = 7;   // option
    editor->RefreshControls();
    EXPECT_EQ(editor->effect->GetSelection(), 2);
    EXPECT_EQ(editor->option->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(blockOf(*editor)[6], 40);
    EXPECT_EQ(blockOf(*editor)[8], 7);
    block[6] = 3;
    editor->RefreshControls();
    EXPECT_EQ(editor->effect->GetSelection(), 3);
}

}  // namespace
