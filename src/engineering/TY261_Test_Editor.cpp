#include "engineering/TY261_Test_Editor.h"

#include "base/WorkerFlow.h"
#include "device/models/TY24X_USB.h"
#include "device/models/TY262_USB.h"
#include "editors/kit/EditorSendQueue.h"
#include "editors/kit/SpinTextCommit.h"
#include "widgets/ContentFit.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/statbox.h>

#include <system_error>

namespace ids = orvel::engineering::ids;

namespace {

TY261_Test_Editor::CreateTimings* g_createTimings = nullptr;

// Adds the time since the last mark to one phase of the record, if one is set.
class PhaseClock {
public:
    void mark(std::chrono::nanoseconds TY261_Test_Editor::CreateTimings::*phase) {
        const auto now = std::chrono::steady_clock::now();
        if (g_createTimings != nullptr) {
            g_createTimings->*phase += now - m_last;
        }
        m_last = now;
    }

private:
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

}  // namespace

void TY261_Test_Editor::recordCreateTimings(CreateTimings* sink) { g_createTimings = sink; }

wxIMPLEMENT_DYNAMIC_CLASS(TY261_Test_Editor, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(TY261_Test_Editor, wxPanel)
    EVT_CHOICE(ids::kRouting, TY261_Test_Editor::OnRoutingMode)
    EVT_CHOICE(ids::kParam70, TY261_Test_Editor::OnParam70Choice)
    EVT_CHECKBOX(ids::kTremoloUseShapes, TY261_Test_Editor::OnTremoloUseShapes)
    EVT_CHOICE(ids::kTremoloShapes, TY261_Test_Editor::OnTremoloShape)
    EVT_CHECKBOX(ids::kSpringUseShapes, TY261_Test_Editor::OnSpringUseShapes)
    EVT_CHOICE(ids::kSpringShapes, TY261_Test_Editor::OnSpringShape)
    EVT_CHOICE(ids::kHallDelayLengths, TY261_Test_Editor::OnHallDelayLengths)
    EVT_BUTTON(ids::kForceAll, TY261_Test_Editor::OnForceAll)
    EVT_BUTTON(ids::kSave, TY261_Test_Editor::ExportConfiguration)
    EVT_BUTTON(ids::kLoad, TY261_Test_Editor::ImportConfiguration)
    EVT_BUTTON(ids::kCreateConfiguration, TY261_Test_Editor::CreateConfigurationText)
    EVT_CHOICE(ids::kFootswitchAssign, TY261_Test_Editor::OnSkipChoice)
    EVT_CHOICE(ids::kHoldAssign, TY261_Test_Editor::OnSkipChoice)
    EVT_CHOICE(ids::kControl1Assign, TY261_Test_Editor::OnIgnoreEvent)
    EVT_CHOICE(ids::kControl2Assign, TY261_Test_Editor::OnIgnoreEvent)
    EVT_CHECKBOX(ids::kRunTimer, TY261_Test_Editor::OnIgnoreEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    void orvel::engineering::registerTestEditor() {
    wxASSERT(wxClassInfo::FindClass("TY261_Test_Editor") == wxCLASSINFO(TY261_Test_Editor));
}

TY261_Test_Editor::TY261_Test_Editor() = default;

TY261_Test_Editor::TY261_Test_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style) {
    Create(parent, id, pos, size, style);
}

TY261_Test_Editor::TY261_Test_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style, wxtyUsbDevice* pedal) {
    Create(parent, id, pos, size, style);
    SetUpDevice(pedal);
}

TY261_Test_Editor::~TY261_Test_Editor() {
    // What is still queued reaches the pedal before the panel goes.
    m_sender.reset();
}

bool TY261_Test_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    using Phases = CreateTimings;
    PhaseClock clock;
    SetExtraStyle(0);
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    clock.mark(&Phases::builder);

    ApplyCommonSettings();
    ApplyFormantSettings();
    clock.mark(&Phases::settings);

    BindCommonControls();
    BindLofiControls();
    BindTremoloControls();
    BindPitchControls();
    BindSpringControls();
    clock.mark(&Phases::bindings);

    ApplySpringSettings();
    BuildSpringPage();
    clock.mark(&Phases::pages);

