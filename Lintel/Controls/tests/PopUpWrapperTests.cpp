/*
 * Tests a StyledPopUpButtonWrapper hosted in an NSHostingView. A Chooser value holds the items,
 * the bound selection state, an optional label and an optional width, and its body wraps them in
 * the pop-up at a 160 by 22 frame. The fixture's show builds the hosting view on its first call
 * and afterwards only swaps in a new root view, so later calls test how the same pop-up takes an
 * update. settle runs the tester and lays out the subtree before anything is read. popUp() reads
 * the pop-up back from the hosting view, and choose() stands in for a click in the open menu.
 */
#include "ControlTesting.h"

#include "Lintel/Controls/StyledPopUpButtonWrapper.h"

#include "AppKit/NSApplication.h"
#include "SwiftUI/NSHostingView.h"
#include "SwiftUI/State.h"

namespace Lintel {
namespace {

using CoreGraphics::CGRect;
using Item = PopupItem<std::string>;

// The pop-up of a view that owns its selection, with a label and a width from outside.
struct Chooser {
    std::vector<Item> items;
    std::optional<std::string> label;
    std::optional<double> width;
    // The wrapper binds to this state's projected value, so a chosen item's value shows up as the
    // pop-up's new title.
    SwiftUI::State<std::string> selection;

    SwiftUI::View body() const
    {
        return SwiftUI::View(StyledPopUpButtonWrapper<std::string>(items, selection.projectedValue(), label, width)).frame(160, 22);
    }
};

// Separators become "---" so that a whole menu, dividers included, compares against one vector of
// strings.
std::vector<std::string> titles(const AppKit::NSMenu& menu)
{
    std::vector<std::string> names;
    for (const auto& item : menu.items())
        names.push_back(item->isSeparatorItem() ? "---" : item->title());
    return names;
}

class PopUpWrapper : public test::ControlTest {
protected:
    void show(Chooser chooser)
    {
        // Later calls replace only the root view, so the pop-up beneath sees an update rather than
        // being built from scratch.
        if (!hosting) {
            hosting = std::make_shared<SwiftUI::NSHostingView>(SwiftUI::View(chooser));
            tester.content().addSubview(hosting);
            hosting->setFrame({{0, 0}, {200, 60}});
        } else {
            hosting->setRootView(SwiftUI::View(chooser));
        }
        settle();
    }
    void settle()
    {
        tester.settle();
        hosting->layoutSubtreeIfNeeded();
    }
    // at(0) throws when there is no subview, and the reference dynamic_cast throws std::bad_cast
    // when the first subview is another type, so a wrong hierarchy fails the test.
    StyledPopUpButton& popUp() const { return dynamic_cast<StyledPopUpButton&>(*hosting->subviews().at(0)); }
    // Chooses the item as a click in the open menu does: its action goes to its target.
    void choose(const std::shared_ptr<AppKit::NSMenuItem>& item)
    {
        // The action is dereferenced without a check, so every item passed here must carry one.
        AppKit::NSApplication::shared()->sendAction(*item->action(), item->target(), item);
        settle();
    }

    std::shared_ptr<SwiftUI::NSHostingView> hosting;
};

TEST_F(PopUpWrapper, buildsTheMenuAroundItsDividersAndShowsTheSelectedValue)
{
    // The selection "b" matches the third menu item, at index 2, because the divider takes index
    // 1.
    Chooser chooser{{Item("a", "A"), Item::divider(), Item("b", "B")}, std::nullopt, std::nullopt, SwiftUI::State<std::string>("b")};
    show(chooser);
    EXPECT_EQ(titles(*popUp().menu()), (std::vector<std::string>{"A", "---", "B"}));
    EXPECT_EQ(popUp().indexOfSelectedItem(), 2);
    EXPECT_EQ(popUp().title(), "B");
    EXPECT_FALSE(popUp().autoenablesItems());
}

TEST_F(PopUpWrapper, showsAValueOfASubmenuWithoutAddingAnItemForIt)
{
    Item more(std::nullopt, "More");
    more.subMenu = std::vector<Item>{Item("x", "Deep X"), Item("y", "Deep Y")};
    show({{Item("a", "A"), more}, std::nullopt, std::nullopt, SwiftUI::State<std::string>("y")});
    // The selected value "y" is found inside More's submenu, so selectedItem is the submenu's row
    // while the top menu keeps its two items.
    EXPECT_EQ(titles(*popUp().menu()), (std::vector<std::string>{"A", "More"})) << "no phantom item for the title";
    EXPECT_EQ(popUp().selectedItem()->title(), "Deep Y");
    EXPECT_EQ(popUp().title(), "Deep Y");
    EXPECT_FALSE(popUp().menu()->items()[1]->submenu()->autoenablesItems());
}

TEST_F(PopUpWrapper, showsTheFirstOfEqualValuesAndMayShowADisabledOne)
{
    // Both items hold the value "a"; the first one wins even though it is disabled.
    Item disabled("a", "First", nullptr, false);
    show({{disabled, Item("a", "Second")}, std::nullopt, std::nullopt, SwiftUI::State<std::string>("a")});
    EXPECT_EQ(popUp().indexOfSelectedItem(), 0);
    EXPECT_FALSE(popUp().selectedItem()->isEnabled());
}

TEST_F(PopUpWrapper, writesAChosenValueAndRebuildsTheMenuAroundIt)
{
    Chooser chooser{{Item("a", "A"), Item("b", "B"), Item(std::nullopt, "Nothing")}, std::nullopt, std::nullopt,
                    SwiftUI::State<std::string>("a")};
    show(chooser);
    const auto before = popUp().menu()->items();
    // before[2] carries no value, so choosing it leaves "A" shown; the saved items are compared
    // later to show that choosing "b" replaced them.
    choose(before[2]);
    EXPECT_EQ(popUp().title(), "A") << "an item without a value writes nothing";
    choose(before[1]);
    EXPECT_EQ(popUp().title(), "B");
    EXPECT_NE(popUp().menu()->items()[1], before[1]) << "the menu was built afresh";
}

TEST_F(PopUpWrapper, takesANewLabelAtTheNextUpdateButKeepsItsFirstWidth)
{
    // After the second show the label follows the new value, but the fixed width stays at 120 even
    // though 90 was passed.
    Chooser chooser{{Item("a", "A")}, "Sort", 120, SwiftUI::State<std::string>("a")};
    show(chooser);
    EXPECT_EQ(popUp().styledCell()->label(), "Sort");
    EXPECT_EQ(popUp().fixedWidth(), 120);
    chooser.label = "Order";
    chooser.width = 90;
    show(chooser);
    EXPECT_EQ(popUp().styledCell()->label(), "Order");
    EXPECT_EQ(popUp().fixedWidth(), 120);
}

} // namespace
} // namespace Lintel
