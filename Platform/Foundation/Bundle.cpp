/*
 * Opens bundle folders, choosing the Info.plist and resource folder by layout and reading the
 * property list with a size cap. main() resolves /proc/self/exe once and keeps the result, with a
 * test override guarded by a mutex; bundleFor() walks the loaded program headers to find the file
 * that holds an address. Both map an executable to its bundle folder by the same rule, and info
 * lookups go through infoDictionary(), giving null or nothing when no dictionary was read.
 */
#include "Foundation/Bundle.h"

#include "Foundation/PropertyListReader.h"
#include "Foundation/SystemLog.h"

#include <link.h>

#include <fstream>
#include <mutex>

namespace Foundation {
namespace fs = std::filesystem;

namespace {

// The file's property list when it is a dictionary. A file that is there but is refused, as too
// large or no property list, is named in the system log with the reason.
std::optional<PropertyListValue> readInfoPropertyList(const fs::path& file)
{
    // A missing or unopenable file gives nothing and is not logged.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    // Read no further than is needed to know the file is too large.
    std::string xml;
    char chunk[16 * 1024];
    // The loop stops at end of file or once the text passes maximumPropertyListSize, so at most
    // one 16 KiB chunk past the limit is read, leaving the refusal to readPropertyList.
    do {
        stream.read(chunk, sizeof chunk);
        xml.append(chunk, static_cast<std::size_t>(stream.gcount()));
    } while (stream && xml.size() <= maximumPropertyListSize);
    std::string refusal;
    std::optional<PropertyListValue> propertyList = readPropertyList(xml, &refusal);
    if (propertyList && propertyList->dictionary()) {
        return propertyList;
    }
    // A list that parsed but is not a dictionary is logged with a fixed reason; otherwise the
    // parser's refusal text is used.
    systemLog("%@ is not read: %@", {file.string(), propertyList ? "it holds no dictionary" : refusal});
    return std::nullopt;
}

// The file that holds the address: an empty name stands for the main program.
std::optional<fs::path> loadedFileHolding(const void* address)
{
    struct Search {
        std::uintptr_t address;
        std::optional<fs::path> file;
    } search{reinterpret_cast<std::uintptr_t>(address), std::nullopt};

    // dl_iterate_phdr calls the callback once per loaded object; returning 1 ends the walk at the
    // first PT_LOAD segment whose range [start, start + p_memsz) holds the address, and 0 goes on
    // to the next object.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& search = *static_cast<Search*>(data);
            for (ElfW(Half) index = 0; index < info->dlpi_phnum; ++index) {
                const ElfW(Phdr)& header = info->dlpi_phdr[index];
                // dlpi_addr is the object's load offset, so adding p_vaddr gives the segment's
                // start in memory.
                const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
                if (header.p_type == PT_LOAD && search.address >= start && search.address < start + header.p_memsz) {
                    // The main program is listed with a null or empty name, so its path is taken
                    // from /proc/self/exe instead.
                    const bool mainProgram = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
                    search.file = mainProgram ? fs::path("/proc/self/exe") : fs::path(info->dlpi_name);
                    return 1;
                }
            }
            return 0;
        },
        &search);

    if (!search.file) {
        return std::nullopt;
    }
    std::error_code error;
    // Resolves links such as /proc/self/exe to the real file; a failure gives nothing.
    fs::path file = fs::canonical(*search.file, error);
    if (error) {
        return std::nullopt;
    }
    return file;
}

std::mutex mainBundleMutex;
std::shared_ptr<Bundle> mainBundleOverride;

} // namespace

namespace detail {

fs::path bundlePathForExecutable(const fs::path& executable)
{
    const fs::path folder = executable.parent_path();
    const fs::path contents = folder.parent_path();
    // Example: /x/Zentrope.app/Contents/MacOS/Zentrope gives /x/Zentrope.app, while /x/bin/tool
    // gives /x/bin.
    if (folder.filename() == "MacOS" && contents.filename() == "Contents") {
        return contents.parent_path();
    }
    return folder;
}

} // namespace detail

Bundle::Bundle(fs::path bundlePath) : bundlePath_(std::move(bundlePath))
{
    const fs::path contents = bundlePath_ / "Contents";
    // A Contents folder selects the program layout; without one, resources and Info.plist sit in
    // the bundle folder itself.
    const bool programLayout = fs::is_directory(contents);
    resourcePath_ = programLayout ? contents / "Resources" : bundlePath_;
    infoPropertyList_ = readInfoPropertyList((programLayout ? contents : bundlePath_) / "Info.plist");
}

std::shared_ptr<Bundle> Bundle::open(const fs::path& path)
{
    std::error_code error;
    fs::path folder = fs::canonical(path, error);
    // Made canonical first, so bundlePath() is absolute with links resolved; a plain file or a
    // missing path gives null.
    if (error || !fs::is_directory(folder, error)) {
        return nullptr;
    }
    // Built with new because the constructor is private and std::make_shared cannot reach it.
    return std::shared_ptr<Bundle>(new Bundle(std::move(folder)));
}

std::shared_ptr<Bundle> Bundle::main()
{
    // Initialised once, thread-safely, on the first call; if the executable cannot be resolved,
    // null is kept for the life of the process.
    static const std::shared_ptr<Bundle> programBundle = [] {
        std::error_code error;
        const fs::path executable = fs::canonical("/proc/self/exe", error);
        return error ? nullptr : open(detail::bundlePathForExecutable(executable));
    }();
    const std::lock_guard lock(mainBundleMutex);
    // The override is checked on every call, so setMainForTesting takes effect at once.
    return mainBundleOverride ? mainBundleOverride : programBundle;
}

void Bundle::setMainForTesting(std::shared_ptr<Bundle> bundle)
{
    const std::lock_guard lock(mainBundleMutex);
    mainBundleOverride = std::move(bundle);
}

std::shared_ptr<Bundle> Bundle::bundleFor(const void* address)
{
    const std::optional<fs::path> file = loadedFileHolding(address);
    return file ? open(detail::bundlePathForExecutable(*file)) : nullptr;
}

std::optional<fs::path> Bundle::pathForResource(std::string_view name, std::string_view type) const
{
    std::string fileName(name);
    if (!type.empty()) {
        fileName.append(".").append(type);
    }
    fs::path path = resourcePath_ / fileName;
    std::error_code error;
    // An empty name gives nothing even though the resource folder exists; the error_code keeps
    // exists() from throwing.
    if (name.empty() || !fs::exists(path, error)) {
        return std::nullopt;
    }
    return path;
}

const PropertyListValue::Dictionary* Bundle::infoDictionary() const noexcept
{
    return infoPropertyList_ ? infoPropertyList_->dictionary() : nullptr;
}

const PropertyListValue* Bundle::objectForInfoDictionaryKey(std::string_view key) const
{
    const PropertyListValue::Dictionary* dictionary = infoDictionary();
    if (!dictionary) {
        return nullptr;
    }
    const auto entry = dictionary->find(key);
    return entry == dictionary->end() ? nullptr : &entry->second;
}

std::optional<std::string> Bundle::stringForInfoDictionaryKey(std::string_view key) const
{
    const PropertyListValue* value = objectForInfoDictionaryKey(key);
    // A value that is present but not text gives nothing, just as a missing key does.
    if (const std::string* text = value ? value->string() : nullptr)
        return *text;
    return std::nullopt;
}

} // namespace Foundation
