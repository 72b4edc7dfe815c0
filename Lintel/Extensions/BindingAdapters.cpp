/*
 * Runs a binding's write inside a SwiftUI transaction whose animations are turned off.
 */
#include "Lintel/Extensions/BindingAdapters.h"

#include "SwiftUI/Transaction.h"

namespace Lintel::detail {

void writeWithoutAnimation(const std::function<void()>& write)
{
    SwiftUI::Transaction transaction;
    transaction.disablesAnimations = true;
    SwiftUI::withTransaction(transaction, write);
}

} // namespace Lintel::detail
