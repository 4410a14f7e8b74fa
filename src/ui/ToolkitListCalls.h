#pragma once
// The few GLib and GTK calls the program's lists need, looked up in the GTK
// stack the toolkit has already loaded: the program builds without GTK's
// development headers. Every call may be missing; each group of calls has
// its own check, and a list whose group is missing is left to the toolkit's
// plain way.

namespace orvel {

struct ToolkitListCalls {
    // A GList link.
    struct Link {
        void* data;
        Link* next;
        Link* prev;
    };
    using Handler = void (*)();
    using Connect = unsigned long (*)(void* instance, const char* signal, Handler handler, void* data, void* destroy,
                                      int flags);
    using Disconnect = void (*)(void* instance, unsigned long id);
    using DisconnectMatched = unsigned (*)(void* instance, int mask, unsigned signal, unsigned detail, void* closure,
                                           void* func, void* data);
    using ForAll = void (*)(void* container, void (*callback)(void* widget, void* data), void* data);
    using TypeOf = unsigned long (*)();
    using IsA = int (*)(void* instance, unsigned long type);
    using TypeName = const char* (*)(void* instance);
    using Ref = void* (*)(void* object);
    using Unref = void (*)(void* object);
    using ObjectSet = void (*)(void* object, const char* property, ...);
    using ObjectGet = void (*)(void* object, const char* property, ...);
    using MenusOf = Link* (*)(void* widget);
    using ModelOf = void* (*)(void* combo);
    using ChildOf = void* (*)(void* bin);
    using SetFit = void (*)(void* view, int fit);
    using CellsOf = void* (*)(void* layout);
    using FreeList = void (*)(void* list);
    using SetFixedSize = void (*)(void* cell, int width, int height);
    using Measure = void (*)(void* cell, void* widget, int* minimum, int* natural);
    using ColumnCount = unsigned (*)(void* view);
    using ColumnAt = void* (*)(void* view, int index);
    using SetSizing = void (*)(void* column, int sizing);
    using SetFixedHeight = void (*)(void* view, int fixed);

    ToolkitListCalls();

    // Signals.
    Connect connect;
    Disconnect disconnect;
    DisconnectMatched disconnectMatched;
    // Types and the widget tree.
    ForAll forAll;
    TypeOf containerType;
    TypeOf toggleButtonType;
    TypeOf comboType;
    TypeOf cellViewType;
    IsA isA;
    TypeName typeName;
    // Objects.
    Ref ref;
    Unref unref;
    ObjectSet set;
    ObjectGet get;
    // A list's popup menu and its parts.
    MenusOf menusOf;
    ModelOf modelOf;
    ChildOf childOf;
    SetFit setFit;
    // A list's cells.
    CellsOf cellsOf;
    FreeList freeList;
    SetFixedSize setFixedSize;
    Measure width;
    Measure height;
    // A row list's columns and its rows' heights.
    ColumnCount columnCount;
    ColumnAt columnAt;
    SetSizing setColumnSizing;
    SetFixedHeight setFixedHeightMode;

    // The search for a list's toggle buttons (toggleButtons, firstToggleButton).
    bool buttonSearchFound() const;
    // A list filled only once the user opens it, from its button's press or
    // its popup signal, its cell sized meanwhile without measuring its text.
    bool lazyFillFound() const;
    // A list's popup menu found and taken off or put back on its items.
    bool menusFound() const;
    // A list's popup menu made only once the user comes to the list.
    bool lazyMenuFound() const;
    // A choice told to measure only the item it shows.
    bool fitFound() const;
    // A row list told that its rows share one height.
    bool fixedRowsFound() const;
};

// The table, looked up once on first use; GUI thread only.
const ToolkitListCalls& toolkitListCalls();

// Calls `visit` for every toggle button among the parts of the GTK list
// `list` (in the toolkit's order, searching the containers among its parts),
// passing `data` on. Needs buttonSearchFound().
void toggleButtons(const ToolkitListCalls& gtk, void* list,
                   void (*visit)(const ToolkitListCalls& gtk, void* button, void* data), void* data);

// The button inside the GTK list `list` that takes the press opening it: the
// first toggle button among the list's parts; null where there is none.
// Needs buttonSearchFound().
void* firstToggleButton(const ToolkitListCalls& gtk, void* list);

}  // namespace orvel
