#pragma once

#include "Combine/Subscription.h"

#include <functional>
#include <utility>
#include <vector>

namespace Combine {

// Cancels what it stands for when cancelled or destroyed, whichever comes first. Move-only.
class AnyCancellable : public Cancellable {
public:
    explicit AnyCancellable(std::function<void()> cancel) : onCancel(std::move(cancel)) {}
    AnyCancellable(AnyCancellable&& other) noexcept : onCancel(std::exchange(other.onCancel, nullptr)) {}
    AnyCancellable& operator=(AnyCancellable&& other) noexcept
    {
        if (this != &other) {
            cancel();
            onCancel = std::exchange(other.onCancel, nullptr);
        }
        return *this;
    }
    ~AnyCancellable() override { cancel(); }

    void cancel() override
    {
        if (const auto stop = std::exchange(onCancel, nullptr))
            stop();
    }

    // Hands itself to the set, which then keeps the subscription alive.
    void store(std::vector<AnyCancellable>& set) && { set.push_back(std::move(*this)); }

private:
    std::function<void()> onCancel;
};

} // namespace Combine
