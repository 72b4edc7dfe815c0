#pragma once

#include "CoreGraphics/testing/FixedTextMetrics.h"
#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include "AppKit/testing/WindowTester.h"
#include "Foundation/RunLoop.h"
#include "SwiftUI/Binding.h"
#include "SwiftUI/NSHostingView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lintel {

// A string that lives outside a SwiftUI view, as its model, counting the writes of its binding.
struct Model {
    std::string text;
    int writes = 0;
    SwiftUI::Binding<std::string> binding()
    {
        return {[this] { return text; }, [this](std::string value) {
                    text = std::move(value);
                    ++writes;
                }};
    }
};

// A key window for the library's fields, with the library's catalogue and fixed text metrics (a
// character of a 10-point font is 6 points wide and its line 10 points high).
class TextFieldWindow : public testing::Test {
protected:
    // Before the fixtures' members are made: they draw on the catalogue.
    TextFieldWindow() { useBuiltApplicationAsMainBundle(); }
    ~TextFieldWindow() override { Foundation::RunLoop::main().runFor(0); }

    // The names of the images drawn, in order, each once however many parts it is drawn in.
    static std::vector<std::string> imagesDrawn(const std::vector<CoreGraphics::CGRecordedCall>& calls)
    {
        std::vector<std::string> names;
        for (const auto& call : calls)
            if ((call.kind == CoreGraphics::CGRecordedCall::Kind::image || call.kind == CoreGraphics::CGRecordedCall::Kind::mask) &&
                (names.empty() || names.back() != call.imageName))
                names.push_back(call.imageName);
        return names;
    }
    static std::vector<const CoreGraphics::CGRecordedCall*> calls(const std::vector<CoreGraphics::CGRecordedCall>& all,
                                                                  CoreGraphics::CGRecordedCall::Kind kind)
    {
        std::vector<const CoreGraphics::CGRecordedCall*> found;
        for (const auto& call : all)
            if (call.kind == kind)
                found.push_back(&call);
        return found;
    }

    // Shows the view in a hosting view filling the window, made at the first call and given the
    // new root at each later one, as SwiftUI renders again after each change of its state.
    void hostView(const SwiftUI::View& view)
    {
        if (!hosting) {
            hosting = std::make_shared<SwiftUI::NSHostingView>(view);
            tester.content().addSubview(hosting);
            hosting->setFrame({{0, 0}, {300, 200}});
        } else {
            hosting->setRootView(view);
        }
        tester.settle();
        hosting->layoutSubtreeIfNeeded();
    }

    // First, so the fixtures' members measure with it and it outlasts them.
    const CoreGraphics::FixedTextMetrics fixedMetrics;
    AppKit::WindowTester tester{{300, 200}};
    std::shared_ptr<SwiftUI::NSHostingView> hosting;
};

} // namespace Lintel
