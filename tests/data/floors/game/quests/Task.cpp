#include "game/quests/Inner.h"
#include "game/hero/Hero.h"
#include "game/interface/menus/Menu.h"
