#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace halvo::app {

/// The whole headless command line: parses the arguments after the program name, then runs
/// the match asked for (or ticks an empty engine when no mode is given). Returns the exit
/// code: 0 on success, 2 with a message on `err` for a bad command line.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace halvo::app
