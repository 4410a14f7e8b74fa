/*
 * Lays out three knobs and a column of two choices, and maps them to the engine's parameter bytes
 * through one constant table. The constructor creates the controls, links the panel to its editor
 * and device, binds the table and then colours the knobs. SetValues and GetValues use that same
 * table, so a control's byte depends on its engine value there and not on where it stands on the
 * panel.
 */
#include "editors/oskaran/Engine_Tremolo_Controls.h"

#include "editors/kit/EditorBuilders.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/translation.h>

wxIMPLEMENT_DYNAMIC_CLASS(Engine_Tremolo_Controls, wxtyEngineControlsBase);

namespace {

using orvel::oskaran::CodecControl;
using orvel::oskaran::CodecConversion;
using orvel::oskaran::PanelCodecRow;

// One share for each label of the shape choice, so a label added or removed there needs this count
// changed too.
constexpr int kShapeSteps = 5;
// Three rows on seven shares: the pedal reads the option from the same
// spread of 0..254 as a seven-way switch.
constexpr int kOptionSteps = 7;

// The stereo spread stands in the third column but is engine value 5; the
// option, in the fourth, is value 4.
constexpr PanelCodecRow kTremoloCodec[] = {
    {.controlId = Engine_Tremolo_Controls::kDepthId, .kind = CodecControl::knob, .engineValue = 1},
    {.controlId = Engine_Tremolo_Controls::kRateId, .kind = CodecControl::knob, .engineValue = 2},
    {.controlId = Engine_Tremolo_Controls::kShapeId,
     .kind = CodecControl::choice,
     .engineValue = 3,
     .conversion = CodecConversion::steps,
     .steps = kShapeSteps},
    {.controlId = Engine_Tremolo_Controls::kOptionId,
     .kind = CodecControl::choice,
     .engineValue = 4,
     .conversion = CodecConversion::steps,
     .steps = kOptionSteps},
    {.controlId = Engine_Tremolo_Controls::kSpreadId, .kind = CodecControl::knob, .engineValue = 5},
};

// The stereo spread, engine value 5, is read from byte 4, so a shorter block could not fill the
// panel.
constexpr std::size_t kNeededBytes = 5;
constexpr int kChoiceWidth = 120;

}  // namespace

Engine_Tremolo_Controls::Engine_Tremolo_Controls() = default;

Engine_Tremolo_Controls::Engine_Tremolo_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                                 int engineFlag, const wxArrayString& captions, const wxColour& colour,
                                                 wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    (void)captions;  // the panel's own labels name its controls
    // The knob pointers are null until this has run, and the colour loop below dereferences them.
    Create(parent, id, pos, size, style);
    SetLinks(editor, device, engineFlag);
    // The other engine panels also number their controls from 16200, so an id has its meaning only
    // together with this panel's own table.
    BindCodec(kTremoloCodec);
    // The knobs take the engine's colour in front; their background keeps
    // the colour they were made with.
    for (wxtyColorKnob* knob : {m_depth, m_rate, m_spread}) {
        knob->SetForegroundColour(colour);
    }
    Layout();
}

Engine_Tremolo_Controls::~Engine_Tremolo_Controls() = default;

bool Engine_Tremolo_Controls::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style) {
    return CreatePanel(parent, id, pos, size, style);
}

void Engine_Tremolo_Controls::CreateControls() {
    namespace b = orvel::builders;
    wxStaticBoxSizer* boxSizer = CreateControlFrame();
    m_depth = AddKnobColumn(boxSizer, kDepthId, wxGetTranslation("Tremolo\nDepth"), wxSize(70, 35), &m_depthLabel);
    m_rate = AddKnobColumn(boxSizer, kRateId, wxGetTranslation("Tremolo\nRate"), wxSize(70, -1), &m_rateLabel);
    // Columns appear in the order they are added, so moving this call moves the knob but leaves
    // its byte alone.
    m_spread =
        AddKnobColumn(boxSizer, kSpreadId, wxGetTranslation("Tremolo\nStereo Spread"), wxSize(70, -1), &m_spreadLabel);

    wxStaticBox* box = boxSizer->GetStaticBox();
    auto* column = new wxtyBoxSizer(wxVERTICAL);
    // The box sizer owns the column from here on and deletes it.
    boxSizer->Add(column, 0, wxALL, 0);
    const b::Placement captionPlace{0, wxLEFT | wxRIGHT | wxTOP, 5};
    const b::Placement choicePlace{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2};
    b::addText(box, *column, "Tremolo Shape", captionPlace);
    // The order of the labels is part of the data format: the codec works with row numbers, so
    // reordering them changes what a stored byte shows.
    m_shape = b::addChoice(box, *column,
                           {.id = kShapeId,
                            .items = {"Opto", "Smooth", "Square", "Attack", "Reverse"},
                            .initialItem = "Opto",
                            .width = kChoiceWidth},
                           choicePlace);
    b::addText(box, *column, "Tremolo Option", captionPlace);
    // These rows take the first three of the seven shares. A byte of 254 lies beyond them, shows
    // no selection and is read back as 255.
    m_option = b::addChoice(box, *column,
                            {.id = kOptionId,
                             .items = {"Dry Only", "Wet Only", "Dry+Wet"},
                             .initialItem = "Dry Only",
                             .width = kChoiceWidth},
                            choicePlace);
}

void Engine_Tremolo_Controls::SetValues(std::span<const std::uint8_t> bytes) {
    // For example, 10, 20, 255, 0, 30 sets depth to 10 and rate to 20, clears the shape, selects
    // "Dry Only" and sets the spread to 30.
    SetValuesByCodec(kTremoloCodec, bytes, kNeededBytes);
}

std::vector<std::uint8_t> Engine_Tremolo_Controls::GetValues() const { return ValuesByCodec(kTremoloCodec); }
