// Component and object queries.
#include "tests/support/TestWorld.h"

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// Looks up components and objects by type, name, path and tag, and checks which one wins when
// several match. The small classes here give the queries a base class, a class derived from it, an
// unrelated class and a plain interface to tell apart. Tests build a hierarchy, query it, then
// often deactivate or destroy something and query again, because activity and removal both change
// the answer. Where a query takes a flag, true includes inactive objects.
struct IInitable {
    virtual ~IInitable() = default;
    virtual void Init() = 0;
};

class Base : public Behaviour {
    ENGINE_COMPONENT(Base)
public:
    int id = 0;
};

// IInitable has no tie to the component classes, so a query for it has to test the actual object
// and can't rely on the engine's own base types.
class Derived : public Base, public IInitable {
    ENGINE_COMPONENT(Derived)
public:
    void Init() override {}
};

class Unrelated : public Behaviour {
    ENGINE_COMPONENT(Unrelated)
};

class QueryTest : public TestWorld {};

TEST_F(QueryTest, GetComponentByTypeBaseAndInterface) {
    GameObject* go = CreateObject("go");
    // The order of adding matters: a query for a shared base returns the first match, so Base
    // gives b although d is one as well, and Behaviour gives u.
    auto* u = go->AddComponent<Unrelated>();
    auto* b = go->AddComponent<Base>();
    auto* d = go->AddComponent<Derived>();
    EXPECT_EQ(go->GetComponent<Unrelated>(), u);
    EXPECT_EQ(go->GetComponent<Base>(), b) << "first in component order";
    EXPECT_EQ(go->GetComponent<Derived>(), d);
    EXPECT_EQ(go->GetComponent<IInitable>(), d);
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    EXPECT_EQ(go->GetComponent<Behaviour>(), u);
    EXPECT_EQ(go->GetComponents<Base>(), (std::vector<Base*>{b, d}));
    // The three added components plus the Transform that the object was created with.
    EXPECT_EQ(go->GetComponents<Component>().size(), 4u);
    Derived* out = nullptr;
    EXPECT_TRUE(d->TryGetComponent(out));
    EXPECT_EQ(out, d);
    EXPECT_EQ(u->GetComponent<Derived>(), d) << "forwarded from a component";
}

TEST_F(QueryTest, CachedLookupFollowsAddAndDestroy) {
    GameObject* go = CreateObject("go");
    EXPECT_EQ(go->GetComponent<Base>(), nullptr);  // cached as absent
    // A remembered "absent" has to be dropped on adding, just as a remembered pointer has to be
    // dropped on destroying; otherwise the lookups below would return null or a dead component.
    auto* b = go->AddComponent<Base>();
    EXPECT_EQ(go->GetComponent<Base>(), b);
    DestroyImmediate(b);
    EXPECT_EQ(go->GetComponent<Base>(), nullptr);
    auto* d = go->AddComponent<Derived>();
    EXPECT_EQ(go->GetComponent<Base>(), d);
    // More distinct queries than the cache holds still answer right.
    for (int round = 0; round < 2; ++round) {
        // Seven types are asked for in each round. The second round repeats them after the others
        // have had the chance to push them out.
        EXPECT_EQ(go->GetComponent<Unrelated>(), nullptr);
        EXPECT_EQ(go->GetComponent<IInitable>(), d);
        EXPECT_EQ(go->GetComponent<Behaviour>(), d);
        EXPECT_EQ(go->GetComponent<Component>(), go->transform());
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
        EXPECT_EQ(go->GetComponent<Derived>(), d);
        EXPECT_EQ(go->GetComponent<Base>(), d);
    }
}

