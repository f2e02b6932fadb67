#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Halvo {

class IAppRoot;

/// What the menu's buttons do beyond moving between panels: the social service's own screens,
/// the main menu, quitting and the benchmark.
class MenuActions : public engine::Component {
public:
    /// The first one created; later ones do not replace it.
    static inline MenuActions* instance = nullptr;
    /// The root object, taken before the first frame.
    IAppRoot* gameManager = nullptr;

    /// How the social service's own screens are shown (set by the menu scene).
    std::function<void()> openSocialLeaderboards;
    std::function<void()> openSocialAchievements;

    void ShowGooglePlayLeaderboards();
    void ShowGooglePlayAchievements();
    void GoToMainMenu();
    void QuitGame();
    void Benchmark();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    IAppRoot* root() const;
    void showSocial(const std::function<void()>& open);
};

}  // namespace Halvo
