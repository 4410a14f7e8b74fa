#include "editors/hollet/TY163_Hollet_Editor.h"

#include "base/WorkerFlow.h"
#include "device/models/TY163_USB.h"

#include <wx/thread.h>

wxIMPLEMENT_DYNAMIC_CLASS(TY163_Hollet_Editor, wxtyEditorBase);

// No control of the page is connected to the records yet.
// clang-format off
wxBEGIN_EVENT_TABLE(TY163_Hollet_Editor, wxtyEditorBase)
wxEND_EVENT_TABLE();
// clang-format on

TY163_Hollet_Editor::TY163_Hollet_Editor() = default;

TY163_Hollet_Editor::TY163_Hollet_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style) {
    Create(parent, id, pos, size, style);
}

TY163_Hollet_Editor::TY163_Hollet_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style, TY163_USB* device) {
    Create(parent, id, pos, size, style);
    m_settingsDevice = device;
}

TY163_Hollet_Editor::~TY163_Hollet_Editor() { StopPolling(); }

bool TY163_Hollet_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

void TY163_Hollet_Editor::ReadDevicePreset() {
    const auto read = [this] {
        wxMutexLocker lock(m_deviceMutex);
        if (!PollReadMayProceed() || m_device == nullptr || !m_device->m_isOpen.load()) {
            return;
        }
        auto* device = dynamic_cast<TY163_USB*>(m_device);
        if (device == nullptr) {
            return;
        }
        // Every record is asked for even after a failure; a record that did
        // not arrive keeps what it held.
        bool allRead = true;
        for (int output = 0; output < kOutputCount; ++output) {
            Record record{};
            if (!device->readOutputSettings(output, record)) {
                allRead = false;
                continue;
            }
            std::lock_guard settingsLock(m_settingsMutex);
            m_outputSettings[static_cast<std::size_t>(output)] = record;
        }
        // The edited state and current preset are taken over only from a
        // poll that brought every record, so the screen never mixes two
        // states.
        if (!allRead) {
            return;
        }
        SetPresetEdited(device->m_presetEdited.load());
        UpdateCurrentPreset(device->m_currentPreset.load());
        PostRefreshControls();
    };
    // Asked for by a handler: the records are read on a worker behind the
    // busy cursor, and the window goes on painting. The poll reads in place.
    if (wxThread::IsMain()) {
        orvel::runBusy([&read](orvel::FlowProgress&) { read(); }, orvel::FlowKind::Reads);
    } else {
        read();
    }
}

void TY163_Hollet_Editor::LoadPresetXml(rapidxml::xml_node<>* node) { (void)node; }

void TY163_Hollet_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    (void)document;
    (void)node;
}

void TY163_Hollet_Editor::RefreshControls() {}

bool TY163_Hollet_Editor::WriteOutputSettings(int output) {
    if (output < 0 || output >= kOutputCount || m_device == nullptr) {
        return false;
    }
    if (!m_device->m_isOpen.load() || m_settingsDevice == nullptr) {
        return false;
    }
    // A copy, so the poll may replace the record while it is on its way.
    const Record record = GetOutputSettings(output);
    TY163_USB* device = m_settingsDevice;
    const auto write = [device, output, &record] { return device->writeOutputSettings(output, record); };
    // From a handler the write runs on a worker, the window painting.
    const bool written =
        wxThread::IsMain() ? orvel::runBusy([&write](orvel::FlowProgress&) { return write(); }) : write();
    if (!written) {
        return false;  // the device did not take it: nothing was edited
    }
    SetPresetEdited(true);
    return true;
}

TY163_Hollet_Editor::Record TY163_Hollet_Editor::GetOutputSettings(int output) const {
    std::lock_guard lock(m_settingsMutex);
    if (output < 0 || output >= kOutputCount) {
        return {};
    }
    return m_outputSettings[static_cast<std::size_t>(output)];
}
