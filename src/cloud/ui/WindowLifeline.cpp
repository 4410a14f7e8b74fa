/*
 * Guards one window pointer with one mutex: queueing, running a call and release() all take it, so
 * a release waits for a call in progress and whatever comes later finds null.
 */
#include "cloud/ui/WindowLifeline.h"

#include <wx/event.h>

bool WindowLifeline::queue(wxEvent* event) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_window == nullptr) {
        delete event;
        return false;
    }
    m_window->QueueEvent(event);
    return true;
}

bool WindowLifeline::whileAlive(const std::function<void()>& call) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_window == nullptr) return false;
    call();
    return true;
}

bool WindowLifeline::alive() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_window != nullptr;
}

void WindowLifeline::release() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_window = nullptr;
}
