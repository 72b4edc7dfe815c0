#include "Foundation/ThreadRole.h"

#include <gtest/gtest.h>

#include <thread>

using Foundation::checkThreadRole;
using Foundation::isInThreadRole;
using Foundation::RenderCallScope;
using Foundation::ThreadRole;

TEST(ThreadRole, tellsTheMainThreadAndRenderCallsApart)
{
    EXPECT_TRUE(isInThreadRole(ThreadRole::main));
    EXPECT_TRUE(isInThreadRole(ThreadRole::outsideRendering));
    {
        const RenderCallScope outer;
        {
            const RenderCallScope nested; // a unit rendering inside another's render call
        }
        EXPECT_FALSE(isInThreadRole(ThreadRole::outsideRendering));
        EXPECT_TRUE(isInThreadRole(ThreadRole::main));
    }
    EXPECT_TRUE(isInThreadRole(ThreadRole::outsideRendering));

    bool mainElsewhere = true;
    bool outsideElsewhere = false;
    std::thread([&] {
        mainElsewhere = isInThreadRole(ThreadRole::main);
        outsideElsewhere = isInThreadRole(ThreadRole::outsideRendering);
    }).join();
    EXPECT_FALSE(mainElsewhere);
    EXPECT_TRUE(outsideElsewhere);
}

TEST(ThreadRoleDeathTest, stopsAnEntryPointCalledByTheWrongThreadNamingTheCallAndTheRule)
{
    checkThreadRole(ThreadRole::main, "AppKit/NSView", "addSubview");
    EXPECT_DEATH(std::thread([] { checkThreadRole(ThreadRole::main, "AppKit/NSView", "addSubview"); }).join(),
                 "^Fatal error: addSubview called off the main thread: file AppKit/NSView, line [0-9]+\n");

    checkThreadRole(ThreadRole::outsideRendering, "AudioToolbox/AUAudioUnit", "reset");
    EXPECT_DEATH(
        {
            const RenderCallScope rendering;
            checkThreadRole(ThreadRole::outsideRendering, "AudioToolbox/AUAudioUnit", "reset");
        },
        "^Fatal error: reset called inside a render call: file AudioToolbox/AUAudioUnit, line [0-9]+\n");
}
