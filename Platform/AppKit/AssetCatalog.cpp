/*
 * Loads a bundle's images and colours from JSON manifests and PNG files, and caches them per
 * catalogue under that catalogue's mutex. of() keeps one catalogue for each normalised Assets
 * folder. image() caches each name's result, a null one included, so each name is read and
 * reported at most once. color() reads all of colors.json on the first colour request. Every miss
 * goes through reportMissing, which logs it and appends it to a process-wide list that all
 * catalogues share and that has its own lock.
 */
#include "AppKit/AssetCatalog.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSImage.h"

#include "Foundation/Bundle.h"
#include "Foundation/SystemLog.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace AppKit {

namespace {

using CoreGraphics::CGImage;
using nlohmann::json;

// This list has its own mutex because reportMissing is called while different catalogues hold
// their own, separate locks.
struct MissingList {
    std::mutex lock;
    std::vector<std::string> names;
};

MissingList& missingList()
{
    // A function-local static is built on first use, and C++ makes that first construction
    // thread-safe.
    static MissingList list;
    return list;
}

std::optional<json> readJSON(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        return std::nullopt;
    // With exceptions turned off, parse returns a discarded value for bad JSON instead of
    // throwing. An unopenable file and bad JSON both end as nullopt.
    json document = json::parse(stream, nullptr, false);
    if (document.is_discarded())
        return std::nullopt;
    return document;
}

} // namespace

AssetCatalog& AssetCatalog::of(const Foundation::Bundle& bundle)
{
    static std::mutex lock;
    static std::map<std::filesystem::path, std::unique_ptr<AssetCatalog>> catalogs;
    // Normalising makes spellings such as "Res/./Assets" and "Res/Assets" share one catalogue.
    // Symbolic links are not resolved.
    const std::filesystem::path folder = (bundle.resourcePath() / "Assets").lexically_normal();
    std::lock_guard guard(lock);
    // operator[] inserts a null pointer for a new folder, and the next line fills it. Entries are
    // never removed, so the references returned stay valid for the life of the process.
    std::unique_ptr<AssetCatalog>& catalog = catalogs[folder];
    if (!catalog)
        catalog = std::make_unique<AssetCatalog>(folder);
    return *catalog;
}

AssetCatalog::AssetCatalog(std::filesystem::path assetsFolder)
    : folder(std::move(assetsFolder))
{}

std::shared_ptr<NSImage> AssetCatalog::image(const std::string& name)
{
    std::lock_guard guard(lock);
    const auto known = images.find(name);
    if (known != images.end())
        return known->second;
    // The result is stored even when it is null. Loading runs under the lock, so concurrent
    // lookups wait for it rather than loading the same name twice.
    return images[name] = loadImage(name);
}

std::shared_ptr<NSImage> AssetCatalog::loadImage(const std::string& name) const
{
    const std::optional<json> manifest = readJSON(folder / (name + ".json"));
    if (!manifest) {
        reportMissing("image", name, "no readable manifest");
        return nullptr;
    }
    // at() on an absent "size" or a short array throws out_of_range, and get<double>() on a
    // non-number throws type_error. Both are json::exception, so a malformed manifest is reported
    // and gives null.
    try {
        const json& size = manifest->at("size");
        const json insets = manifest->value("capInsets", json::array({0, 0, 0, 0}));
        auto bitmap1x = CGImage::fromPNG(folder / (name + ".png"), name);
        auto bitmap2x = CGImage::fromPNG(folder / (name + "@2x.png"), name);
        // Either bitmap on its own is enough; a name counts as missing only when both are
        // unreadable.
        if (!bitmap1x && !bitmap2x) {
            reportMissing("image", name, "no readable bitmap");
            return nullptr;
        }
        return std::make_shared<NSImage>(name, CoreGraphics::CGSize{size.at(0).get<double>(), size.at(1).get<double>()},
                                         manifest->value("template", false),
                                         NSEdgeInsets{insets.at(0).get<double>(), insets.at(1).get<double>(),
                                                      insets.at(2).get<double>(), insets.at(3).get<double>()},
                                         std::move(bitmap1x), std::move(bitmap2x));
    } catch (const json::exception& error) {
        reportMissing("image", name, std::string("a malformed manifest: ") + error.what());
        return nullptr;
    }
}

std::shared_ptr<NSColor> AssetCatalog::color(const std::string& name)
{
    std::lock_guard guard(lock);
    if (!colors) {
        // The map is created before the file is read, so a missing or unreadable colors.json is
        // tried only once and leaves an empty map.
        colors.emplace();
        const std::optional<json> document = readJSON(folder / "colors.json");
        // A document that is not an object, and any entry that is not an array of exactly four, is
        // skipped without a report.
        if (document && document->is_object())
            for (const auto& [key, components] : document->items())
                if (components.is_array() && components.size() == 4)
                    colors->emplace(key, CoreGraphics::CGColor(components[0].get<double>(), components[1].get<double>(),
                                                               components[2].get<double>(), components[3].get<double>()));
    }
    const auto found = colors->find(name);
    if (found != colors->end())
        return std::make_shared<NSColor>(found->second);
    // Each missing colour name is reported once per catalogue, as a null image entry does for
    // images.
    if (!colorsReportedMissing[name]) {
        colorsReportedMissing[name] = true;
        reportMissing("color", name, "not in colors.json");
    }
    return nullptr;
}

void AssetCatalog::reportMissing(const char* kind, const std::string& name, const std::string& reason) const
{
    const std::string entry = std::string(kind) + " \"" + name + "\" in " + folder.string();
    Foundation::systemLog("No %@ (%@)", {entry, reason});
    MissingList& list = missingList();
    std::lock_guard guard(list.lock);
    // The same name missing from two folders gives two entries, because each entry includes its
    // folder.
    list.names.push_back(entry);
}

std::vector<std::string> AssetCatalog::missingAssets()
{
    MissingList& list = missingList();
    std::lock_guard guard(list.lock);
    // Returns a copy taken under the lock, so the caller can read it while other threads keep
    // reporting.
    return list.names;
}

void AssetCatalog::clearMissingAssets()
{
    MissingList& list = missingList();
    std::lock_guard guard(list.lock);
    list.names.clear();
}

} // namespace AppKit
