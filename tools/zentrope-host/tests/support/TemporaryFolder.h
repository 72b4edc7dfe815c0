/*
 * A fresh folder under the system temporary folder, owned by one object and removed with
 * everything in it when that object is destroyed, with helpers to write files into it and list it.
 * Copying is deleted so that only one object removes the folder. mkdtemp fills in the XXXXXX
 * suffix, and canonical resolves links so the path matches the one the system reports for files
 * inside.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrope {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "ZentropeHostTests-XXXXXX").string();
        folderPath = std::filesystem::canonical(mkdtemp(pattern.data()));
    }
    ~TemporaryFolder() { std::filesystem::remove_all(folderPath); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return folderPath; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return folderPath / relative; }

    // Writes the file, making its folders first.
    std::filesystem::path write(const std::filesystem::path& relative, std::string_view contents) const
    {
        const std::filesystem::path file = folderPath / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete when
        // its path is returned; an existing file is truncated.
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }

    // The names of what the folder holds, sorted.
    std::string listing() const
    {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(folderPath)) {
            names.push_back(item.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        std::string text;
        for (const std::string& name : names) {
            // Names are joined by single spaces in byte order; an empty folder gives "".
            text += (text.empty() ? "" : " ") + name;
        }
        return text;
    }

private:
    std::filesystem::path folderPath;
};

} // namespace Zentrope
