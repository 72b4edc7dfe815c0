#pragma once

#include "Foundation/Date.h"

#include <optional>
#include <string_view>

namespace Foundation {

// The attributes of a file-system item that callers read.
struct FileAttributes {
    std::optional<Date> modificationDate;
};

// Reads the file system. Any thread.
class FileManager {
public:
    static FileManager& defaultManager() noexcept;

    // The attributes of the item at the path (a link itself, not what it points to). Throws
    // std::system_error with the system's error for a missing or unreadable item.
    FileAttributes attributesOfItem(std::string_view path) const;
    // Whether an item exists at the path, following links.
    bool fileExists(std::string_view path) const;

private:
    FileManager() = default;
};

} // namespace Foundation
