/*
 * Checks the pop-up helpers: the next and previous item commands, filling a pop-up from a value
 * type's menu description and reading the chosen value back, and binding a pop-up to a published
 * model. Speed has integer raw values that differ from the item positions, and Name has text raw
 * values, which the binding ignores in both directions. popUpWith builds pop-ups from lists of
 * enabled and separator flags, and Recorder counts how many times the pop-up's action reaches its
 * target.
 */
#include "Lintel/Extensions/PopUpBinding.h"

#include "AppKit/NSApplication.h"
#include "Combine/Published.h"

#include <gtest/gtest.h>

#include <array>

namespace Lintel {
namespace {

// Three speeds with integer raw values that are not their positions.
struct Speed : IntegerMenuPresentable<int> {
    enum Case : int { slow = 10, medium = 20, fast = 30 };

    explicit Speed(Case value) : value(value) {}

    static std::optional<Speed> fromRawValue(int raw)
    {
        // Only the three declared raw values map back; 0, 15 or any other raw value gives no
        // Speed.
        if (raw == slow || raw == medium || raw == fast)
            return Speed(static_cast<Case>(raw));
        return std::nullopt;
    }
    static MenuStructure<Speed> menuDescription()
    {
        return MenuStructure<Speed>::submenu(
            "Speed", {MenuStructure<Speed>::item(Speed(slow)), MenuStructure<Speed>::item(Speed(medium)),
                      MenuStructure<Speed>::item(Speed(fast))});
    }

    int rawValue() const override { return value; }
    // Titles are the raw values as text, so the items read 10, 20 and 30.
    std::string menuTitle() const override { return std::to_string(value); }

    Case value;
};

// Two names with text raw values, which bind neither way.
struct Name : MenuPresentable {
    using RawValue = std::string;

    explicit Name(std::string raw) : raw(std::move(raw)) {}

    static std::optional<Name> fromRawValue(const std::string& raw)
    {
        return raw == "a" || raw == "b" ? std::optional<Name>(Name(raw)) : std::nullopt;
    }
    static MenuStructure<Name> menuDescription()
    {
        return MenuStructure<Name>::submenu("Name", {MenuStructure<Name>::item(Name("a")), MenuStructure<Name>::item(Name("b"))});
    }

    std::string rawValue() const { return raw; }
    // Every Name item carries tag 0 and its own text as represented object.
    long menuTag() const override { return 0; }
    std::string menuTitle() const override { return raw; }
    std::any menuRepresentedObject() const override { return raw; }

