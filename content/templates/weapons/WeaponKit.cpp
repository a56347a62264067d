/*
 * Builds the weapons from tables and arms a character with them. A row of kWeapons gives a weapon
 * its identity, and RegisterTemplates pairs it by template name with its gun or melee row, then
 * registers a factory that runs BuildGun or BuildMelee. Both turn a list of box, cylinder and
 * wedge parts into child objects and draw the inventory icon from the same list, so model and icon
 * change together. Arm works on a finished skeleton instead: it adds the fists and hangs one
 * weapon slot after another on the right hand. The projectile templates have to be registered
 * before a launcher or the energy gun is built, since those look them up by name.
 */
#include "content/templates/weapons/WeaponKit.h"

#include "content/audio/SoundLibrary.h"
#include "content/templates/models/ModelBuilder.h"
#include "content/templates/weapons/ProjectileTemplates.h"

#include "game/combat/weapons/EnergyAmmoRangedWeapon.h"
#include "game/combat/weapons/LaserTracer.h"
#include "game/combat/weapons/MeleeDamageTrigger.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/MinigunRangedWeapon.h"
#include "game/combat/weapons/RangeWeaponProjectile.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/MeleeHitAssistant.h"
#include "game/combat/weapons/ShootingAssistant.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/GameItem.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/audio/AudioSource.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using Game::Character::CharacterController::WeaponNameList;

