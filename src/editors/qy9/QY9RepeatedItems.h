#pragma once
// Section tables whose rows repeat per voice strip or per processor: a row
// names its control by its place in the block of ids the caller numbers, and
// keeps the created window in one member of that block's kept controls.

#include "editors/kit/PanelSections.h"

#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvel::qy9 {

inline constexpr int kNoId = -1;

template <class Controls>
struct RepeatedItem {
    builders::PanelItem kind;
    int which;  // the control's place in the block's ids; kNoId: none of its own
    const char* text;
    wxSize size;
    builders::Placement place;
    const char* start;
    int wrap;
    void (*keep)(Controls&, wxWindow*);
};

template <class Member>
struct MemberOwner;
template <class Owner, class Type>
struct MemberOwner<Type Owner::*> {
    using type = Owner;
};

// Stores a created window into one pointer of the kept controls.
template <auto Member>
void keepIn(typename MemberOwner<decltype(Member)>::type& controls, wxWindow* window) {
    auto& slot = controls.*Member;
    slot = static_cast<std::remove_reference_t<decltype(slot)>>(window);
}

// The rows as items of one block: `idOf(which)` numbers a row's control.
template <class Controls, class IdOf>
void appendRepeated(std::vector<builders::PanelItemSpec>& items, std::span<const RepeatedItem<Controls>> rows,
                    IdOf idOf, Controls& controls) {
    for (const RepeatedItem<Controls>& row : rows) {
        builders::PanelItemSpec item{.kind = row.kind,
                                     .text = row.text,
                                     .size = row.size,
                                     .place = row.place,
                                     .start = row.start,
                                     .wrap = row.wrap};
        if (row.which != kNoId) {
            item.id = idOf(row.which);
        }
        if (row.keep != nullptr) {
            item.keep = [keep = row.keep, &controls](wxWindow* window) { keep(controls, window); };
        }
        items.push_back(std::move(item));
    }
}

}  // namespace orvel::qy9
