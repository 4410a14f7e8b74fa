/*
 * Turns one command-line request to open a window into that window, once the devices it needs are
 * listed. parseStartupOpen() checks the text and fills a request; a StartupOpener then tries to
 * meet it, first in its constructor and afterwards on a repeating timer, until a window opens, the
 * request proves impossible or the deadline passes. Each of these outcomes goes through finish(),
 * which stops the timer and hands an exit code and message to the callback. The MIDI map editor is
 * modal, so its command is queued on the frame while the timer watches for the dialog to show.
 */
#include "sim/launcher/StartupOpen.h"

#include "app/OrvelDesktopFrame.h"
#include "device/ui/wxtyUsbManager.h"
#include "device/wxtySubDevice.h"
#include "device/wxtyUsbDevice.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "engineering/TY261_Test_Editor.h"
#include "options/HardwareOptionsRegistry.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>

namespace orvel::sim {
namespace {

constexpr int kAttemptIntervalMs = 100;
// The engineering panel's window: as much of the screen as a screenshot
// may want (the common group alone is about 800 pixels high), never more than
// the screen.
constexpr int kEngineeringPanelWidth = 1200;
constexpr int kEngineeringPanelHeight = 2600;
// One step of the panel's host scrolling.
constexpr int kEngineeringPanelScrollStep = 10;

// Takes the whole text as a decimal number from 1 to 9999 and leaves model untouched on failure:
// "248" gives 248, while "248x", "0" and "10000" are refused. Zero must stay refused, because a
// listed device reports model 0 until it is identified and would otherwise match the request.
bool parseModel(const std::string& text, int& model) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would make
    // a good number fail.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || value <= 0 || value > 9999) {
        return false;
    }
    model = static_cast<int>(value);
    return true;
}

std::string modelText(int model) { return "model " + std::to_string(model); }

std::string whatText(StartupOpenRequest::What what) {
    switch (what) {
        case StartupOpenRequest::What::options:
            return "the hardware options";
        case StartupOpenRequest::What::midiMap:
            return "the MIDI map editor";
        case StartupOpenRequest::What::engineeringPanel:
            return "the engineering panel";
        case StartupOpenRequest::What::editor:
            break;
    }
    return "the editor";
}

}  // namespace

// Returns the request or, as a string, the reason the text is unusable. The algorithm suffix is
// cut off first, then the place after '@', and what remains must be a model number. For an editor,
// "248@hub" gives model 248 behind the hub; for the engineering panel, "253:4" gives model 253
// with algorithm 4.
std::variant<StartupOpenRequest, std::string> parseStartupOpen(StartupOpenRequest::What what,
                                                               const std::string& option) {
    StartupOpenRequest request;
    request.what = what;
    std::string target = option;
    if (what == StartupOpenRequest::What::engineeringPanel) {
        if (const auto colon = option.find(':'); colon != std::string::npos) {
            target = option.substr(0, colon);
            const std::string algorithm = option.substr(colon + 1);
            char* end = nullptr;
            const long n = std::strtol(algorithm.c_str(), &end, 10);
            // An empty suffix needs its own test: strtol reads it as 0 with end at the terminator,
            // so "253:" would pass as algorithm 0.
            if (algorithm.empty() || *end != '\0' || n < 0 || n > 12) {
                return "\"" + algorithm + "\" is no reverb algorithm (0-12)";
            }
            request.algorithm = static_cast<int>(n);
        }
        // Returns before the model is parsed, so the request's model is not set here; the
        // algorithm, if given, is already stored.
        if (target == "none") {
            request.reach = StartupOpenRequest::Reach::noDevice;
            return request;
        }
    }
    const std::string& text = target;
    std::string model = text;
    if (const auto at = text.find('@'); at != std::string::npos) {
        model = text.substr(0, at);
        const std::string reach = text.substr(at + 1);
        if (what == StartupOpenRequest::What::engineeringPanel) {
            return "the engineering panel opens for a plugged device or none: \"" + text + "\" names a place";
        }
        if (what == StartupOpenRequest::What::options) {
            return "hardware options open only for a plugged device: \"" + text + "\" names a place";
        }
        if (what == StartupOpenRequest::What::midiMap) {
            return "the MIDI map editor opens only for a plugged device: \"" + text + "\" names a place";
        }
        if (reach == "hub") {
            request.reach = StartupOpenRequest::Reach::behindHub;
        } else if (reach == "offline") {
            request.reach = StartupOpenRequest::Reach::offline;
        } else {
            return "\"" + reach + "\" is no place of an editor (hub or offline)";
        }
    }
    if (!parseModel(model, request.model)) {
        return "\"" + model + "\" is no model number";
    }
    // Both editor lookups run at parse time, so a model without such an editor is refused before
    // the main window exists rather than after waiting for a device.
    if (request.reach == StartupOpenRequest::Reach::offline && editorRowFor(request.model, false) == nullptr) {
        return modelText(request.model) + " has no offline editor";
    }
    if (request.reach == StartupOpenRequest::Reach::behindHub && editorRowFor(request.model, true) == nullptr) {
        return modelText(request.model) + " has no editor behind the hub";
    }
    return request;
}

