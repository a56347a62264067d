/*
 * Finds the component nearest to a ground position, skipping subtrees that cannot hold a closer
 * one. Each node sits in two structures at once: the tree, split on x at even levels and on z at
 * odd ones, and the next chain, used for iteration, indexing and matching. Adding, rebuilding and
 * removing go through _add, which maintains both. Searches read positions live too, so after
 * objects move, call UpdatePositions first or the pruning may miss the nearest.
 */
#pragma once
// A kd-tree of scene components keyed by their objects' ground-plane position (world x and z). Positions are
// read live, so after objects move the tree answers with its old shape until UpdatePositions rebuilds it.
// The components are also chained in insertion order, which every rebuild and removal keeps.
#include "engine/core/OutOfRangeError.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Game::Missions {

template <typename T>
class KdTree2D {
public:
    // Left of a node go smaller split values, right of it equal or greater ones, as positions
    // stood when the nodes were linked.
    class KdNode {
    public:
        Engine::Ref<T> component;
        // Depth in the tree, 0 at the root; its parity picks the split axis.
        int level = 0;
        KdNode* left = nullptr;
        KdNode* right = nullptr;
        KdNode* next = nullptr;
        // Holds the old successor while UpdatePositions relinks the chain.
        KdNode* _oldRef = nullptr;
    };

    // Follows the insertion chain to its null end. Removing a component frees its node, so an
    // iterator standing on it must not be used again.
    class Iterator {
    public:
        explicit Iterator(const KdNode* node) : node_(node) {}
        T* operator*() const { return node_->component.Get(); }
        Iterator& operator++() {
            node_ = node_->next;
            return *this;
        }
        bool operator==(const Iterator& other) const { return node_ == other.node_; }

    private:
        const KdNode* node_;
    };

    KdTree2D() = default;
    // Nodes link to each other by address; a copy would share them.
    KdTree2D(const KdTree2D&) = delete;
    KdTree2D& operator=(const KdTree2D&) = delete;
    KdTree2D(KdTree2D&&) noexcept = default;
    KdTree2D& operator=(KdTree2D&&) noexcept = default;

    int Count() const { return _count; }
    bool IsReadOnly() const { return false; }
    float AverageSearchLength() const { return averageSearchLength_; }
    float AverageSearchDeep() const { return averageSearchDeep_; }

    // A negative key answers the first component (an empty tree has none).
    T* operator[](int key) const {
        // The node is reached by walking the chain, so the cost grows with the key.
        if (key >= _count || !_root) throw Engine::OutOfRangeError("KdTree2D: index " + std::to_string(key) + " out of range");
        const KdNode* node = _root;
        for (int i = 0; i < std::max(key, 0); ++i) node = node->next;
        return node->component.Get();
    }

    // The item must be alive, because _add reads its position at once.
    void Add(T* item) {
        nodes_.push_back(std::make_unique<KdNode>());
        nodes_.back()->component = item;
        _add(nodes_.back().get());
    }
    void AddAll(const std::vector<T*>& items) {
        for (T* item : items) Add(item);
    }

