#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class Image;
class Text;

/// One row of a leaderboard.
class LeaderboardEntry : public Component {
public:
    Ref<Image> topMarker;
    Ref<Text> rankField;
    Ref<Text> nameField;
    Ref<Text> scoreField;

    /// A copy of `stamp` at the end of `container`. An inactive stamp gives a row that is hidden until `Show`.
    static LeaderboardEntry& Add(Ref<GameObject> stamp, GameObject& container);
    void Show(int rank, std::string playerName, double score);

    DESCRIBE(LeaderboardEntry, FIELDS(topMarker, rankField, nameField, scoreField))
};

}  // namespace reef
