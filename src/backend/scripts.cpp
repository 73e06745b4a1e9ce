#include "backend/scripts.h"

#include <fmt/format.h>

#include "backend/sessions.h"
#include "backend/storage.h"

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
      log(options.log),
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
    } catch (const std::exception& failure) {
        const std::optional<Json> fault = Fault(fmt::format("{} \"{}\"", script, request.Text("action")), failure);
        if (!fault) throw;
        return ToText(*fault);
    }
}

// The player is told in words of the game, and the log gets the database's own.
std::optional<Json> Scripts::Fault(const std::string& where, const std::exception& failure) const {
    if (dynamic_cast<const DamagedRecord*>(&failure)) {
        if (log) log(fmt::format("{} failed: {}", where, failure.what()));
        return Failure(kDamagedAccount);
    }
    const std::string trouble = StorageTrouble(failure);
    if (trouble.empty()) return std::nullopt;
    if (log) log(fmt::format("{} failed: {}", where, failure.what()));
    return Failure(trouble);
}

}  // namespace reef::backend
