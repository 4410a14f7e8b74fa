#pragma once
// What a pedal editor embedded in the hub's scene editor reports back to it.
// Plain interfaces: no base, no data.

class wxtyEditorBase;

// An embedded editor's content changed size; the hub editor fits its view.
class HubEditorResizeDelegate {
public:
    virtual void EmbeddedEditorResized(wxtyEditorBase* editor) = 0;

protected:
    ~HubEditorResizeDelegate() = default;
};

// The two-engine delay's editor changed which of its engines are engaged.
class DravmorToHubDelegate {
public:
    virtual void DravmorEngagedChanged() = 0;

protected:
    ~DravmorToHubDelegate() = default;
};

// What the hub editor asks of an embedded two-engine delay editor: show the
// engines engaged or bypassed as a scene cell set them (nothing is written to
// the pedal or the scene), and report its own engage changes back.
class DravmorHubLink {
public:
    virtual void SetEngaged(bool engineA, bool engineB) = 0;
    // Null ends the link.
    virtual void SetDravmorToHubDelegate(DravmorToHubDelegate* delegate) = 0;

protected:
    ~DravmorHubLink() = default;
};
