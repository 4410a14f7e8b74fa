#include "widgets/PaintCache.h"

#include <wx/image.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <type_traits>

namespace {

// The few cairo calls the surface cache needs, from the cairo the toolkit has
// loaded (the build has no cairo headers). Without them, or with another
// graphics renderer, the cache keeps a bitmap.
struct Cairo {
    using Surface = void;
    using Context = void;
    Surface* (*getTarget)(Context*) = nullptr;
    Surface* (*createSimilar)(Surface*, int, int, int) = nullptr;
    void (*destroySurface)(Surface*) = nullptr;
    int (*surfaceStatus)(Surface*) = nullptr;
    int (*surfaceType)(Surface*) = nullptr;
    void* (*surfaceDevice)(Surface*) = nullptr;
    Context* (*create)(Surface*) = nullptr;
    void (*destroy)(Context*) = nullptr;
    void (*save)(Context*) = nullptr;
    void (*restore)(Context*) = nullptr;
    void (*translate)(Context*, double, double) = nullptr;
    void (*scale)(Context*, double, double) = nullptr;
    void (*setSourceSurface)(Context*, Surface*, double, double) = nullptr;
    void (*rectangle)(Context*, double, double, double, double) = nullptr;
    void (*fill)(Context*) = nullptr;
    unsigned (*referenceCount)(Context*) = nullptr;
    void (*deviceScale)(Surface*, double*, double*) = nullptr;
    bool found = false;

    static const Cairo& get() {
        static const Cairo cairo = [] {
            Cairo c;
            auto bind = [](auto& fn, const char* name) {
                fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(RTLD_DEFAULT, name));
                return fn != nullptr;
            };
            c.found = bind(c.getTarget, "cairo_get_target") && bind(c.createSimilar, "cairo_surface_create_similar") &&
                      bind(c.destroySurface, "cairo_surface_destroy") &&
                      bind(c.surfaceStatus, "cairo_surface_status") && bind(c.surfaceType, "cairo_surface_get_type") &&
                      bind(c.surfaceDevice, "cairo_surface_get_device") && bind(c.create, "cairo_create") &&
                      bind(c.destroy, "cairo_destroy") && bind(c.save, "cairo_save") &&
                      bind(c.restore, "cairo_restore") && bind(c.translate, "cairo_translate") &&
                      bind(c.scale, "cairo_scale") && bind(c.setSourceSurface, "cairo_set_source_surface") &&
                      bind(c.rectangle, "cairo_rectangle") && bind(c.fill, "cairo_fill") &&
                      bind(c.referenceCount, "cairo_get_reference_count") &&
                      bind(c.deviceScale, "cairo_surface_get_device_scale");
            return c;
        }();
        return cairo;
    }
};

bool g_enabled = true;

constexpr int kColourAlpha = 0x3000;  // CAIRO_CONTENT_COLOR_ALPHA
constexpr int kColourOnly = 0x1000;   // CAIRO_CONTENT_COLOR

#ifdef __WXGTK__
bool cairoContext(wxGraphicsContext& gc) {
    return gc.GetRenderer() == wxGraphicsRenderer::GetCairoRenderer() && gc.GetNativeContext() != nullptr &&
           Cairo::get().found;
}
#else
bool cairoContext(wxGraphicsContext&) { return false; }
#endif

}  // namespace

PaintCache::~PaintCache() { dropSurface(); }

void PaintCache::dropSurface() {
    if (m_surface != nullptr) {
        Cairo::get().destroySurface(m_surface);
        m_surface = nullptr;
    }
}

void PaintCache::invalidate() {
    m_key.clear();
    m_bitmap = wxBitmap();
    dropSurface();
}

void PaintCache::render(wxGraphicsContext& gc, const wxRect& area, double scale, const std::string& key,
                        const std::function<void(wxGraphicsContext&)>& draw, bool opaque) {
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    if (scale <= 0) {
        scale = 1;
    }
    if (!g_enabled) {
        gc.PushState();
        gc.Translate(area.x, area.y);
        draw(gc);
        gc.PopState();
        return;
    }
    const bool fresh = key != m_key || area.GetSize() != m_size || scale != m_scale || opaque != m_opaque;
    m_opaque = opaque;
    if (!cairoContext(gc) || !renderBySurface(gc, area, scale, fresh, opaque, draw)) {
        renderByBitmap(gc, area, scale, fresh, draw);
    }
    m_key = key;
    m_size = area.GetSize();
    m_scale = scale;
}

