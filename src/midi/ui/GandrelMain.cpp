/*
 * Builds the foot-controller editor's page, connects its controls and keeps its long lists cheap
 * to fill. The constructor runs Create, which has CreateControls lay out the sections, and then
 * reads the controller while the window is hidden. The footswitch grid is made from one table,
 * whose ids have to agree with the event table. The list helpers work by taking a GTK popup menu
 * off its model and giving the model back later, and do nothing where the GTK calls are not found.
 * Name fields commit on losing the focus; those connections are undone first when the editor is
 * destroyed.
 */
#include "midi/ui/GandrelMain.h"

#include "device/models/TY165_USB.h"
#include "midi/ui/GandrelLists.h"
#include "midi/ui/GandrelPageConstants.h"
#include "ui/AppearanceManager.h"
#include "ui/ResourceImages.h"
#include "ui/ToolkitListCalls.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/font.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <variant>

// Registered by name for its class information only: it has no creation
// function, so it cannot be made by name.
wxIMPLEMENT_CLASS(GandrelMain, wxtyEditorBase);

namespace {

// The scrolled window and the panel inside it carry the same id, so a search by id that starts at
// the editor stops at the scrolled window.
constexpr int kScrolledId = 10001;
constexpr int kContentId = 10001;
// Cells of a row are centred on its height and have a border on all four sides; the border's width
// is given with each Add.
const int kInRow = wxALIGN_CENTER_VERTICAL | wxALL;
// The import and export pictures of the title buttons are square, this many
// points on a side.
constexpr int kTitleImageSide = 24;
const wxSize kTitleButtonMinimum(30, 28);
// Create binds the tempo handlers to these two ids. CreateControls passes the same numbers as
// literals when it makes the controls, so a change has to be made in both places.
constexpr int kSceneTempoId = 10021;
constexpr int kPanelTempoId = 10042;

// The literal is read as UTF-8 whatever the locale, and a text without a catalogue entry comes
// back unchanged.
wxString translated(const char* text) { return wxGetTranslation(wxString::FromUTF8(text)); }

// "<word> <n>" for n from 0 to count - 1, each item through the translation
// lookup; `format` carries the number's format ("Scene %03d", "List %d").
wxArrayString numberedItems(const char* format, int count) {
    wxArrayString items;
    items.reserve(static_cast<std::size_t>(count));
    // Numbers start at 0, so an item's index is also its slot number. The text is formatted first
    // and looked up whole: n = 7 with "Scene %03d" looks up "Scene 007".
    for (int n = 0; n < count; ++n) {
        items.Add(wxGetTranslation(wxString::Format(format, n)));
    }
    return items;
}

// The order of the texts matters beyond the screen: the export writes a choice's index, so moving
// an entry would change what stored files mean.
wxArrayString translatedItems(std::initializer_list<const char*> texts) {
    wxArrayString items;
    for (const char* text : texts) {
        items.Add(translated(text));
    }
    return items;
}

// Channels "1" to "16", then "Use Default".
wxArrayString channelItems() {
    wxArrayString items;
    // Index and channel are one apart: index 0 reads "1", index 15 reads "16", and the entry added
    // after the loop has index 16.
    for (int channel = 1; channel <= 16; ++channel) {
        items.Add(wxGetTranslation(wxString::Format("%d", channel)));
    }
    items.Add(translated("Use Default"));
    return items;
}

// The footswitch grid, one row per setting, top to bottom. Column 1 shows the
// label in front of footswitch 1's control; columns 2 to 4 hold the bare
// controls. The ids are not a formula of row and footswitch: 10074 is taken
// twice and 10077 by nobody.
enum class FootswitchKind { name, choice, spin };

using TextSlot = wxTextCtrl* GandrelMain::*;
using ChoiceSlot = wxChoice* GandrelMain::*;
using SpinSlot = wxSpinCtrl* GandrelMain::*;
using FootswitchSlot = std::variant<TextSlot, ChoiceSlot, SpinSlot>;

// One setting of the grid with its control for each of the four footswitches. `kind` decides which
// fields count: `items` for a choice, `minimum`, `maximum` and `initial` for a spin control. The
// slots in `members` must hold the alternative that belongs to `kind`, since std::get throws on
// another one. `labelMember` is null where the editor does not keep the label.
struct FootswitchRow {
    const char* label;
    const char* role;  // window name "fs<N>_<role>"
    FootswitchKind kind;
    int width;
    long style;
    enum class Items { none, actions, states, messages, macros } items;
    int minimum;
    int maximum;
    const char* initial;  // spin value text
    wxStaticText* GandrelMain::*labelMember;
    std::array<int, 4> ids;
    std::array<FootswitchSlot, 4> members;
};

// The order of the entries is the order of the rows on screen. Within a row, `ids` and `members`
// run from footswitch 1 to 4 and are not sorted by number: the channel ids are 10061, 10063,
// 10064, 10062, so footswitch 4 has 10062. Each id must match its line in the event table,
// otherwise the control sends its events to another handler or to none.
const FootswitchRow kFootswitchRows[] = {
    {"Footswitch Name",
     "name",
     FootswitchKind::name,
     40,
     wxTE_PROCESS_ENTER,
     FootswitchRow::Items::none,
     0,
     0,
     "",
     nullptr,
     {10045, 10046, 10047, 10048},
     {&GandrelMain::m_fs1_name, &GandrelMain::m_fs2_name, &GandrelMain::m_fs3_name, &GandrelMain::m_fs4_name}},
    {"Switch Action",
     "action",
     FootswitchKind::choice,
     90,
     0,
     FootswitchRow::Items::actions,
     0,
     0,
     "",
     nullptr,
     {10049, 10050, 10051, 10052},
     {&GandrelMain::m_fs1_action, &GandrelMain::m_fs2_action, &GandrelMain::m_fs3_action, &GandrelMain::m_fs4_action}},
    {"Default State",
     "state",
     FootswitchKind::choice,
     90,
     0,
     FootswitchRow::Items::states,
     0,
     0,
     "",
     nullptr,
     {10053, 10054, 10055, 10056},
     {&GandrelMain::m_fs1_state, &GandrelMain::m_fs2_state, &GandrelMain::m_fs3_state, &GandrelMain::m_fs4_state}},
    {"Message Type",
     "message",
     FootswitchKind::choice,
     90,
     0,
     FootswitchRow::Items::messages,
     0,
     0,
     "",
     nullptr,
     {10057, 10058, 10059, 10060},
     {&GandrelMain::m_fs1_message, &GandrelMain::m_fs2_message, &GandrelMain::m_fs3_message,
      &GandrelMain::m_fs4_message}},
    {"MIDI Channel",
     "channel",
     FootswitchKind::spin,
     90,
     wxSP_ARROW_KEYS,
     FootswitchRow::Items::none,
     1,
     16,
     "1",
     nullptr,
     {10061, 10063, 10064, 10062},
     {&GandrelMain::m_fs1_channel, &GandrelMain::m_fs2_channel, &GandrelMain::m_fs3_channel,
      &GandrelMain::m_fs4_channel}},
    {"On Data 0",
     "on_d0",
     FootswitchKind::spin,
     90,
     wxSP_ARROW_KEYS,
     FootswitchRow::Items::none,
     0,
     127,
     "0",
     &GandrelMain::m_fs_on_d0_label,
     {10066, 10067, 10068, 10065},
     {&GandrelMain::m_fs1_on_d0, &GandrelMain::m_fs2_on_d0, &GandrelMain::m_fs3_on_d0, &GandrelMain::m_fs4_on_d0}},
    {"On Data 1",
     "on_d1",
     FootswitchKind::spin,
     90,
     wxSP_ARROW_KEYS,
     FootswitchRow::Items::none,
     0,
     127,
     "0",
     &GandrelMain::m_fs_on_d1_label,
     {10070, 10071, 10072, 10069},
     {&GandrelMain::m_fs1_on_d1, &GandrelMain::m_fs2_on_d1, &GandrelMain::m_fs3_on_d1, &GandrelMain::m_fs4_on_d1}},
    {"Off Data 0",
     "off_d0",
     FootswitchKind::spin,
     90,
     wxSP_ARROW_KEYS,
     FootswitchRow::Items::none,
     0,
     127,
     "0",
     &GandrelMain::m_fs_off_d0_label,
     {10073, 10074, 10075, 10076},
     {&GandrelMain::m_fs1_off_d0, &GandrelMain::m_fs2_off_d0, &GandrelMain::m_fs3_off_d0, &GandrelMain::m_fs4_off_d0}},
    {"Off Data 1",
     "off_d1",
     FootswitchKind::spin,
     90,
     wxSP_ARROW_KEYS,
     FootswitchRow::Items::none,
     0,
     127,
     "0",
     &GandrelMain::m_fs_off_d1_label,
     {10074, 10078, 10079, 10080},
     {&GandrelMain::m_fs1_off_d1, &GandrelMain::m_fs2_off_d1, &GandrelMain::m_fs3_off_d1, &GandrelMain::m_fs4_off_d1}},
    {"Macro ON",
     "macro_on",
     FootswitchKind::choice,
     90,
     0,
     FootswitchRow::Items::macros,
     0,
     0,
     "",
     nullptr,
     {10081, 10082, 10083, 10084},
     {&GandrelMain::m_fs1_macro_on, &GandrelMain::m_fs2_macro_on, &GandrelMain::m_fs3_macro_on,
      &GandrelMain::m_fs4_macro_on}},
    {"Macro OFF",
     "macro_off",
     FootswitchKind::choice,
     90,
     0,
     FootswitchRow::Items::macros,
     0,
     0,
     "",
     nullptr,
     {10085, 10086, 10087, 10088},
     {&GandrelMain::m_fs1_macro_off, &GandrelMain::m_fs2_macro_off, &GandrelMain::m_fs3_macro_off,
      &GandrelMain::m_fs4_macro_off}},
};

// Gives the items of a choice row; the index of an item is the value the page works with, "Macro"
// among the messages being 3. Rows without items get an empty list. The switch has no default
// case, which lets a compiler point out a new enumerator that was not handled.
wxArrayString footswitchItems(FootswitchRow::Items items) {
    switch (items) {
        case FootswitchRow::Items::actions:
            // The fourth entry ends in a blank that belongs to it.
            return translatedItems({"Latching", "Momentary", "One Shot", "Radio "});
        case FootswitchRow::Items::states:
            return translatedItems({"OFF", "ON"});
        case FootswitchRow::Items::messages:
            return translatedItems(
                {"CC", "PC", "Note On", "Macro", "Start", "Stop", "Continue", "Song Position", "Song Select"});
        case FootswitchRow::Items::macros:
            return numberedItems("Macro %d", 127);
        case FootswitchRow::Items::none:
            break;
    }
    return {};
}

}  // namespace

