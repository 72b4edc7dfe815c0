/*
 * The index text of every image set comes from paddedIndexString.
 */
#include "Festoon/FestoonLargeDial/LargeDialColor.h"

#include "Festoon/FestoonCore/IntegerExtensions.h"

namespace Festoon {

std::string LargeDialColor::indexString(int index) const { return paddedIndexString(index); }

} // namespace Festoon
