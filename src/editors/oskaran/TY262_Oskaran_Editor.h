#pragma once
// The editor of the dual reverb pedal, model 262: two reverb engines, A and
// B, each with its engine choice, size, knobs, assignments and an engine
// panel that depends on the engine chosen, plus the settings both share
// (mode, routing, dual-mode levels, spillover, on/off, external control).
// Connected directly by USB, behind the hub, or offline without a device.
//
// The parameter block is the pedal's 61-byte edit buffer (engine A at 0-21,
// engine B at 22-43 in the same order, the shared settings after). Sends go
// through the kit's 26X adapter: directly one parameter to an open pedal,
// then the preset marked edited; behind the hub the pass-through while the
// hub's port holds the pedal, then the block into the scene slot, which
// marks the scene modified (and the preset edited when the scene holds a
// model 262); offline the block alone.
//
// GUI thread, like the kit.

#include "editors/kit/wxtyKitEditor.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>

class wxChoice;
class wxStaticBoxSizer;
class wxtyEngineControlsBase;

class TY262_Oskaran_Editor : public wxtyKitEditor, public orvel::oskaran::OskaranControls {
public:
    static constexpr int kModel = 262;
    // The engine values' bytes: engine A's 13-18, engine B's 35-40.
    static constexpr std::size_t kEngineValueOffset[2] = {13, 35};
    static constexpr std::size_t kEngineValueCount = 6;

    // For the toolkit's creation by class name: no window until Create.
    TY262_Oskaran_Editor();
    TY262_Oskaran_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // The frame's: `device` is the model-262 pedal, the hub in front of it,
    // or null offline. Stores it, runs Create, adds the hub header when the
    // device is the hub and reads the pedal once.
    TY262_Oskaran_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         wxtyUsbDevice* device);
    ~TY262_Oskaran_Editor() override;

    // Every control reference to none; every constructor runs it first.
    void Init();

    // The panel window, every control, the kit on the model's block (the 26X
    // adapter's hub form), Enter in the spin controls, both engine groups
    // built for the engines the engine choices show and the status labels for
    // the mode shown (the handlers run once with an event of id -1), the
    // first assignment rows and the larger captions. Sends nothing. Always
    // true once the window exists.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);

    // Builds every control (OskaranLayout) once, on the panel window.
    void CreateControls();

    // Rebuilds one engine's engine-dependent controls for engine number
    // `engine`: empties and refills the Size choice (first size selected,
    // disabled while the engine has none), replaces the engine panel (the old
    // one leaves the screen at once and is destroyed once the event loop is
    // idle, so a handler or a queued refresh that runs inside it is never cut
    // short), retitles the pre-delay caption and refills the four assignment
    // choices with nothing selected. An engine outside 0-13 gets no panel, no
    // sizes and empty knob-assignment choices. An engine whose panel is of
    // the class already shown keeps that panel, with its own captions (a
    // panel's values follow the block at the next refresh either way).
    // Sends nothing and changes no byte of the block.
    void CreateEngineControls(int engine, int engineFlag, wxStaticBoxSizer* groupSizer, wxSizer* panelSizer,
                              wxChoice* sizeChoice, wxChoice* control1, wxChoice* control2, wxChoice* optionTap,
                              wxChoice* optionHold);
    // The same for one engine group's own controls.
    void CreateEngineControls(int engine, int engineFlag);

    // Sends one parameter the caller has stored in the block (acknowledge is
    // never asked for by this editor; the kit's adapter sends without it).
    void SendParameter(int number, int value, bool acknowledge = false);

    wxWindow* GetScrolledWindow() override;

    // Focusing the editor (as its page opens) focuses the panel itself, not
    // its first control: a choice with the keyboard focus keeps what it
    // shows through every refresh, and the first control here is the mode
    // choice, which would then never show the pedal's mode.
    void SetFocus() override;

    // ---- Read-back and the controls shown ----

    // Every control from the block: the mode (its labels as the mode
    // handler sets them, nothing sent), the bound controls, each engine's
    // group rebuilt when the engine shown is not the one its panel was
    // built for (an engine outside 0-13 shows none and gets no panel), a
    // size beyond the engine's list as its last size, and the engine panels'
    // values. Choices and spin controls the user is operating keep what they
    // show. Behind the hub the hub editor then re-fits the embedded editor.
    // A refresh queued by a read waits while the user drags a control of a
    // panel it would rebuild; a direct call rebuilds at once.
    void RefreshControls() override;
    // A device (null changes nothing: the editor keeps the one it has): the
    // kit's link to it, and every upper-range control usable again.
    void SetDevice(wxtyUsbDevice* device) override;
    // Recalls a preset on a ready device (0 otherwise, nothing changed).
    // Presets from 128 up leave the mode, the routing, engine B, the dual
    // mode, the spillover and the external control unused: crossing the
    // boundary disables or enables them.
    int RecallDevicePreset(int location) override;
    // The kit's load (polling paused, the keys into the block, the controls,
    // the block to an open pedal or through the hub); a pedal talked to
    // directly on firmware before 1.24 then gets parameter 0 set to 0.
    void LoadPresetXml(rapidxml::xml_node<>* node) override;

    // Whether the last preset recalled was 128 or higher (the upper-range
    // controls disabled).
    bool IsUpperRange() const { return m_upperRange; }
    // A queued refresh waits for the user to let go of a panel's control.
    bool IsRefreshPending() const { return m_refreshPending; }

    // ---- Handlers (an event of id -1 stores and rebuilds without sending) ----

    // The mode into bits 0-1 of byte 48, sent as parameter 50; the status
    // labels show which engines run, and the dual modes caption the first
    // two dual-mode knobs (levels or mixes). A choice without a selection
    // changes nothing.
    void OnModeChoice(wxCommandEvent& event);
    // The engine number into byte 0 (A) or 22 (B), sent as parameter 141 or
    // 142; the engine's group is rebuilt for it. Behind the hub the pedal
    // then gets 200 ms to set up the new engine before it is read again.
    // The hub editor hears of the change and, embedding this editor, of its
    // new size. The event goes on.
    void OnEngineAChoice(wxCommandEvent& event);
    void OnEngineBChoice(wxCommandEvent& event);
    // Enter in a spin control's text: a number commits it as a value change
    // of that control; anything else puts the previous value back.
    void OnSpinTextEnter(wxCommandEvent& event);
    // "Copy Settings A to B" and "Swap Settings A/B": the controls and the
    // block change, then the whole block goes to the pedal.
    void OnCopySettingsButtonClick(wxCommandEvent& event);
    void OnSwapSettingsButtonClick(wxCommandEvent& event);

    // The engine's current panel; null while it has none.
    wxtyEngineControlsBase* GetEnginePanel(int engineFlag) const;
    // The engine number the current panel was built for; -1 before the first.
    int GetBuiltEngine(int engineFlag) const;

