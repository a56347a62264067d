#pragma once
// The menu's look screen: browses the four look kinds of the hero model (face, headgear, hair, costume), buys a
// locked option with money or with its number of rewarded videos, and equips owned ones. Headgear and hair
// exclude each other unless the headgear is hair-friendly: browsing one takes the other off in the stored
// equipped look, and the player's own choice (second-equipped) brings it back.
#include "game/ads/PurchaseKinds.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2Int.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Game::Ads {
class RewardedAdZ;
}

namespace Game::Shop {

class CharacterCustomData;

class CharCustomCanvas : public Engine::Behaviour {
    ENGINE_COMPONENT(CharCustomCanvas)
public:
    struct price {
        std::vector<int> priceArray;
    };

    std::vector<price> allPrices;
    std::vector<price> allRewardVideosNum;
    Engine::Vector2Int minMaxVideoNumber{1, 5};
    Engine::AnimationCurve watchVidCurve;
    Engine::Ref<CharacterCustomData> PlayerCustomData;
    Engine::Ref<Engine::Transform> mainButtons;
    Engine::Ref<Engine::Transform> contentButtons;
    std::vector<Engine::Ref<Engine::Transform>> camStates;
    Engine::Ref<Engine::Transform> cameraT;
    std::vector<std::string> itemNames;
    std::string currentItemName;
    std::string tempCamName;
    Engine::Ref<Engine::UI::Text> labelText;
    Engine::Ref<Engine::GameObject> leftGO;
    Engine::Ref<Engine::GameObject> rightGO;
    float camAnimTime = 0.02f;
    Engine::Ease tweenType = Engine::Ease::OutQuad;
    Engine::Ref<Engine::GameObject> lockImage;
    Engine::Ref<Engine::GameObject> buyButton;
    Engine::Ref<Engine::UI::Button> buyButtonBtn;
    Engine::Ref<Engine::GameObject> lowCashLabel;
    Engine::Ref<Engine::UI::Text> buyFromVideoText;
    std::vector<Engine::Ref<Engine::GameObject>> buyArray;
    std::vector<Engine::Ref<Engine::GameObject>> playArray;
    Engine::Ref<Engine::GameObject> moneyLbl;
    Engine::Ref<Engine::UI::Text> moneyText;
    Engine::Ref<Engine::GameObject> Equip;
    Engine::Ref<Engine::GameObject> Equipped;
    int mainOpt = 0;
    int locCount = 0;
    int theMinValue = 0;
    std::string locName;
    bool lockStatus = false;
    int current__TIndex = 0;
    int lastGorHItem = -10;
    int thatUniqueItem = -10;
    bool hairConFlag = false;
    bool gearConFlag = false;
    int currentItemPrice = 0;
    bool _canBuy = false;
    bool instantBuy = false;
    int vKey = 0;
    int vItemIndex = 0;
    int vMaxVid = 0;
    Engine::Ref<Game::Ads::RewardedAdZ> rewardedAdScript;
    bool testBRew = false;
    Engine::Ref<Engine::GameObject> excuseNoRAd_Panel;
    Game::Ads::purchaseType purType = Game::Ads::purchaseType::gameCurrPurchase;

    void mainOptionButton(int kind);
    void subOptionButton(int index);
    void left();
    void right();
    void buyThisItem();
    void buyByVideoWatchButton();
    void rewardVideoSuccessful();
    void purcByVideo();
    void equipButton();
    void buttonSave();
    void nextPlayScreen();
    void reEquip();
    void simpleSubOption(int kind, int index);
    void PopVideoNum();
    void SaveBI() {}
    bool moneyAvailable() const;

    void mainAnyBtnActivated(bool on);
    void buyArrFuncEnable(bool on);
    void currentSItem();
    void checkLockStates();

    void Awake() override;

    static void DeclareMessages(Engine::MessageTable& table);

private:
    // The headgear index counts as friendly: none, or marked so.
    bool Friendly(int headGear) const;
    void conflictInitialCheck();
    void conflictCheck();
    void setBuyByVideoButton();
    void _GiveProduct_Purchased();
    // The price or video count of option `index` of the kind on view (0 past the table, logged).
    int TableEntry(const std::vector<price>& table, int index) const;
    void Show(const Engine::Ref<Engine::GameObject>& object, bool on) const;
};

}  // namespace Game::Shop
