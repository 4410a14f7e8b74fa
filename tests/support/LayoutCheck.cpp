/*
 * Flattens a window tree into one ordered list, matches a table of expected rows against it with a
 * cursor that moves only forward, and returns the differences as data instead of failing a test
 * itself. The fields given in a matched row are compared as text: expected and actual value are
 * rendered alike, so the strings compared are also the ones reported. Lookups that suit only some
 * controls give an empty optional for the rest, which is a mismatch when the row asks for that
 * field.
 */
#include "support/LayoutCheck.h"

#include "widgets/ContentFit.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>
#include <wx/window.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace orvel::test {
namespace {

// typeid on a reference to a polymorphic object gives the dynamic type, so a control held as a
// wxWindow is named by its own class. The name carries any namespace, and a row must spell it that
// way too.
std::string className(const wxWindow& window) {
    const char* mangled = typeid(window).name();
    int status = 0;
    // The demangler allocates its result with malloc, so free has to release it; if demangling
    // fails the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// wxID_ANY in a row stands for the id the toolkit picked for the window.
bool idMatches(int expected, int id) {
    return expected == wxID_ANY ? id >= wxID_AUTO_LOWEST && id <= wxID_AUTO_HIGHEST : expected == id;
}

// The scrolled area a window too large for the screen shows its content in
// is no part of its layout: its windows count as the window's own.
bool isContentScroller(const wxWindow& window) { return window.GetName() == orvel::fit::kContentScrollerName; }

void collect(const wxWindow& parent, std::vector<const wxWindow*>& out) {
    for (const wxWindow* child : parent.GetChildren()) {
        if (!isContentScroller(*child)) {
            out.push_back(child);
        }
        // This runs for the scroller too, so its children take its place in the list: a root
        // holding A and a scroller with B and C gives A, B, C.
        collect(*child, out);
    }
}

std::string quoted(const wxString& text) {
    std::string s = "\"";
    for (const char c : text.utf8_string()) {
        // Keeps a label of several lines on one line of the report; quotes inside the text are
        // left as they are.
        if (c == '\n') {
            s += "\\n";
        } else {
            s += c;
        }
    }
    return s + "\"";
}

std::string text(const wxSize& size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

std::string text(double value) {
    std::ostringstream out;
    // The stream's default of six significant digits applies: 64.0 becomes 64 and 0.1234567
    // becomes 0.123457, so values that differ only beyond that compare as equal.
    out << value;
    return out.str();
}

std::string text(int value) { return std::to_string(value); }

std::string text(bool flag) { return flag ? "true" : "false"; }

std::string text(const std::pair<double, double>& range) { return text(range.first) + ".." + text(range.second); }

std::string text(const wxColour& colour) {
    // An unset colour has no channels to print, and with this text an unset expected colour equals
    // an unset actual one.
    if (!colour.IsOk()) {
        return "(none)";
    }
    std::ostringstream out;
    out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ", "
        << int(colour.Alpha()) << ")";
    return out.str();
}

std::string text(const std::vector<wxString>& items) {
    std::string s = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        s += (i ? ", " : "") + quoted(items[i]);
    }
    return s + "]";
}

// Tries each control class in turn. The toolkit's integer limits are widened to double, so a
// slider from 0 to 127 gives 0..127.
std::optional<std::pair<double, double>> rangeOf(const wxWindow& w) {
    if (auto* knob = dynamic_cast<const wxtyColorKnob*>(&w)) {
        return std::pair{knob->GetMin(), knob->GetMax()};
    }
    if (auto* slider = dynamic_cast<const wxSlider*>(&w)) {
        return std::pair<double, double>{slider->GetMin(), slider->GetMax()};
    }
    if (auto* spin = dynamic_cast<const wxSpinCtrl*>(&w)) {
        return std::pair<double, double>{spin->GetMin(), spin->GetMax()};
    }
    if (auto* spin = dynamic_cast<const wxSpinCtrlDouble*>(&w)) {
        return std::pair{spin->GetMin(), spin->GetMax()};
    }
    if (auto* spin = dynamic_cast<const wxtyCustomSpin*>(&w)) {
        return std::pair{spin->GetMin(), spin->GetMax()};
    }
    if (auto* slider = dynamic_cast<const wxtyCustomDualSlider*>(&w)) {
        return std::pair<double, double>{slider->GetMin(), slider->GetMax()};
    }
    return std::nullopt;
}

std::optional<double> valueOf(const wxWindow& w) {
    if (auto* knob = dynamic_cast<const wxtyColorKnob*>(&w)) {
        return knob->GetValue();
    }
    if (auto* slider = dynamic_cast<const wxSlider*>(&w)) {
        return slider->GetValue();
    }
    if (auto* spin = dynamic_cast<const wxSpinCtrl*>(&w)) {
        return spin->GetValue();
    }
    if (auto* spin = dynamic_cast<const wxSpinCtrlDouble*>(&w)) {
        return spin->GetValue();
    }
    if (auto* toggle = dynamic_cast<const wxToggleButton*>(&w)) {
        // On and off become 1 and 0, so one numeric field in the table serves toggles and check
        // boxes as well.
        return toggle->GetValue() ? 1 : 0;
    }
    if (auto* check = dynamic_cast<const wxCheckBox*>(&w)) {
        return check->GetValue() ? 1 : 0;
    }
    if (auto* spin = dynamic_cast<const wxtyCustomSpin*>(&w)) {
        return spin->GetValue();
    }
    if (auto* toggle = dynamic_cast<const wxtyCustomToggle*>(&w)) {
        return toggle->GetValue() ? 1 : 0;
    }
    if (auto* slider = dynamic_cast<const wxtyCustomDualSlider*>(&w)) {
        return slider->GetValue(0);
    }
    return std::nullopt;
}

// A choice's entries and selected entry: the toolkit's item containers and
// the program's own choice.
std::optional<std::vector<wxString>> itemsOf(const wxWindow& w) {
    // A cross-cast: the container interface is not derived from wxWindow but is a second base of
    // controls such as wxChoice and wxListBox.
    if (auto* container = dynamic_cast<const wxItemContainerImmutable*>(&w)) {
        std::vector<wxString> items;
        for (unsigned i = 0; i < container->GetCount(); ++i) {
            items.push_back(container->GetString(i));
        }
        return items;
    }
    if (auto* choice = dynamic_cast<const wxtyCustomChoice*>(&w)) {
        const wxArrayString strings = choice->GetStrings();
        return std::vector<wxString>(strings.begin(), strings.end());
    }
    return std::nullopt;
}

// Nothing selected gives an empty string, which a row can expect; an empty optional means the
// control is of a kind without a selection.
std::optional<wxString> selectionOf(const wxWindow& w) {
    if (auto* container = dynamic_cast<const wxItemContainerImmutable*>(&w)) {
        return container->GetStringSelection();
    }
    if (auto* choice = dynamic_cast<const wxtyCustomChoice*>(&w)) {
        const wxArrayString strings = choice->GetStrings();
        const int selected = choice->GetSelection();
        // With three entries the indices 0 to 2 name one; -1 or 3 gives the empty string instead
        // of reading outside the array.
        return selected >= 0 && selected < static_cast<int>(strings.size()) ? strings[selected] : wxString();
    }
    return std::nullopt;
}

// Checks one row against one window, turning each field into at most one mismatch. It keeps
// references to the row and the result list, so both must outlive it.
class RowChecker {
public:
    RowChecker(std::size_t row, const ExpectedWindow& expected, std::vector<LayoutMismatch>& out)
        : m_row(row), m_expected(expected), m_out(out) {}

    template <typename T, typename Found>
    void field(const char* name, const std::optional<T>& expected, const Found& found) {
        // The lookup is called only past this point, so a field the row leaves out costs nothing
        // and cannot fail.
        if (!expected) {
            return;
        }
        const std::string want = show(*expected);
        const std::optional<std::string> got = found();
        if (!got) {
            // A field the control cannot supply is reported rather than skipped, so asking a plain
            // caption for a range does not pass unnoticed.
            m_out.push_back({m_row, m_expected.id, name, want, "(not available on this window)"});
        } else if (*got != want) {
            m_out.push_back({m_row, m_expected.id, name, want, *got});
        }
    }

private:
    static std::string show(const std::string& s) { return s; }
    static std::string show(const wxString& s) { return quoted(s); }
    template <typename T>
    static std::string show(const T& value) {
        // Other types go to the text overloads; one for a further standard or toolkit type has to
        // be declared above this class to be found.
        return text(value);
    }

    std::size_t m_row;
    const ExpectedWindow& m_expected;
    std::vector<LayoutMismatch>& m_out;
};

// Each lambda must render its value the way show renders the expected one, for instance a size of
// 120 by 24 as 120x24 on both sides.
void compare(std::size_t row, const ExpectedWindow& e, const wxWindow& w, std::vector<LayoutMismatch>& out) {
    using Found = std::optional<std::string>;
    RowChecker check(row, e, out);
    check.field("name", e.name, [&]() -> Found { return quoted(w.GetName()); });
    check.field("parent", e.parent, [&]() -> Found {
        const wxWindow* parent = w.GetParent();
        // Steps over the scroller that collect leaves out, so a control inside it reports the
        // window around the scroller as its parent.
        if (parent != nullptr && isContentScroller(*parent)) {
            parent = parent->GetParent();
        }
        if (!parent) {
            return std::nullopt;
        }
        const wxString label = parent->GetLabel();
        return quoted(label.empty() ? parent->GetName() : label);
    });
    check.field("size", e.size, [&]() -> Found { return text(w.GetSize()); });
    check.field("range", e.range, [&]() -> Found {
        auto r = rangeOf(w);
        return r ? Found(text(*r)) : std::nullopt;
    });
    check.field("value", e.value, [&]() -> Found {
        auto v = valueOf(w);
        return v ? Found(text(*v)) : std::nullopt;
    });
    check.field("tool tip", e.toolTip, [&]() -> Found { return quoted(w.GetToolTipText()); });
    check.field("help text", e.helpText, [&]() -> Found { return quoted(w.GetHelpText()); });
    check.field("label", e.label, [&]() -> Found { return quoted(w.GetLabel()); });
    check.field("display mode", e.displayMode, [&]() -> Found {
        auto* choice = dynamic_cast<const wxtyCustomChoice*>(&w);
        return choice ? Found(text(choice->GetPopupMode())) : std::nullopt;
    });
    check.field("items", e.items, [&]() -> Found {
        auto items = itemsOf(w);
        return items ? Found(text(*items)) : std::nullopt;
    });
    check.field("selection", e.selection, [&]() -> Found {
        auto selection = selectionOf(w);
        return selection ? Found(quoted(*selection)) : std::nullopt;
    });
    check.field("foreground", e.foreground, [&]() -> Found { return text(w.GetForegroundColour()); });
    check.field("background", e.background, [&]() -> Found { return text(w.GetBackgroundColour()); });
    auto* spin = dynamic_cast<const wxtyCustomSpin*>(&w);
    check.field("shown text", e.shownText,
                [&]() -> Found { return spin ? Found(quoted(spin->GetDisplayText())) : std::nullopt; });
    auto* panel = dynamic_cast<const wxtyCustomPanel*>(&w);
    check.field("switch", e.hasSwitch,
                [&]() -> Found { return panel ? Found(text(panel->HasSwitch())) : std::nullopt; });
    check.field("reset link", e.hasResetLink,
                [&]() -> Found { return panel ? Found(text(panel->HasResetLink())) : std::nullopt; });
}

}  // namespace

// Matching is greedy and never goes back: with windows 10, 11, 12 and rows 10, 12, row 0 takes
// index 0 and next becomes 1, then row 1 passes over 11, takes index 2 and leaves next at 3.
std::vector<LayoutMismatch> checkLayout(const wxWindow& root, const std::vector<ExpectedWindow>& table) {
    std::vector<const wxWindow*> windows;
    collect(root, windows);
    std::vector<LayoutMismatch> out;
    std::size_t next = 0;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const ExpectedWindow& e = table[row];
        auto fits = [&](std::size_t i) {
            return idMatches(e.id, windows[i]->GetId()) && (!e.className || className(*windows[i]) == *e.className);
        };
        std::size_t at = next;
        while (at < windows.size() && !fits(at)) {
            ++at;
        }
        if (at < windows.size()) {
            compare(row, e, *windows[at], out);
            // The matched window is used up, so it cannot satisfy a second row. A row without a
            // match leaves next alone, and later rows are still searched from the same place.
            next = at + 1;
            continue;
        }
        // Say what is there instead, which usually shows the fault: a window
        // created out of order, or the id on a window of another class.
        std::string found = "no such window";
        for (std::size_t i = 0; i < next; ++i) {
            if (fits(i)) {
                found = "created before the previous row's window";
                break;
            }
        }
        for (std::size_t i = next; i < windows.size(); ++i) {
            // No window from next on fits, so an equal id here means that the class differs; this
            // text replaces the one from the loop above.
            if (idMatches(e.id, windows[i]->GetId())) {
                found = "id there but of class " + className(*windows[i]);
                break;
            }
        }
        out.push_back({row, e.id, "window", e.className ? *e.className : std::string("any class"), found});
    }
    return out;
}

std::string describeMismatches(const std::vector<LayoutMismatch>& mismatches) {
    std::string s;
    for (const auto& m : mismatches) {
        s += "row " + std::to_string(m.row) + ", id " + std::to_string(m.id) + ": " + m.field + ": expected " +
             m.expected + ", found " + m.found + "\n";
    }
    return s;
}

std::string dumpLayout(const wxWindow& root) {
    std::vector<const wxWindow*> windows;
    // The same walk as in checkLayout, so the scroller is left out here as well.
    collect(root, windows);
    std::string s;
    for (const wxWindow* w : windows) {
        s += std::to_string(w->GetId()) + " " + className(*w) + " " + quoted(w->GetName()) + "\n";
    }
    return s;
}

}  // namespace orvel::test
