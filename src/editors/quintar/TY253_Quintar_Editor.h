#pragma once
// The editor of the lo-fi multi-effect pedal, model 253. It keeps no preset
// record: every control either sets one user-control parameter of the pedal
// or writes values straight into its signal processor, as the bar's "Use
// User Controls" box says at the moment the control moves. The pedal is
// reached directly by USB, or not at all (offline); there is no hub form.
//
// Sends: a handler reads its controls and the box on the GUI thread and
// hands everything it sends, pauses included, to the kit's sender as one
// sequence (QuintarSequence.h), so the window never waits on the pedal. A
// newer sequence of the same control replaces one still queued; nothing
// inside a sequence is replaced or reordered.
//
// Read-back: the kit's counter-gated poll reads the pedal's 152-byte
// user-control block when its block version or preset moved, and hands it to
// the GUI thread, where RefreshControls sets the controls from their bytes
// without sending anything.
//
// The envelope meter: each tick of its timer asks for one read of the
// follower's level on a thread of its own (QuintarEnvelopeMeter.h), never
// two at a time; the level comes back to the GUI thread, which shows it.
//
// The controls are described by the control-row table (QuintarControlRows.h)
// and built group by group (QuintarSections.h); the editor keeps a pointer to
// each control by id.

#include "editors/kit/wxtyKitEditor.h"
#include "editors/quintar/QuintarControlRows.h"
#include "editors/quintar/QuintarEnvelopeMeter.h"
#include "editors/quintar/QuintarSequence.h"

#include <wx/timer.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

class TY253_USB;
class wxCheckBox;
class wxtyScrolledWindow;

class TY253_Quintar_Editor : public wxtyKitEditor {
public:
    static constexpr int kModel = 253;
    static constexpr int kPollTickMs = 25;
    static constexpr int kPollPeriodMs = 50;
    static constexpr std::size_t kBlockSize = 152;
    // The editor's own window ids: the bar, the scrolled area and every group.
    static constexpr int kFirstControlId = 25301;
    static constexpr int kLastControlId = 25490;
    static constexpr int kCheckBoxId = 25308;
    static constexpr int kScrolledId = 25309;
    static constexpr int kEnvelopeMeterTimerId = 10253;

