// The quest table export: four tables byte for byte against their goldens, the second run that finds everything
// written, and quoted texts and floats that read back as the very values.
#include "game/quests/GameEventManager.h"
#include "game/quests/MissionsV.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestTasks.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace Game::GlobalComponent::Qwest {
namespace {

using Engine::Vector3;

// Binary mode keeps line ends as they are, which a byte for byte comparison needs. A file that
// cannot be opened gives an empty string, so an absent golden shows up as a difference.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads a C++ string literal back (the escapes the export writes), from the quote at `at`.
std::string Unquote(const std::string& text, std::size_t& at) {
    EXPECT_EQ(text[at], '"');
    std::string out;
    // An escape is consumed whole inside the loop, so an escaped quote does not end the literal,
    // while a quote after an escaped backslash does.
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] != '\\') {
            out += text[at];
            continue;
        }
        const char e = text[++at];
        if (e == 'n') out += '\n';
        else if (e == 'r') out += '\r';
        else if (e == 't') out += '\t';
        else if (e >= '0' && e <= '7') {
            // An octal escape is read as exactly three digits: \007 gives the character 7, and the
            // 2 added below together with the loop's own step passes all three.
            out += static_cast<char>(std::stoi(text.substr(at, 3), nullptr, 8));
            at += 2;
        } else out += e;
    }
    // Leaves the caller's position just past the closing quote.
    ++at;
    return out;
}

// The literal assigned by the first statement "NAME->FIELD = ...".
std::string LiteralOf(const std::string& text, const std::string& statement) {
    std::size_t at = text.find(statement + " = ");
    // An EXPECT, since gtest's ASSERT works only in functions that return void. The early return
    // below then keeps the failed search from being used as an index.
    EXPECT_NE(at, std::string::npos) << statement;
    if (at == std::string::npos) return {};
    // The 3 is the length of " = ", which puts the position on the opening quote that Unquote
    // requires.
    at += statement.size() + 3;
    return Unquote(text, at);
}

// Gives each test a hub and an empty data folder to write into. Quest fills the hub, Export runs
// the generator and reads its file back, and the text is then compared with a golden or searched
// for single statements.
class GameEventManagerExportTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The process id and the test name together keep tests that run at the same time out of
        // each other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("quest-export-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The export adds to a file that is already there, so a folder left by an earlier process
        // with the same id has to go first.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::Application::SetDataPath(folder_.string());
        hub_ = CreateWith<GameEventManager>("Quests");
    }
    void TearDown() override {
        // The data path is global to the process and would otherwise go on pointing into the
        // deleted folder.
        Engine::Application::SetDataPath("Assets");
        std::filesystem::remove_all(folder_);
        TestWorld::TearDown();
    }

    std::shared_ptr<Qwest> Quest(const std::string& name, const std::string& title) {
        auto q = std::make_shared<Qwest>();
        q->Name = name;
        q->QwestTitle = title;
        // The order of the list matters to the tests: the quest added first is written as
        // objQwest0.
        hub_->allQwests.push_back(q);
        return q;
    }
    std::string Export() {
        // Returns the whole file and not only what this run wrote: a second call gives the first
        // run's text followed by the second's.
        hub_->GenerateLevels();
        return ReadAll(folder_ / "Test.txt");
    }
    void ExpectGolden(const std::string& name, const std::string& actual) {
        const std::filesystem::path golden = std::filesystem::path(SUPERHERO_TEST_DATA_DIR) / "quests" / (name + ".txt");
        const std::string expected = ReadAll(golden);
        if (expected != actual) {
            // Kept outside folder_, which TearDown deletes, so the text can still be compared with
            // the golden after the run.
            const auto kept = std::filesystem::temp_directory_path() / (name + ".actual.txt");
            std::ofstream(kept, std::ios::binary) << actual;
            ADD_FAILURE() << "the export differs from " << golden << "; it wrote " << kept;
        }
    }

    std::filesystem::path folder_;
    GameEventManager* hub_ = nullptr;
};

TEST_F(GameEventManagerExportTest, OneQuestWithOneReachPointTaskAndNoParent) {
    auto q = Quest("FindTommy", "Find Tommy");
    q->Rewards->ExperienceReward = 150;
    q->Rewards->MoneyReward = 300;
    q->Rewards->ItemRewardID = 12;
    q->MMMarkId = 3;
    q->StartPosition = {-108.0f, 0.15f, -216.0f};
    q->StartDialog = "Hello";
    auto reach = std::make_shared<ReachPointTask>("Go to the plaza");
    reach->PointPosition = {10.0f, 0.0f, -20.5f};
    reach->AdditionalPointRadius = 1.5f;
    q->TasksList = {reach};
    ExpectGolden("OneQuest", Export());
}

