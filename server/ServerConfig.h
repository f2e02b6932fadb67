#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "protocol/RequestCheck.h"

namespace halvo_server {

/// The server's settings: a JSON file (--config) for the game's values and the limits, the
/// command line for where it listens and stores.
struct ServerConfig {
    // From the file.
    std::string checkSalt;   ///< "checkSalt": the salt of the check value, required
    int offsetMin = 100000;  ///< "offsetMin"/"offsetMax": the day check's offsets
    int offsetMax = 999999;
    int version = 1;      ///< "version": sent as "v" in the day answer
    std::string message;  ///< "message": the message of the day, "m"
    std::size_t maxBodyBytes = halvo_protocol::kMaxBodyBytes;  ///< "maxBodyBytes": larger get 413
    std::size_t maxHeaderBytes = 16 * 1024;  ///< "maxHeaderBytes": a longer head gets 431
    std::size_t maxHeaders = 64;             ///< "maxHeaders": more header lines get 431
    int headerSeconds = 10;         ///< "headerSeconds": deadline of a connection's next head
    int bodySeconds = 10;           ///< "bodySeconds": deadline of a body once its head is in
    std::size_t maxFields = 32;     ///< "maxFields": more form fields get 400
    int maxClockSkewSeconds = 300;  ///< "maxClockSkewSeconds": timestamps further off get 403
    double ratePerSecond = 20;      ///< "ratePerSecond" per client address; 0 switches it off
    double rateBurst = 40;          ///< "rateBurst"
    int threads = 16;  ///< "threads": event threads for all connections, and as many for the store

    // From the command line.
    std::string db = "halvo-server.db";  ///< --db: SQLite file or PostgreSQL URL/conninfo
    std::string host = "127.0.0.1";      ///< --host
    int port = 8787;                     ///< --port; 0 picks a free one
    std::string certFile;                ///< --cert (with --key: HTTPS)
    std::string keyFile;                 ///< --key
    std::string accessLog;               ///< --access-log; empty: standard error
    std::string webDir;                  ///< --web: the built browser game to serve too
    bool listFeedback = false;           ///< --list-feedback
    bool help = false;                   ///< --help

    /// Reads the command line (argv[0] skipped) and the --config file it names. Throws
    /// std::runtime_error with a message for the user for anything unusable.
    static ServerConfig fromArguments(const std::vector<std::string>& args);
    /// The --help text.
    static std::string usage();
};

}  // namespace halvo_server
