#include "game/hero/Hero.h"
#include "game/quests/Hub.h"
#include "game/quests/Inner.h"
