#pragma once
// A two-dimensional point kd-tree, never rebalanced: its shape follows the order of insertion. Callers store
// world (x, z) as (x, y). Left of a node lies strictly less on its axis (x at even depth, y at odd).
#include "engine/math/Vector2.h"

#include <memory>
#include <optional>
#include <vector>

namespace Game::Missions {

class KdTree2D2 {
public:
    class KdNode {
    public:
        Engine::Vector2 point;
        std::unique_ptr<KdNode> left;
        std::unique_ptr<KdNode> right;
        int level = 0;
    };

    KdTree2D2() = default;
    // Copies (a copied scene object's tree) re-insert in pre-order, which rebuilds the same shape.
    KdTree2D2(const KdTree2D2& other);
    KdTree2D2& operator=(const KdTree2D2& other);
    KdTree2D2(KdTree2D2&&) noexcept = default;
    KdTree2D2& operator=(KdTree2D2&&) noexcept = default;

    int Count() const { return _count; }
    void Add(const Engine::Vector2& point);
    // None while empty; of two points at the same distance the one reached first stays.
    std::optional<Engine::Vector2> FindClosest(const Engine::Vector2& target) const;
    // At most k points, nearest first. The search prunes against the farthest point held even before it holds
    // k, so it may answer fewer than k, or not the exact k nearest. Empty for k below 1.
    std::vector<Engine::Vector2> FindKClosest2(const Engine::Vector2& target, int k) const;
    // Pre-order: a node, its left subtree, its right subtree.
    std::vector<Engine::Vector2> GetAllPoints() const;

private:
    std::unique_ptr<KdNode> _root;
    int _count = 0;
};

}  // namespace Game::Missions
