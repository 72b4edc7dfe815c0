/*
 * Checks ValidatingTextField and ValidatingPropertiesField. The message popover shows while the
 * field has focus and a message is set, follows typing, fits its text and closes when focus
 * leaves. An invalid field draws the error bezel, or, when selected, a ring in the invalid colour.
 * The properties field lays out its text field, and an optional icon, centred in its own bounds.
 * Each fixture adds the field under test and a StyledTextField to click away to.
 */
#include "Lintel/Tables/tests/TextFieldWindow.h"

#include "Lintel/Extensions/ViewHierarchy.h"
#include "Lintel/Styles/LTImagesAK.h"
#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/Styles.h"
#include "Lintel/Tables/ValidatingPropertiesField.h"
#include "Lintel/Tables/ValidatingTextField.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using AppKit::NSEventSpecialKey;
using CoreGraphics::CGRect;
using CoreGraphics::CGRecordedCall;

class ValidatingFields : public TextFieldWindow {
protected:
    void SetUp() override
    {
        tester.content().addSubview(field);
        tester.content().addSubview(other);
    }
    // The popover of the field's popover controller. It is dereferenced, so the controller must
    // already hold one.
    const SimpleTextViewPopover& popover() const { return *field->popoverController().popover(); }

    std::shared_ptr<ValidatingTextField> field = AppKit::make<ValidatingTextField>(CGRect{{20, 60}, {160, 22}});
    std::shared_ptr<StyledTextField> other = AppKit::make<StyledTextField>(CGRect{{20, 150}, {160, 22}});
};

TEST_F(ValidatingFields, theMessageShowsWhileFocusedWhateverTheValidityAndGoesWithTheFocus)
{
    struct Row {
        const char* name;
        bool valid;
        std::optional<std::string> message;
        bool shown;
    };
    const Row rows[] = {
        {"invalid with a message", false, "Too long", true},
        {"valid with a message", true, "Heads up", true},
        {"invalid without a message", false, std::nullopt, false},
    };
    // The rows run on one field, so each row must leave the popover closed for the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        field->setValid(row.valid);
        field->setMessage(row.message);
        tester.click(*field);
        EXPECT_EQ(popover().isShown(), row.shown);
        if (row.shown) {
            EXPECT_EQ(popover().contentTextField()->stringValue(), *row.message);
            // The popover is positioned on the field itself.
            EXPECT_EQ(popover().currentPositioningView(), field.get());
            // Max y of the flipped field is its bottom edge: the popover hangs below it.
            const CGRect fieldOnScreen = tester.window().convertToScreen(field->convert(field->bounds(), nullptr));
            // The top of the popover's window meets the field's bottom edge on screen.
            EXPECT_DOUBLE_EQ(popover().window()->frame().maxY(), fieldOnScreen.minY());
        }
        // Clicking the other field moves the focus, which must close the popover and clear its
        // positioning view.
        tester.click(*other);
        EXPECT_FALSE(popover().isShown()) << "closed as the focus left";
        EXPECT_EQ(popover().currentPositioningView(), nullptr);
    }
}

TEST_F(ValidatingFields, typingUpdatesTheMessageAndThePopoverFitsItsText)
{
    field->setMessage("Short");
    tester.click(*field);
    const CoreGraphics::CGSize before = popover().contentSize();
    // The text field fills the popover less its padding of 10 by 6: nothing of the text is cut.
    const auto text = popover().contentTextField();
    EXPECT_EQ(text->frame(), (CGRect{{10, 6}, text->intrinsicContentSize()}));
    // The popover's size is the text's intrinsic size plus 10 on each side and 6 at top and
    // bottom.
    EXPECT_EQ(before, (CoreGraphics::CGSize{text->intrinsicContentSize().width + 20, text->intrinsicContentSize().height + 12}));

    const CoreGraphics::CGPoint origin = popover().window()->frame().origin;
    // The new message is checked after a keystroke in the field.
    field->setMessage("A much longer message");
    tester.type("x");
    EXPECT_EQ(text->stringValue(), "A much longer message");
    EXPECT_GT(popover().contentSize().width, before.width) << "grown to the new text";
    // Resized in place, keeping its window origin.
    EXPECT_EQ(popover().window()->frame().origin, origin) << "where it was";
    EXPECT_EQ(text->frame().size, text->intrinsicContentSize());

    // With no message, the next keystroke must close the popover.
    field->setMessage(std::nullopt);
    tester.type("y");
    EXPECT_FALSE(popover().isShown());
}

TEST_F(ValidatingFields, anInvalidFieldShowsTheErrorBezel)
{
    field->setValid(false);
    // 128 is the amount the invalid row of the control state table adds.
    EXPECT_EQ(field->styledCell()->controlState().rawValue & 128, 128);
    // Adding it again moves it to the end of the content view's subviews.
    tester.content().addSubview(field); // in front, so its drawing comes last
    const auto images = imagesDrawn(tester.record());
    ASSERT_FALSE(images.empty());
    // The last image drawn belongs to the field in front.
    EXPECT_EQ(images.back(), "lui-textfield-error");
}

class PropertiesField : public TextFieldWindow {
protected:
    void SetUp() override
    {
        tester.content().addSubview(view);
        // The view is 24 high, taller than the text field, so the centring shows.
        view->setFrame({{20, 60}, {160, 24}});
        tester.content().addSubview(other);
    }
    const SimpleTextViewPopover& popover() const { return *view->popoverController().popover(); }

    std::shared_ptr<ValidatingPropertiesField> view = ValidatingPropertiesField::make();
    std::shared_ptr<StyledTextField> other = AppKit::make<StyledTextField>(CGRect{{20, 150}, {160, 22}});
};

