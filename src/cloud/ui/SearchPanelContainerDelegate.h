#pragma once
// How the search and filter strip asks its owner, the cloud browser, to
// show a list again from its first page after the user submitted a filter.

class SearchPanelContainerDelegate {
public:
    virtual ~SearchPanelContainerDelegate() = default;
    virtual void listChanged(int /*list*/) {}
};
