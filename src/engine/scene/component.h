#pragma once

// All that writing a component takes.

#include "engine/base/log.h"
#include "engine/scene/asset.h"
#include "engine/scene/clock.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/service.h"
