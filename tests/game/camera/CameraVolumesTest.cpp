// Camera trigger volumes driven by the camera rig's trigger collider through physics steps: when they fire,
// what they change in the current mode's parameter set (at once or blended) and how they put it back, their
// messages through the named-message table; and the transparency manager's fades of shared materials.
#include "tests/game/camera/CameraRigFixture.h"
#include "tests/game/camera/PinnedMode.h"

#include "game/camera/CameraEvent2.h"
#include "game/camera/EffectManager.h"
#include "game/camera/FireKick.h"
#include "game/camera/TransparencyManager.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Engine::Vector2;
using Engine::Vector3;
using Game::Character::CameraTrigger;
using Game::Character::TransparencyManager;
using Game::Character::Config::ConfigValue;
using Game::Character::Events::CameraEvent2;
using Game::Character::Events::EventType;

namespace {

// A store with one parameter of each kind, in "Default" and "Wide".
class VolumeConfig : public Game::Character::Config::Config {
    // Engine component macro. The fixture adds this store with AddComponent on the pinned mode's
    // object.
    ENGINE_COMPONENT(VolumeConfig)
public:
    // Both sets hold the same six parameters and differ in "Distance" alone, 2 in "Default" and 5
    // in "Wide". A test that switches sets can therefore tell from this one number which set is
    // being read.
    void LoadDefault() override {
        using Game::Character::Config::ParamSet;
        Sets sets;
        for (const char* name : {"Default", "Wide"}) {
            ParamSet s;
            // The numbers are value, minimum and maximum. The name is a plain char pointer, so it
            // is compared through std::string to match by text and not by address. Test values
            // such as 6 and 7.5 have to lie within 0 to 10.
            s.Range("Distance", name == std::string("Default") ? 2.0f : 5.0f, 0.0f, 10.0f)
                .Vector3("Offset", Vector3(0, 1, 0))
                .Vector2("Limits", Vector2(-40, 60))
                .Bool("Collide", true)
                .String("Tag", "street")
                .Selection("Kind", 0, {"near", "far"});
            sets.emplace_back(name, std::move(s));
        }
        LoadFrom(std::move(sets));
    }
};

// Counts the named messages it declares.
class Listener : public Engine::Behaviour {
    ENGINE_COMPONENT(Listener)
public:
    // Kept in order of arrival, so a test can check the sequence as well as the number of
    // messages.
    std::vector<std::string> heard;
    // The table maps a text name to a method. The volume sends by the texts in its string
    // parameters, so these names must match those passed to Messages() letter for letter.
    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("CameraIn", &Listener::CameraIn);
        m.Add("CameraOut", &Listener::CameraOut);
    }
    void CameraIn() { heard.push_back("in"); }
    void CameraOut() { heard.push_back("out"); }
};

// Builds a rig whose current mode puts the camera exactly where the test says, plus one trigger
// volume and one listener. Tests configure the volume's public fields, move the camera in and out,
// and read the store or the listener.
class CameraVolumesTest : public CameraRigFixture {
protected:
    static constexpr float kVolumeZ = 20.0f;

