// The menu's look screen: the hero model beside the panel with his looks as option groups (three faces, two
// headgears of which the headband leaves his hair free, three hair styles, a top of three colours and a long
// suit of two as the costume), the four kind buttons, the option buttons, the arrows, price, lock, money and
// video purchase and the equip button. A "Looks" button on the main panel opens it; the model shows only there.
#include "content/scenes/mainmenu/MainMenuScreens.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"

#include "content/figures/FigureLook.h"
#include "content/figures/HumanoidFigure.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/ads/advertising/RewardedAdZ.h"
#include "game/economy/CharCustomCanvas.h"
#include "game/economy/CharacterCustomData.h"
#include "game/interface/MenuPanelManager.h"

#include "engine/animation/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Content::MainMenuScreens {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector3;
using Game::Shop::CharacterCustomData;

std::shared_ptr<Engine::Material> Colour(float r, float g, float b) { return Figures::FigureLooks::MaterialFor({r, g, b, 1.0f}); }

// Finds a bone by its full name, rig prefix included, and returns the first exact match or null.
// BuildModel uses the result at once, so the names it passes must be bones the figure really has.
Engine::Transform* Bone(GameObject& figure, const char* name) {
    const std::string full = std::string(Engine::HumanoidRig::kPrefix) + name;
    for (Engine::Transform* t : figure.GetComponentsInChildren<Engine::Transform>(true))
        if (t->name() == full) return t;
    return nullptr;
}

// A flat shape on a bone, as the figure's own segments are.
GameObject* Piece(const char* name, Engine::Transform* bone, Engine::PrimitiveType shape, Vector3 at, Vector3 size,
                  std::shared_ptr<Engine::Material> material) {
    // Position and scale are local to the bone, so the piece follows the head or chest through any
    // pose.
    GameObject* piece = GameObject::Create(name, bone);
    piece->transform()->SetLocalPosition(at);
    piece->transform()->SetLocalScale(size);
    piece->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Get(shape));
    piece->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return piece;
}

