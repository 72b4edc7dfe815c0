/*
 * Builds a StyledOutlineView over a small tree in a 200 by 148 scroll view and checks its
 * background, its context menus, its disclosure buttons and its expansion without animation.
 * Folders serves as data source and as both delegates. Its items are Node pointers, and a null
 * item stands for the root. It logs each context-menu request in askedFor and answers every one
 * with the same RecordingMenu, which notes the view it was popped up over. The fixture's
 * constructor sets the column, the delegate and the data source before it moves the outline into
 * the scroll view.
 */
#include "TextFieldWindow.h"

#include "Lintel/Styles/Styles.h"
#include "Lintel/Tables/StyledOutlineView.h"

#include "AppKit/NSButton.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSTableCellView.h"
#include "AppKit/NSTableColumn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lintel {
namespace {

using AppKit::NSOutlineViewItem;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

// A menu that notes where it was popped up instead of showing itself.
struct RecordingMenu : AppKit::NSMenu {
    // Notes the view and returns false without showing anything, so no menu ever appears during
    // the tests.
    bool popUp(const std::shared_ptr<AppKit::NSMenuItem>&, CGPoint, const std::shared_ptr<AppKit::NSView>& view) override
    {
        shownIn = view.get();
        return false;
    }
    const AppKit::NSView* shownIn = nullptr;
};

// Two folders of presets, the first holding a folder of its own; answers each item's context menu
// with a menu of its own.
struct Folders : AppKit::NSObject, AppKit::NSOutlineViewDataSource, AppKit::NSTableViewDelegate, StyledOutlineViewDelegate {
    struct Node {
        std::vector<std::shared_ptr<Node>> children;
    };

    int numberOfChildrenOfItem(const NSOutlineViewItem& item) override { return static_cast<int>(of(item).size()); }
    NSOutlineViewItem child(int index, const NSOutlineViewItem& item) override { return of(item).at(static_cast<std::size_t>(index)); }
    bool isItemExpandable(const NSOutlineViewItem& item) override { return !of(item).empty(); }
    std::shared_ptr<AppKit::NSView> viewForTableColumn(AppKit::NSTableView&, AppKit::NSTableColumn&, int) override
    {
        return std::make_shared<AppKit::NSTableCellView>();
    }
    std::shared_ptr<AppKit::NSMenu> menuForItem(StyledOutlineView&, const NSOutlineViewItem& item) override
    {
        askedFor.push_back(item);
        return menu;
    }

    // Maps an item to its children. The item's pointer is read as a Node, and a null item, the
    // root, gives roots.
    const std::vector<std::shared_ptr<Node>>& of(const NSOutlineViewItem& item) const
    {
        return item ? static_cast<const Node*>(item.get())->children : roots;
    }

    // roots[0] holds inner, which holds one leaf, and also holds a leaf; roots[1] holds one leaf.
    // So two rows show at first, four once roots[0] is open, and five once inner is open too.
    std::shared_ptr<Node> inner = std::make_shared<Node>(Node{{std::make_shared<Node>()}});
    std::vector<std::shared_ptr<Node>> roots{std::make_shared<Node>(Node{{inner, std::make_shared<Node>()}}),
                                             std::make_shared<Node>(Node{{std::make_shared<Node>()}})};
    std::shared_ptr<RecordingMenu> menu = std::make_shared<RecordingMenu>();
    std::vector<NSOutlineViewItem> askedFor;
};

// A delegate that gives rows but no menus.
struct PlainRows : AppKit::NSObject, AppKit::NSTableViewDelegate {};

class StyledOutlineViewTest : public TextFieldWindow {
protected:
    StyledOutlineViewTest()
    {
        outline->addTableColumn(std::make_shared<AppKit::NSTableColumn>("name"));
        outline->setDelegate(folders);
        outline->setDataSource(folders);
        scrollView->setDocumentView(outline);
        tester.content().addSubview(scrollView);
    }

    // Returns the first button among the row view's subviews, or null if the row shows none.
    AppKit::NSButton* disclosure(int row)
    {
        for (const auto& view : outline->rowViewAtRow(row, false)->subviews())
            if (auto* button = dynamic_cast<AppKit::NSButton*>(view.get()))
                return button;
        return nullptr;
    }
    // A right-click at the point of the outline, through the window.
    void rightClick(CGPoint point)
    {
        // Converts the point from the outline's coordinates into the content's, then gives the
        // event a y of 200 less that value, measured up from the bottom.
        const CGPoint inContent = tester.content().convertPoint(point, outline.get());
        tester.window().sendEvent(AppKit::NSEvent::mouseEvent(AppKit::NSEventType::rightMouseDown, {inContent.x, 200 - inContent.y}, 0, 1, 1));
    }

