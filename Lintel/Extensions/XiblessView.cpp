/*
 * Constructs the base view on the main thread and sets it to be placed by constraints before any
 * subclass setUp() runs.
 */
#include "Lintel/Extensions/XiblessView.h"

#include "Foundation/MainActor.h"

namespace Lintel {

XiblessView::XiblessView()
{
    Foundation::MainActor::assertIsolated("Lintel/XiblessView");
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

} // namespace Lintel
