// Instantiate: deep copies with internal references remapped, templates, activation of copies.
#include "tests/support/TestWorld.h"

#include <map>
#include <optional>

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// Holds references in several shapes: plain fields, a list, a map, an optional, a callable and a
// method binding. Copying has to redirect them all when they point into the copied tree. The
// counters show which lifecycle calls an instance received.
class Part : public Behaviour {
    ENGINE_COMPONENT(Part)
public:
    int value = 0;
    int awakes = 0;
    int enables = 0;
    Ref<GameObject> object;
    Ref<Transform> transformRef;
    Ref<Part> sibling;
    std::vector<Ref<Part>> parts;
    std::map<std::string, Ref<GameObject>> named;
    std::optional<Ref<Part>> maybe;
    // The reference stored here by the tests sits in a lambda's capture and not in a field of its
    // own.
    std::function<Part*()> lookup;
    MethodBinding binding;
    Event<> onSomething;

    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

class Other : public Behaviour {
    ENGINE_COMPONENT(Other)
};

class InstantiateTest : public TestWorld {};

// The rule under test: a reference to something inside the copied tree leads to its counterpart in
// the copy, and one to something outside keeps its target.
TEST_F(InstantiateTest, InternalRefsPointIntoTheCopyExternalOnesAreKept) {
    GameObject* outside = CreateObject("outside");
    auto* outsidePart = outside->AddComponent<Part>();

    GameObject* root = CreateObject("root");
    GameObject* child = CreateObject("child", root);
    GameObject* grandchild = CreateObject("grandchild", child);
    auto* rootPart = root->AddComponent<Part>();
    auto* childPart = child->AddComponent<Part>();
    auto* gcPart = grandchild->AddComponent<Part>();
    rootPart->value = 7;
    rootPart->object = grandchild;
    rootPart->transformRef = child->transform();
    rootPart->sibling = childPart;
    // Two targets inside the tree and one outside, so the elements of one list have to be decided
    // one by one.
    rootPart->parts = {childPart, gcPart, outsidePart};
    rootPart->named = {{"inside", child}, {"outside", outside}};
    rootPart->maybe = gcPart;
    // Captured as a Ref on purpose of the remapping: a captured raw pointer would be copied as it
    // is and still lead to the original child.
    Ref<Part> captured = childPart;
    rootPart->lookup = [captured] { return captured.Get(); };
    // Keeps a target, a method name and an argument for the Invoke at the end of the test.
    rootPart->binding = MethodBinding(child, "SetActive", false);
    childPart->sibling = rootPart;  // reference up the tree
    gcPart->sibling = outsidePart;  // reference out of the tree

    GameObject* copy = Object::Instantiate(root);
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->name(), "root(Clone)");
    auto* cRoot = copy->GetComponent<Part>();
    Transform* cChildT = copy->transform()->Find("child");
    ASSERT_NE(cChildT, nullptr);
    GameObject* cChild = cChildT->gameObject();
    // The path is followed from the copy's root, so this finds the copied grandchild.
    GameObject* cGrand = copy->transform()->Find("child/grandchild")->gameObject();
    auto* cChildPart = cChild->GetComponent<Part>();
    auto* cGcPart = cGrand->GetComponent<Part>();

    EXPECT_EQ(cChild->name(), "child") << "only the root gets (Clone)";
    EXPECT_EQ(cRoot->value, 7);
    EXPECT_EQ(cRoot->object.Get(), cGrand);
    EXPECT_EQ(cRoot->transformRef.Get(), cChild->transform());
    EXPECT_EQ(cRoot->sibling.Get(), cChildPart);
    ASSERT_EQ(cRoot->parts.size(), 3u);
    EXPECT_EQ(cRoot->parts[0].Get(), cChildPart);
    EXPECT_EQ(cRoot->parts[1].Get(), cGcPart);
    EXPECT_EQ(cRoot->parts[2].Get(), outsidePart);
    // A missing key would be inserted by operator[] as an empty Ref, so a lost entry shows up as a
    // failed comparison.
    EXPECT_EQ(cRoot->named["inside"].Get(), cChild);
    EXPECT_EQ(cRoot->named["outside"].Get(), outside);
    // The arrow reaches through the optional to the Ref, and Get then gives its target.
    EXPECT_EQ(cRoot->maybe->Get(), cGcPart);
    EXPECT_EQ(cRoot->lookup(), cChildPart) << "Refs captured by a copied lambda are remapped too";
    EXPECT_EQ(cRoot->binding.target.Get(), cChild);
    EXPECT_EQ(cChildPart->sibling.Get(), cRoot);
    EXPECT_EQ(cGcPart->sibling.Get(), outsidePart);

