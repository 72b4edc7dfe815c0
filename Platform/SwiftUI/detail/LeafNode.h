#pragma once

#include "SwiftUI/detail/Node.h"

namespace SwiftUI::detail {

// A node that draws itself and has no children: it is hit wherever it draws, its frame.
template <class Description>
class LeafNode : public TypedNode<Description> {
public:
    using TypedNode<Description>::TypedNode;

    bool containsPoint(CGPoint hostPoint) const override
    {
        const CGPoint local = this->localPoint(hostPoint);
        return CGRect{{}, this->frame().size}.contains(local);
    }

protected:
    void updateContent() override {}
};

} // namespace SwiftUI::detail
