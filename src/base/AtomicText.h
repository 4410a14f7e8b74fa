#pragma once
// A text member that one thread may replace while others read it. The device
// objects are shared between the GUI thread and the editors' polling threads,
// and identification rewrites texts such as the firmware text on whichever
// thread ran it; a plain wxString would be a data race there.

#include <wx/string.h>

#include <mutex>

namespace orvel {

class AtomicText {
public:
    AtomicText() = default;
    AtomicText(const wxString& text) : m_text(text) {}  // NOLINT: reads like the string it replaces
    AtomicText(const AtomicText&) = delete;
    AtomicText& operator=(const AtomicText&) = delete;

    AtomicText& operator=(const wxString& text) {
        store(text);
        return *this;
    }

    // A copy of the whole text as it was at one moment.
    wxString load() const {
        std::lock_guard lock(m_mutex);
        return m_text;
    }
    void store(const wxString& text) {
        wxString copy(text);
        std::lock_guard lock(m_mutex);
        m_text.swap(copy);
    }
    operator wxString() const { return load(); }  // NOLINT: lets readers treat it as a wxString

    bool IsEmpty() const {
        std::lock_guard lock(m_mutex);
        return m_text.IsEmpty();
    }

    friend bool operator==(const AtomicText& a, const wxString& b) { return a.load() == b; }
    friend bool operator==(const AtomicText& a, const char* b) { return a.load() == wxString(b); }
    friend bool operator==(const AtomicText& a, const wchar_t* b) { return a.load() == wxString(b); }

private:
    mutable std::mutex m_mutex;
    wxString m_text;
};

}  // namespace orvel
