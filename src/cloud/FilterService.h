#pragma once
// The user's filter of one cloud preset list: the models a preset must be
// for and a search text, turned into the "where" argument of the list's
// page query. The search panel writes the fields and calls notify; the
// browser clears a filter with reset; the page loader asks for the where
// argument of every page it fetches, on its own thread.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class FilterService {
public:
    class FilterDelegate {
    public:
        virtual ~FilterDelegate() = default;
        // After every notify and reset, with the new active flag.
        virtual void filterChanged(bool active) = 0;
    };

    // What the search text is matched against.
    enum Scope { noScope = 0, allFields = 1, name = 2, description = 3, tags = 4, userName = 5 };

    FilterService();
    FilterService(const FilterService&) = delete;
    FilterService& operator=(const FilterService&) = delete;

    // The fields. Whoever writes or reads them holds `lock`: the panel
    // writes them on the GUI thread while the loader may be building a query
    // from them on its own.
    mutable std::mutex lock;
    // Product ids (model numbers) a preset must have, in the order added;
    // empty: any model.
    std::shared_ptr<std::vector<int>> productIds;
    int scope = noScope;
    // A regular expression (UTF-8), matched without regard to case; empty:
    // no text condition.
    std::string searchText;
    // Whether the filter restricts anything; recomputed by notify only.
    bool active = false;
    // Not owned; may be null.
    FilterDelegate* delegate = nullptr;

    // Recomputes `active` (a scope alone restricts nothing) and tells the
    // delegate. Call it without holding `lock`.
    void notify();
    // Empties the filter and tells the delegate, also when it was empty.
    void reset();

    // "&where=" and the percent-encoded JSON object of the list's own
    // condition (one JSON member such as "factory":true) and the filter's.
    std::string buildWhereQuery(const std::string& condition) const;
    // The where argument a page query of the list carries: the filter's when
    // it is active or `always` (lists with a condition of their own), else
    // nothing. One read of the fields.
    std::string whereArgument(const std::string& condition, bool always) const;
    bool isActive() const;

private:
    std::string whereQueryLocked(const std::string& condition) const;
};
