#include "game/persistence/SecurePlayerPrefs.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "game/persistence/FrameStamp.h"
#include "game/persistence/LocalSaveSystem.h"

namespace Halvo {

const DESEncryption SecurePlayerPrefs::desEncryption;
SecurePlayerPrefs::ProcessLoadedData SecurePlayerPrefs::processCallback;
std::optional<std::string> SecurePlayerPrefs::password;

namespace {

using engine::Log;

std::string callbackName(const SecurePlayerPrefs::ProcessLoadedData& callback) {
    if (!callback)
        return "Action (Delegate) is Empty";
    return callback.target_type().name();
}

std::string decrypted(const DESEncryption& des, const std::string& value, const std::string& pass) {
    std::string plain;
    des.TryDecrypt(value, pass, plain);
    return plain;
}

}  // namespace

std::string SecurePlayerPrefs::GenerateMD5(const std::string& text) {
    engine::crypto::Bytes input(text.begin(), text.end());
    engine::crypto::Bytes hash = engine::crypto::md5(text);
    Log::message("{} GenerateMD5 in: {}", FrameStamp::prefix(), text);
    Log::message("{} GenerateMD5 inputBytes: {}", FrameStamp::prefix(),
                 engine::crypto::hexUpper(input));
    Log::message("{} GenerateMD5 hash: {}", FrameStamp::prefix(), engine::crypto::hexUpper(hash));
    return engine::crypto::hexUpper(hash);
}

void SecurePlayerPrefs::SetString(const std::string& key, const std::string& value,
                                  const std::string& pass, ISaveSystem& saveSystem) {
    saveSystem.Save(desEncryption.Encrypt(value, pass), GenerateMD5(key));
}

void SecurePlayerPrefs::CopyString(const std::string& key, const std::string& value,
                                   const std::string& pass, ISaveSystem& saveSystem) {
    const std::string hashed = GenerateMD5(key);
    std::string local = LocalSaveSystem::Instance().preferences().getString(hashed);
    if (!desEncryption.WroteLately(local, pass, value))
        local = desEncryption.Encrypt(value, pass);
    saveSystem.Save(local, hashed);
}

std::string SecurePlayerPrefs::GetStoredText(const std::string& key) {
    return LocalSaveSystem::Instance().preferences().getString(GenerateMD5(key));
}

std::string SecurePlayerPrefs::GetString(const std::string& key, const std::string& pass) {
    std::string stored = LocalSaveSystem::Instance().preferences().getString(GenerateMD5(key));
    if (stored.empty())
        return {};
    return decrypted(desEncryption, stored, pass);
}

void SecurePlayerPrefs::LoadData(const std::string& key, const std::string& pass,
                                 ISaveSystem& saveSystem, ProcessLoadedData processLoadedData) {
    Log::message("{} ----> LoadData Callback... {}", FrameStamp::prefix(),
                 callbackName(processLoadedData));
    processCallback = std::move(processLoadedData);
    password = pass;
    std::string hashed = GenerateMD5(key);
    Log::message("{} LoadData key: {}", FrameStamp::prefix(), key);
    Log::message("{} LoadData hashedkey: {}", FrameStamp::prefix(), hashed);
    saveSystem.Load(hashed, &SecurePlayerPrefs::DecryptAndLoadedData);
}

void SecurePlayerPrefs::DecryptAndLoadedData(const std::string& encryptedValue) {
    Log::message("{} DAL. Empty? {} With Callback... {}", FrameStamp::prefix(),
                 encryptedValue.empty(), callbackName(processCallback));
    // A copy: the callback may start the next read, which replaces the stored one.
    ProcessLoadedData callback = processCallback;
    std::string plain;
    if (!encryptedValue.empty() && password) {
        plain = decrypted(desEncryption, encryptedValue, *password);
    }
    if (callback)
        callback(plain);
}

std::string SecurePlayerPrefs::DecryptSave(const std::string& encryptedValue) {
    if (!password)
        throw std::logic_error("Can't decrypt save without key");
    if (encryptedValue.empty())
        return {};
    return decrypted(desEncryption, encryptedValue, *password);
}

bool SecurePlayerPrefs::HasKey(const std::string& key) {
    return LocalSaveSystem::Instance().preferences().hasKey(GenerateMD5(key));
}

void SecurePlayerPrefs::DeleteString(const std::string& key) {
    Log::message("{} Deleting Data local", FrameStamp::prefix());
    engine::Preferences& prefs = LocalSaveSystem::Instance().preferences();
    std::string hashed = GenerateMD5(key);
    if (prefs.hasKey(hashed))
        prefs.deleteKey(hashed);
}

void SecurePlayerPrefs::Reset() {
    processCallback = nullptr;
    password.reset();
}

}  // namespace Halvo