    // The original is untouched.
    EXPECT_EQ(rootPart->object.Get(), grandchild);
    EXPECT_EQ(rootPart->parts[0].Get(), childPart);
    EXPECT_EQ(childPart->sibling.Get(), rootPart);

    // Runs SetActive(false) on the copied child. The original child staying active shows that the
    // two bindings have separate targets.
    cRoot->binding.Invoke();
    EXPECT_FALSE(cChild->activeSelf());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(InstantiateTest, CopyOfAComponentCopiesItsObjectTree) {
    GameObject* root = CreateObject("root");
    GameObject* child = CreateObject("child", root);
    auto* part = child->AddComponent<Part>();
    CreateObject("grand", child);
    // Passing a component copies the object it sits on with all its children, and returns the
    // counterpart of that component.
    Part* copy = Object::Instantiate(part);
    ASSERT_NE(copy, part);
    EXPECT_EQ(copy->gameObject()->name(), "child(Clone)");
    // The original has a parent, but the copy is placed at the top level unless a parent is given.
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(copy->transform()->childCount(), 1);
}

TEST_F(InstantiateTest, FieldsTagLayerAndEnabledAreCopiedEventsAndRoutinesAreNot) {
    GameObject* root = CreateObject("root");
    root->SetTag("Enemy");
    root->SetLayer(9);
    auto* part = root->AddComponent<Part>();
    part->SetEnabled(false);
    int called = 0;
    part->onSomething += [&called] { ++called; };
    // The counters are fields and are copied like the others. Left at 1, awakes would reach the
    // copy as 1 and its own Awake would make it 2.
    part->awakes = part->enables = 0;
    GameObject* copy = Object::Instantiate(root);
    auto* cPart = copy->GetComponent<Part>();
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 9);
    EXPECT_FALSE(cPart->enabled());
    EXPECT_EQ(cPart->enables, 0);
    // A disabled behaviour on an active object still wakes; it only misses OnEnable.
    EXPECT_EQ(cPart->awakes, 1);
    EXPECT_TRUE(cPart->onSomething.empty());
    cPart->onSomething.Invoke();
    EXPECT_EQ(called, 0);
}

