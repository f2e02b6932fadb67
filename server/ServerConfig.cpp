#include "server/ServerConfig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/platform/FileReader.h"

namespace halvo_server {
namespace {

// An absent key leaves the default in `into`. A JSON type error is rethrown with the key's name,
// so the user can tell which setting to correct.
template <typename T>
void take(const nlohmann::json& file, const char* key, T& into) {
    if (!file.contains(key))
        return;
    try {
        into = file.at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(std::string("setting \"") + key + "\" has the wrong type");
    }
}

// Read the way the game reads its files: a FIFO or a device neither hangs the start nor is
// read without end.
void readFile(const std::string& path, ServerConfig& c) {
    auto read = engine::FileReader::read(path, engine::FileReader::kConfigLimit);
    if (!read.text)
        throw std::runtime_error("the configuration " + path + " " + read.error);
    nlohmann::json file = nlohmann::json::parse(*read.text, nullptr, false);
    if (!file.is_object())
        throw std::runtime_error("the configuration " + path + " is not a JSON object");
    take(file, "checkSalt", c.checkSalt);
    take(file, "offsetMin", c.offsetMin);
    take(file, "offsetMax", c.offsetMax);
    take(file, "version", c.version);
    take(file, "message", c.message);
    take(file, "maxBodyBytes", c.maxBodyBytes);
    take(file, "maxHeaderBytes", c.maxHeaderBytes);
    take(file, "maxHeaders", c.maxHeaders);
    take(file, "headerSeconds", c.headerSeconds);
    take(file, "bodySeconds", c.bodySeconds);
    take(file, "maxFields", c.maxFields);
    take(file, "maxClockSkewSeconds", c.maxClockSkewSeconds);
    take(file, "ratePerSecond", c.ratePerSecond);
    take(file, "rateBurst", c.rateBurst);
    take(file, "threads", c.threads);
}

void check(const ServerConfig& c) {
    if (c.checkSalt.empty())
        throw std::runtime_error("setting \"checkSalt\" is missing (give --config FILE)");
    if (c.offsetMin < 100000 || c.offsetMax > 999999 || c.offsetMin >= c.offsetMax)
        throw std::runtime_error(
            "settings \"offsetMin\"/\"offsetMax\" must be six-digit, min < max");
    if (c.port < 0 || c.port > 65535)
        throw std::runtime_error("--port must be 0..65535");
    if (c.certFile.empty() != c.keyFile.empty())
        throw std::runtime_error("--cert and --key go together");
    if (c.threads < 1 || c.threads > 1024)
        throw std::runtime_error("setting \"threads\" must be 1..1024");
    if (c.maxFields < 1 || c.maxBodyBytes < 64)
        throw std::runtime_error("settings \"maxFields\"/\"maxBodyBytes\" are too small");
    if (c.maxHeaders < 4 || c.maxHeaderBytes < 1024 || c.maxHeaderBytes > (64u << 20))
        throw std::runtime_error(
            "settings \"maxHeaders\" (at least 4)/\"maxHeaderBytes\" (1 KiB..64 MiB) are out of "
            "range");
    if (c.headerSeconds < 1 || c.bodySeconds < 1 || c.headerSeconds > 3600 || c.bodySeconds > 3600)
        throw std::runtime_error("settings \"headerSeconds\"/\"bodySeconds\" must be 1..3600");
}

}  // namespace

ServerConfig ServerConfig::fromArguments(const std::vector<std::string>& args) {
    ServerConfig c;
    std::string configFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw std::runtime_error(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--list-feedback") {
            c.listFeedback = true;
        } else if (a == "--config") {
            configFile = value();
        } else if (a == "--db") {
            c.db = value();
        } else if (a == "--host") {
            c.host = value();
        } else if (a == "--port") {
            const std::string& v = value();
            if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 5)
                throw std::runtime_error("--port must be 0..65535");
            c.port = std::stoi(v);
        } else if (a == "--cert") {
            c.certFile = value();
        } else if (a == "--key") {
            c.keyFile = value();
        } else if (a == "--access-log") {
            c.accessLog = value();
        } else if (a == "--web") {
            c.webDir = value();
        } else {
            throw std::runtime_error("unknown argument " + a + " (see --help)");
        }
    }
    if (c.help)
        return c;
    if (!configFile.empty())
        readFile(configFile, c);
    if (!c.listFeedback)
        check(c);
    return c;
}

std::string ServerConfig::usage() {
    return R"(halvo-server: the game's reference server
  halvo-server --config FILE [--db SPEC] [--host ADDR] [--port N] [--cert PEM --key PEM]
               [--access-log FILE] [--web DIR]
  halvo-server --list-feedback --db SPEC

  --config FILE      JSON settings: checkSalt (required), offsetMin, offsetMax, version,
                     message, maxBodyBytes, maxHeaderBytes, maxHeaders, headerSeconds,
                     bodySeconds, maxFields, maxClockSkewSeconds, ratePerSecond, rateBurst,
                     threads
  --db SPEC          an SQLite file (default halvo-server.db), or PostgreSQL as
                     postgresql://... or libpq conninfo ("host=/run/pg dbname=halvo")
  --host ADDR        address to listen on (default 127.0.0.1)
  --port N           port (default 8787); 0 picks a free one. The port in use is printed
                     on standard output as the first line
  --cert, --key      PEM files: serve HTTPS
  --access-log FILE  one line per request (default standard error)
  --web DIR          also serve the game built for the browser (`make web`: build-web/site)
                     at /, so the page and its server share one origin
  --list-feedback    print the stored feedback as JSON lines and exit
Endpoints: POST /gameday.php, POST /api.php, GET /healthz, and with --web the page's files.
SIGTERM or SIGINT stops it.
)";
}

}  // namespace halvo_server
