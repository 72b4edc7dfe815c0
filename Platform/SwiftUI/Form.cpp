/*
 * Lays out forms and their sections as columns: views one below another, each placed at the
 * leading edge with its own fitted height. A form insets its content on every side. It flattens
 * view lists other than sections into separate rows and skips empty views, and it spaces each item
 * according to whether it or the item before is a section. A section keeps its rows together.
 */
#include "SwiftUI/Form.h"

#include "SwiftUI/HStack.h"
#include "SwiftUI/LabeledContent.h"
#include "SwiftUI/Section.h"
#include "SwiftUI/detail/CustomViewNode.h"
#include "SwiftUI/detail/ViewList.h"

#include <algorithm>

namespace SwiftUI {

namespace {

using detail::Node;

// The form inset applies on each side, so a form is twice that wider and taller than its column.
constexpr CGFloat formInset = 20;
constexpr CGFloat sectionSpacing = 20;
constexpr CGFloat rowSpacing = 8;
constexpr CGFloat labelSpacing = 8;

// Views one below another, each offered the column's width: rows at their own size, leading.
struct Column {
    struct Item {
        Node* node;
        CGFloat spacingBefore;
    };
    std::vector<Item> items;

    // Offered no width, the column is as wide as its widest item.
    CGSize measure(std::optional<CGFloat> width) const
    {
        // With no width offered, the width grows to the widest item. For example, heights 20 and
        // 30 with spacings 0 and 8 give a height of 58.
        CGSize size{width.value_or(0), 0};
        for (const Item& item : items) {
            const CGSize itemSize = item.node->sizeThatFits({width, std::nullopt});
            size.height += item.spacingBefore + itemSize.height;
            if (!width)
                size.width = std::max(size.width, itemSize.width);
        }
        return size;
    }

    // The bounds' height is not used: each item keeps its fitted height, and its top follows the
    // previous item plus its spacing.
    void place(CGRect bounds, const std::function<void(Node&, CGRect)>& placeChild) const
    {
        CGFloat y = bounds.minY();
        for (const Item& item : items) {
            y += item.spacingBefore;
            const CGSize size = item.node->sizeThatFits({bounds.width(), std::nullopt});
            placeChild(*item.node, {{bounds.minX(), y}, size});
            y += size.height;
        }
    }
};

class SectionDescription final : public detail::ViewListDescription {
public:
    using ViewListDescription::ViewListDescription;
    std::unique_ptr<Node> makeNode(detail::ViewGraph& graph) const override;
};

// In a stack a section is opened like any view list; a form lays it out whole, as a column of its
// rows.
class SectionNode final : public detail::TypedNode<SectionDescription> {
public:
    using TypedNode::TypedNode;

    bool isViewList() const override { return true; }
    // The proposed height is not used; only the width constrains the rows.
    CGSize measure(ProposedViewSize proposal) override { return rows().measure(proposal.width); }

protected:
    void updateContent() override { updateKeyedChildren(typedDescription().views, environment()); }
    void placeChildren() override
    {
        rows().place(frame(), [this](Node& row, CGRect bounds) { placeChild(row, bounds); });
    }

private:
    // The first row gets no spacing, and each later row gets rowSpacing.
    Column rows() const
    {
        Column column;
        for (Node* row : layoutChildren())
            column.items.push_back({row, column.items.empty() ? 0 : rowSpacing});
        return column;
    }
};

std::unique_ptr<Node> SectionDescription::makeNode(detail::ViewGraph& graph) const
{
    return std::make_unique<SectionNode>(graph);
}

// A section, or a view of the program's own whose body is one.
bool isSection(const Node& node)
{
    // A custom view with exactly one child is unwrapped repeatedly, so a body that is a section
    // counts as one.
    const Node* body = &node;
    while (dynamic_cast<const detail::CustomViewNodeBase*>(body) && body->children().size() == 1)
        body = body->children().front().get();
    return dynamic_cast<const SectionNode*>(body) != nullptr;
}

class FormDescription final : public detail::ViewDescription {
public:
    explicit FormDescription(std::vector<View> content)
        : content(std::move(content))
    {}
    std::unique_ptr<Node> makeNode(detail::ViewGraph& graph) const override;

    std::vector<View> content;
};

class FormNode final : public detail::TypedNode<FormDescription> {
public:
    using TypedNode::TypedNode;

    CGSize measure(ProposedViewSize proposal) override
    {
        // The inset is taken off the offered width, floored at 0: an offer of 300 gives the column
        // 260.
        const std::optional<CGFloat> inside =
            proposal.width ? std::optional<CGFloat>(std::max<CGFloat>(0, *proposal.width - 2 * formInset)) : std::nullopt;
        const CGSize size = column().measure(inside);
        return {size.width + 2 * formInset, size.height + 2 * formInset};
    }

protected:
    void updateContent() override { updateChildren(typedDescription().content, environment()); }
    void placeChildren() override
    {
        const CGRect bounds = frame();
        const CGRect inside{{bounds.minX() + formInset, bounds.minY() + formInset},
                            {std::max<CGFloat>(0, bounds.width() - 2 * formInset), std::max<CGFloat>(0, bounds.height() - 2 * formInset)}};
        column().place(inside, [this](Node& item, CGRect itemBounds) { placeChild(item, itemBounds); });
    }

private:
    // The sections whole and the rows outside them, each set apart from the one before.
    Column column() const
    {
        Column column;
        bool previousWasSection = false;
        // The lambda is recursive, so nested view lists are flattened into the same column.
        const std::function<void(Node&)> add = [&](Node& node) {
            const bool section = isSection(node);
            if (!section && node.isViewList()) {
                for (const std::unique_ptr<Node>& item : node.children())
                    add(*item);
                return;
            }
            if (node.isEmptyView())
                return;
            // The first item gets no spacing. Otherwise the spacing is sectionSpacing when this
            // item or the one before is a section, else rowSpacing.
            const CGFloat spacing = column.items.empty() ? 0 : section || previousWasSection ? sectionSpacing : rowSpacing;
            column.items.push_back({&node, spacing});
            previousWasSection = section;
        };
        for (const std::unique_ptr<Node>& child : childNodes)
            add(*child);
        return column;
    }
};

std::unique_ptr<Node> FormDescription::makeNode(detail::ViewGraph& graph) const { return std::make_unique<FormNode>(graph); }

} // namespace

Form::Form(std::vector<View> content)
    : View(std::make_shared<const FormDescription>(std::move(content)))
{}

// Section rows are keyed by their place in the list.
Section::Section(std::vector<View> content)
    : View(std::make_shared<const SectionDescription>(detail::keyedByPlace(std::move(content))))
{}

// The label comes first, then the content, top-aligned and labelSpacing apart.
LabeledContent::LabeledContent(View content, View label)
    : View(HStack(VerticalAlignment::top, labelSpacing, {std::move(label), std::move(content)}))
{}

} // namespace SwiftUI
