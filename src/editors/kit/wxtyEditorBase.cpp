#include "editors/kit/wxtyEditorBase.h"

#include "base/Clock.h"
#include "base/WorkerFlow.h"
#include "device/HubSceneRecords.h"
#include "device/ui/wxtyUsbManager.h"
#include "device/wxtyUsbDevice.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "ui/AppearanceManager.h"
#include "ui/ReadableText.h"
#include "ui/ResourceImages.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyImageView.h"

#include <wx/font.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sizer.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <system_error>
#include <utility>

wxDEFINE_EVENT(wxEVT_EDITOR_PRESET_EDITED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_EDITOR_CURRENT_PRESET, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_EDITOR_HUB_PEDAL_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_EDITOR_REFRESH, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_EDITOR_METERS_UPDATE, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(wxtyEditorBase, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyEditorBase, wxPanel)
    EVT_COMMAND(wxID_ANY, wxEVT_EDITOR_REFRESH, wxtyEditorBase::OnRefresh)
    EVT_LEFT_DOWN(wxtyEditorBase::OnLeftDown)
    EVT_LEFT_UP(wxtyEditorBase::OnLeftUp)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

// The editor whose poll tick is reading on this thread, so that its read can
// tell a poll (which a pause stops) from a read the GUI asked for.
thread_local const wxtyEditorBase* t_pollingEditor = nullptr;

class PollReadScope {
public:
    explicit PollReadScope(const wxtyEditorBase* editor) : m_previous(std::exchange(t_pollingEditor, editor)) {}
    ~PollReadScope() { t_pollingEditor = m_previous; }
    PollReadScope(const PollReadScope&) = delete;
    PollReadScope& operator=(const PollReadScope&) = delete;

private:
    const wxtyEditorBase* m_previous;
};

void sleepMs(int milliseconds) { orvel::deviceClock().sleepFor(std::chrono::milliseconds(milliseconds)); }

wxFont headerFont(bool bold) {
    wxFontInfo info(12);
    info.FaceName("SF Pro Display");
    if (bold) {
        info.Bold();
    }
    return wxFont(info);
}

}  // namespace

wxtyEditorBase::wxtyEditorBase() {
    AppearanceManager::getInstance().addListener(this, [this](bool dark) {
        ApplyAppearance(dark);
        // After the editor's own colours for the new appearance, which its
        // other listeners set.
        CallAfter([this] { orvel::ui::keepTextsReadable(*this, AppearanceManager::getInstance().isDarkMode()); });
    });
}

wxtyEditorBase::~wxtyEditorBase() {
#ifndef NDEBUG
    // The thread calls the derived editor's ReadDevicePreset: by now that
    // editor's members are gone.
    wxASSERT_MSG(!m_pollThread, "a derived editor must call StopPolling in its own destructor");
#endif
    StopPollThread();
    AppearanceManager::getInstance().removeListener(this);
}

bool wxtyEditorBase::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    return wxPanel::Create(parent, id, pos, size, style, "panel");
}

// ---- Virtual operations ----

void wxtyEditorBase::ReadDevicePreset() {}

void wxtyEditorBase::LoadPresetXml(rapidxml::xml_node<>* /*node*/) {}

void wxtyEditorBase::SavePresetXml(rapidxml::xml_document<>& /*document*/, rapidxml::xml_node<>* /*node*/) {}

void wxtyEditorBase::StopPolling() { StopPollThread(); }

void wxtyEditorBase::StartPolling() {
    {
        const std::lock_guard lock(m_pollThreadMutex);
        if (m_pollThread && m_pollRunning.load() && !m_pollContinues.load()) {
            // The opening read is under way on a thread of its own: cut short
            // it would leave the window waiting for the device. That thread
            // polls once it has read, a period after its read.
            m_pollElapsedMs = 0;
            m_pollContinues = true;
            return;
        }
    }
    StopPollThread();
    // The first tick reads at once: until that read the page shows what it
    // was built with, which is no value of the pedal's.
    m_pollElapsedMs = m_pollPeriodMs.load();
    m_pollContinues = true;
    m_pollRunning = true;
    try {
        m_pollThread = CreatePollThread();
    } catch (const std::system_error& error) {
        m_pollRunning = false;
        m_pollContinues = false;
        m_pollThread.reset();
        wxLogWarning("The editor cannot follow changes made on the pedal: its polling thread did not start (%s).",
                     error.what());
    }
}

