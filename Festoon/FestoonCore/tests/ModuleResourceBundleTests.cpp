/*
 * Checks how the kit finds its resource bundle: a fatal stop naming the bundle and the accessor
 * when it is missing, and one shared result when many threads ask for it first at once.
 */
#include "Festoon/FestoonCore/tests/support/BuiltExtension.h"

#include "Festoon/FestoonCore/ResourceBundleAccessor.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An empty temporary folder as the main bundle leaves nothing to find. The pattern is anchored at
// both ends and admits any line number, so the message must match exactly apart from that.
TEST(FestoonCoreBundleDeathTest, stopsNamingTheMissingBundleAndTheAccessor)
{
    const Testing::TemporaryFolder empty;
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(empty.path()));
    EXPECT_DEATH(Festoon::festoonCoreBundle(), "^Fatal error: unable to find bundle named Festoon_FestoonCore: file "
                                               "FestoonCore/resource_bundle_accessor, line [0-9]+\n");
    Foundation::Bundle::setMainForTesting(nullptr);
}

// Eight threads ask for the bundle at once. All must get the same pointer, and it must be the kit
// bundle inside the built extension's Resources folder.
TEST(FestoonCoreBundle, isFoundOnceInTheExtensionUnderConcurrentFirstUse)
{
    useBuiltExtensionAsMainBundle();
    std::vector<const Foundation::Bundle*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = Festoon::festoonCoreBundle().get(); });
    for (std::thread& thread : threads)
        thread.join();

    ASSERT_NE(seen[0], nullptr);
    for (const Foundation::Bundle* bundle : seen)
        EXPECT_EQ(bundle, seen[0]);
    EXPECT_EQ(seen[0]->bundlePath().filename(), "Festoon_FestoonCore.bundle");
    EXPECT_EQ(seen[0]->bundlePath().parent_path(), fs::canonical(ZENTROPE_APPEX_BUNDLE_DIR "/Contents/Resources"));
    Foundation::Bundle::setMainForTesting(nullptr);
}

} // namespace
