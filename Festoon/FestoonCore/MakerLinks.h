#pragma once

#include "Foundation/URL.h"

// The fixed links to the maker's pages, each made on first use from any thread and then kept.
namespace Festoon::MakerLinks {

const Foundation::URL& varnholtSite();            // the home page, opened by a header's logo
const Foundation::URL& varnholtMastodonAccount(); // the account on the Mastodon social network
const Foundation::URL& varnholtContactPage();

} // namespace Festoon::MakerLinks
