#pragma once
// What the search panel asks of the browser that holds it.

class SearchPanelContainerDelegate {
public:
    virtual ~SearchPanelContainerDelegate() = default;

    // The filter of `list` has changed: the browser shows it is loading,
    // forgets the list's pages and loads its first page again.
    virtual void listChanged(int /*list*/) {}
};
