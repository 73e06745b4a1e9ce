/*
 * Works the account screens against a test server, mostly as a player would: typing into named
 * inputs, pressing buttons, and reading labels and dialogs. The fixture launches the game at the
 * start of each test. Settle lets requests and their answers finish, so it stands between an
 * action made directly and the check of its result. State carries on within a test, on the server
 * as well as in the game, so later steps often rely on accounts, passwords or scores left by
 * earlier ones. The older manager and its panels are built beside the current screens when a test
 * needs them.
 */
#include <httplib.h>

#include "account_test.h"
#include "engine/services/digest.h"
#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/core/player_data/persistant_values.h"
#include "game/core/screens/main_menu.h"
#include "game/online/accounts/forms/user_registration_validator.h"
#include "game/online/accounts/leaderboard/leaderboard_entry.h"
#include "game/online/accounts/leaderboard/leaderboard_fields.h"
#include "game/online/accounts/social_manager.h"
#include "game/online/client/valtor_platform.h"
#include "game/ui/dialogs/dialog_buttons.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {
namespace {

using testing::HasSubstr;

class AccountScreensTest : public AccountTest {
protected:
    AccountScreensTest() { Launch(); }

    /// Adds the older manager, with one label and a few inputs for all of its panels.
    SocialManager& AddSocialManager() {
        // The panels share their widgets: First serves as key, friend, achievement and recipient,
        // and Second as value, progress, subject and message. Two inputs and two labels are
        // therefore enough to work any of these panels, but an action overwrites what the one
        // before it has shown.
        Build(R"(
- name: Older
  components:
    PersistantValues:
    SocialManager:
      {textNews: List, textCustom: List, textContacts: List, textAchievements: List, textMail: List,
       customError: Result, contactError: Result, achievementError: Result, mailError: Result,
       customKey: First, contactUsername: First, achievementId: First, mailRecipient: First,
       customValue: Second, achievementProgress: Second, mailSubject: Second, mailMessage: Second}
  children:
    - {name: List, components: {Text: }}
    - {name: Result, components: {Text: }}
    - {name: First, components: {InputField: }}
    - {name: Second, components: {InputField: }}
)");
        Settle();
        return On<SocialManager>("Older");
    }
};

TEST_F(AccountScreensTest, TheRegistrationFormNamesItsFirstFault) {
    // Each row passes the rules that the rows above it break, and the faults after its own go
    // unmentioned. "ñu" is three bytes but two letters, so length is counted in letters. A null
    // message marks a form without fault, here with a non-ASCII domain.
    const struct {
        const char *name, *password, *confirmation, *email, *message;
    } cases[] = {
        {"ñu", "", "", "", "at least 3"},
        {"ñus", "abc", "abc", "", "at least 4"},
        {"ñus", "abcd", "abce", "", "same password"},
        {"ñus", "abcd", "abcd", "a@reef", "valid e-mail"},
        {"ñus", "abcd", "abcd", "a b@reef.example", "valid e-mail"},
        {"ñus", "abcd", "abcd", "a@bücher.example", nullptr},
    };
    Press("Register Button");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.email);
        Enter("Register Username Input", row.name);
        Enter("Register Password Input", row.password);
        Enter("Register Confirm Input", row.confirmation);
        Enter("Register Email Input", row.email);
        EXPECT_EQ(On<Button>("Create Account Button").interactable, !row.message);
        // An empty text is found in any label, so the row without a fault proves nothing here. The
        // check after the loop does that for it.
        EXPECT_THAT(Shown("Register Status"), HasSubstr(row.message ? row.message : ""));
    }
    EXPECT_EQ(Shown("Register Status"), "");
}

