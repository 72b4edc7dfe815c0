#pragma once

#include <functional>
#include <optional>

namespace SwiftUI {

// How a change animates: over `duration` seconds.
struct Animation {
    double duration = 0.35;

    friend bool operator==(const Animation&, const Animation&) = default;
};

// The context of a state change: the animation it runs with, if any. Main thread only.
struct Transaction {
    std::optional<Animation> animation;
    // True: the change is applied at once, whatever animation an enclosing change asked for.
    bool disablesAnimations = false;

    // The transaction of the change in progress; an empty one outside any.
    static const Transaction& current();
};

// Runs the body as a change within the transaction; the previous one holds again afterwards.
void withTransaction(const Transaction& transaction, const std::function<void()>& body);

} // namespace SwiftUI