// The first attempt runs inside the constructor, so done may be called before construction ends.
// The deadline is fixed here, and the timer starts only if that attempt left the request open.
StartupOpener::StartupOpener(OrvelDesktopFrame& frame, StartupOpenRequest request, std::size_t pluggedDevices,
                             Done done, std::chrono::milliseconds patience)
    : m_frame(frame),
      m_request(request),
      m_pluggedDevices(pluggedDevices),
      m_done(std::move(done)),
      m_deadline(std::chrono::steady_clock::now() + patience) {
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { attempt(); });
    attempt();
    if (!m_finished) {
        m_timer.Start(kAttemptIntervalMs);
    }
}

// A queued MIDI map command holds its own copy of the m_alive pointer and can outlive this object;
// clearing the flag tells it not to touch any member.
StartupOpener::~StartupOpener() {
    *m_alive = false;
    m_timer.Stop();
}

// Ends the request. m_finished is set before the callback runs, so an attempt or queued command
// that comes later does nothing. The callback is moved to a local because it must survive this
// object's destruction; no member may be used after the call.
void StartupOpener::finish(int exitCode, const std::string& message) {
    m_timer.Stop();
    m_finished = true;
    // The callback may close the frame and with it end this object's owner.
    Done done = std::move(m_done);
    done(exitCode, message);
}

// Returns the first listed device of the model, or null. allListed tells the caller whether null
// is final: it is true once at least the expected number of devices is listed and each is
// identified. With two plugged and one listed, or two listed and one still at model 0, it is false
// and waiting makes sense.
wxtyUsbDevice* StartupOpener::pluggedDevice(int model, bool& allListed) const {
    auto& devices = m_frame.GetUsbManager()->GetDeviceList();
    allListed = devices.size() >= m_pluggedDevices;
    wxtyUsbDevice* found = nullptr;
    for (wxtyUsbDevice* device : devices) {
        const int listed = device->m_model.load();
        allListed = allListed && listed != 0;  // 0: not identified yet
        if (found == nullptr && listed == model) {
            found = device;
        }
    }
    return found;
}

// Opens the requested window for a plugged device and returns false if none came up. MIDI map
// requests do not come here; attempt() queues them.
bool StartupOpener::openDirect(wxtyUsbDevice* device) {
    if (m_request.what == StartupOpenRequest::What::options) {
        const HardwareOptionsRow* row = hardwareOptionsRowFor(*device);
        wxDialog* dialog =
            row != nullptr ? createHardwareOptions(*row, hardwareOptionsCreation(*row, &m_frame, device)) : nullptr;
        if (dialog == nullptr) {
            return false;
        }
        dialog->SetTitle(hardwareOptionsTitle(*row, *device));
        // Modeless, so the start-up goes on and the screenshot sees both
        // windows; the frame destroys it with itself.
        dialog->Show();
        return true;
    }
    if (m_request.what == StartupOpenRequest::What::engineeringPanel) {
        return openEngineeringPanel(device);
    }
    m_frame.GetUsbManager()->SelectDevice(device);
    // A hub has an editor of its own, opened by a separate call. Other models pass the device with
    // model 0, whereas the offline case in attempt() passes no device and the model number.
    if (device->m_model.load() == kHubEditorModel) {
        return m_frame.OpenHubEditor(device) != nullptr;
    }
    return m_frame.OpenDeviceEditor(&m_frame, device, 0, -1) != nullptr;
}