void wxtyEditorBase::ReadDeviceOnce() {
    StopPollThread();
    StartReadThread();
}

void wxtyEditorBase::RequestDeviceRead() {
    if (!IsDeviceReady()) {
        return;
    }
    {
        const std::lock_guard lock(m_pollThreadMutex);
        if (m_pollThread && m_pollRunning.load()) {
            // The running thread takes it: a poll at its next tick, a read
            // thread after the read it is making.
            m_readRequested = true;
            return;
        }
    }
    // A thread that has ended is only joined.
    StopPollThread();
    StartReadThread();
}

void wxtyEditorBase::StartReadThread() {
    m_readRequested = true;
    m_pollContinues = false;
    m_pollRunning = true;
    try {
        m_pollThread = std::make_unique<std::thread>(&wxtyEditorBase::ReadThreadMain, this);
    } catch (const std::system_error& error) {
        m_pollRunning = false;
        m_readRequested = false;
        m_pollThread.reset();
        wxLogWarning("The editor could not read the pedal's settings: its reading thread did not start (%s).",
                     error.what());
    }
}

void wxtyEditorBase::ReadThreadMain() {
    const orvel::StoppableWork stoppable(&m_pollStopped);
    while (m_pollRunning.load()) {
        if (m_readRequested.exchange(false)) {
            ReadDevicePreset();
            continue;
        }
        {
            const std::lock_guard lock(m_pollThreadMutex);
            if (m_readRequested.load()) {
                continue;
            }
            if (!m_pollContinues.load()) {
                m_pollRunning = false;
                return;
            }
        }
        PollThreadMain();
        return;
    }
}

void wxtyEditorBase::WaitForReadOnce() {
    if (m_pollThread && m_pollThread->joinable()) {
        m_pollThread->join();
    }
    m_pollThread.reset();
}

void wxtyEditorBase::SetPollingPaused(bool paused) { m_pollPaused = paused; }

void wxtyEditorBase::SetDevice(wxtyUsbDevice* device) { m_device = device; }

int wxtyEditorBase::RecallDevicePreset(int location) {
    if (!IsDeviceReady()) {
        return 0;
    }
    return RunDeviceWork([this, location] { return RecallOnDevice(location); });
}

int wxtyEditorBase::RecallOnDevice(int location) {
    wxMutexLocker lock(m_deviceMutex);
    if (!IsDeviceReady()) {
        return 0;
    }
    return m_device->recallPreset(location);
}

int wxtyEditorBase::RunDeviceWork(const std::function<int()>& work) {
    if (orvel::onFlowWorker()) {
        return work();
    }
    // No list tick drops the device or closes this page while the worker
    // talks to it.
    return wxtyUsbManager::RunBusyHeld(wxtyUsbManager::FindAround(this), orvel::FlowKind::Writes, work);
}

void wxtyEditorBase::RefreshControls() {}

void wxtyEditorBase::ShowHubSceneSettings() {}

wxWindow* wxtyEditorBase::GetScrolledWindow() { return nullptr; }

std::unique_ptr<std::thread> wxtyEditorBase::CreatePollThread() {
    return std::make_unique<std::thread>(&wxtyEditorBase::PollThreadMain, this);
}

// ---- Device link, state and announcements ----

bool wxtyEditorBase::IsDeviceReady() const {
    return m_device != nullptr && m_device->m_isOpen.load() && !m_device->m_inBootMode.load();
}

