/*
 * Checks what the hierarchy draws by recording its drawing calls and mapping each call's rect or
 * point through its own ctm into the hosting view's space, where the tests compare against frames
 * worked out by hand. DotBundle writes a small asset catalogue to a temporary folder for the image
 * tests, and `only` picks out the single call of one kind from a recording. Tests that measure
 * text keep a FixedTextMetrics object alive for their whole body, so "Hi" at 10 points is 12 by
 * 10.
 */
#include "CoreGraphics/testing/FixedTextMetrics.h"
#include "SwiftUI/Image.h"
#include "SwiftUI/RoundedRectangle.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/ZStack.h"
#include "SwiftUI/testing/HostingTester.h"

#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/Bundle.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace SwiftUI {
namespace {

using CoreGraphics::CGRecordedCall;

// A bundle in the temporary folder whose catalogue holds two 20 by 10 point images: "dot", a
// template image or not, and "pill", whose left and right 5 points are caps.
class DotBundle {
public:
    // Writes both JSON descriptions and both PNGs before opening the bundle, so the catalogue is
    // complete when it is opened.
    explicit DotBundle(bool isTemplate = false)
    {
        std::filesystem::create_directories(folder / "Assets");
        std::ofstream(folder / "Assets" / "dot.json")
            << (isTemplate ? R"({"size": [20, 10], "template": true})" : R"({"size": [20, 10]})");
        std::ofstream(folder / "Assets" / "pill.json") << R"({"size": [20, 10], "capInsets": [0, 5, 0, 5]})";
        // One pixel per point, so the 20 by 10 pixels match the 20 by 10 points in the JSON; the
        // same filled bitmap serves as both images.
        CoreGraphics::CGBitmapContext bitmap({20, 10}, 1);
        bitmap.fill({{0, 0}, {20, 10}});
        bitmap.writePNG((folder / "Assets" / "dot.png").string());
        bitmap.writePNG((folder / "Assets" / "pill.png").string());
        bundle = Foundation::Bundle::open(folder.path());
    }

    // Declared before `bundle`, so the folder exists when the constructor body writes into it and
    // outlives the bundle on destruction.
    const Testing::TemporaryFolder folder;
    std::shared_ptr<Foundation::Bundle> bundle;
};

// A second match only adds a test failure and the later call is kept; no match throws, so a test
// fails without reading through a null pointer.
const CGRecordedCall& only(const std::vector<CGRecordedCall>& calls, CGRecordedCall::Kind kind)
{
    const CGRecordedCall* found = nullptr;
    for (const CGRecordedCall& call : calls)
        if (call.kind == kind) {
            EXPECT_EQ(found, nullptr) << "more than one: " << call.description();
            found = &call;
        }
    if (found == nullptr)
        throw std::runtime_error("no such call");
    return *found;
}

// The ZStack is 20 by 10 and centred at (40, 45). The image, offset to x 50..70 and y 45..55,
// scales by 2 about the centre (50, 50) to (50, 40) with size 40 by 20. The text, centred at (44,
// 45), has its baseline at (44, 53), which scales to (38, 56).
TEST(Drawing, showsEachViewWhereItsEffectsPutItInTheHostsSpace)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    const DotBundle dots;
    HostingTester tester(ZStack({Image("dot", dots.bundle).offset(10, 0),
                                 Text("Hi").font(Font::system(10)).foregroundColor(Color(1, 0, 0)).opacity(0.5)})
                             .scaleEffect(2),
                         {100, 100});
    const std::vector<CGRecordedCall> calls = tester.record();

    const CGRecordedCall& image = only(calls, CGRecordedCall::Kind::image);
    EXPECT_EQ(image.imageName, "dot");
    EXPECT_EQ(image.rect.applying(image.ctm), (CGRect{{50, 40}, {40, 20}}));

    const CGRecordedCall& text = only(calls, CGRecordedCall::Kind::text);
    EXPECT_EQ(text.text.text, "Hi");
    EXPECT_EQ(text.text.fontSize, 10);
    EXPECT_EQ(text.color, CoreGraphics::CGColor(1, 0, 0, 1));
    // The opacity shows up as the call's alpha and leaves the colour's own alpha at 1.
    EXPECT_EQ(text.alpha, 0.5);
    EXPECT_EQ(text.point.applying(text.ctm), (CGPoint{38, 56})) << "the baseline, 8 points below the text's top, scaled";
}

TEST(Drawing, fillsABackgroundShapeOverTheContentsFrameBehindIt)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    // "Hi" is 12 by 10 at (44, 45) in the 100 by 100 host, and the shape's fill takes exactly that
    // frame.
    HostingTester tester(Text("Hi").font(Font::system(10)).background(RoundedRectangle(4).fill(Color(0, 0, 1))), {100, 100});
    const std::vector<CGRecordedCall> calls = tester.record();
    ASSERT_EQ(calls.size(), 2u);
    // The fill is recorded before the text, so the background is drawn behind it.
    EXPECT_EQ(calls[0].kind, CGRecordedCall::Kind::fill);
    EXPECT_EQ(calls[0].color, CoreGraphics::CGColor(0, 0, 1, 1));
    EXPECT_EQ(calls[0].path.boundingBox(), (CGRect{{44, 45}, {12, 10}}));
    EXPECT_EQ(calls[1].kind, CGRecordedCall::Kind::text);
}

TEST(Drawing, ofAnImageTheCatalogueLacksShowsNothingAndTakesNoSpace)
{
    const DotBundle dots;
    HostingTester tester(Image("missing", dots.bundle), {100, 100});
    EXPECT_TRUE(tester.record().empty());
    // The image still has a node that findImage can reach, with a zero-size frame.
    EXPECT_EQ(tester.findImage("missing")->frame.size, (CGSize{0, 0}));
}

