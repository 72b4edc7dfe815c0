#pragma once

#include "Metal/MTLCommandBuffer.h"
#include "Metal/testing/RecordingDevice.h"
#include "MetalKit/MTKView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

// The tests run with the application bundle of the build tree as their main bundle, so the
// module finds its resource bundle there.

// A view of the size in points with a recording device, drawing rgba16Float at scale 1.
std::shared_ptr<MetalKit::MTKView> makeShaderView(CoreGraphics::CGSize size,
                                                  std::shared_ptr<Metal::MTLDevice> device = std::make_shared<Metal::RecordingDevice>());

// The commands the only encoder of a command buffer recorded.
const std::vector<Metal::MTLRenderCommand::Command>& encodedCommands(const Metal::MTLCommandBuffer& commandBuffer);

// The bytes set at a fragment index, read as T; none when that index was not set.
template <class T>
std::optional<T> fragmentBytes(const Metal::MTLCommandBuffer& commandBuffer, int index)
{
    for (const auto& command : encodedCommands(commandBuffer)) {
        const auto* bytes = std::get_if<Metal::MTLRenderCommand::SetFragmentBytes>(&command);
        if (bytes && bytes->index == index && bytes->bytes.size() == sizeof(T)) {
            T value;
            std::memcpy(&value, bytes->bytes.data(), sizeof(T));
            return value;
        }
    }
    return std::nullopt;
}

// The last command buffer the view's recording device made.
std::shared_ptr<Metal::MTLCommandBuffer> lastCommandBuffer(const MetalKit::MTKView& view);

// Compares an image with the golden PNG of the name in tests/golden, allowing `tolerance` in each
// 8-bit component; with ZENTROPE_UPDATE_GOLDENS set, writes the image as the new golden instead
// and fails saying so. Gives the largest difference found, or a failure message.
testing::AssertionResult matchesGolden(const CoreGraphics::CGImage& image, const std::string& name, int tolerance = 2);
