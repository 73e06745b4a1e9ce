/*
 * Each panel method first checks its input or shows a loading text, then sends a request whose
 * callback writes the result into the same panel's texts. The posting methods reload their list or
 * clear their fields on success, and put an error beside the fields on failure. Requests carry the
 * screen along with the callback, since the callbacks hold a bare pointer to this object.
 */
#include "game/online/accounts/feature_panels.h"

#include "engine/base/format.h"
#include "engine/text/markup.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "game/online/client/mail.h"
#include "game/online/client/news.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {
namespace {

constexpr int kItemsShown = 3;

// Puts the separator only between items. An empty list gives an empty text, so a caller that wants
// kEmptyList has to test for it.
template <class Items, class Describe>
std::string Listed(const Items& items, std::string_view separator, Describe describe) {
    std::vector<std::string> lines;
    for (const auto& item : items) lines.push_back(describe(item));
    return Join(lines, separator);
}

std::string NewsText(const News& news) {
    return Format("{0} - {1}\n{2}", news.subject, news.date.ToString("d MMMM yyyy"), news.message);
}

std::string AchievementText(const Achievement& achievement) {
    // The share is a fraction, so 0.5 is shown as "50%".
    const std::string progress =
        achievement.completed() ? "Completed" : FormatNumber(achievement.percentCompleted() * 100, "0") + '%';
    return Format("[{0}] {1}: {2} (completed {3} times)", achievement.id, achievement.title, progress,
                  achievement.finished);
}

// Names, subjects and messages are escaped, so that tags typed by a user appear as text and cannot
// upset the colours set here. A mail without a sender gets an empty name.
std::string MailMarkup(const std::shared_ptr<Mail>& mail) {
    return Format(
        "<color=#EB96F2>id:{0}</color> <color=#6DD67D>{1}</color> <color=#B1B5B2>[{2}]</color> "
        "<color=#83E8FC>{3}</color> {4}",
        mail->id, EscapeMarkup(mail->fromUser ? mail->fromUser->userName : ""), mail->sendDate.ToString("d MMM yyyy"),
        EscapeMarkup(mail->subject), EscapeMarkup(mail->message));
}

}  // namespace

void FeaturePanels::NewsLoad() {
    ShowLiterally(textNews, kLoading);
    News::Load<News>(1, kItemsShown, {&screen, [this](const std::vector<News>& news, int, int, const std::string&) {
                                          ShowLiterally(textNews,
                                                        news.empty() ? kEmptyList : Listed(news, "\n\n", NewsText));
                                      }});
}

// Shows what the local user already holds, without a request. It also clears customError, which
// matters to callers that want to leave a message there.
void FeaturePanels::CustomDataLoad() {
    ShowLiterally(customError, "");
    ShowLiterally(textCustom, Listed(ValtorManager::localUser()->customData.members(), "\n", [](const auto& member) {
                      return Format("{0}: {1}", member.first, member.second.ToText());
                  }));
}

void FeaturePanels::CustomDataPost() {
    // Only the key is required; an empty value is stored as it is.
    if (TextOf(customKey).empty()) return ShowLiterally(customError, "Enter the data key");
    ShowLiterally(customError, kLoading);

    const auto onSaved = [this](bool success, const std::string& error) {
        if (!success) return ShowLiterally(customError, "Failed: " + error);
        // The reload comes before the final message, because it would wipe that message from
        // customError.
        CustomDataLoad();
        Fill(customKey, "");
        Fill(customValue, "");
        ShowLiterally(customError, "Data was registered");
    };
    // The change goes into the local data first, since Update is given no key or value of its own.
    ValtorManager::localUser()->customData.Set(TextOf(customKey), TextOf(customValue));
    ValtorManager::localUser()->Update({&screen, onSaved});
}

