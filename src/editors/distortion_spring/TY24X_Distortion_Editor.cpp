/*
 * Ties the distortion panel's controls to one preset block and to the pedal or hub slot behind it.
 * A constant table tells the kit base class which block field and parameter a control edits; edits
 * that need more come back through OnBindingApplied, which repeats linked left-channel changes on
 * the right and redraws the value labels. The external-control source and the channel copies don't
 * fit the table, so their handlers edit the block themselves and then send it or refresh. The
 * controls have to be built before the kit is initialised, and the device set before the opening
 * read. Labels are computed from the knobs, so the knobs must be current before an updater runs.
 */
#include "editors/distortion_spring/TY24X_Distortion_Editor.h"

#include "editors/distortion_spring/DistortionLabels.h"
#include "editors/distortion_spring/KnobBinding.h"

#include "device/HubSceneRecords.h"
#include "device/wxtyUsbDevice.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ChoiceSelection.h"
#include "editors/kit/SpinTextCommit.h"
#include "editors/kit/TraceLines.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/tglbtn.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::DistortionControls;
using orvel::SendForm;
using orvel::distortion_spring::knob;

wxIMPLEMENT_DYNAMIC_CLASS(TY24X_Distortion_Editor, wxtyEditorBase);

// clang-format off
wxBEGIN_EVENT_TABLE(TY24X_Distortion_Editor, wxtyKitEditor)
    EVT_BUTTON(TY24X_Distortion_Editor::kCopy1To2, TY24X_Distortion_Editor::OnCopyChannel1To2)
    EVT_TOGGLEBUTTON(TY24X_Distortion_Editor::kLinkChannels, TY24X_Distortion_Editor::OnLinkChannels)
    EVT_BUTTON(TY24X_Distortion_Editor::kCopy2To1, TY24X_Distortion_Editor::OnCopyChannel2To1)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {
    using Editor = TY24X_Distortion_Editor;

    // A binding whose change the editor follows up (link, labels, highlights);
    // OnBindingApplied tells them apart by the control.
    constexpr int kFollowUp = 1;

    // The follow-up is an argument because just the left engine needs one: a linked left choice
    // has to be repeated on the right, while no label here depends on either engine.
    constexpr ControlBinding engine(wxWindowID id, std::string_view key, int paramId, int followUp) {
        return {.controlId = id,
                .control = BoundControl::listChoice,
                .key = key,
                .paramId = paramId,
                .notifiesHubPedal = true,
                .followUp = followUp};
    }
    // A field of a packed byte that has a parameter id of its own: only the
    // field's value is sent.
    constexpr ControlBinding field(wxWindowID id, BoundControl control, std::string_view key, int paramId) {
        // The value sent is not the byte that holds it, so a scene slot can't store it directly;
        // StoreParamInSceneSlot fetches the byte from the block for these ids.
        return {.controlId = id, .control = control, .key = key, .paramId = paramId};
    }
    // A field of a packed byte whose parameter is the byte: the byte is sent.
    constexpr ControlBinding inByte(wxWindowID id, BoundControl control, std::string_view key, int paramId,
                                    int followUp = 0) {
        // Rows may share an id this way: the three bass rows under 31 send the same byte, each
        // with its neighbours' bits in it.
        return {.controlId = id,
                .control = control,
                .key = key,
                .paramId = paramId,
                .followUp = followUp,
                .sendsWholeByte = true};
    }
    // A setting of the external-control bytes: the bytes go as one write.
    constexpr ControlBinding external(wxWindowID id, BoundControl control, std::string_view key, int followUp = 0) {
        // No paramId is given, as these settings are not sent by parameter id.
        return {.controlId = id, .control = control, .key = key, .form = SendForm::chunk, .followUp = followUp};
    }

    // Parameter ids 6 and 19 (bytes 6 and 19) are never sent: no row names them.
    // The external-control source is no row either: its handler sets the range
    // and minimum to the source's defaults before the one write.
    constexpr auto kBindings = std::to_array<ControlBinding>({
        engine(Editor::kLeftEngine, "left_distortion_engine", 4, kFollowUp),
        knob(Editor::kLeftDrive, "left_drive", 2, kFollowUp),
        knob(Editor::kLeftOutput, "left_output", 3, kFollowUp),
        knob(Editor::kLeftVoice, "left_voice", 0, kFollowUp),
        knob(Editor::kLeftVoiceFrequency, "left_voice_frequency", 1, kFollowUp),
        knob(Editor::kLeftDriveBalance, "left_drive_balance", 7, kFollowUp),
        knob(Editor::kLeftDriveMaximum, "left_drive_maximum", 8, kFollowUp),
        knob(Editor::kLeftCleanMix, "left_clean_mix", 5, kFollowUp),
        knob(Editor::kLeftBassLevel, "left_bass_level", 10, kFollowUp),
        knob(Editor::kLeftMidALevel, "left_mid_a_level", 11, kFollowUp),
        knob(Editor::kLeftMidBLevel, "left_mid_b_level", 12, kFollowUp),
        knob(Editor::kLeftTrebleLevel, "left_treble_level", 9, kFollowUp),

        engine(Editor::kRightEngine, "right_distortion_engine", 17, 0),
        knob(Editor::kRightDrive, "right_drive", 15),
        knob(Editor::kRightOutput, "right_output", 16),
        knob(Editor::kRightVoice, "right_voice", 13),
        knob(Editor::kRightVoiceFrequency, "right_voice_frequency", 14),
        knob(Editor::kRightDriveBalance, "right_drive_balance", 20),
        knob(Editor::kRightDriveMaximum, "right_drive_maximum", 21),
        knob(Editor::kRightCleanMix, "right_clean_mix", 18),
        knob(Editor::kRightBassLevel, "right_bass_level", 23, kFollowUp),
        knob(Editor::kRightMidALevel, "right_mid_a_level", 24, kFollowUp),
        knob(Editor::kRightMidBLevel, "right_mid_b_level", 25, kFollowUp),
        knob(Editor::kRightTrebleLevel, "right_treble_level", 22, kFollowUp),

        knob(Editor::kBassShelfFrequency, "bass_shelf_frequency", 30, kFollowUp),
        knob(Editor::kMidAFrequency, "mid_a_frequency", 32, kFollowUp),
        knob(Editor::kMidAQ, "mid_a_q", 33, kFollowUp),
        knob(Editor::kMidBFrequency, "mid_b_frequency", 34, kFollowUp),
        knob(Editor::kMidBQ, "mid_b_q", 35, kFollowUp),
        knob(Editor::kTrebleShelfFrequency, "treble_shelf_frequency", 28, kFollowUp),

        inByte(Editor::kBassCutFilterType, BoundControl::listChoice, "bass_cut_filter_type", 31),
        inByte(Editor::kBassShelfSlope, BoundControl::listChoice, "bass_shelf_slope", 31),
        inByte(Editor::kBassBoostRolloff, BoundControl::slider, "bass_boost_rolloff", 31),
        inByte(Editor::kTrebleCutFilterType, BoundControl::listChoice, "treble_cut_filter_type", 29),
        inByte(Editor::kTrebleShelfSlope, BoundControl::listChoice, "treble_shelf_slope", 29),
        inByte(Editor::kTrebleBoostRolloff, BoundControl::slider, "treble_boost_rolloff", 29),
        inByte(Editor::kTrebleBoostMaximum, BoundControl::listChoice, "treble_boost_maximum", 29, kFollowUp),

        knob(Editor::kLowCutFilter, "low_cut_filter", 36, kFollowUp),
        knob(Editor::kCleanHighCut, "clean_high_cut_filter", 27, kFollowUp),

        field(Editor::kNoiseGate, BoundControl::toggleButton, "noise_gate", 39),
        field(Editor::kFilterGateMode, BoundControl::listChoice, "filter_gate_mode", 38),
        knob(Editor::kNoiseGateThreshold, "noise_gate_threshold", 26),

        field(Editor::kIoRoutingOption, BoundControl::listChoice, "io_routing_option", 37),
        field(Editor::kExternalSwitchMode, BoundControl::listChoice, "external_switch_mode", 41),
        field(Editor::kExternalSwitchControlOption, BoundControl::listChoice, "external_switch_control_option", 42),
        inByte(Editor::kBassCleanKnobAssign, BoundControl::listChoice, "bass_clean_knob_assign", 40),
        inByte(Editor::kTrebleKnobAssign, BoundControl::listChoice, "treble_knob_assign", 40),

        external(Editor::kExtControlEnable, BoundControl::toggleButton, "ext_control_enable"),
        external(Editor::kExtControlDest, BoundControl::listChoice, "ext_control_destination"),
        external(Editor::kControlRange, BoundControl::spin, "control_range"),
        external(Editor::kControlMin, BoundControl::spin, "control_min"),
        external(Editor::kExtMin0, BoundControl::knob, "extmin_0", kFollowUp),
        external(Editor::kExtMax0, BoundControl::knob, "extmax_0", kFollowUp),
        external(Editor::kExtMin1, BoundControl::knob, "extmin_1", kFollowUp),
        external(Editor::kExtMax1, BoundControl::knob, "extmax_1", kFollowUp),
        external(Editor::kExtMin2, BoundControl::knob, "extmin_2", kFollowUp),
        external(Editor::kExtMax2, BoundControl::knob, "extmax_2", kFollowUp),
        external(Editor::kExtMin3, BoundControl::knob, "extmin_3", kFollowUp),
        external(Editor::kExtMax3, BoundControl::knob, "extmax_3", kFollowUp),
    });

    // The right control of the same role as each left one.
    constexpr std::array<std::pair<wxWindowID, wxWindowID>, 12> kLinkedRight{{
        {Editor::kLeftEngine, Editor::kRightEngine},
        {Editor::kLeftDrive, Editor::kRightDrive},
        {Editor::kLeftOutput, Editor::kRightOutput},
        {Editor::kLeftVoice, Editor::kRightVoice},
        {Editor::kLeftVoiceFrequency, Editor::kRightVoiceFrequency},
        {Editor::kLeftDriveBalance, Editor::kRightDriveBalance},
        {Editor::kLeftDriveMaximum, Editor::kRightDriveMaximum},
        {Editor::kLeftCleanMix, Editor::kRightCleanMix},
        {Editor::kLeftBassLevel, Editor::kRightBassLevel},
        {Editor::kLeftMidALevel, Editor::kRightMidALevel},
        {Editor::kLeftMidBLevel, Editor::kRightMidBLevel},
        {Editor::kLeftTrebleLevel, Editor::kRightTrebleLevel},
    }};

    // The external-control bytes and the parts of the block the copy buttons move.
    constexpr int kExtControlByte = 40;
    constexpr int kControlRangeByte = 49;
    constexpr int kControlMinByte = 51;
    // The source fills the top three bits of its byte: the mask is 0x07 << 5 = 0xE0, so sources 0
    // to 7 fit. The low five bits are not the source's and must survive a change of it.
    constexpr int kSourceShift = 5;
    constexpr int kSourceMask = 0x07 << kSourceShift;
    // Left is bytes 0 to 12 and right bytes 13 to 25, laid out alike: byte n on the left matches n
    // + 13 on the right, as with left_drive at 2 and right_drive at 15. Copying a channel as one
    // run of bytes depends on this.
    constexpr int kLeftChannelByte = 0;
    constexpr int kRightChannelByte = 13;
    constexpr int kChannelBytes = 13;

    // A model of 244 to 246 given by the caller wins. Otherwise the device's own model counts if
    // it lies in that range, and 244 is the fallback, also for a null device.
    int modelFor(const wxtyUsbDevice* device, int model) {
        if (model >= 244 && model <= 246) {
            return model;
        }
        // Loaded once into a local, so the value tested is the value returned even if the device's
        // model changes in between.
        const int deviceModel = device != nullptr ? device->m_model.load() : 0;
        return deviceModel >= 244 && deviceModel <= 246 ? deviceModel : 244;
    }

}  // namespace

