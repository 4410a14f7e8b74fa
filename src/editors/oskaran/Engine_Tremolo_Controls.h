#pragma once
// The engine panel of the ModVerb engine, a reverb with a tremolo: knobs for
// the tremolo's depth (engine value 1), rate (2) and stereo spread (5), and
// choices for its shape (3) and option (4), the part of the signal it acts
// on. The choices spread their rows over 0..254 (the option over seven
// shares though it has three rows); a byte past a choice's last row, or 255,
// shows no selection and reads back as 255. The sixth engine value has no
// control here, and the editor's captions are not shown.

#include "editors/oskaran/wxtyEngineControlsBase.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

class wxtyChoice;
class wxtyColorKnob;
class wxtyStaticText;

class Engine_Tremolo_Controls : public wxtyEngineControlsBase {
public:
    static constexpr int kDepthId = 16200;
    static constexpr int kRateId = 16201;
    static constexpr int kSpreadId = 16202;
    static constexpr int kShapeId = 16203;
    static constexpr int kOptionId = 16204;

    // For the toolkit's creation by class name only.
    Engine_Tremolo_Controls();
    Engine_Tremolo_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag,
                            const wxArrayString& captions, const wxColour& colour, wxWindowID id = wxID_ANY,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                            long style = wxTAB_TRAVERSAL);
    ~Engine_Tremolo_Controls() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls() override;

    // Fewer than five bytes change nothing; a focused choice is left alone.
    void SetValues(std::span<const std::uint8_t> bytes) override;
    // Depth, rate, shape, option, stereo spread, then 0.
    std::vector<std::uint8_t> GetValues() const override;

    wxtyColorKnob* GetDepthKnob() const { return m_depth; }
    wxtyColorKnob* GetRateKnob() const { return m_rate; }
    wxtyColorKnob* GetSpreadKnob() const { return m_spread; }
    wxtyChoice* GetShapeChoice() const { return m_shape; }
    wxtyChoice* GetOptionChoice() const { return m_option; }

private:
    wxtyColorKnob* m_depth = nullptr;
    wxtyStaticText* m_depthLabel = nullptr;
    wxtyColorKnob* m_rate = nullptr;
    wxtyStaticText* m_rateLabel = nullptr;
    wxtyColorKnob* m_spread = nullptr;
    wxtyStaticText* m_spreadLabel = nullptr;
    wxtyChoice* m_shape = nullptr;
    wxtyChoice* m_option = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Engine_Tremolo_Controls);
};
