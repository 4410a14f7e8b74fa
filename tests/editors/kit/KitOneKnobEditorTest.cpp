// The kit as the one-knob pedals' editors use it, against an emulated model
// 240 and the emulated hub: the toolkit's own controls bound to bytes, bit
// sub-fields and 16-bit fields; the chunk write of the external-control
// settings; the hub form that passes through the port with or without a
// scene slot; whole records read back from the hub or taken from the slot.

#include "EditorTestBed.h"
#include "KitTestBed.h"
#include "Pedal240.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetDocument.h"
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
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::SendForm;
using orvel::test::blockOf;
using orvel::test::choose;
using orvel::test::kPedal240BlockSize;
using orvel::test::kPedal240Model;
using orvel::test::Pedal240Bed;
using orvel::test::press;
using orvel::test::spinTo;
using orvel::test::tick;
using orvel::test::turn;
using Bytes = std::vector<std::uint8_t>;

constexpr int kExtChunkOffset = 29;
constexpr int kExtChunkLength = 13;

// A small editor of model 240 as the one-knob pedals' editors build theirs:
// the toolkit's controls, a few bytes of the block each.
class OneKnobTestEditor : public wxtyKitEditor {
public:
    enum : wxWindowID {
        kDepthKnob = 24501,
        kEffectChoice,
        kMixInvertBox,
        kExtEnableButton,
        kExtSourceChoice,
        kRangeSpin,
        kRoutingChoice,
    };
    static constexpr int kEffectFollowUp = 7;
    static constexpr int kEffectPollDelayMs = 300;

    static constexpr std::array<ControlBinding, 7> kBindings{{
        {.controlId = kDepthKnob, .control = BoundControl::knob, .key = "depth", .paramId = 1},
        {.controlId = kEffectChoice,
         .control = BoundControl::listChoice,
         .key = "effect",
         .paramId = 8,
         .notifiesHubPedal = true,
         .pollDelayMs = kEffectPollDelayMs,
         .followUp = kEffectFollowUp},
        {.controlId = kMixInvertBox, .control = BoundControl::checkBox, .key = "channel2_mix_invert", .paramId = 10},
        // Bit 0 and bits 5-7 of byte 29, sent with the external-control chunk.
        {.controlId = kExtEnableButton,
         .control = BoundControl::toggleButton,
         .key = "ext_control_mode",
         .form = SendForm::chunk,
         .bitShift = 0,
         .bitWidth = 1},
        {.controlId = kExtSourceChoice,
         .control = BoundControl::listChoice,
         .key = "ext_control_mode",
         .form = SendForm::chunk,
         .bitShift = 5,
         .bitWidth = 3},
        {.controlId = kRangeSpin, .control = BoundControl::spin, .key = "control_range", .form = SendForm::chunk},
        // Bit 7 of the routing byte is the pedal's; a choice resets it.
        {.controlId = kRoutingChoice,
         .control = BoundControl::listChoice,
         .key = "io_routing_option",
         .paramId = 33,
         .replacesByte = true},
    }};

