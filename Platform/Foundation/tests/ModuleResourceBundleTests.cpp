/*
 * Tests findResourceBundle's lookup order: the main bundle's resources, then the code's bundle's
 * resources, then the main bundle's folder, skipping any bundle that is null. It also tests that
 * moduleResourceBundle stops with a fatal error citing the accessor and the caller's line when no
 * place holds the bundle.
 */
#include "Foundation/ModuleResourceBundle.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Bit flags, so one int can name several places at once, e.g. 1|2|4 for all three.
enum Place { mainResources = 1, codeResources = 2, mainFolder = 4 };

struct LookupCase {
    std::string name;
    int bundleIn;        // the places that hold "Module_Example.bundle"
    bool mainExists;
    bool codeExists;
    int expected;        // the place whose copy is found; 0 for none
};

class FindResourceBundle : public testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override
    {
        fs::create_directories(root / "Host.app/Contents/Resources");
        fs::create_directories(root / "Plugin.appex/Contents/Resources");
    }

    fs::path folder(int place) const
    {
        switch (place) {
        case mainResources:
            return root / "Host.app/Contents/Resources";
        case codeResources:
            return root / "Plugin.appex/Contents/Resources";
        default:
            // mainFolder, and any unknown value, is the host bundle folder itself.
            return root / "Host.app";
        }
    }

    const Testing::TemporaryFolder root;
};

TEST_P(FindResourceBundle, takesTheFirstPlaceInOrderThatHoldsTheBundle)
{
    const LookupCase& c = GetParam();
    for (int place : {mainResources, codeResources, mainFolder})
        if (c.bundleIn & place)
            fs::create_directories(folder(place) / "Module_Example.bundle/Assets");

    // A bundle that is not meant to exist is passed as null, and the lookup has to skip it.
    const auto mainBundle = c.mainExists ? Foundation::Bundle::open(root / "Host.app") : nullptr;
    const auto codeBundle = c.codeExists ? Foundation::Bundle::open(root / "Plugin.appex") : nullptr;
    const auto found = Foundation::findResourceBundle("Module_Example", mainBundle.get(), codeBundle.get());

    if (c.expected == 0) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        // The expected path is canonicalised, since the found bundle's path is compared in
        // resolved form.
        EXPECT_EQ(found->bundlePath(), fs::canonical(folder(c.expected) / "Module_Example.bundle"));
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

TEST(ModuleResourceBundleDeathTest, stopsCitingTheAccessorAndTheLineOfItsCall)
{
    // An empty folder serves as the main bundle, so no place holds Module_Missing; the pid keeps
    // the folder name apart from other runs.
    const fs::path empty = fs::temp_directory_path() / ("module-bundle-none-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(empty));
    static const char marker = 0;
    // __LINE__ + 1 is the line of the EXPECT_DEATH call below, so these two lines must stay next
    // to each other.
    const std::string expected = "^Fatal error: unable to find bundle named Module_Missing: file "
                                 "Module/resource_bundle_accessor, line "
                                 + std::to_string(__LINE__ + 1) + "\n";
    EXPECT_DEATH(Foundation::moduleResourceBundle("Module_Missing", &marker, "Module/resource_bundle_accessor"), expected);
    // The fatal error happens in the death test's child process, so this reset still runs in the
    // parent.
    Foundation::Bundle::setMainForTesting(nullptr);
    fs::remove_all(empty);
}

} // namespace
