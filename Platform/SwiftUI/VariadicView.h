#pragma once

#include "SwiftUI/View.h"

#include <concepts>
#include <string>
#include <vector>

// Views laid out from the list of views their content stands for, rather than from the content as
// one view.
namespace SwiftUI::VariadicView {

// One view of a tree's content, with the identity it keeps there: its place, or its ForEach key,
// joined by "/" through nested lists.
class Child : public View {
public:
    Child(std::string id, View view)
        : View(std::move(view))
        , identity(std::move(id))
    {}

    const std::string& id() const { return identity; }

private:
    std::string identity;
};

// The views a tree's content stands for, in order: Groups, ForEach and Sections opened all the way
// down, any other view as itself.
using Children = std::vector<Child>;

// Lays a tree's children out as one view.
template <class Root>
concept UnaryViewRoot = std::copy_constructible<Root> && requires(const Root& root, const Children& children) {
    { root.body(children) } -> std::same_as<View>;
};

// The content as its root lays it out. The root keeps no state: its body is built with the tree.
class Tree : public View {
public:
    template <UnaryViewRoot Root>
    Tree(const Root& root, const View& content)
        : View(root.body(children(content)))
    {}

private:
    static Children children(const View& content);
};

} // namespace SwiftUI::VariadicView