    explicit OneKnobTestEditor(wxWindow* parent) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(600, 240), wxBORDER_NONE);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        depth = new wxtyColorKnob(this, kDepthKnob, wxDefaultPosition, wxSize(80, 90), 0, 0, 255, 0);
        row->Add(depth);
        effect = list(kEffectChoice, {"Classic", "Shadow", "Thru-Zero", "Resonator"});
        row->Add(effect);
        mixInvert = new wxCheckBox(this, kMixInvertBox, "Mix Invert");
        row->Add(mixInvert);
        extEnable = new wxtyToggleButton(this, kExtEnableButton, "Enable", wxDefaultPosition, wxDefaultSize, 0,
                                         wxDefaultValidator, "toggleButton");
        row->Add(extEnable);
        extSource = list(kExtSourceChoice, {"Input X", "Input Y", "Hub Expression"});
        row->Add(extSource);
        range = new wxtySpinCtrlDouble(this, kRangeSpin, "", wxDefaultPosition, wxSize(90, -1), 0, 0, 1023, 0, 1,
                                       "spinCtrlDouble");
        range->SetDigits(1);  // so a fraction reaches the kit, which cuts it
        row->Add(range);
        routing = list(kRoutingChoice, {"Auto", "Mono In", "Stereo In", "Dry Through"});
        row->Add(routing);
        SetSizer(row);
        InitKit(kPedal240Model, kBindings, HubForm::portThenSlot);
    }
    ~OneKnobTestEditor() override { CloseKit(); }

    using wxtyKitEditor::EditBlock;

    wxtyColorKnob* depth = nullptr;
    wxtyChoice* effect = nullptr;
    wxCheckBox* mixInvert = nullptr;
    wxtyToggleButton* extEnable = nullptr;
    wxtyChoice* extSource = nullptr;
    wxtySpinCtrlDouble* range = nullptr;
    wxtyChoice* routing = nullptr;
    std::vector<int> followUps;

protected:
    void OnBindingApplied(const ControlBinding& binding) override { followUps.push_back(binding.followUp); }

private:
    wxtyChoice* list(wxWindowID id, const std::vector<wxString>& items) {
        wxArrayString strings;
        for (const wxString& item : items) {
            strings.Add(item);
        }
        return new wxtyChoice(this, id, wxDefaultPosition, wxDefaultSize, strings, 0, wxDefaultValidator, "choice");
    }
};

using OneKnobEditor = orvel::test::EditorFrameFixture<OneKnobTestEditor>;

// Gives `window` the keyboard focus, waiting on the toolkit's focus events.
bool focus(wxFrame& frame, wxWindow& window) {
    frame.Raise();
    window.SetFocus();
    return orvel::test::waitForToolkit([&] { return window.HasFocus(); });
}

Bytes paramHead(int id, int value) {
    return {0x70, static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value & 0xFF)};
}

Bytes chunkReport(const Bytes& block) {
    Bytes report{0x76, 0x02, kExtChunkOffset, kExtChunkLength};
    report.insert(report.end(), block.begin() + kExtChunkOffset, block.begin() + kExtChunkOffset + kExtChunkLength);
    return report;
}

// The reports' first bytes, as long as the expected ones.
std::vector<Bytes> heads(const std::vector<orvel::sim::Report>& reports, const std::vector<Bytes>& expected) {
    std::vector<Bytes> got;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const std::size_t n = i < expected.size() ? expected[i].size() : reports[i].size();
        got.emplace_back(reports[i].begin(),
                         reports[i].begin() + static_cast<std::ptrdiff_t>(std::min(n, reports[i].size())));
    }
    return got;
}

Bytes pattern240(std::uint8_t seed, std::size_t size = kPedal240BlockSize) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 11);
    }
    return bytes;
}

// What one user action does to the block: the byte it touches before and
// after (the other bits of a sub-field byte kept, a replaced byte cleared).
struct KnobAction {
    const char* what;
    std::function<void(OneKnobTestEditor&)> act;
    int byte;
    std::uint8_t before;
    std::uint8_t after;
    bool chunk;  // the external-control chunk, else one parameter
    int paramId;
};

