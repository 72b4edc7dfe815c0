/*
 * Tests render command encoding. The encoder keeps each call as a command with its own copy of the
 * bytes. commit runs the recorded pass and then presents its drawables. A pass without a texture
 * gets no encoder, and fragment bytes reach the shader. Also tests the recording test device, and
 * that misuse aborts with a message naming the call.
 */
#include "TestShaders.h"

#include "Metal/MTLDevice.h"
#include "Metal/testing/RecordingDevice.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Metal;

namespace {

// Clears to a colour no shader writes, so a test can tell that the load action ran.
MTLRenderPassDescriptor passInto(std::shared_ptr<MTLTexture> texture)
{
    MTLRenderPassDescriptor pass;
    pass.colorAttachments[0].texture = std::move(texture);
    pass.colorAttachments[0].loadAction = MTLLoadAction::clear;
    pass.colorAttachments[0].clearColor = {0.25, 0.5, 0.75, 1};
    return pass;
}

} // namespace

TEST(RenderEncoding, theEncoderRecordsEachCallInOrderWithCopiesOfItsBytes)
{
    const auto device = std::make_shared<MTLDevice>();
    const auto commandBuffer = device->makeCommandQueue()->makeCommandBuffer();
    const auto encoder = commandBuffer->makeRenderCommandEncoder(passInto(device->makeTexture({})));
    const auto pipeline = MetalTestShaders::makePipeline(*device, "flat");
    const float vertices[8] = {-1, -1, -1, 1, 1, -1, 1, 1};
    const auto buffer = device->makeBuffer(vertices, sizeof(vertices));

    encoder->setLabel("Pass");
    encoder->setRenderPipelineState(pipeline);
    encoder->setViewport({0, 0, 1, 1, 0, 1});
    // The offset and index are kept as given; nothing here is committed, so they are never used to
    // draw.
    encoder->setVertexBuffer(buffer, 8, 3);
    float colour[4] = {1, 2, 3, 4};
    encoder->setFragmentBytes(colour, sizeof(colour), 0);
    colour[0] = 9; // the encoder kept its own copy
    encoder->drawPrimitives(MTLPrimitiveType::triangleStrip, 0, 4);
    encoder->endEncoding();

    const auto& commands = encoder->commands();
    // setLabel and endEncoding add no commands: pipeline, viewport, vertex buffer, bytes and draw
    // make five.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(encoder->label(), "Pass");
    EXPECT_EQ(std::get<MTLRenderCommand::SetRenderPipelineState>(commands[0]).state, pipeline);
    EXPECT_EQ(std::get<MTLRenderCommand::SetViewport>(commands[1]).viewport, (MTLViewport{0, 0, 1, 1, 0, 1}));
    const auto& vertexBuffer = std::get<MTLRenderCommand::SetVertexBuffer>(commands[2]);
    EXPECT_EQ(vertexBuffer.buffer, buffer);
    EXPECT_EQ(vertexBuffer.offset, 8u);
    EXPECT_EQ(vertexBuffer.index, 3);
    const auto& bytes = std::get<MTLRenderCommand::SetFragmentBytes>(commands[3]);
    ASSERT_EQ(bytes.bytes.size(), 16u);
    float kept[4];
    std::memcpy(kept, bytes.bytes.data(), sizeof(kept));
    // The first float is still 1 although the caller's array now holds 9.
    EXPECT_EQ(kept[0], 1);
    const auto& draw = std::get<MTLRenderCommand::DrawPrimitives>(commands[4]);
    EXPECT_EQ(draw.type, MTLPrimitiveType::triangleStrip);
    EXPECT_EQ(draw.vertexStart, 0);
    EXPECT_EQ(draw.vertexCount, 4);
}

