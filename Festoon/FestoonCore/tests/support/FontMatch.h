/*
 * Asks fontconfig which font it would use for a family name, the way text rendering resolves a
 * request, and returns that font's family and file. A field stays empty when there is no match or
 * the match lacks that property.
 */
#pragma once

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <string>

// What fontconfig picks when a text asks for a family by name: the family and the file.
struct FontMatch {
    std::string family;
    std::filesystem::path file;
};

inline FontMatch bestFontMatch(const std::string& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Applies the configured substitutions and then the defaults before matching, so the result is
    // the font a renderer would actually get for the name.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FontMatch match;
    FcChar8* value = nullptr;
    if (font != nullptr && FcPatternGetString(font, FC_FAMILY, 0, &value) == FcResultMatch)
        match.family = reinterpret_cast<const char*>(value);
    if (font != nullptr && FcPatternGetString(font, FC_FILE, 0, &value) == FcResultMatch)
        match.file = reinterpret_cast<const char*>(value);
    FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    return match;
}
