#pragma once
// What the user does to a hardware options dialog, as its tests drive it:
// each action sets the control the way the toolkit would and then raises the
// event the control raises, so the dialog's own handlers run in process.
// Also the reading of what the pedal was sent while a dialog was open.

#include "options/CalibrationRow.h"
#include "sim/DeviceEmulator.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test::options {

using orvel::sim::Report;

// ---- What the user does ---------------------------------------------------

inline void raise(wxWindow& control, wxCommandEvent& event) {
    event.SetId(control.GetId());
    event.SetEventObject(&control);
    control.GetEventHandler()->ProcessEvent(event);
}

// Throws rather than hand back null, so a missing control fails the test
// that looked for it instead of crashing the suite.
inline wxWindow& find(wxWindow& dialog, int id) {
    wxWindow* window = dialog.FindWindow(id);
    if (window == nullptr) {
        throw std::logic_error("no window " + std::to_string(id));
    }
    return *window;
}

inline void choose(wxWindow& dialog, int id, int index) {
    auto& choice = dynamic_cast<wxChoice&>(find(dialog, id));
    choice.SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE);
    event.SetInt(index);
    raise(choice, event);
}

inline void tick(wxWindow& dialog, int id, bool on) {
    auto& box = dynamic_cast<wxCheckBox&>(find(dialog, id));
    box.SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX);
    event.SetInt(on ? 1 : 0);
    raise(box, event);
}

inline void click(wxWindow& dialog, int id) {
    wxCommandEvent event(wxEVT_BUTTON);
    raise(find(dialog, id), event);
}

// A spin's arrow: the control takes the value, then raises its event.
inline void step(wxWindow& dialog, int id, double value) {
    auto& spin = dynamic_cast<wxSpinCtrlDouble&>(find(dialog, id));
    spin.SetValue(value);
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, id, spin.GetValue());
    event.SetEventObject(&spin);
    spin.GetEventHandler()->ProcessEvent(event);
}

// The arrow of a whole-number spin: the control takes the value, then raises
// its event with the position it shows.
inline void stepWhole(wxWindow& dialog, int id, int value) {
    auto& spin = dynamic_cast<wxSpinCtrl&>(find(dialog, id));
    spin.SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, id);
    event.SetPosition(spin.GetValue());
    event.SetEventObject(&spin);
    spin.GetEventHandler()->ProcessEvent(event);
}

// A left press on a window. True when a handler took the press and let it go
// no further.
inline bool press(wxWindow& window) {
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    event.SetEventObject(&window);
    return window.GetEventHandler()->ProcessEvent(event);
}

inline bool pressTitle(wxWindow& dialog, int titleId) { return press(find(dialog, titleId)); }

// One 100 ms tick of a group's timer, as the toolkit delivers it, and the
// reading it started handled (the read runs on a thread of its own). The
// timer's own ticks are held off meanwhile, so this tick is the only one.
inline void fire(orvel::CalibrationBinding& group) {
    wxTimer& timer = group.timer();
    const bool running = timer.IsRunning();
    const int interval = timer.GetInterval();
    timer.Stop();
    wxTimerEvent event(timer);
    timer.GetOwner()->ProcessEvent(event);
    EXPECT_TRUE(orvel::test::waitForToolkit([&] { return !group.reading(); })) << "the tick's reading never came";
    if (running) {
        timer.Start(interval, wxTIMER_CONTINUOUS);
    }
}

inline double spin(wxWindow& dialog, int id) { return dynamic_cast<wxSpinCtrlDouble&>(find(dialog, id)).GetValue(); }

inline wxString label(wxWindow& dialog, int id) { return find(dialog, id).GetLabel(); }

// Types into a spin with real key presses and confirms with Enter, waiting
// for each key to arrive, so the spin's own text handling runs as it does
// for a user. The spin keeps a handler into the typer: make the typer after
// the dialog and let it go first.
class SpinTyper {
public:
    explicit SpinTyper(wxSpinCtrlDouble& spin) : m_spin(spin) {
        spin.Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) {
            m_keysReleased.push_back(event.GetKeyCode());
            event.Skip();
        });
    }
    SpinTyper(const SpinTyper&) = delete;
    SpinTyper& operator=(const SpinTyper&) = delete;

    // Clears the spin's text, types `text`, then presses Enter.
    void typeAndEnter(const wxString& text) {
        const auto waitFor = &orvel::test::waitForToolkit;
        m_spin.SetFocus();
        ASSERT_TRUE(waitFor([&] { return m_spin.HasFocus(); })) << "the spin did not get the focus";
        m_spin.SetSelection(-1, -1);
        m_input.Char(WXK_BACK);
        ASSERT_TRUE(waitFor([&] { return m_spin.GetTextValue().empty(); }));
        m_keysReleased.clear();
        m_input.Text(text.utf8_str());
        ASSERT_TRUE(waitFor([&] { return m_keysReleased.size() >= text.length(); })) << "the keys did not arrive";
        m_keysReleased.clear();
        m_input.Char(WXK_RETURN);
        ASSERT_TRUE(waitFor([&] { return !m_keysReleased.empty(); })) << "the Enter key did not arrive";
        orvel::test::flushToolkitEvents();
    }

private:
    wxSpinCtrlDouble& m_spin;
    wxUIActionSimulator m_input;
    std::vector<int> m_keysReleased;
};

// ---- What the pedal was sent ------------------------------------------------

// Destroys a test's dialog and lets the toolkit finish with it before the
// pedal it talks to goes.
template <typename Dialog>
struct DialogDeleter {
    void operator()(Dialog* dialog) const {
        dialog->Destroy();
        orvel::test::flushToolkitEvents();
    }
};

// No reports at all.
inline const std::vector<Report> kNothing{};

// A 0x6F option request's first four bytes: code, option, value big-endian.
inline Report optionRequest(std::uint8_t option, int value) {
    return {0x6F, option, static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF)};
}

// The reports written after the first `from`.
inline std::vector<Report> sentSince(const std::vector<Report>& all, std::size_t from) {
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
}

// The 0x6F option requests, their first `width` bytes: code, option, value.
inline std::vector<Report> optionRequests(const std::vector<Report>& sent, std::size_t width) {
    std::vector<Report> out;
    for (const Report& r : sent) {
        if (r.at(0) == 0x6F) {
            out.emplace_back(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(width));
        }
    }
    return out;
}

// The 0x6F option requests as (option, value), the value big-endian.
inline std::vector<std::pair<int, int>> optionValues(const std::vector<Report>& sent) {
    std::vector<std::pair<int, int>> out;
    for (const Report& r : sent) {
        if (r.at(0) == 0x6F) {
            out.emplace_back(r.at(1), r.at(2) << 8 | r.at(3));
        }
    }
    return out;
}

// How many reports begin with `head`.
inline int countStartingWith(const std::vector<Report>& sent, std::initializer_list<std::uint8_t> head) {
    int count = 0;
    for (const Report& r : sent) {
        std::size_t at = 0;
        for (std::uint8_t byte : head) {
            if (r.at(at) != byte) {
                break;
            }
            ++at;
        }
        count += at == head.size() ? 1 : 0;
    }
    return count;
}

}  // namespace orvel::test::options
