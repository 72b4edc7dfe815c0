#pragma once

#include <filesystem>

#include <sys/stat.h>

namespace Foundation {

// A file replaced whole by a new one keeps what its user made of it: the new file goes where a
// symbolic link to it leads, and takes on the replaced file's owner, group and permissions. Any
// thread.

// The file that a path names once symbolic links are followed, link after link (a relative one
// from the link's own folder), whether that file exists yet or not.
std::filesystem::path followingLinks(const std::filesystem::path& path);

// Gives the new file open at `descriptor` the owner and group of the file it replaces where the
// user may give them (else that group alone, else neither), then its permissions. False, with
// errno set, when the permissions cannot be given.
bool takeAttributesOf(const struct stat& replaced, int descriptor);

} // namespace Foundation
