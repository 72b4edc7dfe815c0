#pragma once

#include "SwiftUI/DragGesture.h"
#include "SwiftUI/EventModifiers.h"
#include "SwiftUI/Geometry.h"
#include "SwiftUI/KeyPress.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace SwiftUI::detail {

class Node;
class TextFieldNode;
class ViewGraph;

// Sends the host's mouse and key events to what is under the pointer and to the focused text
// field. Points are in host space. One mouse sequence (down, drags, up) at a time goes to the
// recognisers found under the pointer at its start. Main thread.
class EventRouter {
public:
    // Pops up a menu's item titles at a host point (under the menu's bottom left corner); gives the
    // index chosen, or none.
    using MenuPresenter = std::function<std::optional<std::size_t>(const std::vector<std::string>& titles, CGPoint point)>;

    explicit EventRouter(ViewGraph& graph);

    void mouseDown(CGPoint point, EventModifiers modifiers, int clickCount);
    void mouseDragged(CGPoint point);
    void mouseUp(CGPoint point);
    // The host lost the mouse: the sequence ends without a click, drags end where they were.
    void cancelMouse();
    // A key press for the focused text field; false when nothing took it.
    bool keyPress(const KeyPress& press);

    void setMenuPresenter(MenuPresenter presenter) { menuPresenter = std::move(presenter); }
    // The node goes away: a drag it runs ends, and nothing more reaches it.
    void nodeWillDetach(Node& node);

private:
    struct Recognizer {
        enum class Kind { tap, drag, button };
        Kind kind;
        Node* node;
        bool exclusive;
        bool waitsForInnerTaps = false;
        bool began = false; // a drag past its minimum distance
        bool failed = false;
        DragGesture::Value last{};
    };

    // Moves the mouse sequence on to the point, for the recognisers.
    void track(CGPoint point);
    bool canBegin(const Recognizer& recognizer) const;
    bool innerTapPending(const Recognizer& recognizer) const;
    void beginExclusive(const Recognizer& winner);
    DragGesture::Value dragValue(const Recognizer& recognizer, CGPoint point) const;
    bool hitsButton(const Node& button, CGPoint point) const;
    void endSequence();

    ViewGraph& graph;
    MenuPresenter menuPresenter;
    std::vector<Recognizer> recognizers; // innermost first
    TextFieldNode* editingField = nullptr; // the focused field a mouse sequence edits
    bool tracking = false;
    bool exclusiveTaken = false;
    CGPoint start;
    CGPoint last;
};

} // namespace SwiftUI::detail
