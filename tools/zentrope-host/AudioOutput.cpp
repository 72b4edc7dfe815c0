#include "zentrope-host/AudioOutput.h"

#include "zentrope-host/HostError.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <cstdio>
#include <string>

namespace Zentrope {

namespace {

// Sends standard error nowhere while it lives: the sound systems that SDL tries in turn write
// their own complaints there, and the host says once, in a line of its own, what came of it.
class QuietStandardError {
public:
    QuietStandardError() : savedDescriptor(dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~QuietStandardError()
    {
        std::fflush(stderr);
        if (savedDescriptor >= 0) {
            dup2(savedDescriptor, STDERR_FILENO);
            close(savedDescriptor);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int savedDescriptor;
};

} // namespace

// Rates to ask the device for: a file's rate outside them is resampled to the nearest. A device
// driven at a few hertz would take minutes over each callback.
constexpr double lowestDeviceRate = 8000;
constexpr double highestDeviceRate = 192000;

// How long closing may wait for the driver to let its thread go.
constexpr auto closingDeadline = std::chrono::milliseconds(500);

// How long the sound takes to fade out, and how long stopping waits for a fade to be played.
constexpr double fadeSeconds = 0.01;
constexpr auto fadeDeadline = std::chrono::milliseconds(200);

AudioOutput::AudioOutput(int channels, int callbackFrames, double preferredRate) : channelCount(channels)
{
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw HostError(std::string("no audio output: ") + SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(std::clamp(preferredRate, lowestDeviceRate, highestDeviceRate));
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = static_cast<Uint16>(callbackFrames);
    wanted.callback = &AudioOutput::callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // SDL converts channels and format itself; the rate is the device's choice, which the unit
    // then renders at.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw HostError("no audio output: " + reason);
    }
    rate = obtained.freq;
    fadeFrames = static_cast<std::size_t>(fadeSeconds * rate);
}

AudioOutput::~AudioOutput()
{
    // Closing waits for the device's thread, which the driver may hold for as long as it likes
    // (a disk driver sleeps for a callback's length), so it is left to a thread of its own. Once
    // the device is paused no callback comes, so a close that outlasts the deadline is left to
    // finish, or to end with the program.
    SDL_PauseAudioDevice(device, 1);
    std::promise<void> closed;
    std::future<void> closing = closed.get_future();
    std::thread closer([device = device, done = std::move(closed)]() mutable {
        SDL_CloseAudioDevice(device);
        done.set_value();
    });
    if (closing.wait_for(closingDeadline) == std::future_status::ready) {
        closer.join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        closer.detach();
    }
}

void AudioOutput::start(LoopRenderer& renderer)
{
    source.store(&renderer, std::memory_order_release);
    SDL_PauseAudioDevice(device, 0);
}

void AudioOutput::stop()
{
    fading.store(true, std::memory_order_release);
    const auto deadline = std::chrono::steady_clock::now() + fadeDeadline;
    while (!faded.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    SDL_PauseAudioDevice(device, 1);
    // Locking the device waits for a callback under way to return.
    SDL_LockAudioDevice(device);
    source.store(nullptr, std::memory_order_release);
    SDL_UnlockAudioDevice(device);
}

void AudioOutput::callback(void* output, std::uint8_t* stream, int length) noexcept
{
    auto& self = *static_cast<AudioOutput*>(output);
    const std::size_t frames = static_cast<std::size_t>(length) / (sizeof(float) * static_cast<std::size_t>(self.channelCount));
    self.play(reinterpret_cast<float*>(stream), frames);
}

void AudioOutput::play(float* samples, std::size_t frames) noexcept
{
    const auto started = std::chrono::steady_clock::now();
    LoopRenderer* renderer = source.load(std::memory_order_acquire);
    if (renderer == nullptr) {
        std::fill_n(samples, frames * static_cast<std::size_t>(channelCount), 0.0f);
        return;
    }
    renderer->render(samples, frames);
    fade(samples, frames);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double load = seconds * rate / static_cast<double>(frames);
    callbackCount.fetch_add(1, std::memory_order_relaxed);
    if (load > 1) {
        lateCount.fetch_add(1, std::memory_order_relaxed);
    }
    // Only this thread writes it.
    if (load > longestLoad.load(std::memory_order_relaxed)) {
        longestLoad.store(load, std::memory_order_relaxed);
    }
}

void AudioOutput::fade(float* samples, std::size_t frames) noexcept
{
    if (!fading.load(std::memory_order_acquire)) {
        return;
    }
    const auto channels = static_cast<std::size_t>(channelCount);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // Down a straight line to silence, which holds from then on.
        const float gain = fadeFramesPlayed < fadeFrames
                               ? static_cast<float>(fadeFrames - fadeFramesPlayed) / static_cast<float>(fadeFrames + 1)
                               : 0.0f;
        fadeFramesPlayed += fadeFramesPlayed < fadeFrames ? 1 : 0;
        for (std::size_t channel = 0; channel < channels; ++channel) {
            samples[frame * channels + channel] *= gain;
        }
    }
    if (fadeFramesPlayed == fadeFrames) {
        faded.store(true, std::memory_order_release);
    }
}

} // namespace Zentrope
