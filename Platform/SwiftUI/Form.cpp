#include "SwiftUI/Form.h"

#include "SwiftUI/HStack.h"
#include "SwiftUI/LabeledContent.h"
#include "SwiftUI/Section.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/detail/ViewList.h"

#include <limits>

namespace SwiftUI {

namespace {

constexpr CGFloat formInset = 20;
constexpr CGFloat sectionSpacing = 20;
constexpr CGFloat rowSpacing = 8;
constexpr CGFloat labelSpacing = 8;

class SectionDescription final : public detail::ViewListDescription {
public:
    using ViewListDescription::ViewListDescription;
};

// Gathers a form's rows into its sections: each Section's rows, and each run of rows outside one.
class SectionGathering {
public:
    void add(const View& view)
    {
        if (dynamic_cast<const SectionDescription*>(view.description().get())) {
            endLooseRows();
            std::vector<View> rows;
            for (auto& [key, row] : detail::openViewList(view))
                rows.push_back(std::move(row));
            sections.push_back(section(std::move(rows)));
        } else if (const auto* list = dynamic_cast<const detail::ViewListDescription*>(view.description().get())) {
            for (const auto& [key, item] : list->views)
                add(item);
        } else {
            looseRows.push_back(view);
        }
    }

    std::vector<View> finish()
    {
        endLooseRows();
        return std::move(sections);
    }

private:
    static View section(std::vector<View> rows)
    {
        for (View& row : rows)
            row = row.frame({.maxWidth = std::numeric_limits<CGFloat>::infinity(),
                             .alignment = {HorizontalAlignment::leading, VerticalAlignment::center}});
        return VStack(HorizontalAlignment::leading, rowSpacing, std::move(rows));
    }

    void endLooseRows()
    {
        if (!looseRows.empty())
            sections.push_back(section(std::move(looseRows)));
        looseRows.clear();
    }

    std::vector<View> sections;
    std::vector<View> looseRows;
};

View formLayout(std::vector<View> content)
{
    SectionGathering gathering;
    for (const View& view : content)
        gathering.add(view);
    return VStack(HorizontalAlignment::leading, sectionSpacing, gathering.finish()).padding(formInset);
}

} // namespace

Form::Form(std::vector<View> content)
    : View(formLayout(std::move(content)))
{}

Section::Section(std::vector<View> content)
    : View(std::make_shared<const SectionDescription>(detail::keyedByPlace(std::move(content))))
{}

LabeledContent::LabeledContent(View content, View label)
    : View(HStack(VerticalAlignment::top, labelSpacing, {std::move(label), std::move(content)}))
{}

} // namespace SwiftUI