// ---- The long lists ----

namespace orvel::gandrel {

namespace {

// The GTK combo box behind a list; null where the list is none.
void* comboOf(const ToolkitListCalls& gtk, wxControlWithItems& list) {
    // List boxes are wxControlWithItems too, but their GTK widget is no combo box. The type test
    // keeps them away from the calls below, which expect one, and a list without a window yet
    // gives null as well.
    void* widget = list.GetHandle();
    return widget != nullptr && gtk.isA(widget, gtk.comboType()) != 0 ? widget : nullptr;
}

// The popup menu GTK keeps for the combo's items; null when it has none
// (a list that pops up as a plain list).
void* itemMenuOf(const ToolkitListCalls& gtk, void* combo) {
    for (ToolkitListCalls::Link* link = gtk.menusOf(combo); link != nullptr; link = link->next) {
        const char* name = gtk.typeName(link->data);
        // GTK has no public type function for this menu class, so it is recognised by its type
        // name among the menus attached to the combo.
        if (name != nullptr && std::strcmp(name, "GtkTreeMenu") == 0) {
            return link->data;
        }
    }
    return nullptr;
}

// Whether the menu holds entries for the items (its model is set).
bool menuHoldsItems(const ToolkitListCalls& gtk, void* menu) {
    void* model = nullptr;
    // Reading an object property adds a reference to the object, which is given back below once
    // the null test is done. The closing nullptr ends the argument list.
    gtk.get(menu, "model", &model, nullptr);
    if (model == nullptr) {
        return false;
    }
    gtk.unref(model);
    return true;
}

// ---- The menu made when the user comes to the list ----
//
// A list's menu entries are made only once the user comes near the list:
// the pointer entering its button or text field, the focus reaching either,
// a key or press on them, or its popup key. All of these come before GTK opens the menu, so the
// menu opens whole, with its item selected, as it always did.

constexpr int kMatchFunc = 1 << 3;
// These are bits of GObject's GSignalMatchType. Joined, 8 | 16 = 24, they remove a handler only if
// both its function and its user data match; kMatchFunc alone looks at the function.
constexpr int kMatchData = 1 << 4;

void menuNeeded(void* combo);

int onButtonEvent(void* /*button*/, void* /*event*/, void* combo) {
    // This removes the very handler that is running. GObject allows that: the current call
    // finishes, and later events no longer come here.
    menuNeeded(combo);
    return 0;  // the event goes on to GTK's own handling
}

// The signal is sent by the combo itself, so the combo arrives as the first argument and the
// handler is connected without user data.
void onPopupKey(void* combo, void* /*data*/) { menuNeeded(combo); }

// The text field of a list one can type into; null for a choice.
void* typingPartOf(const ToolkitListCalls& gtk, void* combo) {
    // Both calls are optional and may be missing even where the menu calls were found; the list is
    // then treated as one without a text field.
    if (gtk.childOf == nullptr || gtk.cellViewType == nullptr) {
        return nullptr;
    }
    void* child = gtk.childOf(combo);
    // The child of a choice is a cell view that draws the chosen item, while a selector has its
    // text entry there. A child that is not a cell view is therefore the part one types into.
    return child != nullptr && gtk.isA(child, gtk.cellViewType()) == 0 ? child : nullptr;
}

// Gives a waiting menu its model back, upon which GTK makes the entries. A second call changes
// nothing: no handlers are left to remove, and a menu that already has its model is not set again.
void menuNeeded(void* combo) {
    const ToolkitListCalls& gtk = toolkitListCalls();
    // Once is enough: the handlers go first, so none of them comes back.
    toggleButtons(
        gtk, combo,
        [](const ToolkitListCalls& calls, void* button, void* owner) {
            calls.disconnectMatched(button, kMatchFunc | kMatchData, 0, 0, nullptr,
                                    reinterpret_cast<void*>(&onButtonEvent), owner);
        },
        combo);
    if (void* entry = typingPartOf(gtk, combo)) {
        gtk.disconnectMatched(entry, kMatchFunc | kMatchData, 0, 0, nullptr, reinterpret_cast<void*>(&onButtonEvent),
                              combo);
    }
    // Matched by function alone, because onPopupKey was connected with null as its data.
    gtk.disconnectMatched(combo, kMatchFunc, 0, 0, nullptr, reinterpret_cast<void*>(&onPopupKey), nullptr);
    void* menu = itemMenuOf(gtk, combo);
    if (menu != nullptr && !menuHoldsItems(gtk, menu)) {
        // The model is asked from the combo at this moment, so the menu shows the items as they
        // are now, with the changes made while it waited.
        gtk.set(menu, "model", gtk.modelOf(combo), nullptr);
    }
}

// The list's menu entries wait until the user comes to the list. False, with
// the menu as it was, where that cannot be arranged.
bool makeMenuLater(const ToolkitListCalls& gtk, void* combo) {
    // A menu without a model is already waiting or has nothing to wait with. Turning it away here
    // also keeps a repeated call from connecting the handlers twice.
    void* menu = itemMenuOf(gtk, combo);
    if (menu == nullptr || !menuHoldsItems(gtk, menu)) {
        return false;
    }
    // Without a button to watch, the menu could open before it is made.
    int buttons = 0;
    toggleButtons(
        gtk, combo, [](const ToolkitListCalls&, void*, void* counter) { ++*static_cast<int*>(counter); }, &buttons);
    if (buttons == 0) {
        return false;
    }
    // The handlers are connected before the model is taken off at the end, so the menu is at no
    // point empty without something that will fill it. The combo goes along as user data, because
    // the event arrives from the button and menuNeeded needs the combo.
    toggleButtons(
        gtk, combo,
        [](const ToolkitListCalls& calls, void* button, void* owner) {
            calls.connect(button, "event", reinterpret_cast<ToolkitListCalls::Handler>(&onButtonEvent), owner, nullptr,
                          0);
        },
        combo);
    // A list one types into takes the focus and its keys in its text field.
    if (void* entry = typingPartOf(gtk, combo)) {
        gtk.connect(entry, "event", reinterpret_cast<ToolkitListCalls::Handler>(&onButtonEvent), combo, nullptr, 0);
    }
    gtk.connect(combo, "popup", reinterpret_cast<ToolkitListCalls::Handler>(&onPopupKey), nullptr, nullptr, 0);
    // From here on the menu has no entries. The combo keeps its own model, so the items, the
    // selection and the shown text stay.
    gtk.set(menu, "model", nullptr, nullptr);
    return true;
}

}  // namespace

wxComboBox* makeLongSelector(wxWindow* parent, wxWindowID id, const wxSize& size, const wxArrayString& items) {
    // wxTE_PROCESS_ENTER makes the control send the text-enter event, which the name handlers in
    // the event table wait for. The items are left out here and added in one step below.
    auto* selector = new wxComboBox(parent, id, wxEmptyString, wxDefaultPosition, size, wxArrayString(),
                                    wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    appendItems(*selector, items);
    return selector;
}

// On each early return both members stay null, and the destructor then does nothing. The list is
// still changed in that case, just without the saving.
BulkListChange::BulkListChange(wxControlWithItems& list) {
    const ToolkitListCalls& gtk = toolkitListCalls();
    if (!gtk.menusFound()) {
        return;
    }
    void* combo = comboOf(gtk, list);
    if (combo == nullptr) {
        return;
    }
    void* menu = itemMenuOf(gtk, combo);
    void* model = gtk.modelOf(combo);
    // A menu still waiting for the user has no entries to keep up.
    if (menu == nullptr || model == nullptr || !menuHoldsItems(gtk, menu)) {
        return;
    }
    // Both objects are held by a reference of their own until the destructor, so neither can go
    // away while the menu is off its model.
    m_menu = gtk.ref(menu);
    m_model = gtk.ref(model);
    gtk.set(m_menu, "model", nullptr, nullptr);
}

BulkListChange::~BulkListChange() {
    if (m_menu == nullptr) {
        return;
    }
    const ToolkitListCalls& gtk = toolkitListCalls();
    // One rebuild of the menu, whether one item changed or 128. The model saved at the start is
    // what goes back, so items have to be changed in place in between; a list given another model
    // would be left with a menu of the old one.
    gtk.set(m_menu, "model", m_model, nullptr);
    gtk.unref(m_model);
    gtk.unref(m_menu);
}

void waitWithMenu(wxControlWithItems& list) {
    const ToolkitListCalls& gtk = toolkitListCalls();
    if (!gtk.lazyMenuFound()) {
        return;
    }
    if (void* combo = comboOf(gtk, list)) {
        // The result is not needed: where waiting cannot be arranged, the menu has been left with
        // its entries and works as usual.
        makeMenuLater(gtk, combo);
    }
}

void menuComesNow(wxControlWithItems& list) {
    const ToolkitListCalls& gtk = toolkitListCalls();
    if (!gtk.lazyMenuFound()) {
        return;
    }
    if (void* combo = comboOf(gtk, list)) {
        // Takes the same path as a real visit by the user, so the waiting handlers are removed
        // here too.
        menuNeeded(combo);
    }
}

int menuEntryCount(wxControlWithItems& list) {
    const ToolkitListCalls& gtk = toolkitListCalls();
    // -1 stands for "cannot be told", because 0 is a possible count.
    if (!gtk.lazyMenuFound()) {
        return -1;
    }
    void* combo = comboOf(gtk, list);
    void* menu = combo != nullptr ? itemMenuOf(gtk, combo) : nullptr;
    if (menu == nullptr) {
        return -1;
    }
    int entries = 0;
    // The counter travels as the callback's data pointer, which lets the lambda do without
    // captures and pass as a plain C function.
    gtk.forAll(
        menu, [](void*, void* counter) { ++*static_cast<int*>(counter); }, &entries);
    return entries;
}

wxChoice* makeLongChoice(wxWindow* parent, wxWindowID id, const wxSize& size, const wxArrayString& items) {
    auto* choice =
        new wxtyChoice(parent, id, wxDefaultPosition, size, wxArrayString(), 0, wxDefaultValidator, wxChoiceNameStr);
    const ToolkitListCalls& gtk = toolkitListCalls();
    // Measuring just the shown item is acceptable only with a given width. With a width of -1 the
    // choice has to find its own width, and for that the longest item counts.
    if (gtk.fitFound() && size.x > 0) {
        void* view = gtk.childOf(choice->GetHandle());
        if (view != nullptr && gtk.isA(view, gtk.cellViewType()) != 0) {
            // Switched off while the list is still empty, so the items added next do not cause a
            // measurement of the whole list.
            gtk.setFit(view, 0);
        }
    }
    appendItems(*choice, items);
    return choice;
}

void appendItems(wxControlWithItems& list, const wxArrayString& items) {
    // The waiting is arranged first. If it succeeds, the menu has no model any more and the
    // BulkListChange below finds nothing to do; if it does not, BulkListChange still cuts the work
    // to one rebuild. An empty `items` returns after this step, with the menu already waiting.
    waitWithMenu(list);
    if (items.empty()) {
        return;
    }
    const BulkListChange bulk(list);
    list.Append(items);
}

void replaceItems(wxControlWithItems& list, const wxArrayString& items) {
    if (list.GetStrings() == items) {
        return;
    }
    // Set drops the selection, so its index is noted first. It is restored by position: item 5
    // stays item 5 whatever its new text is, and a list that became too short ends up without a
    // selection.
    const int selection = list.GetSelection();
    {
        // The block ends the bulk change before the selection is restored, so that the menu has
        // its entries again by then.
        const BulkListChange bulk(list);
        list.Set(items);
    }
    if (selection != wxNOT_FOUND && static_cast<unsigned>(selection) < list.GetCount()) {
        // The toolkit's own selection: a choice that has the focus keeps it too.
        if (auto* choice = dynamic_cast<wxChoice*>(&list)) {
            choice->wxChoice::SetSelection(selection);
        } else {
            list.SetSelection(selection);
        }
    }
}

void shareBestSize(wxControlWithItems& list, const wxControlWithItems& like) {
    // Each test guards a reason for a different size: the exact class, the font and the items. The
    // list itself is skipped because it would only be given its own size.
    if (&list == &like || typeid(list) != typeid(like) || list.GetFont() != like.GetFont() ||
        list.GetStrings() != like.GetStrings()) {
        return;
    }
    // The size stays cached until the toolkit invalidates it, as it does when the font changes.
    list.CacheBestSize(like.GetBestSize());
}

// Unlike BulkListChange this does not give the model back, so it suits only lists that are about
// to be destroyed. A menu that is still waiting has no model and needs nothing.
void dropMenu(wxControlWithItems& list) {
    const ToolkitListCalls& gtk = toolkitListCalls();
    if (!gtk.menusFound()) {
        return;
    }
    if (void* combo = comboOf(gtk, list)) {
        if (void* menu = itemMenuOf(gtk, combo)) {
            if (menuHoldsItems(gtk, menu)) {
                gtk.set(menu, "model", nullptr, nullptr);
            }
        }
    }
}

}  // namespace orvel::gandrel

namespace {

// Goes down through the scrolled window and the panel to the lists. A list is not searched any
// further, and list boxes come through here as well but are passed over by dropMenu, since they
// have no combo behind them.
void dropListMenus(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* list = dynamic_cast<wxControlWithItems*>(child)) {
            orvel::gandrel::dropMenu(*list);
        } else {
            dropListMenus(*child);
        }
    }
}

}  // namespace

