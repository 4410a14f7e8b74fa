#include "options/OptionRows.h"

#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace orvel {

namespace {

constexpr int kIndent = 10;

}  // namespace

wxArrayString optionRowItems(const OptionRow& row) { return settingItems(row.items); }

std::vector<wxWindow*> addOptionRows(wxWindow& parent, wxSizer& sizer, std::span<const OptionRow> rows,
                                     const OptionRowShape& shape) {
    const bool stacked = shape.arrangement == OptionRowArrangement::stacked;
    std::vector<wxWindow*> controls;
    std::vector<wxWindow*> captions;
    for (const OptionRow& spec : rows) {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        if (stacked) {
            sizer.Add(row);
            row->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        } else {
            const bool centred = spec.placement == OptionRow::Placement::centred;
            sizer.Add(row, 0, centred ? wxALIGN_CENTER_HORIZONTAL | wxLEFT : wxLEFT, kIndent);
        }
        const bool hidden = spec.placement == OptionRow::Placement::hidden;
        if (spec.kind == OptionRow::Kind::check) {
            auto* check = new wxCheckBox(&parent, spec.id, wxGetTranslation(spec.caption), wxDefaultPosition,
                                         wxDefaultSize, 0, wxDefaultValidator, "check");
            check->SetValue(false);
            row->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            check->Show(!hidden);
            controls.push_back(check);
            continue;
        }
        wxSizer* field = row;
        if (stacked) {
            field = new wxtyBoxSizer(wxVERTICAL);
            row->Add(field, 0, wxALIGN_CENTER_VERTICAL);
        }
        auto* caption = new wxtyStaticText(&parent, wxID_STATIC, wxGetTranslation(spec.caption), wxDefaultPosition,
                                           stacked ? wxDefaultSize : wxSize(shape.captionWidth, -1), 0, "staticText");
        if (!hidden) {
            captions.push_back(caption);  // a hidden caption does not widen the column
        }
        field->Add(caption, 0, stacked ? wxRIGHT | wxTOP : wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
        auto* list = new wxtyChoice(&parent, spec.id, wxDefaultPosition, wxSize(shape.listWidth, -1),
                                    optionRowItems(spec), 0, wxDefaultValidator, "choice");
        list->SetSelection(0);
        field->Add(list, 0, stacked ? wxALL : wxALIGN_CENTER_VERTICAL | wxALL, 2);
        if (!stacked && spec.trailingSpacer) {
            row->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        }
        caption->Show(!hidden);
        list->Show(!hidden);
        controls.push_back(list);
    }
    if (!stacked) {
        alignCaptionColumn(captions, shape.captionWidth);
    }
    return controls;
}

void showOptionRows(std::span<const OptionRow> rows, std::span<wxWindow* const> controls,
                    std::span<const std::uint8_t> block, FocusedList focused) {
    for (std::size_t i = 0; i < rows.size() && i < controls.size(); ++i) {
        const std::optional<int> value = settingValue(block, rows[i].field);
        if (!value) {
            continue;
        }
        if (rows[i].kind == OptionRow::Kind::check) {
            if (auto* check = dynamic_cast<wxCheckBox*>(controls[i])) {
                check->SetValue(*value != 0);
            }
            continue;
        }
        auto* list = dynamic_cast<wxChoice*>(controls[i]);
        if (list == nullptr || (focused == FocusedList::keep && list->HasFocus())) {
            continue;
        }
        showSetting(*list, *value);
    }
}

std::optional<std::pair<int, int>> optionChange(std::span<const OptionRow> rows, const wxCommandEvent& event) {
    for (const OptionRow& row : rows) {
        if (row.id != event.GetId()) {
            continue;
        }
        if (row.kind == OptionRow::Kind::check) {
            return std::pair{row.field.id, event.IsChecked() ? 1 : 0};
        }
        return std::pair{row.field.id, event.GetSelection()};
    }
    return std::nullopt;
}

}  // namespace orvel