void wxtyEditorBase::SetPresetEdited(bool edited) {
    if (m_presetEdited.exchange(edited) == edited) {
        return;
    }
    if (m_device != nullptr) {
        m_device->m_presetEdited = edited;
    }
    QueueEditorEvent(wxEVT_EDITOR_PRESET_EDITED, 0, this);
}

void wxtyEditorBase::ClearPresetEditedQuietly() {
    m_presetEdited = false;
    if (m_device != nullptr) {
        m_device->m_presetEdited = false;
    }
}

void wxtyEditorBase::UpdateCurrentPreset(int preset) {
    if (m_currentPreset.exchange(preset) != preset) {
        QueueEditorEvent(wxEVT_EDITOR_CURRENT_PRESET, preset, m_device);
    }
}

void wxtyEditorBase::PostRefreshControls() { QueueEditorEvent(wxEVT_EDITOR_REFRESH, 0, nullptr); }

void wxtyEditorBase::NotifyHubPedalChanged() {
    if (m_device != nullptr && m_device->m_model.load() == kHubModel) {
        QueueEditorEvent(wxEVT_EDITOR_HUB_PEDAL_CHANGED, m_hubSceneSlot, nullptr);
    }
}

void wxtyEditorBase::QueueEditorEvent(wxEventType type, int value, wxObject* object) {
    auto* event = new wxCommandEvent(type, GetId());
    event->SetInt(value);
    event->SetEventObject(object);
    event->ResumePropagation(wxEVENT_PROPAGATE_MAX);
    QueueEvent(event);
}

void wxtyEditorBase::OnRefresh(wxCommandEvent& /*event*/) { RefreshControls(); }

void wxtyEditorBase::OnLeftDown(wxMouseEvent& event) {
    SetPollingPaused(true);
    event.Skip();
}

void wxtyEditorBase::OnLeftUp(wxMouseEvent& event) {
    SetPollingPaused(false);
    event.Skip();
}

// ---- Polling ----

void wxtyEditorBase::DelayPolling(int milliseconds) { m_pollDelayMs = milliseconds; }

void wxtyEditorBase::SetPollTiming(int tickMs, int periodMs) {
    m_pollTickMs = std::max(tickMs, 1);
    m_pollPeriodMs = std::max(periodMs, 1);
}

bool wxtyEditorBase::IsPollingPaused() const { return m_pollPaused.load() || m_pollPauseHolds.load() > 0; }

bool wxtyEditorBase::PollReadMayProceed() const { return t_pollingEditor != this || !IsPollingPaused(); }

void wxtyEditorBase::StopPollThread() {
    {
        const std::lock_guard lock(m_pollThreadMutex);
        m_pollRunning = false;
        m_pollContinues = false;
        m_readRequested = false;
    }
    if (m_pollThread) {
        // A read in flight gives up at its next wait: a silent pedal does
        // not hold the editor's close for its time-outs.
        m_pollStopped = true;
        if (m_pollThread->joinable()) {
            m_pollThread->join();
        }
        m_pollThread.reset();
        m_pollStopped = false;
    }
}

void wxtyEditorBase::PollThreadMain() {
    const orvel::StoppableWork stoppable(&m_pollStopped);
    while (m_pollRunning.load()) {
        PollOnce();
    }
}

void wxtyEditorBase::PollOnce() {
    int delay = m_pollDelayMs.load();
    if (delay > 0) {
        sleepMs(delay);
        // A delay asked for during this one stays for the next pass.
        m_pollDelayMs.compare_exchange_strong(delay, -1);
    } else if (!IsPollingPaused()) {
        PollTick();
    } else {
        // Paused: look again a tick later rather than keep a processor busy.
        sleepMs(m_pollTickMs.load());
    }
}

