#pragma once
// The engine panel of the Lo-Fi engine: distortion, sample rate, clean mix,
// high cut and modulation noise knobs, and the quantize choice (off, 8- to
// 4-bit, four sticky-bit settings). The panel names its own captions; the
// editor's caption list is not used. It needs all six engine values: a
// shorter vector changes nothing.

#include "editors/oskaran/wxtyEngineControlsBase.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

class wxtyChoice;
class wxtyColorKnob;
class wxtyStaticText;

class Engine_Lofi_Controls : public wxtyEngineControlsBase {
public:
    static constexpr int kDistortionId = 16200;
    static constexpr int kSampleRateId = 16201;
    static constexpr int kCleanMixId = 16202;
    static constexpr int kQuantizeId = 16203;
    static constexpr int kHighCutId = 16204;
    static constexpr int kModNoiseId = 16205;
    static constexpr int kQuantizeRows = 10;

    // For the toolkit's creation by class name only.
    Engine_Lofi_Controls();
    Engine_Lofi_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag,
                         const wxArrayString& captions, const wxColour& colour, wxWindowID id = wxID_ANY,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                         long style = wxTAB_TRAVERSAL);
    ~Engine_Lofi_Controls() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls() override;

    // Fewer than six bytes change nothing. Byte 1 is the quantize row's share
    // of 0..254 (255 shows "Off"; a share past the last row shows no
    // selection); the other bytes set the knobs (255 shows a knob off).
    void SetValues(std::span<const std::uint8_t> bytes) override;
    // The six engine values; a quantize choice without a selection gives 255.
    std::vector<std::uint8_t> GetValues() const override;

    wxtyColorKnob* GetDistortion() const { return m_distortion; }
    wxtyColorKnob* GetSampleRate() const { return m_sampleRate; }
    wxtyChoice* GetQuantize() const { return m_quantize; }
    wxtyColorKnob* GetCleanMix() const { return m_cleanMix; }
    wxtyColorKnob* GetHighCut() const { return m_highCut; }
    wxtyColorKnob* GetModNoise() const { return m_modNoise; }

private:
    wxtyColorKnob* m_distortion = nullptr;
    wxtyColorKnob* m_sampleRate = nullptr;
    wxtyChoice* m_quantize = nullptr;
    wxtyColorKnob* m_cleanMix = nullptr;
    wxtyColorKnob* m_highCut = nullptr;
    wxtyColorKnob* m_modNoise = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Engine_Lofi_Controls);
};
