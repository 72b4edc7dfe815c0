/*
 * Shows the gallery's controls live in one window and writes what they do to a stream.
 * showLiveWindow first lays the contact sheets' rows out in columns, then sets the live columns
 * side by side in a band below them. It then makes each control in a Page, the content view that
 * paints the ground and the row names. A Reporter ties each sheet row's control to its row's name
 * and writes its actions, slider moves, image clicks, combo box choices and hosted text changes.
 * Live rows write through a Report of their own. Tab is chained through every placed control, and
 * the run loop goes on until the window closes.
 */
#include "LiveWindow.h"

#include "Lintel/Controls/ClickableImageView.h"
#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Tables/StyledSlider.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSComboBox.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSPopUpButton.h"
#include "AppKit/NSSegmentedControl.h"
#include "AppKit/NSString.h"
#include "AppKit/NSWindow.h"
#include "AppKit/NSWindowDelegate.h"
#include "Combine/Sink.h"

#include <algorithm>
#include <map>

namespace LintelGallery {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace {

// Layout in points on the flipped page, measured from the top left.
constexpr CGFloat margin = 16;
constexpr CGFloat nameWidth = 200;
constexpr CGFloat rowHeight = 40;
constexpr CGFloat sheetGap = 16;
// A sheet that would reach further down starts a column of its own.
constexpr CGFloat columnHeight = 560;
// One sheet column: the name strip, a control area 210 wide, and a margin, 426 in all.
constexpr CGFloat columnWidth = nameWidth + 210 + margin;
constexpr CGFloat liveNameWidth = 180;
// Around a live row's control, above and below.
constexpr CGFloat livePadding = 8;

// The window's content: the library's dark ground, each row's name at its left.
class Page final : public AppKit::FlippedView {
public:
    void drawRect(CGRect) override
    {
        AppKit::NSColor::named(Lintel::ColorResources::backgroundNormal())->setFill();
        AppKit::NSGraphicsContext::current()->cgContext().fill(bounds());
        const AppKit::NSStringAttributes attributes{AppKit::NSFont::systemFont(11),
                                                    AppKit::NSColor::named(Lintel::ColorResources::grey60()), nullptr};
        // The names are filled in by showLiveWindow before the window is shown.
        for (const auto& [name, box] : names)
            AppKit::NSString(name).drawInRect(box, attributes);
    }

    std::vector<std::pair<std::string, CGRect>> names;
};

// Writes what the controls do, by their rows' names.
class Reporter final : public AppKit::NSObject {
public:
    explicit Reporter(std::ostream& log) : log(log) {}

    inline static const AppKit::Selector action = "galleryControlAction:";

    // Keyed by address: a control named twice keeps its last name.
    void name(const AppKit::NSObject& control, std::string row) { rows[&control] = std::move(row); }
    void report(const AppKit::NSObject* control, const std::string& what, const std::string& text)
    {
        const auto row = rows.find(control);
        // A control that was never named is silently not reported.
        if (row != rows.end())
            log << row->second << ' ' << what << ": " << text << std::endl;
    }
    bool tryToPerform(const AppKit::Selector& selector, const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        // Any other selector falls through to NSObject's handling.
        if (selector != action)
            return NSObject::tryToPerform(selector, sender);
        // A sender that isn't a control counts as handled but writes nothing.
        if (const auto* control = dynamic_cast<const AppKit::NSControl*>(sender.get()))
            report(control, "action", chosen(*control));
        return true;
    }

