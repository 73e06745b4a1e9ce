#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/social.h"
#include "engine/services/web_request.h"
#include "game/online/client/reply.h"

namespace reef {

/// Hears whether a call succeeded and, if not, why.
using ResultCallback = Callback<bool, const std::string&>;
/// Hears one page of a list, the number of items and of pages in all, and the transport's error.
template <class List>
using PageCallback = Callback<const List&, int, int, const std::string&>;

/// One action of one of the account server's scripts, put together field by field and sent through the manager.
class ScriptCall {
public:
    /// Acts for the local user, if it is authenticated.
    ScriptCall(std::string script, std::string action);
    /// Starts from the given form: an empty one for a call that acts for nobody.
    ScriptCall(std::string script, std::string action, WebForm form);

    ScriptCall& Add(std::string name, std::string value);
    ScriptCall& Add(std::string name, std::int64_t value);
    /// Lists are joined with commas.
    ScriptCall& Add(std::string name, const std::vector<std::string>& values);
    ScriptCall& Add(std::string name, const std::vector<std::int64_t>& values);
    ScriptCall& AddUnlessEmpty(std::string name, std::string value);
    /// Adds "1" when the flag is set, and nothing otherwise.
    ScriptCall& AddFlag(std::string name, bool isSet);
    /// Adds "Password": the digest, never the password itself.
    ScriptCall& AddPassword(const std::string& password);
    /// Adds "Id" for an id above 0, or else "Username" for a name that is not empty.
    ScriptCall& AddUser(std::int64_t id, const std::string& userName);
    /// The call changes what the server stores: it must not overtake an earlier one that does.
    ScriptCall& InOrder();
    /// The call must see what earlier ones store, but no later one waits for it.
    ScriptCall& AfterWrites();

    void Send(std::function<void(const Reply&)> onReply);
    void SendForResult(ResultCallback callback);
    void SendForSuccess(DoneCallback callback);

private:
    std::string script;
    WebForm form;
    RequestOrder order = RequestOrder::Any;
};

}  // namespace reef
