#include "game/city/npc/BaseStatusNPC.h"

#include "game/city/npc/BaseNPC.h"

void BaseStatusNPC::OnStatusAlarm(HitEntity* disturber) {
    if (!disturber) return;
    if (Game::Enemy::BaseNPC* npc = BaseNPC.Get()) npc->OnAlarm(disturber);
}
