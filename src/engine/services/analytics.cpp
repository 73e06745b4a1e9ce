/*
 * Gives the recorder in use, providing a `LocalAnalytics` as the service if there is none yet.
 */
#include "engine/services/analytics.h"

#include "engine/scene/service.h"
#include "engine/services/local_analytics.h"

namespace reef {

Analytics& Analytics::Current() {
    Analytics* provided = FindService<Analytics>();
    return provided ? *provided : ProvideService<Analytics, LocalAnalytics>();
}

}  // namespace reef
