#pragma once
// A queued command event whose client object belongs to the event: handlers
// read it through GetClientObject() and never delete it; the event (and every
// copy the queue makes) shares it, so it is freed once, whether a handler ran
// it, skipped it or nobody handled the event.

#include <wx/clntdata.h>
#include <wx/event.h>

#include <memory>
#include <utility>

class OwnedRequestEvent : public wxCommandEvent {
public:
    OwnedRequestEvent(wxEventType type, int id, std::shared_ptr<wxClientData> request)
        : wxCommandEvent(type, id), m_request(std::move(request)) {
        SetClientObject(m_request.get());
    }
    wxEvent* Clone() const override { return new OwnedRequestEvent(*this); }

private:
    std::shared_ptr<wxClientData> m_request;
};
