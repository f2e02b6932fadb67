#include <iostream>
#include <string>
#include <vector>

#include "app/runner/CommandLine.h"

int main(int argc, char** argv) {
    return halvo::app::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                      std::cerr);
}