TEST_F(AccountScreensTest, AFieldThatPassesIsNotMarkedWrongForAnEarlierFault) {
    Press("Register Button");
    const auto& validator = On<UserRegistrationValidator>("Register Panel");
    const auto background = [this](std::string_view field) { return On<InputField>(field).targetGraphic->color; };
    Enter("Register Username Input", "marlin");
    Enter("Register Password Input", "tide-pool");
    Enter("Register Confirm Input", "tide-pool");
    Enter("Register Email Input", "marlin@");
    EXPECT_EQ(background("Register Email Input"), validator.failColor);

    Enter("Register Confirm Input", "tide-poo");
    // The address is still incomplete, but the form now stops at the earlier fault in the
    // confirmation, so the mark moves there.
    EXPECT_NE(background("Register Email Input"), validator.failColor);
    Enter("Register Email Input", "marlin@reef.example");
    EXPECT_EQ(background("Register Confirm Input"), validator.failColor);
    // With the address mended, its field must turn to the pass colour although the form as a whole
    // still fails.
    EXPECT_EQ(background("Register Email Input"), validator.passColor);
    EXPECT_THAT(Shown("Register Status"), HasSubstr("same password"));
}

// The digest of a password keeps only its ASCII letters, so "пароль" would let in "ЖЖЖЖЖЖ", and "????" all four
// of them.
TEST_F(AccountScreensTest, EveryFormThatSetsAPasswordRefusesTheSameOnesBeforeSendingThem) {
    // Refused letters are listed once each, in the order they first appear, so "ñandú-ñandú" gives
    // just ñ and ú. The null message marks the one password that is accepted. It stands last
    // because the account update below really sets it.
    const struct {
        const char *password, *message;
    } cases[] = {
        {"abc", "at least 4"},
        {"пароль", "cannot hold: п а р о л ь"},
        {"ñandú-ñandú", "cannot hold: ñ ú"},
        // Those that draw nothing of their own are named by number.
        {"tide\u00a0poo\u0301l", "cannot hold: U+00A0 U+0301\n"},
        {"????", "cannot be only question marks"},
        {"abcd", nullptr},
    };
    // The reset form needs an existing account, and marlin is also the one signed in further down.
    Register("marlin");
    Press("Forgot Password Button");
    Press("Request Code Button");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.password);
        Enter("Reset Password Input", row.password);
        // A wrong code keeps the password from changing even in the accepted row, so the usual one
        // still works for the sign-in below.
        Enter("Reset Code Input", "wrong");
        Press("Change Password Button");
        // An accepted one is sent, and the server refuses the code.
        EXPECT_THAT(Dismiss(), HasSubstr(row.message ? row.message : "code"));
    }
    Screens().CloseResetPassword();

    Press("Register Button");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.password);
        Enter("Register Username Input", "coral");
        Enter("Register Password Input", row.password);
        Enter("Register Confirm Input", row.password);
        Enter("Register Email Input", "coral@reef.example");
        EXPECT_EQ(On<Button>("Create Account Button").interactable, !row.message);
        // The accepted row is not submitted, so no account named coral is made.
        if (!row.message) continue;
        EXPECT_THAT(Shown("Register Status"), HasSubstr(row.message));
        // Calls the action directly, past the locked button, to show that the form refuses by
        // itself as well.
        Screens().UserRegister();
        Settle();
        EXPECT_THAT(Shown("Register Status"), HasSubstr(row.message));
    }
    Press("Register Back Button");

    SignIn("marlin");
    ASSERT_EQ(SceneName(), "MainMenu");
    Screens().ShowMyAccount();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.password);
        Enter("Account Password Input", row.password);
        Enter("Account Confirm Input", row.password);
        Press("Update Account Button");
        EXPECT_THAT(Dismiss(), HasSubstr(row.message ? row.message : "has been updated"));
    }
    SignOut();
    // Proves that the update in the last row reached the server: "abcd" has replaced the first
    // password.
    SignIn("marlin", "abcd");
    EXPECT_EQ(SceneName(), "MainMenu");
}