const std::vector<KnobAction>& actions() {
    static const std::vector<KnobAction> list{
        {"knob on a byte", [](OneKnobTestEditor& e) { turn(*e.depth, 200); }, 1, 5, 200, false, 1},
        {"list choice", [](OneKnobTestEditor& e) { choose(*e.effect, 3); }, 8, 0, 3, false, 8},
        {"check box", [](OneKnobTestEditor& e) { tick(*e.mixInvert, true); }, 10, 0, 1, false, 10},
        {"toggle button on bit 0, bits 1-7 kept", [](OneKnobTestEditor& e) { press(*e.extEnable, true); }, 29, 0xFA,
         0xFB, true, -1},
        {"toggle button off bit 0", [](OneKnobTestEditor& e) { press(*e.extEnable, false); }, 29, 0xFF, 0xFE, true, -1},
        {"choice on bits 5-7, bits 0-4 kept", [](OneKnobTestEditor& e) { choose(*e.extSource, 2); }, 29, 0x1B, 0x5B,
         true, -1},
        {"spin on a 16-bit field, low byte", [](OneKnobTestEditor& e) { spinTo(*e.range, 777.9); }, 38, 0, 777 & 0xFF,
         true, -1},
        {"choice replacing the routing byte", [](OneKnobTestEditor& e) { choose(*e.routing, 2); }, 28, 0x85, 0x02,
         false, 33},
    };
    return list;
}

void setByte(OneKnobTestEditor& editor, int byte, std::uint8_t value) {
    Bytes block = blockOf(editor);
    block[static_cast<std::size_t>(byte)] = value;
    std::copy(block.begin(), block.end(), editor.EditBlock().begin());
    editor.RefreshControls();
}

// ---- Direct ----

class OneKnobDirect : public OneKnobEditor {
protected:
    OneKnobDirect() {
        bed.device().queryDeviceInfo();  // names the model, as the device list does
        bed.transport().clearRecord();
    }
    Pedal240Bed bed{std::make_shared<orvel::sim::TY24XEmulator>(kPedal240Model)};
};

TEST_F(OneKnobDirect, EachControlStoresItsBitsAndSendsTheParameterOrTheChunk) {
    open(&bed.device());
    ASSERT_NE(editor->GetLink(), nullptr);
    for (const KnobAction& a : actions()) {
        SCOPED_TRACE(a.what);
        setByte(*editor, a.byte, a.before);
        editor->SetPresetEdited(false);
        bed.transport().clearRecord();

        a.act(*editor);
        editor->WaitForSends();
        const Bytes block = blockOf(*editor);
        EXPECT_EQ(block[static_cast<std::size_t>(a.byte)], a.after);
        const std::vector<Bytes> expected{a.chunk ? chunkReport(block) : paramHead(a.paramId, a.after)};
        EXPECT_EQ(heads(bed.sent(), expected), expected);
        EXPECT_TRUE(editor->IsPresetEdited());
    }
    // The 16-bit field took the spin's whole value, cut toward zero.
    EXPECT_EQ(editor->GetField("control_range"), 777);
    EXPECT_EQ(bed.emulator().editBuffer()[39], 777 >> 8);
}

TEST_F(OneKnobDirect, ABindingsFollowUpRunsAfterItsSendWithThePollDelay) {
    open(&bed.device());
    choose(*editor->effect, 2);
    EXPECT_EQ(editor->followUps, std::vector<int>{OneKnobTestEditor::kEffectFollowUp});
    EXPECT_EQ(editor->GetPollDelayMs(), OneKnobTestEditor::kEffectPollDelayMs);
    turn(*editor->depth, 9);  // no follow-up of its own
    EXPECT_EQ(editor->followUps.size(), 1u);
}

