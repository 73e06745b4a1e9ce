#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/online/client/profile.h"
#include "game/online/client/script_call.h"

namespace reef {

/// Thrown, before anything is sent, by a call that is made too early.
struct ExceptionValtorNotInitialized : std::logic_error {
    ExceptionValtorNotInitialized() : std::logic_error("Valtor Manager not initialized") {}
};

/// Thrown, before anything is sent, by a call that only the signed-in user can make.
struct ExceptionOnlyLocalUser : std::logic_error {
    ExceptionOnlyLocalUser() : std::logic_error("This method works only on localUser") {}
};

enum class eContactType { Friend, Request, Ignore };
enum class eSearchOperator { Equals, Disequals, Like, Greater, GreaterOrEquals, Lower, LowerOrEquals };

/// A condition on the custom data of the users to find.
struct SearchCustomData {
    std::string key;
    eSearchOperator op = eSearchOperator::Equals;
    std::string value;
};

/// An account that the client can act for. Make one with `std::make_shared`: its calls keep it alive.
class User : public Profile, public SocialUser, public std::enable_shared_from_this<User> {
public:
    using List = SharedList<User>;
    using Filters = std::vector<SearchCustomData>;

    /// As it was typed. It stays in memory; only its digest is sent.
    std::string password;
    SharedList<Profile> friends;
    SharedList<Profile> ignored;
    SharedList<Profile> requests;

    explicit User(bool authenticated = false) : authenticated_(authenticated) {}

    bool authenticated() const override { return authenticated_; }
    bool underage() const override { return false; }
    /// Copies what the server knows of another user.
    virtual void FromUser(const User& source);

    // Signing in. On success this user is filled from the reply and becomes the local user.

    void Authenticate(const std::string& password, ResultCallback callback);
    /// With the stored `password`.
    void Authenticate(DoneCallback callback) override;
    /// Does nothing, and never calls back.
    void Authenticate(ResultCallback) {}
    /// The local user becomes a new `T` with the same record.
    template <class T = User>
    void AuthenticatePlatform(const std::string& platformKey, const std::string& platformId, ResultCallback callback) {
        AuthenticatePlatformAs(std::make_shared<T>(), platformKey, platformId, std::move(callback));
    }
    void LinkAccount(const std::string& userName, const std::string& password, ResultCallback callback);
    void LinkPlatform(const std::string& platformKey, const std::string& platformId, ResultCallback callback);

    // The account.

    /// Saves the name, the e-mail and the custom data. Without an id, creates the account, but does not sign in.
    void Update(ResultCallback callback);
    void Delete(ResultCallback callback) { Delete(userName, password, std::move(callback)); }
    static void Delete(const std::string& userName, const std::string& password, ResultCallback callback);
    /// Has the server send the account's owner a code.
    void ResetPassword(ResultCallback callback) { RequestCode(idLong, userName, std::move(callback)); }
    static void ResetPassword(std::int64_t id, ResultCallback callback) { RequestCode(id, "", std::move(callback)); }
    static void ResetPassword(const std::string& userName, ResultCallback callback) {
        RequestCode(0, userName, std::move(callback));
    }
    /// On success the callback's text is the server's user record: never show or log it.
    void ChangePassword(const std::string& newPassword, ResultCallback callback);
    static void ChangePassword(std::int64_t id, const std::string& userName, const std::string& resetCode,
                               const std::string& newPassword, ResultCallback callback);

    // Finding users. A failure gives none.

    static void Load(const std::vector<std::int64_t>& ids, Callback<const List&> callback);
    static void Load(const std::vector<std::string>& userNames, Callback<const List&> callback);
    static void Load(std::int64_t id, Callback<std::shared_ptr<User>> callback);
    static void Load(const std::string& userName, Callback<std::shared_ptr<User>> callback);
    /// These two refresh users by their ids, and tell whether any came back.
    void Load(DoneCallback callback) { Load(List{shared_from_this()}, std::move(callback)); }
    static void Load(const List& updateUsers, DoneCallback callback);
    /// The callback gets one page of users, and the number of users and of pages in all.
    template <class T = User>
    static void Load(const std::string& username, const std::string& email, const Filters& customData, bool isOnline,
                     int pageNumber, int limit, Callback<const SharedList<T>&, int, int> callback) {
        SearchCall(username, email, customData, isOnline, pageNumber, limit).Send([callback](const Reply& reply) {
            callback(ReadSharedList<T>(reply.pagedResults()), reply.total(), reply.pages());
        });
    }
    template <class T = User>
    static void Random(const Filters& customData, int count, Callback<const SharedList<T>&> callback) {
        RandomCall(customData, count).Send([callback](const Reply& reply) {
            callback(ReadSharedList<T>(reply.pagedResults()));
        });
    }
    /// The callback gets whether there is such a user, and the error if the server could not say.
    static void Exists(const std::string& userName, const std::string& email, ResultCallback callback);

    // Contacts.

    void LoadFriends(DoneCallback callback) override { LoadFriends(eContactType::Friend, std::move(callback)); }
    /// Empties `friends`, `requests` or `ignored` at once, and fills it from the reply.
    template <class T = User>
    void LoadFriends(eContactType contactType, DoneCallback callback) {
        LoadContacts(contactType, std::move(callback), [](const Json::Array& rows) {
            const SharedList<T> contacts = ReadSharedList<T>(rows);
            return SharedList<Profile>(contacts.begin(), contacts.end());
        });
    }
    void AddContact(const std::string& otherUsername, eContactType contactType, ResultCallback callback);
    void AddContact(const Profile& otherUser, eContactType contactType, ResultCallback callback);
    void RemoveContact(const std::string& otherUsername, ResultCallback callback);
    void RemoveContact(const Profile& otherUser, ResultCallback callback);

private:
    static void RequestCode(std::int64_t id, const std::string& userName, ResultCallback callback);
    static ScriptCall SearchCall(const std::string& username, const std::string& email, const Filters& customData,
                                 bool isOnline, int pageNumber, int limit);
    static ScriptCall RandomCall(const Filters& customData, int count);

    void RequireLocalUser() const;
    /// Takes the record of a reply to a call that was made when `savesSent` had that value.
    void Refill(const Reply& reply, int savesThen);
    void AuthenticatePlatformAs(std::shared_ptr<User> twin, const std::string& platformKey,
                                const std::string& platformId, ResultCallback callback);
    /// Each of `users` is signed in by the reply, and the last stays the local user.
    static void SendLogin(ScriptCall& call, List users, ResultCallback callback);
    void LoadContacts(eContactType contactType, DoneCallback callback, SharedList<Profile> (*read)(const Json::Array&));
    /// Without a type, removes the contact.
    void ChangeContact(std::int64_t id, const std::string& name, std::optional<eContactType> contactType,
                       ResultCallback callback);
    SharedList<Profile>& contacts(eContactType contactType);

    bool authenticated_;
    int savesSent = 0;
};

}  // namespace reef
