/*
 * Checks that each embedded file from EmbedFixtureData matches its fixture on disk, first in
 * length and then byte for byte. The test runs once per EmbeddedFile, and each case is named by
 * its caseName.
 */
#include "EmbedFixtureData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string readFixture(const char* name)
{
    std::ifstream file(std::string(ZENTROPE_TEST_DATA_DIR) + "/tests/" + name, std::ios::binary);
    // The file is read in binary mode so no newline is changed; a file that cannot be opened reads
    // as an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct EmbeddedFile {
    const char* caseName;
    const char* fileName;
    const char* bytes;
    std::uint32_t size;
};

class Embedding : public testing::TestWithParam<EmbeddedFile> {};

TEST_P(Embedding, holdsTheFileByteForByteWithItsExactLength)
{
    const auto& embedded = GetParam();
    const std::string expected = readFixture(embedded.fileName);
    // The size is asserted first, so a mismatch stops the test before the comparison; building the
    // string from bytes and size keeps embedded NULs that a C-string comparison would stop at.
    ASSERT_EQ(embedded.size, expected.size());
    EXPECT_EQ(std::string(embedded.bytes, embedded.size), expected);
}

// all-bytes.bin holds every byte value, quotes, backslashes, trigraph-like runs and a NUL
// followed by digits, which a careless escape would merge into one character.
INSTANTIATE_TEST_SUITE_P(Fixtures, Embedding,
    testing::Values(
        EmbeddedFile{"everyByteValue", "all-bytes.bin", EmbedFixtureData::all_bytes_bin, EmbedFixtureData::all_bytes_binSize},
        EmbeddedFile{"emptyFile", "empty.txt", EmbedFixtureData::empty_txt, EmbedFixtureData::empty_txtSize},
        EmbeddedFile{"dottedFileName", "model.name.json", EmbedFixtureData::model_name_json, EmbedFixtureData::model_name_jsonSize}),
    [](const auto& info) { return std::string(info.param.caseName); });

} // namespace
