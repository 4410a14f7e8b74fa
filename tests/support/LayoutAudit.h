#pragma once
// The layout audit: walks every window on screen below a root and names the
// ones a user could not read or reach.
//
// A window is a fault when
//   - it shows text or is a toolkit control and is smaller than its content
//     needs in either direction (the sizing rule's own measure);
//   - it lies outside what its parent shows: beyond the client area of a
//     parent that does not scroll, beyond the area a scrolled parent can
//     scroll to;
//   - it overlaps a sibling (group boxes, which hold their controls on top,
//     excepted);
//   - with `contrastToo`: it is enabled and shows text in a colour the
//     program chose at a contrast below 3:1 against what it is drawn on (the
//     dark appearance's check; the light colours stay as they were drawn).
// GTK's critical warnings while a window is built, shown and walked are
// faults too (`GtkWarnings`).

#include <wx/string.h>

#include <string>
#include <vector>

class wxWindow;

namespace orvel::test {

// One line per fault: what it is, the window (its class, label or name, id)
// and the window that holds it.
std::vector<std::string> auditLayout(wxWindow& root, bool contrastToo = false);

// Lines joined for a test's failure message.
std::string joinLines(const std::vector<std::string>& lines);

// Collects GTK's critical messages (and the warnings about sizes below a
// widget's minimum) while it lives.
class GtkWarnings {
public:
    GtkWarnings();
    ~GtkWarnings();
    GtkWarnings(const GtkWarnings&) = delete;
    GtkWarnings& operator=(const GtkWarnings&) = delete;

    const std::vector<std::string>& messages() const { return m_messages; }

    // Keeps a message of `self`'s kind (criticals, and warnings of a widget
    // given less than its minimum).
    static void collect(const char* domain, int level, const char* message, void* self);

private:
    unsigned m_gtkHandler = 0;
    unsigned m_gdkHandler = 0;
    std::vector<std::string> m_messages;
};

}  // namespace orvel::test
