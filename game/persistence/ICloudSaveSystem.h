#pragma once

#include <string>

#include "game/persistence/ISaveSystem.h"

namespace Halvo {

/// A storage backend in the social service's cloud, with the signed-in user it stores for.
class ICloudSaveSystem : public ISaveSystem {
public:
    /// Whether the service's local user is signed in.
    virtual bool Authenticated() const = 0;
    /// The signed-in user's id and display name (empty when signed out).
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
    /// The backend's type name, for the log.
    virtual std::string TypeName() const = 0;
};

}  // namespace Halvo
