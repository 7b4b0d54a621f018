#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace tessaloom::server {

/// The rows of one query, read one after another.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement);

    /// Moves to the next row, or to the first; false when there is none.
    bool next();
    int number(int column) const;
    std::string text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

/// An SQLite file, for one thread at a time. Every failure throws std::runtime_error.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    explicit Database(const std::string& file);

    /// Prepares one statement, with a parameter bound to each of its question marks.
    [[nodiscard]] Rows query(const std::string& sql, Parameters parameters = {});
    /// Runs one statement to its end.
    void run(const std::string& sql, Parameters parameters = {});

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

/// Undoes every change made during its life, unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& _database;
};

} // namespace tessaloom::server
