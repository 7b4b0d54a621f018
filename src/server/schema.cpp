/*
 * Opens the account database and makes its tables on first use. The number that SQLite keeps in
 * the file as user_version tells a new file from a finished one and from one of a later schema.
 */
#include "server/schema.h"

#include <stdexcept>

namespace tessaloom::server {
namespace {

// Must stay above 0, the mark of a file without tables. Raising it needs an upgrade step in
// openAccounts(), which returns a file of a lower version as it is.
constexpr int schemaVersion = 1;

/// The defaults are what a new account starts with.
constexpr const char* schema[] = {
    R"(CREATE TABLE account (
        uid           INTEGER PRIMARY KEY,
        key_hash      TEXT NOT NULL UNIQUE,
        zizod         INTEGER NOT NULL DEFAULT 0,
        gold          INTEGER NOT NULL DEFAULT 0,
        gems          INTEGER NOT NULL DEFAULT 0,
        life          INTEGER NOT NULL DEFAULT 3000,
        experience    INTEGER NOT NULL DEFAULT 0,
        area          INTEGER NOT NULL DEFAULT 1,
        area_stage    INTEGER NOT NULL DEFAULT 1,
        floor         INTEGER NOT NULL DEFAULT 1,
        floor_stage   INTEGER NOT NULL DEFAULT 1,
        battles       INTEGER NOT NULL DEFAULT 0,
        wins          INTEGER NOT NULL DEFAULT 0,
        losses        INTEGER NOT NULL DEFAULT 0,
        registered_at TEXT NOT NULL,
        played_at     TEXT NOT NULL,
        coupon        TEXT UNIQUE
    ))",
    "CREATE INDEX ranking ON account (wins DESC, losses)",
};

int storedVersion(Database& database)
{
    Rows rows = database.query("PRAGMA user_version");
    return rows.next() ? rows.number(0) : 0;
}

void makeTables(Database& database)
{
    // Tables and version number are committed together: tables left behind with version 0 would
    // make CREATE TABLE fail at the next start.
    Transaction transaction(database);
    for (const char* statement : schema) database.run(statement);
    database.run("PRAGMA user_version = " + std::to_string(schemaVersion));
    transaction.commit();
}

} // namespace

Database openAccounts(const std::string& file)
try {
    Database database(file);
    // Holding the file alone keeps a second server out, and spares the log an index file that a full disk would refuse.
    database.run("PRAGMA locking_mode = EXCLUSIVE");
    // Must follow the locking mode, since SQLite skips the shared index only if the lock is
    // exclusive before the first WAL access.
    database.run("PRAGMA journal_mode = WAL");

    const int version = storedVersion(database);
    if (version > schemaVersion) throw std::runtime_error("a newer version of the game wrote it");
    if (version == 0) makeTables(database);
    return database;
} catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot open " + file + ": " + error.what());
}

} // namespace tessaloom::server
