/*
 * Stores points in a kd-tree that owns its nodes and answers nearest-point questions by recursion.
 * Insertion and search share one axis rule, so both take the same turn at a node. The searches
 * take the target's side first, then enter the other side if the splitting line is nearer than a
 * distance already held.
 */
#include "game/missions/KdTree2D2.h"

#include <algorithm>

namespace Game::Missions {

namespace {

using Node = KdTree2D2::KdNode;

float Axis(const Engine::Vector2& p, int level) { return level % 2 == 0 ? p.x : p.y; }
float SqrDistance(const Engine::Vector2& a, const Engine::Vector2& b) { return (a - b).sqrMagnitude(); }

// The reference is the parent's owning slot, so filling it links the node. Recursion goes as deep
// as the tree: points (1,1), (2,2) and (3,3) added in that order form a chain to the right.
void AddRecursive(std::unique_ptr<Node>& at, const Engine::Vector2& point, int level) {
    if (!at) {
        at = std::make_unique<Node>();
        at->point = point;
        at->level = level;
        return;
    }
    AddRecursive(Axis(point, at->level) < Axis(at->point, at->level) ? at->left : at->right, point, level + 1);
}

// The same strict test as in insertion; an equal value lies to the right.
const Node* NearSide(const Node& node, const Engine::Vector2& target) {
    return Axis(target, node.level) < Axis(node.point, node.level) ? node.left.get() : node.right.get();
}
const Node* FarSide(const Node& node, const Engine::Vector2& target) {
    return Axis(target, node.level) < Axis(node.point, node.level) ? node.right.get() : node.left.get();
}
float AxisGap(const Node& node, const Engine::Vector2& target) {
    const float d = Axis(target, node.level) - Axis(node.point, node.level);
    return d * d;
}

Engine::Vector2 FindClosestRecursive(const Node* node, const Engine::Vector2& target, Engine::Vector2 best) {
    if (!node) return best;
    if (SqrDistance(node->point, target) < SqrDistance(best, target)) best = node->point;
    best = FindClosestRecursive(NearSide(*node, target), target, best);
    // The near side has already tightened best. For a target at x 3 and a split at 5 the squared
    // gap is 4, so with a best of 2.25 the far side is skipped.
    if (AxisGap(*node, target) < SqrDistance(best, target)) best = FindClosestRecursive(FarSide(*node, target), target, best);
    return best;
}

void FindKClosestRecursive2(const Node* node, const Engine::Vector2& target, std::size_t k,
                            std::vector<Engine::Vector2>& found) {
    if (!node) return;
    const float d = SqrDistance(node->point, target);
    // The list stays sorted, so placing the point after every entry not farther is the stable re-sort.
    const auto place = [&] {
        // Among held distances 1, 4, 4 and 9, a new 4 goes in just before the 9.
        const auto at = std::upper_bound(found.begin(), found.end(), d, [&](float dist, const Engine::Vector2& p) {
            return dist < SqrDistance(p, target);
        });
        found.insert(at, node->point);
    };
    if (found.size() < k) {
        place();
    } else if (d < SqrDistance(found[k - 1], target)) {
        // The farthest leaves first, so the list stays at k.
        found.pop_back();
        place();
    }
    FindKClosestRecursive2(NearSide(*node, target), target, k, found);
    // Prunes against the farthest held so far, full or not.
    const Engine::Vector2& farthest = found[std::min(k, found.size()) - 1];
    // The list is not empty here: this node was added, or k points, at least one, were already
    // held.
    if (AxisGap(*node, target) < SqrDistance(farthest, target)) {
        FindKClosestRecursive2(FarSide(*node, target), target, k, found);
    }
}

void CollectPreOrder(const Node* node, std::vector<Engine::Vector2>& into) {
    if (!node) return;
    into.push_back(node->point);
    CollectPreOrder(node->left.get(), into);
    CollectPreOrder(node->right.get(), into);
}

}  // namespace

KdTree2D2::KdTree2D2(const KdTree2D2& other) {
    // Pre-order puts a parent before its children, so each point takes the same turns as before.
    for (const Engine::Vector2& p : other.GetAllPoints()) Add(p);
}

KdTree2D2& KdTree2D2::operator=(const KdTree2D2& other) {
    // The temporary is complete before the old tree is released, and as an rvalue it picks the
    // move assignment, not this operator again.
    if (this != &other) *this = KdTree2D2(other);
    return *this;
}

void KdTree2D2::Add(const Engine::Vector2& point) {
    AddRecursive(_root, point, 0);
    ++_count;
}

std::optional<Engine::Vector2> KdTree2D2::FindClosest(const Engine::Vector2& target) const {
    if (!_root) return std::nullopt;
    return FindClosestRecursive(_root.get(), target, _root->point);
}

std::vector<Engine::Vector2> KdTree2D2::FindKClosest2(const Engine::Vector2& target, int k) const {
    std::vector<Engine::Vector2> found;
    // Also keeps a negative k from turning into a huge size, and k − 1 from wrapping at 0.
    if (k < 1) return found;
    found.reserve(static_cast<std::size_t>(std::min(k, _count)));
    FindKClosestRecursive2(_root.get(), target, static_cast<std::size_t>(k), found);
    return found;
}

std::vector<Engine::Vector2> KdTree2D2::GetAllPoints() const {
    std::vector<Engine::Vector2> points;
    points.reserve(static_cast<std::size_t>(_count));
    CollectPreOrder(_root.get(), points);
    return points;
}

}  // namespace Game::Missions
