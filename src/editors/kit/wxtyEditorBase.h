#pragma once
// The base panel of every device editor: the link to one device object (none
// for an editor opened offline), the polling thread that re-reads the
// device's current preset so that changes made on the device show on screen,
// the edited state and current preset announced to the main frame, the link
// to the hub scene for an editor of a pedal behind the hub with the header
// bar such an editor shows, and the header's colours for the light and dark
// appearance.
//
// Threads: the GUI thread builds the editor and handles all its events; one
// thread per editor, polling or reading once (the opening read, a read asked
// for), calls ReadDevicePreset, which only changes the editor's parameter
// copy and queues events. The polling state is atomic; whether a read
// thread ends or goes on polling is decided under a lock of its own.
// Derived editors stop polling in their own destructors (StopPolling), so no
// poll reaches members already destroyed.

#include "widgets/PollingPauseTarget.h"

#include <wx/colour.h>
#include <wx/event.h>
#include <wx/panel.h>
#include <wx/thread.h>

#include <rapidxml.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

class HubEditorHeaderPanel;
class HubEditorResizeDelegate;
class HubSceneDocument;
class wxtyUsbDevice;

// The editor's announcements, queued to the editor itself as command events
// that travel up the window tree to the main frame; the id is the editor's.
// Object: the editor. Edited state changed.
wxDECLARE_EVENT(wxEVT_EDITOR_PRESET_EDITED, wxCommandEvent);
// Object: the device object; int: the preset number the device reports as current.
wxDECLARE_EVENT(wxEVT_EDITOR_CURRENT_PRESET, wxCommandEvent);
// No object; int: the hub scene slot whose pedal settings changed.
wxDECLARE_EVENT(wxEVT_EDITOR_HUB_PEDAL_CHANGED, wxCommandEvent);
// No object; the editor's own table answers it with RefreshControls.
wxDECLARE_EVENT(wxEVT_EDITOR_REFRESH, wxCommandEvent);
// Queued by an editor's poll to itself after every exchange that brought the
// pedal's meter readings (the editor's own hand-over carries them), and
// processed at once by a handler that wants its curves redrawn; no object.
wxDECLARE_EVENT(wxEVT_EDITOR_METERS_UPDATE, wxCommandEvent);

// A control that the user drags holds still the polling of the editor it
// sits in through the widget set's PollingPauseTarget, which the base
// implements with SetPollingPaused.
class wxtyEditorBase : public wxPanel, public PollingPauseTarget {
public:
    static constexpr int kHubModel = 164;
    static constexpr wxWindowID kHubHeaderId = 5105;
    static constexpr int kDefaultPollTickMs = 50;
    static constexpr int kDefaultPollPeriodMs = 250;

    wxtyEditorBase();
    ~wxtyEditorBase() override;

    // Creates the panel window (name "panel"); every editor's own Create
    // calls it before building its controls.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // ---- Virtual operations, in this order ----

