#pragma once

#include "ModelEngine/ModelProcessor.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Varnholt {

// A fixed set of model slots, each a ModelProcessor, of which at most one plays, scaled by its own
// make-up gain. A change of slot crossfades linearly from the old slot's scaled output to the new
// one's over a given number of samples, so the level moves from one to the other without a step;
// none (-1) stands for the dry input, which a change to or from it fades from or to.
//
// Used by one thread at a time: construction, set-up, loading and reset while nothing renders;
// setActiveModel and processStereo on the render thread, between blocks.
class MultiModelProcessor {
public:
    // Creates slotCount slots, each disabled, none active. A negative count throws
    // std::length_error.
    explicit MultiModelProcessor(std::int32_t slotCount);
    ~MultiModelProcessor();
    MultiModelProcessor(const MultiModelProcessor&) = delete;
    MultiModelProcessor& operator=(const MultiModelProcessor&) = delete;

    // Prepares every slot for sampleRate (Hz) and blocks of up to maximumFrames.
    void setupProcessing(double sampleRate, std::int32_t maximumFrames);

    // Loads a weight document of size bytes into slot; an index out of range is ignored. The slot
    // counts as loaded afterwards even if its document was refused (it then plays the dry input).
    void loadModel(std::int32_t slot, const char* data, std::uint32_t size) noexcept;

    // Plays slot index (-1 or any invalid index: none), crossfading from what played before (the
    // active slot, or the dry input for none) over fadeSamples samples; 0 switches at once. A slot
    // resumes the signal state it was left with. Selecting the active slot again changes nothing.
    // Runs on the render thread, between blocks.
    [[zentrope::render_thread]]
    void setActiveModel(std::int32_t index, std::int32_t fadeSamples) noexcept;

    // Processes frames samples of inputs[0..1] into outputs[0..1]; all four pointers non-null,
    // outputs may be the inputs. During a fade both slots run, each once over the block. A block
    // longer than the set-up maximum is processed as consecutive blocks of at most that size.
    // Allocates nothing once set up. Runs on the render thread.
    [[zentrope::render_thread]]
    void processStereo(const float* const* inputs, float* const* outputs, std::int32_t frames) noexcept;

    // The linear gain the slot's output is scaled by, 1 until set; an index out of range is
    // ignored. Set up while nothing renders.
    void setMakeUpGain(std::int32_t slot, float gain) noexcept;

    // Every slot's limiter threshold, a linear level.
    void setInputLimiterThreshold(float threshold) noexcept;

    // Clears every slot's signal state; the selection and a running fade stay.
    void reset() noexcept;

    // The slot being played, -1 for none. Runs on the render thread.
    std::int32_t activeIndex() const noexcept { return active; }
    // Samples left in the running crossfade; the owner stops calling processStereo once this is
    // below 1 and no slot is active. Runs on the render thread.
    std::int32_t fadeRemaining() const noexcept { return remaining; }

private:
    // Whether index names a slot; any negative index does not. Runs on the render thread.
    bool isValidSlot(std::int32_t index) const noexcept;
    // Whether a slot is fading out. Runs on the render thread.
    bool isFading() const noexcept;
    // The slot scaled by its make-up gain, or the dry input for none, over one block. Runs on the
    // render thread.
    void play(std::int32_t slot, const float* const* inputs, float* const* outputs, int n) noexcept;
    // One block, of at most the scratch buffers' size, during a fade. Runs on the render thread.
    void fade(const float* const* inputs, float* const* outputs, int n) noexcept;

    std::vector<std::unique_ptr<ModelProcessor>> models;
    std::int32_t active = -1;
    std::int32_t previous = -1;
    std::int32_t remaining = 0;
    std::int32_t fadeLength = 0;
    std::vector<bool> loadedSlots;
    std::vector<float> makeUpGains;
    // The fading-out slot's output, left and right.
    std::vector<float> scratchLeft;
    std::vector<float> scratchRight;
};

} // namespace Varnholt