    void SetUp() override {
        TestWorld::SetUp();
        // The callback runs while the rig is being built, so the pinned mode exists in time to be
        // named as the start mode. Its position is set here as well, which keeps the camera out of
        // the volume from the first frame.
        BuildRig([this](Engine::Transform* r) {
            Engine::GameObject* object = Engine::GameObject::Create("Pinned", r);
            config = object->AddComponent<VolumeConfig>();
            pinned = object->AddComponent<PinnedMode>();
            pinned->position = Outside();
            startMode = pinned;
        });
        // Needed by the effect volume test, which later looks for the played effect's component on
        // this same rig object.
        rig->AddComponent<Game::Character::CameraEffects::EffectManager>();
        // The rig's trigger collider rides on the camera.
        Engine::GameObject* cameraObject = camera->gameObject();
        cameraObject->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        cameraObject->GetComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        // Kinematic, so forces do not move it and the camera stays where the mode puts it.
        cameraObject->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
        cameraObject->AddComponent<CameraTrigger>();

        Engine::GameObject* box = CreateObject("Volume");
        // With a size of 4 the box spans z from 18 to 22 and y from 8 to 12. Inside() is its
        // centre, and Outside() at z = -5 is 23 units short of its near face.
        box->transform()->SetPosition(Vector3(0, 10, kVolumeZ));
        box->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(4, 4, 4));
        box->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        volume = box->AddComponent<CameraEvent2>();
        listener = CreateObject("Listener")->AddComponent<Listener>();
        // Lets the world settle with the camera outside, so the first CameraTo(Inside()) of a test
        // is a real entry.
        Step(2);
    }

    static Vector3 Inside() { return Vector3(0, 10, kVolumeZ); }
    static Vector3 Outside() { return Vector3(0, 10, -5); }
    // Moves the camera there and lets the physics step see it (the mode places it after the frame's
    // updates, the trigger call comes with the next step).
    void CameraTo(const Vector3& p) {
        pinned->position = p;
        // Two frames are 0.04 s at 0.02 s a frame. Tests that measure a timeout have to count this
        // time too.
        Step(2);
    }
    // A kinematic sphere that is not the camera trigger (or is one, when asked).
    Engine::GameObject* Visitor(const char* name, const Vector3& at, bool cameraTrigger = false) {
        // Takes no step itself, so the volume notices the visitor only once the caller has
        // advanced the world. Without the CameraTrigger component it has the same shape and body
        // as with it, which leaves that component as the one difference between the two kinds.
        Engine::GameObject* o = CreateObject(name);
        o->transform()->SetPosition(at);
        auto* sphere = o->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(0.3f);
        sphere->SetIsTrigger(true);
        o->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
        if (cameraTrigger) o->AddComponent<CameraTrigger>();
        return o;
    }
    // Frames until the volume's physics step started a blend (and that frame advanced it).
    void WaitForBlend() {
        // The list must be empty on the call, or the loop ends at once without a step and the
        // caller's frame count no longer starts with the blend. Five frames are the limit, so a
        // blend that does not start fails the assertion below instead of looping on.
        for (int i = 0; i < 5 && volume->tweens.empty(); ++i) Step();
        ASSERT_FALSE(volume->tweens.empty());
    }
    void Messages(const char* in, const char* out) {
        volume->Type = EventType::CustomMessage;
        volume->CustomObject = listener->gameObject();
        // The first string is sent on entry and the second on exit. The same fields mean something
        // else for a ConfigParam volume: there the first is the parameter's key and the second the
        // value of a String or Selection.
        volume->StringParam0 = in;
        volume->StringParam1 = out;
    }
    // Joins the messages with commas, so one comparison checks number and order together: an entry
    // and an exit give "in,out", no message gives an empty text.
    std::string Heard() const {
        std::string s;
        for (const std::string& h : listener->heard) s += (s.empty() ? "" : ",") + h;
        return s;
    }

    // These pointers are filled in by SetUp, the first two inside the BuildRig callback, and can
    // be used from then on.
    VolumeConfig* config = nullptr;
    PinnedMode* pinned = nullptr;
    CameraEvent2* volume = nullptr;
    Listener* listener = nullptr;
};

}  // namespace

// RestoreOnExit and RestoreOnTimeout are left untouched here, so each of the three visits must
// count as new.
TEST_F(CameraVolumesTest, WithoutRestoreEveryEntryFires) {
    Messages("CameraIn", "CameraOut");
    for (int i = 0; i < 3; ++i) {
        CameraTo(Inside());
        CameraTo(Outside());
    }
    EXPECT_EQ(Heard(), "in,in,in") << "nothing to restore: no exit message either";
    // The volume must not hold on to a camera trigger when there is nothing to restore later.
    EXPECT_EQ(volume->cameraTrigger.Get(), nullptr);
}

TEST_F(CameraVolumesTest, RestoringOnExitFiresOncePerVisit) {
    Messages("CameraIn", "CameraOut");
    volume->RestoreOnExit = true;
    CameraTo(Inside());
    // Another collider coming and going changes nothing.
    Engine::GameObject* other = Visitor("Car", Vector3(0, 10, kVolumeZ + 1));
    // The car at z = 21 is within the box while the camera is still there. At z = 30 it has left
    // it. If the volume took any collider for the camera, this would add an "in" or an early "out"
    // to the list.
    Step(2);
    other->transform()->SetPosition(Vector3(0, 10, kVolumeZ + 10));
    Step(2);
    CameraTo(Outside());
    CameraTo(Inside());
    CameraTo(Outside());
    // Two visits give two pairs. The entry is sent again on the second visit, so the first exit
    // must have released the camera.
    EXPECT_EQ(Heard(), "in,out,in,out");
}