TEST_F(GameEventManagerExportTest, TwoTasksLinkedBothWaysWriteTheSecondInsideTheFirst) {
    auto q = Quest("Chain", "A chain");
    auto a = std::make_shared<ReachPointTask>("First");
    auto b = std::make_shared<DriveToPointTask>("Second");
    b->PointPosition = {1.0f, 2.0f, 3.0f};
    b->SpecificVehicleName = Vehicle::VehicleList::Bike;
    b->VehicleType = Game::Vehicle::VehicleType::Motorbike;
    // The links are plain pointers that own nothing; a and b keep the tasks alive until the export
    // is done.
    a->NextTask = b.get();
    b->PrevTask = a.get();
    q->TasksList = {a, nullptr, b};
    const std::string text = Export();
    ExpectGolden("LinkedTasks", text);
    // B's block sits inside A's, after A's common part, and names A for its previous task.
    const auto aDialogs = text.find("objBaseTask0->EndDialogData");
    const auto bOpen = text.find("auto objBaseTask1 = std::make_shared<DriveToPointTask>()");
    const auto bPrev = text.find("objBaseTask1->PrevTask = objBaseTask0.get();");
    // This line of A's has to follow B's block, because it uses objBaseTask1, which is declared
    // there.
    const auto aNext = text.find("objBaseTask0->NextTask = objBaseTask1.get();");
    EXPECT_LT(aDialogs, bOpen);
    EXPECT_LT(bOpen, bPrev);
    EXPECT_LT(bPrev, aNext);
    EXPECT_NE(text.find("objBaseTask0->PrevTask = nullptr;"), std::string::npos);
    // The empty entry takes no slot.
    EXPECT_NE(text.find("objQwest0->TasksList[1] = objBaseTask1;"), std::string::npos);
    EXPECT_EQ(text.find("TasksList[2]"), std::string::npos);
}

TEST_F(GameEventManagerExportTest, AParentLaterInTheListIsWrittenAfterItsChildAndOnlyNamedThen) {
    auto child = Quest("Child", "The child");
    auto parent = Quest("Parent", "The parent");
    // AddChild links both ways, as the two statements checked below show. The child is first in
    // the list, so it is number 0 and the export meets the parent through it, before the parent's
    // own turn.
    parent->AddChild(*child);
    const std::string text = Export();
    ExpectGolden("ParentLater", text);
    EXPECT_NE(text.find("objQwest0->ParentQwest = objQwest1.get();"), std::string::npos);
    EXPECT_NE(text.find("objQwest1->QwestTree.push_back(objQwest0.get());"), std::string::npos);
    // The parent's fields were written during the child's turn. Its own section therefore goes
    // straight from the separator and empty lines to the ParentQwest line.
    EXPECT_NE(text.find("//----------2-----------\n\n\n\n\nobjQwest1->ParentQwest = nullptr;"), std::string::npos);
}

