#include "Foundation/FileReplacement.h"

#include <system_error>
#include <tuple>

#include <unistd.h>

namespace Foundation {

namespace fs = std::filesystem;

fs::path followingLinks(const fs::path& path)
{
    constexpr int mostLinks = 40; // as the system follows before it gives up
    fs::path named = path;
    std::error_code error;
    for (int links = 0; links < mostLinks && fs::is_symlink(named, error); ++links) {
        const fs::path target = fs::read_symlink(named, error);
        if (error)
            break;
        named = target.is_absolute() ? target : named.parent_path() / target;
    }
    return named;
}

bool takeAttributesOf(const struct stat& replaced, int descriptor)
{
    // Only the superuser may give a file away; anyone may give it a group of their own. Changing
    // the owner clears the set-user-ID bit, so the permissions come after.
    if (fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0)
        std::ignore = fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid);
    return fchmod(descriptor, replaced.st_mode & 07777) == 0;
}

} // namespace Foundation
