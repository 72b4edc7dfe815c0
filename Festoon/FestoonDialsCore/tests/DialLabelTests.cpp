/*
 * Tests DialLabel through a HostingTester: which texts it shows, how a click opens the field, and
 * what typing ended by Return, Escape or focus loss, or changed by editing keys, sends to the
 * parameter. Each test compares the host's recorded events with change(...) expectations, and
 * editingEnded counts the onEditingEnded calls.
 */
#include "Festoon/FestoonDialsCore/DefaultLabelFormatter.h"
#include "Festoon/FestoonDialsCore/DialLabel.h"
#include "Festoon/FestoonCore/tests/support/ParameterFixture.h"

#include "SwiftUI/testing/HostingTester.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Festoon {
namespace {

using namespace AudioToolbox;
using namespace testing;
using ::testing::ElementsAre;
using SwiftUI::Binding;
using SwiftUI::Color;
using SwiftUI::HostingTester;

// Every option is fixed except the suffix, name and title switches; the label width of 50 is what
// the field test measures.
LabelDisplayOptions options(bool showSuffix = true, bool showName = true, std::optional<std::string> customTitle = std::nullopt)
{
    return {Color(0.9, 0.9, 0.9), 14, 14, 14, showSuffix, showName, 50, FestoonFont::dosisMedium, std::move(customTitle)};
}

struct LabelTest : ParameterFixture {
    // A null formatter leaves the label to its default of one decimal. editingEnded is declared
    // before tester, so it already exists when the callback copies it.
    LabelTest(std::shared_ptr<AudioParameter> parameter, LabelDisplayOptions displayOptions = options(),
              std::shared_ptr<const LabelFormatter> formatter = nullptr)
        : ParameterFixture(std::move(parameter))
        , tester(DialLabel(Binding<std::shared_ptr<AudioParameter>>::constant(param), Color(0.6, 0.6, 0.6), std::move(displayOptions),
                           FestoonFont::dosisMedium, std::move(formatter), [ended = editingEnded] { ++*ended; }),
                 {200, 120})
    {}

    // Clicks the value shown and types the text into the field that opens.
    void typeIntoValue(const std::string& shown, std::string_view typed)
    {
        tester.click(*tester.findText(shown));
        tester.type(typed);
    }

