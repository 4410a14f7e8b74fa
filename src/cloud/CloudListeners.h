#pragma once
// How the cloud client tells the interface what happened. Worker threads
// make most of these calls: an implementation only queues an event for the
// GUI thread and returns. An operation left alone does nothing.

class CreatorInfo;

namespace WebPresetManager {

class Manager;
struct Preset;

class LoadingTaskListener {
public:
    virtual ~LoadingTaskListener() = default;
    // A page of the current list is ready, or a page load ended without one.
    virtual void presetListLoaded(Manager* /*manager*/) {}
    // The creator record of a preset finished loading.
    virtual void userLoaded(CreatorInfo* /*creator*/) {}
    // The preset's file is in the local cache; `requested` is true when the
    // interface asked for it, false for a background fetch.
    virtual void presetFileLoaded(Preset* /*preset*/, bool /*requested*/) {}
};

class LoginListener {
public:
    virtual ~LoginListener() = default;
    // Once, at the end of a login attempt.
    virtual void loginFinished(bool /*success*/) {}
};

}  // namespace WebPresetManager

// Told by the cloud interface's panels when the session changes; the cloud
// client itself never calls these two.
class LoginDelegate {
public:
    virtual ~LoginDelegate() = default;
    virtual void loggedIn() {}
    virtual void loggedOut() {}
};

class SessionUserDelegate {
public:
    virtual ~SessionUserDelegate() = default;
    virtual void sessionUserLoaded() {}
    virtual void sessionUserCleared() {}
};
