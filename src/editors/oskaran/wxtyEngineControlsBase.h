#pragma once
// The base of the Oskaran editor's engine panels: the small panel in each
// engine group that holds the controls only the chosen reverb engine has.
// It carries the panel's links (the editor, the device, the engine flag),
// its value controls and captions, the operation that stores and sends one
// engine value, and the generic half of every panel: a codec table that
// says which control holds which engine value and how its value becomes a
// byte, from which SetValues, GetValues and the change handlers are run.
//
// GUI thread only.

#include "editors/oskaran/EnginePanelCodec.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/panel.h>

#include <cstdint>
#include <span>
#include <vector>

class TY262_Oskaran_Editor;
class wxFont;
class wxStaticBoxSizer;
class wxtyColorKnob;
class wxtyStaticText;
class wxtyUsbDevice;

class wxtyEngineControlsBase : public wxPanel {
public:
    // The point size of the panels' controls.
    static constexpr int kFontPoints = 10;

    wxtyEngineControlsBase();
    ~wxtyEngineControlsBase() override;

    // Sets the panel's controls from engine value bytes (the first byte is
    // engine value 1) without raising change events. Base: nothing.
    virtual void SetValues(std::span<const std::uint8_t> bytes);
    // The panel's values as bytes in the same order. Base: none.
    virtual std::vector<std::uint8_t> GetValues() const;
    // For an engine whose panel is of this same class: shows that engine's
    // captions and colour in place, so the editor keeps the panel instead of
    // building another (an engine change then makes no windows). False when
    // the panel cannot; it is then rebuilt. Base: false.
    virtual bool TakeCaptions(const wxArrayString& captions, const wxColour& colour);

    // Stores one engine value (numbers 15-20 into bytes 13-18, 39-44 into
    // 35-40; other numbers store nothing) and, with the editor's current
    // device open, sends it through the editor's adapter; the preset is then
    // marked edited whenever the editor has a device. Offline only the block
    // changes.
    void SendParameter(int number, int value);

    // The font on every child of the panel and on their children.
    void SetChildrenFont(const wxFont& font);

    int GetEngineFlag() const { return m_engineFlag; }
    TY262_Oskaran_Editor* GetEditor() const { return m_editor; }
    const std::vector<wxWindow*>& GetValueControls() const { return m_valueControls; }
    const std::vector<wxtyStaticText*>& GetCaptionTexts() const { return m_captionTexts; }

protected:
    // The creation every panel's Create runs: the panel window, then its
    // controls (CreateControls), then the panel sized to its sizer when it
    // has one and centred on the parent. False when the window could not be
    // made; no controls are made then.
    bool CreatePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // The panel's own controls, made by CreatePanel once the window exists.
    // Base: none.
    virtual void CreateControls();

    // The links every panel constructor sets.
    void SetLinks(TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag);

    // The frame every panel's controls stand in: a vertical sizer (the
    // panel's) around the "Engine Specific Controls" box, whose horizontal
    // sizer is returned for the columns. The controls are children of the box.
    wxStaticBoxSizer* CreateControlFrame();
    // The width a knob column's label wraps at unless the panel asks for
    // another.
    static constexpr int kKnobCaptionWrap = 70;
    // A column of a knob (0-254, at 127, in the engine B colour until the
    // panel colours it) over its label wrapped at `wrapWidth`, added to the
    // box's sizer. Returns the knob; the label through `label` when asked
    // for.
    wxtyColorKnob* AddKnobColumn(wxStaticBoxSizer* boxSizer, wxWindowID knobId, const wxString& text,
                                 const wxSize& labelSize, wxtyStaticText** label = nullptr,
                                 int wrapWidth = kKnobCaptionWrap);

    // Binds each codec row's control (by id, on the panel) to a handler that
    // turns the control's value into the row's byte and sends it as the
    // engine's parameter number.
    void BindCodec(std::span<const orvel::oskaran::PanelCodecRow> codec);
    // The codec's SetValues: nothing with fewer than `needed` bytes;
    // otherwise every row's control from its byte, without events (a choice
    // with the keyboard focus is left alone; a byte naming no row of a
    // choice shows no selection).
    void SetValuesByCodec(std::span<const orvel::oskaran::PanelCodecRow> codec, std::span<const std::uint8_t> bytes,
                          std::size_t needed);
    // The codec's GetValues: six bytes, 0 where no row has a control.
    std::vector<std::uint8_t> ValuesByCodec(std::span<const orvel::oskaran::PanelCodecRow> codec) const;

    // The device the editor had when the panel was built; sends use the
    // editor's current device instead.
    wxtyUsbDevice* m_device = nullptr;
    int m_engineFlag = 0;
    std::vector<wxWindow*> m_valueControls;
    std::vector<wxtyStaticText*> m_captionTexts;
    TY262_Oskaran_Editor* m_editor = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(wxtyEngineControlsBase);
};