// The table is a namespace-scope constant, so the span stays valid for the whole run.
std::span<const ControlBinding> TY24X_Distortion_Editor::bindings() { return kBindings; }

// Finds where a hub scene slot keeps a parameter. Ids and positions agree up to 25; position 26 is
// the packed byte of ids 38 and 39, so ids 26 to 36 move up by one, and noise_gate_threshold, id
// 26, sits at 27. The flag in the result tells whether the id names just one field of the byte
// there.
std::optional<TY24X_Distortion_Editor::SlotByte> TY24X_Distortion_Editor::sceneSlotByteOf(int paramId) {
    if ((paramId >= 0 && paramId <= 18) || (paramId >= 20 && paramId <= 25)) {
        return SlotByte{paramId, false};
    }
    if (paramId >= 26 && paramId <= 36) {
        return SlotByte{paramId + 1, false};
    }
    switch (paramId) {
        case 37:
        case 41:
        case 42:
            // Three ids share this byte. Storing one field's value as the byte would wipe the
            // other two, hence the packed flag.
            return SlotByte{39, true};
        case 38:
        case 39:
            return SlotByte{26, true};
        case 40:
            // Two controls live in this byte as well, but their rows send the whole byte, so the
            // value can be stored as it comes and is not flagged.
            return SlotByte{38, false};
        default:
            return std::nullopt;
    }
}

