// Saving and loading the editor's controls as configuration files.

#include "editors/quintar/QuintarConfigurationFiles.h"

#include "base/AtomicFile.h"
#include "base/Prompts.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "formats/XmlTextDocument.h"
#include "formats/XmlValueHelpers.h"
#include "widgets/XmlControlValues.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orvel::quintar {

namespace {

template <typename T>
T* kindOf(wxWindow* window) {
    return window->IsKindOf(wxCLASSINFO(T)) ? static_cast<T*>(window) : nullptr;
}

// The number that `text` holds from `at` on: blanks, an optional sign, then
// digits in decimal with "." as the decimal point, whatever follows. `at`
// moves past the number. Nothing when no number begins there, or when it is
// not finite ("nan", "inf") or too large, so no control is set to a value
// that cannot be sent.
template <typename T>
std::optional<T> numberAt(std::string_view text, std::size_t& at) {
    std::size_t from = text.find_first_not_of(" \t\r\n", at);
    if (from == std::string_view::npos) {
        return std::nullopt;
    }
    bool negative = false;
    if (text[from] == '+' || text[from] == '-') {
        negative = text[from] == '-';
        ++from;
    }
    if (from >= text.size() || text[from] == '+' || text[from] == '-') {
        return std::nullopt;
    }
    T value = 0;
    const auto [end, error] = std::from_chars(text.data() + from, text.data() + text.size(), value);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    at = static_cast<std::size_t>(end - text.data());
    return negative ? -value : value;
}

std::string_view textOf(const rapidxml::xml_node<>& element) { return {element.value(), element.value_size()}; }

// The number an element's text begins with ("12 Hz" is 12); text that
// begins with no number counts as 0.
template <typename T>
T leadingNumber(const rapidxml::xml_node<>& element) {
    std::size_t at = 0;
    return numberAt<T>(textOf(element), at).value_or(0);
}

double realOf(const rapidxml::xml_node<>& element) { return leadingNumber<double>(element); }

int integerOf(const rapidxml::xml_node<>& element) {
    const long long value = leadingNumber<long long>(element);
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A range knob's "value, start, end". The value is read as any real is; the
// range is set only when both of its ends follow, each after a comma, so a
// text holding only a value (as a hand-edited file may) leaves the range as
// it was.
void applyRangeKnob(wxtyRangeKnob& knob, const rapidxml::xml_node<>& element) {
    const std::string_view text = textOf(element);
    std::size_t at = 0;
    const double value = numberAt<double>(text, at).value_or(0);
    const auto nextEnd = [&]() -> std::optional<double> {
        const std::size_t comma = text.find_first_not_of(" \t\r\n", at);
        if (comma == std::string_view::npos || text[comma] != ',') {
            return std::nullopt;
        }
        at = comma + 1;
        return numberAt<double>(text, at);
    };
    const std::optional<double> start = nextEnd();
    const std::optional<double> end = start ? nextEnd() : std::nullopt;
    if (start && end) {
        knob.SetRange(*start, *end);
    }
    knob.SetValue(value);
}

// The knob assignments as the pedal is to get them: the seven selected
// indexes in the order of the rows, ", " between them.
constexpr const char* kKnobAssignmentsElement = "knob_assignments";

// Sets the assignment choices from "a, b, ...", in the order of the rows, as
// a choice element sets one: -1 clears it, an index past the items leaves it.
// The list ends at the first place that holds no number; the choices after
// it stay as they are.
void applyKnobAssignments(wxWindow& top, const rapidxml::xml_node<>& element) {
    const std::string_view text = textOf(element);
    std::size_t at = 0;
    bool first = true;
    for (const ControlRow& row : knobAssignmentRows()) {
        if (!first) {
            const std::size_t comma = text.find_first_not_of(" \t\r\n", at);
            if (comma == std::string_view::npos || text[comma] != ',') {
                return;
            }
            at = comma + 1;
        }
        first = false;
        const std::optional<long long> index = numberAt<long long>(text, at);
        if (!index) {
            return;
        }
        if (auto* choice = dynamic_cast<wxtyCustomChoice*>(top.FindWindow(row.name))) {
            choice->SetSelection(static_cast<int>(
                std::clamp<long long>(*index, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
        }
    }
}

std::string knobAssignmentsText(wxWindow& area) {
    std::string text;
    for (const ControlRow& row : knobAssignmentRows()) {
        const auto* choice = dynamic_cast<wxtyCustomChoice*>(area.FindWindow(row.name));
        text += (text.empty() ? "" : ", ") + std::to_string(choice != nullptr ? choice->GetSelection() : -1);
    }
    return text;
}

// Re-sends the knob assignments that a file set, each through its own
// handler, after the rest of the editor; a choice with nothing selected
// sends nothing.
void resendKnobAssignments(TY253_Quintar_Editor& editor) {
    editor.BeginBatch();
    for (const ControlRow& row : knobAssignmentRows()) {
        if (const auto* choice = editor.ControlAs<wxtyCustomChoice>(row.id);
            choice != nullptr && choice->GetSelection() >= 0) {
            editor.RunControlHandler(row.id);
        }
    }
    editor.EndBatch();
}

// The controls of the file's first part, whose kinds have always been kept;
// single sliders and range knobs follow them.
bool isFirstPartKind(wxWindow& window) {
    return kindOf<wxtyColorKnob>(&window) != nullptr || kindOf<wxtyCustomSpin>(&window) != nullptr ||
           kindOf<wxtyCustomChoice>(&window) != nullptr || kindOf<wxtyCustomToggle>(&window) != nullptr ||
           kindOf<wxtyCustomPanel>(&window) != nullptr;
}

bool isLaterPartKind(wxWindow& window) {
    return kindOf<wxtyCustomSingleSlider>(&window) != nullptr || kindOf<wxtyRangeKnob>(&window) != nullptr;
}

bool truthOf(const rapidxml::xml_node<>& element) {
    bool value = false;
    readXmlValue(&element, value);
    return value;
}

void applyElement(wxWindow& window, const rapidxml::xml_node<>& element) {
    // Each kind is tried on its own, in this order.
    if (auto* choice = kindOf<wxtyCustomChoice>(&window)) {
        choice->SetSelection(integerOf(element));
    }
    if (auto* toggle = kindOf<wxtyCustomToggle>(&window)) {
        toggle->SetValue(truthOf(element));
    }
    if (auto* spin = kindOf<wxtyCustomSpin>(&window)) {
        spin->SetValue(realOf(element));
    }
    if (auto* knob = kindOf<wxtyColorKnob>(&window)) {
        knob->SetValue(realOf(element));
    }
    if (auto* band = kindOf<wxtyCustomEQ>(&window)) {
        band->SetValue(integerOf(element), false);
    }
    if (auto* slider = kindOf<wxtyCustomSingleSlider>(&window)) {
        slider->SetValue(integerOf(element), false);
    }
    if (auto* knob = kindOf<wxtyRangeKnob>(&window)) {
        applyRangeKnob(*knob, element);
    }
    // Any panel, with a switch or without.
    if (auto* panel = kindOf<wxtyCustomPanel>(&window)) {
        panel->SetOn(truthOf(element));
    }
}

// Both dialogs start where the last one ended, or in the working folder.
wxString startFolder(const TY253_Quintar_Editor& editor) {
    const wxString& remembered = editor.GetConfigurationPath();
    return remembered.empty() ? wxGetCwd() + "/" : remembered;
}

void refuseFile() { prompter().message(kInvalidConfiguration, kFileErrorCaption, wxOK | wxCENTRE); }

}  // namespace

std::string configurationText(wxWindow& area) {
    XmlTextDocument document;
    rapidxml::xml_document<>& xml = document.xml();
    rapidxml::xml_node<>* root = xml.allocate_node(rapidxml::node_element, kConfigurationRoot);
    xml.append_node(root);
    wxArrayString names;
    collectChildNames(&area, names, wxCLASSINFO(wxWindow), "m_*");
    // First the controls that every configuration file holds, in their
    // order; after them, so that a reader that knows only those still finds
    // them where it expects them, the single sliders and range knobs (each
    // under its own name) and the knob assignments to re-send.
    std::vector<wxWindow*> later;
    for (const wxString& name : names) {
        wxWindow* window = area.FindWindow(name);
        if (window == nullptr) {
            continue;
        }
        if (isLaterPartKind(*window)) {
            later.push_back(window);
        } else if (isFirstPartKind(*window)) {
            appendXmlControlValue(xml, root, window->GetName(), window, 0);
        }
    }
    for (wxWindow* window : later) {
        appendXmlControlValue(xml, root, window->GetName(), window, 0);
    }
    const std::string assignments = knobAssignmentsText(area);
    root->append_node(xml.allocate_node(rapidxml::node_element, kKnobAssignmentsElement,
                                        xml.allocate_string(assignments.c_str(), assignments.size() + 1),
                                        std::strlen(kKnobAssignmentsElement), assignments.size()));
    // Every line ends in a line feed, and an empty line follows the root's
    // end tag.
    std::string text = document.print();
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text + "\n\n";
}

bool applyConfiguration(wxWindow& top, const rapidxml::xml_node<>& root) {
    bool assignmentsToSend = false;
    for (const rapidxml::xml_node<>* element = root.first_node(); element != nullptr;
         element = element->next_sibling()) {
        if (element->type() != rapidxml::node_element) {
            continue;
        }
        const std::string_view name(element->name(), element->name_size());
        if (name == kKnobAssignmentsElement) {
            applyKnobAssignments(top, *element);
            assignmentsToSend = true;
            continue;
        }
        if (wxWindow* window = top.FindWindow(wxString::FromUTF8(name.data(), name.size()))) {
            applyElement(*window, *element);
        }
    }
    return assignmentsToSend;
}

}  // namespace orvel::quintar

void TY253_Quintar_Editor::ExportConfiguration(wxCommandEvent& event) {
    (void)event;
    using namespace orvel::quintar;
    wxString path = orvel::prompter().saveFile(kExportTitle, startFolder(*this), wxString(), kConfigurationWildcard,
                                               orvel::kFileOverwritePrompt);
    if (path.empty()) {
        return;
    }
    m_configurationPath = path;
    path = orvel::completeSavePath(path, kConfigurationExtension, kExportTitle, orvel::kFileOverwritePrompt);
    if (path.empty()) {
        return;
    }
    wxWindow* area = GetScrolledWindow();
    if (area == nullptr) {
        return;
    }
    // Written whole or not at all: a failed save keeps the older file and
    // says why, rather than passing for a good one.
    wxString error;
    if (!orvel::writeFileAtomically(std::filesystem::path(path.utf8_string()), configurationText(*area), &error)) {
        orvel::prompter().message(error, kFileErrorCaption, wxOK | wxCENTRE);
    }
}

void TY253_Quintar_Editor::ImportConfiguration(wxCommandEvent& event) {
    (void)event;
    using namespace orvel::quintar;
    const wxString path =
        orvel::prompter().openFile(kImportTitle, startFolder(*this), wxString(), kConfigurationWildcard, 0);
    if (path.empty()) {
        return;
    }
    m_configurationPath = path;
    if (wxFileName(path).GetExt().empty()) {
        refuseFile();
        return;
    }
    std::string text;
    switch (orvel::readXmlFileText(std::filesystem::path(path.utf8_string()), text)) {
        case orvel::XmlFileStatus::ok:
            break;
        case orvel::XmlFileStatus::cannotOpen:
            return;
        case orvel::XmlFileStatus::unreadable:
            refuseFile();
            return;
    }
    // The whole file is parsed before any control is touched: a damaged or
    // oversized one changes nothing and sends nothing.
    orvel::XmlTextDocument document;
    if (document.parse(text) != orvel::XmlReadStatus::ok) {
        refuseFile();
        return;
    }
    bool assignmentsToSend = false;
    if (const rapidxml::xml_node<>* root = document.xml().first_node(kConfigurationRoot)) {
        assignmentsToSend = applyConfiguration(*this, *root);
    }
    ApplyAllControls();
    // "Force All" leaves the knob assignments alone; a file that carries
    // them for the pedal sends them after the rest.
    if (assignmentsToSend) {
        resendKnobAssignments(*this);
    }
}
