// Bindings the two-channel pedals' editor needs beyond the one-knob kinds:
// a slider on a packed byte whose parameter takes the whole byte, two
// controls of different kinds sharing one id, and an editor that stores a
// parameter sent through the hub into its scene slot its own way.

#include "KitTestBed.h"
#include "Pedal240.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/ControlBinding.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/TY24XEmulator.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::SendForm;
using orvel::test::blockOf;
using orvel::test::kPedal240BlockSize;
using orvel::test::kPedal240Model;
using orvel::test::Pedal240Bed;
using orvel::test::press;
using orvel::test::slide;
using orvel::test::spinTo;
using orvel::test::turn;
using Bytes = std::vector<std::uint8_t>;

constexpr int kRoutingByte = 28;  // bits 0-6 the routing option, bit 7 the pedal's

class SharedIdEditor : public wxtyKitEditor {
public:
    enum : wxWindowID {
        kDepthKnob = 24601,
        kRoutingSlider,
        kShared,  // the unbound toggle and the bound range spin
    };

    static constexpr std::array<ControlBinding, 3> kBindings{{
        {.controlId = kDepthKnob, .control = BoundControl::knob, .key = "depth", .paramId = 1},
        {.controlId = kRoutingSlider,
         .control = BoundControl::slider,
         .key = "io_routing_option",
         .paramId = 33,
         .sendsWholeByte = true},
        {.controlId = kShared, .control = BoundControl::spin, .key = "control_range", .form = SendForm::chunk},
    }};

    explicit SharedIdEditor(wxWindow* parent) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(500, 200), wxBORDER_NONE);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        depth = new wxtyColorKnob(this, kDepthKnob, wxDefaultPosition, wxSize(80, 90), 0, 0, 255, 0);
        row->Add(depth);
        routing = new wxtySlider(this, kRoutingSlider, 0, 0, 8, wxDefaultPosition, wxSize(120, -1), wxSL_HORIZONTAL,
                                 wxDefaultValidator, "slider");
        row->Add(routing);
        // Made first, so a plain look-up by the id finds the toggle.
        toggle = new wxtyToggleButton(this, kShared, "Link", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                      "toggleButton");
        row->Add(toggle);
        range = new wxtySpinCtrlDouble(this, kShared, "", wxDefaultPosition, wxSize(90, -1), 0, 0, 1023, 0, 1,
                                       "spinCtrlDouble");
        row->Add(range);
        SetSizer(row);
        InitKit(kPedal240Model, kBindings, HubForm::portThenSlot);
    }
    ~SharedIdEditor() override { CloseKit(); }

    // Set: the slot takes the value sent at the parameter's id as position.
    bool oneByteSlot = false;
    std::vector<orvel::ParamSend> slotStores;

    wxtyColorKnob* depth = nullptr;
    wxtySlider* routing = nullptr;
    wxtyToggleButton* toggle = nullptr;
    wxtySpinCtrlDouble* range = nullptr;

protected:
    void StoreParamInSceneSlot(HUB_PEDAL_DATA& slot, const orvel::ParamSend& send) override {
        slotStores.push_back(send);
        if (!oneByteSlot) {
            wxtyKitEditor::StoreParamInSceneSlot(slot, send);
            return;
        }
        slot.params.at(static_cast<std::size_t>(send.paramId)) = static_cast<std::uint8_t>(send.value);
    }
};

using Fixture = orvel::test::EditorFrameFixture<SharedIdEditor>;

Bytes blockWith(int byte, std::uint8_t value) {
    Bytes block(kPedal240BlockSize, 0);
    block[static_cast<std::size_t>(byte)] = value;
    return block;
}

class KitSharedIdDirect : public Fixture {
protected:
    KitSharedIdDirect() {
        bed.device().queryDeviceInfo();
        bed.transport().clearRecord();
    }
    void start(const Bytes& block) {
        editor->WriteBlock(block);
        editor->WaitForSends();
        bed.transport().clearRecord();
    }
    Pedal240Bed bed{std::make_shared<orvel::sim::TY24XEmulator>(kPedal240Model)};
};

