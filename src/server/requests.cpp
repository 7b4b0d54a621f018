#include "server/requests.h"

#include "server/account_key.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tessaloom::server {
namespace {

using nlohmann::json;

/// The game shows a player as this text with the user number right behind it: "Dreamer12".
constexpr std::string_view userId = "Dreamer";
constexpr int rankingLength = 30;

/// One of an account's four totals, and the names it goes by.
struct Currency {
    const char* column;
    const char* amountField;
    const char* totalField;
    /// The game works out how much life grew back while it was closed from the time of the last change.
    bool movesPlayTime = false;
};

constexpr Currency zizod = {"zizod", "dr", "cash"};
constexpr Currency gold = {"gold", "gold", "gold"};
constexpr Currency gems = {"gems", "jw", "jewel"};
constexpr Currency life = {"life", "le", "life", true};

/// One of the two maps. A player who has cleared it stands on stage 1 of the area after its last.
struct Map {
    const char* areaField;
    const char* stageField;
    int areas;
    int stages;
};

constexpr Map world = {"tqGameAreaNum", "tqGameStageNum", 15, 20};
constexpr Map dungeon = {"tqGameDragonAreaNum", "tqGameDragonStageNum", 5, 16};

struct Position {
    int area;
    int stage;
};

Position readPosition(const Fields& fields, const Map& map)
{
    const int area = fields.number(map.areaField, 1, map.areas + 1);
    return {area, fields.number(map.stageField, 1, area > map.areas ? 1 : map.stages)};
}

/// The user number of the account that a request names.
int readAccount(const Request& request)
{
    const int uid = request.fields.number("uid", 1, greatestNumber);
    if (!request.database.query("SELECT 1 FROM account WHERE uid = ?", {uid}).next()) throw Refusal{"Unknown account"};
    return uid;
}

/// Adds to one of an account's totals and gives the sum. The column is always our own text, never a client's.
int addTo(Database& database, int uid, const std::string& column, int amount)
{
    Rows total = database.query("UPDATE account SET " + column + " = " + column + " + ?1 WHERE uid = ?2 AND " + column +
                                    " + ?1 BETWEEN ?3 AND ?4 RETURNING " + column,
                                {amount, uid, leastNumber, greatestNumber});
    if (!total.next()) throw Refusal{"Total out of range"};
    return total.number(0);
}

json makeAccount(const Request& request)
{
    request.fields.require("userGameName", "tessaloom");
    request.fields.require("language");

    const std::string key = newAccountKey();
    request.database.run("INSERT INTO account (key_hash, registered_at, played_at) VALUES (?1, ?2, ?2)",
                         {hashAccountKey(key), request.options.clock()});
    return {{"key", key}};
}

/// The columns that begin both an account's record and a ranking entry.
constexpr const char* playerColumns = "uid, battles, wins, losses";

json playerEntry(const Rows& row)
{
    return {{"uid", row.number(0)},
            {"userid", userId},
            {"tqGameAroundNum", row.number(1)},
            {"tqGameWinNum", row.number(2)},
            {"tqGameLoseNum", row.number(3)}};
}

json loadAccount(const Request& request)
{
    Rows row = request.database.query(std::string("SELECT ") + playerColumns +
                                          ", zizod, gold, gems, life, experience, area, area_stage, floor, floor_stage,"
                                          " played_at, registered_at FROM account WHERE key_hash = ?",
                                      {hashAccountKey(request.fields.text("key"))});
    if (!row.next()) throw Refusal{"Unknown account"};

    json record = playerEntry(row);
    int column = 4;
    for (const char* field : {"tqZizodNum", "tqGoldNum", "tqJewelNum", "myTqLifeNum", "tqMyExpNum", world.areaField,
                              world.stageField, dungeon.areaField, dungeon.stageField})
        record[field] = row.number(column++);
    for (const char* field : {"tqGameLastTime", "regidate"}) record[field] = row.text(column++);
    record["isEvent"] = 0;

    return {{"data", json::array({record})},
            {"tqCurrentTimeNum", request.options.clock()},
            {"tqIsVersion", request.options.appVersion}};
}

/// A total may fall below zero, and life may rise above a full stock: the game mends both when it next starts,
/// whereas a refusal would leave the player on a wait page for good.
json changeBalance(const Request& request, const Currency& currency, int leastAmount, int greatestAmount)
{
    const int amount = request.fields.number(currency.amountField, leastAmount, greatestAmount);
    request.fields.require("ex");
    const int uid = readAccount(request);

    if (currency.movesPlayTime)
        request.database.run("UPDATE account SET played_at = ? WHERE uid = ?", {request.options.clock(), uid});
    return {{currency.totalField, addTo(request.database, uid, currency.column, amount)}};
}

template <const Currency& currency>
json add(const Request& request)
{
    return changeBalance(request, currency, 0, greatestNumber);
}

template <const Currency& currency>
json use(const Request& request)
{
    return changeBalance(request, currency, leastNumber, -1);
}

json listRanking(const Request& request)
{
    Rows rows = request.database.query(std::string("SELECT ") + playerColumns +
                                           " FROM account ORDER BY wins DESC, losses, uid LIMIT ?",
                                       {rankingLength});
    json entries = json::array();
    while (rows.next()) entries.push_back(playerEntry(rows));
    return {{"rank", entries}};
}

/// Only spends the coupon: the game asks for its reward with balance requests.
json spendCoupon(const Request& request)
{
    const std::string& code = request.fields.text("cp");
    request.fields.require("lg", "couponuse");
    const int uid = readAccount(request);

    // The game picks its dialog page by these messages, spelt just so.
    Database& database = request.database;
    const auto& coupons = request.options.coupons;
    if (std::ranges::find(coupons, code) == coupons.end()) throw Refusal{"NotFoundCoupon"};
    if (database.query("SELECT 1 FROM account WHERE coupon = ?", {code}).next()) throw Refusal{"UseCounpon"};
    if (database.query("SELECT 1 FROM account WHERE uid = ? AND coupon IS NOT NULL", {uid}).next())
        throw Refusal{"Exist Use coupon"};

    database.run("UPDATE account SET coupon = ? WHERE uid = ?", {code, uid});
    return json::object();
}

json saveResult(const Request& request)
{
    const Fields& fields = request.fields;
    const Position inWorld = readPosition(fields, world);
    const Position inDungeon = readPosition(fields, dungeon);
    const int experience = fields.number("tqMyExpNum", 0, greatestNumber);
    const int battles = fields.number("tqGameAroundNum", 1, 1);
    const int wins = fields.number("tqGameWinNum", 0, battles);
    const int losses = fields.number("tqGameLoseNum", battles - wins, battles - wins);
    const int uid = readAccount(request);

    Database& database = request.database;
    database.run("UPDATE account SET area = ?, area_stage = ?, floor = ?, floor_stage = ? WHERE uid = ?",
                 {inWorld.area, inWorld.stage, inDungeon.area, inDungeon.stage, uid});
    addTo(database, uid, "experience", experience);
    addTo(database, uid, "battles", battles);
    addTo(database, uid, "wins", wins);
    addTo(database, uid, "losses", losses);
    return json::object();
}

constexpr Route routes[] = {
    // A game that kept the key of an account lost in a power cut could never start again.
    {"/tessaloom/make_id/", makeAccount, Durability::Synced},
    {"/tessaloom/Load_Info/", loadAccount},
    {"/tessaloom/Zizod_Proc1", add<zizod>},
    {"/tessaloom/Zizod_Proc2", use<zizod>},
    {"/Tessaloom/Gold_Proc1", add<gold>},
    {"/Tessaloom/Gold_Proc2", use<gold>},
    {"/Tessaloom/Jewel_Proc1", add<gems>},
    {"/Tessaloom/Jewel_Proc2", use<gems>},
    {"/Tessaloom/Life_Proc1", add<life>},
    {"/Tessaloom/Life_Proc2", use<life>},
    {"/tessaloom/Rank/", listRanking},
    {"/Tessaloom/Coupon", spendCoupon},
    {"/Tessaloom/Result_Save", saveResult},
};

} // namespace

const Route* routeOf(std::string_view path)
{
    const Route* route = std::ranges::find(routes, path, &Route::path);
    return route == std::end(routes) ? nullptr : route;
}

} // namespace tessaloom::server
