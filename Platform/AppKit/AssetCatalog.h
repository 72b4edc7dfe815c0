#pragma once

#include "CoreGraphics/CGColor.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Foundation {
class Bundle;
}

namespace AppKit {

class NSColor;
class NSImage;

// The images and colours of a bundle: the "Assets" folder among its resources. An image "a/b" is the
// manifest a/b.json ({"size": [w, h], "template": bool, "capInsets": [top, left, bottom, right]},
// the last two optional) with a/b.png (1x) and a/b@2x.png (2x), at least one of them; colours
// are the entries {"name": [r, g, b, a]} of colors.json, in sRGB. Everything is read on first
// use and kept for the process. A name that is not there gives null (so it draws nothing), is
// logged once, and is listed in missingAssets(). Any thread.
class AssetCatalog {
public:
    // The bundle's catalogue, one per resource folder for the life of the process.
    static AssetCatalog& of(const Foundation::Bundle& bundle);

    std::shared_ptr<NSImage> image(const std::string& name);
    std::shared_ptr<NSColor> color(const std::string& name);

    // Every name looked up and not found since the start (or the last clear), in order:
    // "image \"name\" in <Assets folder>" or "color \"name\" in <Assets folder>".
    static std::vector<std::string> missingAssets();
    static void clearMissingAssets();

    explicit AssetCatalog(std::filesystem::path assetsFolder);

private:
    std::shared_ptr<NSImage> loadImage(const std::string& name) const;
    void reportMissing(const char* kind, const std::string& name, const std::string& reason) const;

    std::filesystem::path folder;
    std::mutex lock;
    std::map<std::string, std::shared_ptr<NSImage>> images; // null for a name found missing
    std::optional<std::map<std::string, CoreGraphics::CGColor>> colors;
    std::map<std::string, bool> colorsReportedMissing;
};

} // namespace AppKit
