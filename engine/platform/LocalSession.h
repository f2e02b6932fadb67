#pragma once

#include <string>

namespace engine {

/// Who is signed in to the local social service: the account (as named on this device) and
/// the identity the cloud folder keeps for it.
struct LocalSession {
    std::string accountName;
    std::string userId;
    std::string displayName;
};

}  // namespace engine
