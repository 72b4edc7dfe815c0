/*
 * Creates a uniquely named folder under the temporary directory, writes files into it and lists
 * it, and removes it with its contents on destruction.
 */
#include "testing/TemporaryFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

namespace Testing {

TemporaryFolder::TemporaryFolder()
{
    // Named after the test program, to tell whose a folder left by a crash is.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(program_invocation_short_name) + "-XXXXXX")).string();
    // mkdtemp replaces the XXXXXX in place and creates the folder with mode 0700; on failure its
    // errno is reported.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder " + pattern);
    // The canonical form resolves symbolic links in the temporary directory's path, so paths built
    // from it match resolved paths.
    folderPath = std::filesystem::canonical(pattern);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind.
    std::filesystem::remove_all(folderPath, ignored);
}

std::filesystem::path TemporaryFolder::write(const std::filesystem::path& relative, std::string_view contents) const
{
    const std::filesystem::path file = folderPath / relative;
    // A nested path such as a/b/c.txt gets a and a/b made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

std::string TemporaryFolder::listing() const
{
    std::vector<std::string> names;
    // Only the top level is listed; sorting makes the text independent of directory order, and an
    // empty folder gives an empty string.
    for (const auto& item : std::filesystem::directory_iterator(folderPath))
        names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

} // namespace Testing
