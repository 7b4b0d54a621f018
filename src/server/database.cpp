/*
 * Wraps an SQLite connection, its statements and its transactions, so that handles close
 * themselves and failures become exceptions. A query is only prepared and bound at first; its SQL
 * runs as the resulting Rows are stepped, which run does to the end. A Transaction works on the
 * connection of the Database it refers to, and must end before it.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tessaloom::server {
namespace {

void check(int status)
{
    if (status == SQLITE_BUSY) throw std::runtime_error("another program is using it");
    if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(status));
}

int bindValue(sqlite3_stmt* statement, int place, std::int64_t number)
{
    return sqlite3_bind_int64(statement, place, number);
}

int bindValue(sqlite3_stmt* statement, int place, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, since the statement is stepped later, when the
    // caller's bytes may be gone.
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

Rows::Rows(sqlite3_stmt* statement) : _statement(statement, sqlite3_finalize) {}

bool Rows::next()
{
    const int status = sqlite3_step(_statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) check(status);
    return status == SQLITE_ROW;
}

int Rows::number(int column) const
{
    return sqlite3_column_int(_statement.get(), column);
}

std::string Rows::text(int column) const
{
    const unsigned char* bytes = sqlite3_column_text(_statement.get(), column);
    // The bytes are counted after the text is fetched, because fetching may convert the value. An
    // SQL NULL gives a null pointer and a count of 0, so an empty string.
    return {bytes, bytes + sqlite3_column_bytes(_statement.get(), column)};
}

Database::Database(const std::string& file) : _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open usually still yields a handle, so it gets its owner before the check can
    // throw.
    _connection.reset(connection);
    check(status);
    // SQLite quietly settles for reading when it may not write.
    if (sqlite3_db_readonly(connection, "main") == 1) check(SQLITE_READONLY);
}

Rows Database::query(const std::string& sql, Parameters parameters)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &statement, nullptr));
    // From here the statement has an owner, which finalizes it if a binding below throws.
    Rows rows(statement);
    int place = 0;
    for (const auto& parameter : parameters)
        check(std::visit([&](auto value) { return bindValue(statement, ++place, value); }, parameter));
    return rows;
}

void Database::run(const std::string& sql, Parameters parameters)
{
    Rows rows = query(sql, parameters);
    while (rows.next()) {
    }
}

Transaction::Transaction(Database& database) : _database(database)
{
    _database.run("BEGIN");
}

Transaction::~Transaction()
{
    // A commit has closed the transaction, and so have some failures, such as a full disk.
    sqlite3* connection = _database._connection.get();
    if (sqlite3_get_autocommit(connection) == 0) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    _database.run("COMMIT");
}

} // namespace tessaloom::server