// wxWidgets' dynamic class support creates the object through this constructor; no control exists
// until Create is called.
TY24X_Distortion_Editor::TY24X_Distortion_Editor() = default;

TY24X_Distortion_Editor::TY24X_Distortion_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style, wxtyUsbDevice* device, int model) {
    // Create runs before SetDevice and is given no device, so the model is settled here. When
    // Create calls modelFor again, the number is already in range and passes through unchanged.
    Create(parent, id, pos, size, style, modelFor(device, model));
    SetDevice(device);
    CreateHubHeader();
    // The hub reports its own model: its editors keep the labels they were made with.
    orvel::applyDistortionAssignLabels(m_controls, device != nullptr ? device->m_model.load() : 0);
    if (device == nullptr) {
        // Offline nothing is read: show the block a save would write, not
        // the builder's start values.
        RefreshControls();
    }
    // Comes last, since what is read has to land in a block and in controls that are ready by now.
    ReadPedalAtOpen();
}

// CloseKit is called here and not left to the base destructor, where virtual calls would no longer
// reach this class's overrides and its members would be gone.
TY24X_Distortion_Editor::~TY24X_Distortion_Editor() { CloseKit(); }

bool TY24X_Distortion_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style, int model) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    // Has to come before the lines below: the kit's table refers to these windows by id, and the
    // spin setup goes straight through the pointers.
    m_controls = orvel::buildDistortionControls(*this);
    Centre(wxBOTH);
    // The block starts zero-filled, so a save before any read or load is defined.
    InitKit(modelFor(nullptr, model), kBindings, HubForm::portThenSlot);
    // The source choice has no row in the table, so its event is connected by hand; without this,
    // picking a source would leave the block unchanged.
    Bind(wxEVT_CHOICE, &TY24X_Distortion_Editor::OnExtControlSourceChanged, this, kExtControlSource);
    // The two spins work in whole numbers and start at 1023 and 0. These are start values for the
    // display and are not written to the block here; a refresh replaces them with what the block
    // holds.
    m_controls.control_range->SetDigits(0);
    m_controls.control_range->SetIncrement(1);
    m_controls.control_range->SetValue(1023);
    m_controls.control_min->SetDigits(0);
    m_controls.control_min->SetIncrement(1);
    m_controls.control_min->SetValue(0);
    orvel::SpinTextCommit::attach(*this);
    Layout();
    return true;
}

