#pragma once
// Counts GTK's size allocations inside one window while it lives: every
// allocation is a re-layout (a control that asked for its size again, a
// sizer laid out anew). The toolkit's own C library is already loaded by the
// program; its few functions are looked up by name, so the tests need none
// of its headers.

#include <wx/window.h>

#include <dlfcn.h>

namespace orvel::test {

class ToolkitRelayouts {
public:
    explicit ToolkitRelayouts(const wxWindow& within) : m_within(within.GetHandle()) {
        const auto lookup =
            reinterpret_cast<unsigned (*)(const char*, unsigned long)>(dlsym(RTLD_DEFAULT, "g_signal_lookup"));
        const auto widgetType = reinterpret_cast<unsigned long (*)()>(dlsym(RTLD_DEFAULT, "gtk_widget_get_type"));
        const auto addHook = reinterpret_cast<unsigned long (*)(unsigned, unsigned, Hook, void*, void (*)(void*))>(
            dlsym(RTLD_DEFAULT, "g_signal_add_emission_hook"));
        m_removeHook =
            reinterpret_cast<void (*)(unsigned, unsigned long)>(dlsym(RTLD_DEFAULT, "g_signal_remove_emission_hook"));
        m_objectOf = reinterpret_cast<void* (*)(const void*)>(dlsym(RTLD_DEFAULT, "g_value_get_object"));
        m_isAncestor = reinterpret_cast<int (*)(void*, void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_is_ancestor"));
        if (lookup == nullptr || widgetType == nullptr || addHook == nullptr || m_removeHook == nullptr ||
            m_objectOf == nullptr || m_isAncestor == nullptr || m_within == nullptr) {
            return;
        }
        m_signal = lookup("size-allocate", widgetType());
        if (m_signal != 0) {
            m_hook = addHook(m_signal, 0, &ToolkitRelayouts::onAllocate, this, nullptr);
        }
    }
    ~ToolkitRelayouts() {
        if (m_hook != 0) {
            m_removeHook(m_signal, m_hook);
        }
    }
    ToolkitRelayouts(const ToolkitRelayouts&) = delete;
    ToolkitRelayouts& operator=(const ToolkitRelayouts&) = delete;

    // False where the toolkit's functions were not found: the count means nothing.
    bool counting() const { return m_hook != 0; }
    int count() const { return m_count; }
    void reset() { m_count = 0; }

private:
    using Hook = int (*)(void* hint, unsigned count, const void* values, void* data);

    // The first value is the widget the signal is emitted on.
    static int onAllocate(void* /*hint*/, unsigned count, const void* values, void* data) {
        auto* self = static_cast<ToolkitRelayouts*>(data);
        if (count > 0) {
            void* widget = self->m_objectOf(values);
            if (widget == self->m_within || (widget != nullptr && self->m_isAncestor(widget, self->m_within) != 0)) {
                ++self->m_count;
            }
        }
        return 1;  // stay installed
    }

    void* m_within;
    unsigned m_signal = 0;
    unsigned long m_hook = 0;
    void (*m_removeHook)(unsigned, unsigned long) = nullptr;
    void* (*m_objectOf)(const void*) = nullptr;
    int (*m_isAncestor)(void*, void*) = nullptr;
    int m_count = 0;
};

}  // namespace orvel::test
