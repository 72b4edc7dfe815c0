/*
 * Tests that an actionable header keeps its option and add-item buttons at the right end of the
 * part of the header in sight. The header scrolls sideways, the table narrows, or the option
 * button hides. The fixture puts a row-less table, 600 points wide, in a 400-point scroll view. A
 * second scroll view sits beside it, so a scroll in one can be told apart from a scroll in the
 * other. Each test lays the header out by recording a drawing of the window.
 */
#include "TextFieldWindow.h"

#include "Lintel/Tables/ActionableTableHeaderView.h"
#include "Lintel/Tables/StyledTableColumn.h"
#include "Lintel/Tables/StyledTableView.h"

#include "AppKit/NSScrollView.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using CoreGraphics::CGRect;

// No rows: only the header and the columns' widths matter here.
struct NoRows : AppKit::NSObject, AppKit::NSTableViewDataSource, AppKit::NSTableViewDelegate {
    int numberOfRowsInTableView(AppKit::NSTableView&) override { return 0; }
};

// A table of two columns of 300 points under an actionable header, in a scroll view 400 points
// wide; beside it another scroll view, of a plain view.
class ActionableTableHeaderViewTest : public TextFieldWindow {
protected:
    ActionableTableHeaderViewTest()
    {
        for (const char* name : {"name", "value"}) {
            auto column = std::make_shared<StyledTableColumn>(name);
            // Two columns of 300 make the table, and so its header, 600 wide. That is wider than
            // the 400 points the scroll view shows.
            column->setWidth(300);
            table->addTableColumn(column);
        }
        table->setHeaderView(header);
        table->setDataSource(rows);
        table->setDelegate(rows);
        scrollView->setDocumentView(table);
        tester.content().addSubview(scrollView);
        other->setDocumentView(std::make_shared<AppKit::NSView>(CGRect{{0, 0}, {600, 600}}));
        tester.content().addSubview(other);
        // Drawing once lets the header lay out its buttons before any test reads their frames.
        tester.record();
    }

    // Scrolls sideways by the points: negative brings more of the right into sight.
    void scrollSideways(AppKit::NSScrollView& view, CoreGraphics::CGFloat points)
    {
        tester.scrollWheel(view, {50, 50}, points, 0, true);
    }

    std::shared_ptr<NoRows> rows = std::make_shared<NoRows>();
    std::shared_ptr<StyledTableView> table = AppKit::make<StyledTableView>(CGRect{});
    std::shared_ptr<ActionableTableHeaderView> header = AppKit::make<ActionableTableHeaderView>(CGRect{{}, {0, 28}});
    std::shared_ptr<AppKit::NSScrollView> scrollView = std::make_shared<AppKit::NSScrollView>(CGRect{{10, 10}, {400, 150}});
    std::shared_ptr<AppKit::NSScrollView> other = std::make_shared<AppKit::NSScrollView>(CGRect{{420, 10}, {100, 100}});
};

TEST_F(ActionableTableHeaderViewTest, theButtonsStayAtTheRightEndOfTheHeaderInSight)
{
    const CGRect options = header->optionButton->frame();
    // At first the scroll view shows header x 0 to 400, so the buttons end at 400 - 2 = 398.
    EXPECT_EQ(options.maxX(), 398) << "2 points in from the visible end of a header 600 wide";
    EXPECT_EQ(header->addItemButton->frame().maxX(), options.minX()) << "the add-item button against its left";
    EXPECT_EQ(options.size, header->optionButton->image()->size());

    scrollSideways(*scrollView, -200);
    tester.record();
    // A 200-point scroll shows header x 200 to 600, so the buttons end at 600 - 2 = 598.
    EXPECT_EQ(header->optionButton->frame().maxX(), 598) << "scrolled to the right end";

    header->hideOptionButton();
    // The test asks for a layout itself and records before reading frames. With the option
    // button's size zero, the add-item button ends where the option button did.
    header->setNeedsLayout(true);
    tester.record();
    EXPECT_EQ(header->optionButton->frame().size, CoreGraphics::CGSize{});
    EXPECT_EQ(header->addItemButton->frame().maxX(), 598) << "the add-item button takes the options button's place";
}

TEST_F(ActionableTableHeaderViewTest, aTableNarrowerThanItsClipViewKeepsTheButtonsAtItsOwnEnd)
{
    // Two columns of 100 make the header 200 wide, narrower than the 400 in sight. The buttons
    // then end 2 points in from the header's own end, 198, rather than from the clip view's end.
    for (const auto& column : table->tableColumns())
        column->setWidth(100);
    header->setNeedsLayout(true);
    tester.record();
    EXPECT_EQ(header->frame().width(), 200);
    EXPECT_EQ(header->optionButton->frame().maxX(), 198);
}

TEST_F(ActionableTableHeaderViewTest, anotherScrollViewScrollingDoesNotTakeBackAPendingLayout)
{
    // The table's own scroll marks the header for layout. The later scroll of the other view must
    // leave that mark, and the final record honours it with 598.
    scrollSideways(*scrollView, -200);
    EXPECT_TRUE(header->needsLayout()) << "its own table's scroll asks for a layout";
    scrollSideways(*other, -50);
    EXPECT_TRUE(header->needsLayout()) << "another clip view's scroll leaves the request standing";
    tester.record();
    EXPECT_EQ(header->optionButton->frame().maxX(), 598);
}

} // namespace
} // namespace Lintel