    std::string raw;
};

// A target that records the pop-ups whose action reached it.
struct Recorder : AppKit::NSObject {
    bool tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        // Any other action goes to the base class, so unrelated selectors behave as on a plain
        // object.
        if (action != "choose:")
            return NSObject::tryToPerform(action, sender);
        ++received;
        return true;
    }
    int received = 0;
};

struct ItemFlags {
    bool enabled;
    bool separator;
};

std::shared_ptr<AppKit::NSPopUpButton> popUpWith(const std::vector<ItemFlags>& flags, long selected)
{
    const auto menu = std::make_shared<AppKit::NSMenu>();
    for (const auto& flag : flags) {
        // A separator item still gets the case's enabled flag below.
        auto item = flag.separator ? AppKit::NSMenuItem::separatorItem()
                                   : std::make_shared<AppKit::NSMenuItem>("item", std::nullopt, "");
        item->setEnabled(flag.enabled);
        menu->addItem(std::move(item));
    }
    auto popUp = AppKit::make<AppKit::NSPopUpButton>(CoreGraphics::CGRect{});
    popUp->setMenu(menu);
    // A selected index of -1 leaves the pop-up with no selected item.
    popUp->selectItem(selected);
    return popUp;
}

TEST(PopUpSteps, skipUnchoosableItemsAndWrapToTheEndWhateverItIs)
{
    // on is choosable, off is disabled, and line is a disabled separator.
    constexpr ItemFlags on{true, false}, off{false, false}, line{false, true};
    const struct {
        const char* name;
        std::vector<ItemFlags> items;
        long selected;
        bool forward;
        bool hasAction;
        long expected;
    } cases[] = {
        {"next skips disabled and separator", {on, off, line, on}, 0, true, true, 3},
        {"next from the last wraps onto a disabled first", {off, on, on}, 2, true, true, 0},
        {"next before only unchoosable items wraps", {line, on, off, line}, 1, true, true, 0},
        {"next with no selection takes the first choosable", {off, on}, -1, true, true, 1},
        {"next on an empty menu selects nothing", {}, -1, true, true, -1},
        {"previous skips back", {on, line, off, on}, 3, false, true, 0},
        {"previous from the first wraps onto a separator last", {on, on, line}, 0, false, true, 2},
        {"previous with no selection takes the last", {on, on, off}, -1, false, true, 2},
        {"previous on an empty menu selects nothing", {}, -1, false, true, -1},
        {"without an action the selection still moves", {on, on}, 0, true, false, 1},
    };
    // Stepping forward skips unchoosable items, but on running past the end it lands on item 0
    // whatever that is; stepping back wraps onto the last item the same way. With no selection,
    // next takes the first choosable item (1 in off, on) while previous takes the last item even
    // when disabled (2 in on, on, off).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto popUp = popUpWith(c.items, c.selected);
        const auto recorder = std::make_shared<Recorder>();
        popUp->setTarget(recorder);
        if (c.hasAction)
            popUp->setAction("choose:");
        popUp->tryToPerform(c.forward ? selectNextItemSelector : selectPreviousItemSelector, nullptr);
        EXPECT_EQ(popUp->indexOfSelectedItem(), c.expected);
        // The action goes out once per step whenever one is set, even on an empty menu where the
        // selection stays at -1.
        EXPECT_EQ(recorder->received, c.hasAction ? 1 : 0);
    }
}

TEST(PopUpSteps, areAnsweredByPopUpsOnly)
{
    const auto button = AppKit::make<AppKit::NSButton>(CoreGraphics::CGRect{});
    // A plain button does not take the step commands, so tryToPerform reports them unhandled.
    EXPECT_FALSE(button->tryToPerform(selectNextItemSelector, nullptr));
}

TEST(PopUpValues, configureShowsTheValueAndReadsItBack)
{
    const auto popUp = AppKit::make<AppKit::NSPopUpButton>(CoreGraphics::CGRect{});
    // configure fills the pop-up from the menu description and selects medium, the second of three
    // items.
    configure(*popUp, Speed(Speed::medium));
    EXPECT_EQ(popUp->itemArray().size(), 3u);
    EXPECT_EQ(popUp->indexOfSelectedItem(), 1);
    EXPECT_EQ(selectedValue<Speed>(*popUp)->value, Speed::medium);

    selectItem(*popUp, Speed(Speed::fast));
    EXPECT_EQ(popUp->indexOfSelectedItem(), 2);

    // Reconfiguring with another type replaces the three speed items with the two names.
    configure(*popUp, Name("b"));
    EXPECT_EQ(popUp->itemArray().size(), 2u);
    EXPECT_EQ(selectedValue<Name>(*popUp)->raw, "b");
}

TEST(PopUpValues, selectedValueFallsBackWhenNothingMaps)
{
    const auto popUp = AppKit::make<AppKit::NSPopUpButton>(CoreGraphics::CGRect{});
    configure(*popUp, Speed(Speed::slow));
    // With no selected item there is no value, and the two-argument form returns the fallback it
    // was given.
    popUp->selectItem(-1);
    EXPECT_FALSE(selectedValue<Speed>(*popUp));
    EXPECT_EQ(selectedValue(*popUp, Speed(Speed::fast)).value, Speed::fast);

    // A represented object holding the text "10" is not read as the raw value 10.
    popUp->itemArray()[0]->setRepresentedObject(std::string("10"));
    popUp->selectItem(0);
    EXPECT_FALSE(selectedValue<Speed>(*popUp));
    // 11 is an integer, but no Speed has that raw value, so no value comes back.
    popUp->itemArray()[0]->setRepresentedObject(std::int64_t{11});
    EXPECT_FALSE(selectedValue<Speed>(*popUp));
}

