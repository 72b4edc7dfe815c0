#pragma once

#include <cstdint>
#include <string>

namespace Lintel {

// One segment of a LintelSegmentedControlModel, shared by reference between the model and the views.
// Segments are the same segment when their ids are equal, whatever their titles. Main thread.
class LintelSegmentItem {
public:
    LintelSegmentItem(std::int64_t id, std::string title)
        : id(id)
        , title(std::move(title))
    {}

    const std::int64_t id;
    const std::string title;
    // Kept for the model's users; the segmented control shows hidden segments too, and a change
    // redraws nothing.
    bool isHidden = false;

    bool operator==(const LintelSegmentItem& other) const { return id == other.id; }
};

} // namespace Lintel
