#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace reef {

class Canvas;
class LeaderboardEntry;
class RewardSystemListener;
class Score;
class Sprite;
class Text;

/// One member's standing in the rewards programme.
struct RewardsLeaderboardEntry {
    std::string name;
    int rank = 0;
    int value = 0;

    DESCRIBE(RewardsLeaderboardEntry, FIELDS(name, rank, value))
};

/// The programme's best players. It loads them anew each time that it is enabled.
class RewardsLeaderboard : public Component {
public:
    bool loadLeadersOnEnable = false;
    Ref<Text> titleField;
    /// Shown while `boardCanvas` is hidden for a load.
    Ref<GameObject> loadingCue;
    Ref<Canvas> boardCanvas;
    /// Optional: shown on a board without rows.
    Ref<GameObject> emptyCue;
    /// A row, with a `LeaderboardEntry`.
    Ref<GameObject> leaderboardEntryStamp;
    Ref<GameObject> leaderboardEntryContainer;
    int totalRows = 20;
    int rowsToDisplay = 10;
    /// The rows that get a marker.
    int topScoresToHighlight = 10;
    float rowHeightMultiplier = 2;
    AssetRef<Sprite> firstPlaceIcon;
    Color firstPlaceColor{1, 0.7f, 0};
    AssetRef<Sprite> secondPlaceIcon;
    Color secondPlaceColor{0.8f, 0.8f, 0.8f};
    AssetRef<Sprite> thirdPlaceIcon;
    Color thirdPlaceColor{0.75f, 0.335f, 0};
    /// The type of the first three places.
    FontStyle winnerMaterial = FontStyle::Black;
    Color nthPlaceColor{0.665f, 0.665f, 0.665f};
    Color noPlaceColor{0.5f, 0.5f, 0.5f, 0.5f};
    Event<> onLeaderboardLoaded;

    std::vector<RewardsLeaderboardEntry> leaderboardEntries;
    std::string titleFieldText;
    /// The server has answered.
    bool leaderboardLoaded = false;

    void RefreshLeaderboardData();
    void ClearLeaderboardScores(bool enableCanvasOnFinish);

    DESCRIBE(RewardsLeaderboard,
             FIELDS(loadLeadersOnEnable, titleField, loadingCue, boardCanvas, emptyCue, leaderboardEntryStamp,
                    leaderboardEntryContainer, totalRows, rowsToDisplay, topScoresToHighlight, rowHeightMultiplier,
                    firstPlaceIcon, firstPlaceColor, secondPlaceIcon, secondPlaceColor, thirdPlaceIcon, thirdPlaceColor,
                    winnerMaterial, nthPlaceColor, noPlaceColor, onLeaderboardLoaded),
             AT_LEAST(totalRows, 0), AT_LEAST(rowsToDisplay, 0), AT_LEAST(topScoresToHighlight, 0),
             STATE(leaderboardEntries, titleFieldText, leaderboardLoaded),
             OPERATIONS(RefreshLeaderboardData, ClearLeaderboardScores), AT_LEAST(rowHeightMultiplier, 0))

private:
    void Created() override;
    void Enabled() override;

    /// Logs that the scene lacks it when there is none.
    Ref<RewardSystemListener> FindClient() const;
    Routine Load(int leaderboardId);
    void RequestScores(int leaderboardId);
    void TakeScores(const std::vector<Score>& scores);
    void ShowBoard();
    void AddRow(const RewardsLeaderboardEntry& entry, int position);
    void Highlight(const LeaderboardEntry& row, int position) const;

    Task loading;
    int loadsBegun = 0;
};

}  // namespace reef
