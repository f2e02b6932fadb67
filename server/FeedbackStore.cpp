/*
 * Picks the storage backend from the spelling of `spec` alone.
 */
#include "server/FeedbackStore.h"

namespace halvo_server {

std::unique_ptr<FeedbackStore> FeedbackStore::open(const std::string& spec) {
    // Any '=' selects PostgreSQL, even in a file name such as "a=b.db".
    bool postgres = spec.rfind("postgresql://", 0) == 0 || spec.rfind("postgres://", 0) == 0 ||
                    spec.find('=') != std::string::npos;
    return postgres ? openPostgresStore(spec) : openSqliteStore(spec);
}

}  // namespace halvo_server
