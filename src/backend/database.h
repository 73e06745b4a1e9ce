#pragma once

#include <cstdint>
#include <filesystem>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>

namespace reef::backend {

/// The server's tables. Statements are literals and every value is bound, so no input can change what one means.
class Database {
public:
    /// Opens or creates the database in a folder, or in memory when the folder is empty. When it cannot, it throws a
    /// `std::runtime_error` that tells the player what is wrong and what to do, and leaves no new file behind.
    Database(const std::filesystem::path& folder, std::int64_t now);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    template <std::size_t Size, class... Values>
    SQLite::Statement Query(const char (&sql)[Size], const Values&... values) {
        SQLite::Statement statement(connection, sql);
        SQLite::bind(statement, values...);
        return statement;
    }

    /// Runs a statement that gives no rows, and returns how many it changed. Throws a `MovedStore` when the file is no
    /// longer at its path.
    template <std::size_t Size, class... Values>
    int Run(const char (&sql)[Size], const Values&... values) {
        CheckInPlace();
        return Query(sql, values...).exec();
    }

    /// The first column of the first row, or 0 when there is none.
    template <std::size_t Size, class... Values>
    std::int64_t Number(const char (&sql)[Size], const Values&... values) {
        SQLite::Statement statement = Query(sql, values...);
        return statement.executeStep() ? statement.getColumn(0).getInt64() : 0;
    }

    std::int64_t lastInsertedId() const { return connection.getLastInsertRowid(); }
    SQLite::Transaction Begin() {
        CheckInPlace();
        return SQLite::Transaction(connection);
    }

private:
    /// A write to a file that was deleted or replaced would be lost with no error.
    void CheckInPlace();
    bool HasMoved();
    /// SQLite writes the latest changes into a file that has moved only when asked: on closing it leaves them in the
    /// log beside the path, where the next file of that name would take them for its own and lose what it holds.
    void HandOverChanges() noexcept;

    SQLite::Database connection;
};

}  // namespace reef::backend
