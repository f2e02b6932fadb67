#include <cstdio>
#include <string>
#include <vector>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/Options.h"
#include "engine/scene/Engine.h"

int main(int argc, char** argv) {
    using namespace halvo::app;
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::fprintf(stderr, "halvo: %s\n%s\n", e.what(), usageLine().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", usageLine().c_str());
        return 0;
    }
    engine::Engine engine;
    long frames = runHeadless(engine, options);
    std::printf("halvo: ran %ld frames headless\n", frames);
    return 0;
}
