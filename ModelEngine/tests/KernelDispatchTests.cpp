/*
 * Checks how the engine chooses between wide and baseline kernels: whether the wide kernels can
 * run on a processor and whether they pay off there. These are tested first against a table of
 * described processors, then against the processor running the tests. The last test sets the
 * environment switch to several values and checks that chosenVectorWidth and a default-constructed
 * GruAmpModel follow it. ScopedEnvironment restores the variable after each check.
 */
#include "ModelEngine/GruAmpModel.h"
#include "ModelEngine/KernelDispatch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

using Varnholt::ProcessorDescription;
using Varnholt::VectorWidth;

namespace {

// run and pay are the expected results of wideKernelsRun and wideKernelsPay for the described
// processor.
struct ProcessorCase {
    const char* name;
    ProcessorDescription processor;
    bool run;
    bool pay;
};

// Sets the two flags between the model and amxTile to true, as every case after the first two
// does.
constexpr ProcessorDescription withAvx512(bool intel, int family, int model, bool amxTile = false)
{
    return {intel, family, model, true, true, amxTile};
}

// Every row that pays also runs; rows with the same family and model can differ in amxTile alone
// and get different pay results; each of the first two rows clears one of the flags that
// withAvx512 sets, and neither runs.
const ProcessorCase processorCases[] = {
    {"alderLakeWithoutAvx512", {true, 6, 0x97, false, true, false}, false, false},
    {"avx512WithoutTheSystemKeepingItsRegisters", {true, 6, 0x8f, true, false, true}, false, false},
    {"sapphireRapids", withAvx512(true, 6, 0x8f, true), true, true},
    {"sapphireRapidsBehindAHypervisorsModel", withAvx512(true, 6, 0xa7, true), true, true},
    {"iceLakeServer", withAvx512(true, 6, 0x6a), true, true},
    {"graniteRapids", withAvx512(true, 6, 0xad), true, true},
    {"iceLakeClientWithOneFullWidthPipe", withAvx512(true, 6, 0x7e), true, false},
    {"rocketLake", withAvx512(true, 6, 0xa7), true, false},
    {"skylakeServerWhosePartsDiffer", withAvx512(true, 6, 0x55), true, false},
    {"zen4SplittingWideWorkOverHalfWidthPipes", withAvx512(false, 0x19, 0x61), true, false},
};

class Processor : public testing::TestWithParam<ProcessorCase> {};

TEST_P(Processor, runsAndPaysForTheWideKernelsAsItsPipesAllow)
{
    const ProcessorCase& processorCase = GetParam();
    EXPECT_EQ(Varnholt::wideKernelsRun(processorCase.processor), processorCase.run);
    EXPECT_EQ(Varnholt::wideKernelsPay(processorCase.processor), processorCase.pay);
}

INSTANTIATE_TEST_SUITE_P(Cases, Processor, testing::ValuesIn(processorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets an environment variable while it lives, then restores it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name)
    {
        // The old value is copied into a string before setenv, which may overwrite the storage
        // that getenv pointed to.
        if (const char* old = std::getenv(name))
            saved = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment()
    {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // The name is not copied, so it must outlive the object; the string literals used here do.
    const char* name;
    std::optional<std::string> saved;
};

TEST(KernelDispatch, thisProcessorGetsTheWideKernelsOnlyWhereTheyRunAndPay)
{
    // Pins the switch to 0 so that a value in the test's own environment cannot force the
    // baseline.
    const ScopedEnvironment unforced("ZENTROPE_BASELINE_KERNELS", "0");
    const ProcessorDescription processor = Varnholt::describeThisProcessor();
    const bool run = Varnholt::wideKernelsRun(processor);
    const bool pay = Varnholt::wideKernelsPay(processor);
    // Records this machine's verdict in the test report, since the expectations below depend on
    // it.
    RecordProperty("wideKernels", run ? (pay ? "run and pay" : "run, do not pay") : "cannot run");
    EXPECT_EQ(Varnholt::chosenVectorWidth(), pay ? VectorWidth::wide : VectorWidth::baseline);
    EXPECT_EQ(std::make_unique<Varnholt::GruAmpModel>()->vectorWidth(), Varnholt::chosenVectorWidth());
    EXPECT_EQ(std::make_unique<Varnholt::GruAmpModel>(VectorWidth::wide)->vectorWidth(),
              run ? VectorWidth::wide : VectorWidth::baseline)
        << "a processor without AVX-512 runs the baseline whatever is asked";
}

TEST(KernelDispatch, theEnvironmentSwitchForcesTheBaseline)
{
    for (const char* value : {"1", "yes"}) {
        // Scoped to each iteration, so each value is restored before the next is set; the checks
        // expect every call to reflect the variable as it is at that moment.
        const ScopedEnvironment forced("ZENTROPE_BASELINE_KERNELS", value);
        EXPECT_EQ(Varnholt::chosenVectorWidth(), VectorWidth::baseline) << value;
        EXPECT_EQ(std::make_unique<Varnholt::GruAmpModel>()->vectorWidth(), VectorWidth::baseline) << value;
    }
    // An empty value and 0 force nothing, leaving the choice to whether the wide kernels pay on
    // this machine.
    for (const char* value : {"", "0"}) {
        const ScopedEnvironment unforced("ZENTROPE_BASELINE_KERNELS", value);
        EXPECT_EQ(Varnholt::chosenVectorWidth() == VectorWidth::wide,
                  Varnholt::wideKernelsPay(Varnholt::describeThisProcessor()))
            << '"' << value << '"';
    }
}

} // namespace
