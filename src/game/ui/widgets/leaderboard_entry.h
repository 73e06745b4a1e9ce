#pragma once

#include "engine/scene/component.h"

namespace reef {

class Image;
class Text;

/// The parts of one row of a leaderboard, for whoever fills it.
class LeaderboardEntry : public Component {
public:
    Ref<Image> topMarker;
    Ref<Text> rankField;
    Ref<Text> nameField;
    Ref<Text> scoreField;

    DESCRIBE(LeaderboardEntry, FIELDS(topMarker, rankField, nameField, scoreField))
};

}  // namespace reef
