// Configuration files: the controls' values saved to and loaded from an
// ".ocfg" XML file. A file holds control values, not DSP words: a load sets
// the controls without running their handlers, then re-arranges the panel
// for the loaded algorithm and sends everything once from the controls.

#include "engineering/TY261_Test_Editor.h"

#include "base/AtomicFile.h"
#include "base/Prompts.h"
#include "formats/XmlTextDocument.h"
#include "formats/XmlValueHelpers.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/XmlControlValues.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

#include <filesystem>
#include <string>

namespace {

constexpr const char* kRootName = "oskaran_configuration";
constexpr const char* kWildcard = "Oskaran Configurations (*.ocfg)|*.ocfg";
constexpr const char* kExtension = ".ocfg";
constexpr const char* kExportTitle = "Export Configuration to File...";
constexpr const char* kImportTitle = "Import Configuration from File...";
constexpr const char* kInvalidFile = "Please Select a valid Oskaran Configuration file!";
constexpr const char* kFileErrorCaption = "File Error";

template <typename T>
T* kindOf(wxWindow* window) {
    return window->IsKindOf(wxCLASSINFO(T)) ? static_cast<T*>(window) : nullptr;
}

// Both dialogs open where the last one ended, else in the working folder.
wxString startFolder(const wxString& lastPath) { return lastPath.empty() ? wxGetCwd() + "/" : lastPath; }

bool hasExtension(const wxString& path) { return !wxFileName(path).GetExt().empty(); }

void refuseFile() { orvel::prompter().message(kInvalidFile, kFileErrorCaption, wxOK | wxCENTRE); }

// The algorithm choice first (it lies outside the scrolled window), then
// every named window of the scrolled window, a window before its children.
// Printed with the parser library's own layout, one element to a line, and
// ended by an empty line.
std::string configurationText(TY261_Test_Editor& panel) {
    orvel::XmlTextDocument document;
    rapidxml::xml_document<>& xml = document.xml();
    rapidxml::xml_node<>* root = xml.allocate_node(rapidxml::node_element, kRootName);
    xml.append_node(root);
    appendXmlControlValue(xml, root, panel.m_program_type->GetName(), panel.m_program_type, 0);
    wxArrayString names;
    TY261_Test_Editor::CollectControlNames(panel.scrolledWindow, names, wxCLASSINFO(wxWindow));
    for (const wxString& name : names) {
        if (wxWindow* window = panel.scrolledWindow->FindWindow(name)) {
            appendXmlControlValue(xml, root, window->GetName(), window, 0);
        }
    }
    std::string text = document.print();
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text + "\n\n";
}

// A choice's index that it does not have leaves it without a selection
// (an index read from a file is never handed on unchecked).
int boundedIndex(const wxChoice& choice, int index) {
    return index >= 0 && static_cast<unsigned>(index) < choice.GetCount() ? index : wxNOT_FOUND;
}

// Sets the window from the element's text by its class, with the setters
// that raise no change event. Each class is tested on its own, in this order.
void applyElement(wxWindow& window, const rapidxml::xml_node<>& element) {
    int integer = 0;
    double real = 0;
    bool checked = false;
    if (auto* choice = kindOf<wxChoice>(&window)) {
        readXmlValue(&element, integer);
        choice->SetSelection(boundedIndex(*choice, integer));
    }
    if (auto* box = kindOf<wxCheckBox>(&window)) {
        readXmlValue(&element, checked);
        box->SetValue(checked);
    }
    if (auto* spin = kindOf<wxSpinCtrl>(&window)) {
        readXmlValue(&element, integer);
        spin->SetValue(integer);
    }
    if (auto* spin = kindOf<wxSpinCtrlDouble>(&window)) {
        readXmlValue(&element, real);
        spin->SetValue(real);
    }
    if (auto* knob = kindOf<wxtyColorKnob>(&window)) {
        readXmlValue(&element, real);
        knob->SetValue(real);
    }
    if (auto* slider = kindOf<wxSlider>(&window)) {
        readXmlValue(&element, integer);
        slider->SetValue(integer);
    }
}

// Whether the document has an element at all: an empty or blank file, or
// one that begins with a NUL, parses to nothing and is no configuration.
bool hasElement(const rapidxml::xml_node<>& document) {
    for (const rapidxml::xml_node<>* node = document.first_node(); node != nullptr; node = node->next_sibling()) {
        if (node->type() == rapidxml::node_element) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TY261_Test_Editor::ExportConfiguration(wxCommandEvent& /*event*/) {
    wxString path = orvel::prompter().saveFile(kExportTitle, startFolder(lastConfigPath), wxString(), kWildcard,
                                               orvel::kFileOverwritePrompt);
    if (path.empty()) {
        return;
    }
    lastConfigPath = path;
    path = orvel::completeSavePath(path, kExtension, kExportTitle, orvel::kFileOverwritePrompt);
    if (path.empty()) {
        return;
    }
    // Written whole or not at all: a failed save keeps the older file, and the
    // writer's reason goes to the toolkit's log like any other file error.
    wxString error;
    if (!orvel::writeFileAtomically(std::filesystem::path(path.utf8_string()), configurationText(*this), &error)) {
        wxLogError("%s", error);
    }
}

void TY261_Test_Editor::ImportConfiguration(wxCommandEvent& /*event*/) {
    const wxString path =
        orvel::prompter().openFile(kImportTitle, startFolder(lastConfigPath), wxString(), kWildcard, 0);
    if (path.empty()) {
        return;
    }
    lastConfigPath = path;
    if (!hasExtension(path)) {
        refuseFile();
        return;
    }
    std::string text;
    switch (orvel::readXmlFileText(std::filesystem::path(path.utf8_string()), text)) {
        case orvel::XmlFileStatus::ok:
            break;
        case orvel::XmlFileStatus::cannotOpen:
            wxLogSysError(_("can't open file '%s'"), path);
            return;
        case orvel::XmlFileStatus::unreadable:
            refuseFile();
            return;
    }
    // The whole file is parsed before any control is touched: a damaged,
    // empty, oversized or too deeply nested one changes nothing and sends
    // nothing.
    orvel::XmlTextDocument document;
    if (document.parse(text) != orvel::XmlReadStatus::ok || !hasElement(document.xml())) {
        refuseFile();
        return;
    }
    const rapidxml::xml_node<>* root = document.xml().first_node(kRootName);
    if (root == nullptr) {
        return;
    }
    for (const rapidxml::xml_node<>* element = root->first_node(); element != nullptr;
         element = element->next_sibling()) {
        if (element->type() != rapidxml::node_element) {
            continue;
        }
        // The panel itself first, then its windows depth first, so the
        // algorithm choice is found as well as the scrolled window's controls.
        if (wxWindow* window = FindNamed(wxString::FromUTF8(element->name(), element->name_size()))) {
            applyElement(*window, *element);
        }
    }
    wxCommandEvent changed(wxEVT_CHOICE, m_program_type->GetId());
    changed.SetEventObject(m_program_type);
    changed.SetInt(m_program_type->GetSelection());
    // What the load sends goes to the pedal in one run at the end.
    RunBatched([&] {
        OnProgramTypeChanged(changed);
        SendAll();
    });
}
