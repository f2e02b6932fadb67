#pragma once

#include <filesystem>

namespace engine {

/// A free name beside `file` for its damaged content, so that nothing unreadable is lost:
/// "<file>.unreadable-<UTC time>", with "-N" added until no file has that name.
std::filesystem::path asideName(const std::filesystem::path& file);

}  // namespace engine