// The timeout starts when the camera enters. The waits are chosen so that a restarted and an
// unrestarted timeout give different lists at each check.
TEST_F(CameraVolumesTest, OtherCollidersRestartTheTimeoutButASecondCameraTriggerDoesNot) {
    Messages("CameraIn", "CameraOut");
    volume->RestoreOnTimeout = true;
    volume->RestoreTimeout = 0.5f;
    CameraTo(Inside());
    ASSERT_EQ(Heard(), "in");
    RunFor(0.3);
    // One unit away from the camera. Two spheres of radius 0.3 do not touch at that distance, so
    // it is the volume alone that sees the car.
    Visitor("Car", Vector3(0, 10, kVolumeZ + 1));
    RunFor(0.36);
    EXPECT_EQ(Heard(), "in") << "0.7 s inside, but the car restarted the 0.5 s at 0.3 s";
    // Now about 0.56 s after the car came in, past the 0.5 s. The car is still inside, so its
    // arrival restarts the timeout but its staying does not.
    RunFor(0.2);
    EXPECT_EQ(Heard(), "in,out");

    // Restored, the volume fires for the camera that is still inside only when it comes in again.
    CameraTo(Outside());
    // The car remains in the box during this second visit. It does not enter again, so it has no
    // part in the timing below.
    CameraTo(Inside());
    EXPECT_EQ(Heard(), "in,out,in");
    RunFor(0.3);
    Visitor("SecondCamera", Vector3(0, 10, kVolumeZ - 1), true);
    // 0.04 + 0.3 + 0.26 s is more than 0.5 s since the camera moved in, but only 0.26 s since the
    // second trigger appeared. A restart would still be holding the exit message back, and a
    // second firing would show as another "in".
    RunFor(0.26);
    EXPECT_EQ(Heard(), "in,out,in,out") << "a second camera trigger neither fires nor restarts the timeout";
}

TEST_F(CameraVolumesTest, ARangeBlendsToItsValueAndBackOnLeaving) {
    volume->Type = EventType::ConfigParam;
    volume->StringParam0 = "Distance";
    volume->ConfigParamValueType = ConfigValue::Range;
    volume->ConfigParamFloat = 6.0f;
    volume->SmoothFloatParams = true;
    volume->SmoothTimeout = 1.0f;
    volume->RestoreOnExit = true;
    // The frame whose physics step sees the camera inside starts the blend and advances it by its time.
    pinned->position = Inside();
    WaitForBlend();
    // The frame in which WaitForBlend returned is the first of the blend, so 14 more make 15
    // frames or 0.3 s. With t = 0.3, s = 3 * 0.09 - 2 * 0.027 = 0.216, and the value is 2 + (6 -
    // 2) * 0.216 = 2.864.
    Step(14);
    EXPECT_NEAR(config->GetFloat("Default", "Distance"), 2.864f, 1e-3f) << "0.3 s in: smooth step s = 0.216";
    Step(10);
    EXPECT_NEAR(config->GetFloat("Default", "Distance"), 4.0f, 1e-3f) << "half way: s = 0.5";
    // Frame 50 of the blend, which is its full second.
    Step(25);
    EXPECT_NEAR(config->GetFloat("Default", "Distance"), 6.0f, 1e-4f);
    // A few frames more, so that the finished blend is removed from the list. The wait for the
    // blend back relies on the list being empty.
    Step(5);
    // Without a set name the store gives the value in effect for the mode, while the reads with
    // "Default" look at what is stored in that set. Both have to arrive at the new value.
    EXPECT_FLOAT_EQ(config->GetFloat("Distance"), 6.0f) << "the mode reads it";
    EXPECT_TRUE(volume->tweens.empty());

    pinned->position = Outside();
    WaitForBlend();
    // Again 25 frames with the starting one, half of the second, so the value is midway between 6
    // and 2.
    Step(24);
    EXPECT_NEAR(config->GetFloat("Default", "Distance"), 4.0f, 1e-3f);
    Step(30);
    EXPECT_FLOAT_EQ(config->GetFloat("Default", "Distance"), 2.0f);
    EXPECT_FLOAT_EQ(config->GetFloat("Distance"), 2.0f);
}

