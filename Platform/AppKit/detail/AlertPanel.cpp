/*
 * Builds alerts as ordinary windows. AlertView lays out and draws the wrapped message, the
 * informative text and the buttons, and turns clicks and keys into a single response. AlertWindow
 * passes the desktop's close to that view's cancel. runAlertPanel makes the alert the
 * application's modal window and pumps events itself until the view holds an answer, then puts the
 * earlier modal window back. beginAlertSheet returns at once and lets the view's answer handler
 * close the window and pass the response on; both close through closeAlertWindow.
 */
#include "AppKit/detail/AlertPanel.h"

#include "AppKit/MenuDriver.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSBezierPath.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSString.h"
#include "AppKit/NSWindow.h"
#include "AppKit/SurfaceLook.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace AppKit::detail {

namespace {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// Alerts are this wide, or as wide as the window they belong to where that is narrower.
constexpr CGFloat widestAlert = 420;
constexpr CGFloat margin = 20;
constexpr CGFloat buttonHeight = 26;
constexpr CGFloat buttonGap = 10;

NSStringAttributes messageAttributes() { return {NSFont::systemFont(14, NSFont::Weight::bold), std::make_shared<NSColor>(SurfaceLook::current().text)}; }
NSStringAttributes textAttributes() { return {NSFont::systemFont(12), std::make_shared<NSColor>(SurfaceLook::current().text)}; }

// The text in lines as wide as the inside of an alert of the width at most; none for no text.
std::vector<std::string> lines(const std::string& text, const NSStringAttributes& attributes, CGFloat width)
{
    // The wrap width leaves out both margins: an alert 420 wide wraps its text at 380.
    return text.empty() ? std::vector<std::string>{} : NSString(text).wrappedLines(width - 2 * margin, attributes);
}

class AlertView final : public NSView {
public:
    // With no button titles the alert gets a single "OK", so its only answer is
    // NSAlertFirstButtonReturn.
    AlertView(const NSAlert& alert, CGFloat width)
        : width(width)
        , message(lines(alert.messageText(), messageAttributes(), width))
        , information(lines(alert.informativeText(), textAttributes(), width))
        , titles(alert.buttonTitles().empty() ? std::vector<std::string>{"OK"} : alert.buttonTitles())
    {
        // The height is margin, message lines, an 8-point gap, text lines, margin, button row and
        // margin: one 17-high message line and two 15-high text lines give 20+17+8+30+20+26+20 =
        // 141.
        const CGFloat messageLine = NSString("M").size(messageAttributes()).height;
        const CGFloat textLine = NSString("M").size(textAttributes()).height;
        // Whole points high, as the window that shows it on the display is.
        setFrame({{}, {width, std::ceil(margin + message.size() * messageLine + 8 + information.size() * textLine + margin
                                        + buttonHeight + margin)}});
    }

    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() const override { return true; }
    // Empty until the first choice; runAlertPanel keeps pumping events while it is empty.
    const std::optional<NSModalResponse>& answer() const { return chosen; }
    // Called at the first answer.
    void setAnswered(std::function<void(NSModalResponse)> handler) { answered = std::move(handler); }

    void drawRect(CGRect) override
    {
        const SurfaceLook& look = SurfaceLook::current();
        NSColor(look.background).setFill();
        // A rounded rectangle with zero radii fills the whole bounds with the background.
        NSBezierPath::bezierPathWithRoundedRect(bounds(), 0, 0)->fill();
        CGFloat y = margin;
        for (const std::string& line : message) {
            NSString(line).draw({margin, y}, messageAttributes());
            y += NSString(line).size(messageAttributes()).height;
        }
        y += 8;
        for (const std::string& line : information) {
            NSString(line).draw({margin, y}, textAttributes());
            y += NSString(line).size(textAttributes()).height;
        }
        const std::vector<CGRect> frames = buttonFrames();
        for (std::size_t index = 0; index < frames.size(); ++index) {
            // The first button is the default, so it is filled with the selection colour and given
            // a white title.
            NSColor(index == 0 ? look.selection : look.button).setFill();
            NSBezierPath::bezierPathWithRoundedRect(frames[index], 6, 6)->fill();
            const NSStringAttributes attributes{NSFont::systemFont(13),
                                                index == 0 ? NSColor::white() : std::make_shared<NSColor>(look.text),
                                                std::make_shared<NSParagraphStyle>(NSParagraphStyle{NSTextAlignment::center})};
            const CGFloat lineHeight = NSString(titles[index]).size(attributes).height;
            // The title's rectangle is inset vertically by half the spare height, which centres
            // one line inside the button.
            NSString(titles[index]).drawInRect(frames[index].insetBy(0, (buttonHeight - lineHeight) / 2), attributes);
        }
    }