    // Reads the current preset from the device into the editor. Called by
    // the editor's polling or read thread (the hub header's read button asks
    // for one) and by a flow's worker. Implementations hold m_deviceMutex
    // and, for a poll, go on only while PollReadMayProceed() (see there).
    // Base: nothing.
    virtual void ReadDevicePreset();
    // Takes every parameter of a preset document node into the editor and
    // the device. Base: nothing.
    virtual void LoadPresetXml(rapidxml::xml_node<>* node);
    // The page was made without a pedal (an offline editor), after its
    // construction. Base: nothing.
    virtual void OnOpenedOffline() {}
    // Appends the editor's parameters to a preset document node. Base: nothing.
    virtual void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node);
    // Ends the polling thread and waits for it: up to one tick, one requested
    // delay or one device read. The editor then holds no thread.
    virtual void StopPolling();
    // Stops a thread already running, then starts a new one. When the system
    // cannot create the thread the reason is logged and the editor stays
    // unpolled.
    virtual void StartPolling();
    // One read of the device's current preset, on the polling thread, for an
    // editor that is not polled (a pedal behind the hub): the caller does not
    // wait for the device, and the thread ends after the read. StopPolling
    // waits for it like for a polling thread. A thread still running is
    // stopped first.
    void ReadDeviceOnce();
    // A read of the device's current preset on the editor's own thread, the
    // caller not waiting for the device; the read's hand-over shows it. A
    // polling thread reads at its next tick rather than a period later;
    // without one, a thread of its own reads as ReadDeviceOnce does, but a
    // read it is running is not cut short: it reads again after it. A
    // StartPolling meanwhile lets that thread go on polling after its reads
    // instead of stopping it. GUI thread; nothing without a ready device.
    virtual void RequestDeviceRead();
    // A read started by ReadDeviceOnce (or the polling thread) is running.
    bool IsReadThreadRunning() const { return m_pollRunning.load(); }
    // Waits for the read ReadDeviceOnce or RequestDeviceRead started to end,
    // without stopping it first; nothing when none was started. Never for a
    // polling thread, which does not end by itself. Test hook.
    void WaitForReadOnce();
    // The plain pause flag (mouse down and up, whole-preset operations).
    // Polling also stays paused while any PollingPause is held.
    void SetPollingPaused(bool paused) override;
    // Stores the device object; null makes the editor offline. Set before
    // polling starts: the polling thread reads it without a lock.
    virtual void SetDevice(wxtyUsbDevice* device);
    // Asks a present, open device that is not in its boot loader to load a
    // preset location and returns that result; 0 otherwise. The exchange
    // runs on a worker under m_deviceMutex while the window keeps painting,
    // the device list held still; the poll reads the new preset afterwards.
    // GUI thread (on a flow's worker it runs in place).
    virtual int RecallDevicePreset(int location);
    // Sets every control from the parameter copy; GUI thread only. Base: nothing.
    virtual void RefreshControls();
    // Shows the settings of the editor's slot of the current hub scene.
    // Base: nothing; editors call ShowHubSceneSlot with their block.
    virtual void ShowHubSceneSettings();
    // The scrolled window the editor's controls live in. Base: null.
    virtual wxWindow* GetScrolledWindow();

    // ---- Device link, state and announcements ----

    bool IsOffline() const { return m_device == nullptr; }
    // The device is present, open and not in its boot loader.
    bool IsDeviceReady() const;

    // Nothing when the flag already has this value; otherwise stores it,
    // copies it into the device's edited flag and queues PRESET_EDITED.
    void SetPresetEdited(bool edited);
    bool IsPresetEdited() const { return m_presetEdited.load(); }
    // Clears the editor's and its device's edited flags without queuing
    // PRESET_EDITED: for a caller that has just redrawn the marks itself.
    void ClearPresetEditedQuietly();
    // Stores the preset number the device reports and, when it differs from
    // the one held, queues CURRENT_PRESET. For ReadDevicePreset.
    void UpdateCurrentPreset(int preset);
    int GetCurrentPreset() const { return m_currentPreset.load(); }
    // Queues REFRESH, whose handler calls RefreshControls on the GUI thread.
    // The polling thread calls this, never RefreshControls.
    void PostRefreshControls();
    // When the device is the hub, queues HUB_PEDAL_CHANGED with the editor's
    // scene slot; otherwise nothing.
    void NotifyHubPedalChanged();

    // ---- Polling ----

    // The polling thread sleeps this long once before its next tick; 0 or
    // less is ignored. The tick counter is not reset.
    void DelayPolling(int milliseconds);
    // Tick and period, each at least 1 ms (smaller values are raised to 1).
    void SetPollTiming(int tickMs, int periodMs);
    int GetPollTickMs() const { return m_pollTickMs.load(); }
    int GetPollPeriodMs() const { return m_pollPeriodMs.load(); }
    int GetPollElapsedMs() const { return m_pollElapsedMs.load(); }
    int GetPollDelayMs() const { return m_pollDelayMs.load(); }
    bool IsPolling() const { return m_pollThread != nullptr; }
    // The pause flag or a PollingPause is held.
    bool IsPollingPaused() const;
    // What a read holding m_deviceMutex checks before it touches the device:
    // false for a read that a poll tick started while polling is paused, so
    // a PollingPause, once taken, keeps every poll report from the device.
    // True for reads the GUI thread asks for.
    bool PollReadMayProceed() const;

    // The polling thread's body: passes until the run flag is found clear,
    // once per pass, so a sleeping thread ends only after its sleep.
    void PollThreadMain();
    // One pass: a requested delay is slept and consumed; otherwise a tick
    // when not paused; otherwise one tick's sleep before the next check.
    void PollOnce();
    // One tick: nothing while paused; on a counter that is a non-zero
    // multiple of the period the counter restarts and a ready device is read;
    // otherwise the counter advances by a tick. Then one tick's sleep.
    void PollTick();

    // ---- Hub pedal support ----

    // For the hub only: puts the header bar above the editor's content.
    // Editors that can work through the hub call it after building their
    // controls.
    void CreateHubHeader();
    // Title "Orvel Hub | Showing Settings From: " and the scene name below.
    // Nothing without a header bar.
    void SetHubHeaderSceneName(const wxString& sceneName);
    // Title "Orvel Hub | - Not In Current Scene - ", no subtitle. Nothing
    // without a header bar.
    void SetHubHeaderNotInScene();
    // Shows or hides the header's close and open-in-new-window buttons.
    void SetSplitEditorMode(bool split);
    HubEditorHeaderPanel* GetHubHeader() const { return m_hubHeader; }

    // The main window's link of an editor to its pedal behind the hub: the
    // scene document, the port that holds the pedal (-1: none) and its slot
    // of the current scene (-1: none). Shows the slot's settings, then reads
    // the pedal through its port (ReadLinkedHubPedal), whether or not a
    // scene is loaded. GUI thread.
    void LinkHubPedal(HubSceneDocument* scenes, int portIndex, int sceneSlot);
    // The read LinkHubPedal starts: with a device and a port, one read on a
    // thread of its own (ReadDeviceOnce); the window does not wait for it.
    virtual void ReadLinkedHubPedal();

    // The ShowHubSceneSettings of an editor of `model` whose parameters are
    // `block`: with a current scene, copies the slot's settings into the
    // block (as many bytes as the slot holds, at most 129 and at most the
    // block's size) and refreshes the controls when the editor's slot holds
    // a record of that model with settings, then shows the scene's name in
    // the header. Returns the bytes copied.
    std::size_t ShowHubSceneSlot(std::span<std::uint8_t> block, int model);

    // The appearance colours of the header bar.
    const wxColour& GetHeaderBackgroundColour() const { return m_backgroundColour; }
    const wxColour& GetHeaderButtonColour() const { return m_headerButtonColour; }
    const wxColour& GetHeaderTextColour() const { return m_textColour; }
    bool IsDarkAppearance() const { return m_darkAppearance; }

    // ---- Fields set by the factory, the frame and the hub editor ----

    wxtyUsbDevice* m_device = nullptr;  // not owned; null when offline
    int m_productId = 0;
    // The editor-table class it was made as (the editor registry sets it).
    wxString m_editorClass;
    int m_midiChannel = 0;                        // of the pedal behind the hub; -1 when talking to the device directly
    HubSceneDocument* m_sceneDocument = nullptr;  // not owned
    wxSize m_embeddedSize;
    int m_hubPortIndex = -1;
    int m_hubSceneSlot = -1;  // meaningful only while m_sceneDocument is set
    HubEditorResizeDelegate* m_resizeDelegate = nullptr;
    // Guards the editor's device exchanges and its parameter copy between the
    // GUI thread and the polling thread. Never held by the polling loop itself.
    wxMutex m_deviceMutex;