    // For the toolkit's creation by class name: no window, no device.
    TY253_Quintar_Editor();
    // The frame's: `device` is the model-253 pedal, or null offline. Builds
    // the whole panel, binds every handler, sets the start states, writes
    // the two coefficient files; sends nothing.
    TY253_Quintar_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         wxtyUsbDevice* device);
    ~TY253_Quintar_Editor() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);
    // The bar, the scrolled area and the rows of groups, each group filled
    // by its section (QuintarFrame.cpp).
    void CreateControls();

    // ---- The base's operations ----
    wxWindow* GetScrolledWindow() override;
    // Every control with a block byte, from the block, without events.
    void RefreshControls() override;
    // Preset files carry nothing for this editor: polling is paused and
    // resumed, nothing else.
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;
    void ShowHubSceneSettings() override;

    // ---- Controls ----

    // The control of `id` (kFirstControlId..kLastControlId) as the builder
    // kept it; null when none (yet) or of another class.
    wxWindow* Control(int id) const;
    template <class T>
    T* ControlAs(int id) const {
        return dynamic_cast<T*>(Control(id));
    }
    // A builder's keep: remembers the window under its id and gives it the
    // window name of its control row (when it has one).
    void KeepControl(wxWindow* window);
    // Windows a section needs again that have no id of their own (captions
    // it relabels), under a key of the section's choosing.
    void RememberWindow(std::string_view key, wxWindow* window);
    wxWindow* RememberedWindow(std::string_view key) const;

    // ---- Sending (QuintarHandlers.cpp) ----

    // The state of "Use User Controls": ticked, the handlers send user-control
    // parameters.
    bool UsesUserControls() const;
    // One user-control parameter (short form: the value's low 16 bits with
    // the extra byte; long form: 32 bits), and the preset marked edited; only
    // to an open model-253 pedal. A newer value of the same parameter
    // replaces one still queued.
    void SendUserParam(int parameter, int value, int extra = 0, bool longForm = false);
    // One signal-processor word; the edited mark is not touched.
    void SendDspParam(int index, std::uint32_t word);
    // A control's whole sequence, behind what is queued; `part` tells apart
    // the handlers of one control (a range knob's value, start and end). A
    // newer sequence of the same control and part replaces one still
    // queued. A sequence with a user-control parameter marks the preset
    // edited. Only to an open model-253 pedal; offline nothing is sent (and
    // no pause taken: there is nothing to space).
    void Submit(int controlId, int part, const orvel::quintar::Sequence& sequence);
    // Between these, every send is collected and goes as one sequence at the
    // end, never replaced (re-sending the whole editor).
    void BeginBatch();
    void EndBatch();
    // What the open batch has collected so far (empty outside a batch).
    std::span<const orvel::quintar::SequenceStep> BatchSteps() const {
        return m_batch ? m_batch->steps() : std::span<const orvel::quintar::SequenceStep>{};
    }
    // Runs the handler of a control as if the user had changed it: its own
    // handler or the generic one. The first row of `id` for
    // ControlKind::other. Nothing for a control without one.
    void RunControlHandler(int id, orvel::quintar::ControlKind kind = orvel::quintar::ControlKind::other);
    // The generic handler of a plain row: the user-control parameter or the
    // row's words, as its path and the box say, then its afterDsp.
    void RunGenericHandler(const orvel::quintar::ControlRow& row);
    // The control's state as its rows see it: value and ratio.
    struct ControlState {
        double value = 0;
        double ratio = 0;
    };
    ControlState StateOf(const orvel::quintar::ControlRow& row) const;

    // The pedal as a model-253 device, or null (offline, another class).
    TY253_USB* QuintarDevice() const;
    // Pauses inside sequences: the device clock's sleep unless a test set
    // another (a recorder).
    void SetPauseFunction(orvel::quintar::PauseFunction pause);

    std::span<const std::uint8_t> GetUserControlBlock() const { return GetBlock(); }
    wxTimer& GetEnvelopeMeterTimer() { return m_envelopeMeterTimer; }
    // A new run of the meter (the envelope switched on): levels read for an
    // earlier run are not shown.
    void StartEnvelopeMeter(int periodMs);
    // Stops the meter's timer, ends its read in flight and joins its thread:
    // nothing of it reaches the pedal or the editor afterwards.
    void StopEnvelopeMeter();
    // Returns once no meter read is in flight; its level may still wait in
    // the toolkit's queue (a test hook).
    void WaitForEnvelopeMeterRead() const { m_meterReads.waitIdle(); }
    const wxString& GetConfigurationPath() const { return m_configurationPath; }
    void SetConfigurationPath(const wxString& path) { m_configurationPath = path; }

    // ==== Configuration bar (QuintarBar.cpp) ====
    void OnConfigurationChanged(wxCommandEvent& event);
    void OnInputRoutingChanged(wxCommandEvent& event);
    void OnOutputRoutingChanged(wxCommandEvent& event);
    void OnDryOutChanged(wxCommandEvent& event);
    // ==== End of configuration bar ====

    // ==== Force All and configuration files (QuintarForceAll.cpp, QuintarConfigurationFiles.cpp) ====
    void OnForceAll(wxCommandEvent& event);
    void ApplyAllControls();
    void ExportConfiguration(wxCommandEvent& event);
    void ImportConfiguration(wxCommandEvent& event);
    // ==== End of Force All and configuration files ====

    // ==== Handlers in the static table, defined with their sections ====
    void OnFlatClicked(wxCommandEvent& event);              // QuintarOldGear.cpp
    void OnBitErrorLevelAdjustRead(wxCommandEvent& event);  // QuintarBitError.cpp
    void OnGlitchModeChanged(wxCommandEvent& event);        // QuintarGlitch.cpp
    void OnEnvelopeMeterTimer(wxTimerEvent& event);         // QuintarLfoEnvelope.cpp
    // ==== End of static-table handlers ====

protected:
    // The pedal reported its state: a new current preset is announced at
    // once, also when the block read that follows fails.
    void OnDeviceStatePolled(const orvel::DeviceState& state) override;

private:
    void BindControls();
    // The event of a bound control: its row's handler.
    void OnControlEvent(wxEvent& event);
    // A meter level read under `generation`, on the GUI thread.
    void ShowEnvelopeLevel(double level, std::uint64_t generation);

    std::array<wxWindow*, kLastControlId - kFirstControlId + 1> m_controls{};
    std::map<std::string, wxWindow*, std::less<>> m_remembered;
    wxtyScrolledWindow* m_scrolledWindow = nullptr;
    wxString m_configurationPath;
    wxTimer m_envelopeMeterTimer;
    // GUI thread: the meter's current run, see StartEnvelopeMeter.
    std::uint64_t m_meterGeneration = 0;
    // Its levels reach the GUI thread through the toolkit's queue; those
    // still queued when the editor goes are dropped with it.
    orvel::quintar::EnvelopeMeterReads m_meterReads{[this](double level, std::uint64_t generation) {
        CallAfter([this, level, generation] { ShowEnvelopeLevel(level, generation); });
    }};
    orvel::quintar::PauseFunction m_pause;
    std::optional<orvel::quintar::Sequence> m_batch;
    // The target signature of each control's (and part's) last sequence: a
    // sequence that writes elsewhere than the one before it (a switch turned
    // on, then off) must not replace it while queued, or the pedal would miss
    // writes the controls show.
    std::map<std::pair<int, int>, std::size_t> m_lastSignature;

    wxDECLARE_DYNAMIC_CLASS(TY253_Quintar_Editor);
    wxDECLARE_EVENT_TABLE();
};
