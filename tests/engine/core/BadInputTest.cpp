// Bad input from content and callers: each gives a clear error naming what was asked for.
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <functional>

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

class BadInputTest : public TestWorld {};

// One row of a table of failing calls: what to run, the text its error must contain, and a label
// that tells the rows apart in a failure message.
struct NamedCall {
    const char* label;
    std::function<void()> call;
    const char* mustName;
};

// Passes only if the call throws an Error whose message contains mustName. ADD_FAILURE records the
// failure without throwing, so a call that wrongly succeeds does not stop the rows after it. Any
// other exception type is not caught here and ends the whole test.
void ExpectErrorNaming(const NamedCall& c) {
    try {
        c.call();
        ADD_FAILURE() << c.label << ": no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(c.mustName), std::string::npos)
            << c.label << ": '" << e.what() << "' does not name '" << c.mustName << "'";
    }
}

TEST_F(BadInputTest, UnknownNamesAreReportedByName) {
    // Each error has to come out of the call itself, because no frame is stepped in between; this
    // holds for the async loads too. In the mask row "Default" is a known layer, so the message
    // must pick out the second name.
    const NamedCall cases[] = {
        {"scene", [] { SceneManager::LoadScene("NoSuchScene"); }, "NoSuchScene"},
        {"async scene", [] { SceneManager::LoadSceneAsync("Nope_Async"); }, "Nope_Async"},
        {"scene index", [] { SceneManager::LoadScene(9999); }, "9999"},
        {"unload", [] { SceneManager::UnloadSceneAsync("NotLoaded"); }, "NotLoaded"},
        {"immediate", [] { SceneManager::LoadSceneImmediate("Missing_Now"); }, "Missing_Now"},
        {"template", [] { Templates::Get("NoSuchTemplate"); }, "NoSuchTemplate"},
        {"layer", [] { LayerMask::NameToLayer("NoSuchLayer"); }, "NoSuchLayer"},
        {"mask", [] { LayerMask::GetMask("Default", "Bogus Layer"); }, "Bogus Layer"},
        {"resource", [] { Resources::LoadText("Config/NoSuchConfig"); }, "Config/NoSuchConfig"},
        {"data asset", [] { DataAssets::GetAsset("NoSuchAsset"); }, "NoSuchAsset"},
        {"require receiver",
         [] { GameObject::Create("lonely")->SendMessage("NoSuchMethod", {}, true); }, "NoSuchMethod"},
    };
    for (const NamedCall& c : cases) ExpectErrorNaming(c);
    // The Try forms report the same misses through their return value instead of throwing: -1, an
    // empty optional, a null pointer.
    EXPECT_EQ(LayerMask::TryNameToLayer("NoSuchLayer"), -1);
    EXPECT_FALSE(Resources::TryLoadText("Config/NoSuchConfig").has_value());
    EXPECT_EQ(Templates::TryGet("NoSuchTemplate"), nullptr);
}

TEST_F(BadInputTest, UnknownSceneDoesNotDisturbTheCurrentOne) {
    SceneManager::RegisterScene("Here", [] { GameObject::Create("here"); });
    SceneManager::LoadSceneImmediate("Here");
    EXPECT_THROW(SceneManager::LoadScene("Elsewhere"), Error);
    // A frame is run so that a scene change left pending by the failed load would show up in the
    // checks below.
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Here");
    EXPECT_NE(GameObject::Find("here"), nullptr);
}

class ResourceFiles : public BadInputTest {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        BadInputTest::SetUp();
        // The process id keeps the folders of test runs going on at the same time apart.
        dir = std::filesystem::temp_directory_path() / ("core_resources_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Config");
        std::ofstream(dir / "Config" / "CarConfig.json") << R"({"speed": 3})";
        std::ofstream(dir / "SerializedMapForVehicle.txt") << "map";
        std::ofstream(dir / "binary.fun") << "fun";
        // Two files share the stem "both", with different contents, so the text that comes back
        // shows which extension was tried first.
        std::ofstream(dir / "both.json") << "json wins";
        std::ofstream(dir / "both.txt") << "txt";
        // This file really exists one level above the resource folder. A lookup of
        // "../outside_secret" therefore comes back empty because the name is refused, not because
        // there is nothing to find.
        std::ofstream(dir.parent_path() / "outside_secret.txt") << "secret";
        Resources::SetDirectory(dir);
    }
    void TearDown() override {
        Resources::ClearRegisteredText();
        std::filesystem::remove_all(dir);
        // It lies beside the folder, so remove_all(dir) does not reach it.
        std::filesystem::remove(dir.parent_path() / "outside_secret.txt");
        BadInputTest::TearDown();
    }
};

