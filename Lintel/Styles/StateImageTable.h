#pragma once

#include "Lintel/Styles/StyledControlState.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace AppKit {
class NSImage;
}

namespace Lintel {

// The images of a control by the states they are drawn for, kept in the order they were first
// stored: the lookup below breaks ties by that order, so a table reads as its author wrote it
// and picks the same image in every run. Main thread.
class StateImageTable {
public:
    using value_type = std::pair<StyledControlState, std::shared_ptr<AppKit::NSImage>>;
    using const_iterator = std::vector<value_type>::const_iterator;

    StateImageTable() = default;
    // A later entry for a state already given replaces that entry's image in its place.
    StateImageTable(std::initializer_list<value_type> entries);

    // The image stored for the state, added at the end (null) when there is none.
    std::shared_ptr<AppKit::NSImage>& operator[](StyledControlState state);
    // The entry of the state; end() when there is none.
    const_iterator find(StyledControlState state) const;

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }

private:
    std::vector<value_type> entries;
};

// The image that fits the state best: the state's own entry; else, among the entries whose bits
// all lie within the state, the first stored of the greatest specificity; else the
// `defaultState` entry; else null. The empty state finds only its own entry or the
// `defaultState` one.
std::shared_ptr<AppKit::NSImage> imageFor(StyledControlState state, const StateImageTable& table);

} // namespace Lintel