    T* Find(const std::function<bool(T*)>& match) const {
        for (const KdNode* n = _root; n; n = n->next) {
            if (match(n->component.Get())) return n->component.Get();
        }
        return nullptr;
    }
    // The result has nodes of its own but refers to the same components, in the same order.
    KdTree2D FindAll(const std::function<bool(T*)>& match) const {
        KdTree2D found;
        for (const KdNode* n = _root; n; n = n->next) {
            if (match(n->component.Get())) found.Add(n->component.Get());
        }
        return found;
    }
    int CountAll(const std::function<bool(T*)>& match) const {
        int count = 0;
        for (const KdNode* n = _root; n; n = n->next) count += match(n->component.Get()) ? 1 : 0;
        return count;
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= _count) {
            throw Engine::OutOfRangeError("KdTree2D: index " + std::to_string(index) + " out of range");
        }
        // Counting the calls works because RemoveWhere tests each node once, in chain order.
        int i = 0;
        RemoveWhere([&](const KdNode*) { return i++ == index; });
    }
    void RemoveAll(const std::function<bool(T*)>& match) {
        RemoveWhere([&](const KdNode* n) { return match(n->component.Get()); });
    }

    void Clear() {
        ClearLinks();
        nodes_.clear();
    }

    // At most `rate` rebuilds a second, timed from the scene's load.
    void UpdatePositions(float rate) {
        const float now = Engine::Time::timeSinceLevelLoad();
        // At a rate of 4 a rebuild needs 0.25 seconds since the last: after one at 1.0, a call at
        // 1.1 returns and one at 1.3 rebuilds.
        if (now - _LastUpdate < 1.0f / rate) return;
        _LastUpdate = now;
        UpdatePositions();
    }
    // Rebuilds the shape from the objects' current positions, keeping the insertion order.
    void UpdatePositions() {
        KdNode* oldRoot = _root;
        // The successors are saved before relinking, since the loop below clears next and _add
        // sets it again.
        for (KdNode* n = _root; n; n = n->next) n->_oldRef = n->next;
        ClearLinks();
        // Starting from the old root keeps the order, because the first node added is both root
        // and head of the chain.
        for (KdNode* n = oldRoot; n;) {
            KdNode* following = n->_oldRef;
            n->next = nullptr;
            _add(n);
            n = following;
        }
    }

    Iterator begin() const { return Iterator(_root); }
    Iterator end() const { return Iterator(nullptr); }
    std::vector<T*> ToList() const {
        std::vector<T*> list;
        list.reserve(static_cast<std::size_t>(_count));
        for (const KdNode* n = _root; n; n = n->next) list.push_back(n->component.Get());
        return list;
    }

    // Height is ignored; the answer is null for an empty tree.
    T* FindClosest(const Engine::Vector3& position) { return _findClosest({position.x, position.z}, nullptr); }
    // The components the nearest-point search visits, in visiting order.
    std::vector<T*> FindClose(const Engine::Vector3& position) {
        std::vector<T*> trace;
        _findClosest({position.x, position.z}, &trace);
        return trace;
    }

