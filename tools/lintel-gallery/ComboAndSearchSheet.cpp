#include "ComboAndSearchSheet.h"

#include "Lintel/Tables/StyledComboBox.h"
#include "Lintel/Tables/StyledSearchField.h"
#include "Lintel/Tables/StyledSearchFieldWrapper.h"

#include "AppKit/MenuDriver.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "SwiftUI/NSHostingView.h"

namespace LintelGallery {

using AppKit::WindowTester;
using CoreGraphics::CGRect;

namespace {

using State = std::function<void(WindowTester&, const Placed&)>;

const State normal = [](WindowTester&, const Placed&) {};

// The keyboard in the control's text, the insertion point at the end of it.
const State focus = [](WindowTester& tester, const Placed& control) {
    tester.click(*control.clickTarget, {40, control.clickTarget->bounds().midY()});
    tester.press(AppKit::NSEventSpecialKey::end);
};

const State typeText = [](WindowTester& tester, const Placed& control) {
    focus(tester, control);
    tester.type("reverb");
    tester.window().makeFirstResponder(nullptr);
};

const State disable = [](WindowTester&, const Placed& control) {
    if (auto* view = dynamic_cast<AppKit::NSControl*>(control.clickTarget))
        view->setEnabled(false);
};

// Leaves each menu showing in a child window of the cell's window, as the presenter shows it in
// the live gallery's dark look, instead of running it: the picture is taken after the menu would
// have closed.
class ShowingMenuDriver final : public AppKit::MenuDriver {
public:
    std::optional<std::size_t> popUpMenu(const std::vector<AppKit::MenuEntry>& entries, std::optional<std::size_t> positionedEntry,
                                         CoreGraphics::CGPoint location, CoreGraphics::CGFloat minimumWidth,
                                         const std::shared_ptr<AppKit::NSWindow>& window) override
    {
        const auto menu = AppKit::makePopUpMenuWindow(entries, positionedEntry, location, minimumWidth, *window);
        menu->setAppearance(AppKit::NSAppearanceNameDarkAqua);
        window->addChildWindow(menu);
        return std::nullopt;
    }
};

// The list open under the box, and the box's arrow as it shows meanwhile.
const State openList = [](WindowTester&, const Placed& control) {
    auto* box = dynamic_cast<Lintel::StyledComboBox*>(control.view.get());
    if (!box)
        return;
    const auto before = AppKit::MenuDriver::current();
    AppKit::MenuDriver::setCurrent(std::make_shared<ShowingMenuDriver>());
    box->popUpList();
    AppKit::MenuDriver::setCurrent(before);
    // The list still shows.
    box->willPopUp({AppKit::NSComboBoxWillPopUpNotification, control.view, {}});
};

Placed comboBox(AppKit::NSView& content, CGRect where)
{
    auto box = AppKit::make<Lintel::StyledComboBox>({where.origin, {where.size.width, 26}});
    box->addItemsWithObjectValues({0.5, 1.0, 2.5, 4.0});
    box->selectItemAtIndex(2);
    content.addSubview(box);
    return {box, box.get()};
}

Placed searchField(AppKit::NSView& content, CGRect where)
{
    auto field = AppKit::make<Lintel::StyledSearchField>(where);
    field->setPlaceholderString("Search presets");
    content.addSubview(field);
    return {field, field.get()};
}

// The SwiftUI search field over the control's frame; its text lives in a string its binding keeps,
// which tells of each write. The host leaves room around it: the field's bezel reaches out beyond
// the rect layout gives it.
Placed hostedSearchField(AppKit::NSView& content, CGRect where)
{
    constexpr CoreGraphics::CGFloat room = 2;
    auto text = std::make_shared<std::string>();
    auto field = std::make_shared<std::weak_ptr<AppKit::NSView>>();
    SwiftUI::Binding<std::string> binding([text] { return *text; }, [text, field](std::string value) {
        *text = std::move(value);
        if (const auto shown = field->lock())
            Foundation::NotificationCenter::defaultCenter().post(hostedTextDidChange, shown);
    });
    auto host = std::make_shared<SwiftUI::NSHostingView>(SwiftUI::View(Lintel::StyledSearchFieldWrapper(binding, "Filter")).padding(room));
    content.addSubview(host);
    host->setFrame(where.insetBy(-room, -room));
    Foundation::RunLoop::main().runFor(0);
    host->layoutSubtreeIfNeeded();
    *field = host->subviews().at(0);
    return {host, host->subviews().at(0).get()};
}

} // namespace

ContactSheet comboAndSearchSheet()
{
    ContactSheet sheet;
    sheet.columns = {"normal", "focused", "with text", "list open", "disabled"};
    sheet.rows = {
        {"StyledComboBox", comboBox, {normal, focus, nullptr, openList, disable}, cellSize.height + 100},
        {"StyledSearchField", searchField, {normal, focus, typeText, nullptr, disable}},
        {"StyledSearchFieldWrapper", hostedSearchField, {normal, focus, typeText, nullptr, nullptr}},
    };
    return sheet;
}

} // namespace LintelGallery
