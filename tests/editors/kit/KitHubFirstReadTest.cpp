// Behind the hub, each hub form of the kit against the emulated hub: an
// editor linked to a port that holds its pedal, whose block nothing has
// filled yet (the pedal's scene slot holds no settings), sends nothing until
// a read has brought the pedal's settings. A refused edit asks for the read
// again when the link's read failed; once that read is in, the edit goes.

#include "KitTestBed.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorDeviceLink.h"
#include "editors/kit/EditorModels.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/EmulatedHub.h"
#include "sim/Reports.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using orvel::ParamSend;
using orvel::SendForm;
using orvel::sim::Report;
using orvel::test::blockOf;
using Bytes = std::vector<std::uint8_t>;
using HubForm = wxtyKitEditor::HubForm;

// An editor of any model and hub form without controls: a change writes a
// byte of the block and sends the parameter, as a bound control does.
class FirstReadEditor : public wxtyKitEditor {
public:
    explicit FirstReadEditor(wxWindow* parent) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 100), wxBORDER_NONE);
    }
    ~FirstReadEditor() override { CloseKit(); }

    bool init(int model, HubForm form) { return InitKit(model, {}, form); }

    void change(std::size_t at, int id, std::int32_t value) {
        EditBlock()[at] = static_cast<std::uint8_t>(value);
        SendParam(ParamSend{SendForm::param, id, 0, value});
    }
};

constexpr int kFirstReadPort = 3;
constexpr int kFirstReadChannel = 4;
constexpr std::uint8_t kReadPedal = 0x6C;

class HubFirstRead : public orvel::test::EditorFrameFixture<FirstReadEditor> {
protected:
    // The frame and editor go first, then the hub: the editor's sender may
    // still hold it.
    void closeAll() {
        if (frame != nullptr) {
            frame->Destroy();
            frame = nullptr;
            editor = nullptr;
            wxTheApp->ProcessIdle();
        }
        scene.reset();
    }
    void TearDown() override { closeAll(); }

    // The model's editor in that hub form on the emulated hub, linked as the
    // window links it, with a scene slot of the model that holds no settings
    // and a first read that finds no pedal answering (the ones after it do):
    // nothing has filled the block. Returns the scene slot as it was.
    HUB_PEDAL_DATA openUnfilled(int model, HubForm form) {
        const auto recordSize = static_cast<std::size_t>(orvel::editorHubRecordSize(model));
        scene.emplace(model, kFirstReadPort, kFirstReadChannel, recordSize);
        HUB_PEDAL_DATA& slot = *scene->document.slot(0);
        slot.params.fill(0xEE);
        slot.paramCount = 0;
        reads = 0;
        scene->hub.emulator().setReplyFilter([this](const Report& request, std::vector<Report>& replies) {
            if (!request.empty() && request[0] == kReadPedal && reads++ == 0 && !replies.empty()) {
                replies[0][5] = 0;  // the port code of no pedal
            }
        });
        open(&scene->hub.hub(), [&](FirstReadEditor& e) {
            EXPECT_TRUE(e.init(model, form));
            scene->bind(e);
        });
        EXPECT_TRUE(editor->IsHubBound());
        EXPECT_EQ(editor->GetBlock().size(), recordSize);
        orvel::test::linkAsTheWindowDoes(*editor);
        EXPECT_EQ(reads.load(), 1);
        EXPECT_TRUE(editor->AwaitsFirstHubRead());
        return slot;
    }

    std::optional<orvel::test::HubScene> scene;
    std::atomic<int> reads{0};  // the 0x6C requests the hub received
};

