/*
 * Readies an audio unit for rendering and renders a whole source through it offline in fixed
 * blocks. allocateForRendering must run first. OfflineRenderer then reads the source a chunk at a
 * time into inputChunk, renders each chunk in blocks into outputChunk through the unit's render
 * block, and writes it to the sink. The unit asks for input through the pull-input block, which
 * pullInput answers from inputChunk using chunkStart, the chunk's place in the source. Scheduled
 * parameter changes are sorted once and handed out in order, each block getting a linked list of
 * those falling before its end.
 */
#include "zentrope-host/OfflineRenderer.h"

#include "zentrope-host/HostError.h"

#include "AudioToolbox/AVAudioFormat.h"
#include "AudioToolbox/OSStatusError.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace Zentrope {

using namespace AudioToolbox;

void allocateForRendering(AUAudioUnit& unit, double sampleRate, std::uint32_t channelCount, AUAudioFrameCount blockFrames)
{
    const std::string what = std::to_string(channelCount) + (channelCount == 1 ? " channel" : " channels") + " at "
                             + std::to_string(static_cast<long>(sampleRate)) + " Hz";
    try {
        // Input bus 0 and output bus 0 take the same format, so input and output match the
        // source's channel count. A unit lacking either bus is refused before anything is set.
        for (const auto& busses : {unit.inputBusses(), unit.outputBusses()}) {
            if (busses->count() == 0) {
                throw HostError("the plug-in has no input or no output bus");
            }
            busses->operator[](0)->setFormat(AVAudioFormat::standardFormat(sampleRate, channelCount));
        }
        // The frame limit must be set before allocation, and no block longer than blockFrames may
        // be asked of the unit afterwards.
        unit.setMaximumFramesToRender(blockFrames);
        unit.allocateRenderResources();
    } catch (const OSStatusError& error) {
        throw HostError("the plug-in cannot render " + what + " (status " + std::to_string(error.status()) + ")");
    }
}

namespace {

// Frames read and written at a time: enough that file access costs little beside rendering.
constexpr std::size_t chunkFrames = 8192;

// The pointers stay valid only while the inner vectors are not resized.
std::vector<float*> channelPointers(std::vector<std::vector<float>>& channels)
{
    std::vector<float*> pointers;
    for (std::vector<float>& channel : channels) {
        pointers.push_back(channel.data());
    }
    return pointers;
}

} // namespace

// A chunk is the largest whole number of blocks within 8192 frames, but at least one block: blocks
// of 512 give 8192, of 3000 give 6000, of 10000 give 10000. outputChunk copies inputChunk only for
// its size. Channel pointers are taken after both vectors exist, and neither is resized later.
OfflineRenderer::OfflineRenderer(AUAudioUnit& unit, AudioSource& input, AudioSink& output,
                                 std::vector<ScheduledParameterChange> changes, AUAudioFrameCount blockFrames)
    : source(input),
      sink(output),
      framesPerBlock(blockFrames),
      unitRenderBlock(unit.renderBlock()),
      pullInputBlock([this](AudioUnitRenderActionFlags*, const AudioTimeStamp* timestamp, AUAudioFrameCount frameCount,
                             std::int64_t, AudioBufferList* inputData) noexcept {
          // The block captures this, which is why the renderer cannot be copied.
          return pullInput(*timestamp, frameCount, *inputData);
      }),
      outputList(static_cast<std::uint32_t>(input.channelCount())),
      // Whole blocks, so the blocks fall where they would were the source rendered in one piece.
      inputChunk(input.channelCount(), std::vector<float>(std::max<std::size_t>(chunkFrames / blockFrames, 1) * blockFrames)),
      outputChunk(inputChunk),
      inputChannels(channelPointers(inputChunk)),
      outputChannels(channelPointers(outputChunk))
{
    // A stable sort keeps changes at the same time in the order given, so they reach the unit in
    // that order.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const auto& left, const auto& right) { return left.sampleTime < right.sampleTime; });
    // Changes at or after the source's end would fall in no block, so they are dropped here.
    const auto end = static_cast<AUEventSampleTime>(input.frameCount());
    for (const ScheduledParameterChange& change : changes) {
        if (change.sampleTime < end) {
            AURenderEvent event{};
            // A parameter event with no ramp duration; next starts null, and eventsBefore links
            // events into a list for each block.
            event.parameter = {nullptr, change.sampleTime, AURenderEventParameter, {}, 0, change.address, change.value};
            scheduledEvents.push_back(event);
        }
    }
}

