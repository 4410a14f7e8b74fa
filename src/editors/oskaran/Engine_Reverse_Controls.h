#pragma once
// The engine panel of the Reverse engine: two choices, the shape of the curve
// the delay taps' levels follow (engine value 1) and which taps are filtered
// (engine value 2). Each choice spreads its rows over the byte range 0..254;
// 255, or a byte past the last row's share, shows no selection. The panel
// has no knobs and takes neither the editor's captions nor a colour.

#include "editors/oskaran/wxtyEngineControlsBase.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

class wxtyChoice;

class Engine_Reverse_Controls : public wxtyEngineControlsBase {
public:
    static constexpr int kCurveShapeId = 16200;
    static constexpr int kCurveFilteringId = 16201;

    // For the toolkit's creation by class name only.
    Engine_Reverse_Controls();
    Engine_Reverse_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag,
                            const wxArrayString& captions, wxWindowID id = wxID_ANY,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                            long style = wxTAB_TRAVERSAL);
    ~Engine_Reverse_Controls() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls() override;

    // Fewer than five bytes change nothing; bytes 0 and 1 select the curve
    // shape and the filtering (a focused choice is left alone); the rest are
    // ignored.
    void SetValues(std::span<const std::uint8_t> bytes) override;
    // The two choices' bytes (255 for no selection), then four zeros.
    std::vector<std::uint8_t> GetValues() const override;
    // Nothing on the panel depends on the captions or the colour, so another
    // engine with this panel keeps it as it is.
    bool TakeCaptions(const wxArrayString& captions, const wxColour& colour) override;

    wxtyChoice* GetCurveShape() const { return m_curveShape; }
    wxtyChoice* GetCurveFiltering() const { return m_curveFiltering; }

private:
    wxtyChoice* m_curveShape = nullptr;
    wxtyChoice* m_curveFiltering = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Engine_Reverse_Controls);
};