namespace Content::Weapons {

namespace {

using Content::Models::ModelBuilder;
using Content::Models::ModelPart;
using Content::Models::PartCollision;
using Content::Models::PartShape;
using Engine::GameObject;
using Engine::Vector3;
using Game::Weapons::AmmoTypes;
using Game::Weapons::MeleeWeapon;
using Game::Weapons::RangedWeapon;
using Game::Weapons::RangedWeaponType;
using Game::Weapons::ShotSFXType;
using Game::Weapons::WeaponTypes;
using MeleeAttackState = Game::Character::CharacterController::Enums::MeleeAttackState;

// The template name is the key that joins a row to kGuns or MeleeRows, and the registered
// factories keep references to these rows, so the table has to stay in static storage. Names must
// start with "Weapon_", because the builders cut off that prefix to get the display name.
constexpr WeaponRow kWeapons[] = {
    {"Weapon_Knife", WeaponNameList::Knife, WeaponTypes::Melee, AmmoTypes::None, 101},
    {"Weapon_Bat", WeaponNameList::Bat, WeaponTypes::Melee, AmmoTypes::None, 102},
    {"Weapon_BattleAxe", WeaponNameList::BattleAxe, WeaponTypes::Melee, AmmoTypes::None, 103},
    {"Weapon_Pistol", WeaponNameList::Pistol, WeaponTypes::Pistol, AmmoTypes::mm9, 104},
    {"Weapon_Revolver", WeaponNameList::Revolver, WeaponTypes::Pistol, AmmoTypes::Magnum357, 105},
    {"Weapon_Shotgun", WeaponNameList::Shotgun, WeaponTypes::Shotgun, AmmoTypes::cal12, 106},
    {"Weapon_SMG", WeaponNameList::SMG, WeaponTypes::SMG, AmmoTypes::mm9, 107},
    {"Weapon_Rifle", WeaponNameList::Rifle, WeaponTypes::Rifle, AmmoTypes::NATO556mm, 108},
    {"Weapon_EnergyGun", WeaponNameList::EnergyGun, WeaponTypes::Rifle, AmmoTypes::Battery, 109},
    {"Weapon_Minigun", WeaponNameList::Minigun, WeaponTypes::Heavy, AmmoTypes::mm762, 124},
    // The launchers have no name of their own in the weapon list.
    {"Weapon_RocketLauncher", WeaponNameList::None, WeaponTypes::Heavy, AmmoTypes::Rocket, 110},
    {"Weapon_GrenadeLauncher", WeaponNameList::None, WeaponTypes::Heavy, AmmoTypes::Grenade, 111},
    {"Weapon_HomingLauncher", WeaponNameList::None, WeaponTypes::Heavy, AmmoTypes::HomingRocket, 112},
    {"Weapon_ToxicLauncher", WeaponNameList::None, WeaponTypes::Heavy, AmmoTypes::Grenade, 113},
};

// One row for each ammunition type used in kWeapons. Types can be shared: the pistol and the SMG
// both draw on mm9, the grenade and toxic launchers both on Grenade.
constexpr AmmoRow kAmmunition[] = {
    {AmmoTypes::mm9, 201, 30},       {AmmoTypes::Magnum357, 202, 12}, {AmmoTypes::cal12, 203, 16},
    {AmmoTypes::NATO556mm, 204, 60}, {AmmoTypes::mm762, 205, 150},    {AmmoTypes::Battery, 206, 20},
    {AmmoTypes::Rocket, 207, 4},     {AmmoTypes::Grenade, 208, 12},   {AmmoTypes::HomingRocket, 209, 4},
};

// The palette for the models and the icons alike. A part's material, or a gun row's paint, has to
// be one of these names.
const ModelBuilder& Kit() {
    // Built on the first call and kept, so the weapons share one kit and its materials.
    static const ModelBuilder kit({{"Steel", {0.18f, 0.19f, 0.21f, 1}},
                                   {"Grip", {0.08f, 0.08f, 0.08f, 1}},
                                   {"Wood", {0.45f, 0.28f, 0.14f, 1}},
                                   {"Blade", {0.78f, 0.8f, 0.84f, 1}},
                                   {"Energy", {0.2f, 0.85f, 0.95f, 1}},
                                   {"Olive", {0.27f, 0.31f, 0.2f, 1}}});
    return kit;
}

// A weapon's icon: the side view (z across, y up) of its parts' boxes, each in its material's colour lifted
// toward white so it reads on the panel's dark slots, with a white outline around the whole.
std::shared_ptr<Engine::Sprite> Icon(const std::vector<ModelPart>& parts) {
    constexpr int W = 64, H = 32;
    // The limits start inside out, so the first part replaces all four whatever its position.
    float minZ = 1e9f, maxZ = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const ModelPart& p : parts) {
        minZ = std::min(minZ, p.position.z - p.size.z * 0.5f);
        maxZ = std::max(maxZ, p.position.z + p.size.z * 0.5f);
        minY = std::min(minY, p.position.y - p.size.y * 0.5f);
        maxY = std::max(maxY, p.position.y + p.size.y * 0.5f);
    }
    // One scale for both directions keeps the proportions, and the 6 leaves three pixels free on
    // either side. The fist is 0.125 long and 0.1525 high: 58 / 0.125 = 464 and 26 / 0.1525 =
    // 170.5, so the height decides and the fist comes out about 21 pixels wide. The 1e-3 floor
    // prevents a division by zero for a flat shape.
    const float scale = std::min((W - 6) / std::max(maxZ - minZ, 1e-3f), (H - 6) / std::max(maxY - minY, 1e-3f));
    // Centred in the icon.
    const float offsetZ = (W - (maxZ - minZ) * scale) * 0.5f, offsetY = (H - (maxY - minY) * scale) * 0.5f;
    // Zero alpha marks a pixel as empty; the outline pass below relies on it.
    std::vector<Engine::Color> pixels(W * H, Engine::Color(1, 1, 1, 0));
    for (const ModelPart& p : parts) {
        // The colour comes from the material the model itself wears; a part that names none is
        // drawn light grey.
        const Engine::Color c = p.material.empty() ? Engine::Color(0.8f, 0.8f, 0.8f, 1) : Kit().MaterialFor(p.material)->color();
        // Even black ends at 0.35 while full brightness stays 1: the grip's 0.08 becomes 0.35 +
        // 0.052 = 0.402.
        const Engine::Color fill(0.35f + 0.65f * c.r, 0.35f + 0.65f * c.g, 0.35f + 0.65f * c.b, 1.0f);
        const int x0 = static_cast<int>(offsetZ + (p.position.z - p.size.z * 0.5f - minZ) * scale);
        const int x1 = static_cast<int>(offsetZ + (p.position.z + p.size.z * 0.5f - minZ) * scale);
        const int y0 = static_cast<int>(offsetY + (p.position.y - p.size.y * 0.5f - minY) * scale);
        const int y1 = static_cast<int>(offsetY + (p.position.y + p.size.y * 0.5f - minY) * scale);
        // Both ends are inclusive, so a part thinner than a pixel still paints one line. The clamp
        // to 1..H-2 and 1..W-2 keeps the border free for the outline. Where parts overlap, the
        // later one in the list covers the earlier.
        for (int y = std::max(1, y0); y <= std::min(H - 2, y1); ++y)
            for (int x = std::max(1, x0); x <= std::min(W - 2, x1); ++x) pixels[static_cast<std::size_t>(y * W + x)] = fill;
    }
    // Positions outside the icon count as empty, so the outline pass can ask for all four
    // neighbours of a border pixel without reading past the array.
    const auto filled = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < W && y < H && pixels[static_cast<std::size_t>(y * W + x)].a > 0.5f;
    };
    auto texture = std::make_shared<Engine::Texture2D>(W, H, false);
    // The outline is written to a copy while filled() keeps reading the untouched pixels. Written
    // in place, each new white pixel would count as filled for the next one and the white would
    // run across the icon.
    std::vector<Engine::Color> outlined = pixels;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!filled(x, y) && (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1)))
                outlined[static_cast<std::size_t>(y * W + x)] = Engine::Color::white;
    texture->SetPixels(outlined);
    texture->Apply(false);
    return Engine::Sprite::Create(texture);
}

