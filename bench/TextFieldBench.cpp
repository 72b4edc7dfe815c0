#include "Lintel/Tables/StyledTextField.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/testing/WindowTester.h"
#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/Bundle.h"

#include <benchmark/benchmark.h>

namespace {

// One keystroke in a focused styled field at 2x: the key event through the window to the field
// editor, then the window drawn again. Keystrokes alternate between typing a letter and deleting
// it, so the text keeps its length.
void styledTextFieldKeystrokeAt2x(benchmark::State& state)
{
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR));
    AppKit::WindowTester tester({240, 60}, 2);
    const auto field = AppKit::make<Lintel::StyledTextField>({{20, 20}, {200, 22}});
    field->setStringValue("Distort A Lot");
    tester.content().addSubview(field);
    tester.click(*field, {196, 11});
    auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(CoreGraphics::CGSize{240, 60}, 2);
    const auto context = std::make_shared<AppKit::NSGraphicsContext>(bitmap, false);
    const AppKit::NSEvent type = AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, 0, 0, "a", false);
    const AppKit::NSEvent erase = AppKit::NSEvent::keyEvent(
        AppKit::NSEventType::keyDown, 0, 0, AppKit::NSEvent::characters(AppKit::NSEventSpecialKey::deleteBackward), false);
    bool typed = false;
    for (auto _ : state) {
        tester.window().sendEvent(typed ? erase : type);
        tester.window().displayContent(context);
        typed = !typed;
    }
    benchmark::DoNotOptimize(field->stringValue());
}
BENCHMARK(styledTextFieldKeystrokeAt2x)->Unit(benchmark::kMicrosecond);

} // namespace
