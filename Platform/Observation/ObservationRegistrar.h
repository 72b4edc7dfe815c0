#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Observation {

namespace detail {
struct Tracking;
}

// The bookkeeping of one observable object. Its property getters call access() and its setters
// wrap the store in withMutation(), so that withObservationTracking() learns which properties
// a reader read and tells it when one of them is written. Any thread.
class ObservationRegistrar {
public:
    ObservationRegistrar() = default;
    ObservationRegistrar(const ObservationRegistrar&) = delete;
    ObservationRegistrar& operator=(const ObservationRegistrar&) = delete;

    // Records that the innermost tracking scope on this thread, if there is one, reads `property`.
    void access(std::string_view property) const;

    // Runs `mutation`, then calls, on this thread, the change handler of every scope that read
    // `property` and has not been told of a change yet.
    template <class Mutation>
    void withMutation(std::string_view property, Mutation&& mutation)
    {
        std::forward<Mutation>(mutation)();
        didSet(property);
    }

private:
    void didSet(std::string_view property) const;

    mutable std::mutex mutex_;
    mutable std::unordered_map<std::string, std::vector<std::shared_ptr<detail::Tracking>>> readers_;
};

} // namespace Observation