// The parts as children of root, and the icon they make.
void Model(GameObject& root, const std::vector<ModelPart>& parts, Game::Weapons::Weapon& weapon) {
    // The icon below is made from this same list, so a part added to a weapon's row shows up in
    // both.
    for (const ModelPart& part : parts) Kit().AddPart(&root, part);
    weapon.image = Icon(parts);
}

// --- guns ----------------------------------------------------------------------------------------------------------

struct GunRow {
    // Must equal a kWeapons template name letter for letter; a row that matches none is never
    // built.
    const char* templateName;
    RangedWeaponType kind;
    ShotSFXType effect;
    // Damage and the delay between attacks; the reload has its own delay, recharge, further down.
    float damage, delay;
    int capacity;
    float scatter;
    // Eight for the shotgun, one for the other guns.
    int pellets;
    float range, recharge, kick;
    const char* sound;
    // Shape: receiver length and height, barrel length and diameter, stock length (0: none), its paint.
    float body, height, barrel, bore, stock;
    // A Kit() material for the receiver and the stock. The barrel is Steel and the grip Grip
    // whatever stands here.
    const char* paint;
    // Launchers: the projectile template, its launch speed and the upward share of the launch.
    const char* projectile = nullptr;
    // Read only when projectile is set. The homing launcher names neither, so it launches at 50
    // with no upward share.
    float speed = 50.0f, curve = 0.0f;
};

// The values are positional and many neighbours are plain floats, so two swapped numbers still
// compile: check the order against GunRow when adding a row. RegisterTemplates keeps pointers into
// this table.
constexpr GunRow kGuns[] = {
    {"Weapon_Pistol", RangedWeaponType::Pistol, ShotSFXType::Gun, 15, 0.35f, 12, 1.5f, 1, 80, 1.2f, 5, "Gunshot",
     0.18f, 0.05f, 0.04f, 0.022f, 0, "Steel"},
    {"Weapon_Revolver", RangedWeaponType::Revolver, ShotSFXType::Gun, 35, 0.7f, 6, 1.0f, 1, 90, 1.6f, 10, "Gunshot",
     0.14f, 0.07f, 0.12f, 0.026f, 0, "Steel"},
    {"Weapon_Shotgun", RangedWeaponType::Shotgun, ShotSFXType::Gun, 12, 0.9f, 6, 8.0f, 8, 35, 1.8f, 15, "ShotgunBlast",
     0.3f, 0.08f, 0.45f, 0.04f, 0.28f, "Wood"},
    {"Weapon_SMG", RangedWeaponType::AssaultRifle, ShotSFXType::Gun, 9, 0.1f, 30, 4.0f, 1, 60, 1.4f, 3, "Gunshot",
     0.26f, 0.08f, 0.1f, 0.024f, 0.12f, "Steel"},
    {"Weapon_Rifle", RangedWeaponType::AssaultRifle, ShotSFXType::Gun, 20, 0.15f, 30, 2.0f, 1, 120, 1.8f, 6, "Gunshot",
     0.36f, 0.09f, 0.32f, 0.026f, 0.25f, "Steel"},
    {"Weapon_EnergyGun", RangedWeaponType::Lasergun, ShotSFXType::Laser, 25, 0.4f, 1, 0.5f, 1, 100, 1.0f, 4, "EnergyShot",
     0.32f, 0.11f, 0.2f, 0.05f, 0.15f, "Energy"},
    {"Weapon_Minigun", RangedWeaponType::Minigun, ShotSFXType::Gun, 12, 0.06f, 200, 5.0f, 1, 100, 3.0f, 4, "Gunshot",
     0.45f, 0.18f, 0.55f, 0.05f, 0, "Steel"},
    // A shoulder tube: the rocket leaves half a metre ahead of the hand, clear of the shooter's body.
    {"Weapon_RocketLauncher", RangedWeaponType::RocketLauncher, ShotSFXType::Gun, 60, 1.2f, 1, 0.0f, 1, 150, 2.0f, 25,
     "ShotgunBlast", 0.5f, 0.14f, 0.45f, 0.13f, 0, "Olive", ProjectileTemplates::kRocket, 40.0f},
    // Lobs its grenades: a fifth of the launch speed upwards.
    {"Weapon_GrenadeLauncher", RangedWeaponType::Launcher, ShotSFXType::Gun, 30, 0.8f, 6, 1.0f, 1, 60, 2.2f, 12,
     "ShotgunBlast", 0.3f, 0.12f, 0.35f, 0.07f, 0.2f, "Olive", ProjectileTemplates::kGrenade, 25.0f, 0.2f},
    {"Weapon_HomingLauncher", RangedWeaponType::RocketLauncher, ShotSFXType::Gun, 60, 1.5f, 2, 0.0f, 1, 150, 2.5f, 20,
     "ShotgunBlast", 0.5f, 0.16f, 0.45f, 0.14f, 0, "Olive", ProjectileTemplates::kHomingMissile},
    // Lobs grenades that leave a toxic cloud where they land.
    {"Weapon_ToxicLauncher", RangedWeaponType::Launcher, ShotSFXType::Gun, 20, 1.0f, 4, 1.0f, 1, 60, 2.2f, 12,
     "ShotgunBlast", 0.3f, 0.12f, 0.35f, 0.08f, 0.2f, "Olive", ProjectileTemplates::kToxicGrenade, 22.0f, 0.2f},
};