// Every quoted text went in unescaped before (and the dialogs had only their quotes escaped), so a quote or a
// backslash broke the written table; now each is a C++ literal that reads back as the text.
TEST_F(GameEventManagerExportTest, QuotesBackslashesAndLineEndsInEveryTextReadBack) {
    auto q = Quest("The \"Big\" One", "Say \"hi\" to C:\\city");
    // In a raw string the backslashes belong to the text itself, so the export has to escape each
    // of them as well as the quotes.
    q->StartDialog = R"({"DialogName":"Start","Replics":[{"Actor":"Tommy","Text":"Back\slash \"quoted\""}]})";
    // The end is a bell followed by the digit 7. An octal escape needs all three digits here: \007
    // and then 7 reads back right, while \7 next to a 7 would become \77, a question mark.
    q->EndDialog = "two\nlines\tand a bell \a7";
    // Neither 0.1 nor 1e-7 has an exact binary form, so enough digits must be written to land on
    // the same float again.
    q->TimerValue = 0.1f;
    q->AdditionalStartPointRadius = 1e-7f;
    q->StartPosition = {0.1065f, 3.0f, -1234567.9f};
    auto collect = std::make_shared<CollectItemsTask>("Pick \"it\" up");
    collect->MarksTypeNPC = "Kill \"now\"";
    collect->MarksTypePickUp = "Pick\\up";
    collect->PickupType = QwestPickupType::Note_book;
    collect->TargetFaction = Character::CharacterController::Faction::Rednecks;
    auto leave = std::make_shared<LeaveACarAtPointTask>("Leave it");
    leave->AtPointDialog = "Park \"here\"";
    leave->Range = 12.25f;
    auto counter = std::make_shared<CounterTask>("Count");
    counter->TaskChecksCount = 3;
    counter->ReturnTask = collect.get();
    auto teleport = std::make_shared<TeleportPlayerToPositionTask>("Jump");
    teleport->targetPosition = {5.0f, -0.5f, 1e20f};
    q->TasksList = {collect, leave, counter, teleport};
    const std::string text = Export();
    ExpectGolden("QuotedTexts", text);

    // The expected texts are taken from the objects themselves, so each check is a full round trip
    // from text to literal and back.
    for (const auto& [statement, original] :
         std::vector<std::pair<std::string, std::string>>{{"objQwest0->Name", q->Name},
                                                          {"objQwest0->QwestTitle", q->QwestTitle},
                                                          {"objQwest0->StartDialog", q->StartDialog},
                                                          {"objQwest0->EndDialog", q->EndDialog},
                                                          {"objBaseTask0->TaskText", collect->TaskText},
                                                          {"objBaseTask0->MarksTypeNPC", collect->MarksTypeNPC},
                                                          {"objBaseTask0->MarksTypePickUp", collect->MarksTypePickUp},
                                                          {"objBaseTask1->AtPointDialog", leave->AtPointDialog}})
        EXPECT_EQ(LiteralOf(text, statement), original) << statement;

    // Floats read back as the very values, in the "C" form.
    const std::regex number(R"(objQwest0->(TimerValue|AdditionalStartPointRadius) = ([^;]+);)");
    int floats = 0;
    for (std::sregex_iterator m(text.begin(), text.end(), number), end; m != end; ++m, ++floats) {
        const float expected = (*m)[1] == "TimerValue" ? q->TimerValue : q->AdditionalStartPointRadius;
        // The comparison is exact, since a near match would hide digits lost in the writing.
        // strtof stops at an f suffix, so the captured text can be passed as it is.
        EXPECT_EQ(std::strtof((*m)[2].str().c_str(), nullptr), expected) << (*m)[0];
    }
    // With no match at all the loop would check nothing and pass; this count rules that out.
    EXPECT_EQ(floats, 2);
    // The float nearest to -1234567.9 is -1234567.875. The shorter form is enough because it reads
    // back as that same float.
    EXPECT_NE(text.find("tempV3 = Vector3(0.1065f,3.0f, -1234567.9f);"), std::string::npos);
    EXPECT_NE(text.find("objBaseTask3->targetPosition = Vector3(5.0f,-0.5f,1e+20f);"), std::string::npos);
}

TEST_F(GameEventManagerExportTest, TwoTasksAlikeInTextsAreBothWrittenWithTheirOwnPoints) {
    auto first = Quest("One", "One");
    auto second = Quest("Two", "Two");
    // Both tasks have the same kind and text, and only their points differ. If tasks already
    // written were recognised by their text, the second would be taken for the first and its point
    // lost.
    auto a = std::make_shared<ReachPointTask>("Go there");
    a->PointPosition = {1, 0, 0};
    auto b = std::make_shared<ReachPointTask>("Go there");
    b->PointPosition = {2, 0, 0};
    first->TasksList = {a};
    second->TasksList = {b};
    const std::string text = Export();
    EXPECT_NE(text.find("objBaseTask0->PointPosition = Vector3(1.0f,0.0f,0.0f);"), std::string::npos);
    EXPECT_NE(text.find("objBaseTask1->PointPosition = Vector3(2.0f,0.0f,0.0f);"), std::string::npos);
    // Task numbers run on across quests while list indexes start again: the second task is
    // objBaseTask1 but entry 0 in its own quest.
    EXPECT_NE(text.find("objQwest1->TasksList[0] = objBaseTask1;"), std::string::npos);
}

