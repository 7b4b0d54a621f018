#pragma once

#include "desktop/storage/data_folder.h"
#include "desktop/storage/file_store.h"
#include "platform/services.h"

namespace tessaloom::desktop {

/// Game services with no service behind them: sign-in succeeds at once, and achievements stay in the data folder.
class LocalGameServices final : public platform::GameServices {
public:
    explicit LocalGameServices(const DataFolder& folder);

    void signIn(std::function<void()> onDone) override;
    bool isSignedIn() const override { return _signedIn; }
    void unlockAchievement(const std::string& id) override;

    bool isUnlocked(const std::string& id) const { return _achievements.find(id) != nullptr; }

private:
    FileStore _achievements;
    bool _signedIn = false;
};

} // namespace tessaloom::desktop
