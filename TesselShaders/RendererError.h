#pragma once

#include <stdexcept>
#include <string>

namespace TesselShaders {

// Why a renderer could not be made for a view (MetalShaderRenderer.RendererError).
class RendererError : public std::runtime_error {
public:
    enum class Code { noValidDevice };

    explicit RendererError(Code code);

    Code code() const noexcept { return errorCode; }
    // "No valid metal device", or its translation.
    std::string localizedDescription() const;

    static RendererError noValidDevice() { return RendererError(Code::noValidDevice); }

private:
    Code errorCode;
};

} // namespace TesselShaders
