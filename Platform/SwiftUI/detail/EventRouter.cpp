/*
 * Routes mouse and key events to the nodes of the view graph. A mouse down hit-tests, gives a text
 * field under it the focus, and pops up a menu if one is there; otherwise it gathers the buttons,
 * taps and drags from the hit node outward as recognisers. Moves update the recognisers, and mouse
 * up judges them, keeping one exclusive winner per sequence in exclusiveTaken. Handlers are
 * collected with their node's lifetime and run after each walk, skipped if the node has gone,
 * since a handler may rebuild the views. Key presses go to key press handlers from the focused
 * field outward, then to the field, then to submit handlers.
 */
#include "SwiftUI/detail/EventRouter.h"

#include "SwiftUI/detail/ButtonNode.h"
#include "SwiftUI/detail/EventModifierNodes.h"
#include "SwiftUI/detail/MenuNode.h"
#include "SwiftUI/detail/TextFieldNode.h"
#include "SwiftUI/detail/ViewGraph.h"

#include <cmath>

namespace SwiftUI::detail {

namespace {

// How far the pointer may move between press and release for a click to count as a tap.
constexpr CGFloat tapSlop = 4;

// The node must be a GestureNode holding a drag (a tap, for tapOf below); callers pass only nodes
// whose recogniser kind says so, as std::get throws on the other alternative.
const DragGesture& dragOf(const Node& node) { return std::get<DragGesture>(static_cast<const GestureNode&>(node).gesture().gesture); }

const TapGesture& tapOf(const Node& node) { return std::get<TapGesture>(static_cast<const GestureNode&>(node).gesture().gesture); }

// A handler taken out of the hierarchy before any handler runs: one may replace the views it was
// found in, and with them the nodes being walked and the handlers they hold. It runs only while
// its node is still there; an empty one does nothing.
struct NodeAction {
    // Expires when the node goes, so a stale action is skipped instead of run.
    std::weak_ptr<const int> node;
    std::function<void()> action;
};

// Runs in the order collected, which for recognisers is innermost first.
void runWhereTheirNodesRemain(const std::vector<NodeAction>& actions)
{
    for (const NodeAction& taken : actions)
        if (taken.action && !taken.node.expired())
            taken.action();
}

using KeyPressHandler = std::function<KeyPress::Result(const KeyPress&)>;

// The drag's ended action with the value it ended at; none when it has none.
std::function<void()> dragEnd(const Node& node, const DragGesture::Value& value)
{
    const DragGesture::Action& ended = dragOf(node).endedAction();
    if (!ended)
        return nullptr;
    // Copies the action out of the gesture, so the closure does not reach into the node.
    return [ended, value] { ended(value); };
}

} // namespace

EventRouter::EventRouter(ViewGraph& graph)
    : graph(graph)
{}

void EventRouter::mouseDown(CGPoint point, EventModifiers modifiers, int clickCount)
{
    // A new down while a sequence is still tracked cancels it first, so its drags end and its
    // buttons are released.
    if (tracking)
        cancelMouse();
    editingField = nullptr;
    Node* hit = graph.hitTest(point);
    // Nothing under the pointer: tracking stays off, so the drags and the up that follow are
    // ignored.
    if (hit == nullptr)
        return;
    for (Node* node = hit; node != nullptr; node = node->parent())
        if (node->info().role == NodeInfo::Role::textField) {
            // The first click gives the field the focus; those after it edit.
            if (graph.focusedField() == node) {
                // Only a field that already had the focus edits; a first click just focuses it
                // below.
                editingField = static_cast<TextFieldNode*>(node);
                editingField->mouseDown(point, clickCount, modifiers.contains(EventModifiers::shift()));
            }
            graph.focus(node);
            break;
        }
    // A menu anywhere up the chain takes the whole click: it returns before tracking starts, so no
    // button or gesture under it sees the sequence.
    for (Node* node = hit; node != nullptr; node = node->parent())
        if (const auto* menu = dynamic_cast<const MenuNode*>(node)) {
            const std::vector<MenuNode::Item> items = menu->items();
            std::vector<std::string> titles;
            for (const MenuNode::Item& item : items)
                titles.push_back(item.title);
            const CGRect label = menu->frameInHost();
            // With no presenter set, nothing is chosen. The items are copied first, so the choice
            // is matched against the list that was shown.
            const std::optional<std::size_t> chosen = menuPresenter ? menuPresenter(titles, {label.minX(), label.maxY()}) : std::nullopt;
            // An index past the end, or an item with no action, is ignored.
            if (chosen && *chosen < items.size() && items[*chosen].action)
                items[*chosen].action();
            return;
        }

    tracking = true;
    exclusiveTaken = false;
    start = last = point;
    // Walked from the hit node up, so recognisers are innermost first; buttons are always
    // exclusive.
    for (Node* node = hit; node != nullptr; node = node->parent()) {
        if (auto* button = dynamic_cast<ButtonNode*>(node)) {
            recognizers.push_back({Recognizer::Kind::button, node, true});
            button->setPressed(true);
        } else if (const auto* gesture = dynamic_cast<const GestureNode*>(node)) {
            const bool exclusive = !gesture->gesture().simultaneous;
            if (const auto* tap = std::get_if<TapGesture>(&gesture->gesture().gesture)) {
                // A one-count tap counts on any click; others count only on their own click count,
                // so a double tap is not counted on a triple click's third down.
                const bool counted = tap->count() == 1 || tap->count() == clickCount;
                if (counted && modifiers.contains(tap->requiredModifiers()))
                    recognizers.push_back({Recognizer::Kind::tap, node, exclusive});
            } else {
                recognizers.push_back({Recognizer::Kind::drag, node, exclusive, gesture->gesture().waitsForInnerTaps});
            }
        }
    }
    // Run at the start point, at distance zero: taps stay alive, buttons show pressed, and a drag
    // with a minimum distance of zero may begin at once.
    track(point);
}

bool EventRouter::canBegin(const Recognizer& recognizer) const
{
    // An exclusive recogniser cannot begin after another exclusive one has won; one waiting for
    // inner taps holds back while any of them may still fire.
    return (!recognizer.exclusive || !exclusiveTaken) && !(recognizer.waitsForInnerTaps && innerTapPending(recognizer));
}

bool EventRouter::innerTapPending(const Recognizer& recognizer) const
{
    // Only recognisers ahead of this one count, and those are nearer the hit node.
    for (const Recognizer& inner : recognizers) {
        if (&inner == &recognizer)
            break;
        if (inner.kind == Recognizer::Kind::tap && !inner.failed && inner.node != nullptr)
            return true;
    }
    return false;
}

void EventRouter::beginExclusive(const Recognizer& winner)
{
    exclusiveTaken = true;
    for (Recognizer& other : recognizers) {
        // Simultaneous recognisers, drags already begun and those whose node went are left as they
        // are.
        if (&other == &winner || !other.exclusive || other.began || other.node == nullptr)
            continue;
        other.failed = true;
        if (other.kind == Recognizer::Kind::button)
            static_cast<ButtonNode*>(other.node)->setPressed(false);
    }
}

void EventRouter::mouseDragged(CGPoint point)
{
    // The field gets the drag first, for its selection, and then the recognisers.
    if (editingField)
        editingField->mouseDragged(point);
    track(point);
}

void EventRouter::track(CGPoint point)
{
    if (!tracking)
        return;
    last = point;
    // Measured from the start point, not from the last move.
    const CGFloat distance = std::hypot(point.x - start.x, point.y - start.y);
    std::vector<NodeAction> changes;
    for (Recognizer& recognizer : recognizers) {
        if (recognizer.failed || recognizer.node == nullptr)
            continue;
        switch (recognizer.kind) {
        case Recognizer::Kind::tap:
            // A tap fails once the pointer is 4 points or more from the start; a move of (3, 3) is
            // about 4.24. Failed recognisers are skipped above, so it stays failed even if the
            // pointer comes back.
            recognizer.failed = distance >= tapSlop;
            break;
        case Recognizer::Kind::button:
            // A button is not failed by leaving it: it shows pressed again when the pointer
            // returns.
            static_cast<ButtonNode*>(recognizer.node)->setPressed(hitsButton(*recognizer.node, point));
            break;
        case Recognizer::Kind::drag: {
            const DragGesture& drag = dragOf(*recognizer.node);
            // A drag begins once only, when it is far enough and canBegin allows it; until then it
            // sends nothing.
            if (!recognizer.began && distance >= drag.minimumDistance() && canBegin(recognizer)) {
                recognizer.began = true;
                if (recognizer.exclusive)
                    beginExclusive(recognizer);
            }
            if (recognizer.began) {
                // Kept so that an end, from up, cancel or detach, reports where the drag last was.
                recognizer.last = dragValue(recognizer, point);
                if (const DragGesture::Action& changed = drag.changedAction())
                    changes.push_back({recognizer.node->lifetime(), [changed, value = recognizer.last] { changed(value); }});
            }
            break;
        }
        }
    }
    // Run after the loop, as a changed action may rebuild views and detach nodes whose recognisers
    // the loop is using.
    runWhereTheirNodesRemain(changes);
}

void EventRouter::mouseUp(CGPoint point)
{
    if (!tracking)
        return;
    // The up point is first tracked as a move, which also reaches an editing field, so taps,
    // buttons and drags are judged where the pointer let go.
    if (point != last)
        mouseDragged(point);
    std::vector<NodeAction> actions;
    // Innermost first, so the innermost button or exclusive tap that still qualifies is the one
    // that takes exclusiveTaken.
    for (Recognizer& recognizer : recognizers) {
        if (recognizer.node == nullptr)
            continue;
        switch (recognizer.kind) {
        case Recognizer::Kind::drag:
            if (recognizer.began)
                actions.push_back({recognizer.node->lifetime(), dragEnd(*recognizer.node, recognizer.last)});
            break;
        case Recognizer::Kind::button: {
            auto& button = static_cast<ButtonNode&>(*recognizer.node);
            button.setPressed(false);
            // A button fires only if it has not failed, no exclusive recogniser has won (a begun
            // exclusive drag, or an inner button or tap), and the pointer is still over it.
            if (!recognizer.failed && !exclusiveTaken && hitsButton(button, point)) {
                exclusiveTaken = true;
                actions.push_back({button.lifetime(), button.action()});
            }
            break;
        }
        case Recognizer::Kind::tap:
            // A simultaneous tap fires whenever it has not failed; an exclusive one fires only if
            // nothing exclusive has won.
            if (recognizer.failed || (recognizer.exclusive && exclusiveTaken))
                break;
            exclusiveTaken = exclusiveTaken || recognizer.exclusive;
            actions.push_back({recognizer.node->lifetime(), tapOf(*recognizer.node).endedAction()});
            break;
        }
    }
    // The sequence ends before the actions run, so an action that detaches a node finds no
    // recogniser left, and a drag collected here is not ended a second time.
    endSequence();
    runWhereTheirNodesRemain(actions);
}

void EventRouter::cancelMouse()
{
    std::vector<NodeAction> ends;
    for (Recognizer& recognizer : recognizers) {
        if (recognizer.node == nullptr)
            continue;
        // Taps and buttons never fire on a cancel; only begun drags end, at their last value.
        if (recognizer.kind == Recognizer::Kind::drag && recognizer.began)
            ends.push_back({recognizer.node->lifetime(), dragEnd(*recognizer.node, recognizer.last)});
        else if (recognizer.kind == Recognizer::Kind::button)
            static_cast<ButtonNode*>(recognizer.node)->setPressed(false);
    }
    endSequence();
    runWhereTheirNodesRemain(ends);
}

// exclusiveTaken is left as is; mouseDown resets it before the next sequence.
void EventRouter::endSequence()
{
    editingField = nullptr;
    recognizers.clear();
    tracking = false;
}

void EventRouter::nodeWillDetach(Node& node)
{
    if (editingField == &node)
        editingField = nullptr;
    // Left in place, without its node, so that a loop over the recognisers that an action led here
    // goes on safely. A drag it ran ends while the node is still there.
    std::function<void()> end;
    for (Recognizer& recognizer : recognizers) {
        if (recognizer.node != &node)
            continue;
        // The drag's end is taken while the node is still in place and run after the loop.
        if (recognizer.kind == Recognizer::Kind::drag && recognizer.began && !recognizer.failed)
            end = dragEnd(node, recognizer.last);
        recognizer.node = nullptr;
        recognizer.failed = true;
    }
    if (end)
        end();
}

DragGesture::Value EventRouter::dragValue(const Recognizer& recognizer, CGPoint point) const
{
    // In local space both points go through the node's conversion, and the translation is their
    // difference; start (10, 10) and point (25, 14) give (15, 4) in host space.
    const bool local = dragOf(*recognizer.node).coordinateSpace() == CoordinateSpace::local;
    const CGPoint location = local ? recognizer.node->localPoint(point) : point;
    const CGPoint startLocation = local ? recognizer.node->localPoint(start) : start;
    return {location, startLocation, {location.x - startLocation.x, location.y - startLocation.y}};
}

bool EventRouter::hitsButton(const Node& button, CGPoint point) const
{
    // True when the hit node is the button or lies inside it, so a point over a label within the
    // button still hits it.
    for (const Node* node = graph.hitTest(point); node != nullptr; node = node->parent())
        if (node == &button)
            return true;
    return false;
}

bool EventRouter::keyPress(const KeyPress& press)
{
    Node* field = graph.focusedField();
    // With no focused field, no handler or field sees the key.
    if (field == nullptr)
        return false;
    const std::weak_ptr<const int> fieldLifetime = field->lifetime();
    // The field is still the one with the focus, after handlers that may have replaced it.
    const auto fieldRemains = [&] { return !fieldLifetime.expired() && graph.focusedField() == field; };
    std::vector<std::pair<std::weak_ptr<const int>, KeyPressHandler>> handlers;
    // Collects handlers from the field outward whose phases include the press's phase.
    for (Node* node = field; node != nullptr; node = node->parent())
        if (const auto* handler = dynamic_cast<const KeyPressNode*>(node); handler && handler->handler().phases.contains(press.phase))
            handlers.emplace_back(node->lifetime(), handler->handler().action);
    // The first handler to answer handled stops the rest and the field; an expired one is skipped.
    for (const auto& [lifetime, handler] : handlers)
        if (!lifetime.expired() && handler(press) == KeyPress::Result::handled)
            return true;
    if (!fieldRemains())
        return false;
    // Only down and repeat presses edit the field; any other phase stops here, untaken.
    if (!KeyPress::Phases::down().contains(press.phase) && !KeyPress::Phases::repeat().contains(press.phase))
        return false;
    using Action = AppKit::LineEditor::KeyResult::Action;
    switch (static_cast<TextFieldNode&>(*field).keyDown(press)) {
    case Action::handled:
        return true;
    case Action::returnKey: {
        // If the edit removed the field or moved the focus, the return still counts as taken, but
        // no submit runs.
        if (!fieldRemains())
            return true;
        std::vector<NodeAction> submits;
        // Every submit action from the field outward runs, innermost first, not just the nearest.
        for (Node* node = field; node != nullptr; node = node->parent())
            if (const auto* submit = dynamic_cast<const SubmitNode*>(node); submit && submit->action())
                submits.push_back({node->lifetime(), submit->action()});
        runWhereTheirNodesRemain(submits);
        return true;
    }
    default:
        return false;
    }
}

} // namespace SwiftUI::detail
