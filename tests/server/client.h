#pragma once

#include "platform/form.h"
#include "platform/json.h"
#include "platform/network.h"

#include <array>
#include <string>

namespace tessaloom::test {

/// The names that one currency goes by on the wire.
struct Currency {
    std::string pathStem; ///< followed by "1" to add and by "2" to take away
    std::string amountField;
    std::string totalField;
    std::string recordField;
    int start = 0;

    std::string path(long long amount) const { return pathStem + (amount < 0 ? "2" : "1"); }
    platform::Form form(const std::string& uid, long long amount) const
    {
        return {{"uid", uid}, {amountField, std::to_string(amount)}, {"ex", "test"}};
    }
};

inline const Currency gold = {"/Tessaloom/Gold_Proc", "gold", "gold", "tqGoldNum"};
inline const Currency life = {"/Tessaloom/Life_Proc", "le", "life", "myTqLifeNum", 3000};
inline const std::array currencies = {Currency{"/tessaloom/Zizod_Proc", "dr", "cash", "tqZizodNum"}, gold,
                                      Currency{"/Tessaloom/Jewel_Proc", "jw", "jewel", "tqJewelNum"}, life};

constexpr const char* makeIdPath = "/tessaloom/make_id/";
constexpr const char* loadInfoPath = "/tessaloom/Load_Info/";
constexpr const char* rankPath = "/tessaloom/Rank/";
constexpr const char* couponPath = "/Tessaloom/Coupon";
constexpr const char* resultPath = "/Tessaloom/Result_Save";

struct Account {
    std::string key;
    std::string uid;
};

bool isOk(const platform::Json& reply);
/// The report of a battle worth 57 experience that leaves the player at area 4 stage 8 and floor 2 stage 16.
platform::Form battleReport(const std::string& uid, bool won);
/// The form with one field's value replaced.
platform::Form with(platform::Form form, const std::string& name, const std::string& value);

/// Speaks to a game server as the game does, but waits for each reply.
class Client {
public:
    explicit Client(platform::Network& network) : _network(network) {}

    platform::Json send(const std::string& path, const std::string& body);
    platform::Json ask(const std::string& path, const platform::Form& form);

    Account makeAccount();
    platform::Json record(const Account& account);
    platform::Json change(const Account& account, const Currency& currency, long long amount);
    /// "ok", or the message of the refusal.
    std::string spendCoupon(const Account& account, const std::string& code);

private:
    platform::Network& _network;
};

} // namespace tessaloom::test
