#pragma once

// The servers the `server` scenarios measure, each a child process on a loopback port:
// halvo-server with the shipped configuration, nginx answering a fixed body as the anchor,
// and a throw-away PostgreSQL for the shared store.

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

/// A child process that is ended (SIGTERM, then waited for) when this goes.
class ServerChild {
public:
    ServerChild() = default;
    ServerChild(pid_t pid, int port) : pid_(pid), port_(port) {}
    ~ServerChild() { stop(); }
    ServerChild(ServerChild&& other) noexcept;
    ServerChild& operator=(ServerChild&& other) noexcept;

    int port() const { return port_; }
    bool running() const { return pid_ > 0 && port_ > 0; }
    /// Sends `signal` and waits for the end.
    void stop(int signal = 15);

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

/// The salt of the shipped configuration (server/dev-config.json).
std::string shippedSalt();
/// Its "threads".
int shippedThreads();
/// Writes the shipped configuration to `file` with the rate limit switched off (every load
/// comes from one address) and `threads` as shipped.
void writeBenchConfig(const std::string& file);

/// halvo-server with `config` on `db`, access log into `folder`; not running() when it did
/// not start.
ServerChild startHalvoServer(const std::string& folder, const std::string& config,
                             const std::string& db);

/// nginx answering every POST /gameday.php with `body`, with `workers` worker processes;
/// not running() when nginx is not installed or did not start.
ServerChild startNginx(const std::string& folder, const std::string& body, int workers);

/// A PostgreSQL cluster in `folder`, reached through its socket folder; conninfo() is empty
/// when PostgreSQL is not installed or did not start. Stopped when this goes.
class PostgresChild {
public:
    explicit PostgresChild(const std::string& folder);
    ~PostgresChild();
    PostgresChild(const PostgresChild&) = delete;
    PostgresChild& operator=(const PostgresChild&) = delete;
    const std::string& conninfo() const { return conninfo_; }

private:
    std::string folder_;
    std::string conninfo_;
    std::string as_;
};

/// Runs halvo-server --list-feedback on `db`: one JSON line per stored record.
std::vector<std::string> storedFeedback(const std::string& db);

}  // namespace bench