// The button stays as the form's rules leave it, so that it never looks locked by a name that they pass.
TEST_F(AccountScreensTest, ATakenUserNameIsMarkedOnItsFieldUntilItIsChanged) {
    Register("marlin");
    // The same name again passes the form's own rules, so it is the server that refuses it.
    Register("marlin");
    const auto& validator = On<UserRegistrationValidator>("Register Panel");
    const auto background = [this] { return On<InputField>("Register Username Input").targetGraphic->color; };
    EXPECT_EQ(background(), validator.failColor);
    EXPECT_THAT(Shown("Register Status"), HasSubstr("That user name is taken"));
    EXPECT_TRUE(On<Button>("Create Account Button").interactable);

    // Another field's change does not take the mark away, and tells it in the language chosen since.
    Enter("Register Email Input", "marlin@reef.example");
    EXPECT_EQ(background(), validator.failColor);
    EXPECT_THAT(Shown("Register Status"), HasSubstr("That user name is taken"));
    EXPECT_TRUE(On<Button>("Create Account Button").interactable);
    // Sending the unchanged name again must end with the same mark and message.
    Screens().UserRegister();
    Settle();
    EXPECT_THAT(Shown("Register Status"), HasSubstr("That user name is taken"));
    Service<Localization>().SetLanguage("Spanish");
    Enter("Register Email Input", "marlin@arrecife.example");
    EXPECT_THAT(Shown("Register Status"), HasSubstr("ya está en uso"));

    // A new name has not been refused, so the mark goes at once, without asking the server.
    Enter("Register Username Input", "coral");
    EXPECT_EQ(background(), validator.passColor);
    EXPECT_TRUE(On<Button>("Create Account Button").interactable);
}

TEST_F(AccountScreensTest, TheGuestIsNotToldToKeepAPassword) {
    Press("Guest Button");
    ASSERT_EQ(SceneName(), "MainMenu");
    Screens().ShowMyAccount();
    EXPECT_THAT(Shown("Account Password Hint"), HasSubstr("Guests have no password"));
    SignOut();

    Join("marlin");
    Screens().ShowMyAccount();
    EXPECT_EQ(Shown("Account Password Hint"), "Leave both passwords empty to keep the one you have.");
}

TEST_F(AccountScreensTest, ARefusedUpdateIsUndoneAndAnAcceptedOneOutlastsTheNextSave) {
    // Takes the name coral, so that marlin's change to it below is bound to be refused.
    Register("coral");
    Join("marlin");
    Screens().ShowMyAccount();
    Enter("Account Username Input", "coral");
    Enter("Account Screen Name Input", "Refused");
    Press("Update Account Button");
    EXPECT_THAT(Dismiss(), HasSubstr("There was an issue with updating your account.\n\nDETAILS: "));
    // A save sends the player's current values, so a refused screen name left in the record would
    // get to the server by this route.
    Player().SavePlayerData();
    Settle();
    EXPECT_EQ(Player().lastSaveSuccess, 1);
    EXPECT_EQ(Player().screenName, "marlin");
    // The board would show "marlin" in place of another account's user name.
    Enter("Account Username Input", "marlin");
    Enter("Account Screen Name Input", "coral");
    Press("Update Account Button");
    EXPECT_THAT(Dismiss(), HasSubstr("DETAILS: That screen name is another player’s user name"));
    EXPECT_EQ(TextOf(Object("Account Screen Name Input").GetComponent<InputField>()), "marlin");
    EXPECT_EQ(Player().screenName, "marlin");

    Enter("Account Username Input", "<b>{0}");
    Enter("Account Screen Name Input", "Big Fin");
    // The confirmation is still empty, so this first try has to fail before the user name and
    // screen name are changed.
    Enter("Account Password Input", "new-moon");
    Press("Update Account Button");
    EXPECT_THAT(Dismiss(), HasSubstr("do not match"));
    Enter("Account Confirm Input", "new-moon");
    Press("Update Account Button");
    // The dialog shows the opening bracket as "<lt>", so the name cannot act as markup, and "{0}"
    // stays as typed instead of being filled in as a format.
    EXPECT_EQ(Dismiss(), "Account '<lt>b>{0}' has been updated.\n");

    // The form is filled in with what the device has remembered.
    SignOut();
    // Nothing is typed before this press, so the new name and password must both have been
    // remembered.
    Press("Sign In Button");
    EXPECT_EQ(ValtorManager::localUser()->userName, "<b>{0}");
    EXPECT_EQ(Player().screenName, "Big Fin");
}

