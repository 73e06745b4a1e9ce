#pragma once

#include "engine/scene/component.h"

namespace reef {

class InputField;
class Text;

/// The small panels with which a developer tries news, custom data, friends, achievements and mail. A screen that
/// has them derives from this too, and names `DescribePanels(description)` in its `DESCRIBE`.
class FeaturePanels {
public:
    static constexpr const char* kLoading = "Loading...";
    static constexpr const char* kEmptyList = "List is empty";

    Ref<Text> textNews;

    Ref<Text> textCustom;
    Ref<InputField> customKey;
    Ref<InputField> customValue;
    Ref<Text> customError;

    Ref<Text> textContacts;
    Ref<InputField> contactUsername;
    Ref<Text> contactError;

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

protected:
    /// Replies that arrive after `screen` is gone are dropped.
    explicit FeaturePanels(const Component* screen) : screen(*screen) {}

    template <class Description>
    static void DescribePanels(Description& description) {
        using DescribedType = FeaturePanels;
        FIELDS(textNews, textCustom, customKey, customValue, customError, textContacts, contactUsername, contactError,
               textAchievements, achievementId, achievementProgress, achievementError, textMail, mailRecipient,
               mailSubject, mailMessage, mailError);
        OPERATIONS(NewsLoad, CustomDataLoad, CustomDataPost, UserFriends, UserFriendsAdd, UserFriendsRemove,
                   AchievementsLoad, AchievementsPost, MessagesLoad, MessagesPost);
    }

private:
    void ChangeFriend(bool add);

    const Component& screen;
};

}  // namespace reef
