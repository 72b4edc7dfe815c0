#pragma once

#include "Lintel/Tables/StyledTextField.h"

#include "AppKit/NSImage.h"
#include "Foundation/FatalError.h"
#include "Foundation/MainActor.h"

#include <algorithm>
#include <concepts>
#include <string_view>

namespace Lintel {

// What the three labels share: a styled field of the base class whose cell is always of the
// label's own cell class, with the insets of that class's style. Its cell setter also takes none
// (leaving a label without a cell, which then draws nothing and keeps the inherited insets and
// size); any other cell stops the process. Each entry point checks that it runs on the main
// thread, citing the label's source file. Main thread.
template <std::derived_from<StyledTextField> Base, std::derived_from<StyledTextFieldCell> Cell>
class StyledLabel : public Base {
public:
    explicit StyledLabel(std::string_view sourceFile) : sourceFile(sourceFile) {}

    void initWithFrame(CoreGraphics::CGRect frame) override
    {
        Foundation::MainActor::assertIsolated(sourceFile);
        Base::initWithFrame(frame);
    }

    AppKit::NSCellClass cellClass() const override
    {
        Foundation::MainActor::assertIsolated(sourceFile);
        return AppKit::NSCellClass::of<Cell>();
    }

    void setCell(std::shared_ptr<AppKit::NSCell> cell) override
    {
        Foundation::MainActor::assertIsolated(sourceFile);
        if (cell && dynamic_cast<Cell*>(cell.get()) == nullptr)
            Foundation::fatalError("a label takes only a cell of its own class, or none");
        this->setAnyCell(std::move(cell));
    }

    AppKit::NSEdgeInsets alignmentRectInsets() const override
    {
        Foundation::MainActor::assertIsolated(sourceFile);
        if (dynamic_cast<const Cell*>(this->cell().get()) != nullptr)
            return Cell::style()->alignmentRectInsets();
        return Base::alignmentRectInsets();
    }

    CoreGraphics::CGSize intrinsicContentSize() const override
    {
        Foundation::MainActor::assertIsolated(sourceFile);
        CoreGraphics::CGSize size = Base::intrinsicContentSize();
        const auto* cell = dynamic_cast<const Cell*>(this->cell().get());
        if (!this->isBezeled() || cell == nullptr)
            return size;
        const auto image = Cell::style()->bezelImageFor(cell->controlState());
        if (!image)
            return size;
        const AppKit::NSEdgeInsets insets = alignmentRectInsets();
        return {std::max(size.width, image->size().width) - (insets.left + insets.right),
                std::max(size.height, image->size().height) - (insets.top + insets.bottom)};
    }

private:
    std::string_view sourceFile;
};

} // namespace Lintel
