/*
 * Tests LintelSettings layout: labels right-aligned in a column whose width comes from a
 * LintelSettingsConfig in the environment, content starting 8 after that column, wrapping of long
 * labels, stacking of a section's controls, dividers, and the fallback when no config is present.
 * The fixture hosts the form 300 wide in a 400 by 300 host and keeps the config as a shared
 * pointer, so a test can change the label width and settle the tester to see the new layout.
 * Helpers find frames by walking up from a label's or marker's Text node, and read drawn lines
 * from recorded text calls.
 */
#include "CoreGraphics/CGRecordingContext.h"
#include "CoreGraphics/testing/FixedTextMetrics.h"
#include "Lintel/SwiftUI/LintelSettings.h"
#include "Lintel/SwiftUI/LintelSettingsDivider.h"
#include "Lintel/SwiftUI/LintelSettingsSection.h"

#include "Foundation/SystemLog.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/testing/HostingTester.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Lintel {
namespace {

using namespace SwiftUI;

// A marker of a fixed size; its frame is found by its name.
View box(const std::string& name, CGFloat width, CGFloat height) { return Text(name).frame(width, height); }

// Settings 300 wide with a label column of 80, centred in a host 400 wide: the form's inside
// starts at x 70, its content column at 70 + 80 + 8.
class LintelSettingsTest : public ::testing::Test {
protected:
    // The host is 400 wide and the form 300, so centring leaves 50 on each side… the inside starts
    // at 70 as the comment above gives it.
    static constexpr CGFloat insideX = 70;
    // 70 + 80 + 8 = 158, the x where every section's content starts with a label width of 80.
    static constexpr CGFloat contentX = insideX + 80 + 8;

    void host(std::vector<View> content)
    {
        // Each call replaces any earlier tester, so a test can host twice; the config reaches the
        // sections through the environment.
        tester.emplace(View(LintelSettings(300, std::move(content))).environment(config), CGSize{400, 300});
    }
    // The marker's frame is its Text's parent, the fixed-size frame from box(), since the Text
    // alone may be narrower than the size asked for.
    CGRect marker(const std::string& name) const { return tester->findText(name)->node->parent()->frameInHost(); }
    // The label column: the frame around the label's row of spacer and text.
    CGRect labelColumn(const std::string& label) const
    {
        return tester->findText(label)->node->parent()->parent()->frameInHost();
    }

    // Where the lines of a label are drawn, in the host's space, top to bottom: each from the
    // start of its baseline to the end of its advance.
    std::vector<CGRect> drawnLines(const std::string& label) const
    {
        std::vector<CGRect> lines;
        // Keeps text calls whose run is part of the label, so each wrapped fragment of the label
        // counts as one line.
        for (const CoreGraphics::CGRecordedCall& call : tester->record()) {
            if (call.kind != CoreGraphics::CGRecordedCall::Kind::text || label.find(call.text.text) == std::string::npos)
                continue;
            const CoreGraphics::CGTextMetrics metrics = CoreGraphics::measure(call.text);
            const CGPoint start = call.point.applying(call.ctm);
            // The end is worked out before the transform, so min and abs below still give a proper
            // rectangle if the transform flips x.
            const CGPoint end = CGPoint{call.point.x + metrics.width, call.point.y}.applying(call.ctm);
            // The top is the baseline less the ascent; the height is ascent plus descent.
            lines.push_back(CGRect{{std::min(start.x, end.x), start.y - metrics.ascent}, {std::abs(end.x - start.x), metrics.ascent + metrics.descent}});
        }
        return lines;
    }

