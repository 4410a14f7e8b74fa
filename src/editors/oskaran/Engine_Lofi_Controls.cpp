/*
 * Shows the six Lo-Fi values as five knobs and one choice, under fixed captions. Construction
 * creates the controls, links the panel to its editor and device, binds the codec table and
 * colours the knobs. The same table drives loading and reading back, with each row naming the
 * engine value it stands for, so the order on screen, in the table and in the bytes can differ.
 */
#include "editors/oskaran/Engine_Lofi_Controls.h"

#include "editors/kit/EditorBuilders.h"
#include "editors/oskaran/EngineCodecRows.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/translation.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(Engine_Lofi_Controls, wxtyEngineControlsBase);

namespace {

using orvel::oskaran::CodecControl;
using orvel::oskaran::CodecConversion;
using orvel::oskaran::knobRow;
using orvel::oskaran::PanelCodecRow;

// Row n is the pedal's n-th tenth of 0..254; the pedal's "off" byte (255)
// means no quantizing, the first row.
const std::vector<wxString> kQuantizeItems = {"Off",   "8-bit",        "7-bit",        "6-bit",        "5-bit",
                                              "4-bit", "Sticky Bit 1", "Sticky Bit 2", "Sticky Bit 3", "Sticky Bit 4"};

// The knobs first, then the choice, which a focused list may leave alone.
constexpr PanelCodecRow kLofiCodec[] = {
    knobRow(Engine_Lofi_Controls::kDistortionId, 1),
    knobRow(Engine_Lofi_Controls::kSampleRateId, 3),
    knobRow(Engine_Lofi_Controls::kCleanMixId, 4),
    knobRow(Engine_Lofi_Controls::kHighCutId, 5),
    knobRow(Engine_Lofi_Controls::kModNoiseId, 6),
    {.controlId = Engine_Lofi_Controls::kQuantizeId,
     .kind = CodecControl::choice,
     .engineValue = 2,
     .conversion = CodecConversion::stepsOffIsFirst,
     .steps = Engine_Lofi_Controls::kQuantizeRows},
};

// The noise knob holds the sixth value, so all six are needed.
constexpr std::size_t kLofiBytesNeeded = 6;

// The knob captions are this wide and wrap at this width.
constexpr int kLabelWidth = 60;

}  // namespace

Engine_Lofi_Controls::Engine_Lofi_Controls() = default;

Engine_Lofi_Controls::Engine_Lofi_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                           int engineFlag, const wxArrayString& captions, const wxColour& colour,
                                           wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    (void)captions;  // the panel's captions are its own
    // Creates the controls, so it has to come before the loop below, which dereferences the five
    // knob pointers.
    Create(parent, id, pos, size, style);
    SetLinks(editor, device, engineFlag);
    BindCodec(kLofiCodec);
    // The knobs take the engine's colour; the choice keeps the toolkit's.
    for (wxtyColorKnob* knob : {m_distortion, m_sampleRate, m_cleanMix, m_highCut, m_modNoise}) {
        knob->SetForegroundColour(colour);
    }
    Layout();
}

Engine_Lofi_Controls::~Engine_Lofi_Controls() = default;

bool Engine_Lofi_Controls::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    return CreatePanel(parent, id, pos, size, style);
}

// The columns stand in the order they are added here, which puts Sample Rate, engine value 3,
// before Quantize, engine value 2.
void Engine_Lofi_Controls::CreateControls() {
    wxStaticBoxSizer* boxSizer = CreateControlFrame();
    wxStaticBox* box = boxSizer->GetStaticBox();
    orvel::builders::addSpacer(*boxSizer, wxSize(2, 75), {0, wxALL | wxALIGN_CENTER_VERTICAL, 0});

    // Locals are enough for the captions: their parent window owns them, and m_captionTexts keeps
    // the pointers.
    wxtyStaticText* distortionLabel = nullptr;
    wxtyStaticText* sampleRateLabel = nullptr;
    wxtyStaticText* cleanMixLabel = nullptr;
    wxtyStaticText* highCutLabel = nullptr;
    wxtyStaticText* modNoiseLabel = nullptr;
    // This caption has a fixed height of 35; the other knob captions pass -1 and get the default
    // height.
    m_distortion = AddKnobColumn(boxSizer, kDistortionId, wxGetTranslation("Distortion"), wxSize(kLabelWidth, 35),
                                 &distortionLabel, kLabelWidth);
    m_sampleRate = AddKnobColumn(boxSizer, kSampleRateId, wxGetTranslation("Sample Rate"), wxSize(kLabelWidth, -1),
                                 &sampleRateLabel, kLabelWidth);

    auto* quantizeColumn = new wxtyBoxSizer(wxVERTICAL);
    boxSizer->Add(quantizeColumn, 0, wxALL, 0);
    wxtyStaticText* quantizeCaption =
        orvel::builders::addText(box, *quantizeColumn, "Quantize", {0, wxLEFT | wxRIGHT | wxTOP, 5});
    // The row number is what the codec converts, so the items' order and their count,
    // kQuantizeRows, have to stay in step with the table. Ten rows share 0..254 at 25.4 each: row
    // 2, "7-bit", sends a byte near 2.5 * 25.4 = 63.5.
    m_quantize = orvel::builders::addChoice(box, *quantizeColumn,
                                            {.id = kQuantizeId, .items = kQuantizeItems, .initialItem = "Off"},
                                            {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2});

    m_cleanMix = AddKnobColumn(boxSizer, kCleanMixId, wxGetTranslation("Clean Mix"), wxSize(kLabelWidth, -1),
                               &cleanMixLabel, kLabelWidth);
    m_highCut = AddKnobColumn(boxSizer, kHighCutId, wxGetTranslation("High Cut"), wxSize(kLabelWidth, -1),
                              &highCutLabel, kLabelWidth);
    m_modNoise = AddKnobColumn(boxSizer, kModNoiseId, wxGetTranslation("Mod. Noise"), wxSize(kLabelWidth, -1),
                               &modNoiseLabel, kLabelWidth);

    // In engine value order.
    m_valueControls = {m_distortion, m_quantize, m_sampleRate, m_cleanMix, m_highCut, m_modNoise};
    // Index i means the same engine value in both lists: index 1 is Quantize, engine value 2,
    // although its column was built third.
    m_captionTexts = {distortionLabel, quantizeCaption, sampleRateLabel, cleanMixLabel, highCutLabel, modNoiseLabel};
}

void Engine_Lofi_Controls::SetValues(std::span<const std::uint8_t> bytes) {
    // A quantize byte of 255 selects row 0, "Off". Reading the panel back then gives the middle of
    // the first share, about 13, and not 255 again.
    SetValuesByCodec(kLofiCodec, bytes, kLofiBytesNeeded);
}

// Each row's engineValue decides where its byte goes, not its place in the table: Quantize is
// listed last but fills element 1.
std::vector<std::uint8_t> Engine_Lofi_Controls::GetValues() const { return ValuesByCodec(kLofiCodec); }
