/*
 * Builds the game's quests in code: rows of quest data are collected, turned into Qwest objects
 * with linked tasks, joined into trees and returned as one flat list. Small helpers each make one
 * kind of task and hand it back as a BaseTask, so Talk and Bonus can wrap their results, while
 * Laps and Join produce and merge whole task lists. Build chains a row's tasks in both directions
 * and moves them into the quest. The trees are wired last and by row number, so the order in which
 * rows are added, the jump calls included, is part of the data.
 */
#include "game/quests/MissionsV.h"

#include "game/hero/damage/Faction.h"
#include "game/missions/ArenaTutorial.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestTasks.h"
#include "game/quests/story/Dialog.h"
#include "game/vehicles/VehicleList.h"
#include "game/vehicles/VehicleType.h"

#include "engine/math/Vector3.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace Game::GlobalComponent::Qwest {

namespace {

using Engine::Vector3;
using Game::Character::CharacterController::Faction;
using Game::DialogSystem::Dialog;
using Game::Missions::ArenaTutorial;
using Game::Vehicle::VehicleList;
using Game::Vehicle::VehicleType;
using Tasks = std::vector<std::shared_ptr<BaseTask>>;

// The city's streets cross every 100 m from -450 to 450 on both axes; a place is a crossing (west-east index,
// south-north index) or a point on the street between two, so every point lies on the road.
Vector3 J(float ns, float ew, float dx = 0.0f, float dz = 0.0f) {
    // Index 0 lies at -450 and index 9 at 450, so J(7, 7) is (250, 0, 250) and J(7, 6.5) is (250,
    // 0, 200), halfway along a block. dx and dz are metres added afterwards. The height of 0 is
    // what Pavement later takes as a sign that the point is on the road.
    return {-450.0f + 100.0f * ns + dx, 0.0f, -450.0f + 100.0f * ew + dz};
}

// Where the hero goes on foot: a point given on the road moves onto the pavement at its north-east corner, out
// of the traffic (points above the road, like the plaza's, stay).
Vector3 Pavement(const Vector3& at) { return at.y > 0.0f ? at : at + Vector3(5.0f, 0.15f, 5.0f); }

// The story's places. Tommy keeps his corner of the plaza where the hero arrives in the city.
const Vector3 kPlaza{-108.0f, 0.15f, -216.0f};
// The height of 0.15 keeps Pavement from moving the plaza points. With a height of 0 they would
// shift by 5 m on both axes.
const Vector3 kTommy{-94.0f, 0.15f, -198.0f};
const Vector3 kTommyDoor{-108.0f, 0.15f, -208.0f};
const Vector3 kRopeStart{-106.0f, 0.15f, -202.0f};
// The places made with J have height 0, so they serve both uses: a drive goes to the crossing
// (250, 0, 250) itself, a walk to the corner beside it at (255, 0.15, 255).
const Vector3 kChinatown = J(7.0f, 7.0f);
const Vector3 kTrashCans = J(7.0f, 6.5f);
const Vector3 kMafia = J(2.0f, 7.0f);
const Vector3 kMilitaryBase = J(8.0f, 0.5f);
const Vector3 kOurBase = J(6.0f, 3.0f);
const Vector3 kPoliceStation = J(1.5f, 8.0f);
const Vector3 kNick = J(3.0f, 4.0f);
const Vector3 kSouthBeach = J(4.0f, 0.0f);
const Vector3 kSouthWesternBeach = J(0.0f, 0.0f);
const Vector3 kEasternBeach = J(9.0f, 5.0f);
const Vector3 kSmith = J(5.0f, 2.0f);
const Vector3 kGangsters = J(2.0f, 3.0f);
const Vector3 kBabu = J(3.0f, 5.0f);
const Vector3 kDiesel = J(5.0f, 3.0f);
const Vector3 kLee = J(6.0f, 6.0f);
const Vector3 kBike = J(6.0f, 8.0f);
const Vector3 kSnake = J(8.0f, 8.0f);
const Vector3 kPizzeria = J(3.0f, 3.0f);
// Before the arena's gate, south-west of the hero's start on the plaza.
const Vector3 kArena{-106.5f, 0.15f, -224.0f};
const Vector3 kRaceStart = J(5.0f, 6.0f);

// A dialog record: a name and its lines (speaker, text).
std::string Say(const char* name, std::initializer_list<std::pair<const char*, const char*>> lines) {
    // Tasks and quests hold their dialogs as text, so the record is turned into JSON right here.
    // The lines keep the order in which they are given.
    Dialog dialog;
    dialog.DialogName = name;
    for (const auto& [actor, text] : lines) dialog.Replics.push_back({actor, text});
    return dialog.ToJson();
}

// Returns the concrete type, so a helper can set the fields of that class before the pointer
// becomes a BaseTask.
template <typename Task>
std::shared_ptr<Task> Make(const char* text) {
    return std::make_shared<Task>(text);
}

// Sets both dialogs, so leaving out the end text also replaces one set earlier. The same task
// comes back, which lets calls nest, as in Bonus(Talk(Drive(...), start, end), 60).
std::shared_ptr<BaseTask> Talk(std::shared_ptr<BaseTask> task, std::string start, std::string end = {}) {
    task->DialogData = std::move(start);
    task->EndDialogData = std::move(end);
    return task;
}

// Sets the task's own extra time and does not touch the quest's timer; that comes from the row. A
// second call on one task replaces the first value and does not add to it.
std::shared_ptr<BaseTask> Bonus(std::shared_ptr<BaseTask> task, float seconds) {
    task->AdditionalTimer = seconds;
    return task;
}

// For walking: the point goes through Pavement, so kNick at (-150, 0, -50) is reached at (-145,
// 0.15, -45). The radius is stored as an addition and is 0 unless the caller widens the spot.
std::shared_ptr<BaseTask> Reach(const char* text, const Vector3& at, float radius = 0.0f) {
    auto task = Make<ReachPointTask>(text);
    task->PointPosition = Pavement(at);
    task->AdditionalPointRadius = radius;
    return task;
}

// For vehicles: the point stays on the road, unlike in Reach. The defaults ask for a car of no
// particular model; a quest about one model has to pass it in each of its steps, since nothing is
// carried over from the Steal before.
std::shared_ptr<BaseTask> Drive(const char* text, const Vector3& at, float radius, VehicleType kind = VehicleType::Car,
                                VehicleList model = VehicleList::None) {
    auto task = Make<DriveToPointTask>(text);
    task->PointPosition = at;
    task->PointRadius = radius;
    task->VehicleType = kind;
    task->SpecificVehicleName = model;
    return task;
}

// The marks argument is the number of visual marks, 2 unless given; the copter quest passes 1.
std::shared_ptr<BaseTask> Steal(const char* text, VehicleType kind = VehicleType::Car, VehicleList model = VehicleList::None,
                                int marks = 2) {
    auto task = Make<StealAVehicleTask>(text);
    task->VehicleType = kind;
    task->SpecificVehicleName = model;
    task->countVisualMarks = marks;
    task->markVisualType = "Enter";
    return task;
}

// Takes its point as it is, like Drive, so giving both the same place and radius makes the vehicle
// stop where it is to be left. Range is fixed at 10 and is a separate field from the radius.
std::shared_ptr<BaseTask> Leave(const char* text, const Vector3& at, float radius, VehicleType kind = VehicleType::Car,
                                VehicleList model = VehicleList::None) {
    auto task = Make<LeaveACarAtPointTask>(text);
    task->PointPosition = at;
    task->PointRadius = radius;
    task->VehicleType = kind;
    task->SpecificVehicleName = model;
    task->Range = 10.0f;
    return task;
}

// The weapon is an item number such as kRifle, the same kind of number a row uses for its item
// reward.
std::shared_ptr<BaseTask> Massacre(const char* text, int weapon, int victims) {
    auto task = Make<MassacreTask>(text);
    task->WeaponItemID = weapon;
    task->RequiredVictimsCount = victims;
    task->MarksTypeNPC = "Kill";
    task->MarksCount = 5;
    return task;
}

// The count is the number of pickups to collect, of the given kind and tied to the given faction.
// The marks stay at 2 whatever the count is.
std::shared_ptr<BaseTask> Collect(const char* text, int count, QwestPickupType pickup, Faction faction) {
    auto task = Make<CollectItemsTask>(text);
    task->InitialCountToCollect = count;
    task->PickupType = pickup;
    task->TargetFaction = faction;
    task->MarksCount = 2;
    task->MarksTypeNPC = "Kill";
    task->MarksTypePickUp = "Pickup";
    return task;
}

std::shared_ptr<BaseTask> Arena(const char* text, ArenaTutorial::TutorialState state) {
    auto task = Make<ArenaTutorialTask>(text);
    task->State = state;
    return task;
}

// count drives round the crossings of a rectangle from its south-west corner (w by h crossings), the radius
// cycling between low and high.
Tasks Laps(const char* text, float ns, float ew, int w, int h, int count, float low, float high) {
    // Each side adds its first corner and leaves its last to the next side, so no crossing appears
    // twice and the ring has 2 * (w + h) entries. For ns 6, ew 2, w 2, h 2 it runs (6,2) (7,2)
    // (8,2) (8,3) (8,4) (7,4) (6,4) (6,3). At least one of w and h must be above zero, or the
    // modulo below divides by zero.
    std::vector<Vector3> ring;
    for (int i = 0; i < w; ++i) ring.push_back(J(ns + static_cast<float>(i), ew));
    for (int i = 0; i < h; ++i) ring.push_back(J(ns + static_cast<float>(w), ew + static_cast<float>(i)));
    for (int i = 0; i < w; ++i) ring.push_back(J(ns + static_cast<float>(w - i), ew + static_cast<float>(h)));
    for (int i = 0; i < h; ++i) ring.push_back(J(ns, ew + static_cast<float>(h - i)));
    Tasks tasks;
    // Both ends count: 2 to 6 gives a span of 5 and the radii 2, 3, 4, 5, 6, 2, 3 and so on. high
    // must not be below low, because a span of 0 would be a division by zero in the loop. The
    // index there starts one past the corner, since the driver already stands at the corner when
    // the laps begin.
    const int span = static_cast<int>(high - low) + 1;
    for (int i = 0; i < count; ++i)
        tasks.push_back(Drive(text, ring[static_cast<std::size_t>(i + 1) % ring.size()], low + static_cast<float>(i % span)));
    return tasks;
}

// Copies the shared pointers and not the tasks, so the joined list refers to the same objects in
// the order of the parts.
Tasks Join(std::initializer_list<Tasks> parts) {
    Tasks all;
    for (const Tasks& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The rows below are filled by position, so the order of these fields matters. Neighbours of one
// type, such as experience and money, could be swapped without the compiler noticing.
struct Row {
    const char* name;
    const char* title;
    float timer;
    int experience;
    int money;
    bool gems;
    int item;
    int mark;
    Vector3 start;
    std::string startDialog;
    std::string endDialog;
    Tasks tasks;
};

// Links neighbours first, while row.tasks still holds them; the move below empties it. The links
// are plain pointers to heap objects, so they stay valid when the vector moves, and the quest's
// list keeps the tasks alive. Starting at 1 lets lists of no or one task pass without any link.
std::shared_ptr<Qwest> Build(Row row) {
    for (std::size_t i = 1; i < row.tasks.size(); ++i) {
        row.tasks[i - 1]->NextTask = row.tasks[i].get();
        row.tasks[i]->PrevTask = row.tasks[i - 1].get();
    }
    auto qwest = std::make_shared<Qwest>(std::move(row.tasks));
    qwest->Name = row.name;
    qwest->QwestTitle = row.title;
    qwest->Rewards = std::make_shared<UniversalReward>();
    qwest->Rewards->ExperienceReward = row.experience;
    qwest->Rewards->MoneyReward = row.money;
    qwest->Rewards->RewardInGems = row.gems;
    qwest->Rewards->ItemRewardID = row.item;
    qwest->ShowQwestCompletePanel = true;
    qwest->TimerValue = row.timer;
    qwest->RepeatableQuest = false;
    qwest->MMMarkId = row.mark;
    // Start points are reached on foot, so road points move to the corner: kDiesel at (50, 0,
    // -150) starts at (55, 0.15, -145). Starts given from kTommy have a height and stay where they
    // are.
    qwest->StartPosition = Pavement(row.start);
    qwest->AdditionalStartPointRadius = 0.0f;
    qwest->StartDialog = std::move(row.startDialog);
    qwest->EndDialog = std::move(row.endDialog);
    return qwest;
}

// Item numbers, used in two roles. The rifle is the reward of "Break down mafia" and the weapon
// asked for in the quest after it; the laser gun is the reward of the third massacre line and the
// weapon of the fourth.
constexpr int kRifle = -168118;
constexpr int kLaserGun = -1488988;
constexpr int kJacket = -10560604;
constexpr int kPack = 30;

}  // namespace

std::vector<std::shared_ptr<Qwest>> MissionsV::GetNewLevels() {
    using S = ArenaTutorial::TutorialState;
    const VehicleType Car = VehicleType::Car;

    // Lines said more than once.
    const std::string getCar = Say("12", {{"Diesel", "Take any car you like. Nobody races on foot."}});
    const std::string go = Say("12", {{"Diesel", "Three, two, one... Go!"}});
    const std::string massacreDone = Say("Smith_1", {{"Mr Smith", "Enough. The rifle goes back to me. Come for your money."}});
    const std::string landAhead = Say("Louis_11", {{"Louis", "See the roof ahead? Full throttle and jump."}});
    const std::string landed = Say("Louis_11", {{"Louis", "What a landing! You are a natural."}});
    const std::string carLeft = Say("Lee_2", {{"Lee", "Leave it here. My guys will take it from there."}});

    // One race task stands in all four race quests.
    auto race = Make<RaceTask>("Get to the point");
    // Sharing works only because each race quest has this one task. Build then sets no links on
    // it; with a second task in the lists, every Build would overwrite the links of the quest
    // before.
    race->RaceNumber = 0;
    race->DialogData = Say("Racer_1", {{"Max", "The track is open. Show me what you have."}});

    std::vector<Row> rows;
    // Four quests with the same start and reward, told apart by name. The names have to differ
    // between all rows, while titles may repeat, as "REAL RACE" does here.
    rows.push_back({"REALRACE", "Race", 0, 1500, 500, false, 0, 3, kRaceStart,
                    Say("Racer_0", {{"Max", "Hey! Fancy a real race? The grid is right here."}, {"You", "Why not."}}), "", {race}});
    rows.push_back({"REALRACE2", "REAL RACE", 0, 1500, 500, false, 0, 3, kRaceStart,
                    Say("Racer_2", {{"Max", "Beginner's luck. Again?"}}), "", {race}});
    rows.push_back({"REALRACE3", "REAL RACE", 0, 1500, 500, false, 0, 3, kRaceStart,
                    Say("Racer_3", {{"Max", "Fine, you can drive. One more, for real money."}}), "", {race}});
    rows.push_back({"REALRACE4", "REAL RACE", 0, 1500, 500, false, 0, 3, kRaceStart,
                    Say("Racer_4", {{"Max", "Last one. Winner takes the street."}}), "", {race}});

    // Row 5, the root of the main story. Both walks use plaza points, which keep their exact
    // coordinates.
    rows.push_back({"Start", "Start Working", 0, 500, 30, false, 0, 1, kPlaza,
                    Say("Tommy_0", {{"--", "A new city, an empty wallet."}, {"You", "Tommy said he had work for me."}}),
                    "",
                    {Talk(Reach("Go to Tommy", kTommy), Say("Tommy_1", {{"You", "Tommy waits at the corner."}}),
                          Say("Tommy_2", {{"Tommy", "There you are! Come closer, we need to talk."}})),
                     Talk(Reach("Talk with Tommy", kTommyDoor), Say("Tommy_3", {{"Tommy", "Over here, by the door."}}),
                          Say("Tommy_4", {{"Tommy", "I hear you can climb like a cat."}, {"You", "Something like that."},
                                          {"Tommy", "Prove it. Then we talk business."}}))}});

    // Timed by the row itself: 210 for all four points together, with no bonus on any of them. The
    // first three are crossings, touched at (-45, -145), (-45, -245) and (-145, -245) once moved
    // to the pavement; the last is the start again.
    rows.push_back({"Jumping testing", "Rope Practice", 210, 1000, 0, false, 0, 1, kRopeStart,
                    Say("Tommy_5", {{"Tommy", "Use your rope. Touch four points before the clock runs out."}}), "",
                    {Talk(Reach("Go to the point", J(4, 3)), Say("Tommy_6", {{"Tommy", "First one, the north-east crossing."}})),
                     Talk(Reach("Go to the point", J(4, 2)), Say("Tommy_7", {{"Tommy", "Now south, by the river. Swing!"}})),
                     Talk(Reach("Go to the point", J(3, 2)), Say("Tommy_8", {{"Tommy", "West, over the roofs."}})),
                     Talk(Reach("Go to the point", kRopeStart), Say("Tommy_9", {{"Tommy", "And back to me."}}),
                          Say("Tommy_10", {{"Tommy", "Not bad at all. I have three friends who need a man like you."}}))}});

    // Tommy's next quests start 20, 30 and 40 m west of him, so their start points do not fall on
    // one another or on his own spot.
    rows.push_back({"First Blood", "First shooting", 0, 2000, 0, false, 0, 1, kTommy + Vector3(-20, 0, 0),
                    Say("Tommy_11", {{"Tommy", "The Yakuza sell their stuff in my streets."}, {"Tommy", "Take it from them."}}), "",
                    {Talk(Reach("Go to the Chinatown", kChinatown), Say("Tommy_12", {{"Tommy", "Chinatown. Look for the dealers."}}),
                          Say("You_1", {{"You", "Lanterns, noodles and men with guns. Found it."}})),
                     Talk(Collect("Kill dealers, pick up drugs", 4, QwestPickupType::Drug, Faction::Yakuza),
                          Say("Tommy_13", {{"Tommy", "Four packs. Do not come back with less."}}),
                          Say("You_2", {{"You", "Four packs. They will not sell these."}})),
                     Talk(Reach("Go to the point to trash cans", kTrashCans), Say("Tommy_14", {{"Tommy", "Dump them in the trash by the alley."}})),
                     Talk(Reach("Go back to Tommy", kTommy), Say("Tommy_15", {{"Tommy", "Come back, I owe you a drink."}}),
                          Say("Tommy_16", {{"Tommy", "The Yakuza will remember your face. Good."}}))}});

    // The search ends within a wider spot, 7 instead of the default 0. The single case is tied to
    // the Boss faction, unlike the dealers' packs in the quest before.
    rows.push_back({"Break down mafia", "Break down mafia", 0, 8000, 3000, false, kRifle, 1, kTommy + Vector3(-30, 0, 0),
                    Say("Tommy_17", {{"Tommy", "The mafia boss thinks he owns the west side."}, {"You", "Not for long."}}),
                    Say("Tommy_18", {{"Tommy", "The boss is done. Keep the rifle, you earned it."}}),
                    {Talk(Reach("Find mafia", kMafia, 7), Say("Tommy_19", {{"Tommy", "They meet at the west crossing."}}),
                          Say("You_3", {{"You", "Suits and a black case. That is them."}})),
                     Talk(Collect("Kill mafia and loot", 1, QwestPickupType::Case, Faction::Boss),
                          Say("Tommy_20", {{"Tommy", "The boss carries the case. Take it."}}),
                          Say("You_4", {{"You", "Got the case."}})),
                     Talk(Reach("Go back to Tommy", kTommy), Say("Tommy_21", {{"Tommy", "Bring the case to me."}}))}});

    // The vehicle kind has to be given in all three copter steps, because Drive and Leave would
    // otherwise ask for a car. Flight and landing share kOurBase and the radius 8. The 500 is paid
    // in gems, as the flag after it says.
    rows.push_back({"Massacre 1", "SABOTAGE", 0, 15000, 500, true, 0, 1, kTommy + Vector3(-40, 0, 0),
                    Say("Tommy_22", {{"Tommy", "The army keeps a copter at their base. I want it."}}),
                    Say("Tommy_23", {{"Tommy", "A copter of my own! You are a madman. I love it."}}),
                    {Talk(Reach("Get to the military base", kMilitaryBase), Say("Tommy_24", {{"Tommy", "The base is in the south-east, past the river."}}),
                          Say("You_5", {{"You", "Fences, towers, soldiers. Here we go."}})),
                     Talk(Massacre("AK-74 massacre", kRifle, 3), Say("Tommy_25", {{"Tommy", "Take out the guards with the rifle."}}),
                          Say("You_6", {{"You", "The way to the pad is clear."}})),
                     Talk(Steal("Get the copter", VehicleType::Copter, VehicleList::None, 1), Say("Tommy_26", {{"Tommy", "Get in the copter!"}})),
                     Talk(Drive("Fly to our base", kOurBase, 8, VehicleType::Copter), Say("Tommy_27", {{"Tommy", "Fly to our base, I will wait."}})),
                     Talk(Leave("Leave the copter", kOurBase, 8, VehicleType::Copter), Say("Tommy_28", {{"Tommy", "Set her down and get out."}}),
                          Say("Tommy_29", {{"Tommy", "Perfect. Nobody saw a thing."}}))}});

    // The timer of 120 belongs to the whole quest, and the massacre carries another 120 of its own
    // through Bonus, which wraps the finished Talk result.
    rows.push_back({"Massacre 2", "Serious Nick", 120, 20000, 5000, false, 0, 1, kNick,
                    Say("Nick_0", {{"Nick", "The police took my brother. Make them pay."}, {"You", "Show me the station."}}), "",
                    {Talk(Reach("Go to the big police station", kPoliceStation), Say("Nick_1", {{"Nick", "The big station, west of here."}})),
                     Bonus(Talk(Massacre("AK-74 massacre", kRifle, 15), Say("Nick_2", {{"Nick", "Fifteen of them. Go!"}}), massacreDone), 120),
                     Reach("Back for the price", kNick)}});

    // The Smith quests share one pattern: walk to a beach, shoot a number of victims, return to
    // kSmith. Start and last step both pass through Pavement and so meet at the same spot, (55,
    // 0.15, -245).
    rows.push_back({"Massacres from Mr Smith", "Massacre line 1", 360, 15000, 15000, false, 0, 2, kSmith,
                    Say("Smith_0", {{"Mr Smith", "I am told you are good with a rifle."}, {"Mr Smith", "The south beach. Clear it."}}), "",
                    {Talk(Reach("Go to the South beach", kSouthBeach), Say("Smith_2", {{"Mr Smith", "Go down to the south beach."}})),
                     Talk(Massacre("AK-74 shooting", kRifle, 10), Say("Smith_3", {{"Mr Smith", "Ten. No witnesses."}}), massacreDone),
                     Reach("Back for the price", kSmith)}});
    rows.push_back({"Massacre line 2 (2)", "Massacre line 2", 300, 15000, 15000, false, 0, 2, kSmith,
                    Say("Smith_4", {{"Mr Smith", "Again. The southwestern beach this time."}}), "",
                    {Talk(Reach("Go to the Southwestern beach", kSouthWesternBeach), Say("Smith_5", {{"Mr Smith", "Southwest, by the water."}})),
                     Talk(Massacre("AK-74 shooting", kRifle, 10), Say("Smith_6", {{"Mr Smith", "Ten more."}}), massacreDone),
                     Reach("Back for the price", kSmith)}});
    // Pays 200 in gems and hands over the laser gun, which the next row needs for its massacre.
    // The two must stay in this order in the tree.
    rows.push_back({"Massacre line 2 (3)", "Massacre line 3", 300, 20000, 200, true, kLaserGun, 2, kSmith,
                    Say("Smith_7", {{"Mr Smith", "The eastern beach. Fifteen, and you get a new toy."}}), "",
                    {Talk(Reach("Go to the Eastern beach", kEasternBeach), Say("Smith_8", {{"Mr Smith", "East, all the way to the sea."}})),
                     Talk(Massacre("AK-74 shooting", kRifle, 15), Say("Smith_9", {{"Mr Smith", "Fifteen."}}), massacreDone),
                     Reach("Back for the price", kSmith)}});
    // The beach point is moved 20 m north of the one used before. Its height is still 0, so the
    // pavement shift applies as well and the walk ends at (455, 0.15, 75).
    rows.push_back({"Massacre line 2 (4)", "Massacre line 4", 300, 25000, 25000, false, 0, 2, kSmith,
                    Say("Smith_10", {{"Mr Smith", "One last hunt. Use the laser gun."}}), "",
                    {Talk(Reach("Go to the Eastern beach", kEasternBeach + Vector3(0, 0, 20)), Say("Smith_11", {{"Mr Smith", "Back to the eastern beach."}})),
                     Talk(Massacre("Final manhunt with Lazergun", kLaserGun, 20), Say("Smith_12", {{"Mr Smith", "Twenty. Make it shine."}}), massacreDone),
                     Reach("Back for the price", kSmith)}});

    // The gem flag has no amount to act on here, as the money is 0; what the quest hands over is
    // experience and the jacket. The walk to the gangsters ends within a radius of 4.
    rows.push_back({"Help to Babu", "Help to Curtis", 0, 2000, 0, true, kJacket, 6, kBabu,
                    Say("Babu_0", {{"Curtis", "The gang pushes drugs at my kids' school."}, {"You", "I will talk to them."}}),
                    Say("Babu_1", {{"Curtis", "Thank you, friend. Take this jacket, it suits you."}}),
                    {Talk(Reach("Find the gangsters", kGangsters, 4), Say("Babu_2", {{"Curtis", "They hang around the south-west corner."}}),
                          Say("You_7", {{"You", "Three of them, and they have seen me."}})),
                     Talk(Collect("Kill dealers", 3, QwestPickupType::Drug, Faction::Gang), Say("Babu_3", {{"Curtis", "Take their drugs."}}),
                          Say("You_8", {{"You", "That is all of it."}})),
                     Talk(Reach("Go to the point", J(2, 4)), Say("Babu_4", {{"Curtis", "Burn it behind the garages."}})),
                     Talk(Reach("Back to Babu", kBabu), Say("Babu_5", {{"Curtis", "Come back to me."}}),
                          Say("Babu_6", {{"Curtis", "The kids are safe now."}}))}});

    // The route closes on itself. The two drives lead to (5,2) and (6,2), then Laps starts one
    // crossing on, at (7,2), and its seven drives end at (6,3), one block east of Diesel at (5,3).
    // The radii run 2, 3, 4, 5, 6, 2, 3.
    rows.push_back({"Streetracing", "Illegal races", 90, 1500, 500, false, 0, 3, kDiesel,
                    Say("Diesel_0", {{"Diesel", "You want to race with us? Beat the clock first."}}),
                    Say("Diesel_1", {{"Diesel", "Respect. You are in the club."}}),
                    Join({{Talk(Steal("Get a car"), getCar),
                           Bonus(Talk(Drive("Drive to start", J(5, 2), 6), Say("Diesel_2", {{"Diesel", "The start is one block south."}}), go), 60),
                           Bonus(Talk(Drive("Drive to the point", J(6, 2), 2), Say("Diesel_3", {{"Diesel", "Follow the points."}})), 60)},
                          Laps("Drive to point", 6, 2, 2, 2, 7, 2, 6),
                          {Talk(Drive("Drive back to Diesel", kDiesel, 4), Say("Diesel_4", {{"Diesel", "Now back to me."}}),
                                Say("Diesel_5", {{"Diesel", "Good time."}}))}})});

    // All points have the south-north index 6, so the track is a straight line east, from x -150
    // over 50 and 150 to 250.
    rows.push_back({"Race 2", "Drag race", 120, 1500, 750, false, 0, 3, kDiesel + Vector3(0, 0, 10),
                    Say("Diesel_6", {{"Diesel", "A drag race. Straight and fast."}}), "",
                    Join({{Talk(Steal("Get a car"), getCar),
                           Bonus(Talk(Drive("Drive to start", J(3, 6), 4), Say("Diesel_7", {{"Diesel", "Line up at the west end."}}), go), 40),
                           Talk(Drive("Drive to the point", J(5, 6), 3), Say("Diesel_8", {{"Diesel", "Floor it!"}}))},
                          {Drive("Drive to point", J(6, 6), 3), Drive("Drive to point", J(7, 6), 4)}})});

    // A 3 by 3 rectangle has 12 crossings, so 18 drives make one and a half laps. The last one
    // uses entry 18 % 12 = 6, the far corner (4,5), and the finish brings the driver back to the
    // start at (1,2).
    rows.push_back({"Race 3", "Vice drifting", 30, 2500, 1000, false, 0, 3, kDiesel + Vector3(0, 0, 20),
                    Say("Diesel_9", {{"Diesel", "Drifting. Keep it sideways and keep it quick."}}),
                    Say("Diesel_10", {{"Diesel", "Smoke everywhere. Beautiful."}}),
                    Join({{Talk(Steal("Get a car"), getCar),
                           Bonus(Talk(Drive("Drive to start", J(1, 2), 6), Say("Diesel_11", {{"Diesel", "The start is out west."}}), go), 60),
                           Bonus(Talk(Drive("Drive to point", J(2, 2), 2), Say("Diesel_12", {{"Diesel", "Every point adds time."}})), 60)},
                          Laps("Drive to point", 1, 2, 3, 3, 18, 2, 6),
                          {Talk(Drive("Drive to finish", J(1, 2), 5), Say("Diesel_13", {{"Diesel", "Bring it home."}}),
                                Say("Diesel_14", {{"Diesel", "Done. Not a scratch?"}}))}})});

    // Twelve drives on a ring of eight are one and a half laps, so the race ends at entry 12 % 8 =
    // 4, the crossing (6,8), and has no separate finish. The radii cycle through 2, 3 and 4.
    rows.push_back({"Race 4", "Streetrace 4.0", 0, 4000, 1500, false, kPack, 3, kDiesel + Vector3(0, 0, 30),
                    Say("Diesel_15", {{"Diesel", "Twelve points through downtown. No clock, just style."}}),
                    Say("Diesel_16", {{"Diesel", "Take this pack, you will need it."}}),
                    Join({{Talk(Steal("Get a car"), getCar),
                           Talk(Drive("Drive to start point", J(4, 6), 4), Say("Diesel_17", {{"Diesel", "Start at the north crossing."}}), go)},
                          Laps("Drive to point", 4, 6, 2, 2, 12, 2, 4)})});

    // The ring reaches up to (8,9), the northern edge of the streets, so moving this race further
    // north would leave the grid. The 18 drives are two laps and two more crossings, ending at
    // (8,7) before the finish at (6,7).
    rows.push_back({"Race 5", "Final race", 30, 6000, 3000, false, 0, 3, kDiesel + Vector3(0, 0, 40),
                    Say("Diesel_18", {{"Diesel", "The final. Beat this and you own the streets."}}),
                    Say("Diesel_19", {{"Diesel", "The king of the streets!"}}),
                    Join({{Talk(Steal("Get a car"), getCar),
                           Bonus(Talk(Drive("Drive to start", J(6, 7), 6), Say("Diesel_20", {{"Diesel", "Start on the east side."}}), go), 60),
                           Bonus(Talk(Drive("Drive to point", J(7, 7), 2), Say("Diesel_21", {{"Diesel", "Do not miss one."}})), 60)},
                          Laps("Drive to point", 6, 7, 2, 2, 18, 2, 6),
                          {Talk(Drive("Drive to finish", J(6, 7), 5), Say("Diesel_22", {{"Diesel", "Cross the line!"}}),
                                Say("Diesel_23", {{"Diesel", "Unbelievable."}}))}})});

    // The landing has a radius of 15 against 3 and 4 on the way there, which leaves room for an
    // inexact jump. The last step is on foot and returns to the quest's own start point.
    rows.push_back({"Jumping", "Jump around", 20, 2000, 700, false, 0, 4, kDiesel + Vector3(10, 0, 0),
                    Say("Louis_0", {{"Louis", "Diesel says you race. Can you fly?"}}),
                    Say("Louis_1", {{"Louis", "You flew! Come back for more."}}),
                    {Talk(Steal("Get a car"), getCar),
                     Bonus(Talk(Drive("Drive to start", J(7, 3), 4), Say("Louis_2", {{"Louis", "Meet me at the ramp."}}), go), 30),
                     Bonus(Talk(Drive("Drive to the point", J(7, 4), 3), Say("Louis_3", {{"Louis", "Speed up, the ramp is ahead."}})), 90),
                     Drive("Drive to point", J(8, 4), 4),
                     Talk(Drive("Land here", J(8, 5), 15), Say("Louis_4", {{"Louis", "Land on the crossing."}}),
                          Say("Louis_5", {{"Louis", "Ha! Right on the spot."}})),
                     Talk(Reach("Go to the point to trash cans", kDiesel + Vector3(10, 0, 0)), Say("Louis_6", {{"Louis", "Walk back to where we met."}}),
                          Say("Louis_7", {{"Louis", "Drinks are on me."}}))}});

    // Adds one row for each call, since the later jumps differ only in place, radii and lines. The
    // route is one block east, one north, one east: for 2, 7 it is (2,7) (3,7) (3,8) (4,8). ns may
    // be at most 7 and ew at most 8 for the landing to stay on the grid.
    auto jump = [&](const char* name, float ns, float ew, float startRadius, float pointRadius, const char* startLine, const char* endLine,
                    bool startDialog, const char* toStart, const char* speedUp) {
        // The name is wrapped in std::string because == on two const char pointers would compare
        // addresses and not the text. Only "Jumping 2" gets 4000 experience, the other calls 3000.
        rows.push_back({name, "Jump around", 0, std::string(name) == "Jumping 2" ? 4000 : 3000, 1500, false, 0, 4,
                        J(ns, ew, 10, 0), startDialog ? Say("Louis_11", {{"Louis", startLine}}) : std::string(),
                        Say("Louis_12", {{"Louis", endLine}}),
                        {Talk(Steal("Get a car"), getCar),
                         Talk(Drive("Drive to start", J(ns, ew), startRadius), Say("Louis_13", {{"Louis", toStart}}), go),
                         Talk(Drive("Drive to the point", J(ns + 1, ew), 2), Say("Louis_14", {{"Louis", speedUp}})),
                         Drive("Get the point", J(ns + 1, ew + 1), pointRadius),
                         Talk(Drive("Land here", J(ns + 2, ew + 1), 20), landAhead, landed)}});
    };
    // The order of these calls fixes the row numbers 22, 23 and 24 used in the tree at the end.
    jump("Jumping 2", 2, 7, 4, 10, "Another ramp, bigger this time.", "Higher every time.", true, "The start is by the park.", "Gather speed.");
    jump("Jumping 3", 6, 1, 4, 10, "This one goes over the water.", "Dry feet. Well done.", true, "Start south of the river.", "Faster, the water is wide.");
    jump("Jumping 4", 1, 4, 3, 12, "", "The last jump. You are the best I have seen.", false, "Start on the west side.", "Do not brake now.");

    // Kind and model are repeated in the steal, the drive and the leave step, so all three ask for
    // the same motorbike. Without them the defaults would ask for any car.
    rows.push_back({"Car business", "Car business", 0, 500, 500, false, 0, 5, kLee,
                    Say("Lee_0", {{"Lee", "I buy cars. Bikes too. No questions."}}),
                    Say("Lee_1", {{"Lee", "Nice bike. There is more where that came from."}}),
                    {Talk(Reach("Go find the bike", kBike), Say("Lee_3", {{"Lee", "A crosser stands up north."}})),
                     Talk(Steal("Get this bike", VehicleType::Motorbike, VehicleList::MotoCrosser), Say("Lee_4", {{"Lee", "Take the bike."}})),
                     Talk(Drive("Drive back to Lee", kLee, 3, VehicleType::Motorbike, VehicleList::MotoCrosser), Say("Lee_5", {{"Lee", "Ride it back to me."}})),
                     Talk(Leave("Leave the bike", kLee, 3, VehicleType::Motorbike, VehicleList::MotoCrosser), Say("Lee_6", {{"Lee", "Park it and walk away."}}),
                          Say("Lee_7", {{"Lee", "Clean job."}}))}});
    // The first of the deliveries around Lee's place. This car goes 30 m north of kLee, to (150,
    // 0, 180); the later ones go south, east, west and, for the tank, 50 m south, so each has its
    // own spot.
    rows.push_back({"Steal a car 2", "Stealing Snake", 0, 1000, 1000, false, 0, 5, kLee + Vector3(0, 0, 10),
                    Say("Lee_8", {{"Lee", "A Steel Snake is parked in the north-east."}}), Say("Lee_9", {{"Lee", "A Snake! My client will be happy."}}),
                    {Talk(Reach("Go find the car", kSnake), Say("Lee_10", {{"Lee", "Go and look for it."}})),
                     Talk(Steal("Get this car", Car, VehicleList::SteelSnake), Say("Lee_11", {{"Lee", "That is the one."}})),
                     Drive("Drive to point", kLee + Vector3(0, 0, 30), 4, Car, VehicleList::SteelSnake),
                     Talk(Leave("Leave car", kLee + Vector3(0, 0, 30), 4, Car, VehicleList::SteelSnake), Say("Lee_12", {{"Lee", "Leave it by my garage."}}),
                          carLeft)}});
    rows.push_back({"Steal a car 2 (1)", "Stealing Z Bird", 0, 2000, 2000, false, 0, 5, kLee + Vector3(0, 0, 20),
                    Say("Lee_13", {{"Lee", "Now a Z Bird. Find one anywhere."}}), Say("Lee_14", {{"Lee", "Birds fly, they say."}}),
                    {Talk(Steal("Get Z Bird anywhere", Car, VehicleList::ZBird), Say("Lee_15", {{"Lee", "They drive around town."}})),
                     Drive("Drive to point", kLee + Vector3(0, 0, -30), 4, Car, VehicleList::ZBird),
                     Talk(Leave("Leave car", kLee + Vector3(0, 0, -30), 4, Car), "", carLeft)}});
    // This quest has no search on foot: it begins with the steal, so the model given there is all
    // that tells the task which car counts.
    rows.push_back({"Steal a car 3", "Stealing Limo", 0, 4000, 4000, false, 0, 5, kLee + Vector3(0, 0, 30),
                    Say("Lee_16", {{"Lee", "A client wants a limo. Any Longcarr will do."}}), "",
                    {Talk(Steal("Get any Limo on the streets", Car, VehicleList::Longcarr), Say("Lee_17", {{"Lee", "Look on the big streets."}})),
                     Drive("Drive to the point", kLee + Vector3(30, 0, 0), 3, Car, VehicleList::Longcarr),
                     Talk(Leave("Leave car", kLee + Vector3(30, 0, 0), 4, Car, VehicleList::Longcarr), "", carLeft)}});
    rows.push_back({"Steal a car 4", "Stealing sportcar", 0, 3000, 3000, false, 0, 5, kLee + Vector3(0, 0, 40),
                    Say("Lee_18", {{"Lee", "Now a Cervo. Fast and red."}}), "",
                    {Talk(Steal("Get the car anywhere", Car, VehicleList::Cervo), Say("Lee_19", {{"Lee", "Catch one if you can."}})),
                     Drive("Drive to point", kLee + Vector3(-30, 0, 0), 4, Car, VehicleList::Cervo),
                     Leave("Leave car", kLee + Vector3(-30, 0, 0), 4, Car, VehicleList::Cervo)}});
    // Its key differs from the limo's: a completed key is stored, and two quests under one key lose the second.
    rows.push_back({"Steal a tank", "Stealing tank", 0, 15000, 20000, false, 0, 5, kLee + Vector3(0, 0, 50),
                    Say("Lee_20", {{"Lee", "My best client wants a tank."}, {"You", "A tank?"}, {"Lee", "From the military base."}}), "",
                    {Talk(Reach("Go to the base", kMilitaryBase + Vector3(0, 0, 20), 2), Say("Lee_21", {{"Lee", "The base is south."}}),
                          Say("You_9", {{"You", "There it is, by the hangar."}})),
                     Talk(Steal("Get the tank", VehicleType::Tank), Say("Lee_22", {{"Lee", "Climb in!"}})),
                     Drive("Drive to the point", kLee + Vector3(0, 0, -50), 4, VehicleType::Tank),
                     Leave("Leave car", kLee + Vector3(0, 0, -50), 5, VehicleType::Tank)}});

    // Each stop on foot is followed by a new "Get a car" step before the next drive. The extra
    // times add up to 270 + 90 + 10 + 10 + 10 + 20 + 90 + 30 = 530, beside the row's own 50. Doors
    // and windows are set 8 m off the crossing and then moved by Pavement: J(2, 2, 0, 8) is (-250,
    // 0, -242) and is reached at (-245, 0.15, -237).
    rows.push_back({"Delivery man", "Special delivery", 50, 2000, 500, false, 0, 4, kPizzeria + Vector3(10, 0, 0),
                    Say("Pizza_0", {{"Luigi", "My driver is sick. Can you deliver? Quick, it gets cold!"}}), "",
                    {Steal("Get a car"),
                     Bonus(Talk(Drive("Drive to pizzeria", kPizzeria, 3), Say("Pizza_1", {{"Luigi", "Pick up the boxes here."}})), 270),
                     Bonus(Drive("Drive to point", J(3, 2), 3), 90),
                     Bonus(Drive("Drive to point", J(2, 2), 3), 10),
                     Bonus(Reach("Go to the door", J(2, 2, 0, 8)), 10),
                     Bonus(Steal("Get a car"), 10),
                     Bonus(Drive("Drive to point", J(2, 1), 2), 20),
                     Drive("Drive to point", J(1, 1), 3),
                     Reach("Go to the door", J(1, 1, 8, 0)),
                     Reach("Go to the window", J(1, 1, 0, 8)),
                     Bonus(Steal("Get a car"), 90),
                     Bonus(Drive("Drive to point", J(1, 2), 3), 30),
                     Drive("Drive to pizzeria", kPizzeria, 3)}});

    // Row 32 stays outside the trees: it is nobody's child and has none. Its first task is made
    // without a helper, so its point is still to be set.
    rows.push_back({"ArenaQuests", "Arena tutorial", 0, 500, 0, false, 0, 9, kArena, "", "",
                    {Make<EnterArenaTask>("Enter to Arena"), Arena("Win in the Arena", S::WinArena),
                     Arena("Click Roulette", S::RoulettleClick), Arena("Click Roulette", S::End)}});
    // Has to follow the push directly, while back() is the arena row, and come before Build moves
    // the tasks away. The cast relies on the first task being the EnterArenaTask listed there.
    // kArena has a height, so Pavement returns it unchanged.
    static_cast<EnterArenaTask&>(*rows.back().tasks.front()).HighlightPoint = Pavement(kArena);

    // The quests come out in the order of the rows, which the numbers below depend on. Each row is
    // moved from and must not be used afterwards.
    std::vector<std::shared_ptr<Qwest>> out;
    for (Row& row : rows) out.push_back(Build(std::move(row)));
    // Rows count from 1 here, so at(5) is out[4], the quest "Start". vector::at throws on a number
    // outside the list, where plain indexing would be undefined.
    auto at = [&out](std::size_t row) -> Qwest& { return *out.at(row - 1); };
    // Parent and children are given as row numbers, not names. A row inserted anywhere but at the
    // end shifts the numbers behind it, and all the calls below must follow.
    auto children = [&](std::size_t parent, std::initializer_list<std::size_t> kids) {
        for (std::size_t kid : kids) at(parent).AddChild(at(kid));
    };
    // The main story hangs from row 5. No row is listed as a child twice, so each quest has at
    // most one parent.
    children(5, {6});
    // After the rope practice the story splits into three: Tommy's fights (7), the help for Curtis
    // (15), which leads no further, and the street races (16).
    children(6, {7, 15, 16});
    children(7, {8});
    children(8, {9});
    // The copter quest opens two branches: Serious Nick (10), which ends there, and the first of
    // Mr Smith's massacres (11), which run on one by one to 14.
    children(9, {10, 11});
    children(11, {12});
    children(12, {13});
    children(13, {14});
    // The first street race opens the further races (17), Lee's car thefts (25) and the pizza
    // delivery (31).
    children(16, {17, 25, 31});
    children(17, {18});
    children(18, {19});
    // Race 4 leads both to the final race (20) and to the first jump (21); after "Jumping 2" the
    // last two jumps open side by side.
    children(19, {20, 21});
    children(21, {22});
    children(22, {23, 24});
    // Lee's line has no branches: the bike, the Snake, the Z Bird, the limo, the sports car and,
    // at row 30, the tank.
    children(25, {26});
    children(26, {27});
    children(27, {28});
    children(28, {29});
    children(29, {30});
    // The race line starts at its own first race.
    children(1, {2});
    children(2, {3});
    children(3, {4});
    // The quests' trees refer to one another by plain pointers, so the shared pointers in this
    // list are what keeps the children alive. A caller that drops some of them leaves their
    // parents pointing at nothing.
    return out;
}

}  // namespace Game::GlobalComponent::Qwest