    BindReverseControls();
    clock.mark(&Phases::bindings);
    ApplyReverseSettings();
    BuildReversePage();
    ApplyReverseToolTipDefaults();
    clock.mark(&Phases::pages);

    BindHallControls();
    clock.mark(&Phases::bindings);
    BuildHallPage();
    clock.mark(&Phases::pages);
    BindLaserControls();
    BindPlateControls();
    BindCombControls();
    clock.mark(&Phases::bindings);

    // Enter in a real-valued spin commits the typed number once, through
    // OnSpinTextEnter (bound after the helper's own handler, so it runs first
    // and ends the event).
    orvel::SpinTextCommit::attach(*this);
    Bind(wxEVT_TEXT_ENTER, &TY261_Test_Editor::OnSpinTextEnter, this);
    clock.mark(&Phases::bindings);

    // The builder's pixel sizes were drawn for a smaller system font: every
    // control takes at least what its text and parts need here, the hidden
    // groups included, so a group shows whole when its algorithm is chosen.
    orvel::fit::growToContent(*this);

    for (wxStaticBox* box : {m_lofi_duck_swell_box, m_lofi_destructive_box, m_lofi_formant_box, m_pitch_detune_box,
                             m_pitch_sequencer_box, m_pitch_double_box, m_tremolo_box, m_spring_box, m_reverse_box,
                             m_hall_box, m_laser_box, m_plate_box, m_comb_box}) {
        box->Hide();
    }
    Layout();
    configBuffer.replace(kCreateBufferSize);

    // The named knobs run to 254 (255 is the off position of the device's
    // parameters); the two unnamed test knobs keep 255.
    wxArrayString knobs;
    CollectControlNames(scrolledWindow, knobs, wxCLASSINFO(wxtyColorKnob));
    for (const wxString& name : knobs) {
        if (auto* knob = dynamic_cast<wxtyColorKnob*>(FindWindow(name))) {
            knob->SetMax(254);
        }
    }
    clock.mark(&Phases::finalLayout);
    return true;
}

void TY261_Test_Editor::SetUpDevice(wxtyUsbDevice* pedal) {
    deviceIs24X = false;
    if (pedal != nullptr && dynamic_cast<TY24X_USB*>(pedal) != nullptr) {
        deviceIs24X = true;
        for (wxStaticBox* box : {m_common_box, m_lofi_duck_swell_box, m_lofi_destructive_box, m_lofi_formant_box,
                                 m_pitch_detune_box, m_pitch_sequencer_box, m_pitch_double_box, m_tremolo_box}) {
            box->Hide();
        }
        m_spring_box->Show();
        for (wxStaticBox* box : {m_reverse_box, m_hall_box, m_laser_box, m_plate_box, m_comb_box}) {
            box->Hide();
        }
        // The spring pedal runs the outboard spring engine: the choice says
        // so, so that send all, the configuration text and the export agree
        // with the group shown and the buffer's size.
        m_program_type->SetSelection(11);
        configBuffer.replace(kSpringBufferSize);
        Layout();
    }
    m_program_type->Disable();
    device = pedal;
}

void TY261_Test_Editor::SendParam(int index, std::uint32_t word) {
    if (device != nullptr) {
        RunOnDevice([pedal = device, index, word] { orvel::engineering::sendWord(pedal, index, word); });
    }
    logText->ChangeValue(wxString::FromUTF8(orvel::engineering::wordLogLine(word)));
    StoreConfigWord(index, word);
}

bool TY261_Test_Editor::HasSender() {
    if (!m_sender && !m_senderRefused) {
        try {
            m_sender = std::make_unique<orvel::EditorSendQueue>();
        } catch (const std::system_error& error) {
            m_senderRefused = true;
            wxLogDebug("The engineering panel's sender thread did not start (%s)", error.what());
        }
    }
    return m_sender != nullptr;
}

void TY261_Test_Editor::RunOnDevice(std::function<void()> exchange) {
    if (m_deviceBatch) {
        m_deviceBatch->push_back(std::move(exchange));
        return;
    }
    // In the order of the changes, and the GUI thread goes on at once.
    if (HasSender() && m_sender->enqueue(std::move(exchange))) {
        return;
    }
    // No sender thread: the change waits for a worker of its own instead.
    orvel::runBusy([&exchange](orvel::FlowProgress&) { exchange(); });
}

