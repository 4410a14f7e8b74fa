/*
 * Plays an animation by stepping a frame index from a repeating timer and drawing that frame on
 * each repaint. SetAnimation caches the frame count, Start rewinds and starts the timer, and every
 * tick advances the index and asks for a repaint. Render only reads the index, so it can be called
 * at any time without advancing the playback.
 */
#include "widgets/wxtyLoader.h"

#include "base/ResourceFolder.h"

#include <wx/dcbuffer.h>
#include <wx/generic/animate.h>
#include <wx/log.h>

#include <algorithm>
#include <memory>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyLoader, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyLoader, wxWindow)
    EVT_PAINT(wxtyLoader::OnPaint)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

// One pace for all frames; the delays stored in the animation are not read.
constexpr int kFrameMs = 30;

}  // namespace

wxtyLoader::wxtyLoader(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style, "panel"), m_timer(this, kTimerId) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_TIMER, &wxtyLoader::OnTimer, this, kTimerId);
}

wxtyLoader::~wxtyLoader() {
    m_running = false;
    m_timer.Stop();
}

// With 8 frames, reverse play begins at 7. The lower limit keeps the index at 0 when there are no
// frames, where the subtraction would give -1.
int wxtyLoader::firstFrame() const { return m_reverse ? std::max(0, m_frameCount - 1) : 0; }

void wxtyLoader::SetAnimation(wxAnimation* animation) {
    m_animation = animation;
    m_frameCount = animation != nullptr && animation->IsOk() ? static_cast<int>(animation->GetFrameCount()) : 0;
    m_frameIndex = firstFrame();
    Refresh();
}

void wxtyLoader::Start() {
    m_running = true;
    m_frameIndex = firstFrame();
    m_timer.Start(kFrameMs, wxTIMER_CONTINUOUS);
    Refresh();
}

// The frame index is left alone, so the frame last shown stays on screen until Start or
// SetAnimation sets it again.
void wxtyLoader::Stop() {
    m_running = false;
    m_timer.Stop();
    Refresh();
}

void wxtyLoader::OnTimer(wxTimerEvent& /*event*/) {
    if (m_frameCount <= 0) {
        return;  // nothing to step through; frame 0 stays
    }
    // With 8 frames reverse play runs 7, 6, down to 1, then 7 again; forward play runs 0 to 7,
    // then 0.
    if (m_reverse) {
        // From 1 the spinner wraps to the last frame: frame 0 is skipped.
        m_frameIndex = m_frameIndex <= 1 ? m_frameCount - 1 : m_frameIndex - 1;
    } else {
        m_frameIndex = m_frameIndex + 1 >= m_frameCount ? 0 : m_frameIndex + 1;
    }
    Refresh();
}

void wxtyLoader::Render(wxGraphicsContext& gc) {
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(GetParent()->GetBackgroundColour()));
    gc.DrawRectangle(origin.x, origin.y, client.x, client.y);
    // An empty animation is caught here too, because index 0 is not below a count of 0.
    if (m_animation == nullptr || m_frameIndex >= m_frameCount) {
        return;
    }
    const wxImage frame = m_animation->GetFrame(static_cast<unsigned>(m_frameIndex));
    if (!frame.IsOk()) {
        return;
    }
    // Drawn in device pixels, so that a dense screen gets the frame's own
    // pixels rather than a point-sized copy scaled up.
    const double scale = GetContentScaleFactor();
    // The saved state keeps the scaling from leaking into the caller's context. At scale 2 a
    // client width of 40 is drawn 80 wide under a factor of one half, which covers 40 again.
    gc.PushState();
    gc.Scale(1 / scale, 1 / scale);
    gc.DrawBitmap(wxBitmap(frame), 0, 0, client.x * scale, client.y * scale);
    gc.PopState();
}

void wxtyLoader::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        gc->SetInterpolationQuality(wxINTERPOLATION_GOOD);
        Render(*gc);
    }
}

wxAnimation loadLoaderAnimation(const wxString& path) {
    // The implementation has to be chosen before loading, since LoadFile fills the one already
    // behind the object.
    wxAnimation animation = wxGenericAnimationCtrl::CreateCompatibleAnimation();
    wxLogNull quiet;  // a missing file is reported by the result
    animation.LoadFile(path, wxANIMATION_TYPE_GIF);
    return animation;
}

wxAnimation loadLoaderAnimation() { return loadLoaderAnimation(orvel::resourcePath("Loader_2.gif")); }
