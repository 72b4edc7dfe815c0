/*
 * Draws a text progress bar on standard error. After the delay since construction, update redraws
 * the line in place after a carriage return. The destructor erases the line only if it was ever
 * drawn.
 */
#include "zentrope-host/ProgressBar.h"

#include <unistd.h>

#include <cstdio>

namespace Zentrope {

namespace {

constexpr auto delayBeforeShowing = std::chrono::seconds(2);
constexpr std::size_t barWidth = 30;

} // namespace

std::string progressLine(std::size_t framesRendered, std::size_t totalFrames, double sampleRate)
{
    // With zero total frames the bar reads full. For example, 21 of 60 frames gives a fraction of
    // 0.35, which fills 10 of 30 marks and prints " 35%".
    const double fraction = totalFrames > 0 ? static_cast<double>(framesRendered) / static_cast<double>(totalFrames) : 1;
    const auto filled = static_cast<std::size_t>(fraction * barWidth);
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "] %3d%%  %.1f s of %.1f s", static_cast<int>(fraction * 100),
                  static_cast<double>(framesRendered) / sampleRate, static_cast<double>(totalFrames) / sampleRate);
    std::string line(1, '[');
    line.append(filled, '#').append(barWidth - filled, '.').append(numbers);
    return line;
}

ProgressBar::ProgressBar(std::size_t totalFrames, double sampleRate)
    : frameTotal(totalFrames), rate(sampleRate), toTerminal(isatty(STDERR_FILENO) == 1)
{
}

ProgressBar::~ProgressBar()
{
    if (shown) {
        // A carriage return, then the erase-to-end-of-line escape, leaves the cursor at the start
        // of an empty line.
        std::fputs("\r\033[K", stderr);
    }
}

void ProgressBar::update(std::size_t framesRendered)
{
    if (!toTerminal || std::chrono::steady_clock::now() - started < delayBeforeShowing) {
        return;
    }
    shown = true;
    std::fprintf(stderr, "\r%s", progressLine(framesRendered, frameTotal, rate).c_str());
    std::fflush(stderr);
}

} // namespace Zentrope
