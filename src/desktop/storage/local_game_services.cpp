/*
 * Serves sign-in and achievements from this machine alone: signing in succeeds at once, calling
 * onDone before it returns, and unlocked achievements go to a JSON store.
 */
#include "desktop/storage/local_game_services.h"

namespace tessaloom::desktop {

LocalGameServices::LocalGameServices(const DataFolder& folder) : _achievements(folder.file("achievements.json")) {}

void LocalGameServices::signIn(std::function<void()> onDone)
{
    _signedIn = true;
    onDone();
}

void LocalGameServices::unlockAchievement(const std::string& id)
{
    _achievements.put(id, "unlocked");
    // Unlocking the same id again changes no value, so this writes nothing.
    _achievements.flush();
}

} // namespace tessaloom::desktop