std::vector<ModelPart> GunParts(const GunRow& g) {
    std::vector<ModelPart> parts{
        {.name = "Receiver", .shape = PartShape::Box, .position = {0, 0.04f, g.body * 0.35f},
         .size = {0.05f + g.height * 0.3f, g.height, g.body}, .material = g.paint},
        {.name = "Barrel", .shape = PartShape::Cylinder, .position = {0, 0.04f + g.height * 0.2f, g.body * 0.85f + g.barrel * 0.5f},
         .size = {g.bore, g.barrel, g.bore}, .euler = {90, 0, 0}, .material = "Steel"},
        {.name = "Grip", .shape = PartShape::Box, .position = {0, -0.04f, 0}, .size = {0.035f, 0.1f, 0.045f},
         .euler = {-15, 0, 0}, .material = "Grip"},
    };
    // The stock runs back from the hand: 0.25 for the rifle fills z from -0.25 to 0. Zero means no
    // part at all, not a flat one.
    if (g.stock > 0) {
        parts.push_back({.name = "Stock", .shape = PartShape::Box, .position = {0, 0.02f, -g.stock * 0.5f},
                         .size = {0.04f, g.height * 1.1f, g.stock}, .material = g.paint});
    }
    return parts;
}

// The barrel's end, where shots leave and the flash shows.
Vector3 MuzzleOf(const GunRow& g) { return {0, 0.04f + g.height * 0.2f, g.body * 0.85f + g.barrel}; }

// Adds exactly one weapon component, chosen by the row, and sets what is special to that class.
// What the guns have in common is filled in by BuildGun through the returned base pointer.
RangedWeapon* AddGunComponent(GameObject& root, const GunRow& g) {
    // A projectile decides before the kind does, so a new launcher needs just a template name in
    // its row, whatever its kind.
    if (g.projectile) {
        auto* launcher = root.AddComponent<Game::Weapons::RangeWeaponProjectile>();
        // Looked up when the factory runs, so the projectile's template has to be registered by
        // then.
        launcher->Projectile = Engine::Templates::Get(g.projectile);
        launcher->ProjectileSpeedRate = g.speed;
        launcher->CurveRate = g.curve;
        return launcher;
    }
    if (g.kind == RangedWeaponType::Lasergun) {
        auto* energy = root.AddComponent<Game::Weapons::EnergyAmmoRangedWeapon>();
        energy->EnergyPerShot = 10.0f;
        // Its beam: a jagged line to where the shot ended.
        auto* tracer = root.AddComponent<Game::Weapons::LaserTracer>();
        // The tracer is given the line component of the template object, not the object itself.
        tracer->LaserPrefab = Engine::Templates::Get(ProjectileTemplates::kLaserLine)->GetComponent<Engine::LineRenderer>();
        return energy;
    }
    if (g.kind == RangedWeaponType::Minigun) {
        auto* minigun = root.AddComponent<Game::Weapons::MinigunRangedWeapon>();
        minigun->RotateToShooting = 0.5f;
        minigun->CrankingCounter = 1.0f;
        return minigun;
    }
    // The pistol, revolver, shotgun, SMG and rifle end here; they differ in their numbers alone.
    return root.AddComponent<RangedWeapon>();
}

