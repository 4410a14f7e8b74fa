#pragma once
// The editor of the dual compressor/expander pedal, model 252: compressors A
// and B with their routing, transfer-curve graphs and meters, the graphic
// and parametric EQ, knob assignment, external control, on/off and the
// automatic makeup gain, on one scrolled page. Connected directly by USB,
// behind the hub, or offline.
//
// The parameter record is the pedal's 112-byte edit buffer (the kit's
// block). GUI thread, like the kit.

#include "editors/brovel/BrovelLayout.h"
#include "editors/kit/wxtyKitEditor.h"

#include <cstdint>
#include <span>

class TY252_Brovel_Editor : public wxtyKitEditor, public orvel::brovel::BrovelControls {
public:
    static constexpr int kModel = 252;
    static constexpr int kPollTickMs = 25;
    static constexpr int kPollPeriodMs = 50;

    // For the toolkit's creation by class name: no window until Create.
    TY252_Brovel_Editor();
    // The frame's: `device` is the model-252 pedal, the hub in front of it,
    // or null offline. Stores it, runs Create, the construction steps, and
    // adds the hub header when the device is the hub.
    TY252_Brovel_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                        wxtyUsbDevice* device);
    ~TY252_Brovel_Editor() override;

    // Every control reference to none; every constructor runs it first.
    void Init();

    // The panel window, every control, the kit on the zeroed record, the
    // lists and start state. Sends nothing.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);
    // Builds every control (BrovelLayout) once, on the panel window.
    void CreateControls();

    wxWindow* GetScrolledWindow() override;
    std::span<const std::uint8_t> GetRecord() const { return GetBlock(); }

    // The content scale the routing pictures are made for; the window's own
    // unless a test set one.
    double ContentScale() const;
    void SetContentScaleForTesting(double scale) { m_contentScale = scale; }

private:
    double m_contentScale = 0;  // 0: the window's

    wxDECLARE_DYNAMIC_CLASS(TY252_Brovel_Editor);
};
