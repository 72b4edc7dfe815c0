/*
 * Tests how the items of a drag are gathered and how values of one type are picked out of a mixed
 * list. FakeDrag stands in for the drag: it passes each carried value whose type was asked for to
 * the enumeration block. It also records the options it received so the tests can check they were
 * forwarded.
 */
#include "Lintel/Extensions/DraggedObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Lintel {
namespace {

using AppKit::NSDraggingItem;

// A drag carrying values of several types; enumeration offers those of the classes asked for.
class FakeDrag final : public AppKit::NSDraggingInfo {
public:
    explicit FakeDrag(std::vector<std::any> carried)
        : carried(std::move(carried))
    {}

    // Only carried values whose type is among classes reach the block, and index counts just
    // those, so 2.5 is skipped among {"a",1,2.5,"b",3}; setting stop in the block ends the walk.
    void enumerateDraggingItems(AppKit::NSDraggingItemEnumerationOptions options, AppKit::NSView*,
                                const std::vector<std::type_index>& classes,
                                const AppKit::NSPasteboardReadingOptions& searchOptions,
                                const std::function<void(NSDraggingItem&, int, bool&)>& block) override
    {
        receivedOptions = options;
        receivedSearchOptions = searchOptions.size();
        int index = 0;
        bool stop = false;
        for (const std::any& value : carried) {
            if (std::ranges::find(classes, std::type_index(value.type())) == classes.end())
                continue;
            NSDraggingItem item{value};
            block(item, index++, stop);
            if (stop)
                return;
        }
    }

    AppKit::NSDraggingItemEnumerationOptions receivedOptions = 0;
    // Starts at 99 rather than 0 so that expecting zero proves the search options were passed in
    // and counted.
    std::size_t receivedSearchOptions = 99;

private:
    std::vector<std::any> carried;
};

struct Shape {
    // The virtual destructor makes Shape polymorphic, which a checked downcast from
    // shared_ptr<Shape> needs.
    virtual ~Shape() = default;
};
struct Circle : Shape {};

TEST(DraggedObjects, itemsOfTheAskedClassesComeInEnumerationOrder)
{
    FakeDrag drag({std::string("a"), 1, 2.5, std::string("b"), 3});
    const auto items = draggingItems(drag, AppKit::NSDraggingItemEnumerationConcurrent, nullptr,
                                     {typeid(int), typeid(std::string)});
    EXPECT_EQ(values<int>(items, &NSDraggingItem::item), (std::vector<int>{1, 3}));
    EXPECT_EQ(values<std::string>(items, &NSDraggingItem::item), (std::vector<std::string>{"a", "b"}));
    // Four items: both strings and both ints, with the double left out.
    EXPECT_EQ(items.size(), 4U);
    EXPECT_EQ(drag.receivedOptions, AppKit::NSDraggingItemEnumerationConcurrent);
    EXPECT_EQ(drag.receivedSearchOptions, 0U) << "an empty search-option dictionary";

    EXPECT_EQ(draggedObjects<std::string>(drag, 0, nullptr), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(draggedObjects<float>(drag, 0, nullptr).empty());
}

TEST(TypedElements, keepTheElementsOfATypeInOrder)
{
    const std::vector<std::any> mixed{1, std::string("x"), 2};
    EXPECT_EQ(elements<int>(mixed), (std::vector<int>{1, 2}));

    const auto circle = std::make_shared<Circle>();
    const std::vector<std::shared_ptr<Shape>> shapes{std::make_shared<Shape>(), circle, nullptr};
    // Only the pointer whose object is a Circle survives; the plain Shape and the null pointer are
    // dropped.
    EXPECT_EQ(elements<std::shared_ptr<Circle>>(shapes), (std::vector<std::shared_ptr<Circle>>{circle}));
}

} // namespace
} // namespace Lintel
