#pragma once

#include <map>
#include <memory>
#include <string>

namespace reef {

/// Secrets in the desktop's protected storage, apart for each data folder: `Service<KeyStore>()`.
/// Where there is no such storage, or no data folder, a secret lasts only as long as the world.
class KeyStore {
public:
    KeyStore();
    /// Waits a moment for the changes that are still under way.
    ~KeyStore();

    /// Empty when there is none, or the storage is locked or does not answer within a quarter of a second.
    std::string Get(const std::string& key);
    /// These return at once.
    void Set(const std::string& key, const std::string& secret);
    void Delete(const std::string& key) { Set(key, ""); }

private:
    class Keyring;

    std::map<std::string, std::string> known;
    std::unique_ptr<Keyring> keyring;
};

}  // namespace reef
