#pragma once
// What a window's callbacks on other threads hold instead of the window
// itself. The cloud client answers on its own threads, possibly after the
// window has gone; through a lifeline an answer reaches the window's event
// queue only while the window lives. The window owns one through a shared
// pointer, every callback holds a copy, and the window's destructor calls
// release() before anything of it is freed.

#include <functional>
#include <memory>
#include <mutex>

class wxEvent;
class wxEvtHandler;

class WindowLifeline {
public:
    explicit WindowLifeline(wxEvtHandler* window) : m_window(window) {}
    WindowLifeline(const WindowLifeline&) = delete;
    WindowLifeline& operator=(const WindowLifeline&) = delete;

    static std::shared_ptr<WindowLifeline> create(wxEvtHandler* window) {
        return std::make_shared<WindowLifeline>(window);
    }

    // Any thread. Queues `event` to the window (which then owns it), or
    // deletes it when the window has gone. False in that case.
    bool queue(wxEvent* event);
    // Any thread. Runs `call` with the window's lock held, so the window
    // cannot go meanwhile; nothing when it has gone. `call` only queues
    // work: it must not wait for the GUI thread.
    bool whileAlive(const std::function<void()>& call);
    bool alive() const;

    // The window is going: no call starts after this returns.
    void release();

private:
    mutable std::mutex m_lock;
    wxEvtHandler* m_window;
};
