#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/persistence/DESEncryption.h"
#include "game/persistence/ISaveSystem.h"

namespace Halvo {

/// Encrypted text values under hashed slot names, in the device's preferences or through any
/// storage backend. Values are stored in the form of DESEncryption; slot names as the
/// upper-case hex MD5 of the name, so neither the value nor the name appears in storage.
/// Main thread only; one backend read may be in flight at a time (see LoadData).
class SecurePlayerPrefs {
public:
    using ProcessLoadedData = std::function<void(const std::string&)>;

    /// The stored slot name: MD5 of the UTF-8 bytes of `text`, 32 upper-case hex digits.
    static std::string GenerateMD5(const std::string& text);

    /// Encrypts `value` under `password` and stores it through `saveSystem` under the hashed
    /// `key`. Throws ArgumentMissingError for an empty password.
    static void SetString(const std::string& key, const std::string& value,
                          const std::string& password, ISaveSystem& saveSystem);

    /// As SetString, for a copy of the device's own value (the cloud's copy of the local save):
    /// when the device preferences hold this process's encryption of exactly `value` under
    /// `password`, that stored text goes as it is instead of a second encryption.
    static void CopyString(const std::string& key, const std::string& value,
                           const std::string& password, ISaveSystem& saveSystem);

    /// Reads the device preferences under the hashed `key` and decrypts; the empty text when
    /// absent, empty, or not decryptable. Nothing stored is changed by a failed read.
    static std::string GetString(const std::string& key, const std::string& password);

    /// The stored (encrypted) text under the hashed `key`, as it is in the device preferences.
    static std::string GetStoredText(const std::string& key);

    /// Asynchronous read through `saveSystem`: remembers `processLoadedData` and `password`
    /// (overwriting those of an earlier read) and asks the backend for the hashed `key`; its
    /// completion goes to DecryptAndLoadedData.
    static void LoadData(const std::string& key, const std::string& password,
                         ISaveSystem& saveSystem, ProcessLoadedData processLoadedData);

    /// A backend's completion: hands the remembered callback the empty text for an empty
    /// value, else the decryption under the remembered password (empty on failure).
    static void DecryptAndLoadedData(const std::string& encryptedValue);

    /// Decrypts with the password of the last LoadData; the empty value gives the empty text.
    /// Throws std::logic_error("Can't decrypt save without key") when no password is held.
    static std::string DecryptSave(const std::string& encryptedValue);

    /// Whether the device preferences hold the hashed `key`.
    static bool HasKey(const std::string& key);

    /// Removes the hashed `key` from the device preferences, if present.
    static void DeleteString(const std::string& key);

    /// Forgets the remembered callback and password (a new run; tests).
    static void Reset();

private:
    static const DESEncryption desEncryption;
    static ProcessLoadedData processCallback;
    static std::optional<std::string> password;
};

}  // namespace Halvo
