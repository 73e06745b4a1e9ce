#pragma once

// What nearly every file includes and hardly anyone changes. No file may rely on it.

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/format.h"
#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"
