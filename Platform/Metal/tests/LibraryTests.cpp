/*
 * Tests loading shader libraries from files, including comment lines, missing files and malformed
 * files, then finding functions by name and kind. Also tests making a default library from a
 * bundle folder, checking pipeline descriptors, and swapping the system device out for tests.
 */
#include "TestShaders.h"

#include "Metal/MTLDevice.h"
#include "Metal/MTLError.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace Metal;

namespace {

// Returns the error code that loading throws; if the file loads instead, records a test failure
// and returns a value-initialised code.
MTLError::Code loadError(const std::filesystem::path& file)
{
    try {
        MTLLibrary::fromFile(file);
    } catch (const MTLError& error) {
        return error.code();
    }
    ADD_FAILURE() << "the library loaded";
    return {};
}

} // namespace

TEST(Library, findsTheCodeOfEveryFunctionItNames)
{
    const auto library = MetalTestShaders::testLibrary();
    const auto vertex = library->makeFunction("positions");
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->name(), "positions");
    EXPECT_EQ(vertex->functionType(), MTLFunctionType::vertex);
    EXPECT_EQ(library->makeFunction("flat")->functionType(), MTLFunctionType::fragment);
    // A name not listed in the library gives nullptr rather than an error.
    EXPECT_EQ(library->makeFunction("audioWaveformFragmentShader"), nullptr);
}

TEST(Library, refusesFilesThatAreMissingMalformedOrNameUnknownCode)
{
    struct Case {
        const char* name;
        std::string text;
        MTLError::Code code;
    };
    // Every malformed file gives libraryInvalid: no "metallib 1" header, an empty file, an unknown
    // kind word, a trailing word, a function nobody registered, or a registered name listed under
    // the other kind.
    const Case cases[] = {
        {"no header", "vertex positions\n", MTLError::Code::libraryInvalid},
        {"empty", "", MTLError::Code::libraryInvalid},
        {"unknown kind", "metallib 1\nkernel positions\n", MTLError::Code::libraryInvalid},
        {"extra word", "metallib 1\nvertex positions now\n", MTLError::Code::libraryInvalid},
        {"no such code", "metallib 1\nfragment nowhere\n", MTLError::Code::libraryInvalid},
        {"code of another kind", "metallib 1\nfragment positions\n", MTLError::Code::libraryInvalid},
    };
    // Registering first makes "positions" a known vertex function, so the last two cases fail only
    // for the reason their names give.
    MetalTestShaders::registerAll();
    const Testing::TemporaryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file before loading it.
        EXPECT_EQ(loadError(folder.write("default.metallib", c.text)), c.code);
    }
    // A file that does not exist is told apart from a bad one by its own code.
    EXPECT_EQ(loadError("/nonexistent/default.metallib"), MTLError::Code::libraryNotFound);

    // Lines starting with # and blank lines are skipped, both before the header and among the
    // functions.
    const auto commented = MTLLibrary::fromFile(folder.write("default.metallib", "# test\n\nmetallib 1\n# functions\nvertex positions\n"));
    EXPECT_NE(commented->makeFunction("positions"), nullptr);
}

TEST(Library, theDefaultLibraryIsTheBundlesLibraryFile)
{
    const Testing::TemporaryFolder folder;
    MetalTestShaders::writeTestLibrary(folder.path());
    const auto bundle = Foundation::Bundle::open(folder.path());
    const auto device = std::make_shared<MTLDevice>();
    // writeTestLibrary puts default.metallib at the folder's top, which is where the bundle's
    // default library is looked for.
    EXPECT_NE(device->makeDefaultLibrary(*bundle)->makeFunction("where"), nullptr);

    const Testing::TemporaryFolder emptyFolder;
    const auto empty = Foundation::Bundle::open(emptyFolder.path());
    // A bundle with no library file throws instead of returning nullptr.
    EXPECT_THROW(device->makeDefaultLibrary(*empty), MTLError);
}

TEST(RenderPipeline, needsBothFunctionsOfTheirKindsAndADrawableFormat)
{
    const auto device = std::make_shared<MTLDevice>();
    const auto library = MetalTestShaders::testLibrary();
    // Builds a fresh valid descriptor on each call, so each case below spoils only one field.
    const auto valid = [&] {
        MTLRenderPipelineDescriptor descriptor;
        descriptor.label = "Shader Pipeline";
        descriptor.vertexFunction = library->makeFunction("positions");
        descriptor.fragmentFunction = library->makeFunction("flat");
        descriptor.colorAttachments[0].pixelFormat = MTLPixelFormat::rgba16Float;
        return descriptor;
    };

    const auto state = device->makeRenderPipelineState(valid());
    EXPECT_EQ(state->label(), "Shader Pipeline");
    EXPECT_EQ(state->colorPixelFormat(), MTLPixelFormat::rgba16Float);
    EXPECT_EQ(state->fragmentFunction()->name(), "flat");

    struct Case {
        const char* name;
        void (*spoil)(MTLRenderPipelineDescriptor&);
    };
    const Case cases[] = {
        {"no vertex function", [](MTLRenderPipelineDescriptor& d) { d.vertexFunction = nullptr; }},
        {"no fragment function", [](MTLRenderPipelineDescriptor& d) { d.fragmentFunction = nullptr; }},
        {"swapped functions", [](MTLRenderPipelineDescriptor& d) { std::swap(d.vertexFunction, d.fragmentFunction); }},
        {"format not set", [](MTLRenderPipelineDescriptor& d) { d.colorAttachments[0].pixelFormat = MTLPixelFormat::invalid; }},
        {"8-bit format", [](MTLRenderPipelineDescriptor& d) { d.colorAttachments[0].pixelFormat = MTLPixelFormat::bgra8Unorm; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MTLRenderPipelineDescriptor descriptor = valid();
        c.spoil(descriptor);
        try {
            device->makeRenderPipelineState(descriptor);
            // Reached only when making the state did not throw.
            ADD_FAILURE() << "made";
        } catch (const MTLError& error) {
            EXPECT_EQ(error.code(), MTLError::Code::pipelineInvalid);
        }
    }
}

TEST(Device, theSystemDeviceIsSharedAndTestsCanTakeItAway)
{
    EXPECT_EQ(MTLCreateSystemDefaultDevice(), MTLCreateSystemDefaultDevice());
    // The override replaces the shared device; an empty function then puts a real device back.
    setSystemDefaultDeviceForTesting([] { return nullptr; });
    EXPECT_EQ(MTLCreateSystemDefaultDevice(), nullptr);
    setSystemDefaultDeviceForTesting({});
    EXPECT_NE(MTLCreateSystemDefaultDevice(), nullptr);
}