GandrelMain::GandrelMain(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         TY165_USB* device) {
    // Create makes the controls with their starting values and leaves the controller alone; the
    // device is set before the read at the end.
    Create(parent, id, pos, size, style);
    m_device = device;
    // Nothing shows the window before its names are in (its caller places
    // it once it is made): the toolkit lays it out and draws it once, after
    // the read, instead of while the read runs and again in its place.
    struct ShownAfter {
        wxWindow& window;
        bool shown;
        // Runs when the constructor's body is left, also if the read throws. `shown` was taken
        // before Hide, so a window that was hidden from the start stays hidden.
        ~ShownAfter() { window.Show(shown); }
    } const shownAfter{*this, IsShown()};
    Hide();
    ReadFromDevice();
}

GandrelMain::~GandrelMain() {
    // First of all: the toolkit reports focus losses while the children are
    // destroyed, and none of them may reach this editor any more.
    m_being_destroyed = true;
    // The arguments must be the same as in CreateControls, or Disconnect would not find the
    // connection; both take them from FieldConnections. The children are destroyed later, in the
    // base class destructor, when the GandrelMain part of the object no longer exists. A control
    // that was not made is skipped.
    for (const FieldConnection& connection : FieldConnections()) {
        if (connection.control != nullptr) {
            connection.control->Disconnect(connection.control->GetId(), wxID_ANY, connection.type, connection.handler,
                                           nullptr, this);
        }
    }
    // The lists go with the children; their menus need not follow each item
    // out.
    dropListMenus(*this);
}

