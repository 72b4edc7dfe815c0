/*
 * Derives a state's specificity, component list and name list by walking its members in ascending
 * value order with contains, and hashes a state through its name list.
 */
#include "Lintel/Styles/StyledControlState.h"

#include <string_view>
#include <utility>

namespace Lintel {

namespace {

// All eight members with their names, in ascending value order, which sets the order of
// description's output.
constexpr std::array<std::pair<StyledControlState, std::string_view>, 8> memberNames{{
    {StyledControlState::defaultState, "default"},
    {StyledControlState::disabled, "disabled"},
    {StyledControlState::selected, "selected"},
    {StyledControlState::highlighted, "highlighted"},
    {StyledControlState::focused, "focused"},
    {StyledControlState::on, "on"},
    {StyledControlState::mixed, "mixed"},
    {StyledControlState::invalid, "invalid"},
}};

} // namespace

// State 11 (default, disabled, highlighted) gives 2.
int StyledControlState::specificity() const
{
    int count = 0;
    for (StyledControlState member : specificStates)
        count += contains(member) ? 1 : 0;
    return count;
}

std::vector<StyledControlState> StyledControlState::components() const
{
    // defaultState goes in first whether set or not, so state 0 gives [default] and state 10 gives
    // [default, disabled, highlighted].
    std::vector<StyledControlState> result{defaultState};
    for (StyledControlState member : specificStates)
        if (contains(member))
            result.push_back(member);
    return result;
}

std::string StyledControlState::description() const
{
    // State 11 gives "default, disabled, highlighted"; state 0 gives an empty string.
    std::string text;
    for (const auto& [member, name] : memberNames) {
        if (!contains(member))
            continue;
        if (!text.empty())
            text += ", ";
        text += name;
    }
    return text;
}

} // namespace Lintel

std::size_t std::hash<Lintel::StyledControlState>::operator()(const Lintel::StyledControlState& state) const
{
    return std::hash<std::string>{}(state.description());
}