TEST_F(GameEventManagerExportTest, EveryKindWritesItsFieldsAndASubclassCountsAsNone) {
    auto q = Quest("Kinds", "Kinds");
    // Adds nothing to ReachPointTask but is a type of its own. The export goes by the exact type,
    // so this task comes out as a plain BaseTask with its text.
    struct Subclass : ReachPointTask {
        using ReachPointTask::ReachPointTask;
    };
    auto race = std::make_shared<RaceTask>("Race");
    race->RaceNumber = 4;
    auto tutorial = std::make_shared<ArenaTutorialTask>("Tutorial");
    tutorial->State = Game::Missions::ArenaTutorial::TutorialState::RoulettleClick;
    auto buy = std::make_shared<BuyGameItemTask>("Buy");
    buy->ItemID = 7;
    buy->AddMoneyBeforeStartTask = 500;
    buy->InGems = true;
    auto combo = std::make_shared<ComboTask>("Combo");
    combo->RequiredWeapon = Character::CharacterController::WeaponNameList::Pistol;
    auto arena = std::make_shared<EnterArenaTask>("Arena");
    arena->HighlightPoint = {-1.5f, 0, 2};
    auto massacre = std::make_shared<MassacreTask>("Massacre");
    auto steal = std::make_shared<StealAVehicleTask>("Steal");
    // A number without an enumerator to name it is written as a cast, so the value is kept.
    steal->VehicleType = static_cast<Game::Vehicle::VehicleType>(42);
    q->TasksList = {race, tutorial, buy, combo, arena, massacre, steal, std::make_shared<Subclass>("Sub")};
    const std::string text = Export();
    // The number in each name is the task's place in TasksList above. Values not set in this test,
    // such as the 50 victims and the combo count of 10, are the tasks' defaults, so changing a
    // default breaks this check. A string that spans several statements also pins their order.
    for (const char* line : {"objBaseTask0->RaceNumber = 4;\n\n",
                             "objBaseTask1->State = ArenaTutorial::TutorialState::RoulettleClick;\n\n",
                             "objBaseTask2->ItemID = 7;\nobjBaseTask2->AddMoneyBeforeStartTask = 500;\nobjBaseTask2->InGems = true;\n\n",
                             "objBaseTask3->WeaponDependent = true;\nobjBaseTask3->RequiredWeapon = WeaponNameList::Pistol;\n"
                             "objBaseTask3->RequiredComboCount = 10;\n\n",
                             "objBaseTask4->HighlightPoint = Vector3(-1.5f,0.0f,2.0f);\nobjBaseTask4->AdditionalPointRadius = 0;\n\n",
                             "objBaseTask5->WeaponItemID = 0;\nobjBaseTask5->RequiredVictimsCount = 50;\n"
                             "objBaseTask5->MarksTypeNPC = \"Kill\";\nobjBaseTask5->MarksCount = 5;\n\n",
                             "objBaseTask6->SpecificVehicleName = VehicleList::None;\n"
                             "objBaseTask6->VehicleType = static_cast<VehicleType>(42);\n",
                             "auto objBaseTask7 = std::make_shared<BaseTask>();\nobjBaseTask7->TaskText = \"Sub\";\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(GameEventManagerExportTest, ASecondExportOnTheSameHubWritesOnlyNamesAfterTheFirst) {
    auto q = Quest("Again", "Again");
    q->TasksList = {std::make_shared<ReachPointTask>("Go")};
    const std::string first = Export();
    const std::string both = Export();
    // The second run must leave the first one's text untouched at the front. The test stops here
    // on a mismatch, because the next substr would throw if the file had become shorter.
    ASSERT_EQ(both.substr(0, first.size()), first);
    // The hub remembers what it has written. The second run repeats the headings, the parent line
    // and the push_back, but neither the quest's declaration and fields nor its task.
    EXPECT_EQ(both.substr(first.size()),
              "std::vector<std::shared_ptr<Qwest>> lstNewQwests;\nVector3 tempV3;\n\n\n"
              "\n\n//----------1-----------\n\n\n\n\nobjQwest0->ParentQwest = nullptr;\n\nlstNewQwests.push_back(objQwest0);\n\n\n\n");
}

// The game's own table: its dialogs are JSON records full of quotes; every quest's texts read back.
TEST_F(GameEventManagerExportTest, TheGamesTableReadsBackQuestByQuest) {
    hub_->allQwests = MissionsV::GetNewLevels();
    const std::string text = Export();
    // The hub's allQwest holds a record for each quest written, allQwests the quests themselves.
    // Equal sizes show that the loop below leaves no quest out.
    ASSERT_EQ(hub_->allQwest.size(), hub_->allQwests.size());
    // The variable name is taken from the record, because a parent can be numbered during its
    // child's turn and the place in the list is then no sure guide to the number.
    for (const GetJsonFunReturn& entry : hub_->allQwest) {
        const Qwest& q = *entry.qwest;
        EXPECT_EQ(LiteralOf(text, entry.objName + "->Name"), q.Name);
        EXPECT_EQ(LiteralOf(text, entry.objName + "->QwestTitle"), q.QwestTitle);
        EXPECT_EQ(LiteralOf(text, entry.objName + "->StartDialog"), q.StartDialog) << q.Name;
        EXPECT_EQ(LiteralOf(text, entry.objName + "->EndDialog"), q.EndDialog) << q.Name;
    }
    for (const GetJsonFunReturn& entry : hub_->allBaseTask)
        EXPECT_EQ(LiteralOf(text, entry.objName + "->DialogData"), entry.baseTask->DialogData) << entry.objName;
}

TEST_F(GameEventManagerExportTest, AFolderThatCannotBeWrittenRaisesAndWritesNothing) {
    Quest("Q", "Q");
    // Neither folder on this path exists. The export does not create them but raises, and the
    // check after it makes sure nothing was left behind.
    Engine::Application::SetDataPath((folder_ / "missing" / "deeper").string());
    EXPECT_THROW(hub_->GenerateLevels(), Engine::Error);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

}  // namespace
}  // namespace Game::GlobalComponent::Qwest
