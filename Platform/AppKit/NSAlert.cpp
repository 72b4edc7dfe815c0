#include "AppKit/NSAlert.h"

#include "Foundation/FatalError.h"
#include "Foundation/ThreadRole.h"

namespace AppKit {

namespace {

NSAlert::ModalRunner& installedRunner()
{
    static NSAlert::ModalRunner runner;
    return runner;
}

} // namespace

NSModalResponse NSAlert::runModal()
{
    Foundation::checkThreadRole(Foundation::ThreadRole::main, "AppKit/NSAlert", "runModal");
    if (!installedRunner())
        Foundation::fatalError("An alert was run with no modal runner to show it");
    return installedRunner()(*this);
}

void NSAlert::setModalRunner(ModalRunner runner)
{
    installedRunner() = std::move(runner);
}

} // namespace AppKit