TEST_F(InstantiateTest, PlacementOverloads) {
    GameObject* parent = CreateObject("parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* original = CreateObject("original");
    original->transform()->SetPosition({1, 2, 3});
    original->transform()->SetLocalScale({2, 2, 2});

    // Without placement arguments the copy takes the original's position and scale.
    GameObject* plain = Object::Instantiate(original);
    EXPECT_EQ(plain->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(plain->transform()->localScale(), Vector3(2, 2, 2));

    GameObject* posed = Object::Instantiate(original, Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(posed->transform()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(posed->transform()->rotation(), Quaternion::Euler(0, 90, 0));

    // With only a parent given, the original's local placement is kept, so the copy moves with the
    // parent: (10, 0, 0) + (1, 2, 3) = (11, 2, 3).
    GameObject* local = Object::Instantiate(original, parent->transform());
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(local->transform()->position(), Vector3(11, 2, 3));

    // The flag keeps the world position instead, whatever the parent's own position is.
    GameObject* world = Object::Instantiate(original, parent->transform(), true);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 2, 3));

    // A position passed along with a parent is meant in world space, so the local one becomes (0,
    // 1, 0) - (10, 0, 0) = (-10, 1, 0).
    GameObject* posedChild = Object::Instantiate(original, Vector3(0, 1, 0), Quaternion::identity, parent->transform());
    EXPECT_EQ(posedChild->transform()->position(), Vector3(0, 1, 0));
    EXPECT_EQ(posedChild->transform()->localPosition(), Vector3(-10, 1, 0));
}

TEST_F(InstantiateTest, CopyOfAnInactiveObjectStaysAsleepUntilActivated) {
    GameObject* original = CreateObject("original");
    // Switched off before the component is added, so the original never wakes and the copied
    // counters start at 0.
    original->SetActive(false);
    original->AddComponent<Part>();
    GameObject* copy = Object::Instantiate(original);
    EXPECT_FALSE(copy->activeSelf());
    auto* part = copy->GetComponent<Part>();
    EXPECT_EQ(part->awakes, 0);
    // The first activation makes up for both calls, Awake and OnEnable.
    copy->SetActive(true);
    EXPECT_EQ(part->awakes, 1);
    EXPECT_EQ(part->enables, 1);
}

TEST_F(InstantiateTest, TemplatesAreBuiltOnceKeptAsleepAndCopiedLive) {
    int builds = 0;
    // The builder receives a ready root and fills it. The counter shows how often that happens.
    Templates::Register("Crate", [&builds](GameObject& root) {
        ++builds;
        auto* part = root.AddComponent<Part>();
        // Created under the root, the lid belongs to the template's tree, and the reference to it
        // is therefore an internal one.
        GameObject* lid = GameObject::Create("lid", root.transform());
        part->object = lid;
    });
    GameObject* tmpl = Templates::Get("Crate");
    EXPECT_EQ(Templates::Get("Crate"), tmpl);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(Templates::IsTemplateObject(tmpl));
    // The root's own switch is on although the tree is not active. That is why a copy made from it
    // is live without a call to SetActive.
    EXPECT_TRUE(tmpl->activeSelf());
    EXPECT_FALSE(tmpl->activeInHierarchy());
    EXPECT_EQ(tmpl->GetComponent<Part>()->awakes, 0) << "templates never wake";
    EXPECT_EQ(tmpl->GetComponentInChildren<Part>(), nullptr) << "nothing in a template is active";
    EXPECT_EQ(Object::FindObjectOfType<Part>(true), nullptr) << "templates are outside every scene";
    EXPECT_EQ(GameObject::Find("Crate"), nullptr);

    GameObject* copy = Object::Instantiate(tmpl);
    EXPECT_TRUE(copy->activeInHierarchy());
    // The template is in no scene, so the copy goes to the active one.
    EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(copy->name(), "Crate(Clone)");
    auto* part = copy->GetComponent<Part>();
    EXPECT_EQ(part->awakes, 1);
    // Template copies have their internal references redirected like copies of scene objects.
    EXPECT_EQ(part->object.Get(), copy->transform()->Find("lid")->gameObject());
    EXPECT_EQ(Object::FindObjectOfType<Part>(), part);

    Step();
    Runtime::Reset();
    // After a reset the tree is rebuilt on demand.
    EXPECT_NE(Templates::Get("Crate"), nullptr);
    // The registration outlives the reset while the built tree does not, so the builder runs a
    // second time.
    EXPECT_EQ(builds, 2);
}

TEST_F(InstantiateTest, TemplateWithInactiveRootGivesInactiveCopies) {
    Templates::Register("Hidden", [](GameObject& root) {
        root.AddComponent<Part>();
        root.SetActive(false);
    });
    // Copies take over the root's own switch. Here the builder turned it off, so the copy does not
    // wake.
    GameObject* copy = Object::Instantiate(Templates::Get("Hidden"));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Part>()->awakes, 0);
}

TEST_F(InstantiateTest, TemplateReferencingAnotherTemplateKeepsTheReference) {
    Templates::Register("Bullet", [](GameObject& root) { root.AddComponent<Other>(); });
    // Getting one template from inside another's builder is allowed. The bullet is not part of the
    // gun's tree, so the reference counts as external.
    Templates::Register("Gun", [](GameObject& root) { root.AddComponent<Part>()->object = Templates::Get("Bullet"); });
    GameObject* gun = Object::Instantiate(Templates::Get("Gun"));
    // The copied gun still refers to the bullet template itself, ready to be copied from.
    EXPECT_EQ(gun->GetComponent<Part>()->object.Get(), Templates::Get("Bullet"));
}

// Inherits what the macro declared in Part, which knows nothing of this class.
class Forgot : public Part {
    // no ENGINE_COMPONENT: copying would slice it
};

TEST_F(InstantiateTest, ClassWithoutTheMacroIsReportedNotSliced) {
    GameObject* original = CreateObject("original");
    original->AddComponent<Forgot>();
    // Taken after the original is made, so only objects left over from the failed copy would
    // change the count.
    const int before = Runtime::liveObjectCount();
    try {
        Object::Instantiate(original);
        FAIL() << "expected an error";
    } catch (const Error& e) {
        // The message has to name both the class and the macro it lacks, so that the cause can be
        // found from the text alone.
        EXPECT_NE(std::string(e.what()).find("Forgot"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("ENGINE_COMPONENT"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Runtime::liveObjectCount(), before) << "a failed copy leaves nothing behind";
}

TEST_F(InstantiateTest, CopyDuringATemplateBuildStaysInTheHolder) {
    Templates::Register("Part", [](GameObject& root) { root.AddComponent<Part>(); });
    Templates::Register("Holder", [](GameObject& root) {
        // The copy is parented into the template being built, so it becomes part of that template
        // and stays asleep. Copies of templates made elsewhere wake at once.
        Object::Instantiate(Templates::Get("Part"), root.transform());
    });
    GameObject* holder = Templates::Get("Holder");
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_TRUE(Templates::IsTemplateObject(holder->transform()->GetChild(0)->gameObject()));
    EXPECT_EQ(holder->transform()->GetChild(0)->GetComponent<Part>()->awakes, 0);
}

TEST_F(InstantiateTest, InstantiateOfNullIsANullReferenceError) {
    // The cast gives the null pointer a type; a bare nullptr would not say which kind of object is
    // meant.
    EXPECT_THROW(Object::Instantiate(static_cast<GameObject*>(nullptr)), NullReferenceError);
    // A Ref reads as null once its object is destroyed, so copying through it fails just as it
    // does for a null pointer.
    Ref<Part> dead = CreateWith<Part>("dead");
    DestroyImmediate(dead->gameObject());
    EXPECT_THROW(Object::Instantiate(dead), NullReferenceError);
}

TEST_F(InstantiateTest, FromRefs) {
    Ref<Part> part = CreateWith<Part>("p");
    Ref<GameObject> go = part->gameObject();
    // A Ref can be passed where a pointer is expected, and the result is a plain pointer to the
    // copy.
    Part* a = Object::Instantiate(part);
    GameObject* b = Object::Instantiate(go, Vector3(1, 0, 0), Quaternion::identity);
    EXPECT_NE(a, part.Get());
    EXPECT_EQ(b->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(b->name(), "p(Clone)");
}

}  // namespace

namespace {

// Cannot be created by itself, yet it carries the macro, which therefore has to compile for
// abstract classes too.
class AbstractPart : public Behaviour {
    ENGINE_COMPONENT(AbstractPart)
public:
    virtual int Kind() const = 0;
};

class ConcretePart : public AbstractPart {
    ENGINE_COMPONENT(ConcretePart)
public:
    int Kind() const override { return 2; }
};

class Unique : public Behaviour {
    ENGINE_COMPONENT(Unique)
public:
    // Makes the class non-copyable. It can still be declared and added to an object; the error
    // comes only when a copy is requested.
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

TEST_F(InstantiateTest, AbstractBasesWorkNonCopyableClassesAreReported) {
    GameObject* a = CreateObject("a");
    a->AddComponent<ConcretePart>();
    GameObject* copy = Object::Instantiate(a);
    ASSERT_NE(copy->GetComponent<AbstractPart>(), nullptr);
    // Kind is answered by the derived class, so the copy has the full type and not just the base
    // part.
    EXPECT_EQ(copy->GetComponent<AbstractPart>()->Kind(), 2);

    GameObject* u = CreateObject("u");
    u->AddComponent<Unique>();
    try {
        Object::Instantiate(u);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("Unique"), std::string::npos) << e.what();
    }
}

}  // namespace

// Tells two ways of getting a template apart: Load gives a tree that UnloadUnused may drop, while
// Get marks it as held.
TEST_F(InstantiateTest, UnloadTakesOnlyTemplatesLoadedForCopyingAndTheNextLoadBuildsThemAgain) {
    int builds = 0;
    Templates::Register("Prop", [&builds](GameObject& root) {
        ++builds;
        root.AddComponent<Part>();
    });
    Templates::Register("Held", [](GameObject& root) { root.AddComponent<Other>(); });
    // Kept as a Ref so that the unloading can be seen: it reads null afterwards, where a raw
    // pointer would dangle.
    Ref<GameObject> prop = Templates::Load("Prop");
    GameObject* copy = Object::Instantiate(prop.Get());
    Ref<GameObject> held = Templates::Get("Held");
    // An unknown name gives null here, not an error.
    EXPECT_EQ(Templates::Load("Unknown"), nullptr);

    // Only "Prop" counts. It goes although a copy of it is still in the scene.
    EXPECT_EQ(Templates::UnloadUnused(), 1);
    EXPECT_EQ(prop.Get(), nullptr) << "the loaded tree is gone";
    EXPECT_NE(held.Get(), nullptr) << "a template someone holds stays";
    EXPECT_NE(copy->GetComponent<Part>(), nullptr) << "copies are the scene's own";
    // Nothing loaded is left, and "Held" is still not touched.
    EXPECT_EQ(Templates::UnloadUnused(), 0);

    ASSERT_NE(Templates::Load("Prop"), nullptr);
    EXPECT_EQ(builds, 2);
    // Asked for by handle once, it is held from then on.
    Templates::Get("Prop");
    EXPECT_EQ(Templates::UnloadUnused(), 0);
}