TEST_F(AccountScreensTest, AScreenNameThatTheBoardWouldNotShowIsRefusedBeforeItIsSent) {
    Join("marlin");
    Screens().ShowMyAccount();
    // A comma, a space at either end and a tab inside are each refused, while the plain space in
    // "Big Fin" is accepted below.
    for (const char* name : {"Big, Fin", " Big Fin", "Big Fin ", "Big\tFin"}) {
        Enter("Account Screen Name Input", name);
        Press("Update Account Button");
        EXPECT_THAT(Dismiss(), HasSubstr("cannot hold a comma or begin or end with a space")) << name;
        // A refusal puts the old name back into the input as well as keeping it in the record.
        EXPECT_EQ(TextOf(Object("Account Screen Name Input").GetComponent<InputField>()), "marlin") << name;
        EXPECT_EQ(Player().screenName, "marlin") << name;
    }

    Enter("Account Screen Name Input", "Big Fin");
    Press("Update Account Button");
    EXPECT_EQ(Dismiss(), "Account 'marlin' has been updated.\n");
    Player().score = 500;
    Screens().LeaderboardsPost();
    Object("Leaderboard").SetActive(true);
    Settle();
    // The accepted name has to come back from the server and appear on the board unchanged.
    EXPECT_EQ(FindComponent<LeaderboardEntry>()->nameField->text, "Big Fin");
}

TEST_F(AccountScreensTest, TheLeaderboardRanksAccountsButNotTheGuest) {
    Press("Guest Button");
    // Higher than any score posted below, so a guest let onto the board would take first place.
    Player().score = 99999;
    Screens().LeaderboardsPost();
    Object("Leaderboard").SetActive(true);
    Settle();
    EXPECT_FALSE(Object("Leaderboard Loading").activeSelf());
    EXPECT_TRUE(Object("Leaderboard Empty").activeSelf());

    // Posted out of order, so the ranking must come from sorting. The score of 0 gets no row,
    // which leaves four of the five accounts.
    for (const auto& [name, score] : {std::pair{"zero", 0}, {"<b>low", 5}, {"top", 12345}, {"two", 300}, {"six", 60}}) {
        SignOut();
        Join(name);
        Player().score = score;
        Screens().LeaderboardsPost();
    }
    // Opening the board twice must replace its rows and not add a second set.
    for (int opening = 0; opening < 2; ++opening) {
        Object("Leaderboard").SetActive(false);
        Object("Leaderboard").SetActive(true);
        Settle();
    }

    std::vector<std::string> rows;
    for (const Ref<LeaderboardEntry>& row : FindComponents<LeaderboardEntry>()) {
        // With rich text off, a name such as "<b>low" is shown letter by letter.
        EXPECT_FALSE(row->nameField->richText);
        rows.push_back(fmt::format("{} {} {} {}", row->rankField->text, row->nameField->text, row->scoreField->text,
                                   row->topMarker->enabled() ? row->topMarker->sprite->emoji : "-"));
    }
    EXPECT_THAT(rows, testing::ElementsAre("1 top 12,345 🥇", "2 two 300 🥈", "3 six 60 🥉", "4 <b>low 5 -"));
    EXPECT_FALSE(Object("Leaderboard Empty").activeSelf());
}

TEST_F(AccountScreensTest, TheDeveloperPanelsWorkTheBackEnd) {
    Register("coral");
    Join("marlin");
    SocialManager& panels = AddSocialManager();
    using P = SocialPanels;
    // The rows run in order on one account and build on each other: coral is added before being
    // removed, and the message is posted before the inbox is loaded. Spaces around a user name are
    // trimmed, so " " counts as empty and " coral " finds the account. Progress must be a number,
    // so "many" is refused and 29 is registered.
    const struct {
        std::function<void(P&)> action;
        const char *first, *second, *list, *result;
    } steps[] = {
        {&P::NewsLoad, "", "", " - ", ""},
        {&P::CustomDataPost, "", "", "", "Enter the data key"},
        {&P::CustomDataPost, "fin", "{0}", "fin: {0}", "Data was registered"},
        {&P::UserFriendsAdd, " ", "", "", "Digit the username"},
        {&P::UserFriendsAdd, " coral ", "", "coral", ""},
        {&P::UserFriendsRemove, "coral", "", "List is empty", ""},
        {&P::AchievementsPost, "1", "many", "", "Progress must be a number greater than 0"},
        {&P::AchievementsPost, "1", "29", ": 29% (completed 0 times)", "Progress registered"},
        {&P::MessagesPost, "coral,marlin", "<b>hi", "", "Message has been sent"},
        {&P::MessagesLoad, "", "", "<color=#83E8FC><lt>b>hi</color> <lt>b>hi", ""},
    };
    for (const auto& step : steps) {
        Enter("First", step.first);
        Enter("Second", step.second);
        step.action(panels);
        Settle();
        // textNews and mailError stand for the shared List and Result labels, so these lines check
        // whichever panel has just acted.
        EXPECT_THAT(panels.textNews->text, HasSubstr(step.list));
        EXPECT_EQ(panels.mailError->text, step.result);
    }
}

