#pragma once

#include <string>

#include "game/online/accounts/social_manager_scene.h"

namespace reef {

/// What `UserManager` and `SocialManager` share beyond signing in: the fields of the registration form and of the
/// leaderboard, and the small panels with which a developer tries news, custom data, friends, achievements and mail.
class SocialPanels : public SocialManagerScene {
public:
    Ref<GameObject> registerPanel;
    Ref<InputField> registerUsername;
    Ref<InputField> registerPassword;
    Ref<InputField> confirmPassword;
    Ref<InputField> registerEmail;

    Ref<Text> textNews;

    Ref<Text> textCustom;
    Ref<InputField> customKey;
    Ref<InputField> customValue;
    Ref<Text> customError;

    Ref<Text> textContacts;
    Ref<InputField> contactUsername;
    Ref<Text> contactError;

    /// When empty, that of the settings.
    std::string leaderboardId;
    Ref<Text> textLeaderboardScores;
    Ref<InputField> leaderboardScore;
    Ref<Text> leaderboardError;
    Ref<GameObject> LeaderboardEntryStamp;

    Ref<Text> textAchievements;
    Ref<InputField> achievementId;
    Ref<InputField> achievementProgress;
    Ref<Text> achievementError;

    Ref<Text> textMail;
    Ref<InputField> mailRecipient;
    Ref<InputField> mailSubject;
    Ref<InputField> mailMessage;
    Ref<Text> mailError;

    void NewsLoad();
    void CustomDataLoad();
    void CustomDataPost();
    void UserFriends();
    void UserFriendsAdd() { ChangeFriend(true); }
    void UserFriendsRemove() { ChangeFriend(false); }
    void AchievementsLoad();
    void AchievementsPost();
    void MessagesLoad();
    void MessagesPost();

    DESCRIBE(SocialPanels,
             FIELDS(registerPanel, registerUsername, registerPassword, confirmPassword, registerEmail, textNews,
                    textCustom, customKey, customValue, customError, textContacts, contactUsername, contactError,
                    leaderboardId, textLeaderboardScores, leaderboardScore, leaderboardError, LeaderboardEntryStamp,
                    textAchievements, achievementId, achievementProgress, achievementError, textMail, mailRecipient,
                    mailSubject, mailMessage, mailError),
             OPERATIONS(NewsLoad, CustomDataLoad, CustomDataPost, UserFriends, UserFriendsAdd, UserFriendsRemove,
                        AchievementsLoad, AchievementsPost, MessagesLoad, MessagesPost))

protected:
    SocialPanels() = default;

    void Created() override;

    bool IsRegistrationFilledIn() const;
    /// The account that the form describes, still without an id.
    std::shared_ptr<User> UserFromRegistration() const;
    /// Inactive children stay: a row to copy may be among them.
    static void DestroyRows(const GameObject& container);

private:
    void ChangeFriend(bool add);
};

}  // namespace reef
