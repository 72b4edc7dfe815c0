#include "Lintel/Extensions/BindingAdapters.h"

#include "Foundation/FatalError.h"
#include "Foundation/Thread.h"
#include "SwiftUI/Transaction.h"

namespace Lintel::detail {

void assertBindingOnMainActor(unsigned line) noexcept
{
    if (!Foundation::Thread::isMainThread())
        Foundation::fatalError("called off the main thread", "Lintel/Binding", line);
}

void writeWithoutAnimation(const std::function<void()>& write)
{
    SwiftUI::Transaction transaction;
    transaction.disablesAnimations = true;
    SwiftUI::withTransaction(transaction, write);
}

} // namespace Lintel::detail
