// The quest table export of the hub: statements that rebuild allQwests in the shape of the game's quest table.
// Every quoted text is a C++ literal and every float reads back as the very value, whatever the locale.
#include "game/quests/GameEventManager.h"

#include "game/quests/Qwest.h"
#include "game/quests/QwestTasks.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <typeinfo>

namespace Game::GlobalComponent::Qwest {

namespace {

using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::WeaponNameList;
using Game::Missions::ArenaTutorial;
using Game::Vehicle::VehicleList;
using Game::Vehicle::VehicleType;

// A C++ string literal of the text: quotes, backslashes and control characters escaped (octal, three digits,
// so a following digit never joins the escape); other bytes, UTF-8 included, as they are.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        // The unsigned copy matters where char is signed: a UTF-8 byte such as 0xC3 would be
        // negative there, pass the c < 0x20 test below and come out as an escape instead of as
        // itself.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Byte 0x1b comes out as \033 and 0x7f as \177.
                if (c < 0x20 || c == 0x7f) out += fmt::format("\\{:03o}", c);
                else out += ch;
        }
    }
    return out + "\"";
}

// The shortest text that reads back as the same float (the "C" form, never the locale's).
std::string Float(float v) {
    // fmt prints these values as the bare words nan and inf, which are not C++ expressions, so
    // they leave as numeric_limits calls before the formatting is reached.
    if (std::isnan(v)) return "std::numeric_limits<float>::quiet_NaN()";
    if (std::isinf(v)) return v > 0 ? "std::numeric_limits<float>::infinity()" : "-std::numeric_limits<float>::infinity()";
    return fmt::format("{}", v);
}

// A float literal with its "f": a whole number gets ".0" so the suffix stays a float suffix.
std::string FloatF(float v) {
    // Non-finite values return here without the suffix, since an "f" behind a function call would
    // not compile.
    if (!std::isfinite(v)) return Float(v);
    std::string text = Float(v);
    // 5 prints as "5" and ends as "5.0f", because "5f" is no valid literal. 0.15 has its point
    // already and 1e+20 its exponent, so those two get the suffix alone.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text + "f";
}

std::string Flag(bool v) { return v ? "true" : "false"; }

// The value by its name; one without a name by its number.
template <typename E>
std::string Enum(const char* type, E value) {
    // The nullptr default is how a value without a described name shows itself. The type is passed
    // as text and must be spelled as the generated code can resolve it; an unnamed 42 of
    // VehicleType becomes static_cast<VehicleType>(42).
    if (const char* name = boost::describe::enum_to_string(value, nullptr)) return fmt::format("{}::{}", type, name);
    return fmt::format("static_cast<{}>({})", type, static_cast<int>(value));
}

// The result closes the statement and the line itself, so a caller writes only the assignment in
// front of it and adds nothing behind.
std::string Point(const Engine::Vector3& p) { return "Vector3(" + FloatF(p.x) + "," + FloatF(p.y) + "," + FloatF(p.z) + ");\n"; }

// Matches the exact dynamic type, unlike dynamic_cast: an object of a class derived from T gives
// null. For that reason the order of the branches in GetBaseTask does not matter, and the
// static_cast runs only once the types are known to be equal.
template <typename T>
const T* Exactly(const BaseTask& task) {
    return typeid(task) == typeid(T) ? static_cast<const T*>(&task) : nullptr;
}

}  // namespace

// Builds the whole text in memory and writes it once at the end, so an exception on the way leaves
// the output file untouched. GetQwest gives a quest's statements only the first time it meets the
// object. A quest already written as a child of an earlier one therefore gets a section with just
// its parent link and its push_back.
void GameEventManager::GenerateLevels() {
    std::string text = "std::vector<std::shared_ptr<Qwest>> lstNewQwests;\n";
    // Declared once for the whole text: the statements GetQwest writes for a start position assign
    // to this variable, so it has to come before the first quest.
    text += "Vector3 tempV3;\n\n\n";
    int k = 1;
    for (const auto& q : allQwests) {
        if (!q) continue;
        // Numbers the quests that are written, not the slots of allQwests: a null entry is skipped
        // without using up a number.
        text += fmt::format("\n\n//----------{}-----------\n\n", k++);
        const GetJsonFunReturn quest = GetQwest(*q);
        text += quest.strJson;
        // A parent that was not written yet arrives with all its statements, and they must precede
        // the line that names it. Its tree may lead back to q, but q is registered by now, so that
        // path ends in a name.
        if (q->ParentQwest) {
            const GetJsonFunReturn parent = GetQwest(*q->ParentQwest);
            text += parent.strJson;
            text += "\n" + quest.objName + "->ParentQwest = " + parent.objName + ".get();\n";
        } else {
            text += "\n" + quest.objName + "->ParentQwest = nullptr;\n";
        }
        text += "\nlstNewQwests.push_back(" + quest.objName + ");";
        text += "\n\n\n";
    }
    WriteString(text);
}

