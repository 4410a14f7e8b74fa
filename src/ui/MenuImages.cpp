#include "ui/MenuImages.h"

#include <wx/menuitem.h>

#include <dlfcn.h>

namespace orvel::ui {

namespace {

// The few GTK calls this needs, looked up in the GTK the toolkit has
// already loaded: the program builds without GTK's development headers.
struct ImageMenuCalls {
    using TypeOf = unsigned long (*)();
    using IsA = int (*)(void* instance, unsigned long type);
    using SetAlways = void (*)(void* item, int always);
    using GetAlways = int (*)(void* item);

    TypeOf typeOf = nullptr;
    IsA isA = nullptr;
    SetAlways setAlways = nullptr;
    GetAlways getAlways = nullptr;

    ImageMenuCalls() {
        typeOf = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, "gtk_image_menu_item_get_type"));
        isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
        setAlways = reinterpret_cast<SetAlways>(dlsym(RTLD_DEFAULT, "gtk_image_menu_item_set_always_show_image"));
        getAlways = reinterpret_cast<GetAlways>(dlsym(RTLD_DEFAULT, "gtk_image_menu_item_get_always_show_image"));
    }
    bool complete() const { return typeOf && isA && setAlways && getAlways; }
};

const ImageMenuCalls& calls() {
    static const ImageMenuCalls found;
    return found;
}

// The item's GTK widget when it is an image item (the toolkit makes one only
// for entries with a bitmap); null otherwise.
void* imageItem(const wxMenuItem& item) {
    const ImageMenuCalls& gtk = calls();
    void* widget = item.GetMenuItem();
    if (!gtk.complete() || widget == nullptr || gtk.isA(widget, gtk.typeOf()) == 0) {
        return nullptr;
    }
    return widget;
}

}  // namespace

void showMenuItemImage(wxMenuItem& item) {
    if (void* image = imageItem(item)) {
        calls().setAlways(image, 1);
    }
}

bool menuItemShowsImage(const wxMenuItem& item) {
    void* image = imageItem(item);
    // The toolkit gives the item its picture only when the menu is shown,
    // so what decides is the item's kind and its asking to show it.
    return image != nullptr && calls().getAlways(image) != 0;
}

}  // namespace orvel::ui
