#pragma once

#include "Festoon/FestoonCore/tests/support/BuiltExtension.h"
#include "Festoon/FestoonCore/tests/support/ParameterFixture.h"

#include "SwiftUI/testing/HostingTester.h"

#include <functional>
#include <string>
#include <vector>

namespace Festoon::testing {

// One kit button alone in the middle of a 200 by 200 point host, with the extension's bundle as
// the main bundle so that the kit's catalogue is found. The button is made once that is so: the
// kit finds its bundle on the first use of a picture.
struct ButtonTester : BuiltExtensionAsMainBundle {
    explicit ButtonTester(const std::function<SwiftUI::View()>& makeButton)
        : tester(makeButton(), {200, 200})
    {}

    // The top left corner of the part marked as a button, in the host's space.
    SwiftUI::CGPoint origin() const { return button().frame.origin; }
    // A point given in the button's own space, in the host's.
    SwiftUI::CGPoint at(SwiftUI::CGPoint local) const { return {origin().x + local.x, origin().y + local.y}; }

    SwiftUI::FoundView button() const
    {
        const auto found = tester.findButton();
        if (!found)
            throw std::runtime_error("nothing is marked as a button");
        return *found;
    }

    // Press at the first point, move through the ones between, release at the last; points in the
    // button's own space.
    void gesture(const std::vector<SwiftUI::CGPoint>& path, AppKit::NSEventModifierFlags modifiers = 0)
    {
        tester.press(at(path.front()), modifiers);
        for (std::size_t index = 1; index + 1 < path.size(); ++index)
            tester.moveTo(at(path[index]));
        tester.release(at(path.back()));
    }

    // The names of the pictures shown, back to front.
    std::vector<std::string> images() const
    {
        std::vector<std::string> names;
        for (std::size_t index = 0;; ++index) {
            const auto image = tester.findImage("", index);
            if (!image)
                return names;
            names.push_back(image->text);
        }
    }

    SwiftUI::HostingTester tester;
};

} // namespace Festoon::testing
