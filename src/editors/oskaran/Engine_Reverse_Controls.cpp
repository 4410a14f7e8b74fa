/*
 * Shows two of the engine's values as choices, one for the curve shape and one for its filtering.
 * Each row number is turned into the middle of its share of 0..254 and back by a shared codec
 * table, so the items' order is part of what the pedal receives. Captions and colour from the
 * editor have no effect on this panel.
 */
#include "editors/oskaran/Engine_Reverse_Controls.h"

#include "editors/kit/EditorBuilders.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(Engine_Reverse_Controls, wxtyEngineControlsBase);

namespace {

using orvel::builders::Placement;
using orvel::oskaran::CodecControl;
using orvel::oskaran::CodecConversion;
using orvel::oskaran::PanelCodecRow;

// Six curve shapes and three filterings, each row the middle of its share of
// 0..254 on the way out.
constexpr PanelCodecRow kReverseCodec[] = {
    {.controlId = Engine_Reverse_Controls::kCurveShapeId,
     .kind = CodecControl::choice,
     .engineValue = 1,
     .conversion = CodecConversion::steps,
     .steps = 6},
    {.controlId = Engine_Reverse_Controls::kCurveFilteringId,
     .kind = CodecControl::choice,
     .engineValue = 2,
     .conversion = CodecConversion::steps,
     .steps = 3},
};

// The editor always hands over a whole engine's values; a shorter vector is
// not one, though only two of its bytes are read.
constexpr std::size_t kValuesNeeded = 5;

// There is no bottom border, so the choice's own 2 pixels make the gap between a caption and its
// choice.
const Placement kCaptionPlace{0, wxLEFT | wxRIGHT | wxTOP, 5};
const Placement kChoicePlace{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2};

}  // namespace

Engine_Reverse_Controls::Engine_Reverse_Controls() = default;

Engine_Reverse_Controls::Engine_Reverse_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                                 int engineFlag, const wxArrayString& captions, wxWindowID id,
                                                 const wxPoint& pos, const wxSize& size, long style) {
    (void)captions;

    // Comes first so that the choices named by id in the table exist when BindCodec runs.
    Create(parent, id, pos, size, style);
    SetLinks(editor, device, engineFlag);
    BindCodec(kReverseCodec);
    Layout();
}

Engine_Reverse_Controls::~Engine_Reverse_Controls() = default;

bool Engine_Reverse_Controls::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style) {
    return CreatePanel(parent, id, pos, size, style);
}

void Engine_Reverse_Controls::CreateControls() {
    wxStaticBoxSizer* boxSizer = CreateControlFrame();
    wxStaticBox* box = boxSizer->GetStaticBox();

    auto* shapeColumn = new wxtyBoxSizer(wxVERTICAL);
    boxSizer->Add(shapeColumn, 0, wxRIGHT, 5);
    orvel::builders::addText(box, *shapeColumn, "Delay Tap Curve Shape", kCaptionPlace);
    // The six items match the table's 6 steps, each share being 254 / 6, about 42.3. "Constant
    // Level", row 2, sends a byte near 2.5 * 42.3 = 106. Adding or moving an item changes what the
    // rows after it mean.
    m_curveShape = orvel::builders::addChoice(box, *shapeColumn,
                                              {.id = kCurveShapeId,
                                               .items = {"Exponential Rise", "Linear Rise", "Constant Level",
                                                         "Rise And Fall", "Linear Fall", "Exponential Fall"},
                                               .initialItem = "Exponential Rise",
                                               .width = 150},
                                              kChoicePlace);

    auto* filteringColumn = new wxtyBoxSizer(wxVERTICAL);
    boxSizer->Add(filteringColumn, 0, wxALL, 0);
    orvel::builders::addText(box, *filteringColumn, "Curve Filtering", kCaptionPlace);
    // "No Filtering (OFF)" is an ordinary row here: row 2 of 3 sends a byte near 2.5 * 84.7 = 212.
    // The byte 255 is different and leaves the choice without a selection.
    m_curveFiltering = orvel::builders::addChoice(
        box, *filteringColumn,
        {.id = kCurveFilteringId,
         .items = {"Early Delay Tap Filtering", "Late Delay Tap Filtering", "No Filtering (OFF)"},
         .initialItem = "Early Delay Tap Filtering"},
        kChoicePlace);
}

void Engine_Reverse_Controls::SetValues(std::span<const std::uint8_t> bytes) {
    SetValuesByCodec(kReverseCodec, bytes, kValuesNeeded);
}

// A choice without a selection gives 255, so a 255 that was loaded comes back unchanged.
std::vector<std::uint8_t> Engine_Reverse_Controls::GetValues() const { return ValuesByCodec(kReverseCodec); }

bool Engine_Reverse_Controls::TakeCaptions(const wxArrayString& captions, const wxColour& colour) {
    (void)captions;
    (void)colour;
    // Nothing needs redoing for a new caption list, because the captions are fixed texts and the
    // choices are not coloured.
    return true;
}
