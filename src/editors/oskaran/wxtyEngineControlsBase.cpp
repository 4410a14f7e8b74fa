#include "editors/oskaran/wxtyEngineControlsBase.h"

#include "editors/kit/CaptionSizes.h"
#include "editors/kit/ChoiceSelection.h"
#include "editors/kit/EditorBuilders.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "formats/SaturatingCast.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/choice.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/translation.h>

#include <optional>

wxIMPLEMENT_DYNAMIC_CLASS(wxtyEngineControlsBase, wxPanel);

namespace {

using orvel::oskaran::CodecControl;
using orvel::oskaran::PanelCodecRow;

// The block offset of an engine value's parameter number: engine A's 15-20
// at 13-18, engine B's 39-44 at 35-40. None for any other number. The sixth
// value (the lo-fi panel's noise) is stored like the others, so an edit of
// it reaches saved presets and survives a copy or swap.
std::optional<std::size_t> blockOffsetOf(int number) {
    for (std::size_t engine = 0; engine < 2; ++engine) {
        const int first = orvel::oskaran::engineParameterNumber(1, static_cast<int>(engine));
        if (number >= first && number < first + static_cast<int>(TY262_Oskaran_Editor::kEngineValueCount)) {
            return TY262_Oskaran_Editor::kEngineValueOffset[engine] + static_cast<std::size_t>(number - first);
        }
    }
    return std::nullopt;
}

// The control's value as the codec takes it: a knob's value, a choice's row.
std::optional<double> controlValueOf(const PanelCodecRow& row, const wxWindow* control) {
    if (row.kind == CodecControl::knob) {
        if (const auto* knob = dynamic_cast<const wxtyColorKnob*>(control)) {
            return knob->GetValue();
        }
    } else if (const auto* choice = dynamic_cast<const wxChoice*>(control)) {
        return choice->GetSelection();
    }
    return std::nullopt;
}

bool engineValueInRange(const PanelCodecRow& row) {
    return row.engineValue >= 1 && row.engineValue <= static_cast<int>(TY262_Oskaran_Editor::kEngineValueCount);
}

}  // namespace

wxtyEngineControlsBase::wxtyEngineControlsBase() = default;
wxtyEngineControlsBase::~wxtyEngineControlsBase() = default;

bool wxtyEngineControlsBase::CreatePanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style) {
    SetExtraStyle(0);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel")) {
        return false;
    }
    CreateControls();
    if (wxSizer* sizer = GetSizer()) {
        sizer->SetSizeHints(this);
    }
    Centre();
    return true;
}

void wxtyEngineControlsBase::CreateControls() {}

void wxtyEngineControlsBase::SetValues(std::span<const std::uint8_t> bytes) { (void)bytes; }

std::vector<std::uint8_t> wxtyEngineControlsBase::GetValues() const { return {}; }

void wxtyEngineControlsBase::SendParameter(int number, int value) {
    if (m_editor == nullptr) {
        return;
    }
    // Stored offline too: the block is what a saved preset is made from.
    if (const auto offset = blockOffsetOf(number)) {
        const std::span<std::uint8_t> block = m_editor->EditBlock();
        if (*offset < block.size()) {
            block[*offset] = static_cast<std::uint8_t>(value & 0xFF);
        }
    }
    // The editor's device now, not the one the panel was built with: the
    // editor may have been given another since.
    if (m_editor->m_device == nullptr) {
        return;
    }
    m_editor->SendParameter(number, value, false);
    m_editor->SetPresetEdited(true);
}

bool wxtyEngineControlsBase::TakeCaptions(const wxArrayString& captions, const wxColour& colour) {
    (void)captions;
    (void)colour;
    return false;
}

void wxtyEngineControlsBase::SetChildrenFont(const wxFont& font) {
    for (wxWindow* child : GetChildren()) {
        child->SetFont(font);
        for (wxWindow* grandchild : child->GetChildren()) {
            grandchild->SetFont(font);
        }
    }
}

void wxtyEngineControlsBase::SetLinks(TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag) {
    m_editor = editor;
    m_device = device;
    m_engineFlag = engineFlag;
}

wxStaticBoxSizer* wxtyEngineControlsBase::CreateControlFrame() {
    // The editor shows its panels in a smaller font. Set before any control
    // exists, every control takes it as it is made, so captions are wrapped
    // in the font they are shown in (the editor's later font setting then
    // changes nothing).
    if (const wxWindow* parent = GetParent()) {
        wxFont font = parent->GetFont();
        font.SetPointSize(kFontPoints);
        SetFont(font);
    }
    auto* frame = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(frame);
    auto* box = new wxStaticBox(this, wxID_ANY, wxGetTranslation("Engine Specific Controls"), wxDefaultPosition,
                                wxDefaultSize, 0, "groupBox");
    auto* boxSizer = new wxStaticBoxSizer(box, wxHORIZONTAL);
    // The toolkit sizes a box by its contents alone: a panel down to one
    // knob would cut its own title short. The title is measured in the
    // 10-point font the editor gives the panel's children.
    wxFont titleFont = box->GetFont();
    titleFont.SetPointSize(kFontPoints);
    int titleWidth = 0;
    box->GetTextExtent(box->GetLabel(), &titleWidth, nullptr, nullptr, nullptr, &titleFont);
    constexpr int kTitleMargin = 24;
    boxSizer->SetMinSize(wxSize(titleWidth + kTitleMargin, -1));
    frame->Add(boxSizer, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);
    return boxSizer;
}

