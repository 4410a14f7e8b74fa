#pragma once
// The busy indicator: a small window that plays a spinner animation while
// the program waits for slow work. Its owner gives it the animation, starts
// it when the work begins and stops it when the work ends; while running it
// shows the next frame every 30 ms.

#include <wx/animate.h>
#include <wx/graphics.h>
#include <wx/timer.h>
#include <wx/window.h>

class wxtyLoader : public wxWindow {
public:
    // The id of the frame timer's events.
    static constexpr int kTimerId = 30001;

    wxtyLoader(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    ~wxtyLoader() override;

    // The animation stays the caller's and must outlive the indicator (or be
    // replaced first). Its frames must be readable: see loadLoaderAnimation.
    // Shows the first frame of the playing direction. Without an animation,
    // or with one without frames, the indicator draws only its background.
    void SetAnimation(wxAnimation* animation);
    // Both restart from the first frame of the playing direction.
    void Start();
    void Stop();

    bool IsRunning() const { return m_running; }
    int GetFrameIndex() const { return m_frameIndex; }

    // The parent's colour under the whole client area and the current frame
    // stretched over it at the screen's pixel density.
    void Render(wxGraphicsContext& gc);

    // Plays the frames from last to first; frame 0 is then never shown. Set
    // by the owner before SetAnimation.
    bool m_reverse = false;

private:
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    int firstFrame() const;

    bool m_running = false;
    wxAnimation* m_animation = nullptr;
    int m_frameIndex = 0;
    int m_frameCount = 0;
    wxTimer m_timer;

    wxDECLARE_ABSTRACT_CLASS(wxtyLoader);
    wxDECLARE_EVENT_TABLE();
};

// Loads a GIF file as an animation whose frames can be read back as images,
// which the indicator needs: the toolkit's native animation on GTK plays
// itself but hands out no frames. Not IsOk() when the file cannot be read.
wxAnimation loadLoaderAnimation(const wxString& path);
// The spinner every cloud window plays while it waits: "Loader_2.gif" from
// the resources folder, loaded as above. Not IsOk() when the file is missing.
wxAnimation loadLoaderAnimation();
