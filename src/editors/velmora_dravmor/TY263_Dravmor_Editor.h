#pragma once
// The editor of the delay+reverb pedal, model 263: engine A (a delay) and
// engine B (a reverb), each engaged by its group's header switch, with the
// routing between them, a shared tap tempo and three external controls.
// Connected directly by USB, behind the hub, or offline without a device.
//
// The parameter block is the pedal's 57-byte edit buffer. Sends go through
// the kit's 26X adapter (HubForm::portThenSlot): directly one parameter to an
// open pedal, then the preset marked edited; behind the hub the pass-through
// while the hub's port holds the pedal, then the block into the scene slot
// that holds it; offline, or with the device closed, the block alone.
//
// The engage switches are not parameters: directly they go as the pedal's
// engine switch command; behind the hub the editor's scene slot's whole
// record (settings and engaged state) is written through the hub, and the
// hub editor hears of it through its delegate; a pedal on a port with no
// such slot has its own record (read first) take the engaged bits.
//
// GUI thread, like the kit.

#include "editors/kit/HubEditorDelegates.h"
#include "editors/kit/wxtyKitEditor.h"
#include "editors/velmora_dravmor/DravmorLayout.h"

#include <wx/spinctrl.h>
#include <wx/timer.h>

#include <array>
#include <cstdint>

class TY263_Dravmor_Editor : public wxtyKitEditor, public orvel::dravmor::DravmorControls, public DravmorHubLink {
public:
    static constexpr int kModel = 263;
    // A tap sequence ends this long after its last tap.
    static constexpr int kTapWindowMs = 3000;

    // For the toolkit's creation by class name: no window until Create.
    TY263_Dravmor_Editor();
    // The frame's: `device` is the model-263 pedal, the hub in front of it,
    // or null offline. Stores it, runs Create and adds the hub header when
    // the device is the hub. Reads nothing: the frame (or the hub editor)
    // asks for the first read.
    TY263_Dravmor_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         wxtyUsbDevice* device);
    ~TY263_Dravmor_Editor() override;

    // Every control reference to none; every constructor runs it first.
    void Init();

    // The panel window, every control, then: the tap timer, no engine
    // captions applied yet, child greying off on the engine panels, the
    // choice lists (nothing selected), engine B's division and stereo rows
    // hidden, "BPM" on with the tempo field at 0-60000 and two decimals, the
    // kit on the model's block with the binding table, and Enter in the spin
    // controls. Sends nothing. Always true once the window exists.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);

    // Builds every control (DravmorLayout) once, on the panel window.
    void CreateControls();

    wxWindow* GetScrolledWindow() override;

    // Every control from the block: the kit's walk over the binding rows,
    // then what the rows leave to this editor (engine lists and captions,
    // routing mode and its enable rule, the engaged switches). Focused
    // fields keep what the user is typing. Sends nothing.
    void RefreshControls() override;

    // Sends one parameter the caller has stored in the block (this editor
    // never asks for an acknowledgement; the kit's adapter sends without).
    void SendParameter(int number, int value, bool acknowledge = false);

    // The engine's knob captions, its division and stereo rows shown for a
    // delay and hidden otherwise, the captions wrapped under their knobs and
    // the engine's panel laid out again. A negative code changes nothing.
    void UpdateEngineACaptions(int engine);
    void UpdateEngineBCaptions(int engine);
    // The engine code whose captions are shown; -1 before the first.
    int GetShownEngine(int engine) const { return m_shownEngine.at(static_cast<std::size_t>(engine)); }
    // The routing selection the split stereo and dry controls follow; -1
    // before the first.
    int GetAppliedRouting() const { return m_appliedRouting; }

    // DravmorHubLink: the hub editor changed the scene pedal's engaged state.
    // Bits 6 (A) and 7 (B) of byte 45 and the two header switches follow;
    // nothing is sent or written, the hub editor has done that.
    void SetEngaged(bool engineA, bool engineB) override;
    void SetDravmorToHubDelegate(DravmorToHubDelegate* delegate) override { m_hubDelegate = delegate; }
    DravmorToHubDelegate* GetDravmorToHubDelegate() const { return m_hubDelegate; }

    // ---- Handlers (each reads its control) ----

    // The engine into byte 0 (A) or 18 (B; the reverb list's index plus 5
    // while engine B is locked), sent as parameter 1 or 15; the captions
    // follow and the hub editor hears of it. No selection: nothing.
    void OnEngineAChoice(wxCommandEvent& event);
    void OnEngineBChoice(wxCommandEvent& event);
    // Engine A or B engaged (bit 6 or 7 of byte 45) from its header switch;
    // see the class comment. Only an open device is told; behind the hub
    // the editor's own scene slot when it holds this model (the scene
    // marked modified, the preset edited, the hub editor told), else the
    // pedal's own record when the editor's port holds one (nothing marked).
    // Otherwise the bits alone change.
    void OnEngineASwitch(wxCommandEvent& event);
    void OnEngineBSwitch(wxCommandEvent& event);
    // The toggle into bit 2 (A) or 3 (B) of byte 55; the engine choice gets
    // all twelve engines (unlocked) or its own family's, keeping the engine
    // shown where the list has it and else taking the family's first (sent
    // before the toggle's parameter 36 or 37).
    void OnUnlockA(wxCommandEvent& event);
    void OnUnlockB(wxCommandEvent& event);
    // A tap of the "Tap Tempo" button: the second and later taps of a
    // sequence (taps less than kTapWindowMs apart) show the interval in the
    // field, and store and send its tap value. A 0 ms tap is ignored.
    void OnTapTempo(wxCommandEvent& event);
    // The sequence ends: the next tap starts a new one.
    void OnTapTimer(wxTimerEvent& event);
    // The tempo field changed: held to 24-1200 BPM or 10-2600 ms (a value
    // outside is shown as the nearer limit), then stored and sent.
    void OnTapTempoSpin(wxSpinDoubleEvent& event);
    // The field's unit: the other toggle follows and the value is converted
    // (BPM with two decimals, ms with one); 0 stays 0. Nothing is sent.
    void OnBpmToggle(wxCommandEvent& event);
    void OnMsToggle(wxCommandEvent& event);
    // Enter in a spin control's text: a number commits it as a value change
    // of that control; anything else puts the previous value back.
    void OnSpinTextEnter(wxCommandEvent& event);