// Values the control cannot show leave it without a selection and stay in
// the block; a sub-field control shows its own bits alone.
TEST_F(OneKnobDirect, RefreshShowsOnlyWhatTheControlsHold) {
    open(nullptr);
    int events = 0;
    frame->Bind(wxEVT_CHOICE, [&](wxCommandEvent&) { ++events; });
    frame->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent&) { ++events; });
    frame->Bind(wxEVT_TOGGLEBUTTON, [&](wxCommandEvent&) { ++events; });
    frame->Bind(wxEVT_SPINCTRLDOUBLE, [&](wxSpinDoubleEvent&) { ++events; });

    struct Case {
        const char* what;
        std::uint8_t effect, routing, mode;
        int shownEffect, shownRouting, shownSource;
        bool enabled;
    };
    const Case cases[] = {
        {"in range", 3, 0x81, 0x41, 3, 1, 2, true},
        {"beyond every list", 200, 0x7F, 0xE0, wxNOT_FOUND, wxNOT_FOUND, wxNOT_FOUND, false},
        {"routing beyond its list, bit 7 clear", 1, 0x05, 0x20, 1, wxNOT_FOUND, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes block(kPedal240BlockSize);
        block[8] = c.effect;
        block[10] = 1;
        block[28] = c.routing;
        block[29] = c.mode;
        block[38] = 0xFF;  // 1023, low byte first
        block[39] = 0x03;
        editor->WriteBlock(block);
        EXPECT_EQ(blockOf(*editor), block);  // the block keeps what no control shows
        EXPECT_EQ(editor->effect->GetSelection(), c.shownEffect);
        EXPECT_EQ(editor->routing->GetSelection(), c.shownRouting);
        EXPECT_EQ(editor->extSource->GetSelection(), c.shownSource);
        EXPECT_EQ(editor->extEnable->GetValue(), c.enabled);
        EXPECT_TRUE(editor->mixInvert->GetValue());
        EXPECT_EQ(editor->range->GetValue(), 0x03FF);
    }
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(editor->IsPresetEdited());  // offline: nothing was sent
}

TEST_F(OneKnobDirect, AFocusedSpinIsNotRefreshed) {
    open(&bed.device());
    Bytes block(kPedal240BlockSize);
    block[38] = 100;
    editor->WriteBlock(block);
    ASSERT_EQ(editor->range->GetValue(), 100);

    ASSERT_TRUE(focus(*frame, *editor->range)) << "the spin control did not get the focus";
    block[38] = 200;
    editor->WriteBlock(block);
    EXPECT_EQ(editor->range->GetValue(), 100);
    EXPECT_EQ(editor->GetField("control_range"), 200);

    ASSERT_TRUE(focus(*frame, *editor->mixInvert));
    editor->RefreshControls();
    EXPECT_EQ(editor->range->GetValue(), 200);
}

// A newer chunk replaces one still queued; each carries the bytes of its
// moment, not the block's when it finally goes.
TEST_F(OneKnobDirect, QueuedChunksCoalesceAndKeepTheirOwnBytes) {
    open(&bed.device());
    std::unique_lock holdDevice(bed.device().m_ioMutex);
    spinTo(*editor->range, 100);
    editor->WaitUntilSending();  // the sender holds the first chunk
    spinTo(*editor->range, 200);
    spinTo(*editor->range, 300);
    EXPECT_EQ(editor->GetField("control_range"), 300);
    holdDevice.unlock();
    editor->WaitForSends();

    std::vector<int> ranges;
    for (const auto& report : bed.sent()) {
        if (report.size() > 4 + 10 && report[0] == 0x76) {
            ranges.push_back(report[4 + 9] | report[4 + 10] << 8);  // bytes 38-39 of the block
        }
    }
    EXPECT_EQ(ranges, (std::vector<int>{100, 300}));
}

TEST_F(OneKnobDirect, WholeBlockWritesMarkEditedOnlyWhenSent) {
    open(&bed.device());
    editor->WriteBlock(pattern240(3));
    editor->WaitForSends();
    EXPECT_TRUE(editor->IsPresetEdited());
    Bytes onPedal = bed.emulator().editBuffer();
    onPedal.resize(kPedal240BlockSize);
    EXPECT_EQ(onPedal, pattern240(3));
}

TEST_F(OneKnobDirect, AClosedPedalTakesNothingAndNothingIsMarkedEdited) {
    open(&bed.device());
    bed.device().m_isOpen = false;
    for (const KnobAction& a : actions()) {
        SCOPED_TRACE(a.what);
        setByte(*editor, a.byte, a.before);
        a.act(*editor);
        editor->WaitForSends();
        // The block still follows the control.
        EXPECT_EQ(editor->GetBlock()[static_cast<std::size_t>(a.byte)], a.after);
    }
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_FALSE(editor->IsPresetEdited());
    bed.device().m_isOpen = true;
}

