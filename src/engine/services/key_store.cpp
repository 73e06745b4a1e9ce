#include "engine/services/key_store.h"

#include <functional>
#include <future>
#include <thread>

#include <libsecret/secret.h>

#include "engine/scene/world.h"

namespace reef {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestLookUp = 250ms;
constexpr auto kLongestExit = 1s;

const SecretSchema kSchema = {
    .name = "game.reefspin.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// An empty secret removes the entry. A failure means that there is no key store, which is no fault.
void Store(const char* folder, const char* key, const std::string& secret) {
    if (secret.empty()) {
        secret_password_clear_sync(&kSchema, nullptr, nullptr, "folder", folder, "key", key, nullptr);
    } else {
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Reefspin sign-in", secret.c_str(), nullptr,
                                   nullptr, "folder", folder, "key", key, nullptr);
    }
}

std::string LookUp(const char* folder, const char* key) {
    gchar* found = secret_password_lookup_sync(&kSchema, nullptr, nullptr, "folder", folder, "key", key, nullptr);
    std::string secret = found ? found : "";
    secret_password_free(found);
    return secret;
}

}  // namespace

/// The desktop's storage. Any call to it may wait for the player to unlock it, so each runs on a thread
/// that nobody has to join, after the one before it.
class KeyStore::Keyring {
public:
    explicit Keyring(std::string folder) : folder(std::move(folder)) {}

    ~Keyring() {
        if (latest.valid()) latest.wait_for(kLongestExit);
    }

    std::string Get(const std::string& key) {
        Queue([folder = folder, key] { return LookUp(folder.c_str(), key.c_str()); });
        return latest.wait_for(kLongestLookUp) == std::future_status::ready ? latest.get() : "";
    }

    void Set(const std::string& key, const std::string& secret) {
        Queue([folder = folder, key, secret] {
            Store(folder.c_str(), key.c_str(), secret);
            return std::string();
        });
    }

private:
    void Queue(std::function<std::string()> call) {
        std::promise<std::string> result;
        auto previous = std::exchange(latest, result.get_future().share());
        std::thread([previous = std::move(previous), call = std::move(call), result = std::move(result)]() mutable {
            if (previous.valid()) previous.wait();
            result.set_value_at_thread_exit(call());
        }).detach();
    }

    std::string folder;
    std::shared_future<std::string> latest;
};

KeyStore::KeyStore() {
    const std::filesystem::path& folder = World::Current().options().dataFolder;
    // Ending in a separator, so that both spellings of a folder are one.
    if (!folder.empty()) keyring = std::make_unique<Keyring>((absolute(folder) / "").lexically_normal().string());
}

KeyStore::~KeyStore() = default;

std::string KeyStore::Get(const std::string& key) {
    if (known.contains(key)) return known[key];
    return keyring ? keyring->Get(key) : "";
}

void KeyStore::Set(const std::string& key, const std::string& secret) {
    known[key] = secret;
    if (keyring) keyring->Set(key, secret);
}

}  // namespace reef
