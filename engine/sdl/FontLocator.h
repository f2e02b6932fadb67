#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// No usable font at all: the program says so and exits with code 3.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Finds font files through fontconfig.
class FontLocator {
public:
    /// The file of the best sans-serif font of this style. A `preferred` file that exists wins;
    /// one that does not is reported and ignored. When fontconfig has no match for the style it
    /// falls back to any font it knows. Throws FontError when there is no font at all.
    static std::string find(bool bold, bool italic, const std::string& preferred = {});
    /// True when the file is a regular font-sized file that can be opened (a FIFO or a device
    /// is not, and checking it never blocks).
    static bool readable(const std::string& path);
};

}  // namespace engine
