/*
 * Tests two split views and a styled flipped view. The fixture builds a vertical split of three
 * panes, 40, 80 and 80 wide, and lists their frames. It tells how many dividers were drawn by
 * counting the fills of one colour in a single recording. The tests check that resizing keeps the
 * panes' shares and that the divider-less split lets panes touch. They also check that
 * StyledFlippedView takes its background from the shared style only when a view is made.
 */
#include "TextFieldWindow.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Tables/ContainerViews.h"

#include <gtest/gtest.h>

#include <vector>

namespace Lintel {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGRecordedCall;

class SplitViewTest : public TextFieldWindow {
protected:
    // Panes of 40, 80 and 80 points side by side in a split view of the width, 100 high.
    template <class Split>
    std::shared_ptr<Split> split(double width)
    {
        auto view = std::make_shared<Split>(CGRect{{0, 0}, {width, 100}});
        view->setVertical(true);
        for (const double paneWidth : {40.0, 80.0, 80.0})
            view->addSubview(std::make_shared<AppKit::NSView>(CGRect{{}, {paneWidth, 10}}));
        // Adjusting now fits the panes to the split's width before any frame is read.
        view->adjustSubviews();
        tester.content().addSubview(view);
        return view;
    }
    std::vector<CGRect> frames(const AppKit::NSView& view)
    {
        std::vector<CGRect> all;
        for (const auto& subview : view.subviews())
            all.push_back(subview->frame());
        return all;
    }
    int dividerFills(const CoreGraphics::CGColor& color)
    {
        const auto drawn = tester.record();
        int fills = 0;
        for (const auto* call : calls(drawn, CGRecordedCall::Kind::fill))
            fills += call->color == color;
        return fills;
    }
};

TEST_F(SplitViewTest, thePanesKeepTheirSharesBetweenDividersAsTheViewIsResized)
{
    const auto view = split<AppKit::NSSplitView>(202);
    // 202 is 200 of panes plus two 1-point dividers, which puts the panes at 0, 41 and 122.
    EXPECT_EQ(frames(*view), (std::vector<CGRect>{{{0, 0}, {40, 100}}, {{41, 0}, {80, 100}}, {{122, 0}, {80, 100}}}));
    EXPECT_EQ(dividerFills(AppKit::NSColor::separatorColor()->cgColor()), 2);

    view->setFrame({{0, 0}, {402, 50}});
    // Widening to 402 leaves 400 for panes, twice as much, so each doubles: 80, 160, 160.
    EXPECT_EQ(frames(*view), (std::vector<CGRect>{{{0, 0}, {80, 50}}, {{81, 0}, {160, 50}}, {{242, 0}, {160, 50}}}));
    view->setVertical(false);
    // Stacked in 50 points, 48 remain after the two dividers, 16 for each pane. The middle pane
    // starts at 16 + 1 = 17.
    EXPECT_EQ(frames(*view)[1], (CGRect{{0, 17}, {402, 16}})) << "stacked: the panes were as high, so they share alike";
}

TEST_F(SplitViewTest, withoutDividersThePanesTouchAndNoDividerIsDrawn)
{
    // At 200 wide with no dividers the panes fill the width exactly, and the third starts at 40 +
    // 80 = 120.
    const auto view = split<NoDividerSplitView>(200);
    EXPECT_EQ(view->dividerThickness(), 0);
    EXPECT_EQ(frames(*view)[2], (CGRect{{120, 0}, {80, 100}}));
    EXPECT_EQ(dividerFills(AppKit::NSColor::separatorColor()->cgColor()), 0);
    // Neither a separator-coloured fill nor a clear one is drawn.
    EXPECT_EQ(dividerFills(AppKit::NSColor::clear()->cgColor()), 0);
}

TEST(StyledFlippedView, takesTheSharedStylesBackgroundOnceWhenMade)
{
    useBuiltApplicationAsMainBundle();
    const auto original = StyledFlippedView::style();
    const auto before = std::make_shared<StyledFlippedView>();
    EXPECT_TRUE(before->isFlipped());
    EXPECT_FALSE(before->translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(before->backgroundColor()->cgColor(), AppKit::NSColor::named(ColorResources::backgroundNormal())->cgColor());

    auto replacement = std::make_shared<BaseStyle>();
    replacement->setBackgroundColor(AppKit::NSColor::black());
    StyledFlippedView::setStyle(replacement);
    EXPECT_EQ(before->backgroundColor()->cgColor(), AppKit::NSColor::named(ColorResources::backgroundNormal())->cgColor())
        << "a view already made keeps its colour";
    EXPECT_EQ(std::make_shared<StyledFlippedView>()->backgroundColor()->cgColor(), AppKit::NSColor::black()->cgColor());
    // The original style is put back for later tests.
    StyledFlippedView::setStyle(original);
}

} // namespace
} // namespace Lintel
