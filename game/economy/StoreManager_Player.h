#pragma once
// The menu's hero store: a carousel of hero figures in the gameplay scene's hero order. The arrows cycle the
// first currentItems figures, the figure buttons jump to any; a locked figure shows its price and can be bought
// with money, an owned one can be chosen as the next game's hero ("BirdSelect_User").
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Game::Shop {

// One figure of the store.
struct BirdObjects {
    std::string cash;   // price in money, decimal digits
    std::string state;  // "1" when owned
    Engine::Ref<Engine::Transform> BirdObject;
    std::string name;
    Engine::Ref<Engine::UI::Button> birtButton;
    float power = 0.5f;
    float energy = 0.5f;
    float stamina = 0.5f;

    void setCashAndState(const std::string& c, const std::string& s) {
        cash = c;
        state = s;
    }
    void StateOfObjSet(const std::string& s) { state = s; }
    const std::string& StateOfBird() const { return state; }
    const std::string& getCash() const { return cash; }
};

struct BarFiller {
    Engine::Ref<Engine::UI::Image> powerImage;
    Engine::Ref<Engine::UI::Image> energyImage;
    Engine::Ref<Engine::UI::Image> staminaImage;
};

class StoreManager_Player : public Engine::Behaviour {
    ENGINE_COMPONENT(StoreManager_Player)
public:
    static constexpr const char* OwnedState = "1";

    int currentItems = 5;
    std::vector<BirdObjects> birdObjects;
    BarFiller barFiller;
    Engine::Ref<Engine::Transform> birdHighliter;
    Engine::Ref<Engine::Transform> LeftButton;
    Engine::Ref<Engine::Transform> RightButton;
    Engine::Ref<Engine::Transform> SelectButton;
    Engine::Ref<Engine::Transform> BuyButton;
    Engine::Ref<Engine::Transform> SelectedButton;
    Engine::Ref<Engine::Transform> NotEnoughStarDialog;
    Engine::Ref<Engine::GameObject> insufficientPanel;
    Engine::Ref<Engine::UI::Text> BirdPriceText;
    int selectedBird = 0;
    int StateOfBirdCounter = 0;
    Engine::Ref<Engine::UI::Text> NameText;
    Engine::Ref<Engine::Transform> LockImage;
    Engine::Ref<Engine::Transform> LoadingScreen;

    void CallDefault();
    void LeftButtonFun();
    void RightButtonFun();
    void BirdButton(int index);
    void BuyBird();
    void SelectBird();
    void BackButton();
    void DeactivateCharacter(Engine::GameObject* object);
    void DestroyObject(Engine::Transform* t);
    void LoadNextScene(int ignored);

    void OnEnable() override;

    static void DeclareMessages(Engine::MessageTable& table);

private:
    void defaultFUNC();
    // The stored selection, or the first owned figure when a damaged profile holds one outside the figures.
    int StoredSelection() const;
    BirdObjects* Current();
    void ShowCurrent();
    // Label, view key and buttons of the browsed figure; a locked one's price is left alone when asked.
    void Refresh(bool writePrice = true);
    Engine::Routine ArrowPause();
    Engine::Routine DeactivateObject(Engine::Ref<Engine::GameObject> object);
    void HideCurrent();
};

}  // namespace Game::Shop
