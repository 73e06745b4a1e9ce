#pragma once

#include "backend/local_server.h"
#include "engine/scene/service.h"
#include "engine/services/settings.h"
#include "engine/services/web_client.h"

namespace reef {

/// Points the world's account and rewards clients at `server` through its socket file, as the application does.
inline void UseBackend(const backend::LocalServer& server) {
    Settings& settings = Service<Settings>();
    settings.backend.urlRootProduction = settings.backend.urlRootStage = server.url();
    settings.backend.secretKey = server.secretKey();
    settings.rewards.production_endpoint = settings.rewards.staging_endpoint = server.url();
    Service<WebClient>().ReachThroughSocket(server.url(), server.socketFile());
}

}  // namespace reef