void TY261_Test_Editor::RunBatched(const std::function<void()>& body) {
    if (m_deviceBatch) {
        body();
        return;
    }
    m_deviceBatch.emplace();
    try {
        body();
    } catch (...) {
        m_deviceBatch.reset();
        throw;
    }
    auto exchanges = std::make_shared<const std::vector<std::function<void()>>>(std::move(*m_deviceBatch));
    m_deviceBatch.reset();
    if (exchanges->empty()) {
        return;
    }
    // The exchanges hold the device and plain values only: nothing of the
    // panel is touched off the GUI thread. One send of the queue, after the
    // changes made before and before the ones made after; the panel stays
    // open to input meanwhile.
    const auto runAll = [exchanges] {
        for (const std::function<void()>& exchange : *exchanges) {
            exchange();
        }
    };
    if (HasSender() && m_sender->enqueue(runAll)) {
        return;
    }
    orvel::runBusy([&runAll](orvel::FlowProgress&) { runAll(); });
}

wxWindow* TY261_Test_Editor::FindNamed(const wxString& name) {
    if (m_namedWindows.empty()) {
        // Depth first in child order, the first of a name kept: FindWindow's
        // own order.
        std::vector<wxWindow*> pending{this};
        while (!pending.empty()) {
            wxWindow* window = pending.back();
            pending.pop_back();
            m_namedWindows.try_emplace(window->GetName(), window);
            const wxWindowList& children = window->GetChildren();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                pending.push_back(*child);
            }
        }
    }
    const auto known = m_namedWindows.find(name);
    if (known != m_namedWindows.end() && known->second && known->second->GetName() == name) {
        return known->second.get();
    }
    return FindWindow(name);
}

void TY261_Test_Editor::WaitForSends() const {
    if (m_sender) {
        m_sender->waitIdle();
    }
}

void TY261_Test_Editor::StoreConfigWord(int index, std::uint32_t word) {
    static_cast<void>(configBuffer.store(index, word));
}

void TY261_Test_Editor::CollectControlNames(wxWindow* window, wxArrayString& names, wxClassInfo* classInfo) {
    // A copy: nothing here changes the children, but the walk must not depend
    // on that.
    const wxWindowList children = window->GetChildren();
    for (wxWindow* child : children) {
        const wxString name = child->GetName();
        if (name.StartsWith("m_") && child->IsKindOf(classInfo)) {
            names.push_back(name);
        }
        if (!child->GetChildren().empty()) {
            CollectControlNames(child, names, classInfo);
        }
    }
}

void TY261_Test_Editor::OnSpinTextEnter(wxCommandEvent& event) {
    // Not skipped: the helper's own text-enter handler would commit again.
    // Integer spins and text fields are not real-valued spins: nothing to do.
    orvel::SpinTextCommit::commit(*GetEventHandler(), event.GetEventObject());
}

TY262_USB* TY261_Test_Editor::openReverb() const {
    auto* reverb = dynamic_cast<TY262_USB*>(device);
    return reverb != nullptr && reverb->m_isOpen.load() ? reverb : nullptr;
}

void TY261_Test_Editor::OnRoutingMode(wxCommandEvent& /*event*/) {
    if (TY262_USB* reverb = openReverb()) {
        RunOnDevice([reverb, selection = routingChoice->GetSelection()] {
            static_cast<void>(reverb->setParam(63, selection, false));
        });
    }
}

void TY261_Test_Editor::OnParam70Choice(wxCommandEvent& /*event*/) {
    if (TY262_USB* reverb = openReverb()) {
        RunOnDevice([reverb, selection = param70Choice->GetSelection()] {
            static_cast<void>(reverb->setParam(70, selection, false));
        });
    }
}

void TY261_Test_Editor::OnSkipChoice(wxCommandEvent& event) {
    // Not the panel's: the window around it may act on it.
    event.Skip();
}

void TY261_Test_Editor::OnIgnoreEvent(wxCommandEvent& /*event*/) {}