// The hero in front of the menu camera, right of the panel's buttons, with his look groups.
CharacterCustomData* BuildModel() {
    // Created without a parent, so the panel's own showing and hiding does not reach the model;
    // the Looks and Back buttons switch it separately.
    GameObject* model = GameObject::Create("HeroLooksModel");
    model->transform()->SetPosition({0.55f, -0.95f, 3.2f});
    model->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    // This has to come before the Bone calls below, which look up what it builds.
    Figures::HumanoidFigure::Build(*model, Figures::FigureLooks::Hero());
    // As a child of the model the light goes on and off with it and adds nothing to the other
    // screens.
    auto* light = GameObject::Create("HeroLooksLight", model->transform())->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    light->SetIntensity(1.1f);
    light->transform()->SetEulerAngles({35.0f, 20.0f, 0.0f});
    auto* looks = model->AddComponent<CharacterCustomData>();
    looks->loadEquippedItems = true;
    Engine::Transform* head = Bone(*model, "Head");
    Engine::Transform* chest = Bone(*model, "Spine1");
    using P = Engine::PrimitiveType;

    CharacterCustomData::type hair{"Hair", false, true, {}};
    // The order of the pieces is the option order: three styles here, matching the three hair
    // prices set in BuildHeroLooks.
    hair.transforms = {Piece("Hair_Crest", head, P::Cube, {0.0f, 0.24f, 0.0f}, {0.05f, 0.08f, 0.2f}, Colour(0.9f, 0.3f, 0.1f)),
                       Piece("Hair_Long", head, P::Cube, {0.0f, 0.1f, -0.11f}, {0.2f, 0.26f, 0.05f}, Colour(0.15f, 0.1f, 0.05f)),
                       Piece("Hair_Bun", head, P::Sphere, {0.0f, 0.2f, -0.1f}, {0.1f, 0.1f, 0.1f}, Colour(0.85f, 0.75f, 0.3f))};
    CharacterCustomData::type gear{"HeadGear", false, true, {}};
    gear.transforms = {Piece("Helmet", head, P::Sphere, {0.0f, 0.14f, 0.0f}, {0.26f, 0.24f, 0.27f}, Colour(0.2f, 0.25f, 0.3f)),
                       Piece("Headband", head, P::Cube, {0.0f, 0.16f, 0.0f}, {0.23f, 0.035f, 0.24f}, Colour(0.9f, 0.1f, 0.1f))};
    // Runs parallel to gear.transforms: entry 0 is the helmet (false), entry 1 the headband
    // (true). A new headgear needs its flag at the same index.
    looks->friendlyHeadGears = {false, true};
    // Without this all five hair and headgear pieces would sit on the head at once.
    for (auto* group : {&hair, &gear})
        for (auto& piece : group->transforms) piece->SetActive(false);
    // The order here, hair then headgear, differs from the screen's itemNames, where Headgear is 1
    // and Hair 2, so a kind's number is not an index into this array.
    looks->dataAll.typesArray = {hair, gear};

    // The face: the head's own renderer in three skins.
    Engine::Transform* face = head->Find("Body_Head");
    // Unlike hair and headgear, this kind of group keeps one renderer and lists materials for it.
    // If the head segment is not found, the group still gets its three skins, but with a null
    // renderer.
    CharacterCustomData::type2 faces{"Face", false, false, face ? face->gameObject()->GetComponent<Engine::MeshRenderer>() : nullptr,
                                     {Colour(0.96f, 0.8f, 0.66f), Colour(0.76f, 0.55f, 0.38f), Colour(0.45f, 0.3f, 0.2f)}};
    looks->dataAll.type2Array.push_back(faces);
    // The costume: a top over the chest in three colours, a long suit in two.
    GameObject* top = Piece("Costume_Top", chest, P::Cube, {0.0f, 0.09f, 0.0f}, {0.41f, 0.44f, 0.25f}, Colour(0.2f, 0.5f, 0.9f));
    GameObject* suit = Piece("Costume_Suit", chest, P::Cube, {0.0f, -0.05f, 0.0f}, {0.43f, 0.7f, 0.27f}, Colour(0.1f, 0.1f, 0.1f));
    // Top follows Face in type2Array and Suit follows Top. The first colour of both repeats the
    // material its piece was created with.
    looks->dataAll.type2Array.push_back({"Top", false, true, top->GetComponent<Engine::MeshRenderer>(),
                                         {Colour(0.2f, 0.5f, 0.9f), Colour(0.95f, 0.8f, 0.1f), Colour(0.3f, 0.7f, 0.3f)}});
    looks->dataAll.type2Array.push_back({"Suit", false, true, suit->GetComponent<Engine::MeshRenderer>(),
                                         {Colour(0.1f, 0.1f, 0.1f), Colour(0.55f, 0.1f, 0.6f)}});
    // The two costume pieces, in the same order as their groups above.
    looks->bodyParts = {top, suit};
    model->SetActive(false);
    return looks;
}

// Hands the object back, so a widget can be created, hidden and stored in a screen field in one
// expression.
Engine::GameObject* Shown(Engine::GameObject* object, bool shown) {
    object->SetActive(shown);
    return object;
}

}  // namespace

