#include "support/LayoutAudit.h"

#include "ui/ReadableText.h"
#include "ui/TextContrast.h"
#include "widgets/ContentFit.h"

#include <glib.h>
#include <wx/control.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/window.h>

#include <wx/stattext.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <typeinfo>

namespace orvel::test {

namespace {

std::string describe(const wxWindow& window) {
    std::ostringstream out;
    const wxClassInfo* info = window.GetClassInfo();
    out << (info != nullptr ? wxString(info->GetClassName()).ToStdString() : std::string(typeid(window).name()));
    wxString label = window.GetLabel();
    label.Replace("\r", " ");
    label.Replace("\n", " ");
    if (!label.empty()) {
        out << " \"" << label.ToStdString() << "\"";
    }
    out << " (" << window.GetName().ToStdString() << ", id " << window.GetId() << ")";
    return out.str();
}

std::string owner(const wxWindow& window) {
    const wxWindow* parent = window.GetParent();
    return parent != nullptr ? " in " + describe(*parent) : std::string();
}

std::string sizeText(const wxSize& size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

bool onScreen(const wxWindow& window) { return window.IsShownOnScreen(); }

// The area a window's children are shown in, in the children's own position
// coordinates, and whether the parent scrolls over it.
wxRect reachableArea(const wxWindow& parent) {
    if (const auto* scroller = dynamic_cast<const wxScrollHelperBase*>(&parent)) {
        int rateX = 0;
        int rateY = 0;
        scroller->GetScrollPixelsPerUnit(&rateX, &rateY);
        const wxSize client = parent.GetClientSize();
        const wxSize virt = parent.GetVirtualSize();
        int startX = 0;
        int startY = 0;
        scroller->GetViewStart(&startX, &startY);
        // Children sit at their place in the scrolled area less the scrolled
        // offset; the whole virtual area is in reach where the window scrolls.
        const wxSize reach(rateX > 0 ? virt.x : client.x, rateY > 0 ? virt.y : client.y);
        return wxRect(wxPoint(-startX * rateX, -startY * rateY), reach);
    }
    return wxRect(wxPoint(0, 0), parent.GetClientSize());
}

void checkContrast(const wxWindow& window, std::vector<std::string>& faults) {
    if (!window.IsEnabled() || !orvel::ui::showsText(window)) {
        return;
    }
    wxString text = window.GetLabel();
    if (dynamic_cast<const wxStaticText*>(&window) != nullptr && text.Trim().Trim(false).empty()) {
        // A spacer of blanks: nothing to read.
        return;
    }
    // Text in the theme's own colour follows the theme (light or dark), which
    // a test display does not switch.
    if (!window.UseForegroundColour()) {
        return;
    }
    const wxColour ground = orvel::ui::textGround(window);
    const wxColour ink = window.GetForegroundColour();
    const double ratio = orvel::contrastRatio(ink, ground);
    if (ratio < 3.0) {
        char figure[16];
        std::snprintf(figure, sizeof figure, "%.2f", ratio);
        faults.push_back("low contrast: " + describe(window) + " " + ink.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() +
                         " on " + ground.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + " (" + figure + ":1)" +
                         owner(window));
    }
}

bool overlapsCount(const wxWindow& window) {
    // A group box draws behind the controls placed on it.
    return dynamic_cast<const wxStaticBox*>(&window) == nullptr;
}

void walk(wxWindow& window, fit::TextWidths& widths, bool contrastToo, std::vector<std::string>& faults) {
    const wxSize client = window.GetClientSize();
    if (client.x <= 0 || client.y <= 0) {
        // A collapsed pane shows none of what it holds.
        return;
    }
    std::vector<wxWindow*> shown;
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsTopLevel() && onScreen(*child)) {
            shown.push_back(child);
        }
    }
    const wxRect area = reachableArea(window);
    // A sizer given less room than its rows need squeezes them: its windows
    // then keep their sizes and run into each other or past the edge, or
    // the toolkit squeezes them below what they show. A scrolled window
    // scrolls over its content instead.
    if (wxSizer* sizer = window.GetSizer(); sizer != nullptr && dynamic_cast<wxScrollHelperBase*>(&window) == nullptr) {
        const wxSize need = sizer->CalcMin();
        if (need.x > client.x + 1 || need.y > client.y + 1) {
            faults.push_back("squeezed: " + describe(window) + " gives its content " + sizeText(client) +
                             ", it needs " + sizeText(need) + owner(window));
        }
    }
    for (wxWindow* child : shown) {
        const wxRect rect = child->GetRect();
        if (fit::measuresContent(*child)) {
            const wxSize need = fit::contentSize(*child, widths);
            if (need.x > rect.width || need.y > rect.height) {
                faults.push_back("too small: " + describe(*child) + " is " + sizeText(rect.GetSize()) + ", needs " +
                                 sizeText(need) + owner(*child));
            }
        }
        if (contrastToo) {
            checkContrast(*child, faults);
        }
        // One pixel of slack: the toolkit rounds borders.
        const wxRect slack(area.GetX() - 1, area.GetY() - 1, area.GetWidth() + 2, area.GetHeight() + 2);
        if (!slack.Contains(rect)) {
            faults.push_back("out of reach: " + describe(*child) + " at " + std::to_string(rect.x) + "," +
                             std::to_string(rect.y) + " " + sizeText(rect.GetSize()) + " beyond " +
                             sizeText(area.GetSize()) + owner(*child));
        }
    }
    for (std::size_t a = 0; a < shown.size(); ++a) {
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            if (!overlapsCount(*shown[a]) || !overlapsCount(*shown[b])) {
                continue;
            }
            const wxRect common = shown[a]->GetRect().Intersect(shown[b]->GetRect());
            if (common.width > 1 && common.height > 1) {
                faults.push_back("overlap: " + describe(*shown[a]) + " and " + describe(*shown[b]) + owner(*shown[a]));
            }
        }
    }
    for (wxWindow* child : shown) {
        walk(*child, widths, contrastToo, faults);
    }
}

}  // namespace

