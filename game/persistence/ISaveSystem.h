#pragma once

#include <functional>
#include <string>

namespace Halvo {

/// A storage backend for stored texts under (already hashed) slot names: the device's
/// preferences, or the social service's saved games.
class ISaveSystem {
public:
    using LoadCallback = std::function<void(const std::string&)>;

    virtual ~ISaveSystem() = default;

    /// Stores `data` under `dataname`.
    virtual void Save(const std::string& data, const std::string& dataname = "data") = 0;

    /// Delivers the text stored under `hashedKey` to `callback`, now or later (the empty text
    /// when there is none).
    virtual void Load(const std::string& hashedKey, LoadCallback callback) = 0;
};

}  // namespace Halvo
