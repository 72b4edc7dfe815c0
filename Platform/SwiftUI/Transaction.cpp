/*
 * Keeps one process-wide current Transaction and lets withTransaction swap it in for the length of
 * a call.
 */
#include "SwiftUI/Transaction.h"

namespace SwiftUI {

namespace {

Transaction& currentTransaction()
{
    static Transaction transaction;
    return transaction;
}

} // namespace

const Transaction& Transaction::current()
{
    return currentTransaction();
}

void withTransaction(const Transaction& transaction, const std::function<void()>& body)
{
    // Restoring in a destructor puts the previous transaction back even when the body throws.
    struct Restore {
        Transaction previous = currentTransaction();
        ~Restore() { currentTransaction() = previous; }
    } restore;
    currentTransaction() = transaction;
    body();
}

} // namespace SwiftUI
