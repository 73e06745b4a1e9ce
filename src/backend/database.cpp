#include "backend/database.h"

#include <cerrno>
#include <system_error>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "backend/private_file.h"
#include "backend/storage.h"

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

/// Files of the database that SQLite makes beside it.
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

/// A disk that the system has made read-only refuses every write, however much room it has.
bool IsReadOnly(const std::filesystem::path& folder) {
    struct statvfs disk {};
    return statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0;
}

/// A file that only its permissions keep from being changed, on a disk that could change it; for the owner even when
/// privilege would let the game write it regardless.
bool IsReadOnlyFile(const std::filesystem::path& file) {
    using std::filesystem::perms;
    std::error_code error;
    const perms mode = std::filesystem::status(file, error).permissions();
    if (!error && (mode & perms::owner_write) == perms::none) return true;
    return access(file.c_str(), W_OK) != 0 && errno == EACCES;
}

/// What keeps the game from its accounts, in the player's words, with what they can do about it.
std::string Explain(const std::filesystem::path& file, const std::exception& failure) {
    std::error_code error;
    if (exists(file, error) && !is_regular_file(file, error)) {
        return fmt::format(
            "{} stands where the game keeps its accounts, but it is not a file. Move it elsewhere, "
            "and the game will make a new file of accounts.",
            file.string());
    }
    const StorageFault fault = FaultOf(failure);
    if (fault == StorageFault::Damaged) {
        return fmt::format(
            "The game's accounts in {} are damaged. Move the file elsewhere to start again with no "
            "accounts, or put back a copy of it that you kept.",
            file.string());
    }
    if (IsReadOnly(file.parent_path()) || (fault == StorageFault::ReadOnly && !IsReadOnlyFile(file))) {
        return fmt::format(
            "The disk that holds {} is read-only, so the game's accounts there cannot be changed. Start the "
            "game again once that disk can be written to, or give the game another folder with --data-dir.",
            file.parent_path().string());
    }
    if (fault == StorageFault::Full) {
        return fmt::format(
            "The disk that holds {} is full, so the game cannot keep its accounts there. Free some "
            "space on it and start the game again.",
            file.parent_path().string());
    }
    return fmt::format(
        "The game cannot use its accounts in {} ({}). Check that you may read and change the file, "
        "and that its disk works, then start the game again.",
        file.string(), failure.what());
}

/// Reads every page, so that damage anywhere in the file is found before the game relies on it.
void CheckWhole(SQLite::Database& connection) {
    SQLite::Statement check(connection, "PRAGMA integrity_check(1)");
    if (!check.executeStep()) return;
    const std::string found = check.getColumn(0).getString();
    if (found != "ok") throw SQLite::Exception("the check of the whole file found: " + found, SQLITE_CORRUPT);
}

SQLite::Database Open(const std::string& name) {
    return SQLite::Database(name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
}

void Prepare(SQLite::Database& connection, std::int64_t now) {
    // A commit is on the disk before the reply that acknowledges it leaves.
    connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    if (connection.execAndGet("PRAGMA user_version").getInt() == 0) {
        SQLite::Transaction transaction(connection);
        connection.exec(kTables);
        connection.exec(kFirstRows);
        SQLite::Statement publish(connection, "UPDATE news SET published = ?");
        publish.bind(1, now);
        publish.exec();
        transaction.commit();
    }
}

SQLite::Database ConnectInMemory(std::int64_t now) {
    SQLite::Database connection = Open(":memory:");
    Prepare(connection, now);
    return connection;
}

/// A full or read-only disk often shows in SQLite only as an error of reading or writing; the system's own error
/// number then tells which.
SQLite::Database Connect(const std::filesystem::path& file, std::int64_t now) {
    SQLite::Database connection = Open(file.string());
    try {
        Prepare(connection, now);
        CheckWhole(connection);
        // A file that cannot be written still opens and reads, and would fail only at the first save.
        connection.exec("BEGIN IMMEDIATE; ROLLBACK");
        // SQLite opens a file whose permissions forbid writing for reading alone, and still grants it the lock above.
        if (sqlite3_db_readonly(connection.getHandle(), "main") == 1) {
            throw SQLite::Exception("attempt to write a readonly database", SQLITE_READONLY);
        }
    } catch (const SQLite::Exception& failure) {
        const std::system_error cause(sqlite3_system_errno(connection.getHandle()), std::generic_category(),
                                      failure.what());
        const StorageFault fault = FaultOf(cause);
        if (fault == StorageFault::Full || fault == StorageFault::ReadOnly) throw cause;
        throw;
    }
    return connection;
}

SQLite::Database ConnectToFile(const std::filesystem::path& folder, std::int64_t now) {
    const std::filesystem::path file = std::filesystem::absolute(folder / kFileName);
    bool isNew = false;
    try {
        isNew = CreatePrivateFile(file);
        return Connect(file, now);
    } catch (const std::exception& failure) {
        // A file that this launch made holds nothing yet, and would only be in the way.
        std::error_code error;
        if (isNew) {
            for (const char* ending : kCompanions) std::filesystem::remove(file.string() + ending, error);
        }
        // It holds every account, so it is for the player to decide what becomes of it.
        throw std::runtime_error(Explain(file, failure));
    }
}

}  // namespace

Database::Database(const std::filesystem::path& folder, std::int64_t now)
    : connection(folder.empty() ? ConnectInMemory(now) : ConnectToFile(folder, now)) {}

Database::~Database() {
    if (HasMoved()) HandOverChanges();
}

bool Database::HasMoved() {
    int moved = 0;
    sqlite3_file_control(connection.getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    return moved != 0;
}

void Database::HandOverChanges() noexcept {
    try {
        connection.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const std::exception&) {
        // Nothing more can be done for a file that is gone, and the log beside the path stays as it was.
    }
}

void Database::CheckInPlace() {
    if (!HasMoved()) return;
    HandOverChanges();
    throw MovedStore(
        fmt::format("{} is no longer the file that the server writes to: it has been moved, deleted "
                    "or replaced",
                    connection.getFilename()));
}

}  // namespace reef::backend
