/*
 * Answers file questions through the POSIX stat calls, on one shared manager.
 */
#include "Foundation/FileManager.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <system_error>

namespace Foundation {

FileManager& FileManager::defaultManager() noexcept
{
    static FileManager manager;
    return manager;
}

FileAttributes FileManager::attributesOfItem(std::string_view path) const
{
    struct stat status {};
    const std::string terminated(path);
    // lstat describes a symbolic link itself, not its target; a failure throws system_error
    // carrying errno and the path.
    if (lstat(terminated.c_str(), &status) != 0)
        throw std::system_error(errno, std::generic_category(), terminated);
    const TimeInterval modified = static_cast<TimeInterval>(status.st_mtim.tv_sec)
                                + static_cast<TimeInterval>(status.st_mtim.tv_nsec) * 1e-9;
    return {Date{modified}};
}

bool FileManager::fileExists(std::string_view path) const
{
    struct stat status {};
    // stat follows links, so a link to a missing file counts as absent.
    return ::stat(std::string(path).c_str(), &status) == 0;
}

} // namespace Foundation
