#pragma once
// The quests' own record.
