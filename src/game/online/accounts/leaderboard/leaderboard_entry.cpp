/*
 * Makes the rows of a score list in two steps: `Add` copies the stamp into the list, and `Show`
 * fills the labels of that copy before it activates it, so that an inactive stamp never appears
 * half filled.
 */
#include "game/online/accounts/leaderboard/leaderboard_entry.h"

#include "engine/base/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

REGISTER(LeaderboardEntry)

LeaderboardEntry& LeaderboardEntry::Add(Ref<GameObject> stamp, GameObject& container) {
    const Ref<GameObject> row = Instantiate(stamp, {.parent = container.transform()});
    row->transform().SetLocalScale(Vector3(1));
    // The stamp must carry a `LeaderboardEntry` itself.
    return *row->GetComponent<LeaderboardEntry>();
}

void LeaderboardEntry::Show(int rank, std::string playerName, double score) {
    ShowLiterally(rankField, FormatNumber(rank, "N0"));
    ShowLiterally(nameField, std::move(playerName));
    ShowLiterally(scoreField, FormatNumber(score, "N0"));
    gameObject().SetActive(true);
}

}  // namespace reef