TEST_F(CameraVolumesTest, EachKindOfParameterIsSetOnEntryAndPutBackOnExit) {
    // One row for each kind of parameter: which field of the volume carries the new value, how to
    // read the stored one as text, and the texts expected outside and inside.
    struct Case {
        ConfigValue kind;
        const char* key;
        bool smooth;
        std::function<void(CameraEvent2&)> set;
        std::function<std::string(const VolumeConfig&)> read;
        const char* before;
        const char* inside;
    };
    // std::to_string writes six decimals, so a blended vector has to land on its end value to that
    // precision for the texts to match.
    auto fmt3 = [](const Vector3& v) { return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z); };
    auto fmt2 = [](const Vector2& v) { return std::to_string(v.x) + " " + std::to_string(v.y); };
    const Case cases[] = {
        {ConfigValue::Bool, "Collide", false, [](CameraEvent2& v) { v.ConfigParamBool = false; },
         [](const VolumeConfig& c) { return std::string(c.GetBool("Default", "Collide") ? "on" : "off"); }, "on", "off"},
        {ConfigValue::Range, "Distance", false, [](CameraEvent2& v) { v.ConfigParamFloat = 7.5f; },
         [](const VolumeConfig& c) { return std::to_string(c.GetFloat("Default", "Distance")); }, "2.000000", "7.500000"},
        {ConfigValue::Vector3, "Offset", true, [](CameraEvent2& v) { v.ConfigParamVector3 = Vector3(1, 2, 3); },
         [&](const VolumeConfig& c) { return fmt3(c.GetVector3("Default", "Offset")); }, "0.000000 1.000000 0.000000",
         "1.000000 2.000000 3.000000"},
        {ConfigValue::Vector2, "Limits", true, [](CameraEvent2& v) { v.ConfigParamVector2 = Vector2(-10, 20); },
         [&](const VolumeConfig& c) { return fmt2(c.GetVector2("Default", "Limits")); }, "-40.000000 60.000000",
         "-10.000000 20.000000"},
        {ConfigValue::String, "Tag", false, [](CameraEvent2& v) { v.StringParam1 = "tunnel"; },
         [](const VolumeConfig& c) { return c.GetString("Default", "Tag"); }, "street", "tunnel"},
        {ConfigValue::Selection, "Kind", false, [](CameraEvent2& v) { v.StringParam1 = "far"; },
         [](const VolumeConfig& c) { return c.GetSelection("Default", "Kind"); }, "near", "far"},
    };
    volume->Type = EventType::ConfigParam;
    volume->RestoreOnExit = true;
    // Shorter than the 0.3 s waited after each move, so the smoothed rows have finished blending
    // before they are read.
    volume->SmoothTimeout = 0.2f;
    for (const Case& c : cases) {
        // The volume is reused from row to row. Its key and kind may change only while the camera
        // is outside and the previous value is back, since leaving restores by the fields as they
        // are at that moment.
        volume->StringParam0 = c.key;
        volume->ConfigParamValueType = c.kind;
        volume->SmoothFloatParams = c.smooth;
        c.set(*volume);
        CameraTo(Inside());
        RunFor(0.3);
        EXPECT_EQ(c.read(*config), c.inside) << c.key;
        CameraTo(Outside());
        RunFor(0.3);
        // Also guards the next row, which starts from an untouched store only if this one was put
        // back.
        EXPECT_EQ(c.read(*config), c.before) << c.key;
    }
}