private:
    // World z becomes y here, which is why the split value reads y at odd levels.
    static Engine::Vector2 Ground(const KdNode* node) {
        const Engine::Vector3 p = node->component->transform()->position();
        return {p.x, p.z};
    }
    static float _getSplitValue(const KdNode* node) { return _getSplitValue(node->level, Ground(node)); }
    // A node at x 3, z 8 splits at 3 on level 0 and at 8 on level 1.
    static float _getSplitValue(int level, const Engine::Vector2& point) { return level % 2 == 0 ? point.x : point.y; }
    // Squared, which orders distances the same and saves the square root; whatever is compared
    // with it must be squared too.
    static float _distance(const Engine::Vector2& a, const Engine::Vector2& b) { return (a - b).sqrMagnitude(); }

    // Forgets the structure but frees no node, so a rebuild can add the same nodes again.
    void ClearLinks() {
        _root = nullptr;
        _last = nullptr;
        _count = 0;
    }

    // Equal values go right, and _add must choose its side by the same test, or later descents
    // would look in the wrong subtree. Null means the tree is empty.
    KdNode* _findParent(const Engine::Vector2& position) const {
        KdNode* parent = nullptr;
        KdNode* node = _root;
        while (node) {
            parent = node;
            node = _getSplitValue(node->level, position) < _getSplitValue(node) ? node->left : node->right;
        }
        return parent;
    }

    // The parent must be found before the node is linked. The node's own next is left as it is, so
    // callers pass nodes with a null next; otherwise the chain would not end here.
    void _add(KdNode* node) {
        ++_count;
        node->left = nullptr;
        node->right = nullptr;
        node->level = 0;
        const Engine::Vector2 position = Ground(node);
        KdNode* parent = _findParent(position);
        if (_last) _last->next = node;
        _last = node;
        if (!parent) {
            _root = node;
            return;
        }
        node->level = parent->level + 1;
        if (_getSplitValue(parent->level, position) < _getSplitValue(parent)) {
            parent->left = node;
        } else {
            parent->right = node;
        }
    }

    // Breadth-first over a queue kept between searches: each node is queued at most once, so Count slots do.
    T* _findClosest(const Engine::Vector2& position, std::vector<T*>* trace) {
        if (!_root) return nullptr;
        if (_open.size() < static_cast<std::size_t>(_count)) _open.resize(static_cast<std::size_t>(_count));
        // Null marks the end of the queue, so entries from the last search must go, above all when
        // the queue is longer than the tree.
        std::fill(_open.begin(), _open.end(), nullptr);
        _open[0] = _root;
        std::size_t toAdd = 1;
        std::size_t toVisit = 0;
        const KdNode* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::max();
        int visited = 0;
        while (toVisit < _open.size() && _open[toVisit]) {
            const KdNode* node = _open[toVisit++];
            ++visited;
            if (trace) trace->push_back(node->component.Get());
            const Engine::Vector2 at = Ground(node);
            const float d = _distance(position, at);
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = node;
            }
            const float split = _getSplitValue(node->level, at);
            const float s = _getSplitValue(node->level, position);
            const float gap = (split - s) * (split - s);
            KdNode* nearSide = s < split ? node->left : node->right;
            KdNode* farSide = s < split ? node->right : node->left;
            if (nearSide) _open[toAdd++] = nearSide;
            // With the target at x 3 and the split at 5 the squared gap is 4, so the far side is
            // queued at a best of 6.25 and dropped at 2.25. The near side is so far queued, not
            // searched, so the best may still shrink and this test can let in more than needed.
            if (farSide && gap < nearestDistance) _open[toAdd++] = farSide;
        }
        // Running averages that give the newest search a weight of 1/100. They start at 0, so a
        // first search of 10 nodes yields 0.1 and a second one 0.199.
        averageSearchLength_ = (99.0f * averageSearchLength_ + static_cast<float>(visited)) / 100.0f;
        averageSearchDeep_ = (99.0f * averageSearchDeep_ + static_cast<float>(nearest->level)) / 100.0f;
        return nearest->component.Get();
    }

    template <typename Pred>
    void RemoveWhere(Pred remove) {
        // Matches are settled before links change, so the predicate runs over an intact chain. The
        // kept nodes are then added again at their current positions, which reshapes the tree even
        // when nothing matches.
        std::vector<KdNode*> kept;
        std::vector<const KdNode*> gone;
        for (KdNode* n = _root; n; n = n->next) {
            if (remove(n)) {
                gone.push_back(n);
            } else {
                kept.push_back(n);
            }
        }
        ClearLinks();
        for (KdNode* n : kept) {
            n->_oldRef = nullptr;
            // Cut so that the last kept node ends the chain and does not lead to a removed one.
            n->next = nullptr;
        }
        for (KdNode* n : kept) _add(n);
        // Freed last, once no link in the tree leads to these nodes.
        std::erase_if(nodes_, [&](const std::unique_ptr<KdNode>& n) {
            return std::find(gone.begin(), gone.end(), n.get()) != gone.end();
        });
    }

    // Root of the tree and also head of the insertion chain.
    KdNode* _root = nullptr;
    // Tail of the chain, where _add appends.
    KdNode* _last = nullptr;
    int _count = 0;
    // Below zero so that, at a rate of 1 or more, the first call rebuilds even at time 0.
    float _LastUpdate = -1.0f;
    // Grows but does not shrink, which spares an allocation per search.
    std::vector<KdNode*> _open;
    float averageSearchLength_ = 0.0f;
    float averageSearchDeep_ = 0.0f;
    // Owns the nodes; the links above are the tree and the insertion chain.
    std::vector<std::unique_ptr<KdNode>> nodes_;
};

}  // namespace Game::Missions
