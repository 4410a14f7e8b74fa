#pragma once
// The emulated launcher's --open-editor, --open-options, --open-midi-map and
// --open-engineering-panel: once the main window is up, open the editor of
// one device (the pedal itself, the pedal behind the emulated hub, or offline
// by model), a device's hardware options (shown modelessly), a device's MIDI
// map editor (through the main window's own command, progress window and
// modal loop included) or the reverb engineering panel for a device or for
// none (in a window of its own, since the program has no command that opens
// it), so a screenshot can show it.
//
// GUI thread only.

#include <wx/timer.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <variant>

class OrvelDesktopFrame;
class wxtyUsbDevice;

namespace orvel::sim {

struct StartupOpenRequest {
    enum class What { editor, options, midiMap, engineeringPanel };
    // noDevice: the engineering panel without a device (model stays 0).
    enum class Reach { direct, behindHub, offline, noDevice };
    What what = What::editor;
    Reach reach = Reach::direct;
    int model = 0;
    // The engineering panel's algorithm to select once it is up (its choice's
    // position, 0-12); -1 leaves the panel as it starts.
    int algorithm = -1;
};

// Exit codes of the launcher when the request cannot be met.
inline constexpr int kStartupOpenBadRequest = 2;  // the option's text names no such thing
inline constexpr int kStartupOpenFailed = 3;      // the device never appeared, or nothing opened

// The option's value: "MODEL" (the plugged device of that model), for an
// editor also "MODEL@hub" (the pedal behind the plugged hub, in the first
// slot of the current scene that holds it) and "MODEL@offline". An offline
// model must have an editor row. Hardware options and the MIDI map editor
// open only for a plugged device; the engineering panel for a plugged device
// or, with "none", for no device, either followed by ":N" to select reverb
// algorithm N (0-12) once it is up. The error text says what is wrong.
std::variant<StartupOpenRequest, std::string> parseStartupOpen(StartupOpenRequest::What what, const std::string& text);

// The title of the window that hosts the engineering panel.
inline constexpr const char* kEngineeringPanelTitle = "Reverb DSP Engineering Panel";

// Waits for the device on the frame's device list (checking on a short timer,
// since identification runs beside the window) and opens what was asked.
// `done` is called once: 0 and an empty text when it opened, else an exit
// code above and the message to show. Gives up after `patience`, or as soon
// as every plugged device is listed and none fits.
//
// The MIDI map editor's command holds its dialog modal until the dialog
// closes, so it runs from the frame's queue rather than inside an attempt;
// the attempts that follow (the timer runs in the modal loop) report it open
// once the dialog shows, and the command's return without a dialog ever
// shown reports that nothing opened.
class StartupOpener {
public:
    using Done = std::function<void(int exitCode, const std::string& message)>;

    StartupOpener(OrvelDesktopFrame& frame, StartupOpenRequest request, std::size_t pluggedDevices, Done done,
                  std::chrono::milliseconds patience = std::chrono::seconds(20));
    ~StartupOpener();
    StartupOpener(const StartupOpener&) = delete;
    StartupOpener& operator=(const StartupOpener&) = delete;

    // One attempt; the timer calls it, and the constructor once right away.
    void attempt();
    bool finished() const { return m_finished; }

private:
    wxtyUsbDevice* pluggedDevice(int model, bool& allListed) const;
    void finish(int exitCode, const std::string& message);
    bool openDirect(wxtyUsbDevice* device);
    // A top-level window, owned by the main window, scrolling the panel made
    // for `device` (none: nullptr).
    bool openEngineeringPanel(wxtyUsbDevice* device);
    void queueMidiMapCommand(wxtyUsbDevice* device, const std::string& nothingOpened);
    bool midiMapEditorShown() const;
    // False while the hub has not listed the pedal yet.
    bool openBehindHub(bool& failed);

    OrvelDesktopFrame& m_frame;
    StartupOpenRequest m_request;
    std::size_t m_pluggedDevices;
    Done m_done;
    std::chrono::steady_clock::time_point m_deadline;
    wxTimer m_timer;
    bool m_finished = false;
    bool m_commandQueued = false;
    // False once this object is gone, for the queued command's return.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace orvel::sim
