#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

// A fresh folder of its own under the system's temporary folder, removed with everything in it.
// Its name is unique, so tests that run at the same time never meet in it; it is private to the
// user (mode 0700), as a runtime folder must be.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return folderPath; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return folderPath / relative; }

    // Writes the file, making its folders first.
    std::filesystem::path write(const std::filesystem::path& relative, std::string_view contents) const;

    // The names of what the folder holds, sorted.
    std::string listing() const;

private:
    std::filesystem::path folderPath;
};

} // namespace Testing
