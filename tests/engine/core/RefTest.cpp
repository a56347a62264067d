// Ref<T>: weak handles that read null once their object is gone.
#include "tests/support/TestWorld.h"

#include <unordered_map>
#include <unordered_set>

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

// Holds weak handles to objects, components and an interface, then destroys what they point to and
// checks that they read null from then on. Raw pointers from the fixture serve as the reference
// for comparison, and must not be followed once their object is destroyed.
struct IDamageable {
    virtual ~IDamageable() = default;
    virtual void Hit() = 0;
};

class Target : public Behaviour, public IDamageable {
    ENGINE_COMPONENT(Target)
public:
    int hits = 0;
    void Hit() override { ++hits; }
};

class RefTest : public TestWorld {};

TEST_F(RefTest, ReadsNullAfterImmediateAndDeferredDestroy) {
    GameObject* a = CreateObject("a");
    GameObject* b = CreateObject("b");
    Ref<GameObject> ra = a, rb = b;
    Ref<Transform> rt = b->transform();
    DestroyImmediate(a);
    EXPECT_EQ(ra.Get(), nullptr);
    EXPECT_TRUE(ra == nullptr);
    EXPECT_FALSE(ra);
    // Being assigned and being alive are separate questions: the handle still counts as assigned
    // after its object has died.
    EXPECT_TRUE(ra.isAssigned());

    Destroy(b);
    EXPECT_EQ(rb.Get(), b) << "alive until the end of the frame";
    Step();
    EXPECT_EQ(rb.Get(), nullptr);
    EXPECT_EQ(rt.Get(), nullptr) << "its components went with it";
}

TEST_F(RefTest, ReusedSlotDoesNotRevive) {
    Ref<GameObject> old = CreateObject("old");
    DestroyImmediate(old.Get());
    GameObject* fresh = CreateObject("fresh");  // likely takes the freed slot
    // A handle that knew just its slot would now return the new object.
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_NE(old, Ref<GameObject>(fresh));
}

TEST_F(RefTest, SurvivesARuntimeResetAsNull) {
    Ref<GameObject> r = CreateObject("x");
    Runtime::Reset();
    EXPECT_EQ(r.Get(), nullptr);
}

TEST_F(RefTest, ArrowOnNullThrowsNullReferenceError) {
    Ref<Target> none;
    EXPECT_THROW(none->Hit(), NullReferenceError);
    Ref<Target> dead = CreateWith<Target>("t");
    DestroyImmediate(dead->gameObject());
    EXPECT_THROW(dead->Hit(), NullReferenceError);
    // The cast gives the null a type, so the helper's pointer type is known.
    EXPECT_THROW(NotNull(static_cast<Target*>(nullptr), "target"), NullReferenceError);
}

TEST_F(RefTest, ConversionsComparisonAndHashing) {
    auto* t = CreateWith<Target>("t");
    Ref<Target> rt = t;
    Ref<Behaviour> rb = rt;
    Ref<Component> rc = t;
    EXPECT_TRUE(rb == rt);
    EXPECT_TRUE(rt == t);
    // A conversion down to a type the object doesn't have gives a null handle and doesn't throw.
    EXPECT_EQ(rb.As<Target>().Get(), t);
    EXPECT_EQ(rb.As<Transform>().Get(), nullptr);
    Target* raw = rt;  // implicit for calls that take a pointer
    EXPECT_EQ(raw, t);

    // Both handles name the same object, so they must hash and compare equal and collapse into one
    // entry.
    std::unordered_set<Ref<Target>> set{rt, Ref<Target>(t)};
    EXPECT_EQ(set.size(), 1u);
    std::unordered_map<Ref<GameObject>, int> map;
    map[t->gameObject()] = 3;
    EXPECT_EQ(map[Ref<GameObject>(t->gameObject())], 3);
}

TEST_F(RefTest, RefToAnInterface) {
    auto* t = CreateWith<Target>("t");
    Ref<IDamageable> r = static_cast<IDamageable*>(t);
    r->Hit();
    EXPECT_EQ(t->hits, 1);
    DestroyImmediate(t->gameObject());
    EXPECT_EQ(r.Get(), nullptr);
}

TEST_F(RefTest, InstanceIdsAreUnique) {
    GameObject* a = CreateObject("a");
    GameObject* b = CreateObject("b");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_NE(a->GetInstanceID(), a->transform()->GetInstanceID());
    // Copied beforehand, because the object can't be asked after it is destroyed. The id must stay
    // retired even if its slot is taken again.
    const int old = a->GetInstanceID();
    DestroyImmediate(a);
    EXPECT_NE(CreateObject("c")->GetInstanceID(), old);
}

}  // namespace