TEST_F(AccountScreensTest, TheOlderValuesFallBackAndAreSavedAndPostedAtTheFirstStart) {
    Join("marlin");
    Json& data = ValtorManager::localUser()->customData;
    // These must be in place before the older manager is added, because its values are read when
    // it starts. Coins of 0 become 1000 and an index of -3 becomes 10, while the text "4" turns
    // into a number and "False" into lower case. Missing entries are filled in too.
    data = Json::Object{{"Coins", 0}, {"betAmountIndex", -3}, {"CurrentPlayRound", "4"}, {"ShowBloodSpray", "False"}};
    AddSocialManager();

    EXPECT_EQ(Service<Preferences>().GetInt("AimSens"), 3);
    // The corrected values go to the server in a single update.
    EXPECT_EQ(Logged("user.Update SUCCESS!"), 1);
    EXPECT_EQ(data.Dump(), R"({"Coins":1000,"betAmountIndex":10,"CurrentPlayRound":4,"ShowBloodSpray":"false",)"
                           R"("LinesSelected":15,"ShowScreenSpatter":"true","ShowAdOffers":null})");
    Object("Leaderboard").SetActive(true);
    Settle();
    // The coins that fell back to 1000 are also posted as the score.
    EXPECT_EQ(FindComponent<LeaderboardEntry>()->scoreField->text, "1,000");
}

TEST_F(AccountScreensTest, TheOlderManagerSignsANewAccountInAndListsItsScore) {
    // The value component is disabled, so the balance stays at 4321 and can be recognised on the
    // board. The Nickname input doubles as the e-mail field, and the inactive Older Row is the
    // pattern that the list copies.
    Build(R"(
- name: Older
  components:
    PersistantValues: {enabled: false, PlayerAccountBalance: 4321}
    SocialManager:
      {registerUsername: Nickname, registerPassword: Secret, confirmPassword: Secret Again, registerEmail: Nickname,
       registerError: Result, LeaderboardEntryContainer: Older Rows, LeaderboardEntryStamp: Older Row}
  children:
    - {name: Result, components: {Text: }}
    - {name: Nickname, components: {InputField: {text: wrasse}}}
    - {name: Secret, components: {InputField: {text: kelp}}}
    - {name: Secret Again, components: {InputField: {text: help}}}
    - name: Older Rows
      children:
        - name: Older Row
          active: false
          children:
            - {name: Rank, components: {Text: }}
            - {name: User, components: {Text: }}
            - {name: score, components: {Text: }}
)");
    SocialManager& older = On<SocialManager>("Older");
    Screens().developerMode = true;
    older.UserRegister();
    // Read without a Settle, so the mismatch of "kelp" and "help" must be found before any answer
    // from the server.
    EXPECT_EQ(older.registerError->text, "Your passwords do not match!");

    Enter("Secret Again", "kelp");
    older.UserRegister();
    Settle();
    ASSERT_TRUE(older.UserAuthenticated);
    older.LeaderboardsPost();
    for (int load = 0; load < 2; ++load) {
        // The first pass lets the posted score arrive before the list is asked for. Loading twice
        // must still leave one row.
        Settle();
        older.LoadLeaderboardsScores();
    }
    Settle();

    std::vector<std::string> cells;
    for (const Ref<Text>& cell : Object("Older Rows").GetComponentsInChildren<Text>()) cells.push_back(cell->text);
    // One row of three cells: the inactive pattern adds none, and the older list writes the score
    // without a comma.
    EXPECT_THAT(cells, testing::ElementsAre("1", "wrasse", "4321"));
}