// Builds the model first, then the panel with its screen component, and fills that component's
// fields with the widgets as they are made. Clicks reach the component by method name, some with
// an index, so the strings and the numbering here must agree with its methods and tables.
void BuildHeroLooks(const Frame& frame) {
    Engine::Animator* panel = Panel(frame.canvas, "HeroLooksPanel", "LOOKS");
    auto* rect = panel->gameObject()->GetComponent<RectTransform>();
    CharacterCustomData* looks = BuildModel();
    auto* screen = panel->gameObject()->AddComponent<Game::Shop::CharCustomCanvas>();
    screen->PlayerCustomData = looks;
    screen->itemNames = {"Face", "Headgear", "Hair", "Costume"};
    // One row per kind in itemNames order, one entry per option: 3 faces, 2 headgears, 3 hair
    // styles and 5 costumes, the last being three top colours plus two suit colours. Adding a look
    // in BuildModel needs an entry here and in the video table.
    screen->allPrices = {{{0, 600, 900}}, {{475, 725}}, {{500, 800, 1100}}, {{0, 1000, 1500, 2000, 2500}}};
    // Same shape as the prices, so one pair of indices reads both: kind 2, option 1 is the second
    // hair style, with 800 as its price and 3 as its video count.
    screen->allRewardVideosNum = {{{1, 3, 4}}, {{2, 4}}, {{2, 3, 5}}, {{1, 4, 5, 5, 5}}};

    // The four kinds down the left, each with a highlight behind its label.
    RectTransform* kinds = RectTransform::Create("Kinds", rect->transform());
    screen->mainButtons = kinds->transform();
    // The loop index is also the click argument and the index into itemNames. The y values run
    // 180, 80, -20, -120, so the 80-high buttons stand 20 apart.
    for (int i = 0; i < 4; ++i) {
        Engine::UI::Button* button = Button(kinds->transform(), screen->itemNames[static_cast<std::size_t>(i)], screen->itemNames[static_cast<std::size_t>(i)],
                                            {-760.0f, 180.0f - 100.0f * static_cast<float>(i)}, {260.0f, 80.0f});
        // Ten units larger than its button both ways, so it can show as a rim of 5 on every side.
        // It starts with alpha 0 and ignores the pointer, which leaves clicks to the button.
        RectTransform* mark = HudCanvas::Place("Highlight", button->gameObject()->GetComponent<RectTransform>(), {0.5f, 0.5f}, {270.0f, 90.0f}, {0.0f, 0.0f});
        HudCanvas::Paint(mark, {1.0f, 0.85f, 0.2f, 0.0f}, false)->SetRaycastTarget(false);
        // Siblings are drawn in order, so the mark has to come first or it would cover the label.
        mark->transform()->SetAsFirstSibling();
        button->onClick().AddBinding(screen, "mainOptionButton", i);
    }
    // Up to five options of the kind on view.
    RectTransform* options = RectTransform::Create("Options", rect->transform());
    screen->contentButtons = options->transform();
    // Five is the length of the longest kind, the costumes; a sixth option would have no button.
    // The buttons start hidden and without text because their number and labels depend on the kind
    // chosen.
    for (int i = 0; i < 5; ++i) {
        Engine::UI::Button* button = Button(options->transform(), "Option" + std::to_string(i + 1), "", {-440.0f, 200.0f - 90.0f * static_cast<float>(i)},
                                            {260.0f, 70.0f});
        button->onClick().AddBinding(screen, "subOptionButton", i);
        button->gameObject()->SetActive(false);
    }
    // Under the model's feet, clear of his head.
    screen->labelText = Caption(rect->transform(), "KindLabel", "", {80.0f, -330.0f}, {500.0f, 60.0f}, HudCanvas::FontSize + 8);
    Engine::UI::Button* left = Button(rect->transform(), "<", "<", {-220.0f, -20.0f}, {90.0f, 90.0f});
    left->onClick().AddBinding(screen, "left");
    screen->leftGO = left->gameObject();
    Engine::UI::Button* right = Button(rect->transform(), ">", ">", {620.0f, -20.0f}, {90.0f, 90.0f});
    right->onClick().AddBinding(screen, "right");
    screen->rightGO = right->gameObject();

    // Right: the lock, the price, buy, the video offer; or equip and the equipped marker.
    RectTransform* lock = HudCanvas::Place("Lock", rect, {0.5f, 0.5f}, {90.0f, 90.0f}, {780.0f, 200.0f});
    HudCanvas::Paint(lock, {0.75f, 0.15f, 0.1f, 1.0f}, false);
    HudCanvas::AddText(lock->transform(), "Text", "LOCKED", HudCanvas::SmallFontSize);
    screen->lockImage = lock->gameObject();
    RectTransform* price = HudCanvas::Place("Price", rect, {0.5f, 0.5f}, {260.0f, 70.0f}, {780.0f, 110.0f});
    HudCanvas::Paint(price, {0.1f, 0.1f, 0.15f, 0.9f}, false);
    screen->moneyText = HudCanvas::AddText(price->transform(), "PriceText", "", HudCanvas::FontSize + 8);
    screen->moneyText->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({240.0f, 60.0f});
    screen->moneyLbl = price->gameObject();
    Engine::UI::Button* buy = Button(rect->transform(), "Buy", "BUY", {780.0f, 20.0f}, {260.0f, 80.0f});
    buy->onClick().AddBinding(screen, "buyThisItem");
    screen->buyButton = buy->gameObject();
    screen->buyButtonBtn = buy;
    screen->lowCashLabel = Shown(Caption(rect->transform(), "LowCash", "NOT ENOUGH MONEY", {780.0f, -40.0f}, {360.0f, 40.0f}, HudCanvas::SmallFontSize)->gameObject(), false);
    // The widest of the column: its right edge kept inside the screen's.
    Engine::UI::Button* video = Button(rect->transform(), "WatchVideo", "", {730.0f, -120.0f}, {420.0f, 80.0f});
    screen->buyFromVideoText = video->GetComponentInChildren<Engine::UI::Text>(true);
    // "WATCH VIDEO TO GET 0/5" at the button's own size would run past its ends.
    screen->buyFromVideoText->SetFontSize(HudCanvas::FontSize);
    auto* rewarded = video->gameObject()->AddComponent<Game::Ads::RewardedAdZ>();
    rewarded->rewardType = Game::Ads::RewardTypeE::unlockSkinOrCloth;
    // The click goes to the screen, not to the ad component. The screen holds that component
    // through rewardedAdScript, and the reward comes back through this event once a video has
    // succeeded.
    rewarded->onVideoSuccessful.AddBinding(screen, "rewardVideoSuccessful");
    video->onClick().AddBinding(screen, "buyByVideoWatchButton");
    screen->rewardedAdScript = rewarded;
    screen->buyArray = {video->gameObject()};
    GameObject* noVideo = Caption(rect->transform(), "NoVideo", "NO VIDEO RIGHT NOW", {730.0f, -190.0f}, {420.0f, 40.0f}, HudCanvas::SmallFontSize)->gameObject();
    screen->excuseNoRAd_Panel = Shown(noVideo, false);
    // Equip, the equipped marker and Buy share the spot at 780, 20, so no two of them should be
    // visible together. Equip and the marker start hidden.
    Engine::UI::Button* equip = Button(rect->transform(), "Equip", "EQUIP", {780.0f, 20.0f}, {260.0f, 80.0f});
    equip->onClick().AddBinding(screen, "equipButton");
    screen->Equip = Shown(equip->gameObject(), false);
    screen->Equipped = Shown(Caption(rect->transform(), "Equipped", "EQUIPPED", {780.0f, 20.0f}, {260.0f, 60.0f}, HudCanvas::FontSize)->gameObject(), false);

    Engine::UI::Button* back = Button(rect->transform(), "Back", "Back", {0.0f, -440.0f}, {220.0f, 70.0f});
    back->onClick().AddBinding(screen, "nextPlayScreen");
    // The model is not under the panel, so leaving has to hide it explicitly; otherwise it would
    // still stand there on the main panel.
    back->onClick().AddBinding(looks->gameObject(), "SetActive", false);
    back->onClick().AddBinding(frame.switcher, "OpenPanel", frame.main);

    Engine::UI::Button* open = Button(frame.main->transform(), "Looks", "Looks", {640.0f, 170.0f}, {300.0f, 90.0f});
    open->onClick().AddBinding(frame.switcher, "OpenPanel", panel);
    open->onClick().AddBinding(looks->gameObject(), "SetActive", true);
    // Added after the panel and the model are switched on, so a visit starts at kind 0, Face.
    open->onClick().AddBinding(screen, "mainOptionButton", 0);
}

}  // namespace Content::MainMenuScreens