TEST_F(ResourceFiles, LoadsByNameJsonThenTxtThenExact) {
    EXPECT_EQ(Resources::LoadText("Config/CarConfig"), R"({"speed": 3})");
    EXPECT_EQ(Resources::LoadText("SerializedMapForVehicle"), "map");
    EXPECT_EQ(Resources::LoadText("binary.fun"), "fun");
    EXPECT_EQ(Resources::LoadText("both"), "json wins");
    EXPECT_FALSE(Resources::TryLoadText("Config").has_value()) << "a folder is not a resource";
}

// Registered text hides a file of the same name without changing it: once unregistered, the file's
// own contents are returned again.
TEST_F(ResourceFiles, RegisteredTextComesFirst) {
    Resources::RegisterText("Config/CarConfig", "in memory");
    EXPECT_EQ(Resources::LoadText("Config/CarConfig"), "in memory");
    Resources::UnregisterText("Config/CarConfig");
    EXPECT_EQ(Resources::LoadText("Config/CarConfig"), R"({"speed": 3})");
}

// Names are judged by their form, not by where they lead. "Config//CarConfig" and
// "./Config/CarConfig" would reach an existing file, yet are refused like those that climb out.
// Two dots inside a longer segment, as in "a..b", are allowed.
TEST_F(ResourceFiles, NamesThatLeaveTheFolderAreRefused) {
    for (const char* name : {"../outside_secret", "../outside_secret.txt", "Config/../../outside_secret", "/etc/passwd",
                             "", "Config//CarConfig", "./Config/CarConfig", "Config\\CarConfig", "Config/"}) {
        EXPECT_FALSE(Resources::IsValidName(name)) << name;
        EXPECT_FALSE(Resources::TryLoadText(name).has_value()) << name;
        EXPECT_THROW(Resources::LoadText(name), Error) << name;
    }
    EXPECT_THROW(Resources::RegisterText("../x", "y"), Error);
    EXPECT_TRUE(Resources::IsValidName("Config/CarConfig"));
    EXPECT_TRUE(Resources::IsValidName("a..b"));
}

class Settings : public DataAsset {
public:
    int value = 0;
    int enables = 0;
    // Points to a counter outside the asset, so the count can still be read once the asset is
    // gone. Left null, OnDisable counts nothing.
    int* disables = nullptr;
    void OnEnable() override { ++enables; }
    void OnDisable() override {
        if (disables) ++*disables;
    }
};
class OtherAsset : public DataAsset {};

TEST_F(BadInputTest, DataAssetsAreMadeOnceAndCheckedForType) {
    // Static, so the lambda can use it without a capture and its address stays valid after the
    // test returns. The asset fetched again on the last line is set up with that address too.
    static int disables = 0;
    DataAssets::Register<Settings>("Easy", [](Settings& s) {
        s.value = 1;
        s.disables = &disables;
    });
    DataAssets::Register<Settings>("Hard", [](Settings& s) { s.value = 3; });
    DataAssets::Register<OtherAsset>("Other");
    Settings* easy = DataAssets::Get<Settings>("Easy");
    EXPECT_EQ(easy->value, 1);
    EXPECT_EQ(easy->name(), "Easy");
    EXPECT_EQ(easy->enables, 1);
    EXPECT_EQ(DataAssets::Get<Settings>("Easy"), easy);
    // "Hard" is included although this test has not asked for it by name, and "Other" is left out
    // because of its type.
    EXPECT_EQ(DataAssets::All<Settings>().size(), 2u);
    // An asset of the wrong type gives null from TryGet, while Get throws an error with the
    // asset's name.
    EXPECT_EQ(DataAssets::TryGet<Settings>("Other"), nullptr);
    try {
        DataAssets::Get<Settings>("Other");
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("Other"), std::string::npos);
    }
    // Reset disables the asset once and the Ref then reads null, so the raw pointer must not be
    // used from there on. The registration outlives the reset, which is why the last Get succeeds.
    Ref<Settings> ref = easy;
    Runtime::Reset();
    EXPECT_EQ(disables, 1);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_NE(DataAssets::Get<Settings>("Easy"), nullptr);
}

TEST_F(BadInputTest, LayerTableFromContent) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::TryNameToLayer(""), -1) << "an unnamed layer is not found by empty name";
    LayerMask::SetLayerName(8, "SimpleStaticObject");
    LayerMask::SetLayerName(9, "SmallDynamic");
    // Each layer number is a bit position: 8 and 9 give 256 | 512 = 768.
    EXPECT_EQ(LayerMask::GetMask("SimpleStaticObject", "SmallDynamic"), (1 << 8) | (1 << 9));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("SmallDynamic")).Contains(9));
    EXPECT_THROW(LayerMask::SetLayerName(10, "SmallDynamic"), Error) << "names are unique";
    // Valid layers are 0 to 31, one per bit of a 32-bit mask. Naming one beyond that throws,
    // whereas LayerToName(40) above just returns empty text.
    EXPECT_THROW(LayerMask::SetLayerName(32, "x"), Error);
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::TryNameToLayer("SmallDynamic"), -1);
}

}  // namespace