wxWindow* TY24X_Distortion_Editor::GetScrolledWindow() { return m_controls.scrolledWindow; }

// ---- Preset documents ----

void TY24X_Distortion_Editor::LoadPresetXml(rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    // Held until the method returns, so a poll can't bring in another block between the copy below
    // and the write.
    PollingPause pause(*this);
    const auto current = GetBlock();
    // The preset is read over a copy of the current block. The reader therefore starts from the
    // present values, and the live block stays as it is until WriteLoadedBlock.
    std::vector<std::uint8_t> block(current.begin(), current.end());
    readDistortionPresetXml(node, block);
    // The block, the controls, then the write the device takes (none for a
    // pedal that is not open).
    WriteLoadedBlock(block);
}

void TY24X_Distortion_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    // The block is what gets saved, not the widgets, so an edit that reached a control but not the
    // block would be lost from the preset.
    writeDistortionPresetXml(document, node, GetBlock());
}

// ---- Sends ----

void TY24X_Distortion_Editor::SendParameter(int paramId, int value) {
    // Sends one parameter on its own. For ids 29, 31 and 40, whose parameter is a whole byte, the
    // value has to be that byte and not a single field of it.
    SendParam(orvel::ParamSend{SendForm::param, paramId, 0, value});
}

void TY24X_Distortion_Editor::SendExternalControl() { SendChunk(); }

