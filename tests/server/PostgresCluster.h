#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/platform/TempFolder.h"

// A throw-away PostgreSQL server in a temporary folder, reached through its socket folder
// only (no TCP). initdb refuses to run as root, so the cluster belongs to the "postgres" user
// when the test runs as root. available() is false when PostgreSQL is not installed.
class PostgresCluster {
public:
    static constexpr const char* kBin = "/usr/lib/postgresql/15/bin";

    static bool installed() { return std::filesystem::exists(std::string(kBin) + "/initdb"); }

    PostgresCluster() {
        if (!installed())
            return;
        std::string dir = folder_.path().string();
        std::string as = geteuid() == 0 ? "runuser -u postgres -- " : "";
        if (geteuid() == 0 && run("chown postgres " + dir) != 0)
            return;
        std::string initdb = as + kBin + "/initdb -D " + dir +
                             "/data -A trust -U halvo -E UTF8 "
                             "--locale=C > " +
                             dir + "/initdb.log 2>&1";
        if (run(initdb) != 0)
            return;
        std::string start = as + kBin + "/pg_ctl -D " + dir + "/data -l " + dir +
                            "/server.log -w -o \"-k " + dir + " -c listen_addresses=''\" start";
        started_ = run(start + " > /dev/null 2>&1") == 0;
        stopCommand_ = as + kBin + "/pg_ctl -D " + dir + "/data -m fast -w stop > /dev/null 2>&1";
    }
    ~PostgresCluster() {
        if (started_)
            run(stopCommand_);
    }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool started() const { return started_; }
    // libpq conninfo through the socket folder.
    std::string conninfo() const {
        return "host=" + folder_.path().string() + " dbname=postgres user=halvo";
    }
    std::string url() const {
        return "postgresql://halvo@/postgres?host=" + folder_.path().string();
    }

private:
    static int run(const std::string& command) { return std::system(command.c_str()); }

    TempFolder folder_;
    bool started_ = false;
    std::string stopCommand_;
};
