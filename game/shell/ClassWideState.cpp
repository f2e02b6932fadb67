#include "game/shell/ClassWideState.h"

#include "game/currency/AdForIapMoney.h"
#include "game/currency/IapMoney.h"
#include "game/currency/UiIapMoneyText.h"
#include "game/match/Parameters.h"
#include "game/match/bubble.h"
#include "game/modes/Gamemode.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SavedSettings.h"
#include "game/persistence/SecurePlayerPrefs.h"
#include "game/progression/XpJauge.h"
#include "game/ui/ConfirmBox.h"
#include "game/ui/MenuSlide.h"
#include "game/ui/MessageAlert.h"

namespace Halvo {

void ForgetEarlierRun() {
    SavedSettings::ResetForNewRun();
    SaveManager::ResetForNewRun();
    SecurePlayerPrefs::Reset();
    IapMoney::ResetForNewRun();
    AdForIapMoney::ResetForNewRun();
    UiIapMoneyText::initalBootDone = false;
    XpJauge::initalBootDone = false;
    Parameters::ResetToDefault();
    bubble::ResetStatics();
    Gamemode::currentMode = nullptr;
    MenuSlide::ResetStatics();
    ConfirmBox::informationQueue().clear();
    MessageAlert::queue().clear();
    MessageAlert::HoldMessages(false);
}

}  // namespace Halvo
