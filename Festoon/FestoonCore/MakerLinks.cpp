/*
 * Keeps the maker's fixed links as function-local statics, each parsed once on its first call. A
 * link that fails to parse stops the process through fatalError instead of returning an empty URL.
 */
#include "Festoon/FestoonCore/MakerLinks.h"

#include "Foundation/FatalError.h"

#include <string_view>

namespace Festoon::MakerLinks {

namespace {

Foundation::URL link(std::string_view address)
{
    const std::optional<Foundation::URL> url = Foundation::URL::withString(address);
    if (!url)
        Foundation::fatalError("maker link is not a URL");
    return *url;
}

} // namespace

const Foundation::URL& varnholtSite()
{
    // The language makes this initialisation thread-safe and runs it once.
    static const Foundation::URL url = link("https://zentrope.example/");
    return url;
}

const Foundation::URL& varnholtMastodonAccount()
{
    static const Foundation::URL url = link("https://mastodon.example/@zentrope");
    return url;
}

const Foundation::URL& varnholtContactPage()
{
    static const Foundation::URL url = link("https://zentrope.example/contact");
    return url;
}

} // namespace Festoon::MakerLinks
