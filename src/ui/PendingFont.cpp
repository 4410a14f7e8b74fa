#include "ui/PendingFont.h"

#include <wx/window.h>

#include <dlfcn.h>

namespace orvel::ui {

namespace {

// The one GLib call this needs, looked up in the GTK stack the toolkit has
// already loaded: the program builds without GTK's development headers.
using EmitByName = void (*)(void* instance, const char* signal, ...);
using FrameLabel = void* (*)(void* frame);
using TypeOf = unsigned long (*)();
using IsA = int (*)(void* instance, unsigned long type);

struct StyleCalls {
    EmitByName emit = reinterpret_cast<EmitByName>(dlsym(RTLD_DEFAULT, "g_signal_emit_by_name"));
    FrameLabel frameLabel = reinterpret_cast<FrameLabel>(dlsym(RTLD_DEFAULT, "gtk_frame_get_label_widget"));
    TypeOf frameType = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, "gtk_frame_get_type"));
    IsA isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
};

const StyleCalls& styleCalls() {
    static const StyleCalls found;
    return found;
}

}  // namespace

void applyPendingFont(wxWindow& control) {
    void* widget = control.GetHandle();
    const StyleCalls& gtk = styleCalls();
    if (widget == nullptr || gtk.emit == nullptr) {
        return;
    }
    // What GTK emits itself once it has checked the styles: the widget takes
    // the font of its style into its text layout and asks to be measured
    // again.
    gtk.emit(widget, "style-updated");
    // A group box's caption is a label of its own.
    if (gtk.frameLabel != nullptr && gtk.frameType != nullptr && gtk.isA != nullptr &&
        gtk.isA(widget, gtk.frameType()) != 0) {
        if (void* label = gtk.frameLabel(widget)) {
            gtk.emit(label, "style-updated");
        }
    }
    control.InvalidateBestSize();
}

}  // namespace orvel::ui