TEST_F(OneKnobEditor, OfflineChangesOnlyTheBlock) {
    open(nullptr);
    for (const KnobAction& a : actions()) {
        SCOPED_TRACE(a.what);
        setByte(*editor, a.byte, a.before);
        a.act(*editor);
        EXPECT_EQ(editor->GetBlock()[static_cast<std::size_t>(a.byte)], a.after);
    }
    editor->WriteBlock(pattern240(4));
    EXPECT_FALSE(editor->IsPresetEdited());
}

// ---- Through the hub ----

class OneKnobHub : public OneKnobEditor {
protected:
    static constexpr int kPort = 1;
    static constexpr int kChannel = 6;
    static constexpr int kPortCode = kPedal240Model - 200;

    // The editor behind the hub with the port, the slot, both or neither set,
    // linked as the main window links it: the slot's settings shown, the
    // pedal read through the port.
    OneKnobTestEditor* openOnHub(bool withPort, bool withSlot) {
        open(&hub.hub(), [&](OneKnobTestEditor& e) {
            scene.bind(e);
            if (!withPort) {
                e.m_hubPortIndex = -1;
            }
            if (!withSlot) {
                e.m_hubSceneSlot = -1;
            }
        });
        orvel::test::linkAsTheWindowDoes(*editor);
        return editor;
    }

    Bytes slotBytes() const {
        const auto params = document.slot(0)->parameters();
        return {params.begin(), params.end()};
    }

    orvel::test::HubScene scene{kPedal240Model, kPort, kChannel, kPedal240BlockSize};
    orvel::sim::EmulatedHub& hub = scene.hub;
    HubSceneDocument& document = scene.document;
};

TEST_F(OneKnobHub, ChangesPassThroughThePortAndGoIntoTheSlotAsEachIsSet) {
    struct Case {
        const char* what;
        bool port, slot;
    };
    const Case cases[] = {{"port and slot", true, true}, {"port alone", true, false}, {"slot alone", false, true}};
    // The pedal keeps each parameter passed through to it where it keeps that parameter, and a whole record written.
    Bytes onPedal = hub.pedal(kPort).settings;
    for (const Case& c : cases) {
        for (const KnobAction& a : actions()) {
            SCOPED_TRACE(std::string(c.what) + ": " + a.what);
            openOnHub(c.port, c.slot);
            ASSERT_TRUE(editor->IsHubBound());
            if (c.port) {
                EXPECT_EQ(blockOf(*editor), onPedal) << "the link's read";
            }
            setByte(*editor, a.byte, a.before);
            document.slot(0)->copyParametersFrom(blockOf(*editor));  // as the linked editor's block
            document.slot(0)->midiChannel = 0;
            document.setModified(false);
            editor->SetPresetEdited(false);
            const auto throughBefore = hub.passThroughs().size();
            const Bytes slotBefore = slotBytes();

            a.act(*editor);
            editor->WaitForSends();
            const Bytes block = blockOf(*editor);
            EXPECT_EQ(block[static_cast<std::size_t>(a.byte)], a.after);

            auto through = hub.passThroughs();
            through.erase(through.begin(), through.begin() + static_cast<std::ptrdiff_t>(throughBefore));
            if (!a.chunk && c.port) {
                ASSERT_EQ(through.size(), 1u);
                EXPECT_EQ(through[0].command, 0x71);
                EXPECT_EQ(through[0].portCode, kPortCode);
                EXPECT_EQ(through[0].midiChannel, kChannel);
                EXPECT_EQ(through[0].paramId, a.paramId);
                EXPECT_EQ(through[0].value, a.after);
            } else {
                EXPECT_TRUE(through.empty());
            }
            // With port and slot the chunk goes as the slot's whole record;
            // with a port alone into the pedal's own record.
            const bool recordWritten = a.chunk && c.port && c.slot;
            if (recordWritten) {
                EXPECT_EQ(document.slot(0)->midiChannel, kChannel);
                onPedal = slotBytes();
            } else if (a.chunk && c.port) {
                const orvel::EditorModelRow& row = *editor->GetModelRow();
                for (int i = row.chunkOffset; i < row.chunkOffset + row.chunkLength; ++i) {
                    onPedal[static_cast<std::size_t>(i)] = block[static_cast<std::size_t>(i)];
                }
            }
            for (const auto& pass : through) {
                orvel::sim::applyHubParam(kPedal240Model, pass.paramId, pass.value, onPedal);
            }
            EXPECT_EQ(hub.pedal(kPort).settings, onPedal);
            EXPECT_EQ(slotBytes(), c.slot ? block : slotBefore);
            EXPECT_EQ(document.isModified(), c.slot);
            EXPECT_EQ(editor->IsPresetEdited(), c.slot);
            frame->Destroy();
            frame = nullptr;
            wxTheApp->ProcessIdle();
            // The next case's pedal starts from the same settings.
            hub.unplugPedal(kPort);
            hub.plugPedal({.port = kPort, .productId = kPedal240Model, .midiChannel = kChannel, .settings = onPedal});
        }
    }
}

