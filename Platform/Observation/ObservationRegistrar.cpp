#include "Observation/ObservationRegistrar.h"

#include "Observation/ObservationTracking.h"
#include "Observation/detail/Tracking.h"

#include <algorithm>

namespace Observation {

void ObservationRegistrar::access(std::string_view property) const
{
    auto* scope = detail::TrackingScope::innermost();
    if (!scope)
        return;
    std::lock_guard lock(mutex_);
    auto& readers = readers_[std::string(property)];
    // Readers that were told already go here, so that a property read again and again but never
    // written keeps a short list.
    std::erase_if(readers, [](const auto& reader) { return reader->changed.load(std::memory_order_acquire); });
    if (std::find(readers.begin(), readers.end(), scope->tracking()) == readers.end())
        readers.push_back(scope->tracking());
}

void ObservationRegistrar::didSet(std::string_view property) const
{
    std::vector<std::shared_ptr<detail::Tracking>> readers;
    {
        std::lock_guard lock(mutex_);
        auto found = readers_.find(std::string(property));
        if (found == readers_.end())
            return;
        readers.swap(found->second);
    }
    for (const auto& reader : readers) {
        // The exchange makes this thread the handler's only caller; moving it out lets go of
        // what it holds.
        if (!reader->changed.exchange(true, std::memory_order_acq_rel)) {
            auto onChange = std::move(reader->onChange);
            onChange();
        }
    }
}

} // namespace Observation
