#include "Festoon/FestoonCore/FontRegistration.h"

#include "Festoon/FestoonCore/ResourceBundleAccessor.h"

#include <fontconfig/fontconfig.h>

namespace Festoon {

namespace {

// Rules applied as fontconfig reads a font file: League Spartan Bold takes the family name
// "Rocket", and the two Dosis weights are also found under their own names.
constexpr char familyNames[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="scan">
    <test name="postscriptname"><string>LeagueSpartan-Bold</string></test>
    <edit name="family" mode="assign_replace"><string>Rocket</string></edit>
  </match>
  <match target="scan">
    <test name="postscriptname"><string>Dosis-Light</string></test>
    <edit name="family" mode="prepend"><string>Dosis-Light</string></edit>
  </match>
  <match target="scan">
    <test name="postscriptname"><string>Dosis-Medium</string></test>
    <edit name="family" mode="prepend"><string>Dosis-Medium</string></edit>
  </match>
</fontconfig>
)";

} // namespace

bool registerFonts(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return false;
    FcConfig* config = FcConfigGetCurrent();
    if (config == nullptr)
        return false;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(familyNames), FcTrue))
        return false;
    return FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder.c_str())) == FcTrue;
}

bool registerFonts()
{
    return registerFonts(festoonCoreBundle()->resourcePath() / "Fonts");
}

} // namespace Festoon