    std::shared_ptr<Folders> folders = std::make_shared<Folders>();
    std::shared_ptr<StyledOutlineView> outline = AppKit::make<StyledOutlineView>(CGRect{});
    std::shared_ptr<AppKit::NSScrollView> scrollView = std::make_shared<AppKit::NSScrollView>(CGRect{{10, 10}, {200, 148}});
};

TEST_F(StyledOutlineViewTest, theScrollViewTakesTheBackgroundOnTheFirstMoveIntoIt)
{
    const auto background = StyledOutlineView::style()->backgroundColor()->cgColor();
    EXPECT_EQ(outline->backgroundColor()->cgColor(), background);
    EXPECT_EQ(scrollView->backgroundColor()->cgColor(), background) << "the scroll view only encloses it after the move";
}

TEST_F(StyledOutlineViewTest, aRightClickShowsTheMenuTheDelegateGivesForTheRowsItem)
{
    // Mid-height of row 1, which is roots[1] while nothing is expanded.
    rightClick({40, outline->rectOfRow(1).midY()});
    EXPECT_EQ(folders->askedFor, (std::vector<NSOutlineViewItem>{outline->item(1)}));
    EXPECT_EQ(folders->menu->shownIn, outline.get()) << "popped up over the outline";

    folders->menu->shownIn = nullptr;
    // With only two rows, a point 30 points past row 1's bottom hits no row, so the delegate is
    // not asked again.
    rightClick({40, outline->rectOfRow(1).maxY() + 30});
    EXPECT_EQ(folders->askedFor.size(), 1u) << "below the last row there is no item";
    EXPECT_EQ(folders->menu->shownIn, nullptr);

    const auto plain = std::make_shared<PlainRows>();
    outline->setDelegate(plain);
    // menuForEvent is called directly, since PlainRows has no menuForItem to answer with.
    EXPECT_EQ(outline->menuForEvent(AppKit::NSEvent::mouseEvent(AppKit::NSEventType::rightMouseDown, {20, 180}, 0, 1, 1)), nullptr)
        << "a delegate that gives no menus";
}

TEST_F(StyledOutlineViewTest, itsDisclosureButtonsWearTheLibrarysImagesAndShowTheOpenOneWhileExpanded)
{
    AppKit::NSButton* button = disclosure(0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->tag(), StyledOutlineView::disclosureButtonTag);
    EXPECT_EQ(button->image()->name(), "organiser-icon-disclose");
    EXPECT_EQ(button->alternateImage()->name(), "organiser-icon-disclose-open");
    EXPECT_EQ(button->buttonCell()->showsStateBy(), AppKit::NSContentsCellMask);
    EXPECT_EQ(button->state(), AppKit::NSControlStateValueOff);

    // Clicking the disclosure expands roots[0]. The row's button is then looked up again, because
    // the row may now show a different button.
    tester.click(*button);
    EXPECT_TRUE(outline->isItemExpanded(outline->item(0)));
    EXPECT_EQ(disclosure(0)->state(), AppKit::NSControlStateValueOn) << "the open image shows";
    EXPECT_EQ(disclosure(0)->tag(), StyledOutlineView::disclosureButtonTag) << "reused from the pool, still styled";
}

TEST_F(StyledOutlineViewTest, expandingWithoutAnimationOpensOnlyACollapsedExpandableItemAndKeepsItsChildrensState)
{
    const NSOutlineViewItem first = outline->item(0);
    // Expand roots[0], then inner, then collapse roots[0]. This leaves inner expanded under a
    // closed parent.
    outline->expandItem(first);
    outline->expandItem(folders->inner);
    outline->collapseItem(first);
    outline->expandItemWithoutAnimation(first);
    EXPECT_TRUE(outline->isItemExpanded(folders->inner)) << "the inner folder kept its state";
    // 2 roots, plus roots[0]'s 2 children, plus inner's leaf, gives 5.
    EXPECT_EQ(outline->numberOfRows(), 5);

    outline->expandItemWithoutAnimation(first);
    // roots[0]->children[1] has no children, so it is not expandable and the count stays the same.
    outline->expandItemWithoutAnimation(folders->roots[0]->children[1]);
    EXPECT_EQ(outline->numberOfRows(), 5) << "already expanded, and a leaf";
}

} // namespace
} // namespace Lintel
