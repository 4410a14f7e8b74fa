/*
 * Edits a hub's nine global settings, taking them from its identification reply and writing all
 * nine after each change. The constructor makes the controls, binds one handler to them and then
 * calls LoadSettings, which shows the reply or disables the controls. Two bytes of the reply, the
 * channel and the MIDI Out mode, are also kept in members, because a list cannot show a value
 * beyond its items and the write must still send it. SendHubSettings takes the values on the GUI
 * thread before the worker starts, and does nothing until a load has succeeded.
 */
#include "options/TY164_Hardware_Options.h"

#include "base/ByteFields.h"
#include "device/models/TY164_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>
#include <wx/intl.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Starting width of the label column; alignCaptionColumn gives it more when a caption needs it.
constexpr int kLabelWidth164 = 120;
constexpr int kControlWidth = 100;
constexpr int kCheckIndent = 15;

// Where the settings stand in the identification reply.
constexpr std::size_t kReplyChannelByte = 1;
// From here to offset 13 the settings follow each other without a gap. Bytes 0, 2 and 3 of the
// reply are not read by this dialog.
constexpr std::size_t kOmniByte = 4;
constexpr std::size_t kOutModeByte = 5;
constexpr std::size_t kMotionXByte = 6;
constexpr std::size_t kMotionYByte = 7;
constexpr std::size_t kExpressionCcByte = 8;
constexpr std::size_t kAutoSaveByte = 9;
// The high byte comes first, unlike in the model-163 block: 03 6B at offsets 10 and 11 reads as
// 0x036B, or 875.
constexpr std::size_t kReplyCalibrationMinAt = 10;  // big-endian
constexpr std::size_t kReplyCalibrationMaxAt = 12;  // big-endian
// The last field starts at 12 and takes two bytes, so a shorter reply could not be read to its
// end.
constexpr std::size_t kReplyLength = 14;            // what the dialog reads of it

// A text's position is the value sent to the hub, 0 for the first and 1 for the second, so the
// order must not change.
constexpr std::initializer_list<const char*> kOutModes = {"MIDI Out", "MIDI Through"};
// The MIDI Out mode the list starts with.
constexpr int kMidiThrough = 1;

// What differs between the spin rows. They all start at 0 and step by 1, so only the upper limit
// is kept here.
struct SpinRow {
    int id;
    const char* caption;
    int maximum;
    int initial;
};

// A MIDI controller number has seven bits, hence the limit of 127 in the first three rows. The
// initial values are for display until a reply arrives: sending waits for a load, and a load
// overwrites them.
constexpr SpinRow kMotionXRow{TY164_Hardware_Options::kMotionXId, "Trelmo X MIDI Out CC", 127, 7};
constexpr SpinRow kMotionYRow{TY164_Hardware_Options::kMotionYId, "Trelmo Y MIDI Out CC", 127, 8};
constexpr SpinRow kExpressionCcRow{TY164_Hardware_Options::kExpressionCcId, "Expression MIDI Out CC", 127, 10};
constexpr SpinRow kCalibrationMinRow{TY164_Hardware_Options::kCalibrationMinId, "Expression Cal. Min", 1023, 2};
constexpr SpinRow kCalibrationMaxRow{TY164_Hardware_Options::kCalibrationMaxId, "Expression Cal. Max", 1023, 875};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TY164_Hardware_Options, wxDialog);

// The handlers are bound when the dialog is made.
wxBEGIN_EVENT_TABLE(TY164_Hardware_Options, wxDialog) wxEND_EVENT_TABLE()

    TY164_Hardware_Options::TY164_Hardware_Options() = default;

TY164_Hardware_Options::TY164_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style)
    : m_device(device) {
    Create(parent, id, caption, pos, size, style);
    // The controls exist by now, so events raised while they were being made found no handler.
    // Binding before the load does no harm, because showing the settings raises no change events.
    BindHandlers();
    LoadSettings();
}