// Carries a parameter send over into the hub's scene slot. An id without a position there leaves
// the slot untouched and writes no trace line.
void TY24X_Distortion_Editor::StoreParamInSceneSlot(HUB_PEDAL_DATA& slot, const orvel::ParamSend& send) {
    const std::optional<SlotByte> where = sceneSlotByteOf(send.paramId);
    if (!where) {
        return;
    }
    const auto position = static_cast<std::size_t>(where->position);
    // Two limits apply: the slot's own count and the size of its array. With a paramCount of 30, a
    // send for id 40 (position 38) stores nothing, yet the trace line below is still written.
    if (position < std::min<std::size_t>(slot.paramCount, slot.params.size())) {
        const auto block = GetBlock();
        // For a packed id send.value is one field, so the byte is taken from the block at the same
        // index, which must hold the edit already. A noise_gate change thus stores byte 26
        // together with the filter_gate_mode bits. Other ids store the low eight bits of the
        // value.
        slot.params[position] =
            where->packed && position < block.size() ? block[position] : static_cast<std::uint8_t>(send.value & 0xFF);
    }
    orvel::trace_lines::write(send.paramId, where->position);
}

// ---- Handlers ----

void TY24X_Distortion_Editor::OnBindingApplied(const ControlBinding& binding) {
    const wxWindowID id = binding.controlId;
    const auto linked =
        std::find_if(kLinkedRight.begin(), kLinkedRight.end(), [id](const auto& pair) { return pair.first == id; });
    // The value is fetched by the binding's key, so engines and knobs are handled alike. The right
    // side is set before the switch below because the band updaters read the right knobs too.
    if (linked != kLinkedRight.end() && m_controls.link_channels->GetValue()) {
        RepeatOnRight(linked->second, GetField(binding.key, binding.keyIndex));
    }
    // Cases are grouped by what a text depends on: a level's label is computed from its band's
    // frequency as well, so moving a frequency knob redraws the levels of both channels.
    switch (id) {
        case kLeftBassLevel:
        case kRightBassLevel:
        case kBassShelfFrequency:
            UpdateBassLabels();
            break;
        case kLeftMidALevel:
        case kRightMidALevel:
        case kMidAFrequency:
            UpdateMidALabels();
            break;
        case kMidAQ:
            UpdateMidAQLabel();
            break;
        case kLeftMidBLevel:
        case kRightMidBLevel:
        case kMidBFrequency:
            UpdateMidBLabels();
            break;
        case kMidBQ:
            UpdateMidBQLabel();
            break;
        case kLeftTrebleLevel:
        case kRightTrebleLevel:
        case kTrebleShelfFrequency:
        // Not a knob of the band, but trebleLevelLabel takes the chosen maximum, so both level
        // texts change with it.
        case kTrebleBoostMaximum:
            UpdateTrebleLabels();
            break;
        case kLowCutFilter:
            UpdateLowCutLabel();
            break;
        case kCleanHighCut:
            UpdateCleanHighCutLabel();
            break;
        default:
            // Relies on the ids running minimum, maximum, column by column. Halving the offset
            // then gives the column: kExtMax2 is 5 past kExtMin0, and 5 / 2 = 2. Other ids with a
            // follow-up but no label, such as kLeftDrive, end here and do nothing more.
            if (id >= kExtMin0 && id <= kExtMax3) {
                UpdateExtHighlight((id - kExtMin0) / 2);
            }
            break;
    }
}