wxtyColorKnob* wxtyEngineControlsBase::AddKnobColumn(wxStaticBoxSizer* boxSizer, wxWindowID knobId,
                                                     const wxString& text, const wxSize& labelSize,
                                                     wxtyStaticText** label, int wrapWidth) {
    static const wxColour kKnobColour(0, 128, 192);

    wxStaticBox* box = boxSizer->GetStaticBox();
    auto* column = new wxtyBoxSizer(wxVERTICAL);
    boxSizer->Add(column, 0, wxALL, 0);

    wxtyColorKnob* knob = orvel::builders::addKnob(
        box, *column,
        {.id = knobId, .initialText = "127", .colour = kKnobColour, .size = wxSize(60, 50), .maximum = 254},
        {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0});

    auto* caption = orvel::builders::makeStaticText(box, wxID_STATIC, text, labelSize, wxALIGN_CENTRE);
    orvel::builders::wrapCaption(*caption, wrapWidth);
    // A caption of the default height takes the height of its wrapped
    // lines; sized before the wrap it would show the first line only.
    if (labelSize.GetHeight() < 0) {
        caption->SetInitialSize(labelSize);
    }
    column->Add(caption, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);
    if (label != nullptr) {
        *label = caption;
    }
    return knob;
}

void wxtyEngineControlsBase::BindCodec(std::span<const PanelCodecRow> codec) {
    for (const PanelCodecRow& row : codec) {
        // The row is copied: the handler outlives no panel, but the table
        // the caller passes need not be static.
        auto handler = [this, row](wxEvent& event) {
            const auto value = controlValueOf(row, FindWindow(row.controlId));
            if (!value) {
                event.Skip();
                return;
            }
            SendParameter(orvel::oskaran::engineParameterNumber(row.engineValue, m_engineFlag),
                          orvel::oskaran::byteOfControlValue(row, *value));
        };
        if (row.kind == CodecControl::knob) {
            Bind(
                wxEVT_COLOR_KNOB_CHANGED, [handler](wxSpinDoubleEvent& event) { handler(event); }, row.controlId);
        } else {
            Bind(
                wxEVT_CHOICE, [handler](wxCommandEvent& event) { handler(event); }, row.controlId);
        }
    }
}

void wxtyEngineControlsBase::SetValuesByCodec(std::span<const PanelCodecRow> codec, std::span<const std::uint8_t> bytes,
                                              std::size_t needed) {
    if (bytes.size() < needed) {
        return;
    }
    for (const PanelCodecRow& row : codec) {
        if (!engineValueInRange(row) || static_cast<std::size_t>(row.engineValue) > bytes.size()) {
            continue;
        }
        const std::uint8_t byte = bytes[static_cast<std::size_t>(row.engineValue - 1)];
        wxWindow* control = FindWindow(row.controlId);
        const auto shown = orvel::oskaran::controlValueOfByte(row, byte);
        if (row.kind == CodecControl::knob) {
            if (auto* knob = dynamic_cast<wxtyColorKnob*>(control); knob != nullptr && shown) {
                knob->SetValue(*shown);
            }
        } else if (auto* choice = dynamic_cast<wxChoice*>(control)) {
            if (m_editor != nullptr && m_editor->HasFocusWithin(*choice)) {
                continue;  // the user is choosing; a refresh must not undo it
            }
            orvel::setCheckedSelection(*choice, shown ? orvel::truncToInt(*shown) : wxNOT_FOUND);
        }
    }
}

std::vector<std::uint8_t> wxtyEngineControlsBase::ValuesByCodec(std::span<const PanelCodecRow> codec) const {
    std::vector<std::uint8_t> bytes(TY262_Oskaran_Editor::kEngineValueCount, 0);
    for (const PanelCodecRow& row : codec) {
        if (!engineValueInRange(row)) {
            continue;
        }
        if (const auto value = controlValueOf(row, FindWindow(row.controlId))) {
            bytes[static_cast<std::size_t>(row.engineValue - 1)] =
                static_cast<std::uint8_t>(orvel::oskaran::byteOfControlValue(row, *value) & 0xFF);
        }
    }
    return bytes;
}