void FeaturePanels::UserFriends() {
    ShowLiterally(textContacts, kLoading);
    // The user is captured, so the reply lists the friends of the one who asked, even if another
    // has become the local user by then. The success flag is ignored: after a failure, the friends
    // already held are shown.
    const auto onLoaded = [this, user = ValtorManager::localUser()](bool) {
        const std::string names = Listed(user->friends, "\n", [](const auto& contact) { return contact->userName; });
        ShowLiterally(textContacts, user->friends.empty() ? kEmptyList : names);
    };
    ValtorManager::localUser()->LoadFriends(eContactType::Friend, {&screen, onLoaded});
}

// Adds or removes by username, after trimming spaces around it. Success leads to a fresh load of
// the friends, while failure leaves the former list in place with the error beside it.
void FeaturePanels::ChangeFriend(bool add) {
    const std::string name(Trim(TextOf(contactUsername)));
    if (name.empty()) return ShowLiterally(contactError, "Digit the username");

    // The list's text must be copied here, before the loading text below replaces it.
    const auto onChanged = [this, oldList = textContacts->text](bool success, const std::string& error) {
        ShowLiterally(textContacts, oldList);
        success ? UserFriends() : ShowLiterally(contactError, error);
    };
    ShowLiterally(textContacts, kLoading);
    ShowLiterally(contactError, "");
    if (add) {
        ValtorManager::localUser()->AddContact(name, eContactType::Friend, {&screen, onChanged});
    } else {
        ValtorManager::localUser()->RemoveContact(name, {&screen, onChanged});
    }
}

void FeaturePanels::AchievementsLoad() {
    ShowLiterally(achievementError, "");
    ShowLiterally(textAchievements, kLoading);
    // An account without achievements gets a blank text here, not kEmptyList.
    const auto onLoaded = [this](const std::vector<Achievement>& achievements) {
        ShowLiterally(textAchievements, Listed(achievements, "\n", AchievementText));
    };
    ValtorManager::platform().LoadAchievements<Achievement>({&screen, onLoaded});
}

void FeaturePanels::AchievementsPost() {
    // Text that is not a number counts as 0, so "abc", "0" and "-5" all end in the same message.
    const int progress = ParseInt(TextOf(achievementProgress)).value_or(0);
    if (progress <= 0) return ShowLiterally(achievementError, "Progress must be a number greater than 0");
    ShowLiterally(achievementError, kLoading);

    const auto onReported = [this](bool success) {
        if (!success) return ShowLiterally(achievementError, "Failed to register the progress");
        // Clears achievementError too, so the success message has to come last.
        AchievementsLoad();
        Fill(achievementId, "");
        Fill(achievementProgress, "");
        ShowLiterally(achievementError, "Progress registered");
    };
    ValtorManager::platform().ReportProgress(TextOf(achievementId), progress, {&screen, onReported});
}

void FeaturePanels::MessagesLoad() {
    ShowLiterally(mailError, "");
    ShowLiterally(textMail, kLoading);
    const auto onLoaded = [this](const Mail::List& mail, int, int, const std::string&) {
        // The tags from MailMarkup take effect only as rich text, so the text is set directly here
        // and not through ShowLiterally.
        textMail->richText = true;
        textMail->text = mail.empty() ? kEmptyList : Listed(mail, "\n\n", MailMarkup);
    };
    Mail::Load<Mail>(eMailList::Received, 1, kItemsShown, {&screen, onLoaded});
}

void FeaturePanels::MessagesPost() {
    if (TextOf(mailRecipient).empty() || TextOf(mailSubject).empty() || TextOf(mailMessage).empty())
        return ShowLiterally(mailError, "Enter To, Subject and Message");
    ShowLiterally(mailError, kLoading);

    const auto onSent = [this](bool success, const std::string& error) {
        if (!success) return ShowLiterally(mailError, "Send failed: " + error);
        ShowLiterally(mailError, "Message has been sent");
        // The fields are emptied only after a success, so that a failed message can be sent again
        // without retyping.
        for (const auto& input : {mailRecipient, mailSubject, mailMessage}) Fill(input, "");
    };
    // Commas separate several recipients: "ann,bob" is split into two names.
    Mail::Send(Split(TextOf(mailRecipient), ','), TextOf(mailSubject), TextOf(mailMessage), false, {&screen, onSent});
}

}  // namespace reef