// The slider's bits go into the field and the pedal's bit 7 stays; the
// parameter carries the whole byte, not the field's value.
TEST_F(KitSharedIdDirect, SliderStoresItsBitsAndSendsTheWholeByte) {
    open(&bed.device());
    start(blockWith(kRoutingByte, 0x80));
    slide(*editor->routing, 5);
    editor->WaitForSends();

    EXPECT_EQ(blockOf(*editor)[kRoutingByte], 0x85);
    const auto sent = bed.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 4), (Bytes{0x70, 33, 0x00, 0x85}));

    editor->WriteBlock(blockWith(kRoutingByte, 0x83));
    EXPECT_EQ(editor->routing->GetValue(), 3) << "the refresh shows the field, not the byte";
}

// Each control of a shared id reaches only its own binding, and the refresh
// sets the bound one, whichever of the two was made first.
TEST_F(KitSharedIdDirect, ControlsSharingAnIdAreToldApartByTheirKind) {
    open(&bed.device());
    start(Bytes(kPedal240BlockSize, 0));

    press(*editor->toggle, true);
    editor->WaitForSends();
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_EQ(blockOf(*editor), Bytes(kPedal240BlockSize, 0));

    spinTo(*editor->range, 515);
    editor->WaitForSends();
    EXPECT_EQ(editor->GetField("control_range"), 515);
    const auto sent = bed.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 0x76);

    Bytes block(kPedal240BlockSize, 0);
    block[38] = 0x2C;  // 300, low byte first
    block[39] = 0x01;
    editor->WriteBlock(block);
    EXPECT_EQ(editor->range->GetValue(), 300);
    EXPECT_TRUE(editor->toggle->GetValue()) << "the toggle is nobody's field";
}

class KitSlotStore : public Fixture {
protected:
    static constexpr int kPort = 2;
    static constexpr int kChannel = 3;

    SharedIdEditor* openOnHub(bool oneByteSlot) {
        open(&scene.hub.hub(), [&](SharedIdEditor& e) {
            scene.bind(e);
            e.oneByteSlot = oneByteSlot;
        });
        HUB_PEDAL_DATA& slot = *scene.document.slot(0);
        slot.setParameters(blockWith(5, 0x55));
        editor->ShowHubSceneSettings();
        slot.params[7] = 0x77;  // the slot's own, not the editor's
        scene.document.setModified(false);
        return editor;
    }

    orvel::test::HubScene scene{kPedal240Model, kPort, kChannel, kPedal240BlockSize};
};

// What the slot takes of a sent parameter is the editor's to say; the
// scene's modified mark and the edited state follow it either way.
TEST_F(KitSlotStore, TheSlotTakesWhatTheEditorStores) {
    struct Case {
        const char* what;
        bool oneByteSlot;
        std::uint8_t keptByte7;
    };
    const Case cases[] = {
        {"the whole block (the kit's rule)", false, 0x00},
        {"one byte at the parameter's position", true, 0x77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(c.oneByteSlot);
        turn(*editor->depth, 42);
        editor->WaitForSends();

        ASSERT_EQ(editor->slotStores.size(), 1u);
        EXPECT_EQ(editor->slotStores[0].paramId, 1);
        EXPECT_EQ(editor->slotStores[0].value, 42);
        const HUB_PEDAL_DATA& slot = *scene.document.slot(0);
        EXPECT_EQ(slot.params[1], 42);
        EXPECT_EQ(slot.params[7], c.keptByte7);
        EXPECT_TRUE(scene.document.isModified());
        EXPECT_TRUE(editor->IsPresetEdited());
        TearDown();
        frame = nullptr;
    }
}

}  // namespace

namespace {

// The frame stores the pedal's MIDI channel after it made the editor, and so
// after the editor made its link to the hub: sends and reads go on the
// channel the editor holds when they leave, not the one it had then.
TEST_F(KitSlotStore, PassThroughTakesTheChannelStoredAfterTheLink) {
    open(&scene.hub.hub(), [&](SharedIdEditor& e) {
        scene.bind(e);
        e.m_midiChannel = 0;  // as the factory leaves it
    });
    editor->m_midiChannel = kChannel;
    // The read reaches the pedal only on its own channel.
    orvel::test::linkAsTheWindowDoes(*editor);
    EXPECT_EQ(blockOf(*editor), scene.hub.pedal(kPort).settings);
    turn(*editor->depth, 9);
    editor->WaitForSends();

    const auto through = scene.hub.passThroughs();
    ASSERT_EQ(through.size(), 1u);
    EXPECT_EQ(through[0].midiChannel, kChannel);
    EXPECT_EQ(through[0].paramId, 1);
}

}  // namespace