// Moves the right widget, then applies the value under the right control's id, so it is the right
// row's key and parameter id that count.
void TY24X_Distortion_Editor::RepeatOnRight(wxWindowID rightId, std::int64_t value) {
    if (rightId == kRightEngine) {
        // The engine is the one choice among the linked pairs; the other eleven are knobs.
        orvel::setCheckedSelection(*m_controls.right_engine, static_cast<int>(value));
    } else if (auto* knob = dynamic_cast<wxtyColorKnob*>(m_controls.scrolledWindow->FindWindow(rightId))) {
        // Reached only if the id finds a colour knob. If it doesn't, no widget moves, but the
        // value is still applied below.
        knob->SetValue(static_cast<double>(value));
    }
    // Runs after the widget has moved, because a label update that follows reads the knob. Right
    // ids never appear as the first of a pair in kLinkedRight, so this can't set off another
    // repeat.
    ApplyControlValue(rightId, value);
}

void TY24X_Distortion_Editor::OnExtControlSourceChanged(wxCommandEvent& event) {
    // Lets other handlers of the same choice event run as well.
    event.Skip();
    const int source = m_controls.ext_control_source->GetSelection();
    // With nothing selected wxWidgets returns wxNOT_FOUND, -1, which shifted and masked would set
    // all three source bits.
    if (source < 0) {
        return;
    }
    std::span<std::uint8_t> block = EditBlock();
    // Replaces the source bits and keeps the rest: source 3 in a byte of 0x25 gives (0x25 & 0x1F)
    // | 0x60 = 0x65.
    block[kExtControlByte] =
        static_cast<std::uint8_t>((block[kExtControlByte] & ~kSourceMask) | ((source << kSourceShift) & kSourceMask));
    // The spins and the block are passed together, so that the numbers shown and the bytes stored
    // change in the same step.
    orvel::applyExtControlDefaults(source, *m_controls.control_range, *m_controls.control_min, block, kControlRangeByte,
                                   kControlMinByte);
    // The send takes no values of its own, so it has to follow both edits of the block.
    SendExternalControl();
}

// A copy is a single act: it neither needs the link toggle nor changes it.
void TY24X_Distortion_Editor::OnCopyChannel1To2(wxCommandEvent&) { CopyChannel(kLeftChannelByte, kRightChannelByte); }

void TY24X_Distortion_Editor::OnCopyChannel2To1(wxCommandEvent&) { CopyChannel(kRightChannelByte, kLeftChannelByte); }

// The link is only the toggle's state, which the left handlers read.
void TY24X_Distortion_Editor::OnLinkChannels(wxCommandEvent&) {}