TEST(Drawing, ofAResizableImageFillsItsFrameKeepingItsCapsAndStretchingItsMiddle)
{
    const DotBundle dots;
    // The 100 by 30 frame is centred in the 200 by 100 host at (50, 35). The 5-point caps keep
    // their width, the middle stretches to 100 - 10 = 90, and all three parts take the full 30
    // height because the top and bottom insets are 0.
    HostingTester tester(Image("pill", dots.bundle).resizable().frame(100, 30), {200, 100});
    std::vector<CGRect> parts;
    for (const CGRecordedCall& call : tester.record())
        if (call.kind == CGRecordedCall::Kind::image)
            parts.push_back(call.rect.applying(call.ctm));
    // Sorted by x because the test does not rely on the order in which the parts are recorded.
    std::sort(parts.begin(), parts.end(), [](const CGRect& a, const CGRect& b) { return a.minX() < b.minX(); });
    EXPECT_EQ(parts, (std::vector<CGRect>{{{50, 35}, {5, 30}}, {{55, 35}, {90, 30}}, {{145, 35}, {5, 30}}}));
}

// The image is 2:1. In a 40 by 40 frame the width holds it, giving 40 by 20. Offered a height of
// 5, it is 10 by 5. Under fixedSize it keeps its natural 20 by 10. A non-resizable image ignores
// scaledToFit.
TEST(Layout, ofAnImageScaledToFitKeepsItsProportionsInTheSizeOffered)
{
    const DotBundle dots;
    const struct {
        const char* name;
        View view;
        CGSize size;
    } cases[] = {
        {"held by the narrower side", Image("dot", dots.bundle).resizable().scaledToFit().frame(40, 40), {40, 20}},
        {"offered one side", Image("dot", dots.bundle).resizable().scaledToFit().frame(std::nullopt, 5), {10, 5}},
        {"offered nothing", Image("dot", dots.bundle).resizable().scaledToFit().fixedSize(), {20, 10}},
        {"a fixed image keeps its size", Image("dot", dots.bundle).scaledToFit().frame(40, 40), {20, 10}},
    };
    for (const auto& c : cases) {
        HostingTester tester(c.view, {100, 100});
        EXPECT_EQ(tester.findImage("dot")->frame.size, c.size) << c.name;
    }
}

TEST(Drawing, shadowsAreCastByTheViewWithTheShadowsInsideIt)
{
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    const Color ink(Color::RGBColorSpace::displayP3, 0.0485, 0.0245, 0.1257);
    // The arguments after the colour are radius, x and y, so (0, 0, 1) is a sharp shadow 1 point
    // down and (4, 0, 4) is a 4-point blur 4 points down.
    HostingTester tester(Text("Hi").shadow(ink, 0, 0, 1).shadow(ink, 4, 0, 4), {100, 100});
    const std::vector<CGRecordedCall> calls = tester.record();

    std::vector<CGRecordedCall::Kind> kinds;
    for (const CGRecordedCall& call : calls)
        kinds.push_back(call.kind);
    using Kind = CGRecordedCall::Kind;
    EXPECT_EQ(kinds, (std::vector{Kind::beginLayer, Kind::beginLayer, Kind::text, Kind::endLayer, Kind::endLayer}));
    // The inner shadow is cast first; the outer one is cast by the text and its inner shadow.
    // Offsets point down in the view, so up is negative in the context's own space.
    EXPECT_EQ(calls[3].shadow, (CoreGraphics::CGShadow{{0, -1}, 0, ink.resolve()}));
    EXPECT_EQ(calls[4].shadow, (CoreGraphics::CGShadow{{0, -4}, 4, ink.resolve()}));
}

TEST(Drawing, displayP3ColoursAreShownInSRGB)
{
    struct Case {
        const char* name;
        CGFloat red, green, blue;
        CoreGraphics::CGColor sRGB;
    };
    const Case cases[] = {
        {"grey stays", 0.5, 0.5, 0.5, {0.5, 0.5, 0.5, 1}},
        {"P3 red is clipped to sRGB red", 1, 0, 0, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [red, green, blue, alpha] = Color(Color::RGBColorSpace::displayP3, c.red, c.green, c.blue).resolve().components();
        const auto [r, g, b, a] = c.sRGB.components();
        // The colour conversion is compared with a tolerance, while alpha passes through unchanged
        // and is compared exactly.
        EXPECT_NEAR(red, r, 1e-6);
        EXPECT_NEAR(green, g, 1e-6);
        EXPECT_NEAR(blue, b, 1e-6);
        EXPECT_EQ(alpha, a);
    }
}

TEST(Drawing, templateImagesTakeTheForegroundStyleAndOthersKeepTheirColours)
{
    for (const bool isTemplate : {true, false}) {
        SCOPED_TRACE(isTemplate ? "template" : "coloured");
        // A fresh bundle is made on each pass because the template flag is written into dot.json.
        const DotBundle dots(isTemplate);
        HostingTester tester(Image("dot", dots.bundle).foregroundStyle(Color(0, 1, 0)), {100, 100});
        const std::vector<CGRecordedCall> calls = tester.record();
        ASSERT_EQ(calls.size(), 1u);
        // A template image is drawn as a single mask filled with the foreground colour; any other
        // image is a single image call whose colour is left unchecked.
        EXPECT_EQ(calls[0].kind, isTemplate ? CGRecordedCall::Kind::mask : CGRecordedCall::Kind::image);
        if (isTemplate) {
            EXPECT_EQ(calls[0].color, CoreGraphics::CGColor(0, 1, 0, 1));
        }
    }
}

} // namespace
} // namespace SwiftUI
