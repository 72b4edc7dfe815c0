#pragma once

#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include "AppKit/NSImage.h"
#include "AppKit/NSObject.h"
#include "AppKit/testing/WindowTester.h"
#include "CoreGraphics/CGBitmapContext.h"
#include "CoreGraphics/CGRecordingContext.h"
#include "CoreGraphics/testing/FixedTextMetrics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Lintel::test {

using CoreGraphics::CGRecordedCall;

// A transparent image of the size that says which name it was made under.
inline std::shared_ptr<AppKit::NSImage> sizedImage(const std::string& name, CoreGraphics::CGSize size, bool isTemplate = false)
{
    return std::make_shared<AppKit::NSImage>(name, size, isTemplate, AppKit::NSEdgeInsets{},
                                             CoreGraphics::CGBitmapContext(size, 1).makeImage(name), nullptr);
}

// Takes every action and notes its name, and what the sender was at that moment.
struct ActionLog : AppKit::NSObject {
    bool tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        actions.push_back(action);
        if (onAction)
            onAction(sender);
        return true;
    }
    std::vector<AppKit::Selector> actions;
    std::function<void(const std::shared_ptr<AppKit::NSObject>&)> onAction;
};

// The images drawn, by name, each once however many parts it was drawn in.
inline std::vector<std::string> imagesDrawn(const std::vector<CGRecordedCall>& calls)
{
    std::vector<std::string> names;
    for (const auto& call : calls)
        if ((call.kind == CGRecordedCall::Kind::image || call.kind == CGRecordedCall::Kind::mask) &&
            (names.empty() || names.back() != call.imageName))
            names.push_back(call.imageName);
    return names;
}

// The first drawing of the named image; null when it was not drawn.
inline const CGRecordedCall* drawingOf(const std::vector<CGRecordedCall>& calls, const std::string& name)
{
    for (const auto& call : calls)
        if ((call.kind == CGRecordedCall::Kind::image || call.kind == CGRecordedCall::Kind::mask) && call.imageName == name)
            return &call;
    return nullptr;
}

// The runs of text drawn, in order.
inline std::vector<CGRecordedCall> textDrawn(const std::vector<CGRecordedCall>& calls)
{
    std::vector<CGRecordedCall> runs;
    for (const auto& call : calls)
        if (call.kind == CGRecordedCall::Kind::text)
            runs.push_back(call);
    return runs;
}

// Controls in a 2x key window with the library's looks, text measured with the real fonts.
class ControlWindowTest : public ::testing::Test {
protected:
    ControlWindowTest() { useBuiltApplicationAsMainBundle(); }

    AppKit::WindowTester tester{{240, 120}, 2};
    std::shared_ptr<ActionLog> log = std::make_shared<ActionLog>();
};

// The same, text measured with fixed metrics.
class ControlTest : public ControlWindowTest {
protected:
    const CoreGraphics::FixedTextMetrics fixedMetrics;
};

} // namespace Lintel::test