bool TY164_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return orvel::createOptionsDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void TY164_Hardware_Options::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_title = new wxtyStaticText(this, wxID_STATIC, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "staticText");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Collects the labels as the rows are made, so that their column can be aligned once the
    // widest is known.
    std::vector<wxWindow*> captions;
    // A row holding a label, for the control that follows it; `rowFlags` and
    // `rowBorder` place the row in the column. The label is made first, so
    // it comes before its control in the window order as on screen.
    const auto labelled = [&](const char* caption, int rowFlags, int rowBorder) {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, rowFlags, rowBorder);
        row->Add(5, 5);
        auto* label = new wxtyStaticText(this, wxID_STATIC, wxGetTranslation(caption), wxDefaultPosition,
                                         wxSize(kLabelWidth164, -1), 0, "staticText");
        captions.push_back(label);
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        return row;
    };
    const auto list = [&](int id, const char* caption, const wxArrayString& items, int initial) {
        wxSizer* row = labelled(caption, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        auto* choice = new wxtyChoice(this, id, wxDefaultPosition, wxSize(kControlWidth, -1), items, 0,
                                      wxDefaultValidator, "choice");
        // The qualified call runs wxChoice's own SetSelection, even where wxtyChoice has another.
        choice->wxChoice::SetSelection(initial);
        row->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        return choice;
    };
    const auto check = [&](int id, const char* caption) {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, wxLEFT, kCheckIndent);
        auto* box = new wxCheckBox(this, id, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "check");
        box->SetValue(false);
        row->Add(box, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        return box;
    };
    // The control works in doubles although its range and step are whole numbers; SendHubSettings
    // turns the value back into an int.
    const auto spin = [&](const SpinRow& spec) {
        wxSizer* row = labelled(spec.caption, wxALIGN_LEFT, 0);
        auto* control = new wxtySpinCtrlDouble(this, spec.id, wxString::Format("%d", spec.initial), wxDefaultPosition,
                                               wxSize(kControlWidth, -1), wxSP_ARROW_KEYS, 0, spec.maximum,
                                               spec.initial, 1, "wxSpinCtrlDouble");
        orvel::fitWidth(*control, kControlWidth);
        row->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        return control;
    };

    m_midiChannel = list(kChannelId, "MIDI Input Channel", orvel::midiChannelItems(), 0);
    m_omni = check(kOmniId, "MIDI Input Omni Mode");
    m_midiOutMode = list(kOutModeId, "MIDI Out Mode", orvel::settingItems(kOutModes), kMidiThrough);
    m_motionX = spin(kMotionXRow);
    m_motionY = spin(kMotionYRow);
    m_expressionCc = spin(kExpressionCcRow);
    m_autoSave = check(kAutoSaveId, "Auto Save Scene to Pedal (Vandrimel 2)");
    m_calibrationMin = spin(kCalibrationMinRow);
    m_calibrationMax = spin(kCalibrationMaxRow);

    // Widths are settled here, while the controls are being made, because createOptionsDialog then
    // sizes the dialog to its contents.
    orvel::alignCaptionColumn(captions, kLabelWidth164);
    // "MIDI Through" needs more than 100 px beside the list's arrow. Both
    // lists take the wider width, so their centred rows still line up.
    int listWidth = kControlWidth;
    // The first pass finds the larger need and the second applies it: with best widths of 90 and
    // 120 both lists get 120.
    for (wxtyChoice* choice : {m_midiChannel, m_midiOutMode}) {
        listWidth = std::max(listWidth, choice->GetBestSize().x);
    }
    for (wxtyChoice* choice : {m_midiChannel, m_midiOutMode}) {
        orvel::fitWidth(*choice, listWidth);
    }

    top->Add(5, 5);
}

// The three event types all pass a wxCommandEvent or a class derived from it, so one handler
// serves them. A new control needs its ID in one of these lists, or its change goes out only with
// the next change of another control.
void TY164_Hardware_Options::BindHandlers() {
    for (int id : {kChannelId, kOutModeId}) {
        Bind(wxEVT_CHOICE, &TY164_Hardware_Options::OnOptionChanged, this, id);
    }
    for (int id : {kOmniId, kAutoSaveId}) {
        Bind(wxEVT_CHECKBOX, &TY164_Hardware_Options::OnOptionChanged, this, id);
    }
    for (int id : {kMotionXId, kMotionYId, kExpressionCcId, kCalibrationMinId, kCalibrationMaxId}) {
        Bind(wxEVT_SPINCTRLDOUBLE, &TY164_Hardware_Options::OnOptionChanged, this, id);
    }
}

