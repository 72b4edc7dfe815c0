/*
 * Builds and shows the application's About panel. Each time a panel is made, the main bundle's
 * icon, name and version are read. A fixed-size view draws them centred, inside a window that
 * closes on Escape or on the desktop's close and then gives key status back to the window that was
 * key when it opened. NSApplication keeps the panel in its `about` member. A request while that
 * panel is visible only brings it forward; otherwise a new panel and view replace it.
 */
#include "AppKit/NSApplication.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSString.h"
#include "AppKit/NSWindow.h"
#include "AppKit/SurfaceLook.h"
#include "Foundation/Bundle.h"
#include "Foundation/MainActor.h"

namespace AppKit {

namespace {

using CoreGraphics::CGRect;

// What the panel shows of the main bundle.
struct AboutFacts {
    std::shared_ptr<NSImage> icon;
    std::string name;
    std::string version;
};

// With no main bundle every field stays empty, so the panel draws no icon and two empty text
// lines.
AboutFacts aboutFacts()
{
    AboutFacts facts;
    const auto bundle = Foundation::Bundle::main();
    if (!bundle)
        return facts;
    facts.icon = NSImage::named("AppIcon", *bundle);
    facts.name = bundle->stringForInfoDictionaryKey("CFBundleName").value_or("");
    const std::string shortVersion = bundle->stringForInfoDictionaryKey("CFBundleShortVersionString").value_or("");
    const std::string build = bundle->stringForInfoDictionaryKey("CFBundleVersion").value_or("");
    // Worked cases: short version "1.2" with build "45" gives "Version 1.2 (45)"; only build "45"
    // gives "Version 45"; with both empty the version stays empty.
    if (!shortVersion.empty())
        facts.version = "Version " + shortVersion + (build.empty() ? "" : " (" + build + ")");
    else if (!build.empty())
        facts.version = "Version " + build;
    return facts;
}

// The panel's content: the icon over the name in bold over the version, centred, in the
// application's look.
class AboutPanelView final : public NSView {
public:
    // The view's frame and the panel's content rect both use this size, and the drawing below is
    // placed against it: the icon's x is 280 / 2 - 32 = 108, so the 64-point icon sits centred.
    static constexpr CoreGraphics::CGSize size{280, 190};

    explicit AboutPanelView(AboutFacts facts)
        : NSView(CGRect{{}, size})
        , facts(std::move(facts))
    {}

    // The look is read at every draw, so a redraw follows the current look. The background fill
    // uses a rect with 0 radii, so its corners stay square. Icon, name and version go in fixed
    // bands at y 100, 64 and 38, each full width and centred.
    void drawRect(CGRect) override
    {
        const SurfaceLook& look = SurfaceLook::current();
        NSColor(look.background).setFill();
        NSBezierPath::bezierPathWithRoundedRect(bounds(), 0, 0)->fill();
        const auto text = std::make_shared<NSColor>(look.text);
        const auto centred = std::make_shared<NSParagraphStyle>(NSParagraphStyle{NSTextAlignment::center});
        // When no icon was found, only the two text lines are drawn.
        if (facts.icon)
            facts.icon->draw(CGRect{{size.width / 2 - 32, 100}, {64, 64}});
        NSString(facts.name).drawInRect(CGRect{{0, 64}, {size.width, 22}},
                                        {NSFont::systemFont(14, NSFont::Weight::bold), text, centred});
        NSString(facts.version).drawInRect(CGRect{{0, 38}, {size.width, 18}}, {NSFont::systemFont(11), text, centred});
    }

private:
    AboutFacts facts;
};

// The panel closes at Escape, as panels do, and hands the keyboard back to the window that had it
// when the panel opened: without a window manager nothing else would.
class AboutPanel final : public NSWindow {
public:
    explicit AboutPanel(std::weak_ptr<NSWindow> previousKey)
        : NSWindow(CGRect{{}, AboutPanelView::size}, NSWindowStyleMask::titled | NSWindowStyleMask::closable)
        , previousKey(std::move(previousKey))
    {}

    // The panel closes first, and only then is the earlier window raised. It is raised only if it
    // still exists and is still visible, so a window that went away meanwhile is not brought back.
    void cancelOperation() override
    {
        close();
        if (const auto previous = previousKey.lock(); previous && previous->isVisible())
            previous->makeKeyAndOrderFront();
    }
    // The desktop's close hands the keyboard back too.
    void closeRequested() override { cancelOperation(); }

private:
    // Weak, so the panel never keeps the earlier key window alive.
    std::weak_ptr<NSWindow> previousKey;
};

} // namespace

// Main thread only. The key window is read before the new panel becomes key, so it serves both as
// the window to return to and as the transient parent. With an empty bundle name the title is just
// "About ".
void NSApplication::orderFrontStandardAboutPanel(const std::shared_ptr<NSObject>&)
{
    Foundation::MainActor::assertIsolated("AppKit/NSApplication");
    // A panel that was closed is not reused: a fresh one is made with freshly read facts.
    if (!about || !about->isVisible()) {
        about = std::make_shared<AboutPanel>(keyWindow());
        about->setTransientParent(keyWindow());
        AboutFacts facts = aboutFacts();
        about->setTitle("About " + facts.name);
        about->setContentView(std::make_shared<AboutPanelView>(std::move(facts)));
        about->center();
    }
    // Runs in both branches, so a repeated request while the panel is visible just raises and
    // focuses the existing one.
    about->makeKeyAndOrderFront();
}

// Null once the panel has been closed, even though `about` still holds that window.
std::shared_ptr<NSWindow> NSApplication::aboutPanel() const { return about && about->isVisible() ? about : nullptr; }

} // namespace AppKit