// A quest is met again when it is the very object written before: its task list and tree are its own, so the same
// lists mean the same quest. (Two quests alike in texts are two quests, and both are written.)
GetJsonFunReturn GameEventManager::GetQwest(const Qwest& q) {
    // Linear search by address. A hit returns the name with two line breaks in place of the
    // statements, so callers can append strJson every time without declaring a variable twice.
    for (const GetJsonFunReturn& entry : allQwest)
        if (entry.qwest == &q) return {entry.objName, "\n\n", entry.qwest, nullptr};
    const std::string N = "objQwest" + std::to_string(qwestObjIndex);
    // Registered before the tree is written, so a reference from inside it finds the name.
    allQwest.push_back({N, "\n\n", &q, nullptr});
    // Raised before any recursion, so quests met inside this one take the following numbers while
    // N keeps this quest's name.
    ++qwestObjIndex;

    // A quest without rewards is written with default ones, so the generated code can fill in
    // Rewards without a null case.
    const UniversalReward rewards = q.Rewards ? *q.Rewards : UniversalReward();
    std::string s = "auto " + N + " = std::make_shared<Qwest>();\n";
    s += N + "->Name = " + Quoted(q.Name) + ";\n";
    s += N + "->QwestTitle = " + Quoted(q.QwestTitle) + ";\n";
    s += "\n" + N + "->Rewards = std::make_shared<UniversalReward>();\n";
    s += N + "->Rewards->ExperienceReward = " + std::to_string(rewards.ExperienceReward) + ";\n";
    s += N + "->Rewards->MoneyReward = " + std::to_string(rewards.MoneyReward) + ";\n";
    s += N + "->Rewards->RewardInGems = " + Flag(rewards.RewardInGems) + ";\n";
    s += N + "->Rewards->ItemRewardID = " + std::to_string(rewards.ItemRewardID) + ";\n";
    s += N + "->Rewards->RelationRewards = {};\n";
    s += "\n" + N + "->ShowQwestCompletePanel = " + Flag(q.ShowQwestCompletePanel) + ";\n";
    s += N + "->TimerValue = " + Float(q.TimerValue) + ";\n";
    s += N + "->RepeatableQuest = " + Flag(q.RepeatableQuest) + ";\n";
    s += N + "->MMMarkId = " + std::to_string(q.MMMarkId) + ";\n";
    // A quest here has no minimap mark of its own to clear.
    s += "\n" + N + "->AdditionalStartPointRadius = " + Float(q.AdditionalStartPointRadius) + ";\n";
    s += N + "->StartDialog = " + Quoted(q.StartDialog) + ";\n";
    s += N + "->EndDialog = " + Quoted(q.EndDialog) + ";\n\n";
    // Goes through tempV3, which GenerateLevels declares at the top of the text.
    s += "\n\ntempV3 = Vector3(" + FloatF(q.StartPosition.x) + "," + FloatF(q.StartPosition.y) + ", " +
         FloatF(q.StartPosition.z) + ");\n";
    s += N + "->StartPosition = tempV3;";
    s += "\n" + N + "->TasksList = std::vector<std::shared_ptr<BaseTask>>(" + std::to_string(q.TasksList.size()) + ");\n";
    int slot = 0;
    for (const auto& task : q.TasksList) {
        if (!task) continue;
        // The first task usually brings its whole chain along, because GetBaseTask follows the
        // links. The later tasks of the list then return only their names, and the line below puts
        // each into its slot.
        const GetJsonFunReturn t = GetBaseTask(*task);
        s += t.strJson;
        s += N + "->TasksList[" + std::to_string(slot++) + "] = " + t.objName + ";\n";
    }
    s += "\n" + N + "->QwestTree = {};\n";
    for (const Qwest* child : q.QwestTree) {
        if (!child) continue;
        // Depth first: the child's statements, with those of its own branch, are placed before the
        // line that refers to it. The tree gets plain pointers from get(); the shared pointers
        // stay with the generated variables.
        const GetJsonFunReturn c = GetQwest(*child);
        s += c.strJson;
        s += N + "->QwestTree.push_back(" + c.objName + ".get());\n";
    }
    s += "\n";
    return {N, s, &q, nullptr};
}