// Builds the window as frame, scrolling host and panel, each the parent of the next. A null device
// is valid here and is what a request for "none" passes.
bool StartupOpener::openEngineeringPanel(wxtyUsbDevice* device) {
    // Owned by the main window, so it goes with it; a frame of its own, as
    // the panel is taller than any screen and needs a scrolling host.
    auto* window = new wxFrame(&m_frame, wxID_ANY, kEngineeringPanelTitle);
    auto* host = new wxScrolledWindow(window, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL);
    auto* panel = new TY261_Test_Editor(host, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, device);
    auto* hostSizer = new wxBoxSizer(wxVERTICAL);
    hostSizer->Add(panel, 1, wxEXPAND);
    host->SetSizer(hostSizer);
    host->SetScrollRate(kEngineeringPanelScrollStep, kEngineeringPanelScrollStep);
    host->FitInside();
    // The panel's own scrolled window is as tall as its contents and has
    // nothing to scroll, yet the toolkit's scrolled window takes the wheel
    // over it: it moves the host instead.
    panel->scrolledWindow->Bind(wxEVT_MOUSEWHEEL, [host](wxMouseEvent& event) {
        // Horizontal wheel events go on to the default handling; a zero delta must not reach the
        // division below.
        if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0) {
            event.Skip();
            return;
        }
        int x = 0;
        int y = 0;
        host->GetViewStart(&x, &y);
        // View start and Scroll() count in scroll steps, not pixels. A rotation of 120 with delta
        // 120 and 3 lines moves the host up 3 steps, or 30 pixels. Multiplying before dividing
        // keeps finer wheels working: a rotation of 40 still gives 1 step, where 40 / 120 alone
        // would give 0.
        host->Scroll(x, y - event.GetWheelRotation() * event.GetLinesPerAction() / event.GetWheelDelta());
    });
    auto* windowSizer = new wxBoxSizer(wxVERTICAL);
    windowSizer->Add(host, 1, wxEXPAND);
    window->SetSizer(windowSizer);

    const int display = wxDisplay::GetFromWindow(&m_frame);
    // A frame that lies on no display falls back to display 0. On a client area of 1920 by 1040
    // the window becomes 1200 by 1040.
    const wxRect screen = wxDisplay(display != wxNOT_FOUND ? static_cast<unsigned>(display) : 0U).GetClientArea();
    window->SetSize(std::min(kEngineeringPanelWidth, screen.width), std::min(kEngineeringPanelHeight, screen.height));
    window->Centre();
    // A negative algorithm means none was requested, so the panel keeps its own selection.
    if (m_request.algorithm >= 0) {
        // As the user would choose it: the choice's event runs the panel's
        // algorithm handler.
        panel->m_program_type->SetSelection(m_request.algorithm);
        // SetSelection() sends no event, so the handler would not run without this one.
        wxCommandEvent chosen(wxEVT_CHOICE, panel->m_program_type->GetId());
        chosen.SetEventObject(panel->m_program_type);
        chosen.SetInt(m_request.algorithm);
        panel->m_program_type->GetEventHandler()->ProcessEvent(chosen);
        // The handler may have changed the panel's size, so the host's scroll range is computed
        // again.
        host->FitInside();
    }
    window->Show();
    return window->IsShown();
}

// Queues the command instead of running it, because it returns only after the modal editor closes
// and would hold up the constructor or timer handler that called attempt(). While the editor is
// open, the timer goes on ticking and attempt() reports success.
void StartupOpener::queueMidiMapCommand(wxtyUsbDevice* device, const std::string& nothingOpened) {
    // The command works on the selected device, as from the menu.
    m_frame.GetUsbManager()->SelectDevice(device);
    m_commandQueued = true;
    m_frame.CallAfter([this, alive = m_alive, nothingOpened] {
        // The flag must be tested first: m_finished is a member and may be read only while the
        // object lives.
        if (!*alive || m_finished) {
            return;
        }
        wxCommandEvent command(wxEVT_MENU, OrvelDesktopFrame::kEditMidiMapId);
        m_frame.ProcessWindowEvent(command);  // back once the editor has closed
        // The frame (and with it this object) may have gone meanwhile.
        if (*alive && !m_finished) {
            finish(kStartupOpenFailed, nothingOpened);
        }
    });
}

bool StartupOpener::midiMapEditorShown() const {
    // A dialog is a window of its own, not among the frame's children that
    // FindWindow searches.
    for (const wxWindow* window : wxTopLevelWindows) {
        // The parent is compared too, so a window with the same id under another parent does not
        // count.
        if (window->GetId() == OrvelDesktopFrame::kMidiMapEditorId && window->GetParent() == &m_frame &&
            window->IsShown()) {
            return true;
        }
    }
    return false;
}