// Identity (name, type, ammunition) comes from the weapon row, behaviour and shape from the gun
// row. RegisterTemplates has already matched the two.
void BuildGun(GameObject& root, const WeaponRow& row, const GunRow& g) {
    RangedWeapon* gun = AddGunComponent(root, g);
    // Steps over seven characters of the literal: "Weapon_Pistol" gives "Pistol". A template name
    // shorter than the prefix would make this read past its end.
    gun->Name = row.templateName + 7;  // after "Weapon_"
    gun->WeaponNameInList = row.name;
    gun->Type = row.type;
    gun->AmmoType = row.ammo;
    gun->RangedWeaponType = g.kind;
    gun->ShotSfx = g.effect;
    gun->Damage = g.damage;
    gun->AttackDelay = g.delay;
    gun->AmmoCartridgeCapacity = g.capacity;
    gun->ScatterAngle = g.scatter;
    gun->ShotgunBulletsCount = g.pellets;
    gun->AttackDistance = g.range;
    gun->RechargeDelay = g.recharge;
    gun->FireKickPower = g.kick;
    gun->SoundAttack = Audio::SoundLibrary::Get(g.sound);
    gun->SoundHit = Audio::SoundLibrary::Get("BulletHit");
    gun->RechargeSound = Audio::SoundLibrary::Get("Reload");
    // Follows the kind, not the weapon type: the launchers are Heavy as well but leave this false.
    gun->BigGun = g.kind == RangedWeaponType::Minigun;
    Model(root, GunParts(g), *gun);
    // For the pistol: y = 0.04 + 0.05 * 0.2 = 0.05 and z = 0.18 * 0.85 + 0.04 = 0.193, the front
    // face of the barrel.
    gun->Muzzle = ModelBuilder::AddPoint(&root, RangedWeapon::MuzzleName, MuzzleOf(g))->transform();
    // A launcher's shot shows itself: no trace.
    if (!g.projectile) gun->Tracer = ModelBuilder::AddPoint(&root, "Tracer", MuzzleOf(g));
    // The six spinning barrels come on top of the single one from GunParts, which stays still in
    // the middle. Its radius is 0.025 and the ring's barrels begin at 0.05 - 0.0125 = 0.0375 from
    // the axis, so they pass without touching it.
    if (auto* minigun = dynamic_cast<Game::Weapons::MinigunRangedWeapon*>(gun)) {
        // Six barrels round the spin axis (the point's up axis runs along the barrels).
        GameObject* spin = ModelBuilder::AddPoint(&root, "Barrels", {0, 0.04f + g.height * 0.2f, g.body * 0.85f}, {90, 0, 0});
        for (int i = 0; i < 6; ++i) {
            // Sixty degree steps in radians. Barrel 1 stands at x = 0.05 * cos 60 = 0.025 and z =
            // 0.05 * sin 60 = 0.043.
            const float a = static_cast<float>(i) * 60.0f * 3.14159265f / 180.0f;
            // Placed in the turned point's own axes: y runs along the gun, so these cylinders need
            // no turn of their own, and half a length in y makes them start at the receiver's
            // front.
            Kit().AddPart(spin, {.name = fmt::format("Barrel{}", i), .shape = PartShape::Cylinder,
                                 .position = {0.05f * std::cos(a), g.barrel * 0.5f, 0.05f * std::sin(a)},
                                 .size = {0.025f, g.barrel, 0.025f}, .material = "Steel"});
        }
        // The same point is both what turns and the axis it turns about; the barrels follow as its
        // children.
        minigun->RotatedObject = spin;
        minigun->RotationAxisY = spin->transform();
    }
}

// --- melee weapons --------------------------------------------------------------------------------------------------

struct MeleeRow {
    const char* templateName;
    MeleeWeapon::MeleeWeaponType kind;
    float damage, delay;
    // All of a weapon's moves strike with the one trigger below.
    std::vector<std::pair<MeleeAttackState, float>> moves;  // the move and its length in seconds
    std::vector<ModelPart> parts;
    ModelPart trigger;  // the striking part's trigger
};

