#pragma once

namespace AppKit {

// The settings of a group of animated changes: changes made while a group is open take its
// duration. Groups nest; outside any, the context of the whole thread applies. Main thread.
class NSAnimationContext {
public:
    // The innermost open group's context, else the thread's own.
    static NSAnimationContext& currentContext();
    // Opens a group whose duration starts as the current one's.
    static void beginGrouping();
    // Closes the innermost group; nothing when none is open.
    static void endGrouping();

    // Seconds; 0.25 for the thread's own context.
    double duration() const { return seconds; }
    void setDuration(double duration) { seconds = duration; }

private:
    double seconds = 0.25;
};

} // namespace AppKit