// A null device or one of another class leaves the dialog as it stands, and SendHubSettings then
// refuses by the same test.
void TY164_Hardware_Options::LoadSettings() {
    auto* hub = orvel::exactDevice<TY164_USB>(m_device);
    if (hub == nullptr) {
        return;
    }
    // The identification exchange: the hub also refreshes its firmware, its
    // port list and its scene names.
    const std::vector<std::uint8_t> reply = orvel::readOnWorker([hub] { return hub->queryHubInfo(); });
    // A short or empty reply counts as no answer. The test covers the highest offset used below,
    // so no index runs past the reply.
    m_loaded = reply.size() >= kReplyLength;
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{m_midiChannel, m_omni, m_midiOutMode, m_motionX, m_motionY, m_expressionCc,
                                          m_autoSave, m_calibrationMin, m_calibrationMax}) {
        control->Enable(m_loaded);
    }
    if (!m_loaded) {
        return;
    }
    // None of these raises a change event, so showing sends nothing back.
    m_readChannel = reply[kReplyChannelByte];
    // Kept as read because the list may not be able to show it: a mode byte of 5 leaves the list
    // without a selection, and listValue later returns that 5.
    m_readOutMode = reply[kOutModeByte];
    orvel::showSetting(*m_midiChannel, m_readChannel);
    m_omni->SetValue(reply[kOmniByte] != 0);
    orvel::showSetting(*m_midiOutMode, m_readOutMode);
    orvel::showSpinValue(*m_motionX, reply[kMotionXByte]);
    orvel::showSpinValue(*m_motionY, reply[kMotionYByte]);
    orvel::showSpinValue(*m_expressionCc, reply[kExpressionCcByte]);
    m_autoSave->SetValue(reply[kAutoSaveByte] != 0);
    // A word above 1023 is shown as 1023, and a later change of any setting then writes 1023.
    orvel::showSpinValue(*m_calibrationMin, orvel::getBe16(reply, kReplyCalibrationMinAt));
    orvel::showSpinValue(*m_calibrationMax, orvel::getBe16(reply, kReplyCalibrationMaxAt));
}

// The byte read counts only until the user picks an item. Both results are in the hub's own
// numbering: a channel byte of 3 selects entry 3, shown as "4", and 3 is returned with nothing
// added.
int TY164_Hardware_Options::listValue(const wxtyChoice& choice, std::uint8_t readByte) {
    const int selection = choice.GetSelection();
    return selection == wxNOT_FOUND ? readByte : selection;
}

// Collects the nine values and writes them in one call. The class and m_loaded are tested on each
// change, so a change made before a successful load goes no further.
void TY164_Hardware_Options::SendHubSettings() {
    auto* hub = orvel::exactDevice<TY164_USB>(m_device);
    if (hub == nullptr || !m_loaded) {
        return;
    }
    // A failed write is not detected; the controls keep the user's values.
    const int channel = listValue(*m_midiChannel, m_readChannel);
    // A box has two states, so a non-zero byte other than 1 is written back as 1.
    const int omni = m_omni->GetValue() ? 1 : 0;
    const int outMode = listValue(*m_midiOutMode, m_readOutMode);
    // The cut is toward zero, so a spin at 64.9 would send 64.
    const int motionX = orvel::spinValue(*m_motionX);
    const int motionY = orvel::spinValue(*m_motionY);
    const int expressionCc = orvel::spinValue(*m_expressionCc);
    const int autoSave = m_autoSave->GetValue() ? 1 : 0;
    const int calibrationMin = orvel::spinValue(*m_calibrationMin);
    const int calibrationMax = orvel::spinValue(*m_calibrationMax);
    // The locals may be captured by reference, as writeOnWorker waits for the write to finish. The
    // worker sees just these ints and the device pointer, never a control.
    orvel::writeOnWorker([&] {
        hub->writeHubGlobals(channel, omni, outMode, motionX, motionY, expressionCc, autoSave, calibrationMin,
                             calibrationMax);
    });
}

void TY164_Hardware_Options::OnOptionChanged(wxCommandEvent& /*event*/) { SendHubSettings(); }

namespace orvel {

// A device of another class still gets a dialog, but one that neither reads nor writes, because
// the class is tested inside its methods and not here.
void registerTY164HardwareOptions() {
    registerHardwareOptionsFactory("TY164_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY164_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