// The rows own vectors, so they cannot be constexpr like kGuns. They are built on the first call
// and live on, which lets the registered factories keep pointers to them.
const std::vector<MeleeRow>& MeleeRows() {
    static const std::vector<MeleeRow> rows = {
        {"Weapon_Knife", MeleeWeapon::MeleeWeaponType::Knife, 25, 0.6f,
         {{MeleeAttackState::StabRight1, 0.7f}, {MeleeAttackState::StabRight2, 0.7f}},
         {{.name = "Handle", .shape = PartShape::Cylinder, .position = {0, 0, 0}, .size = {0.03f, 0.11f, 0.03f},
           .euler = {90, 0, 0}, .material = "Grip"},
          {.name = "Blade", .shape = PartShape::Wedge, .position = {0, 0, 0.16f}, .size = {0.008f, 0.035f, 0.2f},
           .material = "Blade", .topFront = 0.05f}},
         {.name = "BladeTrigger", .position = {0, 0, 0.18f}, .size = {0.15f, 0.15f, 0.3f}, .collision = PartCollision::Trigger}},
        {"Weapon_Bat", MeleeWeapon::MeleeWeaponType::DoubleHand, 30, 0.9f,
         {{MeleeAttackState::DoubleArmHit1, 1.0f}, {MeleeAttackState::DoubleArmHit2, 1.0f}},
         {{.name = "Handle", .shape = PartShape::Cylinder, .position = {0, 0, 0.1f}, .size = {0.035f, 0.3f, 0.035f},
           .euler = {90, 0, 0}, .material = "Grip"},
          {.name = "Barrel", .shape = PartShape::Capsule, .position = {0, 0, 0.55f}, .size = {0.07f, 0.6f, 0.07f},
           .euler = {90, 0, 0}, .material = "Wood"}},
         {.name = "BatTrigger", .position = {0, 0, 0.6f}, .size = {0.25f, 0.25f, 0.6f}, .collision = PartCollision::Trigger}},
        {"Weapon_BattleAxe", MeleeWeapon::MeleeWeaponType::BattleAxe, 45, 1.2f,
         {{MeleeAttackState::BattleAxeHit1, 1.2f}, {MeleeAttackState::BattleAxeHit2, 1.2f}},
         {{.name = "Haft", .shape = PartShape::Cylinder, .position = {0, 0, 0.3f}, .size = {0.04f, 0.8f, 0.04f},
           .euler = {90, 0, 0}, .material = "Wood"},
          {.name = "Head", .shape = PartShape::Wedge, .position = {0, 0.1f, 0.62f}, .size = {0.02f, 0.25f, 0.18f},
           .euler = {0, 0, 0}, .material = "Blade", .topFront = 0.04f, .topBack = 0.04f}},
         {.name = "HeadTrigger", .position = {0, 0.1f, 0.62f}, .size = {0.3f, 0.35f, 0.3f}, .collision = PartCollision::Trigger}},
    };
    return rows;
}

// A move's trigger as a child of parent, for the weapon.
Game::Weapons::MeleeDamageTrigger* AddTrigger(GameObject* parent, const ModelPart& part) {
    // The damage component sits on the collider's own object. The part passed in must ask for
    // PartCollision::Trigger, as the melee rows and AddFists do.
    GameObject* go = ModelBuilder::AddCollider(parent, part);
    return go->AddComponent<Game::Weapons::MeleeDamageTrigger>();
}

// The melee counterpart of BuildGun: the weapon row gives the identity, the melee row the numbers,
// parts and moves.
void BuildMelee(GameObject& root, const WeaponRow& row, const MeleeRow& m) {
    auto* weapon = root.AddComponent<MeleeWeapon>();
    weapon->Name = row.templateName + 7;
    weapon->WeaponNameInList = row.name;
    weapon->Type = row.type;
    weapon->MeleeType = m.kind;
    weapon->Damage = m.damage;
    weapon->AttackDelay = m.delay;
    weapon->SoundHit = Audio::SoundLibrary::Get("MeleeHit");
    Model(root, m.parts, *weapon);
    Game::Weapons::MeleeDamageTrigger* trigger = AddTrigger(&root, m.trigger);
    // The knife gets two entries, StabRight1 and StabRight2, each 0.7 s long and both pointing at
    // the one "BladeTrigger".
    for (const auto& [move, length] : m.moves) weapon->MeleeAnimations.push_back({move, trigger, length});
}