void wxtyEditorBase::PollTick() {
    if (IsPollingPaused()) {
        return;
    }
    const int tick = m_pollTickMs.load();
    const int elapsed = m_pollElapsedMs.load();
    // A read asked for (RequestDeviceRead) goes at this tick, not a period later.
    if (m_readRequested.exchange(false) || (elapsed != 0 && elapsed % m_pollPeriodMs.load() == 0)) {
        m_pollElapsedMs = 0;
        if (IsDeviceReady()) {
            PollReadScope scope(this);
            ReadDevicePreset();
        }
    } else {
        // Tick and period without a common multiple within range start over.
        m_pollElapsedMs = elapsed > std::numeric_limits<int>::max() - tick ? tick : elapsed + tick;
    }
    sleepMs(tick);
}

// ---- Hub pedal support ----

void wxtyEditorBase::CreateHubHeader() {
    if (m_device == nullptr || m_device->m_model.load() != kHubModel) {
        return;
    }
    m_hubHeader = new HubEditorHeaderPanel(this, kHubHeaderId, wxDefaultPosition, wxSize(-1, 35), wxBORDER_NONE);
    m_hubHeader->SetBackgroundColour(m_backgroundColour);
    const double scale = GetContentScaleFactor();
    std::unique_ptr<wxImage> logo = loadResourceImage("HubPedalEditorHeaderLogo", "png", 0, scale);
    if (logo->IsOk()) {
        m_hubHeader->GetLogo()->SetImage(logo.release());
    }

    wxtyStaticText* title = m_hubHeader->GetTitleText();
    title->SetLabel(_("Orvel Hub | Showing Settings From: "));
    title->SetForegroundColour(m_textColour);
    title->SetFont(headerFont(false));
    wxtyStaticText* subtitle = m_hubHeader->GetSubtitleText();
    subtitle->SetLabel(wxEmptyString);
    subtitle->SetForegroundColour(m_textColour);
    subtitle->SetFont(headerFont(true));

    wxtyImageButton* close = m_hubHeader->GetCloseButton();
    m_hubHeader->GetNewWindowButton()->SetBackgroundColour(m_headerButtonColour);
    close->SetBackgroundColour(m_headerButtonColour);
    if (m_splitEditorMode) {
        close->SetImage(loadResourceImage("Buttons/CloseSplitEditorButton", "png", 0, scale).release(), true);
        close->Show();
    } else {
        close->Hide();
    }

    if (wxSizer* sizer = GetSizer()) {
        // The content, not the header, takes the extra height.
        if (auto* grid = dynamic_cast<wxFlexGridSizer*>(sizer)) {
            if (grid->IsRowGrowable(0)) {
                grid->RemoveGrowableRow(0);
            }
            if (!grid->IsRowGrowable(1)) {
                grid->AddGrowableRow(1);
            }
        }
        sizer->Insert(0, m_hubHeader, 0, wxEXPAND | wxALL, 0);
    }
    m_hubHeader->GetReadButton()->Bind(wxEVT_BUTTON, &wxtyEditorBase::OnHubHeaderRead, this);
}

void wxtyEditorBase::OnHubHeaderRead(wxCommandEvent& /*event*/) {
    // On the editor's thread; the read's hand-over shows what it brought.
    RequestDeviceRead();
    m_hubHeader->GetSubtitleText()->SetLabel("Pedal");
    m_hubHeader->Layout();
    NotifyHubPedalChanged();
}

void wxtyEditorBase::SetHubHeaderSceneName(const wxString& sceneName) {
    if (m_hubHeader == nullptr) {
        return;
    }
    m_hubHeader->GetTitleText()->SetLabel("Orvel Hub | Showing Settings From: ");
    m_hubHeader->GetSubtitleText()->SetLabel(sceneName);
    m_hubHeader->Layout();
}

void wxtyEditorBase::SetHubHeaderNotInScene() {
    if (m_hubHeader == nullptr) {
        return;
    }
    m_hubHeader->GetSubtitleText()->SetLabel(wxEmptyString);
    m_hubHeader->GetTitleText()->SetLabel("Orvel Hub | - Not In Current Scene - ");
    m_hubHeader->Layout();
}

