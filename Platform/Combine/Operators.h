/*
 * Factory functions that deduce an operator's output type from the transform and wrap the upstream
 * in the matching operator. Each returns a shared_ptr, so the calls nest.
 */
#pragma once

#include "Combine/CompactMap.h"
#include "Combine/Map.h"
#include "Combine/Merge.h"
#include "Combine/ReceiveOn.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The operators as free functions over shared publishers, so chains read in the platform's order:
// receiveOn(map(merge(a, b), f), RunLoop::main()).
namespace Combine {

template <class Upstream, class Transform>
auto map(std::shared_ptr<Upstream> upstream, Transform transform)
{
    using Output = std::invoke_result_t<Transform, typename Upstream::Output>;
    return std::make_shared<Map<Upstream, Output>>(std::move(upstream), std::move(transform));
}

template <class Upstream, class Transform>
auto compactMap(std::shared_ptr<Upstream> upstream, Transform transform)
{
    using Output = typename std::invoke_result_t<Transform, typename Upstream::Output>::value_type;
    return std::make_shared<CompactMap<Upstream, Output>>(std::move(upstream), std::move(transform));
}

template <class A, class B>
auto merge(std::shared_ptr<A> a, std::shared_ptr<B> b)
{
    return std::make_shared<Merge<A, B>>(std::move(a), std::move(b));
}

template <class Upstream, Scheduler S>
auto receiveOn(std::shared_ptr<Upstream> upstream, S& scheduler)
{
    // ReceiveOn stores the scheduler by reference, so the scheduler must outlive the chain.
    return std::make_shared<ReceiveOn<Upstream, S>>(std::move(upstream), scheduler);
}

} // namespace Combine