OSStatus OfflineRenderer::render()
{
    const auto started = std::chrono::steady_clock::now();
    const std::size_t chunkSize = inputChunk.empty() ? 0 : inputChunk.front().size();
    OSStatus status = noErr;
    // chunkStart is a member because renderChunk and pullInput read it to place blocks within the
    // source.
    for (chunkStart = 0; chunkStart < source.frameCount() && status == noErr;) {
        const std::size_t frames = source.read(inputChannels.data(), std::min(chunkSize, source.frameCount() - chunkStart));
        // A source yielding fewer frames than frameCount promised ends the loop without an error.
        if (frames == 0) {
            break;
        }
        status = renderChunk(frames);
        // A failed chunk counts as no frames: none of it is metered or written, chunkStart stays,
        // and the loop ends on the status.
        const std::size_t rendered = status == noErr ? frames : 0;
        for (std::size_t channel = 0; channel < inputChunk.size(); ++channel) {
            inputMeter.add(inputChannels[channel], rendered);
            outputMeter.add(outputChannels[channel], rendered);
        }
        sink.write(outputChannels.data(), rendered);
        chunkStart += rendered;
    }
    secondsRendering = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return status;
}

OSStatus OfflineRenderer::renderChunk(std::size_t frameCount) noexcept
{
    AudioUnitRenderActionFlags flags = 0;
    OSStatus status = noErr;
    // Every block is framesPerBlock long except the last of the source: a final chunk of 1000
    // frames in blocks of 512 gives 512 then 488.
    for (std::size_t start = 0; start < frameCount && status == noErr; start += framesPerBlock) {
        const auto frames = static_cast<AUAudioFrameCount>(std::min<std::size_t>(framesPerBlock, frameCount - start));
        // Each buffer is pointed afresh at the block's place in outputChunk, one channel per
        // buffer, with its byte size set to the block's length.
        AudioBufferList& outputData = *outputList.get();
        for (std::uint32_t channel = 0; channel < outputData.mNumberBuffers; ++channel) {
            outputData.mBuffers[channel] = {1, frames * static_cast<std::uint32_t>(sizeof(float)),
                                            outputChannels[channel] + start};
        }
        const std::size_t blockStart = chunkStart + start;
        // The timestamp carries the block's frame position in the whole source; pullInput
        // subtracts chunkStart to find it within the chunk.
        const AudioTimeStamp timestamp{static_cast<double>(blockStart)};
        // Every undelivered change before the block's end goes with this block.
        const auto* events = eventsBefore(static_cast<AUEventSampleTime>(blockStart + frames));
        flags = 0;
        status = unitRenderBlock(&flags, &timestamp, frames, 0, &outputData, events, &pullInputBlock);
        if (status == noErr) {
            // Updated per block as progress only, so a relaxed store suffices.
            renderedFrameCount.store(blockStart + frames, std::memory_order_relaxed);
        }
    }
    return status;
}

OSStatus OfflineRenderer::pullInput(const AudioTimeStamp& timestamp, AUAudioFrameCount frameCount,
                                    AudioBufferList& inputData) const noexcept
{
    // With chunkStart 8192 and a block at source frame 8704, start is 512. A start past the chunk
    // yields no frames rather than reading beyond it.
    const auto start = static_cast<std::size_t>(timestamp.mSampleTime) - chunkStart;
    const std::size_t chunkSize = inputChunk.front().size();
    const std::size_t frames = std::min<std::size_t>(frameCount, chunkSize - std::min(start, chunkSize));
    const std::size_t channels = std::min<std::size_t>(inputData.mNumberBuffers, inputChannels.size());
    for (std::size_t channel = 0; channel < channels; ++channel) {
        AudioBuffer& buffer = inputData.mBuffers[channel];
        // Each buffer gets at most what it has room for, and its byte size is set to what was
        // copied; buffers beyond the chunk's channels are left as the unit gave them.
        const std::size_t copied = std::min(frames, buffer.mDataByteSize / sizeof(float));
        std::copy_n(inputChannels[channel] + start, copied, static_cast<float*>(buffer.mData));
        buffer.mDataByteSize = static_cast<std::uint32_t>(copied * sizeof(float));
    }
    return noErr;
}

const AURenderEvent* OfflineRenderer::eventsBefore(AUEventSampleTime blockEnd) noexcept
{
    const std::size_t first = nextEvent;
    // nextEvent only moves forward, so each event joins exactly one block's list. With events at
    // 10, 20 and 700 and blocks of 512, the first block gets 10 then 20, the second 700.
    while (nextEvent < scheduledEvents.size() && scheduledEvents[nextEvent].head.eventSampleTime < blockEnd) {
        // Clearing each event as it is added, then linking the previous one to it, leaves only the
        // last of the list null.
        scheduledEvents[nextEvent].parameter.next = nullptr;
        if (nextEvent > first) {
            scheduledEvents[nextEvent - 1].parameter.next = &scheduledEvents[nextEvent];
        }
        ++nextEvent;
    }
    return nextEvent > first ? &scheduledEvents[first] : nullptr;
}

} // namespace Zentrope
