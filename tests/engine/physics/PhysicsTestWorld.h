/*
 * Gives physics tests a recorder for collision and trigger calls and a fixture that builds simple
 * scenes. A test places static boxes or spheres and dynamic bodies through PhysicsTest, adds a
 * ContactRecorder to an object whose calls it wants, and then lets the world run. The recorder
 * turns each callback into an Entry that copies names and vectors out of the callback's arguments,
 * so a test can read the log after the step. Static shapes get a collider without a RigidBody,
 * while balls and crates get both.
 */
#pragma once
// Small physics scenes for the tests: a fixture on the runtime's test world plus object builders.
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {

// Records every contact and trigger call it receives, in order ("enter:Other", "stay:Other", ...).
class ContactRecorder : public Behaviour {
    ENGINE_COMPONENT(ContactRecorder)
public:
    // A trigger call fills in what and other alone; the remaining fields keep their defaults, so a
    // contacts value of 0 is normal there.
    struct Entry {
        std::string what;    // "CollisionEnter", "TriggerExit", ...
        std::string other;   // the other collider's object
        int contacts = 0;
        Vector3 normal;      // first contact's normal
        Vector3 point;
        Vector3 relativeVelocity;
        Vector3 impulse;
        std::string thisCollider;  // first contact's own collider object
    };
    std::vector<Entry> log;

    void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { AddTrigger("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { AddTrigger("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { AddTrigger("TriggerExit", other); }

    // Calls of one kind, e.g. Count("CollisionEnter").
    int Count(const std::string& what) const {
        // The comparison is exact and adds 0 or 1 per entry, so "CollisionStay" does not count
        // "CollisionEnter" as well.
        int n = 0;
        for (const Entry& e : log) n += e.what == what;
        return n;
    }
    // The sequence of call names without repeated stays: "CollisionEnter,CollisionStay,CollisionExit".
    std::string Sequence() const {
        std::string out;
        std::string last;
        for (const Entry& e : log) {
            // Drops a stay only when it directly follows the same stay. Enter, Stay, Stay, Exit
            // gives three names, but two equal enters in a row both remain, so a doubled enter
            // shows up in a test.
            if (e.what == last && e.what.find("Stay") != std::string::npos) continue;
            if (!out.empty()) out += ",";
            out += e.what;
            last = e.what;
        }
        return out;
    }

private:
    void AddTrigger(const char* what, Collider& other) {
        Entry e;
        e.what = what;
        e.other = other.gameObject()->name();
        log.push_back(e);
    }
    void Add(const char* what, const Collision& c) {
        Entry e;
        e.what = what;
        // The "?" keeps a collision without a collider in the log instead of dereferencing null.
        e.other = c.collider() ? c.collider()->gameObject()->name() : std::string("?");
        e.contacts = c.contactCount();
        // Contact 0 exists only when the count is above zero. Without contacts the normal, the
        // point and thisCollider stay at their defaults.
        if (c.contactCount() > 0) {
            e.normal = c.GetContact(0).normal();
            e.point = c.GetContact(0).point();
            e.thisCollider = c.GetContact(0).thisCollider() ? c.GetContact(0).thisCollider()->gameObject()->name() : "";
        }
        e.relativeVelocity = c.relativeVelocity();
        e.impulse = c.impulse();
        log.push_back(e);
    }
};

// Sizes given to the box builders are full edge lengths and positions are centres: size 1 at z = 5
// spans 4.5 to 5.5.
class PhysicsTest : public TestWorld {
protected:
    // A static box: a floor by default (top face at y = 0).
    BoxCollider* Ground(const Vector3& size = Vector3(100.0f, 1.0f, 100.0f), const Vector3& center = Vector3(0, -0.5f, 0),
                        const std::string& name = "Ground") {
        // The default top face comes from -0.5 + 1.0 / 2 = 0. A caller that changes the height
        // must move the centre too, or the floor is no longer at y = 0.
        GameObject* go = CreateObject(name);
        go->transform()->SetPosition(center);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    BoxCollider* StaticBox(const std::string& name, const Vector3& position, const Vector3& size, int layer = 0) {
        GameObject* go = CreateObject(name);
        // Layer and position are in place before the collider is added, so it starts on the right
        // layer and at the right spot.
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    SphereCollider* StaticSphere(const std::string& name, const Vector3& position, float radius, int layer = 0) {
        GameObject* go = CreateObject(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* s = go->AddComponent<SphereCollider>();
        s->SetRadius(radius);
        return s;
    }
    // A dynamic sphere body.
    RigidBody* Ball(const std::string& name, const Vector3& position, float radius = 0.5f, float mass = 1.0f) {
        GameObject* go = CreateObject(name);
        go->transform()->SetPosition(position);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        auto* rb = go->AddComponent<RigidBody>();
        rb->SetMass(mass);
        return rb;
    }
    RigidBody* Crate(const std::string& name, const Vector3& position, const Vector3& size, float mass = 1.0f) {
        GameObject* go = CreateObject(name);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>()->SetSize(size);
        auto* rb = go->AddComponent<RigidBody>();
        rb->SetMass(mass);
        return rb;
    }
};

}  // namespace Engine::Testing
