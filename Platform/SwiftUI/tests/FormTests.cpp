/*
 * Checks layout by reading frames from the laid-out node tree. Each marker is a text inside a
 * fixed frame, and frameAbove climbs parent links from the text's node to read the frame of a node
 * wrapping it. The tests cover flexible frames clamping the offer, Form insets and row and section
 * spacing, Section behaving as a Group outside a form, and VariadicView handing its root every
 * child together with a path-like identity.
 */
#include "CoreGraphics/testing/FixedTextMetrics.h"
#include "SwiftUI/Divider.h"
#include "SwiftUI/ForEach.h"
#include "SwiftUI/Form.h"
#include "SwiftUI/Group.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/LabeledContent.h"
#include "SwiftUI/Section.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/VariadicView.h"
#include "SwiftUI/testing/HostingTester.h"

#include <gtest/gtest.h>

#include <limits>

namespace SwiftUI {
namespace {

constexpr CGFloat infinity = std::numeric_limits<CGFloat>::infinity();
// Leading horizontally, centred vertically.
constexpr Alignment leading{HorizontalAlignment::leading, VerticalAlignment::center};

// A marker of a fixed size; its frame is found by its name.
View box(const std::string& name, CGFloat width, CGFloat height) { return Text(name).frame(width, height); }

// The frame of the view `levels` above the marker's text, in the host's space (1: the marker).
CGRect frameAbove(const HostingTester& tester, const std::string& name, int levels = 1)
{
    const detail::Node* node = tester.findText(name)->node;
    // Starting from the text node, one step reaches the marker's fixed frame and two steps reach
    // the flexible frame wrapped around it.
    for (int level = 0; level < levels; ++level)
        node = node->parent();
    return node->frameInHost();
}

struct FlexibleCase {
    const char* name;
    View view;
    CGRect frame;   // of the flexible frame
    CGRect content; // of the marker inside it
};

TEST(FlexibleFrame, takesTheOfferTowardsItsBoundsAndPlacesItsViewInside)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    // The host offers 200 by 100. A 40-wide view under a maximum of 30 gets a frame at x 85 and
    // stays 40 wide, centred at 85 + (30 - 40) / 2 = 80 and overhanging by 5 on each side. With
    // bounds 50 and 150, the offer of 200 clamps to 150, which centres at x 25.
    const FlexibleCase cases[] = {
        {"an infinite maximum takes the whole width offered", box("a", 40, 10).frame({.maxWidth = infinity, .alignment = leading}),
         {{0, 45}, {200, 10}}, {{0, 45}, {40, 10}}},
        {"a maximum below the view's width holds the frame to it", box("a", 40, 10).frame({.maxWidth = 30}),
         {{85, 45}, {30, 10}}, {{80, 45}, {40, 10}}},
        {"a minimum above the view's width widens the frame", box("a", 20, 10).frame({.minWidth = 50}),
         {{75, 45}, {50, 10}}, {{90, 45}, {20, 10}}},
        {"both bounds take the offer held within them", box("a", 20, 10).frame({.minWidth = 50, .maxWidth = 150}),
         {{25, 45}, {150, 10}}, {{90, 45}, {20, 10}}},
        {"heights likewise", box("a", 20, 10).frame({.maxHeight = infinity, .alignment = Alignment::topLeading()}),
         {{90, 0}, {20, 100}}, {{90, 0}, {20, 10}}},
    };
    for (const FlexibleCase& flexible : cases) {
        SCOPED_TRACE(flexible.name);
        HostingTester tester(flexible.view, {200, 100});
        EXPECT_EQ(frameAbove(tester, "a", 2), flexible.frame);
        EXPECT_EQ(frameAbove(tester, "a"), flexible.content);
    }
}

TEST(FlexibleFrame, offeredNothingInParticularTakesItsIdealLength)
{
    // With no size proposed, the ideal width of 80 is used; without one, the frame takes its
    // content's 20. The height comes from the content either way.
    EXPECT_EQ(NSHostingView(box("a", 20, 10).frame({.idealWidth = 80, .maxWidth = infinity})).fittingSize(), (CGSize{80, 10}));
    EXPECT_EQ(NSHostingView(box("a", 20, 10).frame({.maxWidth = infinity})).fittingSize(), (CGSize{20, 10}));
}

TEST(Form, insetsItsRowsAndSetsSectionsApartWithLabelsBeforeTheirContent)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    // Labels of 10-point text: 6 points a letter, 10 high.
    const auto row = [](const std::string& label, const std::string& content) {
        return LabeledContent(box(content, 50, 20), Text(label).font(Font::system(10)));
    };
    HostingTester tester(Form({row("Name", "one"), row("Size", "two"), Section({Divider()}), row("Tone", "three")}), {300, 200});