// Returning false with failed unset means try again later; with failed set it means give up. A
// missing hub is final once all devices are listed, but a pedal not yet present behind a listed
// hub is waited for until the deadline.
bool StartupOpener::openBehindHub(bool& failed) {
    bool allListed = false;
    wxtyUsbDevice* hub = pluggedDevice(kHubEditorModel, allListed);
    if (hub == nullptr) {
        failed = allListed;
        return false;
    }
    int port = -1;
    {
        // The lock covers the walk over the hub's pedals; only the port number leaves the block,
        // and the lock is released before the editor is opened.
        std::lock_guard lock(hub->m_cardMutex);
        for (const wxtySubDevice* pedal : hub->m_subDevices) {
            if (pedal != nullptr && pedal->m_present && pedal->m_productId == m_request.model) {
                port = pedal->m_portIndex;
                break;
            }
        }
    }
    if (port < 0) {
        return false;
    }
    // As a press on the pedal's card does: the hub selected, then the card's
    // request, which also links the editor to the scene slot.
    m_frame.GetUsbManager()->SelectDevice(hub);
    wxCommandEvent press(wxEVT_USB_SUBDEVICE_OPEN_EDITOR, OrvelDesktopFrame::kUsbManagerId);
    press.SetInt(port);
    m_frame.OnSubDeviceOpenEditor(press);
    // The handler's outcome is read by looking for the editor afterwards.
    failed = m_frame.findEditorForDevice(hub, m_request.model) == nullptr;
    return !failed;
}

// One try, made by the constructor and then by each timer tick. It either calls finish(), queues
// the MIDI map command, or leaves the request open for the next tick.
void StartupOpener::attempt() {
    if (m_finished) {
        return;
    }
    const std::string nothingOpened =
        whatText(m_request.what) +
        (m_request.reach == StartupOpenRequest::Reach::noDevice ? " without a device"
                                                                : " of " + modelText(m_request.model)) +
        " did not open";
    // Comes before the switch so that later ticks do not queue the command again. The editor is
    // looked for before the deadline is checked, so one that shows up by the last tick still
    // counts as opened.
    if (m_commandQueued) {
        if (midiMapEditorShown()) {
            finish(0, {});
        } else if (std::chrono::steady_clock::now() >= m_deadline) {
            finish(kStartupOpenFailed, "gave up waiting: " + nothingOpened);
        }
        return;
    }
    switch (m_request.reach) {
        case StartupOpenRequest::Reach::noDevice:
            if (openEngineeringPanel(nullptr)) {
                finish(0, {});
            } else {
                finish(kStartupOpenFailed, nothingOpened);
            }
            return;
        case StartupOpenRequest::Reach::offline:
            if (m_frame.OpenDeviceEditor(&m_frame, nullptr, m_request.model, -1) != nullptr) {
                finish(0, {});
            } else {
                finish(kStartupOpenFailed, nothingOpened);
            }
            return;
        case StartupOpenRequest::Reach::behindHub: {
            bool failed = false;
            if (openBehindHub(failed)) {
                finish(0, {});
                return;
            }
            if (failed) {
                finish(kStartupOpenFailed, nothingOpened + " behind the hub");
                return;
            }
            break;
        }
        case StartupOpenRequest::Reach::direct: {
            bool allListed = false;
            // A matching device is used at once, even while others are still unidentified;
            // allListed matters only when there is no match.
            if (wxtyUsbDevice* device = pluggedDevice(m_request.model, allListed)) {
                if (m_request.what == StartupOpenRequest::What::midiMap) {
                    queueMidiMapCommand(device, nothingOpened);
                    return;
                }
                if (openDirect(device)) {
                    finish(0, {});
                } else {
                    finish(kStartupOpenFailed, nothingOpened);
                }
                return;
            }
            if (allListed) {
                finish(kStartupOpenBadRequest, "no plugged device is of " + modelText(m_request.model));
                return;
            }
            break;
        }
    }
    // Reached only by the cases that left the switch to wait: a device or pedal that has not
    // appeared yet.
    if (std::chrono::steady_clock::now() >= m_deadline) {
        finish(kStartupOpenFailed, "gave up waiting: " + nothingOpened);
    }
}

}  // namespace orvel::sim
