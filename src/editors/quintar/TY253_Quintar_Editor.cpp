#include "editors/quintar/TY253_Quintar_Editor.h"

#include "device/models/TY253_USB.h"
#include "editors/quintar/QuintarCoefficientFiles.h"
#include "editors/quintar/QuintarSections.h"
#include "widgets/ToolkitWrappers.h"

wxIMPLEMENT_DYNAMIC_CLASS(TY253_Quintar_Editor, wxtyKitEditor);

// clang-format off
wxBEGIN_EVENT_TABLE(TY253_Quintar_Editor, wxtyKitEditor)
    EVT_CHOICE(25301, TY253_Quintar_Editor::OnConfigurationChanged)
    EVT_BUTTON(25302, TY253_Quintar_Editor::ExportConfiguration)
    EVT_BUTTON(25303, TY253_Quintar_Editor::ImportConfiguration)
    EVT_BUTTON(25304, TY253_Quintar_Editor::OnForceAll)
    EVT_CHOICE(25305, TY253_Quintar_Editor::OnInputRoutingChanged)
    EVT_CHOICE(25306, TY253_Quintar_Editor::OnOutputRoutingChanged)
    EVT_TOGGLEBUTTON(25307, TY253_Quintar_Editor::OnDryOutChanged)
    EVT_BUTTON(25357, TY253_Quintar_Editor::OnFlatClicked)
    EVT_BUTTON(25392, TY253_Quintar_Editor::OnBitErrorLevelAdjustRead)
    EVT_CHOICE(25440, TY253_Quintar_Editor::OnGlitchModeChanged)
wxEND_EVENT_TABLE();
// clang-format on

TY253_Quintar_Editor::TY253_Quintar_Editor() : m_pause(orvel::quintar::devicePause()) {}

TY253_Quintar_Editor::TY253_Quintar_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style, wxtyUsbDevice* device)
    : m_pause(orvel::quintar::devicePause()) {
    // Before Create: the kit makes the device's link once it knows the model.
    SetDevice(device);
    Create(parent, id, pos, size, style);
    // The coefficient tables go to the user's data folder, online and
    // offline; a folder that cannot take them is no reason not to open.
    orvel::quintar::writeCoefficientFiles(orvel::quintar::coefficientFolder());
}

TY253_Quintar_Editor::~TY253_Quintar_Editor() {
    // No poll, no meter tick and no meter read may reach members on their
    // way out.
    StopEnvelopeMeter();
    CloseKit();
}

bool TY253_Quintar_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    // The page scrolls: its minimum stays the toolkit's, so the notebook and
    // the docked panes beside it keep their room on a smaller screen.
    Centre(wxBOTH);

    // The user-control block stays zero until the first read.
    InitKit(kModel, {}, HubForm::sceneSlotFirst);
    BindControls();
    for (auto start : {orvel::quintar::startKnobAssignment, orvel::quintar::startTremolo, orvel::quintar::startNoise,
                       orvel::quintar::startLadder, orvel::quintar::startCompressor, orvel::quintar::startOldGear,
                       orvel::quintar::startDestruction, orvel::quintar::startTimeBased, orvel::quintar::startGlitch,
                       orvel::quintar::startLfoEnvelope}) {
        start(*this);
    }
    SetPollTiming(kPollTickMs, kPollPeriodMs);

    m_envelopeMeterTimer.SetOwner(this, kEnvelopeMeterTimerId);
    Bind(wxEVT_TIMER, &TY253_Quintar_Editor::OnEnvelopeMeterTimer, this, kEnvelopeMeterTimerId);

    if (IsPresetEdited()) {
        ClearPresetEditedQuietly();
    }
    Layout();
    return true;
}

wxWindow* TY253_Quintar_Editor::GetScrolledWindow() { return m_scrolledWindow; }

void TY253_Quintar_Editor::LoadPresetXml(rapidxml::xml_node<>* node) {
    (void)node;
    SetPollingPaused(true);
    SetPollingPaused(false);
}

void TY253_Quintar_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    (void)document;
    (void)node;
}

void TY253_Quintar_Editor::ShowHubSceneSettings() {}

void TY253_Quintar_Editor::OnDeviceStatePolled(const orvel::DeviceState& state) {
    if (state.currentPreset >= 0) {
        UpdateCurrentPreset(state.currentPreset);
    }
}

// ---- Controls ----

wxWindow* TY253_Quintar_Editor::Control(int id) const {
    if (id < kFirstControlId || id > kLastControlId) {
        return nullptr;
    }
    return m_controls[static_cast<std::size_t>(id - kFirstControlId)];
}

void TY253_Quintar_Editor::KeepControl(wxWindow* window) {
    if (window == nullptr) {
        return;
    }
    const int id = window->GetId();
    if (id < kFirstControlId || id > kLastControlId) {
        return;
    }
    m_controls[static_cast<std::size_t>(id - kFirstControlId)] = window;
    if (id == kScrolledId) {
        m_scrolledWindow = dynamic_cast<wxtyScrolledWindow*>(window);
    }
    const orvel::quintar::ControlRow* row = orvel::quintar::findControlRow(id);
    if (row != nullptr && row->name[0] != '\0') {
        window->SetName(row->name);
    }
}

void TY253_Quintar_Editor::RememberWindow(std::string_view key, wxWindow* window) {
    m_remembered[std::string(key)] = window;
}

wxWindow* TY253_Quintar_Editor::RememberedWindow(std::string_view key) const {
    const auto found = m_remembered.find(key);
    return found == m_remembered.end() ? nullptr : found->second;
}
