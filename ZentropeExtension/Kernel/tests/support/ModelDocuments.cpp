/*
 * Builds the two test weight documents once per process, from random weights seeded 7 for slot 0
 * and 2 for slot 1. Each call returns a pointer and size into that static text; a slot other than
 * 0 or 1 throws `std::out_of_range` from `at`.
 */
#include "ZentropeExtension/Kernel/tests/support/ModelDocuments.h"

#include "ModelEngine/tests/TestDocuments.h"

#include <array>
#include <string>

namespace Zentrope {

ModelDocument testModelDocument(std::size_t slot)
{
    static const std::array<std::string, 2> documents{ModelEngineTesting::documentText(ModelEngineTesting::randomWeights(7)),
                                                      ModelEngineTesting::documentText(ModelEngineTesting::randomWeights(2))};
    const std::string& document = documents.at(slot);
    return {document.data(), static_cast<std::uint32_t>(document.size())};
}

} // namespace Zentrope
