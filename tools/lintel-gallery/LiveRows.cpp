/*
 * Builds the rows of the live window's further columns. They are SwiftUI views hosted on the dark
 * ground, a table and an outline in scroll views, a pop-up with submenus and recent documents, and
 * buttons that act on their window. Each LiveRow carries a size known before it is made, and a
 * make function the live window calls with its content view, a frame and a Report. make places the
 * control, ties its actions to that Report, and hands back the view to keep and the view that
 * takes clicks. Some rows share state with their make: the segmented control's and slider's models
 * sit both in the view and in the reporting hook. The Show Window button keeps its controller in a
 * slot shared across clicks.
 */
#include "LiveRows.h"

#include "SwiftUIPages.h"
#include "TablePages.h"

#include "Lintel/Controls/StyledButton.h"
#include "Lintel/Controls/StyledPopUpButton.h"
#include "Lintel/Extensions/ActionTrampoline.h"
#include "Lintel/Extensions/LTMenuItem.h"
#include "Lintel/Extensions/RecentDocumentsMenuDelegate.h"
#include "Lintel/Extensions/WindowController.h"
#include "Lintel/Extensions/WindowPlacement.h"
#include "Lintel/Styles/LTColors.h"
#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/VarnholtButtonStyle.h"
#include "Lintel/SwiftUI/LintelSegmentedControl.h"
#include "Lintel/Tables/ActionableTableHeaderView.h"

#include "AppKit/NSDocumentController.h"
#include "AppKit/NSOutlineView.h"
#include "AppKit/NSTableCellView.h"
#include "AppKit/NSTextField.h"
#include "Foundation/Bundle.h"
#include "SwiftUI/Button.h"
#include "SwiftUI/Environment.h"
#include "SwiftUI/NSHostingView.h"
#include "SwiftUI/State.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/TextField.h"
#include "SwiftUI/VStack.h"