// A fist from the side: the back of the hand, four knuckles on top and the thumb across its front.
std::vector<ModelPart> FistParts() {
    // The parts carry no names, as nothing looks them up. They serve the icon and AddModel;
    // AddFists puts none of them on the character, whose own hands do the striking.
    return {{.position = {0, 0, 0}, .size = {0.1f, 0.08f, 0.1f}, .material = "Wood"},
            {.position = {0, 0.05f, -0.035f}, .size = {0.1f, 0.025f, 0.02f}, .material = "Wood"},
            {.position = {0, 0.05f, -0.01f}, .size = {0.1f, 0.025f, 0.02f}, .material = "Wood"},
            {.position = {0, 0.05f, 0.015f}, .size = {0.1f, 0.025f, 0.02f}, .material = "Wood"},
            {.position = {0, 0.05f, 0.04f}, .size = {0.1f, 0.025f, 0.02f}, .material = "Wood"},
            {.position = {0, 0.005f, 0.06f}, .size = {0.1f, 0.03f, 0.03f}, .material = "Wood"},
            {.position = {0, -0.065f, -0.02f}, .size = {0.08f, 0.05f, 0.06f}, .material = "Wood"}};
}

// Depth first, starting with t itself; of several equal names the first in child order wins.
// Returns null when there is none, so callers have to check.
Engine::Transform* FindBone(Engine::Transform* t, std::string_view name) {
    if (t->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i) {
        if (Engine::Transform* found = FindBone(t->GetChild(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

// The spans here and below view the static tables, so they stay valid and own nothing.
std::span<const WeaponRow> WeaponKit::Weapons() { return kWeapons; }
std::span<const AmmoRow> WeaponKit::Ammunition() { return kAmmunition; }

// Returns the first match, so WeaponNameList::None gives the rocket launcher's row and cannot tell
// the four launchers apart; use the template name for those. Fists have no row and throw.
const WeaponRow& WeaponKit::Find(WeaponNameList name) {
    for (const WeaponRow& row : kWeapons)
        if (row.name == name) return row;
    throw Engine::Error(fmt::format("The weapon kit has no weapon {}", static_cast<int>(name)));
}

void WeaponKit::RegisterTemplates() {
    // Projectiles come first, because the launcher and energy gun factories ask for them by name.
    ProjectileTemplates::RegisterTemplates();
    // The combat layer's states name these.
    Engine::StateMachineBehaviourRegistry::Register<Game::Weapons::ShootingAssistant>("ShootingAssistant");
    Engine::StateMachineBehaviourRegistry::Register<Game::Weapons::MeleeHitAssistant>("MeleeHitAssistant");
    for (const WeaponRow& row : kWeapons) {
        // Each weapon row is expected in one of the two tables. With a match in neither, both
        // pointers stay null and the factory would leave the object bare.
        const GunRow* gun = nullptr;
        for (const GunRow& g : kGuns)
            if (std::string_view(g.templateName) == row.templateName) gun = &g;
        const MeleeRow* melee = nullptr;
        for (const MeleeRow& m : MeleeRows())
            if (std::string_view(m.templateName) == row.templateName) melee = &m;
        // The factory outlives this loop. That works because row refers to an element of kWeapons
        // and the two pointers lead into static tables; a local copy of a row captured this way
        // would dangle.
        Engine::Templates::Register(row.templateName, [&row, gun, melee](GameObject& root) {
            if (gun) BuildGun(root, row, *gun);
            if (melee) BuildMelee(root, row, *melee);
        });
    }
}

// Adds the look alone: no weapon component, icon, trigger or muzzle. The minigun therefore shows
// its single middle barrel, as the ring of six is added in BuildGun. An unknown name throws.
void WeaponKit::AddModel(GameObject& root, std::string_view templateName) {
    // Fists have no template and no row in either table, so they are handled before the search.
    if (templateName == "Fists") {
        for (const ModelPart& part : FistParts()) Kit().AddPart(&root, part);
        return;
    }
    for (const GunRow& g : kGuns)
        if (templateName == g.templateName) {
            for (const ModelPart& part : GunParts(g)) Kit().AddPart(&root, part);
            return;
        }
    for (const MeleeRow& m : MeleeRows())
        if (templateName == m.templateName) {
            for (const ModelPart& part : m.parts) Kit().AddPart(&root, part);
            return;
        }
    throw Engine::Error(fmt::format("The weapon kit has no weapon \"{}\"", templateName));
}

// Expects root to be the figure that holds the skeleton. The weapon sits on a child of its own,
// while its triggers hang on the bones and so move with the animated limbs.
GameObject* WeaponKit::AddFists(GameObject& root) {
    GameObject* fists = GameObject::Create("Fists", root.transform());
    auto* weapon = fists->AddComponent<MeleeWeapon>();
    weapon->Name = "Fists";
    weapon->WeaponNameInList = WeaponNameList::Fists;
    weapon->Type = WeaponTypes::None;
    weapon->MeleeType = MeleeWeapon::MeleeWeaponType::Hand;
    weapon->Damage = 10.0f;
    weapon->AttackDelay = 0.5f;
    weapon->SoundHit = Audio::SoundLibrary::Get("Punch");
    struct Limb {
        const char* bone;
        MeleeAttackState move;
        float length;
    };
    // Unlike the other melee weapons, each move here has its own trigger, on the limb that
    // strikes.
    const Limb limbs[] = {{"mixamorig:LeftHand", MeleeAttackState::PunchLeft1, 0.6f},
                          {"mixamorig:RightHand", MeleeAttackState::PunchRight1, 0.6f},
                          {"mixamorig:RightFoot", MeleeAttackState::LowKickRight1, 0.8f}};
    for (const Limb& limb : limbs) {
        Engine::Transform* bone = FindBone(root.transform(), limb.bone);
        if (!bone) throw Engine::Error(fmt::format("{} has no bone \"{}\" for its fists", root.name(), limb.bone));
        // Skips the ten characters of "mixamorig:", so the left hand's trigger is called
        // "LeftHandTrigger". A new limb's bone name needs the same prefix.
        auto* trigger = AddTrigger(bone->gameObject(), {.name = fmt::format("{}Trigger", limb.bone + 10),
                                                        .shape = PartShape::Sphere, .size = {0.22f, 0.22f, 0.22f},
                                                        .collision = PartCollision::Trigger});
        weapon->MeleeAnimations.push_back({limb.move, trigger, limb.length});
    }
    weapon->image = Icon(FistParts());
    return fists;
}

// The hero receives the controller and the audio source, the model the fists and the slot points.
// Call it once per hero: nothing here looks for components from an earlier call.
Game::Weapons::WeaponController* WeaponKit::Arm(GameObject& hero, GameObject& model,
                                                Game::Items::GameItem* universalSlotItem) {
    using Game::Weapons::WeaponSlotTypes;
    // The hand, and then the bones in AddFists, are checked before the hero gets a component, so a
    // skeleton that does not fit throws with the hero unchanged.
    Engine::Transform* hand = FindBone(model.transform(), "mixamorig:RightHand");
    if (!hand) throw Engine::Error(fmt::format("{} has no right hand to hold weapons", model.name()));
    GameObject* fists = AddFists(model);
    auto* weapons = hero.AddComponent<Game::Weapons::WeaponController>();
    weapons->AudioSource = hero.AddComponent<Engine::AudioSource>();
    // The order matters: the code below reaches slot 0 for the fists and slot 5, the universal
    // one, by number.
    const WeaponSlotTypes layout[] = {WeaponSlotTypes::None,  WeaponSlotTypes::Melee, WeaponSlotTypes::Additional,
                                      WeaponSlotTypes::Main,  WeaponSlotTypes::Heavy, WeaponSlotTypes::Universal};
    for (WeaponSlotTypes type : layout) {
        Game::Weapons::WeaponSlot slot;
        slot.WeaponSlotType = type;
        GameObject* placeholder = GameObject::Create(fmt::format("WeaponSlot{}", weapons->WeaponSet.SlotCount()), hand);
        // In the bind pose the right arm points along the figure's +X: the weapon follows the arm.
        placeholder->transform()->SetRotation(model.transform()->rotation() * Engine::Quaternion::Euler(0, 90, 0));
        // Moves the grip 0.08 from the wrist along the arm, into the palm. Both placement and
        // rotation are taken from the model as it stands now, so Arm has to run while it is still
        // in the bind pose; afterwards the point follows the hand as its child.
        placeholder->transform()->SetPosition(hand->position() + model.transform()->right() * 0.08f);
        slot.Placeholder = placeholder;
        weapons->WeaponSet.Slots.push_back(slot);
    }
    auto* fistWeapon = fists->GetComponent<MeleeWeapon>();
    weapons->WeaponSet.Slots[0].WeaponPrefab = fistWeapon;
    // The fists already exist on the model, so the same component serves as prefab and as
    // instance.
    weapons->WeaponSet.Slots[0].WeaponInstance = fistWeapon;
    // Ties the universal slot to the item the caller passed; the pointer is stored as given,
    // without a check.
    weapons->WeaponSet.Slots[5].BuyToUnlock = universalSlotItem;
    return weapons;
}

}  // namespace Content::Weapons
