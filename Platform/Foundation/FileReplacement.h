#pragma once

#include <filesystem>
#include <string_view>

namespace Foundation {

// The file that a path names once symbolic links are followed, link after link (a relative one
// from the link's own folder), whether that file exists yet or not. Any thread.
std::filesystem::path followingLinks(const std::filesystem::path& path);

// A file replaced whole by a new one, durably, keeping what its user made of it. The new file is
// written as a temporary file beside the file it replaces, where a symbolic link to that leads,
// and takes on the replaced file's owner and group where the user may give them (else that group
// alone, else neither) and its permissions. commit() puts it on disk, then in place in one rename:
// readers see the old file or the new one, whole, and after a crash the one or the other. Until
// then, and after any failure, the file is as it was and the temporary file is removed. Any
// thread; one object, one thread.
class FileReplacement {
public:
    // Makes the temporary file: a new file, write-only, never one that is there already. The
    // descriptor, or -1 with errno set (EEXIST: another name is tried).
    using TemporaryFileMaker = int (*)(const std::filesystem::path& temporary);
    static int makeNewFile(const std::filesystem::path& temporary);

    // Opens the temporary file for the file that `path` names. Throws std::system_error with the
    // system's error when the file cannot be looked at (a loop of links: ELOOP), or the
    // temporary file cannot be made or given the replaced file's permissions.
    explicit FileReplacement(const std::filesystem::path& path, TemporaryFileMaker make = makeNewFile);
    // Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The file replaced: where the path's links lead.
    const std::filesystem::path& destination() const noexcept { return replaced; }
    // The temporary file's descriptor, to write the new file through.
    int descriptor() const noexcept { return fileDescriptor; }

    // Appends the bytes to the new file. Throws std::system_error.
    void write(std::string_view bytes);

    // Writes the new file to disk, closes it, renames it over the file it replaces and writes the
    // folder's new entry to disk. Throws std::system_error; the temporary file is then removed.
    // Once only.
    void commit();

private:
    std::filesystem::path replaced;
    std::filesystem::path temporary;
    int fileDescriptor = -1;
    bool committed = false;
};

} // namespace Foundation