    // Declared before config and tester, so it is built before any view is hosted and destroyed
    // only after the tester is gone.
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    // A label column 80 wide, the width insideX and contentX are worked out from.
    std::shared_ptr<LintelSettingsConfig> config = std::make_shared<LintelSettingsConfig>(80);
    // Empty until host() builds it with the test's sections.
    std::optional<HostingTester> tester;
};

TEST_F(LintelSettingsTest, rightAlignsLabelsInAColumnOfTheConfiguredWidthWhateverTheirLength)
{
    host({LintelSettingsSection("Name", {box("one", 40, 20)}), LintelSettingsSection("A much longer label", {box("two", 40, 20)})});
    for (const char* label : {"Name", "A much longer label"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(labelColumn(label).minX(), insideX);
        EXPECT_EQ(labelColumn(label).width(), 80);
    }
    // A label's right edge sits on the column's right edge, whatever its length.
    EXPECT_EQ(tester->findText("Name")->frame.maxX(), insideX + 80);
    EXPECT_EQ(marker("one").minX(), contentX);
    EXPECT_EQ(marker("two").minX(), contentX) << "a long label does not push its content along";
}

TEST_F(LintelSettingsTest, aLabelLongerThanItsColumnWrapsInsideItAndItsRowGrowsToHoldIt)
{
    host({LintelSettingsSection("A long label for output", {box("slider", 60, 20)}), LintelSettingsSection("Next", {box("next", 40, 20)})});
    const std::vector<CGRect> lines = drawnLines("A long label for output");
    // The label does not fit in 80 points, so it must break into at least two lines.
    ASSERT_GE(lines.size(), 2u) << "wrapped";
    for (std::size_t index = 0; index < lines.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_GE(lines[index].minX(), insideX) << "drawn inside the label column";
        EXPECT_LE(lines[index].maxX(), insideX + 80);
        if (index > 0) {
            // The small tolerance allows for rounding in the mapped line positions.
            EXPECT_GE(lines[index].minY(), lines[index - 1].maxY() - 1e-9) << "one line under the other";
        }
    }
    EXPECT_EQ(marker("slider").minX(), contentX);
    // The row grows with the wrapped label, so the next section starts below its last line.
    EXPECT_GE(marker("next").minY(), lines.back().maxY()) << "the next row starts below the label's last line";
}

TEST_F(LintelSettingsTest, stacksASectionsControlsAtTheLeadingEdgeEachAtItsOwnWidthFourApart)
{
    host({LintelSettingsSection("Tone", {box("a", 40, 10), box("b", 90, 20), box("c", 60, 10)})});
    const CGRect a = marker("a");
    const CGRect b = marker("b");
    const CGRect c = marker("c");
    // Each control keeps its own width and starts at the content column; each one starts 4 below
    // the one before.
    EXPECT_EQ(a, (CGRect{{contentX, a.minY()}, {40, 10}}));
    EXPECT_EQ(b, (CGRect{{contentX, a.maxY() + 4}, {90, 20}}));
    EXPECT_EQ(c, (CGRect{{contentX, b.maxY() + 4}, {60, 10}}));
    // The label lines up with the top of the first control, not the middle of the stack.
    EXPECT_EQ(tester->findText("Tone")->frame.minY(), a.minY()) << "the label at the top of its controls";
}

TEST_F(LintelSettingsTest, aNewLabelWidthMovesTheContentOfEverySection)
{
    host({LintelSettingsSection("Name", {box("one", 40, 20)}), LintelSettingsSection("Size", {box("two", 40, 20)})});
    // Changing the shared config and settling is enough; the sections are not hosted again.
    config->setLabelWidth(120);
    tester->settle();
    // 120 − 80 moves every section's content 40 further right.
    EXPECT_EQ(marker("one").minX(), contentX + 40);
    EXPECT_EQ(marker("two").minX(), contentX + 40);
    EXPECT_EQ(labelColumn("Size").width(), 120);
}

TEST_F(LintelSettingsTest, aDividerIsASectionOfItsOwnInsetSixteenAtTheSidesAndEightAboveAndBelow)
{
    host({LintelSettingsSection("Name", {box("one", 40, 20)}), LintelSettingsDivider(), LintelSettingsSection("Size", {box("two", 40, 20)})});
    // The divider is found as the only shape node in the tree.
    const std::optional<FoundView> divider =
        tester->find([](const detail::Node& node) { return node.info().role == detail::NodeInfo::Role::shape; });
    ASSERT_TRUE(divider);
    const CGFloat sectionSpacing = 20;
    // Its top is the previous section's bottom plus the 20 between sections plus 8 of inset, it
    // starts 16 in from the inside edge, and it is 1 high.
    EXPECT_EQ(divider->frame, (CGRect{{insideX + 16, marker("one").maxY() + sectionSpacing + 8}, {300 - 40 - 32, 1}}));
    EXPECT_EQ(marker("two").minY(), divider->frame.maxY() + 8 + sectionSpacing);
}

TEST(LintelSettingsSection, withoutAConfigurationGivesItsLabelItsOwnWidthAndSaysSo)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    std::vector<std::string> log;
    // Log lines are captured only while the tester is built, and the previous sink is put back so
    // other tests' logging is not collected.
    const Foundation::SystemLogSink before = Foundation::setSystemLogSink([&](std::string_view line) { log.emplace_back(line); });
    HostingTester tester(LintelSettings(300, {LintelSettingsSection("Name", {box("one", 40, 20)}),
                                              LintelSettingsSection("Size", {box("two", 40, 20)})}),
                         {400, 300});
    Foundation::setSystemLogSink(before);

    const FoundView label = *tester.findText("Name");
    // With no config the label starts at the form's inside edge, 70, just as with one.
    EXPECT_EQ(label.frame.minX(), 70);
    // Content starts 8 after the label's own right edge, so each section's column width depends on
    // its label.
    EXPECT_EQ(tester.findText("one")->node->parent()->frameInHost().minX(), label.frame.maxX() + 8);
    // Exactly one log line for two sections, so the missing config is reported once.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "LintelSettingsSection: no LintelSettingsConfig in the environment; labels take their own width"}));
}

} // namespace
} // namespace Lintel