bool PaintCache::renderBySurface(wxGraphicsContext& gc, const wxRect& area, double scale, bool fresh, bool opaque,
                                 const std::function<void(wxGraphicsContext&)>& draw) {
    const Cairo& cairo = Cairo::get();
    auto* cr = gc.GetNativeContext();
    void* target = cairo.getTarget(cr);
    // A high-density screen's paint scales its surface by itself: the
    // bitmap, made at the screen's scale, is the sure way there.
    double deviceX = 1;
    double deviceY = 1;
    cairo.deviceScale(target, &deviceX, &deviceY);
    if (deviceX != 1 || deviceY != 1) {
        return false;
    }
    const int type = cairo.surfaceType(target);
    void* device = cairo.surfaceDevice(target);
    if (fresh || m_surface == nullptr || type != m_surfaceType || device != m_device) {
        dropSurface();
        m_bitmap = wxBitmap();
        const int width = static_cast<int>(std::ceil(area.width * scale));
        const int height = static_cast<int>(std::ceil(area.height * scale));
        void* surface = cairo.createSimilar(target, opaque ? kColourOnly : kColourAlpha, width, height);
        if (surface == nullptr || cairo.surfaceStatus(surface) != 0) {
            if (surface != nullptr) {
                cairo.destroySurface(surface);
            }
            return false;
        }
        void* drawing = cairo.create(surface);
        // The graphics context may or may not take its own reference to the
        // cairo context; the one made here is let go only if it did.
        const unsigned referencesBefore = cairo.referenceCount(drawing);
        std::unique_ptr<wxGraphicsContext> cached(
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(drawing));
        const bool referenced = cached && cairo.referenceCount(drawing) > referencesBefore;
        if (!cached) {
            cairo.destroy(drawing);
            cairo.destroySurface(surface);
            return false;
        }
        cached->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        // Lines on the pixel grid as the paint's own context puts them.
        cached->EnableOffset(gc.OffsetEnabled());
        cached->Scale(scale, scale);
        draw(*cached);
        cached.reset();
        if (referenced) {
            cairo.destroy(drawing);
        }
        m_surface = surface;
        m_surfaceType = type;
        m_device = device;
        ++m_drawings;
    }
    // What the bitmap draw does: the drawing over what is there, at `area`.
    cairo.save(cr);
    cairo.translate(cr, area.x, area.y);
    cairo.scale(cr, 1 / scale, 1 / scale);
    cairo.setSourceSurface(cr, m_surface, 0, 0);
    cairo.rectangle(cr, 0, 0, area.width * scale, area.height * scale);
    cairo.fill(cr);
    cairo.restore(cr);
    return true;
}

void PaintCache::renderByBitmap(wxGraphicsContext& gc, const wxRect& area, double scale, bool fresh,
                                const std::function<void(wxGraphicsContext&)>& draw) {
    if (fresh || !m_bitmap.IsOk()) {
        dropSurface();
        const int width = static_cast<int>(std::ceil(area.width * scale));
        const int height = static_cast<int>(std::ceil(area.height * scale));
        wxImage image(width, height);
        image.InitAlpha();
        std::fill_n(image.GetAlpha(), static_cast<std::size_t>(width) * height, 0);
        {
            const std::unique_ptr<wxGraphicsContext> cached(wxGraphicsContext::Create(image));
            if (!cached) {
                // No offscreen drawing here: draw directly, uncached.
                gc.PushState();
                gc.Translate(area.x, area.y);
                draw(gc);
                gc.PopState();
                return;
            }
            cached->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            cached->EnableOffset(gc.OffsetEnabled());
            // Lines on the pixel grid as the paint's own context puts them.
            cached->EnableOffset(gc.OffsetEnabled());
            cached->Scale(scale, scale);
            draw(*cached);
        }  // the image holds the drawing once its context is gone
        m_bitmap = wxBitmap(image, -1, scale);
        ++m_drawings;
    }
    gc.DrawBitmap(m_bitmap, area.x, area.y, area.width, area.height);
}

namespace {

// Never destroyed: the surfaces in it belong to the display, which may be
// closed by the time static objects go.
std::map<std::string, std::unique_ptr<PaintCache>>& sharedCaches() {
    static auto* caches = new std::map<std::string, std::unique_ptr<PaintCache>>;
    return *caches;
}

// Enough for every kind and size of face a window shows; past it the
// caches start afresh rather than grow with every size a resize passes.
constexpr std::size_t kSharedLimit = 512;

}  // namespace

void PaintCache::setEnabled(bool enabled) {
    g_enabled = enabled;
    if (!enabled) {
        sharedCaches().clear();
    }
}

void PaintCache::renderShared(wxGraphicsContext& gc, const wxRect& area, double scale, const std::string& key,
                              const std::function<void(wxGraphicsContext&)>& draw, bool opaque) {
    auto& caches = sharedCaches();
    const std::string full =
        key + "|" + std::to_string(area.width) + "x" + std::to_string(area.height) + "@" + std::to_string(scale);
    auto found = caches.find(full);
    if (found == caches.end()) {
        if (caches.size() >= kSharedLimit) {
            caches.clear();
        }
        found = caches.emplace(full, std::make_unique<PaintCache>()).first;
    }
    found->second->render(gc, area, scale, full, draw, opaque);
}
