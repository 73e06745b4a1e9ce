/*
 * Converts a fraction to whole per cent, orders achievements, fills them from a server record and
 * reports their progress through the platform, which needs an initialized manager.
 */
#include "game/online/client/achievement.h"

#include "engine/base/format.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"

namespace reef {

// A fraction of 0.25 is stored as 25.
void Achievement::SetPercentCompleted(double fraction) { progress = RoundToInt(static_cast<float>(fraction) * 100); }

int Achievement::Compare(const Achievement& a, const Achievement& b) {
    // Ids compare as numbers, so "9" comes before "10"; as text it would come after.
    const std::pair first(ParseLong(a.id), a.progress);
    const std::pair second(ParseLong(b.id), b.progress);
    return first == second ? 0 : first < second ? -1 : 1;
}

void Achievement::ReportProgress(DoneCallback callback) const {
    ValtorManager::RequireInitialized();
    ValtorManager::platform().ReportProgress(id, progress, std::move(callback));
}

void Achievement::FromHashtable(const Json& table) {
    ReadField(table["Id"], id);
    ReadField(table["Title"], title);
    ReadField(table["Description"], description);
    ReadField(table["Progress"], progress);
    ReadField(table["Finished"], finished);
}

}  // namespace reef
