#pragma once

#include "backend/local_server.h"
#include "engine/scene/service.h"
#include "engine/services/settings.h"

namespace reef {

/// Points the world's account and rewards clients at `server`, as the application does.
inline void UseBackend(const backend::LocalServer& server) {
    Settings& settings = Service<Settings>();
    settings.backend.urlRootProduction = settings.backend.urlRootStage = server.url();
    settings.backend.secretKey = server.secretKey();
    settings.rewards.production_endpoint = settings.rewards.staging_endpoint = server.url();
}

}  // namespace reef
