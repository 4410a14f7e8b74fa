#pragma once
// The editor of the delay+reverb pedal, model 263: engine A (a delay) and
// engine B (a reverb), each engaged by its group's header switch, with the
// routing between them, a shared tap tempo and three external controls.
// Connected directly by USB, behind the hub, or offline without a device.
//
// GUI thread, like the kit.

#include "editors/kit/HubEditorDelegates.h"
#include "editors/kit/wxtyKitEditor.h"
#include "editors/velmora_dravmor/DravmorLayout.h"

class TY263_Dravmor_Editor : public wxtyKitEditor, public orvel::dravmor::DravmorControls, public DravmorHubLink {
public:
    static constexpr int kModel = 263;

    // For the toolkit's creation by class name: no window until Create.
    TY263_Dravmor_Editor();
    // The frame's: `device` is the model-263 pedal, the hub in front of it,
    // or null offline.
    TY263_Dravmor_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         wxtyUsbDevice* device);
    ~TY263_Dravmor_Editor() override;

    // Every control reference to none; every constructor runs it first.
    void Init();

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);

    // Builds every control (DravmorLayout) once, on the panel window.
    void CreateControls();

    wxWindow* GetScrolledWindow() override;

    // DravmorHubLink.
    void SetEngaged(bool engineA, bool engineB) override;
    void SetDravmorToHubDelegate(DravmorToHubDelegate* delegate) override { m_hubDelegate = delegate; }

    void OnTapTempo(wxCommandEvent& event);

private:
    DravmorToHubDelegate* m_hubDelegate = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TY263_Dravmor_Editor);
    wxDECLARE_EVENT_TABLE();
};