protected:
    // The mode and the two engine choices are rule rows: their handlers above.
    bool ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) override;

private:
    void OnEngineChoice(int engineFlag, wxCommandEvent& event);
    // The kit's queued refresh, and the idle check that runs one held back.
    void OnQueuedRefresh(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    // The engine the refresh shows: the block's engine byte (-1 outside the
    // list), or what the choice shows while the user operates it.
    int EngineToShow(int engineFlag) const;
    // A refresh now would rebuild a panel one of whose controls has the mouse.
    bool RefreshWouldCutCapture() const;
    // The upper-range controls on or off, and the content laid out again.
    void EnableUpperRange(bool enable);
    // Bits 0-1 of the mode byte, bumping the edit generation only when they change.
    void StoreMode(int mode);
    // The status labels and dual-mode captions of a mode.
    void ShowMode(int mode);
    // The engine status label on or off.
    void ShowEngineRunning(int engineFlag, bool running);

    // The engine panels store their values into the block and send them
    // through the editor's adapter.
    friend class wxtyEngineControlsBase;

    std::array<wxtyEngineControlsBase*, 2> m_enginePanels{};
    // The kind of each current panel (meaningless while it has none).
    std::array<orvel::oskaran::PanelKind, 2> m_panelKinds{};
    std::array<int, 2> m_builtEngine{-1, -1};
    // True while the last preset recalled by number was 128 or higher.
    bool m_upperRange = false;
    // A queued refresh held back while a panel it would rebuild has the mouse.
    bool m_refreshPending = false;

    wxDECLARE_DYNAMIC_CLASS(TY262_Oskaran_Editor);
    wxDECLARE_EVENT_TABLE();
};
