#include "SwiftUI/Button.h"
#include "SwiftUI/Color.h"
#include "SwiftUI/DragGesture.h"
#include "SwiftUI/FocusState.h"
#include "SwiftUI/State.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/TextField.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/testing/HostingTester.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SwiftUI {
namespace {

using ::testing::ElementsAreArray;
using Log = std::shared_ptr<std::vector<std::string>>;

// Shows its handlers until one of them runs. That one replaces them all and has the hierarchy
// brought up to date before it returns, as the editor's dial label does when Return ends its
// typing (its window takes the keyboard back from the hosting view, which updates at once). Then
// it notes its name, read from what it captured: a handler that went with its view would read
// freed memory, and so would a router that walks on through the nodes it found.
struct Replacing {
    Log log;
    std::shared_ptr<NSHostingView*> host;
    std::function<View(const Replacing&)> handlers;
    State<bool> replaced{false};
    State<std::string> text{"1"};
    FocusState focus{};

    View body() const { return replaced.wrappedValue() ? View(Text("replaced")) : handlers(*this); }

    std::function<void()> replaceThenNote(std::string name) const
    {
        return [this, log = log, name = std::move(name)] {
            replaced.setWrappedValue(true);
            (*host)->resignFirstResponder();
            log->push_back(name);
        };
    }
    View field() const { return TextField("", text.projectedValue()).focused(focus.projectedValue()).frame(80, std::nullopt); }
};

struct ReplacingCase {
    const char* name;
    std::function<View(const Replacing&)> handlers;
    // Handlers around the replaced ones, which stay.
    std::function<View(View, Log)> around;
    std::function<void(HostingTester&)> input;
    std::vector<std::string> expected;
};

View target() { return View(Color(0.5, 0.5, 0.5)).frame(60, 60); }

View noMore(View view, const Log&) { return view; }

void clickTarget(HostingTester& tester) { tester.click({100, 100}); }

void dragTarget(HostingTester& tester)
{
    tester.press({100, 100});
    tester.moveTo({100, 110});
    tester.release({100, 120});
}

// The field gets the keyboard with its first click, then the key.
std::function<void(HostingTester&)> pressInField(std::string key)
{
    return [key = std::move(key)](HostingTester& tester) {
        tester.click(*tester.findTextField());
        tester.pressKey(key);
    };
}

// A field whose key press handler replaces it, then answers as told.
std::function<View(const Replacing&)> fieldWithKeyHandlerAnswering(KeyPress::Result answer)
{
    return [answer](const Replacing& view) {
        return view.field().onKeyPress(KeyPress::Phases::down(), [note = view.replaceThenNote("key"), answer](const KeyPress&) {
            note();
            return answer;
        });
    };
}

TEST(EventDelivery, goesOnSafelyWhenAHandlerReplacesTheViewsItWasFoundIn)
{
    const ReplacingCase cases[] = {
        {"tap, with one alongside outside",
         [](const Replacing& view) { return target().onTapGesture(view.replaceThenNote("tap")); },
         [](View view, Log log) { return view.simultaneousGesture(TapGesture().onEnded([log] { log->push_back("alongside"); })); },
         clickTarget,
         {"tap", "alongside"}},
        {"button",
         [](const Replacing& view) { return View(Button("go", view.replaceThenNote("button"))).frame(60, 60); },
         noMore,
         clickTarget,
         {"button"}},
        {"drag changing",
         [](const Replacing& view) {
             return target().gesture(DragGesture(0).onChanged([note = view.replaceThenNote("changed")](const auto&) { note(); }));
         },
         noMore,
         dragTarget,
         {"changed"}},
        {"drag ending",
         [](const Replacing& view) {
             return target().gesture(DragGesture(0).onEnded([note = view.replaceThenNote("ended")](const auto&) { note(); }));
         },
         noMore,
         dragTarget,
         {"ended"}},
        {"submit, with another outside",
         [](const Replacing& view) { return view.field().onSubmit(view.replaceThenNote("submit")); },
         [](View view, Log log) { return view.onSubmit([log] { log->push_back("outer submit"); }); },
         pressInField("\r"),
         {"submit", "outer submit"}},
        {"key press handled", fieldWithKeyHandlerAnswering(KeyPress::Result::handled), noMore, pressInField("x"), {"key"}},
        // The key goes on to a field that is gone: nothing takes it.
        {"key press ignored", fieldWithKeyHandlerAnswering(KeyPress::Result::ignored), noMore, pressInField("x"), {"key"}},
    };
    for (const ReplacingCase& replacing : cases) {
        SCOPED_TRACE(replacing.name);
        const Log log = std::make_shared<std::vector<std::string>>();
        const auto host = std::make_shared<NSHostingView*>(nullptr);
        HostingTester tester(replacing.around(View(Replacing{log, host, replacing.handlers}), log), {200, 200});
        *host = &tester.host();
        replacing.input(tester);
        EXPECT_TRUE(tester.findText("replaced"));
        EXPECT_THAT(*log, ElementsAreArray(replacing.expected));
    }
}

} // namespace
} // namespace SwiftUI