    std::shared_ptr<int> editingEnded = std::make_shared<int>(0);
    HostingTester tester;
};

// The cents scale shows hundreds, so the default of 0 reads "0.0" and 300 would read "3.0".
std::shared_ptr<AudioParameter> centsParameter() { return makeParameter(kAudioUnitParameterUnit_AbsoluteCents, -600, 600, 0, "Pitch1"); }

TEST(DialLabel, showsTheNameUpperCasedAboveTheValueAndItsSuffix)
{
    struct Case {
        const char* name;
        std::shared_ptr<AudioParameter> parameter;
        LabelDisplayOptions displayOptions;
        std::vector<std::string> texts;
    };
    // Called once per case, so no two labels share a parameter.
    const auto decibels = [] { return makeParameter(kAudioUnitParameterUnit_Decibels, -60, 0, -5, "Osc 1 Level"); };
    const Case cases[] = {
        {"decibels with suffix", decibels(), options(), {"OSC 1 LEVEL", "-5.0", "dB"}},
        {"suffix off", decibels(), options(false), {"OSC 1 LEVEL", "-5.0"}},
        {"name off", decibels(), options(true, false), {"-5.0", "dB"}},
        {"custom title", decibels(), options(true, true, "osc 1"), {"OSC 1", "-5.0", "dB"}},
        {"generic unit has no suffix", makeParameter(kAudioUnitParameterUnit_Generic, 0, 1, 0.5f, "Sense"), options(),
         {"SENSE", "0.5"}},
        {"cents shown in hundreds", centsParameter(), options(), {"PITCH1", "0.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelTest label(c.parameter, c.displayOptions);
        EXPECT_EQ(label.tester.texts(), c.texts);
    }
}

TEST(DialLabel, appliesTheTypedValueOnReturnScaledAndClampedThenEndsTyping)
{
    struct Case {
        const char* typed;
        std::vector<ParameterFixture::Event> events;
        const char* shown;
    };
    // "3" becomes 300 and shows 3.0; "-9" becomes -900, clamps to -600 and shows -6.0; "abc" does
    // not parse, sends nothing, and still ends typing.
    const Case cases[] = {
        {"3", {change(300)}, "3.0"},
        {"-9", {change(-600)}, "-6.0"},
        {"abc", {}, "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        LabelTest label(centsParameter());
        label.typeIntoValue("0.0", c.typed);
        label.tester.pressReturn();
        EXPECT_EQ(label.events(), c.events);
        EXPECT_EQ(*label.editingEnded, 1);
        EXPECT_FALSE(label.tester.findTextField());
        EXPECT_TRUE(label.tester.findText(c.shown));
    }
}

// The text a value shows is rounded; submitted as it stands, it would move the value to what it
// reads (a preset's -5 cents, shown 0.0, to 0). Return on text the user did not change applies
// nothing and ends typing as usual; the same text typed in is applied as any typed text is. A
// value typed once is typed no more once the label shows a new one (the knob moved it).
TEST(DialLabel, returnWithoutTypingLeavesTheValueThatItsTextRounds)
{
    struct Case {
        const char* name;
        std::shared_ptr<AudioParameter> parameter;
        float value;
        const char* shown;
        int decimalPlaces;
        float typedIn; // the value the shown text reads as
    };
    // Traced: -5 cents scales to -0.05 and shows "0.0" with its sign dropped; -4.96 dB rounds to
    // "-5.0"; 0.015 with no decimals shows "0", which reads back as 0 and clamps to the lower
    // bound 0.01.
    const Case cases[] = {
        {"cents", centsParameter(), -5, "0.0", 1, 0},
        {"decibels", makeParameter(kAudioUnitParameterUnit_Decibels, -60, 0, 0, "Dry"), -4.96f, "-5.0", 1, -5},
        {"no decimals", makeParameter(kAudioUnitParameterUnit_Generic, 0.01f, 0.2f, 0.015f, "Sense"), 0.015f, "0", 0, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelTest label(c.parameter, options(false), std::make_shared<DefaultLabelFormatter>(*c.parameter, c.decimalPlaces));
        // setValue also empties the host's log, so only what the click and Return send is checked.
        label.setValue(c.value);
        label.tester.click(*label.tester.findText(c.shown));
        label.tester.pressReturn();
        EXPECT_TRUE(label.events().empty());
        EXPECT_EQ(label.param->value(), c.value);
        EXPECT_EQ(*label.editingEnded, 1);
        EXPECT_FALSE(label.tester.findTextField());

        // The same text, when typed, counts as typed, so Return applies it and moves the value to
        // what the text reads.
        label.typeIntoValue(c.shown, c.shown);
        label.tester.pressReturn();
        EXPECT_THAT(label.events(), ElementsAre(change(c.typedIn)));

        // The value changes back from typedIn, so the label's showValue clears the typed mark and
        // a plain Return applies nothing again.
        label.setValue(c.value);
        label.tester.click(*label.tester.findText(c.shown));
        label.tester.pressReturn();
        EXPECT_TRUE(label.events().empty()) << "after a typed value and a new one from the knob";
        EXPECT_EQ(label.param->value(), c.value);
    }
}

TEST(DialLabel, roundsATypedValueOfAnIndexedParameterAsADragWould)
{
    const auto octave = makeParameter(kAudioUnitParameterUnit_Indexed, -3, 3, -1, "Octave1");
    LabelTest label(octave, options(), std::make_shared<DefaultLabelFormatter>(*octave, 0));
    // 1.6 lies within -3...3 and rounds to 2, as a drag of an indexed parameter would.
    label.typeIntoValue("-1", "1.6");
    label.tester.pressReturn();
    EXPECT_THAT(label.events(), ElementsAre(change(2)));
    EXPECT_TRUE(label.tester.findText("2"));
}

TEST(DialLabel, opensAFocusedFieldWithTheValueSelected)
{
    LabelTest label(centsParameter());
    label.tester.click(*label.tester.findText("0.0"));
    const std::optional<SwiftUI::FoundView> field = label.tester.findTextField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text, "0.0");
    EXPECT_EQ(field->frame.size.width, 50) << "the label width";
    bool framed = false;
    // Walks up from the field's node, because the 50 by 40 frame may belong to an ancestor of the
    // field rather than to the field itself.
    for (const SwiftUI::detail::Node* node = field->node; node != nullptr; node = node->parent())
        framed = framed || node->frameInHost().size == SwiftUI::CGSize{50, 40};
    EXPECT_TRUE(framed) << "in a frame the label width by 40 points";
    label.tester.type("2");
    EXPECT_EQ(label.tester.findTextField()->text, "2");
    // The click lands in the open field; startEditing's guard keeps it open with its text.
    label.tester.click(field->center());
    EXPECT_TRUE(label.tester.findTextField()) << "a click while editing changes nothing";
}

TEST(DialLabel, aClickInTheGapBetweenTheValueAndItsUnitStartsTypingToo)
{
    for (const char* clicked : {"value", "gap", "unit"}) {
        SCOPED_TRACE(clicked);
        LabelTest label(makeParameter(kAudioUnitParameterUnit_Decibels, -60, 0, 0, "Osc 1 Level"));
        const auto value = label.tester.findText("0.0");
        const auto unit = label.tester.findText("dB");
        ASSERT_TRUE(value && unit);
        // The gap case depends on the row's spacing of 4 points; a click there opens the field
        // because contentShape makes the whole row take clicks.
        ASSERT_NEAR(unit->frame.minX() - value->frame.maxX(), 4, 0.01) << "the row's spacing";
        const SwiftUI::CGFloat x = clicked == std::string("value") ? value->frame.midX()
                          : clicked == std::string("gap") ? (value->frame.maxX() + unit->frame.minX()) / 2
                                                          : unit->frame.midX();
        label.tester.click({x, value->frame.midY()});
        EXPECT_TRUE(label.tester.findTextField());
    }
}

TEST(DialLabel, editsTheValueInPlaceWithArrowsSelectionAndUndo)
{
    using AppKit::NSEventSpecialKey;
    const auto control = AppKit::NSEventModifierFlagControl;
    LabelTest label(centsParameter());
    HostingTester& tester = label.tester;
    tester.click(*tester.findText("0.0"));
    // Traced: End puts the caret after "0.0", two left arrows move it after the first "0", and
    // Shift+Home selects that "0". Typing "-2" then gives "-2.0". z with Control returns the text
    // to "0.0", and with Shift added brings back "-2.0", as the change(-200) after Return shows.
    tester.pressKey(NSEventSpecialKey::end);
    tester.pressKey(NSEventSpecialKey::leftArrow);
    tester.pressKey(NSEventSpecialKey::leftArrow);
    tester.pressKey(NSEventSpecialKey::home, AppKit::NSEventModifierFlagShift);
    tester.type("-2");
    EXPECT_EQ(tester.findTextField()->text, "-2.0");
    tester.pressKey("z", control);
    EXPECT_EQ(tester.findTextField()->text, "0.0");
    tester.pressKey("z", control | AppKit::NSEventModifierFlagShift);
    tester.pressReturn();
    EXPECT_THAT(label.events(), ElementsAre(change(-200)));
}

TEST(DialLabel, endsTypingOnEscapeWithoutApplying)
{
    LabelTest label(centsParameter());
    label.typeIntoValue("0.0", "3");
    // Escape runs endTyping without submit: onEditingEnded fires once, and showValue puts the
    // value back into the field's text.
    label.tester.pressEscape();
    EXPECT_TRUE(label.events().empty());
    EXPECT_EQ(*label.editingEnded, 1);
    EXPECT_FALSE(label.tester.findTextField());
    label.tester.click(*label.tester.findText("0.0"));
    EXPECT_EQ(label.tester.findTextField()->text, "0.0") << "the field opens with the value again";
}

TEST(DialLabel, closesWithoutApplyingWhenTheFocusIsLostAndKeepsTheTypedTextUntilTheValueChanges)
{
    LabelTest label(centsParameter());
    label.typeIntoValue("0.0", "4");
    // Focus loss only clears isEditing: onEditingEnded is not called, and valueString keeps "4"
    // while the row still shows the parameter's 0.0.
    label.tester.loseFocus();
    EXPECT_TRUE(label.events().empty());
    EXPECT_EQ(*label.editingEnded, 0);
    EXPECT_FALSE(label.tester.findTextField());
    EXPECT_TRUE(label.tester.findText("0.0"));

    label.tester.click(*label.tester.findText("0.0"));
    EXPECT_EQ(label.tester.findTextField()->text, "4");
    label.tester.loseFocus();
    // The new value of 150 cents makes showValue replace the typed "4" with "1.5".
    label.setValue(150);
    label.tester.click(*label.tester.findText("1.5"));
    EXPECT_EQ(label.tester.findTextField()->text, "1.5");
}

} // namespace
} // namespace Festoon
