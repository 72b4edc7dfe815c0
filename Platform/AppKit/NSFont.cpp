/*
 * Resolves font names against fontconfig and builds fonts as a name, family, OpenType weight and
 * point size. Named lookups go through a cache guarded by a mutex, so each name asks fontconfig at
 * most once, misses included. The system and rounded fonts take their weights from a fixed
 * 400/500/700 scale, and the rounded one falls back to the system typeface when its family is
 * absent. The metrics come from measuring an empty text run of the font's family, weight and size.
 */
#include "AppKit/NSFont.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <optional>

namespace AppKit {

namespace {

// The system typeface: installed with fontconfig everywhere, with regular and bold faces.
constexpr const char* systemFamily = "DejaVu Sans";

struct Face {
    std::string family;
    int weight;
};

// The first face fontconfig lists for the property, with its family and OpenType weight.
std::optional<Face> firstFace(const char* property, const std::string& value)
{
    // The pattern, the object set and the font set are each destroyed before returning, whether or
    // not a face was found.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, property, reinterpret_cast<const FcChar8*>(value.c_str()));
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, nullptr);
    FcFontSet* faces = FcFontList(nullptr, pattern, properties);
    std::optional<Face> face;
    if (faces && faces->nfont > 0) {
        FcChar8* family = nullptr;
        // Only the first font in fontconfig's list is read.
        FcPatternGetString(faces->fonts[0], FC_FAMILY, 0, &family);
        // This is the fallback when the weight is absent or of another type. The value is on
        // fontconfig's own scale and is converted to OpenType's 100 to 900 below.
        double weight = FC_WEIGHT_REGULAR;
        FcValue value;
        if (FcPatternGet(faces->fonts[0], FC_WEIGHT, 0, &value) == FcResultMatch)
            weight = value.type == FcTypeInteger ? value.u.i : value.type == FcTypeDouble ? value.u.d : weight;
        // A listed font that has no family string yields no face.
        if (family)
            face = Face{reinterpret_cast<const char*>(family), static_cast<int>(FcWeightToOpenTypeDouble(weight))};
    }
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return face;
}

// Looks each name up once; fontconfig's lists are slow to build.
std::optional<Face> faceNamed(const std::string& name)
{
    // These statics are shared by every caller. The lock is held across the fontconfig query, so
    // two threads asking for the same new name query only once.
    static std::mutex lock;
    static std::map<std::string, std::optional<Face>> faces;
    std::lock_guard guard(lock);
    const auto known = faces.find(name);
    if (known != faces.end())
        return known->second;
    // A PostScript name match keeps that face's own weight. A family-only match gives the family
    // at 400, so "Dosis" yields Dosis at 400 whatever face is listed first.
    std::optional<Face> face = firstFace(FC_POSTSCRIPT_NAME, name);
    if (!face && firstFace(FC_FAMILY, name))
        face = Face{name, 400};
    // Misses are stored as empty optionals, so an unknown name is never listed again.
    return faces[name] = face;
}

} // namespace

NSFont::NSFont(std::string fontName, std::string familyName, int weight, CGFloat pointSize)
    : name(std::move(fontName))
    , family(std::move(familyName))
    , weight(weight)
    , size(pointSize)
{}

std::shared_ptr<NSFont> NSFont::named(const std::string& name, CGFloat size)
{
    const std::optional<Face> face = faceNamed(name);
    // An unknown name gives null, which callers must check.
    if (!face)
        return nullptr;
    return std::make_shared<NSFont>(name, face->family, face->weight, size);
}

std::shared_ptr<NSFont> NSFont::systemFont(CGFloat size, Weight weight)
{
    // Regular maps to 400, medium to 500 and bold to 700.
    const int value = weight == Weight::bold ? 700 : weight == Weight::medium ? 500 : 400;
    return std::make_shared<NSFont>(systemFamily, systemFamily, value, size);
}

std::shared_ptr<NSFont> NSFont::roundedSystemFont(CGFloat size, Weight weight)
{
    // Bold asks for the plain Quicksand family at 700, since only the medium weight has a family
    // of its own.
    const char* family = weight == Weight::medium ? "Quicksand Medium" : "Quicksand";
    if (!faceNamed(family))
        return systemFont(size, weight);
    const int value = weight == Weight::bold ? 700 : weight == Weight::medium ? 500 : 400;
    return std::make_shared<NSFont>(family, family, value, size);
}

std::shared_ptr<NSFont> NSFont::monospacedDigitSystemFont(CGFloat size, Weight weight)
{
    std::shared_ptr<NSFont> font = systemFont(size, weight);
    // Only the flag changes; the family, weight and size stay those of the system font.
    font->monospacedDigits = true;
    return font;
}

// Measuring an empty run gives the font's line metrics rather than those of any particular text.
CGFloat NSFont::ascender() const { return CoreGraphics::measure(run({})).ascent; }

// The measured descent is negated to match the header's rule of negative below the baseline.
CGFloat NSFont::descender() const { return -CoreGraphics::measure(run({})).descent; }

CoreGraphics::CGTextRun NSFont::run(const std::string& text) const { return {text, family, weight, size}; }

} // namespace AppKit