TEST_F(CameraVolumesTest, ABlendOfNoLengthLandsAtOnce) {
    volume->Type = EventType::ConfigParam;
    volume->StringParam0 = "Distance";
    volume->ConfigParamValueType = ConfigValue::Range;
    volume->ConfigParamFloat = 6.0f;
    volume->SmoothFloatParams = true;
    // No length at all: there is no time over which a fraction could be taken, so the end value
    // has to be written directly.
    volume->SmoothTimeout = 0.0f;
    CameraTo(Inside());
    EXPECT_FLOAT_EQ(config->GetFloat("Default", "Distance"), 6.0f);
    EXPECT_TRUE(volume->tweens.empty());
    // Also in a paused frame, which takes no time off it.
    Engine::Time::SetTimeScale(0.0f);
    // Called directly because no volume entry is needed: set, key, start, end and length. With the
    // time scale at zero both the elapsed time and the length are zero, and a fraction of the two
    // would be 0 / 0. The value must still land on 3.
    volume->SmoothParam("Default", "Distance", 6.0f, 3.0f, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(config->GetFloat("Default", "Distance"), 3.0f);
}

TEST_F(CameraVolumesTest, ASavedValueOfAnotherKindIsAnErrorOnRestore) {
    volume->Type = EventType::ConfigParam;
    volume->StringParam0 = "Distance";
    volume->ConfigParamValueType = ConfigValue::Range;
    volume->ConfigParamFloat = 6.0f;
    volume->RestoreOnExit = true;
    CameraTo(Inside());
    // The value saved on entry is the float of a Range. Restoring goes by the kind set now, so it
    // finds a saved value that does not fit.
    volume->ConfigParamValueType = ConfigValue::Vector3;  // changed while the camera is inside
    // Created after the entry, so the log holds just what leaving the volume writes.
    Engine::Testing::LogCapture log;
    CameraTo(Outside());
    EXPECT_TRUE(log.Contains("the saved value is not a Vector3 parameter's value", Engine::LogLevel::Error));
    EXPECT_FLOAT_EQ(config->GetFloat("Default", "Distance"), 6.0f);
    // The failed restore leaves "Distance" at 6 but still releases the camera, so the volume is
    // not stuck with it.
    EXPECT_EQ(volume->cameraTrigger.Get(), nullptr);
}

TEST_F(CameraVolumesTest, ASetIsSwitchedForTheVisit) {
    volume->Type = EventType::ConfigMode;
    volume->StringParam0 = "Wide";
    volume->RestoreOnExit = true;
    CameraTo(Inside());
    EXPECT_EQ(config->GetCurrentMode(), "Wide");
    // The set's name changes at once, but the values in effect move over time from 2 to 5. The
    // half second lets that finish before the read without a set name.
    RunFor(0.5);
    EXPECT_NEAR(config->GetFloat("Distance"), 5.0f, 1e-4f) << "blended into the set";
    CameraTo(Outside());
    EXPECT_EQ(config->GetCurrentMode(), "Default");
    // A set the store lacks changes nothing, also not on leaving.
    volume->StringParam0 = "Missing";
    // With an unknown name there must be no switch on entry, and leaving must not restore
    // something that was not replaced.
    CameraTo(Inside());
    CameraTo(Outside());
    EXPECT_EQ(config->GetCurrentMode(), "Default");
}

// What changes on leaving is the mode's own DefaultConfiguration field, not the store's current
// set. The new value is RestoreConfigurationName, and it is written only if the entry had a
// look-at object to work with.
TEST_F(CameraVolumesTest, ALookAtVolumeSetsTheModesDefaultSetOnLeaving) {
    volume->Type = EventType::LookAt;
    volume->LookAtTo = true;
    volume->RestoreOnExit = true;
    volume->RestoreConfiguration = true;
    volume->RestoreConfigurationName = "Wide";
    CameraTo(Inside());
    CameraTo(Outside());
    EXPECT_EQ(pinned->DefaultConfiguration, "Default") << "no look-at object: nothing saved";
    // The same visit again, with the object as the one difference, so the changed result below is
    // due to it.
    volume->LookAtToObject = hero;
    CameraTo(Inside());
    CameraTo(Outside());
    EXPECT_EQ(pinned->DefaultConfiguration, "Wide");
}

TEST_F(CameraVolumesTest, AnEffectVolumePlaysItsKind) {
    volume->Type = EventType::Effect;
    volume->CameraEffect = Game::Character::CameraEffects::Type::FireKick;
    CameraTo(Inside());
    // The test adds no FireKick itself. Entering the volume has to lead to one on the rig, and the
    // null check comes first because the next line uses the pointer.
    auto* kick = rig->GetComponent<Game::Character::CameraEffects::FireKick>();
    ASSERT_NE(kick, nullptr);
    EXPECT_TRUE(kick->Playing());
}

TEST_F(CameraVolumesTest, AMessageNobodyRegisteredDoesNothing) {
    Engine::Testing::LogCapture log;
    // The entry name is not in the listener's table, the exit name is. This shows that a failed
    // entry message does not stop the exit message of the same visit.
    Messages("NobodyListensToThis", "CameraOut");
    volume->RestoreOnExit = true;
    CameraTo(Inside());
    CameraTo(Outside());
    EXPECT_EQ(Heard(), "out") << "the registered one still arrives";
    EXPECT_EQ(log.Count("", Engine::LogLevel::Warning), 0);
    // No object to message: nothing either.
    volume->CustomObject = nullptr;
    CameraTo(Inside());
    CameraTo(Outside());
    EXPECT_EQ(Heard(), "out");
    EXPECT_EQ(log.Count("", Engine::LogLevel::Warning), 0);
}

namespace {

// Needs no camera rig: the tests report objects to the manager by hand and watch the alpha of
// their materials.
class TransparencyTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        manager = TransparencyManager::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // manager without checking it.
        ASSERT_NE(manager, nullptr);
    }
    Engine::GameObject* Prop(const char* name, std::shared_ptr<Engine::Material> material) {
        Engine::GameObject* o = CreateObject(name);
        // The material is set as shared, so props made with the same pointer use one material and
        // one alpha.
        o->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
        return o;
    }
    // The alpha given here is what the material must return to after a fade, and it need not be 1.
    static std::shared_ptr<Engine::Material> Glass(float alpha) {
        auto m = Engine::Material::Create("Transparent/Diffuse");
        m->SetColor(Engine::Color(0.2f, 0.4f, 0.6f, alpha));
        return m;
    }
    // Frames with the object reported before each.
    void Report(Engine::GameObject* o, double seconds) {
        // Rounded and not cut off, so a quotient a hair under a whole number does not lose a
        // frame. 0.04 s gives 2 frames.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) {
            manager->UpdateObject(o);
            Step();
        }
    }
    TransparencyManager* manager = nullptr;
};

}  // namespace

