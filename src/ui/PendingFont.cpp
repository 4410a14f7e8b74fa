#include "ui/PendingFont.h"

#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/window.h>

#include <dlfcn.h>

namespace orvel::ui {

namespace {

// The few GLib, GTK and Pango calls this needs, looked up in the GTK stack
// the toolkit has already loaded: the program builds without GTK's
// development headers.
using EmitByName = void (*)(void* instance, const char* signal, ...);
using FrameLabel = void* (*)(void* frame);
using TypeOf = unsigned long (*)();
using IsA = int (*)(void* instance, unsigned long type);
using PangoContextOf = void* (*)(void* widget);
using ContextFont = const void* (*)(void* context);
using SameFont = int (*)(const void* a, const void* b);

struct StyleCalls {
    EmitByName emit = reinterpret_cast<EmitByName>(dlsym(RTLD_DEFAULT, "g_signal_emit_by_name"));
    FrameLabel frameLabel = reinterpret_cast<FrameLabel>(dlsym(RTLD_DEFAULT, "gtk_frame_get_label_widget"));
    TypeOf frameType = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, "gtk_frame_get_type"));
    IsA isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    PangoContextOf contextOf = reinterpret_cast<PangoContextOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_pango_context"));
    ContextFont contextFont = reinterpret_cast<ContextFont>(dlsym(RTLD_DEFAULT, "pango_context_get_font_description"));
    SameFont sameFont = reinterpret_cast<SameFont>(dlsym(RTLD_DEFAULT, "pango_font_description_equal"));
};

const StyleCalls& styleCalls() {
    static const StyleCalls found;
    return found;
}

// Whether the widget already lays out its text in `font`.
bool measuresIn(const StyleCalls& gtk, void* widget, const wxFont& font) {
    if (gtk.contextOf == nullptr || gtk.contextFont == nullptr || gtk.sameFont == nullptr || !font.IsOk()) {
        return false;
    }
    const wxNativeFontInfo* info = font.GetNativeFontInfo();
    void* context = gtk.contextOf(widget);
    const void* used = context != nullptr ? gtk.contextFont(context) : nullptr;
    return info != nullptr && info->description != nullptr && used != nullptr &&
           gtk.sameFont(used, info->description) != 0;
}

}  // namespace

bool applyPendingFont(wxWindow& control) {
    void* widget = control.GetHandle();
    const StyleCalls& gtk = styleCalls();
    if (widget == nullptr || gtk.emit == nullptr) {
        return false;
    }
    const bool frame = gtk.frameLabel != nullptr && gtk.frameType != nullptr && gtk.isA != nullptr &&
                       gtk.isA(widget, gtk.frameType()) != 0;
    void* label = frame ? gtk.frameLabel(widget) : nullptr;
    if (measuresIn(gtk, label != nullptr ? label : widget, control.GetFont())) {
        return false;
    }
    // What GTK emits itself once it has checked the styles: the widget takes
    // the font of its style into its text layout and asks to be measured
    // again.
    gtk.emit(widget, "style-updated");
    // A group box's caption is a label of its own.
    if (label != nullptr) {
        gtk.emit(label, "style-updated");
    }
    control.InvalidateBestSize();
    return true;
}

}  // namespace orvel::ui
