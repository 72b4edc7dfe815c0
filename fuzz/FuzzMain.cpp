// The harness program: zentrope-fuzz-<target> [options] CORPUS...
//
// Runs every file of the corpus folders (and files) as it is, then mutated inputs made from them,
// until the iterations or the seconds are spent, and ends with one summary line. The first fault
// ends the run: the input is saved and the program aborts.
#include "fuzz/AllocationMeter.h"
#include "fuzz/Fault.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutator.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// The %s takes the program's name, and the defaults the text states are those of Options below.
constexpr const char* usage =
    "usage: %s [--seed N] [--iterations N] [--seconds S] [--input-seconds S] [--artifacts FOLDER] CORPUS...\n"
    "  Runs the files of the corpus folders and files, then inputs mutated from them, until N mutated\n"
    "  inputs (10000 by default, 0 for no bound) or S seconds (no bound by default) are spent.\n"
    "  An input that runs longer than --input-seconds (10) is a fault. Faulting inputs are saved in\n"
    "  --artifacts (the current folder).\n";

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t iterations = 10000;
    double seconds = 0;
    unsigned inputSeconds = 10;
    std::string artifacts = ".";
    std::vector<fs::path> corpus;
};

template <class Number>
bool parseNumber(const char* text, Number& number)
{
    // The whole argument must parse: "12x", an empty string or a minus sign on an unsigned option
    // all fail.
    const char* end = text + std::char_traits<char>::length(text);
    const auto [stop, error] = std::from_chars(text, end, number);
    return error == std::errc() && stop == end;
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        // An option given last, with no value after it, falls through to the unknown-option branch
        // and fails.
        const bool hasValue = index + 1 < argc;
        if (argument == "--seed" && hasValue) {
            if (!parseNumber(argv[++index], options.seed))
                return false;
        } else if (argument == "--iterations" && hasValue) {
            if (!parseNumber(argv[++index], options.iterations))
                return false;
        } else if (argument == "--seconds" && hasValue) {
            if (!parseNumber(argv[++index], options.seconds))
                return false;
        } else if (argument == "--input-seconds" && hasValue) {
            if (!parseNumber(argv[++index], options.inputSeconds))
                return false;
        } else if (argument == "--artifacts" && hasValue) {
            options.artifacts = argv[++index];
        } else if (argument.starts_with("--")) {
            return false;
        } else {
            options.corpus.emplace_back(argument);
        }
    }
    return !options.corpus.empty();
}