bool GandrelMain::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    wxtyEditorBase::Create(parent, id, pos, size, style);
    // Nothing of the half-built window is drawn; it shows once, laid out.
    Freeze();
    // Everything below uses the control pointers that this call sets, so it has to come first.
    CreateControls();
    Centre(wxBOTH);

    m_listEntries.clear();
    m_currentScene = 0;
    m_currentSetList = 0;
    m_currentPanel = 0;
    m_currentMacro = 0;

    // The toolkit shows as many decimals as the increment has; tempos are
    // whole numbers on screen.
    for (wxSpinCtrlDouble* tempo : {m_scene_tempo, m_panel_tempo}) {
        // The digits are set after the increment. In the other order the step of 0.01 would bring
        // back two decimals.
        tempo->SetIncrement(0.01);
        tempo->SetDigits(0);
    }

    m_scene_select->SetMaxLength(kNameFieldWidth);
    m_list_select->SetMaxLength(kNameFieldWidth);
    m_panel_select->SetMaxLength(kNameFieldWidth);
    m_macro_select->SetMaxLength(kMacroNameWidth);
    // A name field shows the longest name the controller keeps, however wide
    // this platform's font draws it (the names arrive after the layout).
    const wxString longestName(wxUniChar('W'), kFootswitchNameWidth);
    for (wxTextCtrl* name : {m_fs1_name, m_fs2_name, m_fs3_name, m_fs4_name}) {
        name->SetMaxLength(kFootswitchNameWidth);
        const wxSize room = name->GetSizeFromTextSize(name->GetTextExtent(longestName).x);
        // The larger width wins, so the field grows and does not shrink: a minimum of 40 with 52
        // needed becomes 52, while 35 needed leaves it at 40. It has to happen before Layout below
        // to have an effect on the first layout.
        name->SetMinSize(wxSize(std::max(name->GetMinSize().x, room.x), name->GetMinSize().y));
    }
    m_control_key_down = false;

    Bind(wxEVT_SPINCTRLDOUBLE, &GandrelMain::OnSceneTempoChanged, this, kSceneTempoId);
    Bind(wxEVT_TEXT_ENTER, &GandrelMain::OnSceneTempoEntered, this, kSceneTempoId);
    Bind(wxEVT_SPINCTRLDOUBLE, &GandrelMain::OnPanelTempoChanged, this, kPanelTempoId);
    Bind(wxEVT_TEXT_ENTER, &GandrelMain::OnPanelTempoEntered, this, kPanelTempoId);
    // Key events do not climb to parent windows as command events do, so these two are bound on
    // the list box itself and not on the editor.
    m_macro_listbox->Bind(wxEVT_KEY_DOWN, &GandrelMain::OnMacroListKeyDown, this);
    m_macro_listbox->Bind(wxEVT_KEY_UP, &GandrelMain::OnMacroListKeyUp, this);

    // The pictures come before the minimum sizes and the layout, so that the layout counts both.
    LoadTitleButtonImages();
    // With or without pictures, the title buttons stay large enough to hit.
    for (wxWindow* button :
         {m_scene_import_button, m_scene_export_button, m_list_import_button, m_list_export_button,
          m_macro_import_button, m_macro_export_button, m_panel_import_button, m_panel_export_button}) {
        button->SetMinSize(kTitleButtonMinimum);
    }

    Layout();
    Fit();
    // Ends the Freeze from the start of Create. The two must stay paired: a return added in
    // between would leave the window undrawn.
    Thaw();
    Raise();
    return true;
}

