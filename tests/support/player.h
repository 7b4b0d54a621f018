#pragma once

#include "clip/geometry.h"
#include "driver/event.h"
#include "platform/form.h"
#include "platform/json.h"
#include "platform/stores.h"
#include "support/replies.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessaloom::driver {
class Driver;
}

namespace tessaloom::test {

using EventKind = driver::Event::Kind;

/// A request that the game sent.
struct Request {
    std::string path;
    platform::Form form;

    /// The value of a field; empty when there is none.
    std::string operator[](std::string_view field) const;
};

/// How a player's device is set up.
struct PlayerOptions {
    std::uint32_t seed = 1;
    std::string language = "en";
    std::string now = "2025-03-10 12:00:00"; ///< the server's clock, which moves with the ticks
    std::vector<std::string> coupons;
    std::string serverUrl; ///< empty for the built-in server
};

/// Where an account stands on the two maps, and the experience to add to it.
struct AccountProgress {
    int experience = 0;
    int area = 1, stage = 1;
    int floor = 1, floorStage = 1;
};

/// Someone playing the real game through the driver, on a device of their own.
///
/// Paths are instance names from the root, joined by dots; "." is the root. Whatever cannot be done, such as pressing
/// or asking about a clip that is not there, ends the test by throwing, with a message that says why.
class Player {
public:
    /// Half a minute of the game's time.
    static constexpr int patience = 900;

    /// Starts a fresh install. No frame has passed yet.
    explicit Player(PlayerOptions options = {});
    ~Player();

    // Playing. No time passes but by `tick` and the waits.

    void tick(int frames = 1);
    /// Touches the centre of a clip's box: whatever covers it takes the touch.
    void press(std::string_view path);
    void drag(std::string_view from, std::string_view to);
    void touchDown(clip::Point point);
    void touchMove(clip::Point point);
    void touchUp(clip::Point point);
    void back();
    void type(std::string_view text);
    void setActive(bool active);

    // Looking.

    bool exists(std::string_view path);
    int frame(std::string_view path);
    std::string label(std::string_view path);
    std::string text(std::string_view path);
    bool visible(std::string_view path);
    float x(std::string_view path);
    float y(std::string_view path);
    clip::Rect box(std::string_view path);
    /// Whether a clip exists, is visible and lies at least partly on the stage.
    bool sees(std::string_view path);
    /// Writes the stage as a PNG.
    void shot(const std::string& file);

    // Waiting. Each ticks until its condition holds, which may be at once, and gives the frames that passed.

    /// Until the player `sees` the clip.
    int waitFor(std::string_view path);
    int waitFor(std::string_view path, int frame, int mostFrames = patience);
    int waitFor(std::string_view path, std::string_view label, int mostFrames = patience);
    int waitUntil(const std::function<bool()>& condition, int mostFrames = patience);

    // What the game asked of the device since `forgetEvents`, through all restarts.

    std::vector<std::string> events(EventKind kind);
    std::vector<int> sounds();
    /// Those whose path contains this text.
    std::vector<Request> requests(std::string_view path = {});
    void forgetEvents();
    /// The sounds that repeat right now.
    std::vector<int> loopingSounds();

    // Between runs.

    /// Closes the game as closing its window does, if it runs.
    void quit();
    /// Quits and starts again, with the clock where it stood.
    void restart();
    void restartAt(std::string time);
    void restartAfter(int seconds);
    /// The time on the server's clock.
    std::string now() const;
    /// What the next start is made with.
    PlayerOptions& options() { return _options; }

    // The device's files. Reading sees only what was flushed; changing quits the game, to be followed by `restart`.

    const TempFolder& folder() const { return _folder; }
    /// The value under a key of the plain store; null when it is missing.
    platform::Json stored(std::string_view key) const;
    int storedNumber(std::string_view key) const;
    std::vector<std::string> storedList(std::string_view key) const;
    void setStored(std::string_view key, int number) { put(key, static_cast<double>(number)); }
    void setStored(std::string_view key, std::string text) { put(key, std::move(text)); }
    void setStoredList(std::string_view key, std::vector<std::string> texts) { put(key, std::move(texts)); }
    /// Many changes in one write.
    void editStore(const std::function<void(platform::KeyValueStore&)>& edit);
    /// An entry of the encrypted store; empty when there is none.
    std::string secret(std::string_view name);

    // The built-in server, behind the game's back and whether or not it runs. The game learns of a change with its
    // next reply or start.

    Replies& replies() { return _replies; }
    platform::Json post(std::string_view path, const platform::Form& form);
    /// Quits, makes an account and leaves its key on the device. A start only looks for it if the store holds a key.
    void createAccount();
    /// The account's record, as the game loads it.
    platform::Json account();
    /// A number of that record, such as "tqGoldNum", "tqJewelNum", "tqZizodNum" or "myTqLifeNum".
    int accountNumber(std::string_view field);
    /// A negative amount takes away.
    void giveZizod(int amount) { changeBalance("/tessaloom/Zizod_Proc", "dr", amount); }
    void giveGold(int amount) { changeBalance("/Tessaloom/Gold_Proc", "gold", amount); }
    void giveGems(int amount) { changeBalance("/Tessaloom/Jewel_Proc", "jw", amount); }
    void giveLife(int amount) { changeBalance("/Tessaloom/Life_Proc", "le", amount); }
    /// The server takes progress only with a battle, so the account also gains one win.
    void giveProgress(const AccountProgress& progress);

    /// The running game, for a bot to play. A restart replaces it.
    driver::Driver& driver();

private:
    void start();
    const std::vector<driver::Event>& allEvents();
    int wait(const std::function<bool()>& condition, int mostFrames, const std::function<std::string()>& complaint);
    std::string describe(std::string_view path);
    void put(std::string_view key, platform::KeyValueStore::Value value);
    void changeBalance(const std::string& path, const std::string& field, int amount);

    PlayerOptions _options;
    TempFolder _folder;
    Replies _replies;
    std::vector<driver::Event> _events;
    platform::SecretStore* _secrets = nullptr; ///< the running game's
    std::unique_ptr<driver::Driver> _driver;
};

} // namespace tessaloom::test