std::vector<std::string> auditLayout(wxWindow& root, bool contrastToo) {
    std::vector<std::string> faults;
    fit::TextWidths widths;
    walk(root, widths, contrastToo, faults);
    return faults;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += line;
        joined += '\n';
    }
    return joined;
}

namespace {

// The collector in force; GTK reports some of its warnings through GLib's
// structured log, which the handlers set per domain never see.
GtkWarnings* collecting = nullptr;

std::string logField(const GLogField* fields, gsize count, const char* key) {
    for (gsize n = 0; n < count; ++n) {
        if (std::strcmp(fields[n].key, key) == 0 && fields[n].value != nullptr) {
            return fields[n].length < 0 ? std::string(static_cast<const char*>(fields[n].value))
                                        : std::string(static_cast<const char*>(fields[n].value),
                                                      static_cast<std::size_t>(fields[n].length));
        }
    }
    return {};
}

GLogWriterOutput writeLog(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
    if (collecting != nullptr && (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0) {
        const std::string domain = logField(fields, count, "GLIB_DOMAIN");
        if (domain == "Gtk" || domain == "Gdk") {
            GtkWarnings::collect(domain.c_str(), static_cast<int>(level), logField(fields, count, "MESSAGE").c_str(),
                                 collecting);
        }
    }
    return g_log_writer_default(level, fields, count, nullptr);
}

}  // namespace

GtkWarnings::GtkWarnings() {
    // A process has one log writer: set once, it passes everything on to
    // GLib's own.
    static const bool writerSet = [] {
        g_log_set_writer_func(writeLog, nullptr, nullptr);
        return true;
    }();
    (void)writerSet;
    collecting = this;
    const auto levels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING);
    const auto handler = [](const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer self) {
        collect(domain, static_cast<int>(level), message, self);
    };
    m_gtkHandler = g_log_set_handler("Gtk", levels, handler, this);
    m_gdkHandler = g_log_set_handler("Gdk", levels, handler, this);
}

GtkWarnings::~GtkWarnings() {
    if (collecting == this) {
        collecting = nullptr;
    }
    g_log_remove_handler("Gtk", m_gtkHandler);
    g_log_remove_handler("Gdk", m_gdkHandler);
}

void GtkWarnings::collect(const char* domain, int level, const char* message, void* self) {
    auto& warnings = *static_cast<GtkWarnings*>(self);
    const bool critical = (level & G_LOG_LEVEL_CRITICAL) != 0;
    const std::string text = message != nullptr ? message : "";
    // Of the warnings only those about a widget given less than its minimum.
    if (critical || text.find("smaller than min-size") != std::string::npos ||
        text.find("Negative content") != std::string::npos) {
        warnings.m_messages.push_back(std::string(domain != nullptr ? domain : "") + ": " + text);
    }
}

}  // namespace orvel::test