TEST_F(QueryTest, ChildrenInDepthFirstPreOrderRespectingActivity) {
    //   root(1) ─ a(2) ─ a1(3)
    //           ├ off(4, inactive) ─ off1(5)
    //           └ b(6)
    GameObject* root = CreateObject("root");
    GameObject* a = CreateObject("a", root);
    GameObject* a1 = CreateObject("a1", a);
    GameObject* off = CreateObject("off", root);
    GameObject* off1 = CreateObject("off1", off);
    GameObject* b = CreateObject("b", root);
    int id = 0;
    // The numbers follow the depth-first order of the drawing, so the results can be compared as
    // plain lists: off1 is 5 and comes before b, although b is nearer the root.
    for (GameObject* go : {root, a, a1, off, off1, b}) go->AddComponent<Base>()->id = ++id;
    // This hides off1 too, whose own flag stays on: the default search drops 4 and 5 and leaves 1,
    // 2, 3, 6.
    off->SetActive(false);

    auto ids = [](const std::vector<Base*>& v) {
        std::vector<int> out;
        for (Base* x : v) out.push_back(x->id);
        return out;
    };
    EXPECT_EQ(ids(root->GetComponentsInChildren<Base>()), (std::vector<int>{1, 2, 3, 6}));
    EXPECT_EQ(ids(root->GetComponentsInChildren<Base>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // An inactive starting object isn't exempt, so the search finds nothing unless inactive
    // objects are asked for.
    EXPECT_EQ(off->GetComponentInChildren<Base>(), nullptr);
    EXPECT_EQ(off->GetComponentInChildren<Base>(true)->id, 4);
    EXPECT_EQ(a->GetComponentInChildren<Base>()->id, 2) << "includes the object itself";

    EXPECT_EQ(a1->GetComponentInParent<Base>()->id, 3);
    // Upward results begin with the object itself and end at the root.
    EXPECT_EQ(ids(a1->GetComponentsInParent<Base>()), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(off1->GetComponentInParent<Base>()->id, 1) << "inactive objects on the way up are skipped";
    EXPECT_EQ(off1->GetComponentInParent<Base>(true)->id, 5);
    // With its own component gone, the search from a1 moves on to the nearest parent that has one,
    // which is a.
    DestroyImmediate(a1->GetComponent<Base>());
    EXPECT_EQ(a1->GetComponentInParent<Base>()->id, 2);
}

TEST_F(QueryTest, FindObjectsAcrossLoadedScenes) {
    auto* first = CreateWith<Base>("first");
    GameObject* hidden = CreateObject("hidden");
    auto* hiddenBase = hidden->AddComponent<Base>();
    hidden->SetActive(false);
    SceneManager::RegisterScene("Other", [] { GameObject::Create("inOther")->AddComponent<Derived>(); });
    // Additive loading keeps the current scene, so the queries below span the scene of "first",
    // the loaded one and the object kept across loads.
    SceneManager::LoadSceneImmediate("Other", LoadSceneMode::Additive);
    GameObject* persistent = CreateObject("persistent");
    persistent->AddComponent<Base>();
    DontDestroyOnLoad(persistent);

    EXPECT_EQ(Object::FindObjectOfType<Base>(), first);
    // Three are active: first, the Derived in the other scene, which counts as a Base, and
    // persistent. Including inactive objects adds the hidden one and makes four.
    EXPECT_EQ(Object::FindObjectsOfType<Base>().size(), 3u);
    EXPECT_EQ(Object::FindObjectsOfType<Base>(true).size(), 4u);
    EXPECT_NE(FindObjectOfType<IInitable>(), nullptr);
    auto all = Object::FindObjectsOfType<Base>(true);
    EXPECT_NE(std::find(all.begin(), all.end(), hiddenBase), all.end());
}

TEST_F(QueryTest, FindByNamePathAndTag) {
    GameObject* root = CreateObject("Canvas");
    GameObject* panel = CreateObject("Panel", root);
    GameObject* button = CreateObject("Button", panel);
    button->SetTag("Player");
    GameObject* other = CreateObject("Other");
    other->SetTag("Player");
    GameObject* hiddenTagged = CreateObject("Hidden");
    hiddenTagged->SetTag("Player");
    hiddenTagged->SetActive(false);

    // A bare name matches at any depth, while a path must match from a root down, with or without
    // a leading slash.
    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/Canvas/Panel"), panel);
    EXPECT_EQ(GameObject::Find("Panel/Button"), nullptr) << "a path starts at a root";
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(GameObject::Find(""), nullptr);
    // Button comes before Other although it lies deeper, because its root was created first. The
    // inactive object is left out, so the tag yields two objects.
    EXPECT_EQ(GameObject::FindWithTag("Player"), button);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
    EXPECT_TRUE(button->CompareTag("Player"));
    EXPECT_EQ(root->tag(), "Untagged");
}

TEST_F(QueryTest, LayersAreRangeChecked) {
    GameObject* go = CreateObject("go");
    go->SetLayer(31);
    EXPECT_EQ(go->layer(), 31);
    // Layer 31 is the highest accepted. A refused value throws and leaves the previous layer in
    // place, as the last check shows.
    EXPECT_THROW(go->SetLayer(32), Error);
    EXPECT_THROW(go->SetLayer(-1), Error);
    EXPECT_EQ(go->layer(), 31);
}

TEST_F(QueryTest, SecondTransformIsRefused) {
    GameObject* go = CreateObject("go");
    EXPECT_THROW(go->AddComponent<Transform>(), Error);
    // The refused add must leave nothing behind: the object still has just the Transform it was
    // created with.
    EXPECT_EQ(go->componentCount(), 1);
}

}  // namespace