    void mouseDown(const NSEvent& event) override
    {
        // The point is converted from window coordinates into this flipped view, where y grows
        // downward as buttonFrames lays them out.
        const CGPoint point = convertPoint(event.locationInWindow(), nullptr);
        const std::vector<CGRect> frames = buttonFrames();
        // Button index i answers NSAlertFirstButtonReturn + i, in the same order as buttonFrames.
        for (std::size_t index = 0; index < frames.size(); ++index)
            if (frames[index].contains(point))
                choose(NSAlertFirstButtonReturn + static_cast<NSModalResponse>(index));
    }

    void keyDown(const NSEvent& event) override
    {
        // Return or keypad Enter picks the first button; Escape goes through cancel to the last.
        if (event.characters() == "\r" || event.specialKey() == NSEventSpecialKey::enter)
            choose(NSAlertFirstButtonReturn);
        else if (event.characters() == "\x1b")
            cancel();
    }

    // Answers with the last button, as Escape does.
    void cancel() { choose(NSAlertFirstButtonReturn + static_cast<NSModalResponse>(titles.size() - 1)); }

private:
    void choose(NSModalResponse response)
    {
        // Later choices are ignored, so the handler runs once even if a click and a key both
        // arrive.
        if (chosen)
            return;
        chosen = response;
        if (answered)
            answered(response);
    }

    // From the right: the first button rightmost.
    std::vector<CGRect> buttonFrames() const
    {
        std::vector<CGRect> frames;
        CGFloat right = width - margin;
        // Buttons sit one margin above the bottom edge, so their top follows the frame height set
        // in the constructor.
        const CGFloat top = frame().size.height - margin - buttonHeight;
        for (const std::string& title : titles) {
            // Each button is at least 80 wide, or its title width plus 32, and the next one is
            // placed 10 to its left. In an alert 420 wide, an 80-wide first button spans 320 to
            // 400 and the second ends at 310.
            const CGFloat buttonWidth = std::max<CGFloat>(80, NSString(title).size(textAttributes()).width + 32);
            frames.push_back({{right - buttonWidth, top}, {buttonWidth, buttonHeight}});
            right -= buttonWidth + buttonGap;
        }
        return frames;
    }

    CGFloat width;
    std::vector<std::string> message;
    std::vector<std::string> information;
    std::vector<std::string> titles;
    std::optional<NSModalResponse> chosen;
    std::function<void(NSModalResponse)> answered;
};

// Only presses and releases of the left and right buttons and key presses and releases count, so
// motion and scrolling still reach other windows.
bool isInput(NSEventType type)
{
    switch (type) {
    case NSEventType::leftMouseDown:
    case NSEventType::leftMouseUp:
    case NSEventType::rightMouseDown:
    case NSEventType::rightMouseUp:
    case NSEventType::keyDown:
    case NSEventType::keyUp:
        return true;
    default:
        return false;
    }
}

// The alert's view, as wide as the window it belongs to allows.
std::shared_ptr<AlertView> alertView(const NSAlert& alert, const std::shared_ptr<NSWindow>& owner)
{
    // Without an owner the alert takes the full 420.
    return std::make_shared<AlertView>(alert, owner ? std::min(widestAlert, owner->frame().size.width) : widestAlert);
}

// An alert's window: its cancel operation, which the desktop's close asks for too, answers it as
// Escape does.
class AlertWindow final : public NSWindow {
public:
    using NSWindow::NSWindow;

