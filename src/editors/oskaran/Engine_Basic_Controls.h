#pragma once
// The engine panel of the engines whose values are plain knobs (Room, Hall L,
// E-Dome, Plate, EchoVerb, Swell, Offspring, Outboard Spring, Metal Box):
// five knobs for engine values 1-5, captioned by the editor's caption list.
// A caption that is empty or exactly "--" hides its knob and label, which
// then take no room; the sixth engine value has no control here.

#include "editors/oskaran/wxtyEngineControlsBase.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

#include <array>

class wxtyColorKnob;

class Engine_Basic_Controls : public wxtyEngineControlsBase {
public:
    static constexpr int kFirstKnobId = 16200;
    static constexpr int kKnobCount = 5;

    // For the toolkit's creation by class name only.
    Engine_Basic_Controls();
    Engine_Basic_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag,
                          const wxArrayString& captions, const wxColour& colour, wxWindowID id = wxID_ANY,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                          long style = wxTAB_TRAVERSAL);
    ~Engine_Basic_Controls() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls() override;

    // Fewer than five bytes change nothing; byte k - 1 sets knob k (255 shows
    // the knob off); further bytes are ignored.
    void SetValues(std::span<const std::uint8_t> bytes) override;
    // Knobs 1-5 as bytes, then 0.
    std::vector<std::uint8_t> GetValues() const override;
    // Every knob shown again, then the captions and colour as at construction.
    bool TakeCaptions(const wxArrayString& captions, const wxColour& colour) override;

    wxtyColorKnob* GetKnob(int k) const;  // 1-5
    wxtyStaticText* GetLabel(int k) const;

private:
    void ApplyCaptions(const wxArrayString& captions, const wxColour& colour);

    std::array<wxtyColorKnob*, kKnobCount> m_knobs{};
    std::array<wxtyStaticText*, kKnobCount> m_labels{};

    wxDECLARE_DYNAMIC_CLASS(Engine_Basic_Controls);
};