    // Rows of 20, 8 apart in a section; sections 20 apart; 20 inside the edges: the form is 149 high,
    // centred, and its first row 20 below its top.
    const CGFloat top = (200 - 149) / 2.0 + 20;
    // "Name" is 4 letters of 6 points, so 24 wide, and the content starts at 20 + 24 + 8 = 52.
    EXPECT_EQ(tester.findText("Name")->frame, (CGRect{{20, top}, {24, 10}}));
    EXPECT_EQ(frameAbove(tester, "one"), (CGRect{{52, top}, {50, 20}})) << "8 after its label, top aligned";
    EXPECT_EQ(frameAbove(tester, "two"), (CGRect{{52, top + 28}, {50, 20}}));
    const std::optional<FoundView> divider =
        tester.find([](const detail::Node& node) { return node.info().role == detail::NodeInfo::Role::shape; });
    // 48 for the first section plus 20 apart gives top + 68, and it is 300 - 2 × 20 = 260 wide.
    EXPECT_EQ(divider->frame, (CGRect{{20, top + 68}, {260, 1}})) << "a section of its own, across the form's inside";
    // top + 68 + 1 + 20 = top + 89.
    EXPECT_EQ(frameAbove(tester, "three"), (CGRect{{52, top + 89}, {50, 20}}));
}

TEST(Section, outsideAFormStandsForItsViewsAsAGroupDoes)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    // Four 10-point boxes with no spacing stack to 40 high, which centres them at y 30 in the 100
    // by 100 host and x 45.
    HostingTester tester(VStack(HorizontalAlignment::leading, 0,
                                {Section({box("a", 10, 10), box("b", 10, 10)}), Group({box("c", 10, 10), box("d", 10, 10)})}),
                         {100, 100});
    for (const auto& [name, y] : {std::pair{"a", 30}, {"b", 40}, {"c", 50}, {"d", 60}})
        EXPECT_EQ(frameAbove(tester, name), (CGRect{{45, CGFloat(y)}, {10, 10}})) << name;
}

// Stacks its children, each after its identity.
struct Labelled {
    // Each row is the child's identity followed by a colon, then the child, with no spacing; rows
    // are leading-aligned.
    View body(const VariadicView::Children& children) const
    {
        std::vector<View> rows;
        for (const VariadicView::Child& child : children)
            rows.push_back(HStack(VerticalAlignment::center, 0, {Text(child.id() + ":"), child}));
        return VStack(HorizontalAlignment::leading, 0, std::move(rows));
    }
};

TEST(VariadicView, givesItsRootEveryViewOfTheContentWithItsIdentity)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    const std::vector<std::string> keys = {"x", "y"};
    const View content = Group({Text("a"), ForEach(keys, [](const std::string& key) { return key; },
                                                   [](const std::string& key) { return Text(key + key); }),
                                Section({Text("b")})});
    HostingTester tester(VariadicView::Tree(Labelled(), content), {200, 200});
    // Identities are paths of positions and keys through the content: the ForEach at position 1
    // gives "1/x" and "1/y", and the Section at position 2 gives "2/0" for its only view.
    EXPECT_EQ(tester.texts(), (std::vector<std::string>{"0:", "a", "1/x:", "xx", "1/y:", "yy", "2/0:", "b"}));
    EXPECT_EQ(tester.findText("yy")->frame.minY(), tester.findText("1/y:")->frame.minY()) << "one row per child";

    HostingTester single(VariadicView::Tree(Labelled(), Text("c")), {200, 200});
    // A content of one view gives a single child with identity "0".
    EXPECT_EQ(single.texts(), (std::vector<std::string>{"0:", "c"}));
}

} // namespace
} // namespace SwiftUI
