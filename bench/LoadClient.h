#pragma once

// A closed-loop HTTP/1.1 load on loopback, as wrk makes it: many kept-alive connections on a
// few threads (epoll), each sending its next request as soon as the answer to the last one
// is in. A connection that breaks is opened again on the next port of the plan and its
// unanswered request sent again, as a client behind a load balancer would.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct LoadPlan {
    std::vector<int> ports;  ///< connection i starts on ports[i % size]
    int connections = 64;
    int threads = 4;
    double seconds = 10;
    /// The whole request (head and body) that connection `connection` sends as its `n`-th;
    /// called again with the same arguments when it must be sent once more.
    std::function<std::string(int connection, long n)> request;
};

struct LoadResult {
    std::vector<double> latenciesMs;  ///< send to whole answer, every answer
    std::map<int, long> statuses;     ///< answers by status
    long reconnects = 0;
    long unreachable = 0;  ///< connections that found no port taking them
    /// For every connection, how many of its requests were answered (0..n-1 are).
    std::vector<long> answeredPerConnection;
    double seconds = 0;  ///< the load's own wall time
    long count(int status) const {
        auto it = statuses.find(status);
        return it == statuses.end() ? 0 : it->second;
    }
};

/// Runs the plan to its end.
LoadResult runLoad(const LoadPlan& plan);

}  // namespace bench