TEST(RenderEncoding, commitRunsThePassesThenPresentsItsDrawables)
{
    const auto device = std::make_shared<MTLDevice>();
    const auto target = device->makeTexture({MTLPixelFormat::rgba16Float, 4, 4});
    std::vector<float4> seen;
    // The callback records pixel (0, 0) when the drawable is presented, showing the order of
    // execution and presentation.
    const auto drawable = std::make_shared<MTLDrawable>(target, [&](MTLDrawable& presented) {
        seen.push_back(presented.texture()->read(0, 0));
    });

    const auto commandBuffer = device->makeCommandQueue()->makeCommandBuffer();
    commandBuffer->setLabel("Main Command Buffer");
    const auto encoder = commandBuffer->makeRenderCommandEncoder(passInto(target));
    encoder->endEncoding();
    commandBuffer->present(drawable);
    // present only queues the drawable; nothing is shown before commit.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(commandBuffer->status(), MTLCommandBufferStatus::notEnqueued);

    commandBuffer->commit();
    // commit runs synchronously here: the buffer is completed when it returns.
    EXPECT_EQ(commandBuffer->status(), MTLCommandBufferStatus::completed);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (float4{0.25f, 0.5f, 0.75f, 1})) << "cleared before presenting";
    EXPECT_EQ(commandBuffer->label(), "Main Command Buffer");
    EXPECT_EQ(commandBuffer->drawablesToPresent(), std::vector{drawable});
    // A committed buffer hands out no more encoders.
    EXPECT_EQ(commandBuffer->makeRenderCommandEncoder(passInto(target)), nullptr) << "committed";
}

TEST(RenderEncoding, aPassWithoutATextureHasNoEncoder)
{
    const auto device = std::make_shared<MTLDevice>();
    const auto commandBuffer = device->makeCommandQueue()->makeCommandBuffer();
    EXPECT_EQ(commandBuffer->makeRenderCommandEncoder(MTLRenderPassDescriptor{}), nullptr);
}

TEST(RenderEncoding, theFragmentFunctionReadsTheBytesSetBeforeEachDraw)
{
    const auto device = std::make_shared<MTLDevice>();
    const auto target = device->makeTexture({MTLPixelFormat::rgba16Float, 2, 2});
    // A 2 by 2 quad with "flat" fills every pixel with the four floats given at fragment index 0.
    MetalTestShaders::drawStrip(*device, target, {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}, "flat", {{0.5f, 0.25f, 2, 1}});
    EXPECT_EQ(target->read(1, 1), (float4{0.5f, 0.25f, 2, 1}));
}

TEST(RenderEncoding, theRecordingDeviceKeepsWhatItsQueuesMakeAndCanFail)
{
    const auto device = std::make_shared<RecordingDevice>();
    const auto queue = device->makeCommandQueue();
    const auto first = queue->makeCommandBuffer();
    const auto second = queue->makeCommandBuffer();
    // commandBuffers lists the buffers of every queue still held, in the order they were made.
    EXPECT_EQ(device->commandBuffers(), (std::vector{first, second}));

    device->failsToMakeQueues = true;
    device->failsToMakeBuffers = true;
    EXPECT_EQ(device->makeCommandQueue(), nullptr);
    const float bytes[2] = {};
    EXPECT_EQ(device->makeBuffer(bytes, sizeof(bytes)), nullptr);
}

using RenderEncodingDeathTest = ::testing::Test;

TEST(RenderEncodingDeathTest, misuseStopsTheProcessNamingTheCall)
{
    // The threadsafe style runs each death statement in a freshly started process, which matters
    // when helper threads may already be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto device = std::make_shared<MTLDevice>();
    const auto open = [&] {
        return device->makeCommandQueue()->makeCommandBuffer()->makeRenderCommandEncoder(passInto(device->makeTexture({})));
    };
    // Fragment byte indices must lie in 0 to 31.
    EXPECT_DEATH(open()->setFragmentBytes("x", 1, 32), "setFragmentBytes: index 32 outside 0...31");
    EXPECT_DEATH(open()->setFragmentTexture(nullptr, -1), "setFragmentTexture: index -1");
    EXPECT_DEATH(
        {
            const auto encoder = open();
            encoder->endEncoding();
            encoder->setViewport({});
        },
        "setViewport after endEncoding");
    // A draw recorded without a pipeline state ends the process, with the message naming
    // drawPrimitives.
    EXPECT_DEATH(
        {
            const auto commandBuffer = device->makeCommandQueue()->makeCommandBuffer();
            const auto encoder = commandBuffer->makeRenderCommandEncoder(passInto(device->makeTexture({})));
            encoder->drawPrimitives(MTLPrimitiveType::triangleStrip, 0, 4);
            encoder->endEncoding();
            commandBuffer->commit();
        },
        "drawPrimitives without a render pipeline state");
    // Committing while an encoder is still open ends the process.
    EXPECT_DEATH(
        {
            const auto commandBuffer = device->makeCommandQueue()->makeCommandBuffer();
            commandBuffer->makeRenderCommandEncoder(passInto(device->makeTexture({})));
            commandBuffer->commit();
        },
        "commit with an encoder that has not ended");
}
