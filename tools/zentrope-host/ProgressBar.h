#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace Zentrope {

// A one-line bar on standard error that follows a long render. It appears only once the render
// has run for two seconds, and only when standard error is a terminal. Main thread.
class ProgressBar {
public:
    ProgressBar(std::size_t totalFrames, double sampleRate);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Redraws the bar for the frames rendered so far.
    void update(std::size_t framesRendered);

private:
    std::size_t frameTotal;
    double rate;
    bool toTerminal;
    bool shown = false;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// The bar's text: "[#######.............]  35%  21.0 s of 60.0 s".
std::string progressLine(std::size_t framesRendered, std::size_t totalFrames, double sampleRate);

} // namespace Zentrope
