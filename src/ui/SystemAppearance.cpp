/*
 * Reads dark or light from the toolkit's settings and turns a burst of colour-change events into
 * one callback. The event filter sets a pending flag at the first event and queues one call on the
 * application; that call clears the flag, reads the appearance afresh and hands it to the
 * subscriber. Flag and callback sit in a shared state.
 */
#include "ui/SystemAppearance.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/settings.h>

#include <cstdio>

namespace orvel {
namespace {

class ToolkitSystemAppearance final : public SystemAppearance, public wxEventFilter {
public:
    ToolkitSystemAppearance() : m_state(std::make_shared<State>()) {}

    ~ToolkitSystemAppearance() override {
        // The filter is added by the first subscribe, so without one there is nothing to remove.
        if (m_filtering) {
            wxEvtHandler::RemoveFilter(this);
        }
    }

    bool isDark() const override { return wxSystemSettings::GetAppearance().IsDark(); }

    void subscribe(ChangeCallback changed) override {
        m_state->callback = std::move(changed);
        if (!m_filtering) {
            // The system-colour event goes to every window, and windows keep
            // it to themselves: watch it on its way in.
            wxEvtHandler::AddFilter(this);
            m_filtering = true;
        }
    }

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_SYS_COLOUR_CHANGED && !m_state->pending && wxTheApp != nullptr) {
            // One change arrives once per window: report it once, after all
            // of them had it.
            m_state->pending = true;
            // Weak, because the queued call may run after this object is gone; lock() then gives
            // null and nothing is reported.
            std::weak_ptr<State> weak = m_state;
            wxTheApp->CallAfter([weak] {
                if (auto state = weak.lock()) {
                    // Cleared before the callback, so a change arriving during it queues another
                    // report.
                    state->pending = false;
                    const wxSystemAppearance appearance = wxSystemSettings::GetAppearance();
                    std::printf("%s\n", appearance.GetName().utf8_str().data());
                    if (state->callback) {
                        state->callback(appearance.IsDark());
                    }
                }
            });
        }
        return Event_Skip;
    }

private:
    struct State {
        ChangeCallback callback;
        bool pending = false;
    };

    std::shared_ptr<State> m_state;
    bool m_filtering = false;
};

}  // namespace

std::unique_ptr<SystemAppearance> makeToolkitSystemAppearance() { return std::make_unique<ToolkitSystemAppearance>(); }

}  // namespace orvel
