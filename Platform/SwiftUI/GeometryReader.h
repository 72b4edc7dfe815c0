#pragma once

#include "SwiftUI/View.h"

#include <functional>

namespace SwiftUI {

// What a GeometryReader's content learns of the space it was given.
class GeometryProxy {
public:
    explicit GeometryProxy(CGSize size)
        : proxySize(size)
    {}
    CGSize size() const { return proxySize; }

private:
    CGSize proxySize;
};

// Takes all the space it is offered (10 points for a dimension left open) and builds its content
// for that size, at layout time; the content sits at its top leading corner.
class GeometryReader : public View {
public:
    explicit GeometryReader(std::function<View(const GeometryProxy&)> content);
};

} // namespace SwiftUI
