#include "engine/services/browser.h"

#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/url.h"

namespace reef {
namespace {

/// Hands the address to the desktop as one argument; no shell reads it.
bool Launch(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};

    // The browser must not be left holding the game's sockets and files.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    if (started) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return started;
}

}  // namespace

bool Browser::Open(const std::string& url) {
    if (!IsWebUrl(url)) {
        Log::Warning("\"{}\" is not a web address, and was not opened", url);
        return false;
    }
    if (!World::Current().options().deterministic && !Launch(url)) {
        Log::Warning("There is no browser to open {}", url);
        return false;
    }
    lastOpened_ = url;
    return true;
}

}  // namespace reef
