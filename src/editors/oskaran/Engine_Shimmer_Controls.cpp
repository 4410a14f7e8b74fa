/*
 * Builds a choice and three knobs in a framed box and converts between them and the engine's
 * parameter bytes. One constant table, kShimmerCodec, ties each control id to its engine value;
 * the constructor binds it, and SetValues and GetValues both hand it to the base class, so reading
 * and writing share one byte layout. The controls have to exist before the constructor lists and
 * colours them.
 */
#include "editors/oskaran/Engine_Shimmer_Controls.h"

#include "editors/kit/EditorBuilders.h"
#include "editors/oskaran/EngineCodecRows.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/translation.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(Engine_Shimmer_Controls, wxtyEngineControlsBase);

namespace {

using orvel::oskaran::CodecControl;
using orvel::oskaran::CodecConversion;
using orvel::oskaran::knobRow;
using orvel::oskaran::PanelCodecRow;

// Row n is the byte n the pedal takes. "-Miinor 6th" is spelled as the
// pedal's own list has it.
const std::vector<wxString> kIntervals = {
    "-Octave",      "-Major 7th", "-Minor 7th", "-Major 6th", "-Miinor 6th",  "-Perfect 5th", "-Tritone",
    "-Perfect 4th", "-Major 3rd", "-Minor 3rd", "-Major 2nd", "-Minor 2nd",   "-10 cents",    "+10 cents",
    "+Minor 2nd",   "+Major 2nd", "+Minor 3rd", "+Major 3rd", "+Perfect 4th", "+Tritone",     "+Perfect 5th",
    "+Minor 6th",   "+Major 6th", "+Minor 7th", "+Major 7th", "+Octave",      "+2 Octaves"};
// Must equal the length of kIntervals, which is a run-time vector and cannot give its size to the
// constexpr table below. Bytes 0 to 26 name rows; 27 already falls back to row 25.
constexpr int kIntervalRows = 27;

// The interval first: a refresh settles the choice before the knobs.
constexpr PanelCodecRow kShimmerCodec[] = {
    {.controlId = Engine_Shimmer_Controls::kPitchIntervalId,
     .kind = CodecControl::choice,
     .engineValue = 4,
     .conversion = CodecConversion::rowElseFallback,
     .rows = kIntervalRows,
     .fallbackRow = Engine_Shimmer_Controls::kOctaveUpRow},
    knobRow(Engine_Shimmer_Controls::kCrossfadeId, 1),
    knobRow(Engine_Shimmer_Controls::kPitchModulationId, 2),
    knobRow(Engine_Shimmer_Controls::kFeedbackId, 5),
};

// Engine value n travels in byte n - 1, so the highest one used here, feedback at 5, needs bytes 0
// to 4.
constexpr std::size_t kShimmerBytesNeeded = 5;

}  // namespace

Engine_Shimmer_Controls::Engine_Shimmer_Controls() = default;

Engine_Shimmer_Controls::Engine_Shimmer_Controls(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                                 int engineFlag, const wxArrayString& captions, const wxColour& colour,
                                                 wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    (void)captions;
    // Has to come first: the control pointers used below stay null until CreateControls has filled
    // them.
    Create(parent, id, pos, size, style);
    SetLinks(editor, device, engineFlag);
    m_valueControls = {m_pitchInterval, m_crossfade, m_pitchModulation, m_feedback};
    BindCodec(kShimmerCodec);
    // The knobs take the engine's colour; the choice keeps the toolkit's.
    for (wxtyColorKnob* knob : {m_crossfade, m_pitchModulation, m_feedback}) {
        knob->SetForegroundColour(colour);
    }
    Layout();
}

Engine_Shimmer_Controls::~Engine_Shimmer_Controls() = default;

bool Engine_Shimmer_Controls::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style) {
    return CreatePanel(parent, id, pos, size, style);
}

void Engine_Shimmer_Controls::CreateControls() {
    wxStaticBoxSizer* boxSizer = CreateControlFrame();
    wxStaticBox* box = boxSizer->GetStaticBox();

    auto* intervalColumn = new wxtyBoxSizer(wxVERTICAL);
    boxSizer->Add(intervalColumn, 0, wxALL, 0);
    wxtyStaticText* intervalCaption =
        orvel::builders::addText(box, *intervalColumn, "Pitch Interval", {0, wxLEFT | wxRIGHT | wxTOP, 5});
    // The starting label is looked up by kOctaveUpRow, the codec's fallback row, so a new panel
    // and an unknown byte both show "+Octave".
    m_pitchInterval = orvel::builders::addChoice(box, *intervalColumn,
                                                 {.id = kPitchIntervalId,
                                                  .items = kIntervals,
                                                  .initialItem = kIntervals[static_cast<std::size_t>(kOctaveUpRow)]},
                                                 {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2});

    wxtyStaticText* crossfadeLabel = nullptr;
    wxtyStaticText* modulationLabel = nullptr;
    wxtyStaticText* feedbackLabel = nullptr;
    m_crossfade = AddKnobColumn(boxSizer, kCrossfadeId, wxGetTranslation("Pitch/Normal Crossfade"), wxSize(70, 35),
                                &crossfadeLabel);
    m_pitchModulation = AddKnobColumn(boxSizer, kPitchModulationId, wxGetTranslation("Pitch Shift Modulation"),
                                      wxSize(70, -1), &modulationLabel);
    m_feedback =
        AddKnobColumn(boxSizer, kFeedbackId, wxGetTranslation("Feedback (Regen)"), wxSize(70, -1), &feedbackLabel);
    // Listed only now because the AddKnobColumn calls above fill in the three label pointers.
    m_captionTexts = {intervalCaption, crossfadeLabel, modulationLabel, feedbackLabel};
}

void Engine_Shimmer_Controls::SetValues(std::span<const std::uint8_t> bytes) {
    // For example, 10, 20, 0, 12, 30 sets crossfade to 10, modulation to 20, the interval to row
    // 12 ("-10 cents") and feedback to 30.
    SetValuesByCodec(kShimmerCodec, bytes, kShimmerBytesNeeded);
}

// An interval byte outside the rows does not survive a round trip: 40 selects row 25 and is read
// back as 25.
std::vector<std::uint8_t> Engine_Shimmer_Controls::GetValues() const { return ValuesByCodec(kShimmerCodec); }