TEST_F(TransparencyTest, AReportedObjectFadesAndComesBackAfterTheReportsStop) {
    Engine::GameObject* prop = Prop("Prop", Glass(0.9f));
    Report(prop, 1.0);
    EXPECT_NEAR(TransparencyManager::GetAlpha(prop), 0.5f, 1e-3f);
    // Half faded, the fade goes on for 0.1 s after the last report, then turns back.
    Engine::GameObject* other = Prop("Other", Glass(1.0f));
    // Only two frames of reports, so the fade is still on its way when they stop and its turning
    // point can be seen.
    Report(other, 0.04);
    std::vector<float> alphas;
    for (int i = 0; i < 30; ++i) {
        Step();
        alphas.push_back(TransparencyManager::GetAlpha(other));
    }
    // Index 0 is one frame after the last report. 0.1 s is 5 frames, so the lowest alpha is
    // expected around index 4, with one frame of room on either side.
    const auto lowest = std::min_element(alphas.begin(), alphas.end()) - alphas.begin();
    EXPECT_GE(lowest, 3) << "still fading in for 0.1 s";
    EXPECT_LE(lowest, 5);
    RunFor(2.0);
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(other), 1.0f);
    EXPECT_FALSE(manager->IsRegistered(other));
    // Back to 0.9 and not to 1: the alpha from before the fade is restored.
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(prop), 0.9f) << "the alpha it had";
    EXPECT_FALSE(manager->IsRegistered(prop));
}

TEST_F(TransparencyTest, ObjectsSharingAMaterialFadeTogether) {
    auto shared = Glass(1.0f);
    Engine::GameObject* a = Prop("A", shared);
    Engine::GameObject* b = Prop("B", shared);
    Engine::GameObject* own = Prop("Own", Glass(1.0f));
    // Only the first object is reported. The second follows through the common material, while the
    // third has its own and must keep its alpha.
    Report(a, 0.5);
    EXPECT_NEAR(TransparencyManager::GetAlpha(b), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(b), TransparencyManager::GetAlpha(a));
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(own), 1.0f);
    RunFor(2.0);
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(b), 1.0f);
}

TEST_F(TransparencyTest, WithoutRendererTheAlphaIsOneAndNothingIsWritten) {
    Engine::GameObject* bare = CreateObject("Bare");
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(bare), 1.0f);
    // There is no material to write to, so this must pass without effect. The reports that follow
    // must not leave the object registered either.
    TransparencyManager::SetAlpha(bare, 0.2f);
    Report(bare, 0.2);
    RunFor(1.0);
    EXPECT_FALSE(manager->IsRegistered(bare));
    // An object destroyed while faded leaves the manager.
    Engine::GameObject* gone = Prop("Gone", Glass(1.0f));
    Report(gone, 0.2);
    // Destroyed right after its last report, while the manager still has it registered. The
    // following step gives the manager a frame to drop it.
    Engine::Object::DestroyImmediate(gone);
    Step();
    EXPECT_FALSE(manager->IsRegistered(gone));
}

TEST_F(TransparencyTest, AManagerGoingAwayPutsTheAlphaBack) {
    auto shared = Glass(0.8f);
    Engine::GameObject* prop = Prop("Prop", shared);
    Report(prop, 0.5);
    // Makes sure the fade is well under way, or the 0.8 found at the end would prove nothing.
    ASSERT_LT(shared->color().a, 0.6f);
    // The test's own shared pointer keeps the material alive, so its colour can still be read once
    // the manager is gone.
    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_FLOAT_EQ(shared->color().a, 0.8f) << "the shared material outlives the scene";
}
