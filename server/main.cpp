#include <pthread.h>
#include <signal.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <thread>

#include "server/FeedbackStore.h"
#include "server/GameServer.h"
#include "server/ServerConfig.h"

namespace {

using namespace halvo_server;

int listFeedback(const ServerConfig& config) {
    auto store = FeedbackStore::open(config.db, config.maxClockSkewSeconds);
    for (const FeedbackRecord& r : store->list()) {
        nlohmann::ordered_json line = {{"id", r.id},
                                       {"action", r.action},
                                       {"product", r.product},
                                       {"version", r.version},
                                       {"platform", r.platform},
                                       {"model", r.model},
                                       {"lang", r.lang},
                                       {"timestamp", r.timestamp},
                                       {"content", r.content},
                                       {"client_address", r.clientAddress},
                                       {"received_at", r.receivedAt}};
        std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
    return 0;
}

// SIGTERM and SIGINT are blocked in every thread and taken by one waiting thread, which
// stops the server; requests being served finish first.
int serve(const ServerConfig& config) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    GameServer server(config, FeedbackStore::open(config.db, config.maxClockSkewSeconds));
    int port = server.bind();
    if (port <= 0) {
        std::fprintf(stderr, "halvo-server: cannot listen on %s:%d\n", config.host.c_str(),
                     config.port);
        return 1;
    }
    std::cout << port << std::endl;
    std::thread waiter([&] {
        int which = 0;
        sigwait(&stopSignals, &which);
        server.stop();
    });
    bool ok = server.serve();
    // Wakes the waiter when serving ended on its own.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        ServerConfig config =
            ServerConfig::fromArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (config.help) {
            std::cout << ServerConfig::usage();
            return 0;
        }
        return config.listFeedback ? listFeedback(config) : serve(config);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "halvo-server: %s\n", e.what());
        return 2;
    }
}
