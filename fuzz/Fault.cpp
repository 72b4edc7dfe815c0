/*
 * Reports a faulting input and writes it to disk using only write, open, close and fixed buffers
 * filled before any input runs, with no allocation, so the work can be done from a signal handler.
 * install() builds the artifact path prefix and sets the handlers. beginInput() and endInput()
 * bracket each input and its alarm. raise(), onSignal() and the sanitizer death callback all end
 * in saveInput().
 */
#include "fuzz/Fault.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define ZENTROPE_FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define ZENTROPE_FUZZ_SANITIZED 1
#endif
#endif
#ifdef ZENTROPE_FUZZ_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace Fuzz::Fault {
namespace {

// Everything the fault path needs, made before any input runs.
struct State {
    char artifactPrefix[4096] = "";
    unsigned inputSeconds = 0;
    Input input;
    const char* corpusFile = nullptr;
    std::uint64_t iteration = 0;
    // Set by the first saveInput(), so any later path into it does nothing and the input is
    // written only once.
    volatile std::sig_atomic_t saved = 0;
};
State state;

void say(std::string_view text)
{
    while (!text.empty()) {
        // Loops over partial writes and gives up on an error, since nothing better can be done
        // here.
        const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0)
            return;
        text.remove_prefix(std::size_t(written));
    }
}

// Decimal digits of the number into `buffer`, which must hold 21 characters; returns their end.
char* decimal(std::uint64_t number, char* buffer)
{
    // The largest 64-bit value has 20 digits, so digits never overflows and the output needs 21
    // characters with its terminator.
    char digits[20];
    std::size_t count = 0;
    // A do-while, so that 0 still gives the digit 0.
    do {
        digits[count++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0)
        *buffer++ = digits[--count];
    *buffer = '\0';
    return buffer;
}

void saveInput()
{
    if (state.saved)
        return;
    state.saved = 1;
    if (state.corpusFile) {
        say("fuzz: the input is the corpus file ");
        say(state.corpusFile);
        say("\n");
        return;
    }
    // The prefix is at most 4095 characters, which leaves room for up to 20 digits of the
    // iteration and a terminator. With the prefix ./property-list-seed42-input and iteration 17,
    // the file is ./property-list-seed42-input17.
    char path[sizeof(State::artifactPrefix) + 32];
    const std::size_t prefix = std::strlen(state.artifactPrefix);
    std::memcpy(path, state.artifactPrefix, prefix);
    decimal(state.iteration, path + prefix);
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool complete = file >= 0;
    for (std::size_t done = 0; complete && done < state.input.size();) {
        const ssize_t written = write(file, state.input.data() + done, state.input.size() - done);
        complete = written > 0;
        done += complete ? std::size_t(written) : 0;
    }
    if (file >= 0)
        close(file);
    say(complete ? "fuzz: the input is saved as " : "fuzz: the input could not be saved as ");
    say(path);
    say("\nfuzz: once mended, keep it in the corpus under a name that says what it holds\n");
}

void onSignal(int signal)
{
    if (signal == SIGALRM) {
        say("fuzz: fault: the input ran longer than the time an input may take\n");
    } else if (!state.saved) {
        char number[21];
        decimal(std::uint64_t(signal), number);
        say("fuzz: fault: signal ");
        say(number);
        say(" while the input was read\n");
    }
    saveInput();
    // A timeout ends the program as an abort, like other faults. The handler is reset first so the
    // raised signal ends the program instead of coming back here.
    const int ending = signal == SIGALRM ? SIGABRT : signal;
    std::signal(ending, SIG_DFL);
    std::raise(ending);
}

} // namespace

void install(std::string_view targetName, const std::string& artifactsFolder, std::uint64_t seed, unsigned inputSeconds)
{
    char seedText[21];
    decimal(seed, seedText);
    std::string prefix = artifactsFolder + "/" + std::string(targetName) + "-seed" + seedText + "-input";
    // Cut to 4095 characters so the terminator copied below still fits.
    prefix.resize(std::min(prefix.size(), sizeof(State::artifactPrefix) - 1));
    std::memcpy(state.artifactPrefix, prefix.c_str(), prefix.size() + 1);
    state.inputSeconds = inputSeconds;
#ifdef ZENTROPE_FUZZ_SANITIZED
    // The sanitizers report crashes themselves, then call back before they end the program.
    __sanitizer_set_death_callback(saveInput);
    // Other crash signals are left to the sanitizers, which report them and then call saveInput().
    for (const int signal : {SIGABRT, SIGALRM})
        std::signal(signal, onSignal);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM})
        std::signal(signal, onSignal);
#endif
}

void beginInput(Input input, const char* corpusFile, std::uint64_t iteration)
{
    state.input = input;
    state.corpusFile = corpusFile;
    state.iteration = iteration;
    if (state.inputSeconds > 0)
        alarm(state.inputSeconds);
}

void endInput()
{
    if (state.inputSeconds > 0)
        alarm(0);
}

void raise(std::string_view what)
{
    say("fuzz: fault: ");
    say(what);
    say("\n");
    saveInput();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

} // namespace Fuzz::Fault

void Fuzz::require(bool holds, std::string_view what)
{
    if (!holds)
        Fault::raise(what);
}