namespace LintelGallery {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

namespace {

// The view hosted on the dark ground, at the frame.
Placed hosted(AppKit::NSView& content, const SwiftUI::View& view, CGRect frame)
{
    // Wrapped the same way fittingSize wraps it, so the hosted view matches the size the row was
    // measured at.
    const auto host = std::make_shared<SwiftUI::NSHostingView>(onDarkGround(view, 0));
    host->setFrame(frame);
    content.addSubview(host);
    // The host serves as both the kept view and the click target.
    return {host, host.get()};
}

CGSize fittingSize(const SwiftUI::View& view) { return SwiftUI::NSHostingView(onDarkGround(view, 0)).fittingSize(); }

// A row of a SwiftUI view at its own size; `connect` hooks its reports up once it is made.
LiveRow swiftUIRow(std::string name, SwiftUI::View view, std::function<void(const Report&)> connect = {})
{
    // Measured once, when the row is built, not each time make runs.
    const CGSize size = fittingSize(view);
    return {std::move(name), size, [view, connect](AppKit::NSView& content, CGRect frame, const Report& report) {
                // connect runs on each make, before hosting, so the model's hooks report through
                // that make's report.
                if (connect)
                    connect(report);
                return hosted(content, view, frame);
            }};
}

// The text of the row's first cell, as the table shows it.
std::string rowText(AppKit::NSTableView& table, int row)
{
    // With false, no view is made for a row that isn't shown. In that case, or when the cell has
    // no text field, the text is empty.
    const auto cell = std::dynamic_pointer_cast<AppKit::NSTableCellView>(table.viewAtColumn(0, row, false));
    return cell && cell->textField() ? cell->textField()->stringValue() : "";
}

// A row of a table or outline in its scroll view, which reports the row clicked, and the buttons
// of an actionable header.
LiveRow tableRow(std::string name, CGSize size, std::shared_ptr<AppKit::NSScrollView> (*make)(CGRect))
{
    // Relies on make giving a scroll view whose document view is a table, since the cast below is
    // unchecked.
    return {std::move(name), size, [make](AppKit::NSView& content, CGRect frame, const Report& report) {
                const auto scrollView = make(frame);
                content.addSubview(scrollView);
                auto& table = static_cast<AppKit::NSTableView&>(*scrollView->documentView());
                Lintel::setActionHandler<AppKit::NSTableView>(table, [report](AppKit::NSTableView& clicked) {
                    // A click that lands on no row gives a negative clickedRow and reports
                    // nothing.
                    if (clicked.clickedRow() >= 0)
                        report("chose", rowText(clicked, clicked.clickedRow()));
                });
                // Only an actionable header has the add-item and options buttons; any other header
                // is left as it is.
                if (const auto header = std::dynamic_pointer_cast<Lintel::ActionableTableHeaderView>(table.headerView())) {
                    const std::pair<const std::shared_ptr<AppKit::NSButton>&, const char*> buttons[] = {{header->addItemButton, "add item"},
                                                                                                      {header->optionButton, "options"}};
                    for (const auto& [button, title] : buttons)
                        Lintel::setActionHandler<AppKit::NSButton>(*button, [report, title](AppKit::NSButton&) { report("action", title); });
                }
                // The table, not its scroll view, is what a click or Tab goes to.
                return Placed{scrollView, &table};
            }};
}

// Opens nothing: says which document was chosen.
class ReportingDocumentController final : public AppKit::NSDocumentController {
public:
    explicit ReportingDocumentController(Report report) : report(std::move(report)) {}
    // Reports the chosen file's last path component and tells the completion it succeeded, without
    // reading the file.
    void openDocument(const Foundation::URL& url, bool, OpenCompletion completionHandler) override
    {
        report("chose", url.lastPathComponent());
        if (completionHandler)
            completionHandler(true);
    }

private:
    Report report;
};

// Where a pop-up keeps the delegate of its Open Recent submenu, which a menu holds weakly.
const void* recentDocumentsKey()
{
    // The key is the address of a static, distinct for the program's run; its value is never read.
    static const char key = 0;
    return &key;
}

LiveRow popUpWithSubmenus()
{
    return {"StyledPopUpButton, submenus", {150, 22}, [](AppKit::NSView& content, CGRect frame, const Report& report) {
                // A few of the application bundle's files are the recent documents, Info.plist the newest.
                const auto documents = std::make_shared<ReportingDocumentController>(report);
                // The files are noted in order under the bundle's Contents folder, so the last one
                // noted is the newest.
                const std::filesystem::path bundle = Foundation::Bundle::main()->bundlePath() / "Contents";
                for (const char* file : {"Resources/Assets/colors.json", "Resources/Assets/AppIcon.png", "Info.plist"})
                    documents->noteNewRecentDocumentURL(Foundation::URL::fileURLWithPath((bundle / file).string()));
                // Each make replaces the shared document controller with one that reports through
                // this make's report.
                AppKit::NSDocumentController::setShared(documents);

                // A plain entry: a standard item with only a title.
                const auto item = [](const char* title) { return Lintel::LTMenuItem{.title = title, .menuType = Lintel::LTMenuType::standard()}; };
                const auto recent = std::make_shared<Lintel::RecentDocumentsMenuDelegate>();
                const auto popUp = Lintel::StyledPopUpButton::make(CGRect{}, false, 150);
                popUp->setMenu(Lintel::LTMenuItem::menu(
                    {item("Name"), item("Date Modified"),
                     Lintel::LTMenuItem{.title = "Sort Order", .menuType = Lintel::LTMenuType::standard(),
                                        .submenu = std::vector{item("Ascending"), item("Descending")}},
                     Lintel::LTMenuItem{},
                     Lintel::LTMenuItem{.title = "Open Recent", .menuType = Lintel::LTMenuType::recentDocuments(recent)}}));
                // Retained by the pop-up so the submenu's delegate lives as long as the button,
                // beyond this make.
                popUp->setAssociatedObject(recentDocumentsKey(), recent, AppKit::AssociationPolicy::retain);
                Lintel::setActionHandler<Lintel::StyledPopUpButton>(*popUp, [report](Lintel::StyledPopUpButton& chosen) {
                    // Reports the chosen item's title, or empty text when nothing is selected.
                    report("action", chosen.selectedItem() ? chosen.selectedItem()->title() : "");
                });
                popUp->setFrame(frame);
                content.addSubview(popUp);
                return Placed{popUp, popUp.get()};
            }};
}

// A button of the title at the frame, whose action runs `act` with the button's window.
LiveRow windowButton(std::string title, std::function<void(AppKit::NSWindow& window, const Report& report)> act)
{
    return {title, {120, 24}, [title, act](AppKit::NSView& content, CGRect frame, const Report& report) {
                const auto button = Lintel::StyledButton::make(frame, std::nullopt);
                button->setTitle(title);
                Lintel::setActionHandler<Lintel::StyledButton>(*button, [act, report](Lintel::StyledButton& clicked) {
                    // A button that is not in a window does nothing when clicked.
                    if (const auto window = clicked.window())
                        act(*window, report);
                });
                content.addSubview(button);
                return Placed{button, button.get()};
            }};
}

// What a sheet of the gallery's window shows, on a darker ground than the window's: a field to
// type into, which reports its text on Return, and a button that ends the sheet through the
// window its WindowState gives.
struct SheetContent {
    // Kept so that Return in the field can report through the live window's log.
    explicit SheetContent(Report report) : report(std::move(report)) {}

    Report report;
    SwiftUI::Environment<Lintel::WindowState> state;
    SwiftUI::State<std::string> name;