// Takes the footswitch number as shown, 1 to 4, while the grid's table counts from 0. Any other
// number gives footswitch 4. The members must keep the order of the struct's fields: two spin
// controls swapped by mistake would still compile, and the page would read one for the other.
GandrelMain::FootswitchControls GandrelMain::FootswitchControlsOf(int footswitch) const {
    switch (footswitch) {
        case 1:
            return {m_fs1_name,  m_fs1_action, m_fs1_state,  m_fs1_message,  m_fs1_channel,  m_fs1_on_d0,
                    m_fs1_on_d1, m_fs1_off_d0, m_fs1_off_d1, m_fs1_macro_on, m_fs1_macro_off};
        case 2:
            return {m_fs2_name,  m_fs2_action, m_fs2_state,  m_fs2_message,  m_fs2_channel,  m_fs2_on_d0,
                    m_fs2_on_d1, m_fs2_off_d0, m_fs2_off_d1, m_fs2_macro_on, m_fs2_macro_off};
        case 3:
            return {m_fs3_name,  m_fs3_action, m_fs3_state,  m_fs3_message,  m_fs3_channel,  m_fs3_on_d0,
                    m_fs3_on_d1, m_fs3_off_d0, m_fs3_off_d1, m_fs3_macro_on, m_fs3_macro_off};
        default:
            return {m_fs4_name,  m_fs4_action, m_fs4_state,  m_fs4_message,  m_fs4_channel,  m_fs4_on_d0,
                    m_fs4_on_d1, m_fs4_off_d0, m_fs4_off_d1, m_fs4_macro_on, m_fs4_macro_off};
    }
}

void GandrelMain::LoadTitleButtonImages() {
    // The appearance is looked up once, when the pictures are loaded; the buttons keep that set
    // afterwards.
    const bool dark = AppearanceManager::getInstance().isDarkMode();
    const double scale = GetContentScaleFactor();
    const auto load = [&](const char* name) {
        const wxString file = dark ? "DarkMode/" + wxString(name) : wxString(name);
        const std::unique_ptr<wxImage> image = loadResourceImage(file, "png", 0, scale);
        return scaleImageToWidth(kTitleImageSide, image.get(), scale);
    };
    const std::unique_ptr<wxImage> importImage = load("import_gray");
    const std::unique_ptr<wxImage> exportImage = load("export_gray");
    // Half a pair would leave the sections looking different: either all
    // eight buttons get their picture or none does.
    if (!importImage->IsOk() || !exportImage->IsOk()) {
        return;
    }
    // The scale tells the bitmap how many pixels make a point: at scale 2, a picture 48 pixels
    // wide takes up 24 points.
    const wxBitmap importBitmap(*importImage, -1, scale);
    const wxBitmap exportBitmap(*exportImage, -1, scale);
    for (wxBitmapButton* button :
         {m_scene_import_button, m_list_import_button, m_macro_import_button, m_panel_import_button}) {
        button->SetBitmap(importBitmap, wxLEFT);
        button->Refresh();
    }
    for (wxBitmapButton* button :
         {m_scene_export_button, m_list_export_button, m_macro_export_button, m_panel_export_button}) {
        button->SetBitmap(exportBitmap, wxLEFT);
        button->Refresh();
    }
}

// One list serves both Connect and Disconnect, so the two cannot drift apart. It is made anew from
// the member pointers at each call and is useful only once the controls exist. Four selectors with
// three events each and four name fields with one make 4 * 3 + 4 = 16; a new entry also needs the
// array size changed here and in the header. Focus and key events do not climb to the parent,
// hence the connection to every control.
std::array<GandrelMain::FieldConnection, 16> GandrelMain::FieldConnections() const {
    const auto keyDown = wxKeyEventHandler(GandrelMain::OnNameKeyDown);
    const auto keyUp = wxKeyEventHandler(GandrelMain::OnNameKeyUp);
    const auto killFocus = wxFocusEventHandler(GandrelMain::OnNameFieldKillFocus);
    return {{
        {m_scene_select, wxEVT_KEY_DOWN, keyDown},
        {m_scene_select, wxEVT_KEY_UP, keyUp},
        {m_scene_select, wxEVT_KILL_FOCUS, killFocus},
        {m_list_select, wxEVT_KEY_DOWN, keyDown},
        {m_list_select, wxEVT_KEY_UP, keyUp},
        {m_list_select, wxEVT_KILL_FOCUS, killFocus},
        {m_macro_select, wxEVT_KEY_DOWN, keyDown},
        {m_macro_select, wxEVT_KEY_UP, keyUp},
        {m_macro_select, wxEVT_KILL_FOCUS, killFocus},
        {m_panel_select, wxEVT_KEY_DOWN, keyDown},
        {m_panel_select, wxEVT_KEY_UP, keyUp},
        {m_panel_select, wxEVT_KILL_FOCUS, killFocus},
        {m_fs1_name, wxEVT_KILL_FOCUS, killFocus},
        {m_fs2_name, wxEVT_KILL_FOCUS, killFocus},
        {m_fs3_name, wxEVT_KILL_FOCUS, killFocus},
        {m_fs4_name, wxEVT_KILL_FOCUS, killFocus},
    }};
}

// The buttons come back through the reference parameters, which are editor members. They are made
// without a picture, and LoadTitleButtonImages adds it later for all sections at once.
wxBoxSizer* GandrelMain::AddTitleRow(wxWindow* parent, wxSizer* column, int flags, bool leadingSpacer,
                                     const wxString& title, bool spacerAfterTitle, int importId,
                                     const wxSize& importSize, const wxString& importTip, wxBitmapButton*& importButton,
                                     int exportId, const wxSize& exportSize, const wxString& exportTip,
                                     wxBitmapButton*& exportButton) {
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, flags, 0);
    if (leadingSpacer) {
        row->Add(40, 5, 0, kInRow, 5);
    }
    auto* text = new wxtyStaticText(parent, wxID_STATIC, wxGetTranslation(title), wxDefaultPosition, wxDefaultSize, 0,
                                    wxStaticTextNameStr);
    text->SetFont(wxFont(14, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString));
    row->Add(text, 0, kInRow, 5);
    if (spacerAfterTitle) {
        row->Add(5, 5, 0, kInRow, 5);
    }
    importButton = new wxBitmapButton(parent, importId, wxNullBitmap, wxDefaultPosition, importSize, wxBU_AUTODRAW);
    importButton->SetToolTip(wxGetTranslation(importTip));
    row->Add(importButton, 0, kInRow, 0);
    exportButton = new wxBitmapButton(parent, exportId, wxNullBitmap, wxDefaultPosition, exportSize, wxBU_AUTODRAW);
    exportButton->SetToolTip(wxGetTranslation(exportTip));
    row->Add(exportButton, 0, kInRow, 0);
    return row;
}