TEST(PopUpBinding, modelSelectsSilentlyAndUserChoicesReachTheClosure)
{
    Combine::Published<Speed> model(Speed(Speed::fast));
    const auto popUp = AppKit::make<AppKit::NSPopUpButton>(CoreGraphics::CGRect{});
    std::vector<int> chosen;
    std::vector<Combine::AnyCancellable> cancellables;
    Lintel::bind<Speed>(*popUp, model.projectedValue(), [&](Speed value) { chosen.push_back(value.value); }, cancellables);
    EXPECT_EQ(cancellables.size(), 2u);
    // Binding shows the model's current value at once: fast is item 2.
    EXPECT_EQ(popUp->indexOfSelectedItem(), 2);

    model.setWrappedValue(Speed(Speed::slow));
    // A model change moves the selection without sending the action, so the closure is not called.
    EXPECT_EQ(popUp->indexOfSelectedItem(), 0);
    EXPECT_TRUE(chosen.empty());

    popUp->selectItem(1);
    // Sending the pop-up's own action to its own target acts as a user choice; item 1 is medium,
    // raw value 20.
    popUp->sendAction(popUp->action(), popUp->target());
    EXPECT_EQ(chosen, std::vector{20});
}

TEST(PopUpBinding, textRawValuesBindNeitherWay)
{
    Combine::Published<Name> model(Name("b"));
    const auto popUp = AppKit::make<AppKit::NSPopUpButton>(CoreGraphics::CGRect{});
    int calls = 0;
    std::vector<Combine::AnyCancellable> cancellables;
    Lintel::bind<Name>(*popUp, model.projectedValue(), [&](Name) { ++calls; }, cancellables);
    const auto shown = popUp->indexOfSelectedItem();
    // Text raw values get no link from model to pop-up, so the shown index stays as it was.
    model.setWrappedValue(Name("b"));
    EXPECT_EQ(popUp->indexOfSelectedItem(), shown);
    // Nor does a user choice reach the closure.
    popUp->sendAction(popUp->action(), popUp->target());
    EXPECT_EQ(calls, 0);
}

// The binding holds its pop-up weakly: the pop-up goes when its owner lets it go, and the model's
// later values still reach a pop-up that is bound beside it.
TEST(PopUpBinding, outlivesThePopUpSafely)
{
    Combine::Published<Speed> model(Speed(Speed::fast));
    std::vector<Combine::AnyCancellable> cancellables;
    auto popUp = AppKit::make<AppKit::NSPopUpButton>(CoreGraphics::CGRect{});
    const auto remaining = AppKit::make<AppKit::NSPopUpButton>(CoreGraphics::CGRect{});
    Lintel::bind<Speed>(*popUp, model.projectedValue(), [](Speed) {}, cancellables);
    Lintel::bind<Speed>(*remaining, model.projectedValue(), [](Speed) {}, cancellables);
    // A weak pointer watches the pop-up without keeping it alive.
    const std::weak_ptr<AppKit::NSPopUpButton> gone = popUp;

    popUp.reset();
    // The binding's cancellables are still held, so expiry here shows they do not keep the pop-up
    // alive.
    EXPECT_TRUE(gone.expired());
    model.setWrappedValue(Speed(Speed::medium));
    EXPECT_EQ(selectedValue<Speed>(*remaining)->value, Speed::medium);
}

} // namespace
} // namespace Lintel
