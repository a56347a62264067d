#pragma once
// The hero's super powers and magic axe as the editor authored them.
//
// Templates (registered by Register): "PowerBlast" (the powers' damaging explosion), "PowerStayingBlast" (the
// power-1 pulse's blast that stays put), "PowerStartFx", "PowerEndFx", "PowerAuraFx", "PowerUpFx",
// "PowerChargeFx" (glows and bursts), "PowerBall" (power 3's ball, SP_SBHandler), "PowerFireBall" (the
// fireballs, Sp_fireBHandler), "PowerBigBang" (power 2's big slow ball), "PowerBeam" (power 4's beam line),
// "PowerUpGrenade" (the grenade power-up's thrown ball, ThrowObjectCollision), "PowerUpWaveRing" (the wave's ring).
//
// On the hero (Build): SP_AllEffects with its aura, spawn point, beam start, beam line, beam end visuals,
// sprint dust and the disabled SP_VomDamage "PowerDamage"; SP_Vom, SP_KKPower and Sp_fireBAttack with their
// hand effects on the figure's hand bones and their spawn point; and the axe: "Axe" in the right hand at
// "axePlaceHolder" (children glow, catch, trail effect, trail, then its model), its body with one box collider
// on its own object (so continuous collision holds at throwing speed), Aws, and "curvePoint" above his right
// shoulder; ThrowController wiring them; the power-ups: RuvoBodyRefs with "ThrowablePos", "PowerVFX" with the laser's
// line and end glows, and "PowerUps" with Lazer_PowerUp, Grenade_PowerUp, Wave_PowerUp and Thunder_PowerUp (in the
// manager's index order). The clips that call their events are in the hero's controller (layer
// "Powers").
namespace Engine {
class GameObject;
}

namespace Content::Hero {

class HeroPowerKit {
public:
    static constexpr const char* kBlast = "PowerBlast";
    static constexpr const char* kStayingBlast = "PowerStayingBlast";
    static constexpr const char* kBall = "PowerBall";
    static constexpr const char* kFireBall = "PowerFireBall";
    static constexpr const char* kBigBang = "PowerBigBang";
    static constexpr const char* kBeam = "PowerBeam";
    static constexpr const char* kPowerUpGrenade = "PowerUpGrenade";
    static constexpr const char* kPowerUpWaveRing = "PowerUpWaveRing";

    static void Register();
    // root is the hero's object, model his figure.
    static void Build(Engine::GameObject& root, Engine::GameObject& model);
};

}  // namespace Content::Hero