// Sets both the label and the selector member through references. The width is fixed by the
// caller, as makeLongSelector asks for it, and the height of -1 is left to the toolkit.
wxComboBox* GandrelMain::AddSelectorRow(wxWindow* parent, wxSizer* column, int flags, wxStaticText*& idLabel, int id,
                                        int width, const wxArrayString& items, wxComboBox*& selector,
                                        const wxString& name) {
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, flags, 0);
    idLabel = new wxtyStaticText(parent, wxID_STATIC, translated("ID"), wxDefaultPosition, wxSize(30, -1),
                                 wxALIGN_CENTRE | wxBORDER_THEME, wxStaticTextNameStr);
    row->Add(idLabel, 0, kInRow, 2);
    selector = orvel::gandrel::makeLongSelector(parent, id, wxSize(width, -1), items);
    selector->SetName(name);
    row->Add(selector, 0, kInRow, 2);
    return selector;
}

// The row is returned so that the caller can add the control after the label. Rows are aligned to
// the right, which brings controls of equal width under one another although the labels differ in
// length.
wxBoxSizer* GandrelMain::AddLabelledRow(wxWindow* parent, wxSizer* column, const wxString& label) {
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxALIGN_RIGHT | wxALL, 0);
    row->Add(new wxtyStaticText(parent, wxID_STATIC, wxGetTranslation(label), wxDefaultPosition, wxDefaultSize, 0,
                                wxStaticTextNameStr),
             0, kInRow, 5);
    return row;
}

