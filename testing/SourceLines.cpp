/*
 * Reads a file line by line and collects the 1-based numbers of the lines that contain a
 * substring.
 */
#include "testing/SourceLines.h"

#include <fstream>

namespace Testing {

std::vector<int> linesHolding(const std::string& path, std::string_view fragment)
{
    std::ifstream file(path);
    std::vector<int> numbers;
    std::string line;
    // A file that failed to open makes getline fail at once, so the result is empty; a line
    // holding the fragment twice is listed once.
    for (int number = 1; std::getline(file, line); ++number)
        if (line.find(fragment) != std::string::npos)
            numbers.push_back(number);
    return numbers;
}

} // namespace Testing