TEST_F(OneKnobHub, AClosedHubTakesNothingAndTheSlotStaysAsItIs) {
    openOnHub(true, true);
    hub.hub().m_isOpen = false;
    document.setModified(false);
    editor->SetPresetEdited(false);
    const Bytes slotBefore = slotBytes();
    const auto throughBefore = hub.passThroughs().size();
    for (const KnobAction& a : actions()) {
        SCOPED_TRACE(a.what);
        a.act(*editor);
        editor->WaitForSends();
    }
    EXPECT_EQ(hub.passThroughs().size(), throughBefore);
    EXPECT_EQ(slotBytes(), slotBefore);
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(editor->IsPresetEdited());
    hub.hub().m_isOpen = true;
}

TEST_F(OneKnobHub, OnlyABindingThatAsksTellsTheHubEditor) {
    openOnHub(true, true);
    int notices = 0;
    frame->Bind(wxEVT_EDITOR_HUB_PEDAL_CHANGED, [&](wxCommandEvent&) { ++notices; });
    turn(*editor->depth, 40);
    spinTo(*editor->range, 12);
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(notices, 0);
    choose(*editor->effect, 1);
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(notices, 1);
}

// A whole block behind the hub never goes as a pedal-class command to the
// hub object: it goes into the slot and, with a port, as the pedal's record.
TEST_F(OneKnobHub, WholeBlocksGoIntoTheSlotAndAsTheRecord) {
    struct Case {
        const char* what;
        bool port, slot;
    };
    const Case cases[] = {{"port and slot", true, true}, {"port alone", true, false}, {"slot alone", false, true}};
    const Bytes onPedal = hub.pedal(kPort).settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(c.port, c.slot);
        document.setModified(false);
        hub.transport().clearRecord();

        orvel::PresetDocument file;
        {
            OneKnobTestEditor offline(frame);
            offline.WriteBlock(pattern240(9));
            offline.SavePresetXml(file.xml(), file.create(kPedal240Model));
        }
        editor->LoadPresetXml(file.preset());
        editor->WaitForSends();
        const Bytes block = blockOf(*editor);
        EXPECT_EQ(block[1], pattern240(9)[1]);
        EXPECT_EQ(hub.pedal(kPort).settings, c.port && c.slot ? block : onPedal);
        if (c.slot) {
            EXPECT_EQ(slotBytes(), block);
        }
        EXPECT_EQ(document.isModified(), c.slot);
        EXPECT_EQ(editor->IsPresetEdited(), c.slot);
        for (const auto& report : hub.sent()) {
            EXPECT_TRUE(report.empty() || report[0] != 0x76) << "an edit-buffer write reached the hub";
        }
        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
        hub.unplugPedal(kPort);
        hub.plugPedal({.port = kPort, .productId = kPedal240Model, .midiChannel = kChannel, .settings = onPedal});
    }
}

