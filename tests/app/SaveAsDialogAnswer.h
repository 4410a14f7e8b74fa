#pragma once
// Answers the name-and-location dialog (wxtySaveAsDialog) as the user would,
// for as long as the object lives, and remembers what the dialog showed.

#include "device/ui/wxtySaveAsDialog.h"

#include <wx/modalhook.h>

#include <functional>
#include <utility>

namespace orvel::test {

class SaveAsDialogAnswer : public wxModalDialogHook {
public:
    explicit SaveAsDialogAnswer(std::function<int(wxtySaveAsDialog&)> answer) : m_answer(std::move(answer)) {
        Register();
    }
    int shown = 0;
    wxString title;
    wxSize size;
    wxString prefilledName;
    int preselectedRow = -2;
    wxArrayString rows;

protected:
    int Enter(wxDialog* dialog) override {
        auto* saveAs = dynamic_cast<wxtySaveAsDialog*>(dialog);
        if (saveAs == nullptr) return wxID_NONE;
        ++shown;
        title = saveAs->GetTitle();
        size = saveAs->GetSize();
        prefilledName = saveAs->m_nameCtrl->GetValue();
        preselectedRow = saveAs->m_locationList->GetSelection();
        rows = saveAs->m_locationList->GetStrings();
        return m_answer(*saveAs);
    }
    void Exit(wxDialog*) override {}

private:
    std::function<int(wxtySaveAsDialog&)> m_answer;
};

// Picks a row and confirms; the name stays as the dialog proposed it.
inline std::function<int(wxtySaveAsDialog&)> pickRow(int row) {
    return [row](wxtySaveAsDialog& dialog) {
        dialog.m_locationList->SetSelection(row);
        return wxID_OK;
    };
}

// Types a name, picks a row and confirms.
inline std::function<int(wxtySaveAsDialog&)> nameAndPickRow(int row, const wxString& name) {
    return [row, name](wxtySaveAsDialog& dialog) {
        dialog.m_nameCtrl->SetValue(name);
        dialog.m_locationList->SetSelection(row);
        return wxID_OK;
    };
}

}  // namespace orvel::test
