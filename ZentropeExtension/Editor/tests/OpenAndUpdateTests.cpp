#include "ZentropeExtension/Editor/OpenAndUpdate.h"

#include "AppKit/NSWorkspace.h"

#include <gtest/gtest.h>

using namespace Zentrope;

TEST(OpenAndUpdate, asksTheDesktopToOpenTheContainerApplicationsUpdateURL)
{
    std::vector<std::string> opened;
    AppKit::NSWorkspace::shared().setURLOpenerForTesting([&](const Foundation::URL& url) {
        opened.push_back(url.absoluteString());
        return false; // a failure changes nothing
    });

    openAndUpdate();
    // A second call after a refusal must still reach the workspace.
    openAndUpdate();

    AppKit::NSWorkspace::shared().setURLOpenerForTesting({});
    EXPECT_EQ(opened, (std::vector<std::string>{"zentrope://openAndUpdate", "zentrope://openAndUpdate"}));
    EXPECT_EQ(openAndUpdateURL().scheme(), "zentrope");
    EXPECT_EQ(openAndUpdateURL().host(), "openAndUpdate");
}