// With a port the hub's record replaces the scene slot whole: its engaged
// state and firmware too, not only the settings.
TEST_F(OneKnobHub, AReadWithAPortReplacesTheSlotWhole) {
    openOnHub(true, true);
    hub.unplugPedal(kPort);
    hub.plugPedal({.port = kPort,
                   .productId = kPedal240Model,
                   .midiChannel = kChannel,
                   .firmwareMinor = 23,
                   .engaged = 0,
                   .settings = pattern240(5)});
    std::thread poller([&] { editor->ReadDevicePreset(); });
    poller.join();
    EXPECT_EQ(document.slot(0)->engaged, 1);  // only the GUI thread applies it
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor), pattern240(5));
    EXPECT_EQ(slotBytes(), pattern240(5));
    EXPECT_EQ(document.slot(0)->engaged, 0);
    EXPECT_EQ(document.slot(0)->firmwareMinor, 23);
    EXPECT_EQ(editor->depth->GetValue(), pattern240(5)[1]);
}

TEST_F(OneKnobHub, AFailedReadChangesNothing) {
    openOnHub(true, true);
    const Bytes before = blockOf(*editor);
    const HUB_PEDAL_DATA slotBefore = *document.slot(0);
    hub.unplugPedal(kPort);
    hub.plugPedal({.port = kPort, .productId = kPedal240Model, .midiChannel = kChannel, .settings = pattern240(7)});
    hub.injectFault(orvel::sim::Fault::noReply());
    editor->ReadDevicePreset();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor), before);
    EXPECT_EQ(*document.slot(0), slotBefore);
}