TEST_F(HubFirstRead, AnEditWaitsForTheReadItAsksAgainAfterAFailedOne) {
    struct Case {
        const char* what;
        int model;
        HubForm form;
        std::size_t byte;  // where the parameter's value sits in the block
        int paramId;
    };
    const Case cases[] = {
        {"scene slot first", 262, HubForm::sceneSlotFirst, 1, 2},
        {"one-knob pedal, the slot's record", 240, HubForm::portThenSlot, 1, 1},
        {"26X pedal, its own record", 262, HubForm::portThenSlot, 1, 2},
        {"older line, read on the sender", 227, HubForm::portThenSlot, 0, 85},
    };
    constexpr std::int32_t kEditedValue = 66;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HUB_PEDAL_DATA slotBefore = openUnfilled(c.model, c.form);
        const Bytes onPedal = scene->hub.pedal(kFirstReadPort).settings;

        // Refused: the read is asked for again, nothing else reaches the hub.
        scene->hub.transport().clearRecord();
        editor->change(c.byte, c.paramId, kEditedValue);
        editor->WaitForReadOnce();
        editor->WaitForSends();
        EXPECT_EQ(reads.load(), 2) << "the refusal asked for no read";
        const auto sent = scene->hub.sent();
        EXPECT_TRUE(
            std::all_of(sent.begin(), sent.end(), [](const Report& r) { return !r.empty() && r[0] == kReadPedal; }));
        EXPECT_TRUE(scene->hub.passThroughs().empty());
        EXPECT_EQ(scene->hub.pedal(kFirstReadPort).settings, onPedal);
        EXPECT_EQ(*scene->document.slot(0), slotBefore);

        // The read taken in: the block holds the pedal's settings and the
        // edit goes.
        for (int pass = 0; pass < 3; ++pass) {
            wxTheApp->ProcessPendingEvents();
        }
        EXPECT_FALSE(editor->AwaitsFirstHubRead());
        EXPECT_EQ(blockOf(*editor), onPedal);
        editor->change(c.byte, c.paramId, kEditedValue);
        editor->WaitForSends();
        const auto through = scene->hub.passThroughs();
        ASSERT_EQ(through.size(), 1u);
        EXPECT_EQ(through[0].midiChannel, kFirstReadChannel);
        EXPECT_EQ(through[0].paramId, c.paramId);
        EXPECT_EQ(through[0].value, kEditedValue);
        EXPECT_EQ(blockOf(*editor)[c.byte], kEditedValue);
        closeAll();
    }
}

// Writes that carry no parameter wait for the fill too: a field only the
// scene slot takes and a whole-block write reach neither the slot nor the
// pedal before it. Once filled, a whole-block write behind a closed hub
// changes the block alone: the slot stays and nothing is marked.
TEST_F(HubFirstRead, SlotAndBlockWritesWaitForTheFillAndAClosedHubKeepsTheSlot) {
    struct Case {
        const char* what;
        int model;
        HubForm form;
        bool closedCase;  // the form keeps the slot behind a closed hub
    };
    const Case cases[] = {
        {"one-knob pedal, the slot's record", 240, HubForm::portThenSlot, true},
        {"older line, an assembled record", 227, HubForm::portThenSlot, true},
        {"scene slot first", 262, HubForm::sceneSlotFirst, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto recordSize = static_cast<std::size_t>(orvel::editorHubRecordSize(c.model));
        const HUB_PEDAL_DATA slotBefore = openUnfilled(c.model, c.form);
        const Bytes onPedal = scene->hub.pedal(kFirstReadPort).settings;
        scene->document.setModified(false);

        // A plain byte field of the record, stored by key.
        const orvel::PresetKeyTable* table = editor->GetKeyTable();
        ASSERT_NE(table, nullptr);
        const auto key = std::find_if(table->keys.begin(), table->keys.end(), [](const orvel::PresetKey& k) {
            return k.count == 1 && k.encoding == orvel::FieldEncoding::byte;
        });
        ASSERT_NE(key, table->keys.end());
        scene->hub.transport().clearRecord();
        editor->SetField(key->name, 0, 5);
        editor->WaitForReadOnce();
        editor->WriteBlock(Bytes(recordSize, 0x11));
        editor->WaitForSends();
        const auto sent = scene->hub.sent();
        EXPECT_TRUE(std::all_of(sent.begin(), sent.end(), [](const Report& r) {
            return !r.empty() && r[0] == kReadPedal;
        })) << "only reads reach the hub";
        EXPECT_EQ(scene->hub.pedal(kFirstReadPort).settings, onPedal);
        EXPECT_EQ(*scene->document.slot(0), slotBefore);
        EXPECT_FALSE(scene->document.isModified());

        for (int pass = 0; pass < 3; ++pass) {
            wxTheApp->ProcessPendingEvents();
        }
        ASSERT_FALSE(editor->AwaitsFirstHubRead());
        if (!c.closedCase) {
            closeAll();
            continue;
        }
        scene->document.setModified(false);
        editor->SetPresetEdited(false);
        const HUB_PEDAL_DATA slotFilled = *scene->document.slot(0);
        scene->hub.hub().m_isOpen = false;
        EXPECT_FALSE(editor->WriteBlock(Bytes(recordSize, 0x22)));
        editor->WaitForSends();
        EXPECT_EQ(blockOf(*editor), Bytes(recordSize, 0x22)) << "the block takes it";
        EXPECT_EQ(*scene->document.slot(0), slotFilled);
        EXPECT_FALSE(scene->document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        scene->hub.hub().m_isOpen = true;
        closeAll();
    }
}

}  // namespace