// Copies one channel's run of bytes over the other's, for both copy buttons. The shared settings
// from byte 26 on are not touched.
void TY24X_Distortion_Editor::CopyChannel(int fromByte, int toByte) {
    // Undone by the last line, not by a scope guard as in LoadPresetXml; an early return added
    // between the two would leave polling paused.
    SetPollingPaused(true);
    // The channel's unedited byte (6 or 19) goes with it.
    std::span<std::uint8_t> block = EditBlock();
    // The runs 0 to 12 and 13 to 25 don't overlap, so the copy is right in both directions.
    std::copy_n(block.begin() + fromByte, kChannelBytes, block.begin() + toByte);
    // Just a pedal that is connected directly takes the write; behind the hub and offline the
    // other branch redraws the panel.
    if (!IsHubBound() && !IsOffline()) {
        // The whole block to the pedal; the controls follow it there.
        const std::vector<std::uint8_t> copy(block.begin(), block.end());
        // WriteBlock gets bytes of its own and not a view of the block just edited, so its input
        // stays the same whatever happens to the live block meanwhile.
        WriteBlock(copy);
    } else {
        // Behind the hub only the block and the controls change: nothing is
        // sent and the scene slot stays as it is.
        RefreshControls();
    }
    SetPollingPaused(false);
}

// ---- Refresh and labels ----

void TY24X_Distortion_Editor::RefreshControls() {
    // The base goes first because it brings the bound controls in line with the block. The
    // updaters below read those controls and would show the old values if they ran earlier.
    wxtyKitEditor::RefreshControls();
    // The source is in no row, so the base refresh passes it over and its bits are unpacked here,
    // the reverse of OnExtControlSourceChanged: 0x65 gives 0x60 >> 5 = 3.
    if (m_controls.ext_control_source != nullptr) {
        const auto block = GetBlock();
        if (static_cast<std::size_t>(kExtControlByte) < block.size()) {
            orvel::setCheckedSelection(*m_controls.ext_control_source,
                                       (block[kExtControlByte] & kSourceMask) >> kSourceShift);
        }
    }
    UpdateBassLabels();
    UpdateMidALabels();
    UpdateMidAQLabel();
    UpdateMidBLabels();
    UpdateMidBQLabel();
    UpdateTrebleLabels();
    UpdateCleanHighCutLabel();
    UpdateLowCutLabel();
    for (int column = 0; column < 4; ++column) {
        UpdateExtHighlight(column);
    }
}

// The column has to be 0 to 3. at() throws std::out_of_range for others, and a negative column
// turns into a huge index in the cast and is caught the same way.
void TY24X_Distortion_Editor::UpdateExtHighlight(int column) {
    const std::array<std::pair<wxtyColorKnob*, wxtyColorKnob*>, 4> knobs{{
        {m_controls.extmin_0, m_controls.extmax_0},
        {m_controls.extmin_1, m_controls.extmax_1},
        {m_controls.extmin_2, m_controls.extmax_2},
        {m_controls.extmin_3, m_controls.extmax_3},
    }};
    const auto& [minimum, maximum] = knobs.at(static_cast<std::size_t>(column));
    wxtyStatusLabel* heading = m_controls.extColumnHeadings.at(static_cast<std::size_t>(column));
    if (heading != nullptr && minimum != nullptr && maximum != nullptr) {
        orvel::highlightWhileDiffer(*heading, *minimum, *maximum);
    }
}

// The labels read the knobs, not the block: a handler calls its updater
// right after the knob moved, before any read brings the block back.
namespace {
// A null label is skipped, so the updaters needn't check. The text is converted as UTF-8
// explicitly, since wxString's plain conversion from std::string follows the current locale and
// could garble characters beyond ASCII.
void show(wxtyStatusLabel* label, const std::string& text) {
    if (label != nullptr) {
        label->SetLabel(wxString::FromUTF8(text));
    }
}
}  // namespace

