#pragma once

#include "Metal/MTLRenderCommandEncoder.h"
#include "Metal/MTLRenderPassDescriptor.h"

namespace Metal::detail {

class RowWorkers;

// Runs an encoder's recorded commands against its pass's attachment: the load action first, then
// each draw with the state set before it, its rows shaded on the workers.
void executeRenderPass(const MTLRenderPassDescriptor& pass, const MTLRenderCommandEncoder& encoder, RowWorkers& workers);

} // namespace Metal::detail
