#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Assembles a cycle-bank data file: the frames grouped by note in the frame table, the note map
// pointing at each note's group (an empty note at the place its group would take), the samples.
class CycleBankWriter {
public:
    enum class Section { frameTable, noteMap, sampleData };
    static constexpr std::array<Section, 3> standardOrder{Section::frameTable, Section::noteMap, Section::sampleData};

    // sampleRate: Hz at which the frames were recorded.
    explicit CycleBankWriter(std::uint32_t sampleRate);

    // Adds a frame of a MIDI note with its samples and weight. Any note, length and weight are
    // written as given, so that tests can write what a loader must refuse.
    void addFrame(std::uint16_t note, std::span<const float> samples, float weight);

    // The file's bytes: the header, then the sections in the given order.
    std::vector<std::uint8_t> bytes(std::array<Section, 3> order = standardOrder) const;

    // Writes bytes() to path; false when the file cannot be written.
    bool write(const std::string& path) const;

private:
    struct Frame {
        std::uint32_t start;
        std::uint32_t length;
        std::uint16_t note;
        float weight;
    };

    std::uint32_t sampleRate;
    std::vector<Frame> frames;
    std::vector<float> samples;
};
