/*
 * Supplies the single key address controls store their closure action under.
 */
#include "Lintel/Extensions/ActionTrampoline.h"

namespace Lintel::detail {

const void* actionTrampolineKey()
{
    static const char key = 0;
    return &key;
}

} // namespace Lintel::detail
