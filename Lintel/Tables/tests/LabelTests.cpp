/*
 * Tests the three styled label kinds: a text label, a table row label and a table group row label.
 * The tests check their cell types, font, colours when normal, disabled and selected, insets,
 * sizing and truncation, and which cells setCell accepts. Colours are compared as CGColors. Some
 * are looked up by name in the bundle of the grey 50% resource, the others through colour
 * resources.
 */
#include "Lintel/Tables/tests/TextFieldWindow.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Tables/StyledTableGroupRowLabel.h"
#include "Lintel/Tables/StyledTableRowLabel.h"
#include "Lintel/Tables/StyledTextLabel.h"

#include "AppKit/NSFont.h"

#include <gtest/gtest.h>

#include <functional>

namespace Lintel {
namespace {

using CoreGraphics::CGRect;

// One row per label kind. Each gives how to make the label, the exact cell type it should get,
// whether its digits are monospaced, and its enabled and disabled text colours by name.
struct LabelKind {
    const char* name;
    std::function<std::shared_ptr<StyledTextField>()> make;
    const std::type_info& cellType;
    bool monospacedDigits;
    std::string textColor;
    std::string disabledColor;
};

std::shared_ptr<AppKit::NSColor> asset(const Foundation::ColorResource& resource) { return AppKit::NSColor::named(resource); }

class Labels : public TextFieldWindow {};

TEST_F(Labels, eachKindHasItsCellFontColoursAndInsets)
{
    const LabelKind kinds[] = {
        {"text label", [] { return AppKit::make<StyledTextLabel>(CGRect{{0, 0}, {100, 16}}); }, typeid(StyledTextLabelCell), false,
         "Grey 60%", "Grey 30%"},
        {"table row label", [] { return AppKit::make<StyledTableRowLabel>(CGRect{{0, 0}, {100, 16}}); },
         typeid(StyledTableRowLabelCell), true, "Grey 70%", "Grey 40%"},
        {"table group row label", [] { return AppKit::make<StyledTableGroupRowLabel>(CGRect{{0, 0}, {100, 16}}); },
         typeid(StyledTableGroupRowLabelCell), false, "Grey 50%", "Grey 40%"},
    };
    const auto colorNamed = [](const std::string& name) {
        // Names are looked up in the bundle that the grey50 resource belongs to.
        return AppKit::NSColor::named(name, *ColorResources::grey50().bundle)->cgColor();
    };
    for (const LabelKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto label = kind.make();
        ASSERT_TRUE(label->cell());
        // typeid through the pointer compares the cell's dynamic type exactly, not any of its
        // bases.
        EXPECT_EQ(typeid(*label->cell()), kind.cellType);
        const auto font = label->font();
        EXPECT_EQ(font->pointSize(), 10);
        EXPECT_EQ(font->weightValue(), 400);
        EXPECT_EQ(font->hasMonospacedDigits(), kind.monospacedDigits);
        EXPECT_EQ(label->alignmentRectInsets(), (AppKit::NSEdgeInsets{2, 2, 2, 2}));
        auto* cell = label->styledCell();
        EXPECT_EQ(cell->classStyle()->textColorFor(cell->controlState())->cgColor(), colorNamed(kind.textColor));
        label->setEnabled(false);
        EXPECT_EQ(cell->classStyle()->textColorFor(cell->controlState())->cgColor(), colorNamed(kind.disabledColor));
        label->setEnabled(true);
        label->setSelected(true);
        // Once selected, every kind uses grey100, whatever its own colour.
        EXPECT_EQ(cell->classStyle()->textColorFor(cell->controlState())->cgColor(), asset(ColorResources::grey100())->cgColor());
        // There are no bezel images, so a label draws only its text.
        EXPECT_TRUE(cell->classStyle()->bezelImages().empty());
    }
}

TEST_F(Labels, aSelectedRowLabelDrawsInTheSelectedColourAtItsNextDrawing)
{
    const auto label = AppKit::make<StyledTableRowLabel>(CGRect{{0, 0}, {100, 16}});
    label->setStringValue("42");
    tester.content().addSubview(label);
    // The first text call of a fresh recording gives the colour the label draws with.
    const auto textColour = [&] { return calls(tester.record(), CoreGraphics::CGRecordedCall::Kind::text).at(0)->color; };
    EXPECT_EQ(textColour(), asset(ColorResources::grey70())->cgColor());
    label->setSelected(true);
    EXPECT_EQ(textColour(), asset(ColorResources::grey100())->cgColor());
}

TEST_F(Labels, tableLabelsAreAsWideAsTheirTextLikeAPlainWidthResizingField)
{
    const auto label = AppKit::make<StyledTableRowLabel>(CGRect{{0, 0}, {20, 16}});
    const auto plain = AppKit::make<WidthResizingTextField>(CGRect{{0, 0}, {20, 16}});
    for (const auto& field : {std::static_pointer_cast<StyledTextField>(label), std::static_pointer_cast<StyledTextField>(plain)}) {
        field->setBezeled(false);
        field->setStringValue("1234567890");
    }
    EXPECT_EQ(label->intrinsicContentSize(), plain->intrinsicContentSize());
    // The label reports the same width a plain WidthResizingTextField does for the same text, 60
    // here, not its 20-point frame.
    EXPECT_DOUBLE_EQ(label->intrinsicContentSize().width, 60);
}

TEST_F(Labels, tableLabelsNarrowerThanTheirTextEndItInAnEllipsis)
{
    const std::pair<const char*, std::shared_ptr<StyledTextField>> labels[] = {
        {"row", AppKit::make<StyledTableRowLabel>(CGRect{{0, 0}, {40, 16}})},
        {"group row", AppKit::make<StyledTableGroupRowLabel>(CGRect{{0, 40}, {40, 16}})},
    };
    for (const auto& [name, label] : labels) {
        SCOPED_TRACE(name);
        label->setBezeled(false);
        label->setStringValue("Preset 300");
        tester.content().addSubview(label);
        const auto recorded = tester.record();
        const auto texts = calls(recorded, CoreGraphics::CGRecordedCall::Kind::text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text.text, "Prese\u2026") << "the 60 points of text in the 40 inside the insets";
        // Each label is removed after its check, so the next recording holds a single text call.
        label->removeFromSuperview();
    }
}

TEST_F(Labels, setCellClassLeavesNewLabelsWithTheirOwnCellAndNoCellIsAccepted)
{
    // Even with the class set to StyledTextFieldCell, a label made afterwards still gets its own
    // StyledTextLabelCell.
    StyledTextLabel::setCellClass(AppKit::NSCellClass::of<StyledTextFieldCell>());
    const auto label = AppKit::make<StyledTextLabel>(CGRect{{0, 0}, {100, 16}});
    // Setting the class to NSTextFieldCell leaves a plain NSTextField with its default cell, and
    // the existing label keeps its cell.
    StyledTextLabel::setCellClass(AppKit::NSCellClass::of<AppKit::NSTextFieldCell>());
    EXPECT_EQ(typeid(*AppKit::make<AppKit::NSTextField>(CGRect{})->cell()), typeid(AppKit::NSTextFieldCell));
    EXPECT_EQ(typeid(*label->cell()), typeid(StyledTextLabelCell));

    // Without a cell a label keeps the inherited insets and draws nothing, and focus still works.
    label->setCell(nullptr);
    EXPECT_EQ(label->cell(), nullptr);
    EXPECT_EQ(label->alignmentRectInsets(), AppKit::NSEdgeInsets{});
    tester.content().addSubview(label);
    for (const auto& call : tester.record())
        EXPECT_EQ(call.kind, CoreGraphics::CGRecordedCall::Kind::clip) << call.description();
    tester.click(*label);
    // Clicking a label that has no cell does not select it.
    EXPECT_FALSE(label->isSelected());
}

TEST(LabelsDeathTest, aLabelTakesNoCellOfAnotherClass)
{
    useBuiltApplicationAsMainBundle();
    const auto label = AppKit::make<StyledTableRowLabel>(CGRect{});
    // A StyledTextFieldCell is not the row label's own cell class, so setCell stops the process
    // with a message containing "own class".
    EXPECT_DEATH(label->setCell(AppKit::makeTextCell<StyledTextFieldCell>()), "own class");
}

} // namespace
} // namespace Lintel