void GandrelMain::CreateControls() {
    // The windows are nested: the editor holds the scrolled window, that holds one panel, and the
    // panel is the parent of all controls. Each level has a sizer of its own, and the growable
    // rows set at the end pass the available space down.
    auto* root = new wxtyFlexGridSizer(1, 1, 0, 0);
    SetSizer(root);

    auto* scrolled = new wxtyScrolledWindow(this, kScrolledId, wxDefaultPosition, wxSize(100, 100),
                                            wxHSCROLL | wxVSCROLL, wxPanelNameStr);
    root->Add(scrolled, 0, wxEXPAND | wxALL, 5);
    // One pixel per step; the scrolled area follows the sizer.
    scrolled->SetScrollbars(1, 1, 0, 0);

    auto* scrollSizer = new wxtyFlexGridSizer(1, 1, 0, 0);
    scrolled->SetSizer(scrollSizer);

    auto* panel = new wxtyPanel(scrolled, kContentId, wxDefaultPosition, wxDefaultSize,
                                wxBORDER_SUNKEN | wxTAB_TRAVERSAL, wxPanelNameStr);
    scrollSizer->Add(panel, 0, wxEXPAND | wxALL, 0);

    auto* panelSizer = new wxtyBoxSizer(wxVERTICAL);
    panel->SetSizer(panelSizer);

    auto* row1 = new wxtyBoxSizer(wxHORIZONTAL);
    panelSizer->Add(row1, 0, wxALL, 5);

    const wxSize titleButton(30, 28);

    // ---- Scenes ----
    auto* scenes = new wxtyBoxSizer(wxVERTICAL);
    row1->Add(scenes, 0, wxALL, 5);
    m_scene_title_sizer = AddTitleRow(panel, scenes, wxALIGN_CENTER_HORIZONTAL | wxALL, false, "Scenes", true, 10091,
                                      titleButton, "Import Scene", m_scene_import_button, 10092, wxSize(-1, 28),
                                      "Export Scene", m_scene_export_button);
    const wxArrayString sceneItems = numberedItems("Scene %03d", 128);
    // The ids passed in this method are those of the event table, where the handlers are listed by
    // number. A control with a changed id would still show but would no longer reach its handler.
    AddSelectorRow(panel, scenes, wxALIGN_CENTER_HORIZONTAL | wxALL, m_scene_id_label, 10005, 175, sceneItems,
                   m_scene_select, "scene_select");

    wxBoxSizer* row = AddLabelledRow(panel, scenes, "Expression CC#");
    // 0 to 127 is the range of a MIDI data byte, which has seven bits.
    m_scene_exp_cc = new wxtySpinCtrl(panel, 10015, "1", wxDefaultPosition, wxSize(70, -1), wxSP_ARROW_KEYS, 0, 127, 1,
                                      "wxSpinCtrl");
    m_scene_exp_cc->SetName("scene_exp_cc");
    row->Add(m_scene_exp_cc, 0, kInRow, 2);

    row = AddLabelledRow(panel, scenes, "Expression Min Value");
    m_scene_exp_min = new wxtySpinCtrl(panel, 10016, "1", wxDefaultPosition, wxSize(70, -1), wxSP_ARROW_KEYS, 0, 127, 1,
                                       "wxSpinCtrl");
    m_scene_exp_min->SetName("scene_exp_min");
    row->Add(m_scene_exp_min, 0, kInRow, 2);

    row = AddLabelledRow(panel, scenes, "Expression Max Value");
    m_scene_exp_max = new wxtySpinCtrl(panel, 10017, "1", wxDefaultPosition, wxSize(70, -1), wxSP_ARROW_KEYS, 0, 127, 1,
                                       "wxSpinCtrl");
    m_scene_exp_max->SetName("scene_exp_max");
    row->Add(m_scene_exp_max, 0, kInRow, 2);

    row = AddLabelledRow(panel, scenes, "Message Type");
    const wxArrayString sceneMessageItems = translatedItems({"Program Change", "Note ON", "Macro"});
    m_scene_message_type = orvel::gandrel::makeLongChoice(panel, 10018, wxSize(100, -1), sceneMessageItems);
    m_scene_message_type->SetName("scene_message_type");
    row->Add(m_scene_message_type, 0, kInRow, 2);

    row = AddLabelledRow(panel, scenes, "Macro ID");
    const wxArrayString sceneMacroItems = numberedItems("Macro %d", 127);
    m_scene_macro_id = orvel::gandrel::makeLongChoice(panel, 10019, wxSize(100, -1), sceneMacroItems);
    m_scene_macro_id->SetName("scene_macro_id");
    row->Add(m_scene_macro_id, 0, kInRow, 2);

    row = AddLabelledRow(panel, scenes, "MIDI Channel");
    const wxArrayString sceneChannelItems = channelItems();
    m_scene_midi_channel = orvel::gandrel::makeLongChoice(panel, 10020, wxSize(100, -1), sceneChannelItems);
    m_scene_midi_channel->SetName("scene_midi_channel");
    row->Add(m_scene_midi_channel, 0, kInRow, 2);

    row = AddLabelledRow(panel, scenes, "Tempo (BPM)");
    m_scene_tempo =
        new wxtySpinCtrlDouble(panel, 10021, "10", wxDefaultPosition, wxSize(70, -1),
                               wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, 10.0, 400.0, 10.0, 1.0, "wxSpinCtrlDouble");
    m_scene_tempo->SetName("scene_tempo");
    row->Add(m_scene_tempo, 0, kInRow, 2);

    // Keeps its default window name.
    m_scene_clock_enable = new wxCheckBox(panel, 10022, translated("Enable MIDI Clock Output"));
    m_scene_clock_enable->SetValue(false);
    scenes->Add(m_scene_clock_enable, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    row1->Add(10, 20, 0, kInRow, 0);

    // ---- Set Lists ----
    auto* lists = new wxtyBoxSizer(wxVERTICAL);
    row1->Add(lists, 0, wxALL, 5);
    AddTitleRow(panel, lists, wxALL, true, "Set Lists", true, 10093, titleButton, "Import List", m_list_import_button,
                10094, titleButton, "Export List", m_list_export_button);
    const wxArrayString listItems = numberedItems("List %d", 64);
    AddSelectorRow(panel, lists, wxALL, m_list_id_label, 10023, 190, listItems, m_list_select, "list_select");

    row = new wxtyBoxSizer(wxHORIZONTAL);
    lists->Add(row, 0, wxALL, 0);
    row->Add(new wxtyStaticText(panel, wxID_STATIC, translated("Item Value"), wxDefaultPosition, wxSize(70, -1), 0,
                                wxStaticTextNameStr),
             0, kInRow, 2);
    // The same texts as in the scene selector and in the same order, so an index means the same
    // scene in both. A renamed scene must be changed in both lists.
    const wxArrayString listValueItems = numberedItems("Scene %03d", 128);
    m_list_value_name = orvel::gandrel::makeLongChoice(panel, 10029, wxSize(150, -1), listValueItems);
    m_list_value_name->SetName("list_value_name");
    row->Add(m_list_value_name, 0, kInRow, 2);

    row = new wxtyBoxSizer(wxHORIZONTAL);
    lists->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    const wxArrayString listEntries;
    m_list_listbox = new wxListBox(panel, 10024, wxDefaultPosition, wxSize(170, 195), listEntries, wxLB_SINGLE);
    row->Add(m_list_listbox, 0, kInRow, 2);
    auto* buttons = new wxtyBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, kInRow, 0);
    // `buttons` is captured by reference, so a button goes into the column the variable points to
    // at the time of the call: first the set list's, and after the reassignment further down the
    // macro's.
    const auto addButton = [&](wxButton*& member, int id, const char* label) {
        member = new wxtyButton(panel, id, translated(label), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                wxButtonNameStr);
        buttons->Add(member, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    };
    addButton(m_list_add_button, 10025, "Add");
    addButton(m_list_remove_button, 10026, "Remove");
    addButton(m_list_insert_button, 10027, "Insert");

    // ---- Macros ----
    auto* macros = new wxtyBoxSizer(wxVERTICAL);
    row1->Add(macros, 0, wxALL, 5);
    AddTitleRow(panel, macros, wxALL, true, "Macros", true, 10095, titleButton, "Import Macro", m_macro_import_button,
                10096, titleButton, "Export Macro", m_macro_export_button);
    const wxArrayString macroItems = numberedItems("Macro %d", 127);
    AddSelectorRow(panel, macros, wxALL, m_macro_id_label, 10028, 175, macroItems, m_macro_select, "macro_select");
    macros->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);

    row = new wxtyBoxSizer(wxHORIZONTAL);
    macros->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    const wxArrayString macroEntries;
    m_macro_listbox = new wxListBox(panel, 10030, wxDefaultPosition, wxSize(210, 215), macroEntries, wxLB_SINGLE);
    row->Add(m_macro_listbox, 0, kInRow, 2);
    // Must be replaced before the next addButton call, otherwise the macro buttons would land
    // beside the set list.
    buttons = new wxtyBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, kInRow, 0);
    addButton(m_macro_add_button, 10031, "Add");
    addButton(m_macro_remove_button, 10032, "Remove");
    addButton(m_macro_insert_button, 10033, "Insert");
    buttons->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    addButton(m_macro_edit_button, 10034, "Edit");

    // ---- Panels + Footswitches ----
    auto* row2 = new wxtyBoxSizer(wxHORIZONTAL);
    panelSizer->Add(row2, 0, wxEXPAND | wxALL, 5);

    auto* panels = new wxtyBoxSizer(wxVERTICAL);
    row2->Add(panels, 0, wxALL, 5);
    AddTitleRow(panel, panels, wxALIGN_CENTER_HORIZONTAL | wxALL, false, "Panels + Footswitches", false, 10089,
                titleButton, "Import Panel", m_panel_import_button, 10090, titleButton, "Export Panel",
                m_panel_export_button);
    const wxArrayString panelItems = numberedItems("Panel %d", 64);
    AddSelectorRow(panel, panels, wxEXPAND | wxALL, m_panel_id_label, 10035, 190, panelItems, m_panel_select,
                   "panel_select");

    row = new wxtyBoxSizer(wxHORIZONTAL);
    panels->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    m_panel_setup_enable = new wxCheckBox(panel, 10036, translated("Use Setup Macro"));
    m_panel_setup_enable->SetValue(false);
    m_panel_setup_enable->SetName("panel_setup_enable");
    row->Add(m_panel_setup_enable, 0, kInRow, 5);
    const wxArrayString setupItems = numberedItems("Macro %d", 127);
    m_panel_setup_id = orvel::gandrel::makeLongChoice(panel, 10037, wxSize(100, -1), setupItems);
    m_panel_setup_id->SetName("panel_setup_id");
    row->Add(m_panel_setup_id, 0, kInRow, 2);

    row = AddLabelledRow(panel, panels, "Expression CC#");
    m_panel_exp_cc = new wxtySpinCtrl(panel, 10038, "1", wxDefaultPosition, wxSize(70, -1), wxSP_ARROW_KEYS, 0, 127, 1,
                                      "wxSpinCtrl");
    m_panel_exp_cc->SetName("panel_exp_cc");
    row->Add(m_panel_exp_cc, 0, kInRow, 2);

    row = AddLabelledRow(panel, panels, "Expression Min Value");
    m_panel_exp_min = new wxtySpinCtrl(panel, 10039, "1", wxDefaultPosition, wxSize(70, -1), wxSP_ARROW_KEYS, 0, 127, 1,
                                       "wxSpinCtrl");
    m_panel_exp_min->SetName("panel_exp_min");
    row->Add(m_panel_exp_min, 0, kInRow, 2);

    row = AddLabelledRow(panel, panels, "Expression Max Value");
    m_panel_exp_max = new wxtySpinCtrl(panel, 10040, "1", wxDefaultPosition, wxSize(70, -1), wxSP_ARROW_KEYS, 0, 127, 1,
                                       "wxSpinCtrl");
    m_panel_exp_max->SetName("panel_exp_max");
    row->Add(m_panel_exp_max, 0, kInRow, 2);

    row = AddLabelledRow(panel, panels, "MIDI Channel");
    const wxArrayString panelChannelItems = channelItems();
    m_panel_midi_channel = orvel::gandrel::makeLongChoice(panel, 10041, wxSize(100, -1), panelChannelItems);
    m_panel_midi_channel->SetName("panel_midi_channel");
    row->Add(m_panel_midi_channel, 0, kInRow, 2);

    row = AddLabelledRow(panel, panels, "Tempo (BPM)");
    m_panel_tempo =
        new wxtySpinCtrlDouble(panel, 10042, "120", wxDefaultPosition, wxSize(70, -1),
                               wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, 10.0, 400.0, 120.0, 1.0, "wxSpinCtrlDouble");
    m_panel_tempo->SetName("panel_tempo");
    row->Add(m_panel_tempo, 0, kInRow, 2);

    m_panel_clock_enable = new wxCheckBox(panel, 10043, translated("Enable MIDI Clock Output"));
    m_panel_clock_enable->SetValue(false);
    m_panel_clock_enable->SetName("panel_clock_enable");
    panels->Add(m_panel_clock_enable, 0, wxALL, 5);

    m_panel_tap_enable = new wxCheckBox(panel, 10044, translated("Use Footswitch 4 for Tap Tempo"));
    m_panel_tap_enable->SetValue(false);
    m_panel_tap_enable->SetName("panel_tap_enable");
    panels->Add(m_panel_tap_enable, 0, wxALL, 5);

    AddFootswitchColumns(panel, row2);

    // The ten choices of macros hold one list of items: one of them measures it.
    for (wxControlWithItems* list : MacroLists()) {
        orvel::gandrel::shareBestSize(*list, *m_scene_macro_id);
    }

    // ---- Closing steps ----
    scrollSizer->AddGrowableRow(0, 0);
    scrollSizer->AddGrowableCol(0, 0);
    // Recomputes the scrollable area from the sizer, now that all controls are in it.
    scrolled->FitInside();
    root->AddGrowableRow(0, 0);
    root->AddGrowableCol(0, 0);

    // Comes last because the table reads the member pointers without a null test here: each
    // control in it must have been made by now.
    for (const FieldConnection& connection : FieldConnections()) {
        connection.control->Connect(connection.control->GetId(), wxID_ANY, connection.type, connection.handler, nullptr,
                                    this);
    }
}