TEST_F(AccountScreensTest, ButtonsAndTheMainMenuPostTheScoreAndLoadTheListAfterTheirDelay) {
    Join("marlin");
    Build(R"(
- {name: Menu Rows, components: {RectTransform: }}
- {name: Cue}
- name: Menu
  components:
    Button:
    LeaderboardButton:
    SaveLeaderboardScore:
    MainMenu:
      {leaderboardLoadingQue: Cue, leaderboardEntryContainer: Menu Rows,
       leaderboardEntryTemplate: templates/accounts/leaderboard_row}
)");
    // The rows are widgets, so their container is moved under a canvas before any are made.
    Object("Menu Rows").transform().SetParent(BuildCanvas("[]").transform());
    // Counts rows in the whole world, so the button's list and the menu's list add up.
    const auto rows = [] { return FindComponents<LeaderboardEntry>().size(); };
    Player().score = 70;
    On<SaveLeaderboardScore>("Menu").SaveScore();
    // The menu and the button each load a list of one account, after different delays. None is
    // there at 0.9 seconds, one by 1.4 and two by 2.4.
    On<MainMenu>("Menu").ShowLeaderboard(1);
    On<Button>("Menu").Press();
    RunFor(0.9f);
    EXPECT_EQ(rows(), 0u);
    RunFor(0.5f);
    EXPECT_EQ(rows(), 1u);
    EXPECT_FALSE(Object("Cue").activeSelf());
    RunFor(1);
    EXPECT_EQ(rows(), 2u);
}

TEST_F(AccountScreensTest, QuittingSavesBeforeItSignsOut) {
    Join("marlin");
    Player().AddCredits(100);
    // Read before quitting, as the player's record does not have to outlive the launch below.
    const int credits = Player().credits;
    Make<QuitGameButton>().OnButtonClick();
    // The quit button asks first, and saving and signing out follow from the answer.
    Press("Yes Button");

    // A new launch and sign-in fetch the credits again, so they match only if the save was made
    // while the session was still open.
    Launch();
    SignIn("marlin");
    EXPECT_EQ(Player().credits, credits);
}

TEST_F(AccountScreensTest, TheServersRefusalsAreShownInThePlayersLanguage) {
    Service<Localization>().SetLanguage("Spanish");
    Register("marlin");
    // The account exists, so this refusal is about the password and its text comes from the
    // server's answer.
    SignIn("marlin", "wrong");
    EXPECT_THAT(Shown("Login Status"), HasSubstr("Usuario o contraseña incorrectos"));

    Press("Forgot Password Button");
    Enter("Reset Username Input", "nobody");
    Press("Request Code Button");
    EXPECT_EQ(Dismiss(), "Ese usuario no existe.\n");
    Screens().CloseResetPassword();

    // Sessions that a program of the player's has opened and all used lately.
    httplib::Client program(server->socketFile().string());
    // Makes the client take its host argument as the path of a socket file.
    program.set_address_family(AF_UNIX);
    // The path is no host name, so the header is set by hand. Skipping 7 characters drops the
    // scheme, and taking 8 fewer than the length also drops the final slash.
    program.set_default_headers({{"Host", server->url().substr(7, server->url().size() - 8)}});
    // Signs in as the game does: the password goes as its MD5 digest, and the signature is the
    // SHA-1 of the time followed by the server's key. The "1" must be the same in sig_time and in
    // the signed text.
    const httplib::Params login{{"action", "login"},
                                {"Username", "marlin"},
                                {"Password", HexDigest(DigestKind::Md5, kPassword)},
                                {"sig_time", "1"},
                                {"sig_crc", HexDigest(DigestKind::Sha1, "1" + server->secretKey())}};
    // A GUID in the reply proves that a session was opened. After 256 of them the server has no
    // room, so the next sign-in is turned away.
    for (int i = 0; i < 256; ++i) ASSERT_THAT(program.Post("/users.php", login)->body, HasSubstr("GUID")) << i;
    SignIn("marlin");
    EXPECT_THAT(Shown("Login Status"), HasSubstr("Hay demasiados jugadores conectados"));

    Register("marlin");
    // Registering needs no session, so even a full server answers about the name itself.
    EXPECT_THAT(Shown("Register Status"), HasSubstr("ya está en uso"));
}

}  // namespace
}  // namespace reef