    // The cast relies on alertWindow having set an AlertView as the content view.
    void cancelOperation() override { static_cast<AlertView&>(*contentView()).cancel(); }
};

// The alert's window in front of the owner and over its middle, not shown yet. A menu open now
// closes: the alert takes over.
std::shared_ptr<NSWindow> alertWindow(const std::shared_ptr<AlertView>& view, const std::string& title,
                                      const std::shared_ptr<NSWindow>& owner)
{
    // Any menu being tracked is cancelled before the alert's window is made.
    MenuDriver::cancelCurrentTracking();
    const auto panel = std::make_shared<AlertWindow>(CGRect{{}, view->frame().size}, NSWindowStyleMask::titled);
    panel->setTitle(title);
    panel->setContentView(view);
    panel->setLevel(NSWindowLevel::floating);
    // closeAlertWindow reads the transient parent to hand the keyboard back.
    panel->setTransientParent(owner);
    panel->center();
    return panel;
}

} // namespace

void closeAlertWindow(NSWindow& panel)
{
    panel.orderOut();
    // Without a window manager nothing else hands the keyboard back.
    if (const auto owner = panel.transientParent(); owner && owner->isVisible())
        owner->makeKeyAndOrderFront();
}

std::shared_ptr<NSWindow> beginAlertSheet(const NSAlert& alert, const std::shared_ptr<NSWindow>& window,
                                          std::function<void(NSModalResponse)> answered)
{
    const auto view = alertView(alert, window);
    const auto panel = alertWindow(view, alert.messageText(), window);
    // The handler keeps only a weak reference to the window, so the view it sits in does not keep
    // the window alive. If the window is already gone when the answer comes, only `answered` runs.
    view->setAnswered([weakPanel = std::weak_ptr<NSWindow>(panel), answered = std::move(answered)](NSModalResponse response) {
        if (const auto shown = weakPanel.lock())
            closeAlertWindow(*shown);
        if (answered)
            answered(response);
    });
    panel->makeKeyAndOrderFront();
    // Making the view first responder sends the alert's key presses to its keyDown.
    panel->makeFirstResponder(view);
    return panel;
}

NSModalResponse runAlertPanel(const NSAlert& alert)
{
    const auto application = NSApplication::shared();
    const auto owner = application->mainWindow();
    const auto view = alertView(alert, owner);
    const auto panel = alertWindow(view, alert.messageText(), owner);
    // The modal window in place before is remembered and restored afterwards, so an alert raised
    // during another alert gives the keyboard back to it.
    const auto interrupted = application->modalWindow();
    // An answer that no event brought (the desktop's close) ends the wait for the next event.
    view->setAnswered([application](NSModalResponse) {
        // The posted event wakes nextEvent, so the loop checks the answer again.
        application->postEvent(NSEvent::otherEvent(NSEventType::applicationDefined, {}, 0, 0, nullptr), false);
    });
    application->setModalWindow(panel);
    panel->makeKeyAndOrderFront();
    panel->makeFirstResponder(view);
    while (!view->answer()) {
        const std::optional<NSEvent> event =
            application->nextEvent(NSEventMaskAny, std::nullopt, Foundation::RunLoop::Mode::defaultMode, true);
        // A missing event ends the wait with no answer.
        if (!event)
            break;
        // Other windows go on drawing, but take no input while the alert waits.
        if (isInput(event->type()) && event->window() != panel)
            continue;
        application->sendEvent(*event);
    }
    application->setModalWindow(interrupted);
    closeAlertWindow(*panel);
    // When the wait ended without an answer, the result is the response for the alert's last
    // button title.
    return view->answer().value_or(NSAlertFirstButtonReturn + static_cast<NSModalResponse>(alert.buttonTitles().size()) - 1);
}

} // namespace AppKit::detail
