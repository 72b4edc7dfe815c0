/*
 * Tests for reading Info.plist text entries from a bundle, for index and offset helpers on
 * collections, and for alert builders. The alert tests replace the alert's modal runner with a
 * recorder, so no alert is shown and the button titles of each run are kept in order.
 */
#include "Lintel/Extensions/AlertBuilders.h"
#include "Lintel/Extensions/BundleInformation.h"
#include "Lintel/Extensions/CollectionHelpers.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Lintel {
namespace {

// The short version string is an integer here, which tests the text-only rule; there is no display
// name entry.
constexpr std::string_view infoPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>TeamIdentifierPrefix</key><string>ZT1234.</string>
    <key>CFBundleName</key><string>Zentrope</string>
    <key>CFBundleShortVersionString</key><integer>1</integer>
    <key>CFBundleVersion</key><string>42</string>
</dict>
</plist>
)";

TEST(BundleInformation, readsTextEntriesOnly)
{
    const Testing::TemporaryFolder folder;
    folder.write("Info.plist", infoPlist);
    const auto bundle = Foundation::Bundle::open(folder.path());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(teamIdentifierPrefix(*bundle), "ZT1234.");
    EXPECT_EQ(name(*bundle), "Zentrope");
    EXPECT_EQ(bundleVersion(*bundle), "42");
    // Both version readers return the CFBundleVersion text.
    EXPECT_EQ(buildVersion(*bundle), "42");
    EXPECT_EQ(shortVersionString(*bundle), std::nullopt); // a number, not text
    EXPECT_EQ(displayName(*bundle), std::nullopt);
    EXPECT_EQ(infoString(*bundle, "CFBundleName"), "Zentrope");
    EXPECT_EQ(infoString(*bundle, "NoSuchKey"), std::nullopt);
}

TEST(BundleInformation, aBundleWithoutInfoGivesNothing)
{
    // The folder has no Info.plist, yet the bundle still opens.
    const Testing::TemporaryFolder folder;
    const auto bundle = Foundation::Bundle::open(folder.path());
    ASSERT_TRUE(bundle);
    for (auto read : {teamIdentifierPrefix, displayName, name, shortVersionString, bundleVersion, buildVersion})
        EXPECT_EQ(read(*bundle), std::nullopt);
}

TEST(CollectionHelpers, indicesAndOffsets)
{
    const std::vector<int> empty;
    const std::vector<int> three = {1, 2, 3};
    EXPECT_FALSE(containsIndex(empty, 0));
    // -1 and 3 fall just outside a three-element vector, one on each side.
    for (const auto& [index, contained] : {std::pair{-1, false}, {0, true}, {2, true}, {3, false}})
        EXPECT_EQ(containsIndex(three, index), contained) << index;
    EXPECT_EQ(std::ranges::distance(fullRange(three)), 3);

    const std::vector<std::string> texts = {"a", "b", "a"};
    // Positions are those whose element passes the test, in ascending order: "a" at 0 and 2.
    EXPECT_EQ(offsets(texts, [](const std::string& text) { return text == "a"; }), (std::vector<std::size_t>{0, 2}));
    // A throwing test is not swallowed; the exception reaches the caller.
    EXPECT_THROW(offsets(texts, [](const std::string&) -> bool { throw std::runtime_error("refused"); }), std::runtime_error);
}

class AlertBuilders : public testing::Test {
protected:
    void answerWith(AppKit::NSModalResponse response)
    {
        // The runner answers each alert with the chosen response and records its buttons, so the
        // tests choose which button was "pressed".
        AppKit::NSAlert::setModalRunner([this, response](const AppKit::NSAlert& alert) {
            shown.push_back(alert.buttonTitles());
            return response;
        });
    }
    // Clearing the runner stops the recorder, which captures this fixture, from outliving it.
    ~AlertBuilders() override { AppKit::NSAlert::setModalRunner({}); }

    std::vector<std::vector<std::string>> shown;
};

TEST_F(AlertBuilders, confirmRunsTheActionOnlyForTheFirstButton)
{
    int runs = 0;
    answerWith(AppKit::NSAlertSecondButtonReturn);
    // The second button is Cancel, so the action must not run.
    confirmAlert("Delete?", "It cannot be undone.", "Delete", [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    answerWith(AppKit::NSAlertFirstButtonReturn);
    confirmAlert("Delete?", "It cannot be undone.", "Delete", [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    // Only the last alert is checked; Cancel comes after the confirming title.
    EXPECT_EQ(shown.back(), (std::vector<std::string>{"Delete", "Cancel"}));
}

TEST_F(AlertBuilders, showRunsOneButtonAndMakeKeepsTheClass)
{
    answerWith(AppKit::NSAlertFirstButtonReturn);
    showAlert("Saved", "All done.", "OK");
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"OK"}}));

    struct WarningAlert : AppKit::NSAlert {};
    const std::shared_ptr<WarningAlert> alert = makeAlert<WarningAlert>("Careful", "Details");
    EXPECT_EQ(alert->messageText(), "Careful");
    EXPECT_EQ(alert->informativeText(), "Details");
    // makeAlert sets the texts but adds no buttons.
    EXPECT_TRUE(alert->buttonTitles().empty());
}

} // namespace
} // namespace Lintel
