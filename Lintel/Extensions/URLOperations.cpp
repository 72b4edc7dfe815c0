/*
 * Derives strings and URLs from file URLs. The relative path is built from standardized path
 * components. Names and paths are trimmed of parts, and a file's modification date comes from the
 * default file manager.
 */
#include "Lintel/Extensions/URLOperations.h"

#include "Foundation/FileManager.h"

#include <algorithm>

namespace Lintel {

std::optional<std::string> relativePath(const Foundation::URL& url, const Foundation::URL& base)
{
    if (!url.isFileURL() || !base.isFileURL())
        return std::nullopt;
    const auto target = url.standardized().pathComponents();
    const auto from = base.standardized().pathComponents();
    // The count of leading components equal in both: url /a/b/c against base /a/d agree up to a,
    // the base has d left, giving one "..", and then b and c follow: "../b/c".
    const auto shared = static_cast<std::size_t>(
        std::mismatch(target.begin(), target.end(), from.begin(), from.end()).first - target.begin());
    std::string path;
    auto append = [&path](const std::string& component) {
        if (!path.empty())
            path += '/';
        path += component;
    };
    for (std::size_t index = shared; index < from.size(); ++index)
        append("..");
    for (std::size_t index = shared; index < target.size(); ++index)
        append(target[index]);
    // Equal URLs give an empty string, not nothing.
    return path;
}

std::optional<Foundation::URL> relativeURL(const Foundation::URL& url, const Foundation::URL& base)
{
    const auto path = relativePath(url, base);
    if (!path)
        return std::nullopt;
    return Foundation::URL::fileURLWithPath(*path);
}

std::string nameWithoutExtension(const Foundation::URL& url)
{
    std::string name = url.lastPathComponent();
    std::string suffix(1, '.');
    suffix.append(url.pathExtension());
    // The search resumes at the erase point, since the text after it has shifted: "a.gz.b.gz" with
    // extension gz loses ".gz" at 1 to give "a.b.gz", then at 3 to give "a.b".
    for (std::size_t found = name.find(suffix); found != std::string::npos; found = name.find(suffix, found))
        name.erase(found, suffix.size());
    return name;
}

std::string pathWithoutLeadingSlash(const Foundation::URL& url)
{
    std::string path = url.path();
    if (path.starts_with('/'))
        path.erase(0, 1);
    return path;
}

std::optional<Foundation::Date> modificationDate(const Foundation::URL& url)
{
    return Foundation::FileManager::defaultManager().attributesOfItem(url.path()).modificationDate;
}

} // namespace Lintel
