#pragma once

namespace SwiftUI {

// Whether lists and tables inside shade every other row.
enum class AlternatingRowBackgroundsBehavior { automatic, enabled, disabled };

} // namespace SwiftUI
