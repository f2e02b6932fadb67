#pragma once

// What both HTTP transports (libcurl's and the browser's) keep of an ended request until the
// client's poll hands it on.

#include <cstdint>
#include <map>

#include "engine/platform/HttpClient.h"

namespace engine {

struct HttpFinished {
    HttpResponse response;
    HttpCallback callback;
};

/// Ended requests by id, their callbacks not yet called.
using HttpFinishedRequests = std::map<std::uint64_t, HttpFinished>;

/// Calls the callback of every request that had ended when this is called, in id order, and
/// forgets it; a callback may cancel any of the others first.
void deliverFinished(HttpFinishedRequests& finished);

}  // namespace engine
