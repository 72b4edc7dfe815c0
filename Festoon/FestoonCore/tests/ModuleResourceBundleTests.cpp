#include "BuiltExtension.h"

#include "Festoon/FestoonCore/ModuleResourceBundle.h"
#include "Festoon/FestoonCore/ResourceBundleAccessor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum Place { mainResources = 1, codeResources = 2, mainFolder = 4 };

struct LookupCase {
    std::string name;
    int bundleIn;        // the places that hold "Festoon_Example.bundle"
    bool mainExists;
    bool codeExists;
    int expected;        // the place whose copy is found; 0 for none
};

class FindResourceBundle : public testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("festoon-bundles-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(root);
        fs::create_directories(root / "Host.app/Contents/Resources");
        fs::create_directories(root / "Plugin.appex/Contents/Resources");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path folder(int place) const
    {
        switch (place) {
        case mainResources:
            return root / "Host.app/Contents/Resources";
        case codeResources:
            return root / "Plugin.appex/Contents/Resources";
        default:
            return root / "Host.app";
        }
    }

    fs::path root;
};

TEST_P(FindResourceBundle, takesTheFirstPlaceInOrderThatHoldsTheBundle)
{
    const LookupCase& c = GetParam();
    for (int place : {mainResources, codeResources, mainFolder})
        if (c.bundleIn & place)
            fs::create_directories(folder(place) / "Festoon_Example.bundle/Assets");

    const auto mainBundle = c.mainExists ? Foundation::Bundle::open(root / "Host.app") : nullptr;
    const auto codeBundle = c.codeExists ? Foundation::Bundle::open(root / "Plugin.appex") : nullptr;
    const auto found = Festoon::findResourceBundle("Festoon_Example", mainBundle.get(), codeBundle.get());

    if (c.expected == 0) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->bundlePath(), fs::canonical(folder(c.expected) / "Festoon_Example.bundle"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, FindResourceBundle,
    testing::Values(LookupCase{"mainResourcesWinOverTheCodesBundle", mainResources | codeResources | mainFolder, true, true,
                               mainResources},
                    LookupCase{"theCodesBundleComesSecond", codeResources | mainFolder, true, true, codeResources},
                    LookupCase{"theMainFolderComesLast", mainFolder, true, true, mainFolder},
                    LookupCase{"noPlaceHoldsIt", 0, true, true, 0},
                    LookupCase{"aMissingMainBundleIsSkipped", mainResources | codeResources, false, true, codeResources},
                    LookupCase{"aMissingCodeBundleIsSkipped", codeResources | mainFolder, true, false, mainFolder}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST(FestoonCoreBundleDeathTest, stopsNamingTheMissingBundleAndTheAccessor)
{
    const fs::path empty = fs::temp_directory_path() / ("festoon-empty-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(empty));
    EXPECT_DEATH(Festoon::festoonCoreBundle(), "^Fatal error: unable to find bundle named Festoon_FestoonCore: file "
                                               "FestoonCore/resource_bundle_accessor, line [0-9]+\n");
    Foundation::Bundle::setMainForTesting(nullptr);
    fs::remove_all(empty);
}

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
