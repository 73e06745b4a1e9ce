#include "game/online/client/script_call.h"

#include <fmt/format.h>

#include "game/online/client/valtor_manager.h"

namespace reef {
namespace {

ValtorManager& Manager() {
    if (!ValtorManager::instance) throw ExceptionValtorNotInitialized();
    return *ValtorManager::instance;
}

}  // namespace

ScriptCall::ScriptCall(std::string script, std::string action)
    : ScriptCall(std::move(script), std::move(action), Manager().CreateForm()) {}

ScriptCall::ScriptCall(std::string script, std::string action, WebForm form)
    : script(std::move(script)), form(std::move(form)) {
    Add("action", std::move(action));
}

ScriptCall& ScriptCall::Add(std::string name, std::string value) {
    form.Add(std::move(name), std::move(value));
    return *this;
}

ScriptCall& ScriptCall::Add(std::string name, std::int64_t value) {
    return Add(std::move(name), std::to_string(value));
}

ScriptCall& ScriptCall::Add(std::string name, const std::vector<std::string>& values) {
    return Add(std::move(name), fmt::to_string(fmt::join(values, ",")));
}

ScriptCall& ScriptCall::Add(std::string name, const std::vector<std::int64_t>& values) {
    return Add(std::move(name), fmt::to_string(fmt::join(values, ",")));
}

ScriptCall& ScriptCall::AddUnlessEmpty(std::string name, std::string value) {
    return value.empty() ? *this : Add(std::move(name), std::move(value));
}

ScriptCall& ScriptCall::AddFlag(std::string name, bool isSet) { return isSet ? Add(std::move(name), "1") : *this; }

ScriptCall& ScriptCall::AddPassword(const std::string& password) {
    return Add("Password", ValtorManager::EncryptMD5(password));
}

ScriptCall& ScriptCall::AddUser(std::int64_t id, const std::string& userName) {
    return id > 0 ? Add("Id", id) : AddUnlessEmpty("Username", userName);
}

ScriptCall& ScriptCall::InOrder() {
    order = RequestOrder::Write;
    return *this;
}

ScriptCall& ScriptCall::AfterWrites() {
    order = RequestOrder::AfterWrites;
    return *this;
}

void ScriptCall::Send(std::function<void(const Reply&)> onReply) {
    auto decode = [onReply = std::move(onReply)](const std::string& text, const std::string& error) {
        onReply({Json::Parse(text), error});
    };
    Manager().CallWebservice(Manager().GetUrl(script), form, WebserviceCallback::Unowned(std::move(decode)), order);
}

void ScriptCall::SendForResult(ResultCallback callback) {
    Send([callback = std::move(callback)](const Reply& reply) { callback(reply.succeeded(), reply.error()); });
}

void ScriptCall::SendForSuccess(DoneCallback callback) {
    Send([callback = std::move(callback)](const Reply& reply) { callback(reply.succeeded()); });
}

}  // namespace reef