// Without a port the block comes from the slot, never more than the block
// holds nor more than the slot's count says.
TEST_F(OneKnobHub, WithoutAPortTheBlockComesFromTheSlotBounded) {
    struct Case {
        const char* what;
        std::uint8_t count;
        std::size_t copied;
    };
    const Case cases[] = {
        {"the record's size", kPedal240BlockSize, kPedal240BlockSize},
        {"a count beyond the block", HUB_PEDAL_DATA::kParamCapacity, kPedal240BlockSize},
        {"a shorter count", 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openOnHub(false, true);
        const Bytes before = blockOf(*editor);
        HUB_PEDAL_DATA& slot = *document.slot(0);
        const Bytes settings = pattern240(13, HUB_PEDAL_DATA::kParamCapacity);
        std::copy(settings.begin(), settings.end(), slot.params.begin());
        slot.paramCount = c.count;

        editor->ReadDevicePreset();
        orvel::test::flushToolkitEvents();
        Bytes expected = before;
        std::copy_n(settings.begin(), c.copied, expected.begin());
        EXPECT_EQ(blockOf(*editor), expected);
        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
    }
}

// Without a scene document the pedal on its port is still read and takes
// single parameters; the chunk and a whole block have no slot record to go
// as, so they change the block alone, and nothing is marked edited.
// No scene document at all: the pedal on its port is still read, takes the
// parameters passed through and the chunk into its own record; a whole block
// has no record of the scene's to go as and changes the page alone.
TEST_F(OneKnobHub, NoSceneDocumentStillReadsAndTakesParametersAndTheChunk) {
    open(&hub.hub(), [&](OneKnobTestEditor& e) {
        scene.bind(e);
        e.m_sceneDocument = nullptr;
    });
    const Bytes onPedal = hub.pedal(kPort).settings;
    orvel::test::linkAsTheWindowDoes(*editor);
    EXPECT_EQ(blockOf(*editor), onPedal);

    spinTo(*editor->range, 50);
    editor->WaitForSends();
    EXPECT_EQ(hub.pedal(kPort).settings, blockOf(*editor)) << "the chunk";
    const Bytes withChunk = hub.pedal(kPort).settings;
    hub.transport().clearRecord();
    editor->WriteBlock(pattern240(2));
    editor->WaitForSends();
    EXPECT_TRUE(hub.sent().empty());
    EXPECT_EQ(hub.pedal(kPort).settings, withChunk);
    EXPECT_EQ(blockOf(*editor), pattern240(2));

    const auto throughBefore = hub.passThroughs().size();
    turn(*editor->depth, 40);
    editor->WaitForSends();
    const auto through = hub.passThroughs();
    ASSERT_EQ(through.size(), throughBefore + 1);
    EXPECT_EQ(through.back().paramId, 1);
    EXPECT_EQ(through.back().value, 40);
}

// ---- Editors that ask for checked whole-block writes and port-less sends ----

// As the filter pedal's editor asks: the preset is marked edited only once
// the pedal took a whole block, and behind the hub the pass-through goes out
// also when the frame knows no port for the pedal.
class CheckedOneKnobTestEditor : public OneKnobTestEditor {
public:
    using OneKnobTestEditor::OneKnobTestEditor;

protected:
    bool BlockWritesMarkEditedWhenWritten() const override { return true; }
    bool HubSendsWithoutPort() const override { return true; }
};

class CheckedDirect : public orvel::test::EditorFrameFixture<CheckedOneKnobTestEditor> {
protected:
    CheckedDirect() {
        bed.device().queryDeviceInfo();
        bed.transport().clearRecord();
    }
    Pedal240Bed bed{std::make_shared<orvel::sim::TY24XEmulator>(kPedal240Model)};
};

TEST_F(CheckedDirect, AWholeBlockIsMarkedEditedOnlyOnceThePedalTookIt) {
    open(&bed.device());
    editor->WriteBlock(pattern240(3));
    // The mark waits for the write, which the sender does after this returns.
    EXPECT_FALSE(editor->IsPresetEdited());
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(editor->IsPresetEdited());
    Bytes onPedal = bed.emulator().editBuffer();
    onPedal.resize(kPedal240BlockSize);
    EXPECT_EQ(onPedal, pattern240(3));

    // A write the pedal refuses marks nothing; the block keeps what the user
    // chose, and the next poll shows what the pedal holds.
    editor->SetPresetEdited(false);
    bed.transport().failWriteAfter(bed.path(), 0);
    editor->WriteBlock(pattern240(5));
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_FALSE(editor->IsPresetEdited());
    EXPECT_EQ(blockOf(*editor), pattern240(5));
}

class CheckedHub : public orvel::test::EditorFrameFixture<CheckedOneKnobTestEditor> {
protected:
    static constexpr int kPort = 1;
    static constexpr int kChannel = 6;
    orvel::test::HubScene scene{kPedal240Model, kPort, kChannel, kPedal240BlockSize};
};

TEST_F(CheckedHub, APedalWithoutAKnownPortStillTakesThePassThrough) {
    open(&scene.hub.hub(), [&](CheckedOneKnobTestEditor& e) {
        scene.bind(e);
        e.m_hubPortIndex = -1;
    });
    const auto before = scene.hub.passThroughs().size();
    turn(*editor->depth, 40);
    editor->WaitForSends();
    const auto through = scene.hub.passThroughs();
    ASSERT_EQ(through.size(), before + 1);
    EXPECT_EQ(through.back().portCode, kPedal240Model - 200);
    EXPECT_EQ(through.back().midiChannel, kChannel);
    EXPECT_EQ(through.back().paramId, 1);
    EXPECT_EQ(through.back().value, 40);
    // The slot holding the model takes the block as before.
    const auto params = scene.document.slot(0)->parameters();
    EXPECT_EQ(Bytes(params.begin(), params.end()), blockOf(*editor));
    EXPECT_TRUE(editor->IsPresetEdited());
}

}  // namespace