protected:
    // A whole block goes only to an open pedal (or its hub slot); offline or
    // closed, a load changes the block and controls alone and is not an edit.
    bool BlockWritesNeedOpenDevice() const override { return true; }
    bool ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) override;

private:
    // An engine code into the block, sent, captioned and announced to the
    // hub editor.
    void ApplyEngine(int engineIndex, int code);
    void UpdateEngineCaptions(int engineIndex, int engine);
    // The engine's header switch, "Unlock" toggle, list, captions and
    // selection from the block (at least 56 bytes).
    void RefreshEngine(int engineIndex);
    void OnUnlock(int engineIndex);
    void OnRoutingMode();
    void OnEngineSwitch(int engineIndex);
    // Writes the block and the engaged state into this editor's own scene
    // slot and that slot to the hub, when it holds this model (whichever
    // pedal the hub editor has selected). Whether it did.
    bool WriteEngagedToScene();
    // A pedal on a hub port with no slot of this model: its own record, read
    // through the hub first, takes the engaged bits and state; the rest of
    // it stays as the pedal holds it. Whether the write was queued.
    bool WriteEngagedToPedal();
    // The tap value into both tap fields, sent once as parameter 29.
    void StoreAndSendTap(double seconds);
    // What the tempo field shows for the block's tap value, in its unit.
    double TempoShownForBlock() const;
    bool IsBpmMode() const;
    // Sets the bit of the block's byte without touching its other bits.
    void StoreBit(std::size_t byte, unsigned bit, bool on);

    DravmorToHubDelegate* m_hubDelegate = nullptr;
    wxTimer m_tapTimer;
    std::array<int, 2> m_shownEngine{-1, -1};
    int m_appliedRouting = -1;

    wxDECLARE_DYNAMIC_CLASS(TY263_Dravmor_Editor);
    wxDECLARE_EVENT_TABLE();
};
