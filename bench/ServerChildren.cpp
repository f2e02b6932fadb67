#include "bench/ServerChildren.h"

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "bench/ChildProcess.h"
#include "tests/support/ChildPipe.h"

namespace bench {
namespace {

constexpr const char* kNginx = "/usr/sbin/nginx";
constexpr const char* kPostgresBin = "/usr/lib/postgresql/15/bin";

nlohmann::json shippedConfig() {
    std::ifstream in(HALVO_SHIPPED_SERVER_CONFIG);
    return nlohmann::json::parse(in);
}

int freePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t length = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    close(fd);
    return ntohs(a.sin_port);
}

bool answers(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

int run(const std::string& command) {
    return std::system(command.c_str());
}

}  // namespace

ServerChild::ServerChild(ServerChild&& other) noexcept : pid_(other.pid_), port_(other.port_) {
    other.pid_ = -1;
}

ServerChild& ServerChild::operator=(ServerChild&& other) noexcept {
    if (this != &other) {
        stop();
        pid_ = other.pid_;
        port_ = other.port_;
        other.pid_ = -1;
    }
    return *this;
}

void ServerChild::stop(int signal) {
    if (pid_ <= 0)
        return;
    kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::string shippedSalt() {
    return shippedConfig().at("checkSalt").get<std::string>();
}

int shippedThreads() {
    return shippedConfig().value("threads", 16);
}

void writeBenchConfig(const std::string& file) {
    nlohmann::json config = shippedConfig();
    config["ratePerSecond"] = 0;
    std::ofstream(file) << config.dump();
}

ServerChild startHalvoServer(const std::string& folder, const std::string& config,
                             const std::string& db) {
    int out = -1;
    pid_t pid = spawnWithOutput({HALVO_SERVER_BINARY, "--config", config, "--db", db,
                                 "--access-log", folder + "/access.log", "--port", "0"},
                                &out);
    if (pid <= 0)
        return {};
    std::string line = readLine(out, 10000);
    close(out);
    return ServerChild(pid, line.empty() ? 0 : std::atoi(line.c_str()));
}

ServerChild startNginx(const std::string& folder, const std::string& body, int workers) {
    if (!std::filesystem::exists(kNginx))
        return {};
    int port = freePort();
    std::string escaped;
    for (char c : body)
        escaped += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    std::ofstream(folder + "/nginx.conf")
        << "worker_processes " << workers << ";\n"
        << "pid " << folder << "/nginx.pid;\n"
        << "error_log " << folder << "/nginx-error.log;\n"
        << "events { worker_connections 4096; }\n"
        << "http {\n  access_log off;\n  keepalive_requests 1000000;\n"
        << "  client_body_temp_path " << folder << "/body;\n"
        << "  server {\n    listen 127.0.0.1:" << port << ";\n"
        << "    location = /gameday.php {\n"
        << "      default_type \"application/json; charset=utf-8\";\n"
        << "      return 200 \"" << escaped << "\";\n    }\n  }\n}\n";
    pid_t pid = spawnWithOutput(
        {kNginx, "-p", folder, "-c", folder + "/nginx.conf", "-g", "daemon off;"}, nullptr);
    for (int i = 0; i < 200 && !answers(port); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ServerChild(pid, answers(port) ? port : 0);
}

// initdb refuses to run as root: the cluster then belongs to the "postgres" user.
PostgresChild::PostgresChild(const std::string& folder) : folder_(folder) {
    if (!std::filesystem::exists(std::string(kPostgresBin) + "/initdb"))
        return;
    as_ = geteuid() == 0 ? "runuser -u postgres -- " : "";
    if (geteuid() == 0 && run("chown postgres " + folder_) != 0)
        return;
    std::string bin = kPostgresBin;
    if (run(as_ + bin + "/initdb -D " + folder_ + "/data -A trust -U halvo -E UTF8 --locale=C > " +
            folder_ + "/initdb.log 2>&1") != 0)
        return;
    if (run(as_ + bin + "/pg_ctl -D " + folder_ + "/data -l " + folder_ +
            "/server.log -w -o \"-k " + folder_ +
            " -c listen_addresses='' -c max_connections=200\" start > /dev/null 2>&1") != 0)
        return;
    conninfo_ = "host=" + folder_ + " dbname=postgres user=halvo";
}

PostgresChild::~PostgresChild() {
    if (!conninfo_.empty())
        run(as_ + kPostgresBin + "/pg_ctl -D " + folder_ +
            "/data -m fast -w stop > /dev/null 2>&1");
}

std::vector<std::string> storedFeedback(const std::string& db) {
    auto result = runChild({HALVO_SERVER_BINARY, "--list-feedback", "--db", db});
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < result.out.size()) {
        std::size_t end = result.out.find('\n', start);
        if (end == std::string::npos)
            end = result.out.size();
        lines.push_back(result.out.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace bench
