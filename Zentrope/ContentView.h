#pragma once

#include "SwiftUI/View.h"

#include "Foundation/URL.h"

#include <string>

namespace Zentrope {

// The welcome window's content: the animated title, two paragraphs saying that the product is an
// audio unit used inside an audio host, the version, the maker's logo, and two buttons that open
// the maker's help page and home page in the browser. It keeps no state. Main thread.
struct ContentView {
    // The width of each button's title.
    SwiftUI::CGFloat buttonWidth;

    // The maker's help page for this product and the maker's home page; each made once.
    static const Foundation::URL& helpURL();
    static const Foundation::URL& websiteURL();

    // "<short version> (<build>)" from the main bundle's Info.plist; a missing value, or one that
    // is not text, counts as empty.
    static std::string versionString();

    SwiftUI::View body() const;

private:
    SwiftUI::View buttonLabel(const std::string& title) const;
    // The desktop opens it, in the browser for a web page; a failure goes unremarked.
    static void openURL(const Foundation::URL& url);
};

} // namespace Zentrope
