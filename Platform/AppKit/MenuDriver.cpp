#include "AppKit/MenuDriver.h"

namespace AppKit {

namespace {

std::shared_ptr<MenuDriver>& installed()
{
    static std::shared_ptr<MenuDriver> driver;
    return driver;
}

} // namespace

std::shared_ptr<MenuDriver> MenuDriver::current() { return installed(); }

void MenuDriver::setCurrent(std::shared_ptr<MenuDriver> driver) { installed() = std::move(driver); }

} // namespace AppKit
