/*
 * Builds and flattens lists of keyed views. Group keys its views by position, and ForEach uses the
 * caller's keys; both wrap a ViewListDescription, whose node updates one keyed child per entry.
 * openViewList unrolls lists nested inside a list into one flat keyed sequence, which
 * VariadicView::Tree::children hands out.
 */
#include "SwiftUI/ForEach.h"
#include "SwiftUI/Group.h"
#include "SwiftUI/VariadicView.h"
#include "SwiftUI/detail/ViewList.h"

namespace SwiftUI::detail {

namespace {

class ViewListNode final : public TypedNode<ViewListDescription> {
public:
    using TypedNode::TypedNode;

    bool isViewList() const override { return true; }

protected:
    void updateContent() override { updateKeyedChildren(typedDescription().views, environment()); }
};

void open(const View& view, const std::string& key, std::vector<std::pair<std::string, View>>& into)
{
    const auto* list = dynamic_cast<const ViewListDescription*>(view.description().get());
    if (!list) {
        into.emplace_back(key, view);
        return;
    }
    // Nested lists are unrolled depth first, and each inner key is prefixed with the outer one: an
    // item keyed "1" inside an entry keyed "a" becomes "a/1".
    for (const auto& [itemKey, item] : list->views)
        open(item, key + "/" + itemKey, into);
}

} // namespace

std::unique_ptr<Node> ViewListDescription::makeNode(ViewGraph& graph) const { return std::make_unique<ViewListNode>(graph); }

std::vector<std::pair<std::string, View>> keyedByPlace(std::vector<View> views)
{
    std::vector<std::pair<std::string, View>> keyed;
    keyed.reserve(views.size());
    // keyed.size() before the emplace is the view's index, so three views get the keys "0", "1"
    // and "2".
    for (View& view : views)
        keyed.emplace_back(std::to_string(keyed.size()), std::move(view));
    return keyed;
}

std::vector<std::pair<std::string, View>> openViewList(const View& view)
{
    std::vector<std::pair<std::string, View>> views;
    const auto* list = dynamic_cast<const ViewListDescription*>(view.description().get());
    // A view that is not a list counts as a single child keyed "0".
    if (!list) {
        views.emplace_back("0", view);
        return views;
    }
    for (const auto& [key, item] : list->views)
        open(item, key, views);
    return views;
}

} // namespace SwiftUI::detail

namespace SwiftUI {

ForEach::ForEach(std::vector<std::pair<std::string, View>> items)
    : View(std::make_shared<const detail::ViewListDescription>(std::move(items)))
{}

Group::Group(std::vector<View> content)
    : View(std::make_shared<const detail::ViewListDescription>(detail::keyedByPlace(std::move(content))))
{}

VariadicView::Children VariadicView::Tree::children(const View& content)
{
    Children children;
    for (auto& [key, view] : detail::openViewList(content))
        children.emplace_back(std::move(key), std::move(view));
    return children;
}

} // namespace SwiftUI