Fuzz::Bytes readFile(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return Fuzz::Bytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// The corpus's files in a fixed order, so that a seed always makes the same inputs.
std::vector<fs::path> corpusFiles(const std::vector<fs::path>& corpus)
{
    std::vector<fs::path> files;
    for (const fs::path& entry : corpus) {
        // Only files directly inside a folder are taken; subfolders are not entered.
        if (fs::is_directory(entry)) {
            for (const auto& file : fs::directory_iterator(entry)) {
                if (file.is_regular_file())
                    files.push_back(file.path());
            }
        } else {
            files.push_back(entry);
        }
    }
    // Sorted by path, so the order does not depend on how the file system lists a folder. A file
    // named twice stays in the list twice.
    std::sort(files.begin(), files.end());
    return files;
}

Fuzz::Outcome runOne(const Fuzz::Bytes& input, const char* corpusFile, std::uint64_t iteration)
{
    // Armed after the input is recorded and disarmed before the alarm is cleared, so a budget
    // fault or a timeout can always name the input under way. The budget counts from what the
    // harness already holds.
    Fuzz::Fault::beginInput(input, corpusFile, iteration);
    Fuzz::AllocationMeter::arm(Fuzz::target.allocationBudget);
    const Fuzz::Outcome outcome = Fuzz::target.run(input);
    Fuzz::AllocationMeter::disarm();
    Fuzz::Fault::endInput();
    return outcome;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }
    const Fuzz::Target& target = Fuzz::target;
    const std::vector<fs::path> files = corpusFiles(options.corpus);
    std::vector<Fuzz::Bytes> corpus;
    for (const fs::path& file : files)
        corpus.push_back(readFile(file));
    if (corpus.empty()) {
        std::fprintf(stderr, "fuzz: %s: the corpus holds no file\n", std::string(target.name).c_str());
        return 2;
    }
    // Installed only after the corpus is read, so the handlers and the alarm cover the running of
    // inputs.
    Fuzz::Fault::install(target.name, options.artifacts, options.seed, options.inputSeconds);
    const auto started = std::chrono::steady_clock::now();

    // Corpus files run with iteration 0 and their path, so a fault names the file rather than
    // writing a copy. Their outcome is not counted.
    for (std::size_t index = 0; index < corpus.size(); ++index)
        runOne(corpus[index], files[index].c_str(), 0);

    // Accepted mutants join the inputs that later ones are made from, so mutation goes on from
    // what got furthest; the newest few hundred are kept.
    constexpr std::size_t keptMutants = 256;
    std::vector<Fuzz::Bytes> accepted;
    // Where the next accepted mutant goes once 256 are kept: the 257th replaces slot 0, the next
    // one slot 1, and so on, oldest first.
    std::size_t nextKept = 0;
    Fuzz::Mutator mutator(options.seed, target.tokens, target.maximumInputSize);
    std::uint64_t mutated = 0;
    std::uint64_t acceptedCount = 0;
    const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    // An iterations count of 0 means no bound. With no seconds limit either, only a fault ends the
    // loop.
    while (options.iterations == 0 || mutated < options.iterations) {
        // The clock is read only every 64 mutants, including before the first, so a run can pass
        // its seconds by up to 63 inputs.
        if (options.seconds > 0 && mutated % 64 == 0 && elapsed() >= options.seconds)
            break;
        // Once any mutant is kept, half of the bases come from the kept mutants. The other input
        // used for splicing always comes from the corpus.
        const bool fromAccepted = !accepted.empty() && mutator.below(2) == 0;
        const Fuzz::Bytes& base = fromAccepted ? accepted[mutator.below(accepted.size())] : corpus[mutator.below(corpus.size())];
        const Fuzz::Bytes input = mutator.mutate(base, corpus[mutator.below(corpus.size())]);
        ++mutated;
        // Mutants are numbered from 1, and that number is the one a saved faulting input carries.
        if (runOne(input, nullptr, mutated) == Fuzz::Outcome::accepted) {
            ++acceptedCount;
            if (accepted.size() < keptMutants) {
                accepted.push_back(input);
            } else {
                accepted[nextKept] = input;
                nextKept = (nextKept + 1) % keptMutants;
            }
        }
    }

    // No mutants, as when the seconds run out at the first check, gives a share of 0 rather than a
    // division by zero.
    const double share = mutated > 0 ? double(acceptedCount) / double(mutated) : 0.0;
    std::printf("fuzz: %s: %zu corpus files and %llu mutated inputs in %.1f s, %.1f%% of them accepted; seed %llu\n",
                std::string(target.name).c_str(), corpus.size(), static_cast<unsigned long long>(mutated), elapsed(),
                100.0 * share, static_cast<unsigned long long>(options.seed));
    // Checked only for runs of 1000 mutants or more. For example, 150 accepted out of 10000 is
    // 1.5% and fails a target asking for 0.02, while the default share of 0 never fails. Exit
    // codes are 2 for bad use, 1 here and 0 otherwise.
    if (mutated >= 1000 && share < target.minimumAcceptedShare) {
        std::fprintf(stderr, "fuzz: %s: fewer than %.1f%% of the mutated inputs were accepted: mutation no longer reaches past the first checks\n",
                     std::string(target.name).c_str(), 100.0 * target.minimumAcceptedShare);
        return 1;
    }
    return 0;
}
