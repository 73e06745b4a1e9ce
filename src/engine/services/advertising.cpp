/*
 * Falls back to a `LocalAdvertising` service when none is provided, which later calls then find.
 */
#include "engine/services/advertising.h"

#include "engine/services/local_advertising.h"

namespace reef {

Advertising& Advertising::Current() {
    Advertising* provided = FindService<Advertising>();
    return provided ? *provided : ProvideService<Advertising, LocalAdvertising>();
}

}  // namespace reef
