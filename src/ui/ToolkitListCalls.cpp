/*
 * Fills a table of GLib and GTK function pointers by name at run time and searches a list's widget
 * tree for toggle buttons with it. The constructor looks every name up independently, so one
 * absent function leaves only its own pointer null. The group checks then tell callers which
 * pointers they may use, and must come before the calls they cover, since nothing here tests a
 * pointer at the moment of use. Both searches share one recursive walk and differ only in whether
 * it ends at the first button.
 */
#include "ui/ToolkitListCalls.h"

#include <dlfcn.h>

namespace orvel {

namespace {

template <typename Call>
Call lookUp(const char* name) {
    // dlsym gives null for a name no loaded library exports. The cast is unchecked: the alias
    // given as Call has to match the C function's real signature.
    return reinterpret_cast<Call>(dlsym(RTLD_DEFAULT, name));
}

// A walk over a list's parts; `done` ends it, as a walk for the first button
// stops looking once it has one.
struct ButtonWalk {
    const ToolkitListCalls* gtk;
    void (*visit)(const ToolkitListCalls& gtk, void* button, void* data);
    void* data;
    bool firstOnly;
    bool done;
};

// Has the callback shape forAll expects, so it can pass itself on for nested containers, with the
// same walk as data at every depth.
void walkButtons(void* widget, void* data) {
    auto& walk = *static_cast<ButtonWalk*>(data);
    // forAll cannot be stopped midway: the remaining widgets still arrive here and are turned away
    // one by one.
    if (walk.done) {
        return;
    }
    // Asked before the container test, because a GTK 3 toggle button is a container too and would
    // otherwise be searched instead of visited.
    if (walk.gtk->isA(widget, walk.gtk->toggleButtonType()) != 0) {
        walk.visit(*walk.gtk, widget, walk.data);
        walk.done = walk.firstOnly;
    } else if (walk.gtk->isA(widget, walk.gtk->containerType()) != 0) {
        walk.gtk->forAll(widget, &walkButtons, data);
    }
}

}  // namespace

ToolkitListCalls::ToolkitListCalls()
    : connect(lookUp<Connect>("g_signal_connect_data")),
      disconnect(lookUp<Disconnect>("g_signal_handler_disconnect")),
      disconnectMatched(lookUp<DisconnectMatched>("g_signal_handlers_disconnect_matched")),
      forAll(lookUp<ForAll>("gtk_container_forall")),
      containerType(lookUp<TypeOf>("gtk_container_get_type")),
      toggleButtonType(lookUp<TypeOf>("gtk_toggle_button_get_type")),
      comboType(lookUp<TypeOf>("gtk_combo_box_get_type")),
      cellViewType(lookUp<TypeOf>("gtk_cell_view_get_type")),
      isA(lookUp<IsA>("g_type_check_instance_is_a")),
      typeName(lookUp<TypeName>("g_type_name_from_instance")),
      ref(lookUp<Ref>("g_object_ref")),
      unref(lookUp<Unref>("g_object_unref")),
      set(lookUp<ObjectSet>("g_object_set")),
      get(lookUp<ObjectGet>("g_object_get")),
      menusOf(lookUp<MenusOf>("gtk_menu_get_for_attach_widget")),
      modelOf(lookUp<ModelOf>("gtk_combo_box_get_model")),
      childOf(lookUp<ChildOf>("gtk_bin_get_child")),
      setFit(lookUp<SetFit>("gtk_cell_view_set_fit_model")),
      cellsOf(lookUp<CellsOf>("gtk_cell_layout_get_cells")),
      freeList(lookUp<FreeList>("g_list_free")),
      setFixedSize(lookUp<SetFixedSize>("gtk_cell_renderer_set_fixed_size")),
      width(lookUp<Measure>("gtk_cell_renderer_get_preferred_width")),
      height(lookUp<Measure>("gtk_cell_renderer_get_preferred_height")),
      columnCount(lookUp<ColumnCount>("gtk_tree_view_get_n_columns")),
      columnAt(lookUp<ColumnAt>("gtk_tree_view_get_column")),
      setColumnSizing(lookUp<SetSizing>("gtk_tree_view_column_set_sizing")),
      setFixedHeightMode(lookUp<SetFixedHeight>("gtk_tree_view_set_fixed_height_mode")) {}

bool ToolkitListCalls::buttonSearchFound() const {
    return forAll != nullptr && containerType != nullptr && toggleButtonType != nullptr && isA != nullptr;
}

// Includes the button search, so true here also permits firstToggleButton.
bool ToolkitListCalls::lazyFillFound() const {
    return connect != nullptr && disconnect != nullptr && buttonSearchFound() && cellsOf != nullptr &&
           freeList != nullptr && setFixedSize != nullptr && width != nullptr && height != nullptr;
}

bool ToolkitListCalls::menusFound() const {
    return menusOf != nullptr && typeName != nullptr && set != nullptr && get != nullptr && modelOf != nullptr &&
           comboType != nullptr && isA != nullptr && ref != nullptr && unref != nullptr;
}

bool ToolkitListCalls::lazyMenuFound() const {
    return menusFound() && connect != nullptr && disconnectMatched != nullptr && buttonSearchFound();
}

bool ToolkitListCalls::fitFound() const {
    return childOf != nullptr && setFit != nullptr && cellViewType != nullptr && isA != nullptr;
}

bool ToolkitListCalls::fixedRowsFound() const {
    return columnCount != nullptr && columnAt != nullptr && setColumnSizing != nullptr && setFixedHeightMode != nullptr;
}

const ToolkitListCalls& toolkitListCalls() {
    // Built on the first call and kept until the program ends; a function missing then stays null.
    static const ToolkitListCalls calls;
    return calls;
}

void toggleButtons(const ToolkitListCalls& gtk, void* list,
                   void (*visit)(const ToolkitListCalls& gtk, void* button, void* data), void* data) {
    ButtonWalk walk{&gtk, visit, data, false, false};
    // The walk can live on the stack because forAll returns only after its last callback.
    gtk.forAll(list, &walkButtons, &walk);
}

void* firstToggleButton(const ToolkitListCalls& gtk, void* list) {
    void* button = nullptr;
    // The lambda captures nothing, so it converts to the plain function pointer; the result
    // travels through data. With two buttons in a box, the first is stored and sets done, and the
    // second is skipped.
    ButtonWalk walk{&gtk,
                    [](const ToolkitListCalls&, void* found, void* result) { *static_cast<void**>(result) = found; },
                    &button, true, false};
    gtk.forAll(list, &walkButtons, &walk);
    return button;
}

}  // namespace orvel
