/*
 * Checks, case by case, where the layout engine puts fixed-size markers. Each case builds a view
 * and hosts it at a given size through the hosting tester. It then finds every named marker by its
 * text and compares the frame of the view around that text, in the host's space, with the expected
 * frame. The cases cover stacks, spacers, padding, frames, offsets, scaling, a geometry reader and
 * fixed size. A last test checks that text keeps its measured size whatever frame it is given.
 */
#include "CoreGraphics/testing/FixedTextMetrics.h"
#include "SwiftUI/EmptyView.h"
#include "SwiftUI/GeometryReader.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/Spacer.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/ZStack.h"
#include "SwiftUI/testing/HostingTester.h"


#include <gtest/gtest.h>

#include <ostream>

namespace SwiftUI {
namespace {

// A marker of a fixed size; its frame is found by its name.
View box(const std::string& name, CGFloat width, CGFloat height) { return Text(name).frame(width, height); }

// One expected result: the marker, found by its text, and its frame in the host's space. That
// space runs down: top alignment gives the smaller y.
struct Placed {
    std::string name;
    CGRect frame;
};

struct LayoutCase {
    const char* name;
    std::function<View()> view;
    std::vector<Placed> expected;
    // No case sets its own host, so every expected frame is worked out against the 200 by 100
    // host, whose centre is (100, 50).
    CGSize host = {200, 100};
};

// Lets gtest print a case by its name, not its bytes, when a parameter shows in a failure message.
std::ostream& operator<<(std::ostream& stream, const LayoutCase& layout) { return stream << layout.name; }

class Layout : public ::testing::TestWithParam<LayoutCase> {
protected:
    const CoreGraphics::FixedTextMetrics fixedMetrics;
};

TEST_P(Layout, placesFramesWhereTheToolkitWould)
{
    const LayoutCase& layout = GetParam();
    HostingTester tester(layout.view(), layout.host);
    for (const Placed& placed : layout.expected) {
        SCOPED_TRACE(placed.name);
        // Markers are looked up by their text, so the names within one case must differ.
        const std::optional<FoundView> text = tester.findText(placed.name);
        // A missing marker ends this case here, before the result is dereferenced.
        ASSERT_TRUE(text);
        // The marker's frame is the frame around its text.
        const CGRect frame = text->node->parent()->frameInHost();
        EXPECT_DOUBLE_EQ(frame.origin.x, placed.frame.origin.x);
        EXPECT_DOUBLE_EQ(frame.origin.y, placed.frame.origin.y);
        EXPECT_DOUBLE_EQ(frame.size.width, placed.frame.size.width);
        EXPECT_DOUBLE_EQ(frame.size.height, placed.frame.size.height);
    }
}

// The last argument names each generated test after its case, so case names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SmallLayouts, Layout,
    ::testing::Values(
        LayoutCase{"hstackSideBySideSpacingApartCentredInTheHost",
                   [] { return HStack(VerticalAlignment::center, 10, {box("a", 40, 20), box("b", 30, 40)}); },
                   {{"a", {{60, 40}, {40, 20}}}, {"b", {{110, 30}, {30, 40}}}}},
        LayoutCase{"hstackDefaultSpacingIs8AndTopAlignmentPutsViewsAtTheTop",
                   [] { return HStack(VerticalAlignment::top, std::nullopt, {box("a", 10, 10), box("b", 10, 30)}); },
                   {{"a", {{86, 35}, {10, 10}}}, {"b", {{104, 35}, {10, 30}}}}},
        LayoutCase{"spacerTakesTheFreeWidth",
                   [] { return HStack(VerticalAlignment::center, 0, {box("a", 20, 10), Spacer(), box("b", 30, 10)}); },
                   {{"a", {{0, 45}, {20, 10}}}, {"b", {{170, 45}, {30, 10}}}}},
        LayoutCase{"spacersShareTheFreeWidthAfterTheFixedViewsAndSpacingCountsBesideThem",
                   [] {
                       // Three gaps of 10 and fixed widths of 60 leave 110 of the 200, so each
                       // spacer gets 55. That puts a at 55 + 10 = 65, and b at 65 + 40 + 10 + 55 +
                       // 10 = 180.
                       return HStack(VerticalAlignment::center, 10,
                                     {Spacer(), box("a", 40, 10), Spacer(), box("b", 20, 10)});
                   },
                   {{"a", {{65, 45}, {40, 10}}}, {"b", {{180, 45}, {20, 10}}}}},
        LayoutCase{"columnsHoldingSpacersAreSizedBeforeTheSpacersWhichTakeOnlyWhatIsLeft",
                   [] {
                       // Each column is at least 60 wide, from b or e, and the fixed widths total
                       // 160, leaving 40. The columns take 20 each, growing to 80, and the bare
                       // spacers get nothing. So c sits at 80, and b, centred in the first column,
                       // sits at 10.
                       const auto column = [](View top, View bottom) { return VStack(HorizontalAlignment::center, 0, {top, bottom}); };
                       return HStack(VerticalAlignment::center, 0,
                                     {column(HStack(VerticalAlignment::center, 0, {box("a", 10, 10), Spacer()}), box("b", 60, 10)),
                                      Spacer(), box("c", 40, 10), Spacer(),
                                      column(HStack(VerticalAlignment::center, 0, {Spacer(), box("d", 10, 10)}), box("e", 60, 10))});
                   },
                   {{"a", {{0, 40}, {10, 10}}},
                    {"b", {{10, 50}, {60, 10}}},
                    {"c", {{80, 45}, {40, 10}}},
                    {"d", {{190, 40}, {10, 10}}},
                    {"e", {{130, 50}, {60, 10}}}}},
        LayoutCase{"vstackAlignsLeadingAndLeavesEmptyViewsOut",
                   [] {
                       // Only one gap of 5 counts, since the empty view drops out. The stack is 10
                       // + 5 + 10 = 25 tall, so a starts at (100 - 25) / 2 = 37.5.
                       return VStack(HorizontalAlignment::leading, 5, {box("a", 40, 10), EmptyView(), box("b", 20, 10)});
                   },
                   {{"a", {{80, 37.5}, {40, 10}}}, {"b", {{80, 52.5}, {20, 10}}}}},
        LayoutCase{"stacksNest",
                   [] {
                       // The row is 20 by 10 and c is 40 by 10, so the column is 40 by 20 from
                       // (80, 40). The row, centred in it, starts at x 90.
                       return VStack(HorizontalAlignment::center, 0,
                                     {HStack(VerticalAlignment::center, 0, {box("a", 10, 10), box("b", 10, 10)}),
                                      box("c", 40, 10)});
                   },
                   {{"a", {{90, 40}, {10, 10}}}, {"b", {{100, 40}, {10, 10}}}, {"c", {{80, 50}, {40, 10}}}}},
        LayoutCase{"zstackCentresAndAnOffsetMovesOneViewWithoutMovingTheOther",
                   [] { return ZStack({box("a", 60, 40), box("b", 20, 20).offset(10, -5)}); },
                   {{"a", {{70, 30}, {60, 40}}}, {"b", {{100, 35}, {20, 20}}}}},
        LayoutCase{"zstackTopLeadingAlignment",
                   [] { return ZStack(Alignment::topLeading(), {box("a", 60, 40), box("b", 20, 20)}); },
                   {{"a", {{70, 30}, {60, 40}}}, {"b", {{70, 30}, {20, 20}}}}},
        LayoutCase{"paddingAddsToTheSizeAndInsetsTheContent",
                   [] { return box("a", 20, 10).padding(EdgeInsets{1, 2, 3, 4}); },
                   {{"a", {{89, 44}, {20, 10}}}}},
        LayoutCase{"paddingOnSomeEdges",
                   [] { return HStack(VerticalAlignment::top, 0, {box("a", 20, 10).padding(Edge::vertical, 5), box("b", 10, 10)}); },
                   {{"a", {{85, 45}, {20, 10}}}, {"b", {{105, 40}, {10, 10}}}}},
        LayoutCase{"frameAlignsItsContent",
                   [] { return box("a", 20, 10).frame(100, 50, Alignment::topLeading()); },
                   {{"a", {{50, 25}, {20, 10}}}}},
        LayoutCase{"scaleAboutTheTopLeadingCornerScalesFromThere",
                   [] { return box("a", 40, 20).frame(100, 50, Alignment::topLeading()).scaleEffect(0.5, UnitPoint::topLeading()); },
                   {{"a", {{50, 25}, {20, 10}}}}},
        LayoutCase{"scaleAboutTheCentre",
                   [] { return box("a", 40, 20).scaleEffect(2); },
                   {{"a", {{60, 30}, {80, 40}}}}},
        LayoutCase{"offsetInsideAScaleIsScaledToo",
                   [] { return box("a", 40, 20).offset(10, 0).scaleEffect(2); },
                   {{"a", {{80, 30}, {80, 40}}}}},
        LayoutCase{"geometryReaderTakesItsWholeSizeAndPutsItsContentTopLeading",
                   [] { return GeometryReader([](const GeometryProxy& proxy) { return box("a", proxy.size().width / 2, 10); }); },
                   {{"a", {{0, 0}, {100, 10}}}}},
        LayoutCase{"fixedSizeContentKeepsItsIdealSizeInsideASmallerFrame",
                   [] { return box("a", 20, 10).fixedSize().frame(10, 5); },
                   {{"a", {{90, 45}, {20, 10}}}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(TextLayout, takesItsWidthAndTheFontsLineHeightWhateverItIsOffered)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    HostingTester tester(Text("abcd").font(Font::system(10)).frame(10, 4), {100, 100});
    // The text is framed 10 by 4 but keeps its measured 24 by 10, centred on the frame's centre
    // (50, 50): (50 - 12, 50 - 5) = (38, 45).
    EXPECT_EQ(tester.findText("abcd")->frame, (CGRect{{38, 45}, {24, 10}}));
}

} // namespace
} // namespace SwiftUI
