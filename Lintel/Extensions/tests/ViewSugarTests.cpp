#include "Lintel/Extensions/ViewHierarchy.h"
#include "Lintel/Extensions/ViewLayout.h"
#include "Lintel/Extensions/XiblessVC.h"
#include "Lintel/Extensions/XiblessView.h"

#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using AppKit::NSLayoutConstraintOrientation;
using AppKit::NSView;

TEST(PinEdges, withoutAViewMakesNoConstraintAndLeavesAutoresizingAlone)
{
    NSView view;
    pinEdges(view, nullptr, {1, 2, 3, 4});
    EXPECT_TRUE(view.constraints().empty());
    EXPECT_TRUE(view.translatesAutoresizingMaskIntoConstraints());
}

TEST(PinEdges, insetsEachEdgeInwardsSoTheSuperviewPlacesTheView)
{
    NSView superview(CGRect{{0, 0}, {200, 100}});
    const auto view = std::make_shared<NSView>();
    superview.addSubview(view);
    pinEdges(*view, &superview, {.top = 5, .left = 10, .bottom = 30, .right = 20});
    EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());
    ASSERT_EQ(view->constraints().size(), 4u);
    superview.layout();
    EXPECT_EQ(view->frame(), (CGRect{{10, 30}, {170, 65}}));
}

TEST(ChainKeyViews, closesTheLoopFromTheLastViewToTheFirst)
{
    const auto a = std::make_shared<NSView>();
    const auto b = std::make_shared<NSView>();
    const auto c = std::make_shared<NSView>();
    chainKeyViews({a, b, c});
    EXPECT_EQ(a->nextKeyView(), b);
    EXPECT_EQ(b->nextKeyView(), c);
    EXPECT_EQ(c->nextKeyView(), a);

    chainKeyViews({a});
    EXPECT_EQ(a->nextKeyView(), a) << "a single view follows itself";
    chainKeyViews({});
}

TEST(Subviews, listsEveryMatchingDirectSubviewBeforeAnyDeeperMatch)
{
    NSView root;
    const auto first = makeView(CGRect{}, "match");
    const auto deep = makeView(CGRect{}, "match");
    const auto middle = makeView(CGRect{}, "other");
    const auto last = makeView(CGRect{}, "match");
    root.addSubview(first);
    root.addSubview(middle);
    root.addSubview(last);
    middle->addSubview(deep);
    const auto isMatch = [](const NSView& view) { return view.identifier() == "match"; };

    EXPECT_EQ(subviews(root, isMatch), (std::vector<std::shared_ptr<NSView>>{first, last, deep}));
    EXPECT_EQ(firstSubview(root, isMatch), first);
    EXPECT_EQ(firstSubview(root, [](const NSView&) { return false; }), nullptr);
    EXPECT_EQ(firstAncestor(*deep, isMatch), nullptr);
    EXPECT_EQ(firstAncestor(*deep, [](const NSView& view) { return view.identifier() == "other"; }), middle.get());
    EXPECT_EQ(firstAncestor<AppKit::NSTextField>(*deep), nullptr);

    removeAllSubviews(root);
    EXPECT_TRUE(root.subviews().empty());
    EXPECT_EQ(middle->superview(), nullptr);
}

TEST(IsFirstResponder, holdsForATextFieldWhileItsFieldEditorHasTheKeyboard)
{
    const auto window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {400, 300}});
    window->setContentView(std::make_shared<NSView>());
    const auto field = AppKit::make<AppKit::NSTextField>(CGRect{{10, 10}, {100, 22}});
    const auto plain = std::make_shared<NSView>();
    window->contentView()->addSubview(field);
    window->contentView()->addSubview(plain);
    EXPECT_FALSE(isFirstResponder(*field)) << "the window itself has the keyboard";
    EXPECT_FALSE(isFirstResponder(NSView())) << "no window";

    field->selectText();
    EXPECT_TRUE(isFirstResponder(*field));
    EXPECT_FALSE(isFirstResponder(*plain));

    window->makeFirstResponder(plain);
    EXPECT_TRUE(isFirstResponder(*plain));
    EXPECT_FALSE(isFirstResponder(*field));
}

TEST(OnePixel, isHalfAPointOnADoubleDensityScreenAndAPointOutsideAWindow)
{
    const auto window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {400, 300}});
    window->setContentView(std::make_shared<NSView>());
    EXPECT_EQ(onePixel(*window->contentView()), 1);
    window->setScreen(std::make_shared<AppKit::NSScreen>(CGRect{{0, 0}, {1000, 800}}, CGRect{{0, 0}, {1000, 800}}, 2));
    EXPECT_EQ(onePixel(*window->contentView()), 0.5);
    EXPECT_EQ(onePixel(NSView()), 1);
}

TEST(ViewFactories, makeSeparatorsSpacersAndConstraintPlacedViews)
{
    const auto line = separator();
    EXPECT_EQ(line->boxType(), AppKit::NSBoxType::separator);
    EXPECT_EQ(line->frame(), (CGRect{{0, 0}, {50, 1}}));

    const auto gap = spacer();
    EXPECT_EQ(gap->frame(), CGRect{});
    for (const auto orientation : {NSLayoutConstraintOrientation::horizontal, NSLayoutConstraintOrientation::vertical}) {
        EXPECT_EQ(gap->contentHuggingPriority(orientation), 50);
        EXPECT_EQ(gap->contentCompressionResistancePriority(orientation), 50);
    }

    EXPECT_FALSE(autoLayout<AppKit::NSBox>()->translatesAutoresizingMaskIntoConstraints());
    const auto named = makeView<AppKit::NSBox>({{1, 2}, {3, 4}}, "box");
    EXPECT_EQ(named->frame(), (CGRect{{1, 2}, {3, 4}}));
    EXPECT_EQ(named->identifier(), "box");

    nudgeBounds(*named);
    EXPECT_EQ(named->boundsRotation(), 0);
}

class LabelledView : public XiblessView {
    void setUp() override { addSubview(std::make_shared<NSView>()); }
};

TEST(Xibless, viewsAreSetUpWhenMadeAndControllersMakeTheirViewOnFirstUse)
{
    const auto plain = XiblessView::make();
    EXPECT_FALSE(plain->translatesAutoresizingMaskIntoConstraints());
    EXPECT_TRUE(plain->subviews().empty());
    const auto labelled = XiblessView::make<LabelledView>();
    EXPECT_EQ(labelled->subviews().size(), 1u);

    XiblessVC<AppKit::NSBox> controller;
    EXPECT_FALSE(controller.isViewLoaded());
    EXPECT_EQ(&controller.typedView(), controller.view().get());
    EXPECT_TRUE(controller.isViewLoaded());
}

} // namespace
} // namespace Lintel
