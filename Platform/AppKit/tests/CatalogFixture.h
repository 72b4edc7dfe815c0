#pragma once

#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/Bundle.h"
#include "testing/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace AppKit::testing {

using namespace CoreGraphics;

// A bundle of its own in the temporary folder, with an asset catalogue written by the test;
// removed again at the end.
class CatalogFixture {
public:
    CatalogFixture() { std::filesystem::create_directories(folder / "Assets"); }

    const Foundation::Bundle& bundle()
    {
        if (!opened)
            opened = Foundation::Bundle::open(folder.path());
        return *opened;
    }

    // Writes the manifest and, for each scale given, a bitmap painted by the function at that
    // scale (pixels per point) over the size in points.
    template <typename Paint>
    void image(const std::string& name, const std::string& manifest, CGSize size, std::initializer_list<int> scales, Paint paint)
    {
        const std::filesystem::path base = folder / "Assets" / name;
        std::filesystem::create_directories(base.parent_path());
        std::ofstream(base.string() + ".json") << manifest;
        for (int scale : scales) {
            CGBitmapContext bitmap(size, scale);
            paint(bitmap, scale);
            bitmap.writePNG(base.string() + (scale == 2 ? "@2x.png" : ".png"));
        }
    }

    void colors(const std::string& document) { std::ofstream(folder / "Assets" / "colors.json") << document; }

private:
    Testing::TemporaryFolder folder;
    std::shared_ptr<Foundation::Bundle> opened;
};

} // namespace AppKit::testing
