#pragma once
// The Oskaran editor's engine panel for the Shimmer engine: the pitch
// interval choice (engine value 4, its row number as the byte) and three
// knobs, pitch/normal crossfade (1), pitch shift modulation (2) and feedback
// (5). Engine values 3 and 6 have no control here and read back as 0.

#include "editors/oskaran/wxtyEngineControlsBase.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

class wxtyChoice;
class wxtyColorKnob;

class Engine_Shimmer_Controls : public wxtyEngineControlsBase {
public:
    static constexpr int kPitchIntervalId = 16200;
    static constexpr int kCrossfadeId = 16201;
    static constexpr int kPitchModulationId = 16202;
    static constexpr int kFeedbackId = 16203;
    // The interval a byte naming no row shows, and the one shown at first.
    static constexpr int kOctaveUpRow = 25;

    // For the toolkit's creation by class name only.
    Engine_Shimmer_Controls();
    // The caption list is not used: the panel's captions are its own.
    Engine_Shimmer_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag,
                            const wxArrayString& captions, const wxColour& colour, wxWindowID id = wxID_ANY,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                            long style = wxTAB_TRAVERSAL);
    ~Engine_Shimmer_Controls() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls() override;

    // Fewer than five bytes change nothing. Byte 3 selects its interval row
    // (a byte past the rows, 255 included, "+Octave"), unless the choice has
    // the keyboard focus; bytes 0, 1 and 4 set the knobs (255 shows a knob
    // off). Bytes 2 and 5 are not read.
    void SetValues(std::span<const std::uint8_t> bytes) override;
    // Crossfade, modulation, 0, interval row, feedback, 0.
    std::vector<std::uint8_t> GetValues() const override;

    wxtyChoice* GetPitchInterval() const { return m_pitchInterval; }
    wxtyColorKnob* GetCrossfade() const { return m_crossfade; }
    wxtyColorKnob* GetPitchModulation() const { return m_pitchModulation; }
    wxtyColorKnob* GetFeedback() const { return m_feedback; }

private:
    wxtyChoice* m_pitchInterval = nullptr;
    wxtyColorKnob* m_crossfade = nullptr;
    wxtyColorKnob* m_pitchModulation = nullptr;
    wxtyColorKnob* m_feedback = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Engine_Shimmer_Controls);
};
