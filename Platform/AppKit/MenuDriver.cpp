/*
 * Keeps the process's single current driver in a function-local static, and counts the numbers a
 * menu entry takes.
 */
#include "AppKit/MenuDriver.h"

namespace AppKit {

namespace {

std::shared_ptr<MenuDriver>& installed()
{
    static std::shared_ptr<MenuDriver> driver;
    return driver;
}

} // namespace

// For example, a submenu entry holding two commands, one of which has one entry under it, takes 1
// + 1 + (1 + 1) = 4.
std::size_t numbersTaken(const MenuEntry& entry)
{
    std::size_t count = 1;
    for (const MenuEntry& under : entry.submenu)
        count += numbersTaken(under);
    return count;
}

std::shared_ptr<MenuDriver> MenuDriver::current() { return installed(); }

void MenuDriver::setCurrent(std::shared_ptr<MenuDriver> driver) { installed() = std::move(driver); }

void MenuDriver::cancelCurrentTracking()
{
    // The local copy keeps the driver alive through cancelTracking, even if the driver is replaced
    // meanwhile.
    if (const auto driver = current())
        driver->cancelTracking();
}

} // namespace AppKit