// One shelf frequency serves both channels, so it is read once and goes into all three texts;
// redrawing just the frequency would leave the level labels out of date.
void TY24X_Distortion_Editor::UpdateBassLabels() {
    const DistortionControls& c = m_controls;
    const double frequency = c.bass_shelf_frequency->GetValue();
    show(c.bassShelfFrequencyLabel, orvel::bandFrequencyLabel(frequency, orvel::kBassBand));
    show(c.leftBassLevelLabel, orvel::bandLevelLabel(frequency, c.left_bass_level->GetValue(), orvel::kBassBand));
    show(c.rightBassLevelLabel, orvel::bandLevelLabel(frequency, c.right_bass_level->GetValue(), orvel::kBassBand));
}

// Both mid bands use kMidBand and differ only in the knobs and labels they name, so a change here
// usually belongs in UpdateMidBLabels too.
void TY24X_Distortion_Editor::UpdateMidALabels() {
    const DistortionControls& c = m_controls;
    const double frequency = c.mid_a_frequency->GetValue();
    show(c.midAFrequencyLabel, orvel::bandFrequencyLabel(frequency, orvel::kMidBand));
    show(c.leftMidALevelLabel, orvel::bandLevelLabel(frequency, c.left_mid_a_level->GetValue(), orvel::kMidBand));
    show(c.rightMidALevelLabel, orvel::bandLevelLabel(frequency, c.right_mid_a_level->GetValue(), orvel::kMidBand));
}

// Kept apart from UpdateMidALabels because none of the level or frequency texts depends on the Q
// knob.
void TY24X_Distortion_Editor::UpdateMidAQLabel() {
    show(m_controls.midAQLabel, orvel::qLabel(m_controls.mid_a_q->GetValue()));
}

void TY24X_Distortion_Editor::UpdateMidBLabels() {
    const DistortionControls& c = m_controls;
    const double frequency = c.mid_b_frequency->GetValue();
    show(c.midBFrequencyLabel, orvel::bandFrequencyLabel(frequency, orvel::kMidBand));
    show(c.leftMidBLevelLabel, orvel::bandLevelLabel(frequency, c.left_mid_b_level->GetValue(), orvel::kMidBand));
    show(c.rightMidBLevelLabel, orvel::bandLevelLabel(frequency, c.right_mid_b_level->GetValue(), orvel::kMidBand));
}

void TY24X_Distortion_Editor::UpdateMidBQLabel() {
    show(m_controls.midBQLabel, orvel::qLabel(m_controls.mid_b_q->GetValue()));
}

void TY24X_Distortion_Editor::UpdateTrebleLabels() {
    const DistortionControls& c = m_controls;
    const double frequency = c.treble_shelf_frequency->GetValue();
    // The selection index is passed on as it is, so trebleLevelLabel can receive -1 when nothing
    // is selected.
    const int boost = c.treble_boost_maximum->GetSelection();
    show(c.trebleShelfFrequencyLabel, orvel::bandFrequencyLabel(frequency, orvel::kTrebleBand));
    show(c.leftTrebleLevelLabel, orvel::trebleLevelLabel(frequency, c.left_treble_level->GetValue(), boost));
    show(c.rightTrebleLevelLabel, orvel::trebleLevelLabel(frequency, c.right_treble_level->GetValue(), boost));
}

// This text depends on a single knob, so that knob's follow-up and the full refresh are the two
// places that call it.
void TY24X_Distortion_Editor::UpdateCleanHighCutLabel() {
    show(m_controls.cleanHighCutLabel, orvel::cleanHighCutLabel(m_controls.clean_high_cut->GetValue()));
}

void TY24X_Distortion_Editor::UpdateLowCutLabel() {
    show(m_controls.lowCutFilterLabel, orvel::lowCutLabel(m_controls.low_cut_filter->GetValue()));
}
