/*
 * Shows an engine's first five values as knobs whose captions also decide which of them are
 * visible. One constant table ties each knob's id to its engine value, and loading, reading back
 * and change handling all work from it. Construction creates the windows, lists knobs and captions
 * in parallel, applies the captions and then binds the table. Later caption changes go through the
 * same caption step, after everything has been shown again.
 */
#include "editors/oskaran/Engine_Basic_Controls.h"

#include "editors/kit/EditorBuilders.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/sizer.h>
#include <wx/translation.h>

wxIMPLEMENT_DYNAMIC_CLASS(Engine_Basic_Controls, wxtyEngineControlsBase);

namespace {

using orvel::oskaran::CodecControl;
using orvel::oskaran::CodecConversion;
using orvel::oskaran::PanelCodecRow;

// k counts from 1 while ids start at kFirstKnobId, hence the - 1: k = 3 gives id 16202 and engine
// value 3.
constexpr PanelCodecRow basicKnobRow(int k) {
    return {.controlId = Engine_Basic_Controls::kFirstKnobId + k - 1,
            .kind = CodecControl::knob,
            .engineValue = k,
            .conversion = CodecConversion::knobValue};
}

// Knob k holds engine value k; the sixth value has no control here.
constexpr PanelCodecRow kBasicCodec[Engine_Basic_Controls::kKnobCount] = {
    basicKnobRow(1), basicKnobRow(2), basicKnobRow(3), basicKnobRow(4), basicKnobRow(5)};

constexpr int kCaptionWrap = 70;

// The caption that marks an engine value the engine does not have.
bool captionShowsKnob(const wxString& caption) { return !caption.empty() && caption != "--"; }

}  // namespace

Engine_Basic_Controls::Engine_Basic_Controls() = default;

Engine_Basic_Controls::Engine_Basic_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                             int engineFlag, const wxArrayString& captions, const wxColour& colour,
                                             wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    // Has to come first, as the loop below reads the pointers that CreateControls stores. Called
    // from this constructor's body, the virtual CreateControls resolves to this class's version.
    Create(parent, id, pos, size, style);
    SetLinks(editor, device, engineFlag);
    // Knob and caption are pushed together so that index i means the same column in both lists;
    // ApplyCaptions pairs them by index and needs them filled.
    for (std::size_t i = 0; i < m_knobs.size(); ++i) {
        m_valueControls.push_back(m_knobs[i]);
        m_captionTexts.push_back(m_labels[i]);
    }
    ApplyCaptions(captions, colour);
    BindCodec(kBasicCodec);
    // The hidden columns give up their room, in the panel and to its parent.
    if (wxSizer* sizer = GetSizer()) {
        sizer->SetSizeHints(this);
    }
    Layout();
}

Engine_Basic_Controls::~Engine_Basic_Controls() = default;

bool Engine_Basic_Controls::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style) {
    return CreatePanel(parent, id, pos, size, style);
}

void Engine_Basic_Controls::CreateControls() {
    wxStaticBoxSizer* boxSizer = CreateControlFrame();
    for (int k = 1; k <= kKnobCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // The number is put in before the translation, so a catalogue needs "Custom 1" to "Custom
        // 5" as separate entries. ApplyCaptions later replaces or hides these texts.
        m_knobs[i] = AddKnobColumn(boxSizer, kFirstKnobId + k - 1, wxGetTranslation(wxString::Format("Custom %d", k)),
                                   wxSize(70, 35), &m_labels[i]);
    }
}

void Engine_Basic_Controls::SetValues(std::span<const std::uint8_t> bytes) {
    SetValuesByCodec(kBasicCodec, bytes, kKnobCount);
}

std::vector<std::uint8_t> Engine_Basic_Controls::GetValues() const { return ValuesByCodec(kBasicCodec); }

bool Engine_Basic_Controls::TakeCaptions(const wxArrayString& captions, const wxColour& colour) {
    // ApplyCaptions hides columns but does not show them. Without this loop a knob hidden by "--"
    // would stay hidden when the next list gives it a real caption.
    for (std::size_t i = 0; i < m_valueControls.size() && i < m_captionTexts.size(); ++i) {
        m_valueControls[i]->Show();
        m_captionTexts[i]->Show();
    }
    ApplyCaptions(captions, colour);
    if (wxSizer* sizer = GetSizer()) {
        sizer->SetSizeHints(this);
    }
    Layout();
    return true;
}

wxtyColorKnob* Engine_Basic_Controls::GetKnob(int k) const {
    return k >= 1 && k <= kKnobCount ? m_knobs[static_cast<std::size_t>(k - 1)] : nullptr;
}

wxtyStaticText* Engine_Basic_Controls::GetLabel(int k) const {
    return k >= 1 && k <= kKnobCount ? m_labels[static_cast<std::size_t>(k - 1)] : nullptr;
}

void Engine_Basic_Controls::ApplyCaptions(const wxArrayString& captions, const wxColour& colour) {
    for (std::size_t i = 0; i < m_valueControls.size() && i < m_captionTexts.size(); ++i) {
        // A list shorter than the knobs leaves the rest without a caption,
        // as "--" does, instead of reading past its end.
        const wxString caption = i < captions.size() ? captions[i] : wxString("--");
        wxWindow* knob = m_valueControls[i];
        wxtyStaticText* label = m_captionTexts[i];
        if (captionShowsKnob(caption)) {
            // The text is set before it is wrapped, since a later SetLabel would replace the
            // wrapped text.
            label->SetLabel(caption);
            orvel::builders::wrapCaption(*label, kCaptionWrap);
            knob->SetBackgroundColour(colour);
            knob->SetForegroundColour(colour);
        } else {
            // The sizer skips hidden windows when it lays out, but the knob stays in the codec
            // table.
            label->Hide();
            knob->Hide();
        }
    }
}
