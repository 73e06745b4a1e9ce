#include "backend/scripts.h"

#include <fmt/format.h>

#include "backend/sessions.h"

namespace reef::backend {
namespace {

constexpr char kProtocolVersion[] = "2.1.8";

Json ServerInfo(const Request& request) {
    return {{"Version", kProtocolVersion}, {"Time", DateText(request.time)}, {"Settings", "{}"}};
}

}  // namespace

template <class Owner>
void Scripts::Add(const char* script, const char* action, Owner& owner, Json (Owner::*answer)(const Request&)) {
    actions[{script, action}] = std::bind_front(answer, &owner);
}

Scripts::Scripts(Database& database, Sessions& sessions, const ServerOptions& options)
    : sessions(sessions),
      accounts(database, sessions, options),
      community(database, accounts),
      standings(database, accounts) {
    actions[{"server.php", "info"}] = ServerInfo;
    Add("server.php", "ping", accounts, &Accounts::Ping);
    Add("users.php", "create", accounts, &Accounts::Create);
    Add("users.php", "login", accounts, &Accounts::Login);
    Add("users.php", "logout", accounts, &Accounts::Logout);
    Add("users.php", "update", accounts, &Accounts::Update);
    Add("users.php", "reset_pwd", accounts, &Accounts::ResetPassword);
    Add("users.php", "change_pwd", accounts, &Accounts::ChangePassword);
    // There is no blog site here, so its users are the game's own.
    Add("extra/login_wordpress.php", "", accounts, &Accounts::Login);
    Add("contacts.php", "list", community, &Community::ListContacts);
    Add("contacts.php", "save", community, &Community::SaveContact);
    Add("contacts.php", "delete", community, &Community::DeleteContact);
    Add("mail.php", "list", community, &Community::ListMail);
    Add("mail.php", "send", community, &Community::SendMail);
    Add("news.php", "list", community, &Community::ListNews);
    Add("leaderboards.php", "score", standings, &Standings::PostScore);
    Add("leaderboards.php", "highscore", standings, &Standings::Highscores);
    Add("achievements.php", "load", standings, &Standings::ListAchievements);
    Add("achievements.php", "progress", standings, &Standings::PostProgress);
}

std::string Scripts::Answer(const std::string& script, const Request& request) {
    try {
        sessions.CheckSignature(request);
        const std::string name = request.Text("action");
        const auto action = actions.find({script, name});
        if (action == actions.end()) {
            throw Refusal(fmt::format("The local server does not support \"{}\" in {}", name, script));
        }
        return ToText(action->second(request));
    } catch (const Refusal& refusal) {
        return ToText(Failure(refusal.what()));
    }
}

}  // namespace reef::backend
