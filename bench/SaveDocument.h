#pragma once

#include <string>

namespace bench {

/// A player's save as the game would keep it after some weeks of play: every mode with its
/// best scores and stages, the 25 statistics with their daily values, rewards, experience and
/// settings. A JSON text of a few kilobytes, the same every call.
std::string typicalSaveDocument();

}  // namespace bench