    // What the control shows chosen: a pop-up's item, a segmented control's segment, the state of
    // a button that shows one (a check box's), another button's title (an image's: "clicked"), else
    // its value.
    static std::string chosen(const AppKit::NSControl& control)
    {
        if (const auto* popUp = dynamic_cast<const AppKit::NSPopUpButton*>(&control))
            return popUp->selectedItem() ? popUp->selectedItem()->title() : "";
        if (const auto* segments = dynamic_cast<const AppKit::NSSegmentedControl*>(&control))
            return segments->labelForSegment(segments->selectedSegment()).value_or("");
        if (const auto* button = dynamic_cast<const AppKit::NSButton*>(&control)) {
            const auto* cell = dynamic_cast<const AppKit::NSButtonCell*>(button->cell().get());
            // A button that shows no state reports its title. A push button titled "OK" gives
            // "OK"; an untitled image button gives "clicked".
            if (!cell || cell->showsStateBy() == 0)
                return button->title().empty() ? "clicked" : button->title();
            // Any state other than on or off is reported as "mixed".
            return button->state() == AppKit::NSControlStateValueOn    ? "on"
                   : button->state() == AppKit::NSControlStateValueOff ? "off"
                                                                       : "mixed";
        }
        // A control with no cell reports its double value, in std::to_string form.
        return control.cell() ? control.stringValue() : std::to_string(control.doubleValue());
    }

private:
    std::ostream& log;
    std::map<const AppKit::NSObject*, std::string> rows;
};

// Closing the window ends the program.
class Closer final : public AppKit::NSWindowDelegate {
public:
    // stopping the application lets run return, so showLiveWindow then returns 0.
    void windowWillClose(AppKit::NSWindow&) override { AppKit::NSApplication::shared()->stop(); }
};

} // namespace

int showLiveWindow(const std::vector<std::pair<std::string, ContactSheet>>& sheets, const std::vector<std::vector<LiveRow>>& liveColumns,
                   std::ostream& log, std::ostream& err)
{
    const auto application = AppKit::NSApplication::shared();
    try {
        // Without a display finishLaunching throws, and the error is passed on with a hint to run
        // under xvfb-run.
        application->finishLaunching();
    } catch (const AppKit::DisplayUnavailableError& error) {
        err << "zentrope-lintel-gallery: " << error.what() << "; to show the window without a display, run it under xvfb-run\n";
        return 1;
    }
    application->setAppearance(AppKit::NSAppearanceNameDarkAqua);
    // Each sheet's top left: down the column, or at the top of the next one.
    std::vector<CoreGraphics::CGPoint> origins;
    CoreGraphics::CGSize size{margin * 2, margin * 2};
    CoreGraphics::CGPoint next{margin, margin};
    for (const auto& [sheetName, sheet] : sheets) {
        // Each sheet row takes rowHeight: a sheet of 5 rows takes 200.
        const CGFloat height = rowHeight * static_cast<CGFloat>(sheet.rows.size());
        // A sheet moves to a new column only when it isn't already the first in its column, so an
        // over-tall sheet still gets a column to itself. For a sheet at y 496 with 3 rows (120):
        // 616 > 560, so it starts at the top of the next column, 426 to the right.
        if (next.y > margin && next.y + height > columnHeight)
            next = {next.x + columnWidth, margin};
        origins.push_back(next);
        // The window grows to hold each column's right edge and each sheet's foot, with a margin.
        size = {std::max(size.width, next.x + columnWidth + margin), std::max(size.height, next.y + height + margin)};
        next.y += height + sheetGap;
    }
    // The live columns side by side under the sheets: each row as high as its control needs.
    struct LivePlace {
        const LiveRow* row;
        CGRect name;
        CGRect control;
    };
    std::vector<LivePlace> livePlaces;
    // size.height less the margin is the lowest sheet's foot, so the live band begins one sheetGap
    // below it.
    const CGFloat bandTop = size.height - margin + sheetGap;
    CGFloat columnX = margin;
    for (const auto& column : liveColumns) {
        CGFloat y = bandTop;
        CGFloat widest = 0;
        for (const LiveRow& row : column) {
            // A row is at least rowHeight, else its control plus padding. A 22-high control gives
            // 40 with the control at y + 9; a 120-high table gives 136 with it at y + 8.
            const CGFloat height = std::max(rowHeight, row.size.height + 2 * livePadding);
            const CGFloat controlY = y + (height - row.size.height) / 2;
            // A tall control's name at its top.
            const CGFloat nameY = row.size.height + 2 * livePadding > rowHeight ? controlY : y + rowHeight / 2 - 7;
            livePlaces.push_back({&row, {{columnX, nameY}, {liveNameWidth, 14}}, {{columnX + liveNameWidth, controlY}, row.size}});
            widest = std::max(widest, row.size.width);
            y += height;
        }
        // The next column starts past this column's widest control, not a fixed width.
        columnX += liveNameWidth + widest + margin;
        size = {std::max(size.width, columnX + margin), std::max(size.height, y + margin)};
    }
    const auto window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, size}, AppKit::NSWindowStyleMask::titled | AppKit::NSWindowStyleMask::closable);
    window->setTitle("Lintel gallery");
    const auto page = std::make_shared<Page>();
    window->setContentView(page);

    // Shared with the controls as their target; every sheet row's report goes through it to log.
    const auto reporter = std::make_shared<Reporter>(log);
    // The kept controls: a row's make may hand back a view only its window holds.
    std::vector<Placed> placed;
    // Each image's click subscription is held until run returns; dropping one would end its
    // reports.
    std::vector<Combine::AnyCancellable> clicks;
    for (std::size_t index = 0; index < sheets.size(); ++index) {
        CGFloat y = origins[index].y;
        const CGFloat x = origins[index].x;
        for (const SheetRow& row : sheets[index].second.rows) {
            // Centred in its row: (40 - 22) / 2 = 9 points down.
            const CGRect frame{{x + nameWidth, y + (rowHeight - controlFrame.size.height) / 2}, controlFrame.size};
            page->names.push_back({row.name, {{x, y + rowHeight / 2 - 7}, {nameWidth, 14}}});
            Placed control = row.make(*page, frame);
            // Named by its click target, which is the object that sends the actions and
            // notifications looked up below.
            reporter->name(*control.clickTarget, row.name);
            if (auto* slider = dynamic_cast<Lintel::StyledSlider*>(control.clickTarget)) {
                // Makes one handler per slide phase, each writing the value under that phase's
                // word.
                const auto report = [&reporter = *reporter, slider](const char* what) {
                    return [&reporter, slider, what](double value) { reporter.report(slider, what, std::to_string(value)); };
                };
                slider->onSlideStarted = report("started");
                slider->onSlideOngoing = report("ongoing");
                slider->onSlideComplete = report("complete");
            }
            // A control wired to a target of its own (the cycler to its pop-up button) keeps it.
            if (auto* target = dynamic_cast<AppKit::NSControl*>(control.clickTarget); target && !target->action() && !target->target()) {
                target->setTarget(reporter);
                target->setAction(Reporter::action);
            }
            // An image reports its clicks, which it sends as no action.
            if (auto* image = dynamic_cast<Lintel::ClickableImageView*>(control.clickTarget))
                clicks.push_back(Combine::sink(*image->clicked, [&reporter = *reporter, image](std::monostate) {
                    reporter.report(image, "action", "clicked");
                }));
            // Logs the frame the control actually took, which its make may have set differently
            // from the one given.
            const CGRect shown = control.view->frame();
            log << "placed " << row.name << ": " << shown.origin.x << ' ' << shown.origin.y << ' ' << shown.size.width << ' '
                << shown.size.height << std::endl;
            placed.push_back(std::move(control));
            y += rowHeight;
        }
    }
    for (const LivePlace& live : livePlaces) {
        const std::string& name = live.row->name;
        page->names.push_back({name, live.name});
        // Live rows write straight to log under their own name, not through the Reporter.
        Placed control = live.row->make(*page, live.control, [&log, name](const std::string& what, const std::string& text) {
            log << name << ' ' << what << ": " << text << std::endl;
        });
        const CGRect shown = control.view->frame();
        log << "placed " << name << ": " << shown.origin.x << ' ' << shown.origin.y << ' ' << shown.size.width << ' ' << shown.size.height
            << std::endl;
        placed.push_back(std::move(control));
    }
    // Tab goes down each sheet's rows, sheet after sheet, as the page reads, and comes round.
    for (std::size_t index = 0; index < placed.size(); ++index) {
        // The last control wraps round to the first: with 3 controls, 2 goes to 0. Each click
        // target must be owned by a shared_ptr for shared_from_this to succeed.
        const auto& next = placed[(index + 1) % placed.size()].clickTarget;
        placed[index].clickTarget->setNextKeyView(std::static_pointer_cast<AppKit::NSView>(next->shared_from_this()));
    }
    // The observers capture locals by reference; their tokens are held in locals until run
    // returns.
    const auto choices = Foundation::NotificationCenter::defaultCenter().addObserver(
        AppKit::NSComboBoxSelectionDidChangeNotification, nullptr, [&](const Foundation::Notification& notification) {
            if (const auto* box = dynamic_cast<const AppKit::NSComboBox*>(notification.object.get()))
                reporter->report(box, "chose", box->stringValue());
        });
    const auto texts = Foundation::NotificationCenter::defaultCenter().addObserver(
        hostedTextDidChange, nullptr, [&](const Foundation::Notification& notification) {
            if (const auto* control = dynamic_cast<const AppKit::NSControl*>(notification.object.get()))
                reporter->report(control, "text", control->stringValue());
        });

    const auto closer = std::make_shared<Closer>();
    window->setDelegate(closer);
    // Centred and made key only after every control is placed and wired.
    window->center();
    window->makeKeyAndOrderFront();
    // Runs until Closer stops the application when the window closes; the function then returns 0.
    application->run();
    return 0;
}

} // namespace LintelGallery