void GandrelMain::AddFootswitchColumns(wxWindow* parent, wxSizer* row2) {
    // `footswitch` counts from 0 as an index into `ids` and `members`; texts and names use the
    // number plus one, so index 1 gives "SW2" and "fs2_on_d0".
    for (int footswitch = 0; footswitch < 4; ++footswitch) {
        const bool first = footswitch == 0;
        row2->Add(first ? 0 : 5, 5, 0, kInRow, 5);
        auto* column = new wxtyBoxSizer(wxVERTICAL);
        row2->Add(column, 0, kInRow, 5);

        for (const FootswitchRow& setting : kFootswitchRows) {
            const bool nameRow = setting.kind == FootswitchKind::name;
            auto* rowBox = new wxtyBoxSizer(wxHORIZONTAL);
            column->Add(rowBox, 0, (first ? wxALIGN_RIGHT : wxALIGN_CENTER_HORIZONTAL) | wxALL, 0);
            // The labels stand in front of the first column alone and serve all four. That column
            // is aligned to the right so its controls stay in line behind labels of different
            // lengths.
            if (first) {
                auto* label = new wxtyStaticText(parent, wxID_STATIC, translated(setting.label), wxDefaultPosition,
                                                 wxDefaultSize, 0, wxStaticTextNameStr);
                if (setting.labelMember != nullptr) {
                    // Kept for the rows that name a member, so that the label can be reached after
                    // the page is built.
                    this->*setting.labelMember = label;
                }
                rowBox->Add(label, 0, kInRow, nameRow ? 0 : 2);
                rowBox->Add(nameRow ? 12 : 5, 5, 0, kInRow, 5);
            }

            const int id = setting.ids[static_cast<std::size_t>(footswitch)];
            const FootswitchSlot& slot = setting.members[static_cast<std::size_t>(footswitch)];
            const wxSize size(setting.width, -1);
            wxWindow* control = nullptr;
            switch (setting.kind) {
                case FootswitchKind::name: {
                    auto* text =
                        new wxtyTextCtrl(parent, id, wxGetTranslation(wxString::Format("SW%d", footswitch + 1)),
                                         wxDefaultPosition, size, setting.style, wxDefaultValidator, wxTextCtrlNameStr);
                    // Stores the control in the editor's own member through the table's member
                    // pointer. The other cases do the same with their type, and std::get throws if
                    // the row's slot does not fit its kind.
                    this->*std::get<TextSlot>(slot) = text;
                    control = text;
                    break;
                }
                case FootswitchKind::choice: {
                    const wxArrayString items = footswitchItems(setting.items);
                    wxChoice* choice = orvel::gandrel::makeLongChoice(parent, id, size, items);
                    this->*std::get<ChoiceSlot>(slot) = choice;
                    control = choice;
                    break;
                }
                case FootswitchKind::spin: {
                    // The starting value is the row's minimum, so `initial` has to be the same
                    // number as text: "1" for the channel and "0" for the data rows.
                    auto* spin = new wxtySpinCtrl(parent, id, setting.initial, wxDefaultPosition, size, setting.style,
                                                  setting.minimum, setting.maximum, setting.minimum, "wxSpinCtrl");
                    this->*std::get<SpinSlot>(slot) = spin;
                    control = spin;
                    break;
                }
            }
            // The name is built from the number and the role, "fs3_macro_on" for example, which
            // identifies the control even where an id is used twice.
            control->SetName(wxString::Format("fs%d_%s", footswitch + 1, setting.role));
            rowBox->Add(control, 0, kInRow, nameRow ? 2 : 1);
            if (first && nameRow) {
                rowBox->Add(15, 5, 0, kInRow, 5);
            }
        }
    }
}

void GandrelMain::OnNameFieldKillFocus(wxFocusEvent& event) {
    event.Skip();
    // The controls are going away: nothing to commit.
    if (m_being_destroyed || IsBeingDeleted()) {
        return;
    }
    // The id is copied out now, because the event no longer exists when the delayed call runs.
    const int id = event.GetId();
    if (m_talking) {
        // The window lost its focus to the busy indicator while a worker
        // talks to the controller: the name goes to the controller after it.
        CallAfter([this, id] {
            // Asked again, since the editor may have begun to close between the focus loss and
            // this call.
            if (!m_being_destroyed && !IsBeingDeleted()) {
                CommitNameField(id);
            }
        });
        return;
    }
    CommitNameField(id);
}

void GandrelMain::CommitNameField(int id) {
    // Leaving a name field commits its text as Enter in it does.
    wxCommandEvent command;
    switch (id) {
        case 10005:
            OnSceneNameEntered(command);
            break;
        case 10023:
            OnListNameEntered(command);
            break;
        case 10028:
            OnMacroNameEntered(command);
            break;
        case 10035:
            OnPanelNameEntered(command);
            break;
        case 10045:
        case 10046:
        case 10047:
        case 10048:
            // One handler serves all four footswitch names, so the event must carry the id that
            // tells them apart.
            command.SetId(id);
            OnFootswitchNameEntered(command);
            break;
        default:
            break;
    }
}
