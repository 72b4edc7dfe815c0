/*
 * Tests the LintelSegmentedControl view hosted at 400 by 60 with the built application bundle as
 * the main bundle, so its tab images load. HostedSegments keeps the model shared with the view, so
 * a test can change the selection or the hidden flag and settle the tester. Each segment's look is
 * its text's foreground colour paired with the name of the tab image centred under it. The checks
 * cover selected, pressed and hidden states, taps, and that the tabs touch with no gaps.
 */
#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include "Lintel/Styles/LTColors.h"
#include "Lintel/SwiftUI/LintelSegmentedControl.h"

#include "SwiftUI/testing/HostingTester.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using Lintel::LintelSegmentedControl;
using Lintel::LintelSegmentedControlModel;
using Lintel::LintelSegmentItem;
using Item = LintelSegmentedControlModel::Item;

Item item(std::int64_t id, const char* title) { return std::make_shared<LintelSegmentItem>(id, title); }

struct HostedSegments {
    explicit HostedSegments(std::vector<Item> items)
        : model(std::make_shared<LintelSegmentedControlModel>(std::move(items)))
        , tester(LintelSegmentedControl(model), {400, 60})
    {}

    // The segment's text colour and background image.
    std::pair<SwiftUI::Color, std::string> look(const std::string& title, std::size_t nth = 0) const
    {
        // The nth text with this title, for titles that appear more than once.
        const SwiftUI::FoundView text = *tester.findText(title, nth);
        std::string image;
        // Scans every tab image and keeps the one centred on the text; if several are, the last
        // one wins.
        for (std::size_t i = 0;; ++i) {
            const auto found = tester.findImage("lui-window-tab", i);
            if (!found)
                break;
            if (found->frame.midX() == text.frame.midX())
                image = found->text;
        }
        // The colour is read from the text's environment, so the view must set a foreground colour
        // on every segment.
        return {*text.node->environment().foregroundColor, image};
    }

    std::shared_ptr<LintelSegmentedControlModel> model;
    SwiftUI::HostingTester tester;
};

const SwiftUI::Color& grey50() { return Lintel::LTColors::grey50(); }
const SwiftUI::Color& grey70() { return Lintel::LTColors::grey70(); }
const SwiftUI::Color& grey85() { return Lintel::LTColors::grey85(); }

TEST(SegmentedControl, drawsEverySegmentInARowLookingAsItsSelectionAndPressSay)
{
    useBuiltApplicationAsMainBundle();
    const Item hidden = item(3, "Hidden");
    hidden->isHidden = true;
    // A hidden item and a second item with id 2 are both kept in the row.
    HostedSegments segments({item(1, "One"), item(2, "Two"), hidden, item(2, "Twin")});
    EXPECT_EQ(segments.tester.texts(), (std::vector<std::string>{"One", "Two", "Hidden", "Twin"}));

    segments.model->selectItem(2);
    segments.tester.settle();
    // With id 2 selected, both "Two" and "Twin" look selected, since selection is matched by id.
    EXPECT_EQ(segments.look("One"), std::pair(grey70(), std::string("lui-window-tab")));
    EXPECT_EQ(segments.look("Two"), std::pair(grey85(), std::string("lui-window-tab-selected")));
    EXPECT_EQ(segments.look("Twin"), std::pair(grey85(), std::string("lui-window-tab-selected")));

    segments.tester.press(segments.tester.findText("Two")->center());
    // While the press is held the segment shows the pressed colour and image.
    EXPECT_EQ(segments.look("Two"), std::pair(grey50(), std::string("lui-window-tab-down")));
    segments.tester.release(segments.tester.findText("Two")->center());

    // Releasing on the selected segment is a tap that clears the selection.
    EXPECT_EQ(segments.model->selectedItem(), nullptr);
    EXPECT_EQ(segments.look("Two"), std::pair(grey70(), std::string("lui-window-tab")));
}

TEST(SegmentedControl, hidesTheSelectionWithoutForgettingIt)
{
    useBuiltApplicationAsMainBundle();
    HostedSegments segments({item(1, "One"), item(2, "Two")});
    segments.model->selectItem(1);
    segments.model->setHideSelection(true);
    segments.tester.settle();
    EXPECT_EQ(segments.look("One"), std::pair(grey70(), std::string("lui-window-tab")));

    // A tap on the hidden selection keeps it and shows it again.
    segments.tester.click(*segments.tester.findText("One"));
    EXPECT_EQ(segments.model->selectedItem()->id, 1);
    EXPECT_EQ(segments.look("One"), std::pair(grey85(), std::string("lui-window-tab-selected")));
}

TEST(SegmentedControl, placesSegmentsSideBySideWithoutGapsAndAnEmptyModelShowsNothing)
{
    useBuiltApplicationAsMainBundle();
    HostedSegments segments({item(1, "One"), item(2, "Two")});
    const SwiftUI::FoundView one = *segments.tester.findText("One");
    const SwiftUI::FoundView two = *segments.tester.findText("Two");
    // Each tab reaches 16 past its text on each side, so the right edge of One's tab meets the
    // left edge of Two's.
    EXPECT_DOUBLE_EQ(two.frame.minX() - 16 - (one.frame.maxX() + 16), 0);

    HostedSegments empty({});
    // An empty model draws no text and no tab.
    EXPECT_TRUE(empty.tester.texts().empty());
    EXPECT_FALSE(empty.tester.findImage("lui-window-tab"));
}

TEST(SegmentedControl, coversEachSegmentWithItsWholeTabAndLeavesNoGapBetweenTabs)
{
    useBuiltApplicationAsMainBundle();
    HostedSegments segments({item(1, "A"), item(2, "A much wider title"), item(3, "Medium")});
    segments.model->selectItem(2);
    segments.tester.settle();
    std::vector<SwiftUI::CGRect> tabs;
    for (const char* title : {"A", "A much wider title", "Medium"}) {
        const SwiftUI::CGRect text = segments.tester.findText(title)->frame;
        // A tab is its text grown by 16 at each side and 6 at top and bottom.
        const SwiftUI::CGRect segment{{text.minX() - 16, text.minY() - 6}, {text.width() + 32, text.height() + 12}};
        const auto tab = segments.tester.find([&](const SwiftUI::detail::Node& node) {
            return node.info().role == SwiftUI::detail::NodeInfo::Role::image && node.frameInHost().midX() == text.midX();
        });
        ASSERT_TRUE(tab) << title;
        EXPECT_EQ(tab->frame, segment) << title;
        tabs.push_back(tab->frame);
    }

    // At 2x, the middle row of pixels is the tabs' from the first tab's start to the last one's end.
    // Where two tabs meet within a pixel, their edges blend to a little less than opaque.
    const auto bitmap = segments.tester.bitmap(2);
    // At 2x the middle row of the tabs is twice their middle y.
    const int y = static_cast<int>(tabs.front().midY() * 2);
    // The start is rounded up so a first pixel only partly covered by the first tab is not
    // counted; every pixel up to the last tab's end must be at least 192 of 255 opaque.
    for (int x = static_cast<int>(std::ceil(tabs.front().minX() * 2)); x < static_cast<int>(tabs.back().maxX() * 2); ++x)
        ASSERT_GE(bitmap->pixel(x, y).alpha, 192) << "a gap at x " << x / 2.0;
}

} // namespace