// A task is met again when it is the very object written before. (Two tasks alike in texts and links, such as two
// "Go there" tasks of two quests, are two tasks: both are written, with their own points.)
GetJsonFunReturn GameEventManager::GetBaseTask(const BaseTask& t) {
    for (const GetJsonFunReturn& entry : allBaseTask)
        if (entry.baseTask == &t) return {entry.objName, "\n\n", nullptr, entry.baseTask};
    const std::string N = "objBaseTask" + std::to_string(basetTaskObjCount);
    // Must stand before the links are followed. Neighbouring tasks point at each other through
    // NextTask and PrevTask, so without the entry A would write B, B would write A, and the
    // recursion would not end.
    allBaseTask.push_back({N, "\n\n", nullptr, &t});
    ++basetTaskObjCount;

    // Each branch starts its text with this declaration. It has to come first, since the
    // statements of linked tasks are inserted further down and may already name this variable.
    auto open = [&](const char* cls) { return fmt::format("\n\nauto {} = std::make_shared<{}>();\n", N, cls); };
    std::string s;
    if (const auto* k = Exactly<ReachPointTask>(t)) {
        s = open("ReachPointTask");
        s += N + "->PointPosition = " + Point(k->PointPosition);
        s += N + "->AdditionalPointRadius = " + Float(k->AdditionalPointRadius) + ";\n\n";
    } else if (const auto* k = Exactly<RaceTask>(t)) {
        s = open("RaceTask");
        s += N + "->RaceNumber = " + std::to_string(k->RaceNumber) + ";\n\n";
    } else if (const auto* k = Exactly<ArenaTutorialTask>(t)) {
        s = open("ArenaTutorialTask");
        s += N + "->State = " + Enum("ArenaTutorial::TutorialState", k->State) + ";\n\n";
    } else if (const auto* k = Exactly<BuyGameItemTask>(t)) {
        s = open("BuyGameItemTask");
        s += N + "->ItemID = " + std::to_string(k->ItemID) + ";\n";
        s += N + "->AddMoneyBeforeStartTask = " + std::to_string(k->AddMoneyBeforeStartTask) + ";\n";
        s += N + "->InGems = " + Flag(k->InGems) + ";\n\n";
    } else if (const auto* k = Exactly<CollectItemsTask>(t)) {
        s = open("CollectItemsTask");
        s += N + "->InitialCountToCollect = " + std::to_string(k->InitialCountToCollect) + ";\n";
        s += N + "->PickupType = " + Enum("QwestPickupType", k->PickupType) + ";\n";
        s += N + "->TargetFaction = " + Enum("Faction", k->TargetFaction) + ";\n";
        s += N + "->MarksCount = " + std::to_string(k->MarksCount) + ";\n";
        s += N + "->MarksTypeNPC = " + Quoted(k->MarksTypeNPC) + ";\n";
        s += N + "->MarksTypePickUp = " + Quoted(k->MarksTypePickUp) + ";\n\n";
    } else if (const auto* k = Exactly<ComboTask>(t)) {
        s = open("ComboTask");
        s += N + "->WeaponDependent = " + Flag(k->WeaponDependent) + ";\n";
        s += N + "->RequiredWeapon = " + Enum("WeaponNameList", k->RequiredWeapon) + ";\n";
        s += N + "->RequiredComboCount = " + std::to_string(k->RequiredComboCount) + ";\n\n";
    } else if (const auto* k = Exactly<CounterTask>(t)) {
        s = open("CounterTask");
        s += N + "->TaskChecksCount = " + std::to_string(k->TaskChecksCount) + ";\n\n";
        if (k->ReturnTask) {
            // The return task can be a new object, so its statements go between this task's
            // declaration and the assignment that uses its name.
            const GetJsonFunReturn r = GetBaseTask(*k->ReturnTask);
            s += r.strJson;
            s += N + "->ReturnTask = " + r.objName + ".get();\n\n";
        } else {
            s += N + "->ReturnTask = nullptr;\n\n";
        }
    } else if (const auto* k = Exactly<DriveToPointTask>(t)) {
        s = open("DriveToPointTask");
        s += N + "->PointPosition = " + Point(k->PointPosition);
        s += N + "->SpecificVehicleName = " + Enum("VehicleList", k->SpecificVehicleName) + ";\n";
        s += N + "->PointRadius = " + Float(k->PointRadius) + ";\n";
        s += N + "->VehicleType = " + Enum("VehicleType", k->VehicleType) + ";\n\n";
    } else if (const auto* k = Exactly<EnterArenaTask>(t)) {
        s = open("EnterArenaTask");
        s += N + "->HighlightPoint = " + Point(k->HighlightPoint);
        s += N + "->AdditionalPointRadius = " + Float(k->AdditionalPointRadius) + ";\n\n";
    } else if (const auto* k = Exactly<LeaveACarAtPointTask>(t)) {
        s = open("LeaveACarAtPointTask");
        s += N + "->PointPosition = " + Point(k->PointPosition);
        s += N + "->SpecificVehicleName = " + Enum("VehicleList", k->SpecificVehicleName) + ";\n";
        s += N + "->VehicleType = " + Enum("VehicleType", k->VehicleType) + ";\n";
        s += N + "->Range = " + Float(k->Range) + ";\n";
        s += N + "->PointRadius = " + Float(k->PointRadius) + ";\n";
        s += N + "->AtPointDialog = " + Quoted(k->AtPointDialog) + ";\n\n";
    } else if (const auto* k = Exactly<MassacreTask>(t)) {
        s = open("MassacreTask");
        s += N + "->WeaponItemID = " + std::to_string(k->WeaponItemID) + ";\n";
        s += N + "->RequiredVictimsCount = " + std::to_string(k->RequiredVictimsCount) + ";\n";
        s += N + "->MarksTypeNPC = " + Quoted(k->MarksTypeNPC) + ";\n";
        s += N + "->MarksCount = " + std::to_string(k->MarksCount) + ";\n\n";
    } else if (const auto* k = Exactly<StealAVehicleTask>(t)) {
        s = open("StealAVehicleTask");
        s += N + "->SpecificVehicleName = " + Enum("VehicleList", k->SpecificVehicleName) + ";\n";
        s += N + "->VehicleType = " + Enum("VehicleType", k->VehicleType) + ";\n";
        s += N + "->countVisualMarks = " + std::to_string(k->countVisualMarks) + ";\n";
        s += N + "->markVisualType = " + Quoted(k->markVisualType) + ";\n\n";
    } else if (const auto* k = Exactly<TeleportPlayerToPositionTask>(t)) {
        s = open("TeleportPlayerToPositionTask");
        s += N + "->targetPosition = Vector3(" + FloatF(k->targetPosition.x) + "," + FloatF(k->targetPosition.y) + "," +
             FloatF(k->targetPosition.z) + ");\n\n";
    } else {
        // A task whose exact type matches no branch above is written as a plain BaseTask, with
        // only the common fields that follow.
        s = open("BaseTask");
    }

    s += N + "->TaskText = " + Quoted(t.TaskText) + ";\n";
    s += N + "->AdditionalTimer = " + Float(t.AdditionalTimer) + ";\n";
    s += N + "->DialogData = " + Quoted(t.DialogData) + ";\n";
    s += N + "->EndDialogData = " + Quoted(t.EndDialogData) + ";\n";
    // Links come last, when this task's own fields are written. For a chain A, B, C the call for A
    // writes B inside itself and B writes C. C finds B registered and links back by name; then B
    // and A finish their own links in turn.
    for (const auto& [link, field] : {std::pair{t.NextTask, "->NextTask = "}, std::pair{t.PrevTask, "->PrevTask = "}}) {
        if (link) {
            const GetJsonFunReturn other = GetBaseTask(*link);
            s += other.strJson;
            s += N + field + other.objName + ".get();\n";
        } else {
            s += N + field + "nullptr;\n";
        }
    }
    return {N, s, nullptr, &t};
}

// Appends, so text from earlier exports stays in the file ahead of the new one. Binary mode keeps
// the line breaks as they are on Windows too. Failure to open or to write throws Engine::Error
// with the path.
void GameEventManager::WriteString(const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(Engine::Application::dataPath()) / "Test.txt";
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) throw Engine::Error(fmt::format("cannot open \"{}\" to append the quest table", path.string()));
    out << text << '\n';
    // Closed before the test, because buffered text may reach the disk only here and a full disk
    // would otherwise go unnoticed.
    out.close();
    if (!out) throw Engine::Error(fmt::format("cannot write the quest table to \"{}\"", path.string()));
}

}  // namespace Game::GlobalComponent::Qwest
