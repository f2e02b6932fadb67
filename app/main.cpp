#include <iostream>
#include <string>
#include <vector>

#include "app/runner/App.h"

int main(int argc, char** argv) {
    return halvo::app::runApp(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                              std::cerr);
}
