#include "backend/database.h"

#include "backend/private_file.h"

namespace reef::backend {
namespace {

constexpr int kBusyMilliseconds = 2000;
constexpr char kFileName[] = "backend.sqlite";

// Times are seconds since 1970.
constexpr char kTables[] = R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        email TEXT NOT NULL DEFAULT '',
        custom_data TEXT NOT NULL DEFAULT '{}',
        last_seen INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE contacts (
        owner INTEGER REFERENCES accounts,
        contact INTEGER REFERENCES accounts,
        state INTEGER NOT NULL,
        PRIMARY KEY (owner, contact));
    -- A player's best of each day, which is enough to rank any interval.
    CREATE TABLE scores (
        board INTEGER,
        account INTEGER REFERENCES accounts,
        day TEXT,
        score INTEGER NOT NULL,
        shown_name TEXT NOT NULL,
        PRIMARY KEY (board, account, day));
    CREATE TABLE achievements (
        id INTEGER PRIMARY KEY,
        title TEXT NOT NULL,
        description TEXT NOT NULL);
    CREATE TABLE progress (
        account INTEGER REFERENCES accounts,
        achievement INTEGER REFERENCES achievements,
        percent INTEGER NOT NULL,
        finished INTEGER NOT NULL,
        PRIMARY KEY (account, achievement));
    CREATE TABLE mail (
        id INTEGER PRIMARY KEY,
        sender INTEGER NOT NULL REFERENCES accounts,
        recipient INTEGER NOT NULL REFERENCES accounts,
        sent INTEGER NOT NULL,
        subject TEXT NOT NULL,
        message TEXT NOT NULL,
        is_public INTEGER NOT NULL);
    CREATE TABLE news (
        id INTEGER PRIMARY KEY,
        published INTEGER NOT NULL DEFAULT 0,
        subject TEXT NOT NULL,
        message TEXT NOT NULL);
    -- No reference here: the accounts may be kept by another server.
    CREATE TABLE rewards (
        account INTEGER PRIMARY KEY,
        points INTEGER NOT NULL);
    PRAGMA user_version = 1;
)";

constexpr char kFirstRows[] = R"(
    INSERT INTO accounts (id, name, password_hash) VALUES (1, 'Guest', '');
    INSERT INTO achievements (title, description) VALUES
        ('First Bite', 'Catch your first fish.'),
        ('Feeding Frenzy', 'Make fifty kills in one round.'),
        ('Sunken Treasure', 'Win a bonus round.');
    INSERT INTO news (subject, message) VALUES
        ('Rewards for hunters', 'Join the rewards programme and earn points for the time that you play.'),
        ('Mind the mines', 'One mine sets off the next. Give them a wide berth.'),
        ('Welcome to Reefspin', 'Every kill spins the reels. Good hunting!');
)";

std::string PrepareFile(const std::filesystem::path& folder) {
    if (folder.empty()) return ":memory:";
    const std::filesystem::path file = std::filesystem::absolute(folder / kFileName);
    CreatePrivateFile(file);
    return file.string();
}

}  // namespace

Database::Database(const std::filesystem::path& folder, std::int64_t now) try
    : connection(PrepareFile(folder), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {
    // A commit is on the disk before the reply that acknowledges it leaves.
    connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    if (Number("PRAGMA user_version") == 0) CreateTables(now);
} catch (const SQLite::Exception& failure) {
    // It holds every account, so it is for the player to decide what becomes of it.
    throw std::runtime_error("cannot use " + (folder / kFileName).string() + ": " + failure.what());
}

void Database::CreateTables(std::int64_t now) {
    SQLite::Transaction transaction = Begin();
    connection.exec(kTables);
    connection.exec(kFirstRows);
    Run("UPDATE news SET published = ?", now);
    transaction.commit();
}

}  // namespace reef::backend