TEST_F(PropertiesField, itsFieldIsCentredAndTheViewIsSelectedWhileTheFieldHasTheFocusAndShowsTheMessageAbove)
{
    const CGRect field = view->textField()->frame();
    EXPECT_EQ(field.minX(), 0);
    EXPECT_EQ(field.maxX(), 160);
    EXPECT_LT(field.height(), 24) << "at its own height";
    // A midY of 12 is the middle of the 24-high view.
    EXPECT_DOUBLE_EQ(field.midY(), 12) << "centred, as beside an icon";
    view->setMessage("Needs a number");
    tester.click(*view);
    EXPECT_TRUE(view->isSelected());
    ASSERT_TRUE(popover().isShown());
    const CGRect viewOnScreen = tester.window().convertToScreen(view->convert(view->bounds(), nullptr));
    // The popover hangs above the view, with its bottom on the view's top.
    EXPECT_DOUBLE_EQ(popover().window()->frame().minY(), viewOnScreen.maxY()) << "unflipped: max y is the top";
    tester.click(*other);
    EXPECT_FALSE(view->isSelected());
    EXPECT_FALSE(popover().isShown());
}

TEST_F(PropertiesField, drawsItsBezelAndRingBySelectionAndValidity)
{
    struct Row {
        bool selected;
        bool valid;
        const char* image;
        std::optional<CoreGraphics::CGColor> ring;
    };
    const auto highlight = AppKit::NSColor::named(ColorResources::highlightSystem())->cgColor();
    const auto invalid = Styles::Control::invalidFocusRingColor()->cgColor();
    // Unselected and invalid draws the error bezel without a ring. Selected draws the normal bezel
    // with a ring coloured by validity.
    const Row rows[] = {
        {false, true, "lui-textfield", std::nullopt},
        {false, false, "lui-textfield-error", std::nullopt},
        {true, true, "lui-textfield", highlight},
        {true, false, "lui-textfield", invalid},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "selected " << row.selected << ", valid " << row.valid);
        // Unselected rows press escape so the view loses focus.
        if (row.selected)
            tester.click(*view);
        else
            tester.press("\x1b");
        // This first record draws and clears any pending display, so needsDisplay after setValid
        // can only come from setValid.
        tester.record();
        view->setValid(row.valid);
        EXPECT_TRUE(view->needsDisplay()) << "the validity shows in the view's own drawing";
        const auto recorded = tester.record();
        EXPECT_EQ(imagesDrawn(recorded).front(), row.image);
        const auto strokes = calls(recorded, CGRecordedCall::Kind::stroke);
        if (row.ring) {
            ASSERT_EQ(strokes.size(), 1u);
            EXPECT_EQ(strokes[0]->color, *row.ring);
        } else {
            EXPECT_TRUE(strokes.empty());
        }
    }
}

class PropertiesFieldWithIcon : public TextFieldWindow {
protected:
    void SetUp() override
    {
        tester.content().addSubview(view);
        view->setFrame({{20, 60}, {160, 30}});
        tester.content().addSubview(other);
    }

    // Made with an icon image: the tracking slider's cursor image.
    std::shared_ptr<ValidatingPropertiesField> view = ValidatingPropertiesField::make(LTImagesAK::trackingSliderCursor());
    std::shared_ptr<StyledTextField> other = AppKit::make<StyledTextField>(CGRect{{20, 150}, {160, 22}});
};

TEST_F(PropertiesFieldWithIcon, putsAContinuousIconAtTheLeftAndTheFieldBesideItBothCentred)
{
    EXPECT_FALSE(ValidatingPropertiesField::make()->icon());
    ASSERT_TRUE(view->icon());
    EXPECT_EQ(view->icon()->image(), LTImagesAK::trackingSliderCursor());
    EXPECT_TRUE(view->icon()->isContinuous());
    // The icon is 14 x 24 and 3 points in; in the 30-high view, (30 - 24) / 2 = 3.
    EXPECT_EQ(view->icon()->frame(), (CGRect{{3, 3}, {14, 24}}));
    const CGRect field = view->textField()->frame();
    // 3 of inset, 14 of icon and an 8-point gap make 25.
    EXPECT_DOUBLE_EQ(field.minX(), 3 + 14 + 8);
    EXPECT_DOUBLE_EQ(field.maxX(), 160 - 3);
    EXPECT_DOUBLE_EQ(field.midY(), 15);
    EXPECT_EQ(field.height(), view->textField()->intrinsicContentSize().height);

    view->setFrame({{20, 60}, {200, 40}});
    // In a 40-high view, (40 - 24) / 2 = 8.
    EXPECT_EQ(view->icon()->frame(), (CGRect{{3, 8}, {14, 24}})) << "follows the view";
    EXPECT_DOUBLE_EQ(view->textField()->frame().maxX(), 200 - 3);
}

TEST_F(PropertiesFieldWithIcon, aClickOnTheIconGivesTheTextFieldTheKeyboard)
{
    view->setMessage("Needs a number");
    tester.click(*other);
    ASSERT_FALSE(view->isSelected());
    // The click lands on the icon, not on the field.
    tester.click(*view->icon());
    EXPECT_TRUE(isFirstResponder(*view->textField()));
    EXPECT_TRUE(view->isSelected());
    EXPECT_TRUE(view->popoverController().popover()->isShown()) << "the message shows with the focus";
    tester.type("7");
    EXPECT_EQ(view->textField()->stringValue(), "7") << "typing goes to the field";
}

} // namespace
} // namespace Lintel