    // Return in the field reports its text as "named". Done finds the sheet window through the
    // environment's WindowState and asks that window's sheet parent to end it.
    SwiftUI::View body() const
    {
        return onDarkGround(
            SwiftUI::VStack(SwiftUI::HorizontalAlignment::leading, 12,
                            {SwiftUI::Text("A sheet of the gallery's window"),
                             SwiftUI::Text("Escape or Control-period ends it").foregroundColor(Lintel::LTColors::grey60()),
                             SwiftUI::TextField("Preset name", name.projectedValue())
                                 .frame(220, std::nullopt)
                                 .onSubmit([this] { report("named", name.wrappedValue()); }),
                             SwiftUI::View(SwiftUI::Button("Done",
                                                           [this] {
                                                               // With no window yet, or a window that isn't a
                                                               // sheet, Done does nothing.
                                                               const auto sheet = state->parentWindow();
                                                               if (const auto parent = sheet ? sheet->sheetParent() : nullptr)
                                                                   parent->endSheet(*sheet);
                                                           }))
                                 .buttonStyle(Lintel::VarnholtButtonStyle())
                                 .frame(90, std::nullopt)}),
            20, Lintel::LTColors::Background::darker());
    }
};

// What the window of the Show Window button shows: what its WindowState says of its window.
struct WindowContent {
    SwiftUI::Environment<Lintel::WindowState> state;

    SwiftUI::View body() const
    {
        // Read each time the body is built: before the view is in a window it is null, and the
        // second line says so.
        const auto window = state->parentWindow();
        return onDarkGround(SwiftUI::VStack(SwiftUI::HorizontalAlignment::leading, 8,
                                            {SwiftUI::Text("A window of a window controller, as large as its content"),
                                             SwiftUI::Text(window ? "Its view knows its window: \"" + window->title() + "\"" : "Its view has no window yet")
                                                 .foregroundColor(Lintel::LTColors::grey60())}),
                            20);
    }
};

} // namespace

std::vector<std::vector<LiveRow>> liveColumns()
{
    // The models are made once and shared between each view and the hook that reports from it.
    const auto segmented = segments({"Light", "Dark", "Automatic"}, 2);
    const auto sliderValues = sliderModel({40});
    // A slot shared by every run of the Show Window action: null until the first click makes the
    // controller, which later clicks show again.
    const auto shownWindow = std::make_shared<std::shared_ptr<Lintel::WindowController<WindowContent>>>();
    return {
        {swiftUIRow("LintelSegmentedControl", Lintel::LintelSegmentedControl(segmented),
                    [segmented](const Report& report) {
                        segmented->setOnSelectionChanged([report](const Lintel::LintelSegmentedControlModel::Item& item) {
                            // An empty item is reported as empty text.
                            report("action", item ? item->title : "");
                        });
                    }),
         swiftUIRow("LintelSlider", slider(sliderValues, 220, Lintel::ImageResources::organiserIconStarEmpty()),
                    [sliderValues](const Report& report) {
                        // Only the end of a slide is reported, in std::to_string's six decimals,
                        // e.g. "40.000000".
                        sliderValues->onSlideComplete = [report](double value) { report("complete", std::to_string(value)); };
                    }),
         swiftUIRow("LintelSettings", settingsForm(380, "A long label for output"))},
        {tableRow("StyledTableView", {280, 120}, presetTable), tableRow("StyledOutlineView", {280, 120}, presetOutline)},
        {popUpWithSubmenus(),
         windowButton("Show Sheet",
                      [](AppKit::NSWindow& window, const Report& report) {
                          // A click while a sheet is already up does nothing, so only one sheet is
                          // open at a time.
                          if (window.attachedSheet())
                              return;
                          // Each sheet gets its own controller and SheetContent, carrying this
                          // click's report.
                          const auto controller = Lintel::WindowController<SheetContent>::makeSheet(SheetContent(report));
                          report("action", "sheet shown");
                          // The handler keeps the controller until the sheet ends.
                          window.beginSheet(controller->window(),
                                            [controller, report](AppKit::NSModalResponse) { report("action", "sheet ended"); });
                      }),
         windowButton("Show Window",
                      [shownWindow](AppKit::NSWindow&, const Report& report) {
                          // Made on the first click only; later clicks show the same window again.
                          if (!*shownWindow)
                              *shownWindow = Lintel::WindowController<WindowContent>::make(
                                  WindowContent(), std::nullopt, SwiftUI::NSHostingSizingOptions::preferredContentSize,
                                  [](AppKit::NSWindow& window) { window.setTitle("Window controller"); });
                          (*shownWindow)->show(nullptr);
                          // Reported on every click, whether the window was just made or was
                          // already there.
                          report("action", "window shown");
                      }),
         windowButton("Shake Window", [](AppKit::NSWindow& window, const Report& report) {
             // Shakes the gallery's own window, the one the button sits in.
             Lintel::shake(window);
             report("action", "shaken");
         })},
    };
}

} // namespace LintelGallery
