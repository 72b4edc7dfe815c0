/*
 * Keeps one replaceable icon provider in a function-local static; with none set, effectiveIcon
 * returns null.
 */
#include "AppKit/URLEffectiveIcon.h"

#include <utility>

namespace AppKit {
namespace {

EffectiveIconProvider& provider()
{
    static EffectiveIconProvider current;
    return current;
}

} // namespace

std::shared_ptr<NSImage> effectiveIcon(const Foundation::URL& url)
{
    return provider() ? provider()(url) : nullptr;
}

EffectiveIconProvider setEffectiveIconProvider(EffectiveIconProvider replacement)
{
    // Hands back the replaced provider so a caller can restore it.
    return std::exchange(provider(), std::move(replacement));
}

} // namespace AppKit
