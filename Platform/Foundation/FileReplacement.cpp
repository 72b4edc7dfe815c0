#include "Foundation/FileReplacement.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Foundation {

namespace fs = std::filesystem;

namespace {

std::system_error systemError(int error = errno)
{
    return std::system_error(error, std::generic_category());
}

// Gives the new file open at `descriptor` the owner and group of the file it replaces where the
// user may give them (else that group alone, else neither), then its permissions. False, with
// errno set, when the permissions cannot be given.
bool takeAttributesOf(const struct stat& replaced, int descriptor)
{
    // Only the superuser may give a file away; anyone may give it a group of their own. Changing
    // the owner clears the set-user-ID bit, so the permissions come after.
    if (fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0)
        std::ignore = fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid);
    return fchmod(descriptor, replaced.st_mode & 07777) == 0;
}

// Writes the folder's entries to disk, so that a rename in it outlives a crash. A folder that
// cannot be opened (the user may not read it) or synchronised (its file system cannot) keeps
// the rename as the system keeps it; a disk that fails is reported.
void synchroniseFolder(const fs::path& folder)
{
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    const bool synchronised = fsync(descriptor) == 0 || errno == EINVAL;
    const int failure = errno;
    close(descriptor);
    if (!synchronised)
        throw systemError(failure);
}

} // namespace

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

int FileReplacement::makeNewFile(const fs::path& temporary)
{
    return open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

FileReplacement::FileReplacement(const fs::path& path, TemporaryFileMaker make) : replaced(followingLinks(path))
{
    // A file that cannot be looked at (a loop of links, a folder closed to the user) is not
    // taken for one that is missing: it would be replaced without its attributes, or a link
    // replaced by a file.
    struct stat existing {};
    const bool exists = stat(replaced.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        throw systemError();
    // Hidden, and named for this process, so that no other writer picks the same name.
    std::string stem(".");
    stem.append(replaced.filename().string()).append(".").append(std::to_string(getpid())).append(".");
    for (int attempt = 0; fileDescriptor < 0; ++attempt) {
        temporary = replaced.parent_path() / (stem + std::to_string(attempt) + ".part");
        fileDescriptor = make(temporary);
        if (fileDescriptor < 0 && errno != EEXIST)
            throw systemError();
    }
    if (exists && !takeAttributesOf(existing, fileDescriptor)) {
        const int failure = errno;
        close(fileDescriptor);
        unlink(temporary.c_str());
        throw systemError(failure);
    }
}

FileReplacement::~FileReplacement()
{
    if (fileDescriptor >= 0)
        close(fileDescriptor);
    if (!committed)
        unlink(temporary.c_str());
}

void FileReplacement::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fileDescriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw systemError(written == 0 ? EIO : errno);
        bytes.remove_prefix(std::size_t(written));
    }
}

void FileReplacement::commit()
{
    // On disk before it is in place: a crash after the rename finds the new file whole.
    if (fsync(fileDescriptor) != 0)
        throw systemError();
    const int closed = close(std::exchange(fileDescriptor, -1));
    if (closed != 0 || rename(temporary.c_str(), replaced.c_str()) != 0)
        throw systemError();
    committed = true;
    synchroniseFolder(replaced.parent_path());
}

} // namespace Foundation