void wxtyEditorBase::SetSplitEditorMode(bool split) {
    m_splitEditorMode = split;
    if (m_hubHeader == nullptr) {
        return;
    }
    const double scale = GetContentScaleFactor();
    wxtyImageButton* close = m_hubHeader->GetCloseButton();
    wxtyImageButton* newWindow = m_hubHeader->GetNewWindowButton();
    close->SetImage(loadResourceImage("Buttons/CloseSplitEditorButton", "png", 0, scale).release(), true);
    newWindow->SetImage(loadResourceImage("OpenInNewWindoIcon", "png", 0, scale).release(), true);
    close->Show(split);
    newWindow->Show(split);
    m_hubHeader->Layout();
}

void wxtyEditorBase::LinkHubPedal(HubSceneDocument* scenes, int portIndex, int sceneSlot) {
    // A read still running took the old links: it ends before they change.
    StopPollThread();
    m_sceneDocument = scenes;
    m_hubPortIndex = portIndex;
    m_hubSceneSlot = sceneSlot;
    ShowHubSceneSettings();
    ReadLinkedHubPedal();
}

void wxtyEditorBase::ReadLinkedHubPedal() {
    if (m_device != nullptr && m_hubPortIndex >= 0) {
        ReadDeviceOnce();
    }
}

std::size_t wxtyEditorBase::ShowHubSceneSlot(std::span<std::uint8_t> block, int model) {
    if (m_sceneDocument == nullptr || m_sceneDocument->scene() == nullptr) {
        return 0;
    }
    std::size_t copied = 0;
    if (m_hubSceneSlot != -1) {
        const HUB_PEDAL_DATA* slot = m_sceneDocument->slot(m_hubSceneSlot);
        // The slot's index outlives the scene it was taken from: a slot that
        // now holds another pedal, or a record without settings, leaves the
        // block as it is rather than fill it with another model's bytes.
        if (slot != nullptr && slot->productId == model && !slot->parameters().empty()) {
            copied = slot->copyParametersTo(block);
            RefreshControls();
        }
    }
    SetHubHeaderSceneName(m_sceneDocument->scene()->name);
    return copied;
}

// ---- Appearance ----

void wxtyEditorBase::ApplyAppearance(bool dark) {
    m_darkAppearance = dark;
    m_backgroundColour = dark ? wxColour(100, 100, 100, 255) : wxColour(255, 255, 255, 255);
    m_headerButtonColour = dark ? wxColour(100, 100, 100, 255) : wxColour(255, 255, 255, 255);
    m_textColour = dark ? wxColour(255, 255, 255, 255) : wxColour(0, 0, 0, 255);
    if (m_hubHeader == nullptr) {
        return;
    }
    m_hubHeader->SetBackgroundColour(m_backgroundColour);
    m_hubHeader->GetTitleText()->SetForegroundColour(m_textColour);
    m_hubHeader->GetSubtitleText()->SetForegroundColour(m_textColour);
    m_hubHeader->GetNewWindowButton()->SetBackgroundColour(m_headerButtonColour);
    m_hubHeader->GetCloseButton()->SetBackgroundColour(m_headerButtonColour);
    m_hubHeader->Refresh();
}

// ---- Pausing for a scope, and finding the editor ----

PollingPause::PollingPause(wxtyEditorBase& editor) : m_editor(editor) {
    m_editor.m_pollPauseHolds.fetch_add(1);
    // A read in progress holds the mutex: wait for it. Any poll read after it
    // sees the hold once it takes the mutex and leaves the device alone.
    wxMutexLocker wait(m_editor.m_deviceMutex);
}

PollingPause::~PollingPause() { m_editor.m_pollPauseHolds.fetch_sub(1); }

wxtyEditorBase* findEnclosingEditor(wxWindow* window) {
    for (wxWindow* at = window; at != nullptr; at = at->GetParent()) {
        if (auto* editor = dynamic_cast<wxtyEditorBase*>(at)) {
            return editor;
        }
    }
    return nullptr;
}