protected:
    // Starts the polling thread running PollThreadMain; the system's refusal
    // comes as std::system_error.
    virtual std::unique_ptr<std::thread> CreatePollThread();
    // The recall's exchange itself, on the worker RecallDevicePreset runs:
    // under m_deviceMutex, with the device checked again.
    int RecallOnDevice(int location);
    // Runs `work` as RecallDevicePreset runs its exchange: on a worker behind
    // the busy indicator with the main window's device list held still, or
    // in place on a flow's worker. Returns its result.
    int RunDeviceWork(const std::function<int()>& work);

private:
    friend class PollingPause;

    void StopPollThread();
    // Starts the thread of ReadDeviceOnce and RequestDeviceRead, its first
    // read included.
    void StartReadThread();
    // The body of that thread: reads while reads are asked for, then ends,
    // or polls when StartPolling came meanwhile.
    void ReadThreadMain();
    void ApplyAppearance(bool dark);
    void QueueEditorEvent(wxEventType type, int value, wxObject* object);
    void OnRefresh(wxCommandEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnHubHeaderRead(wxCommandEvent& event);

    std::atomic<bool> m_presetEdited{false};
    std::atomic<int> m_currentPreset{-1};

    std::unique_ptr<std::thread> m_pollThread;
    std::atomic<bool> m_pollRunning{false};
    // Set while StopPollThread waits: the poll's reads give up at once.
    std::atomic<bool> m_pollStopped{false};
    std::atomic<bool> m_pollPaused{false};
    std::atomic<int> m_pollPauseHolds{0};  // PollingPause guards held
    std::atomic<int> m_pollDelayMs{-1};
    std::atomic<int> m_pollElapsedMs{0};
    std::atomic<int> m_pollTickMs{kDefaultPollTickMs};
    std::atomic<int> m_pollPeriodMs{kDefaultPollPeriodMs};
    // A read asked for by RequestDeviceRead that no thread has begun yet.
    std::atomic<bool> m_readRequested{false};
    // The running thread polls (or will once its reads are done). Changed,
    // and the read thread's end decided, under m_pollThreadMutex.
    std::atomic<bool> m_pollContinues{false};
    std::mutex m_pollThreadMutex;

    HubEditorHeaderPanel* m_hubHeader = nullptr;  // owned by the window tree
    bool m_splitEditorMode = false;

    wxColour m_backgroundColour;
    wxColour m_headerButtonColour;
    wxColour m_textColour;
    bool m_darkAppearance = false;

    wxDECLARE_DYNAMIC_CLASS(wxtyEditorBase);
    wxDECLARE_EVENT_TABLE();
};

// Keeps an editor's polling away from its device for a scope: the main frame
// and the long flows take one around their own device operations. Taking it
// waits for a read in progress to end; from then on no poll report reaches
// the device until the last guard is released. The plain pause flag
// (SetPollingPaused) cannot end it early. GUI thread; never taken while the
// same thread holds the editor's m_deviceMutex.
class PollingPause {
public:
    explicit PollingPause(wxtyEditorBase& editor);
    ~PollingPause();
    PollingPause(const PollingPause&) = delete;
    PollingPause& operator=(const PollingPause&) = delete;

private:
    wxtyEditorBase& m_editor;
};

// The nearest editor from `window` (itself included) up its parents, as
// findPollingPauseTarget walks them; null when there is none.
wxtyEditorBase* findEnclosingEditor(wxWindow* window);
