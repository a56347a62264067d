#include "engine/animation/FootPlacement.h"

#include "engine/animation/IKSolver.h"
#include "engine/animation/QuaternionBlend.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }

}  // namespace

void FootPlacement::Clear() {
    bound_ = active_ = solved_ = continuous_ = false;
    for (auto& b : bones_) b = nullptr;
    layerLegs_.clear();
    hold_ = {};
}

void FootPlacement::Bind(Transform& root, const std::array<ChainBone, kChain>& chain, const std::array<Vector3, 2>& toes,
                         std::vector<std::array<bool, 2>> layerLegs) {
    Clear();
    for (const ChainBone& b : chain)
        if (!b.transform) return;
    // The goals are worked out down the chain from the hips: every leg bone must hang from the one above.
    for (int side = 0; side < 2; ++side) {
        const auto at = [&](int i) { return chain[static_cast<std::size_t>(i)].transform; };
        if (at(Upper(side))->parent() != at(kHips) || at(Lower(side))->parent() != at(Upper(side)) ||
            at(Foot(side))->parent() != at(Lower(side)))
            return;
    }
    LegSample rest;
    for (int i = 0; i < kChain; ++i) {
        const auto k = static_cast<std::size_t>(i);
        bones_[k] = chain[k].transform;
        localPosition_[k] = chain[k].localPosition;
        rest.rotation[k] = chain[k].localRotation;
    }
    rest.hipsPosition = chain[kHips].localPosition;
    parentOffset_ = Vector3::zero;
    parentRotation_ = Quaternion::identity;
    if (Transform* parent = chain[kHips].transform->parent(); parent && parent != &root) {
        parentOffset_ = root.InverseTransformPoint(parent->position());
        parentRotation_ = Quaternion::Inverse(root.rotation()) * parent->rotation();
    }
    ground_ = 1e9f;
    for (int side = 0; side < 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        rest_[s] = ChainGoal(rest, side);
        // The sole, in the foot's frame: a line through the ball of the foot (the toe bone) and the point as
        // deep straight below the ankle (bind pose), running on as a human foot does, half that length back
        // to the end of the heel and a third of it on to the tips of the toes.
        const Vector3 toe = rest_[s].rotation * toes[s];
        const Vector3 underAnkle = Quaternion::Inverse(rest_[s].rotation) * Vector3(0.0f, toe.y, 0.0f);
        const Vector3 length = toes[s] - underAnkle;
        heel_[s] = underAnkle - length * 0.5f;
        tip_[s] = toes[s] + length * (1.0f / 3.0f);
        ground_ = std::min(ground_, rest_[s].position.y + toe.y);
    }
    layerLegs_ = std::move(layerLegs);
    bound_ = true;
}

FootPlacement::Leg FootPlacement::Chain(const LegSample& sample, int side) const {
    Leg leg;
    leg.hips = parentRotation_ * sample.rotation[kHips];
    leg.hip = parentOffset_ + parentRotation_ * sample.hipsPosition + leg.hips * localPosition_[static_cast<std::size_t>(Upper(side))];
    leg.thigh = leg.hips * sample.rotation[static_cast<std::size_t>(Upper(side))];
    leg.knee = leg.hip + leg.thigh * localPosition_[static_cast<std::size_t>(Lower(side))];
    leg.shin = leg.thigh * sample.rotation[static_cast<std::size_t>(Lower(side))];
    leg.ankle = leg.knee + leg.shin * localPosition_[static_cast<std::size_t>(Foot(side))];
    leg.foot = leg.shin * sample.rotation[static_cast<std::size_t>(Foot(side))];
    return leg;
}

FootPlacement::Goal FootPlacement::ChainGoal(const LegSample& sample, int side) const {
    const Leg leg = Chain(sample, side);
    return Goal{leg.ankle, leg.foot, 0.0f};
}

void FootPlacement::BeginEvaluation(bool active, bool jumped) {
    continuous_ = solved_ && !jumped;
    solved_ = false;
    active_ = bound_ && active;
    goal_ = rest_;
    mix_ = {};
}

void FootPlacement::SkipEvaluation() {
    continuous_ = solved_;
    solved_ = false;
    active_ = false;
}

bool FootPlacement::Moves(int layer, std::size_t side) const {
    const auto l = static_cast<std::size_t>(layer);
    return l >= layerLegs_.size() || layerLegs_[l][side];
}

void FootPlacement::AddClip(int layer, const LegSample& sample, float weight, bool footIK) {
    if (weight <= 0.0f) return;
    for (int side = 0; side < 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        if (!Moves(layer, s)) continue;
        const Goal g = ChainGoal(sample, side);
        Mix& m = mix_[s];
        m.position += g.position * weight;
        QuaternionBlend::Accumulate(m.rotation, g.rotation, weight, goal_[s].rotation);
        m.weight += weight;
        if (footIK) m.footIK += weight;
        ++m.clips;
    }
}

void FootPlacement::SetPose(const LegSample& pose) { pose_ = pose; }

void FootPlacement::AddAdditiveClip(int layer) {
    for (std::size_t s = 0; s < 2; ++s)
        if (Moves(layer, s)) mix_[s].additive = true;
}

void FootPlacement::EndLayer(float layerWeight) {
    for (std::size_t s = 0; s < 2; ++s) {
        Mix& m = mix_[s];
        if (m.weight > 0.0f && layerWeight > 0.0f) {
            // As the pose blends a layer over the ones below: what the layer's clips leave uncovered keeps
            // the goal below, and the layer's weight mixes the result in.
            Goal& g = goal_[s];
            const float cover = std::min(m.weight, 1.0f);
            const Vector3 position = m.position + g.position * (1.0f - cover);
            QuaternionBlend::Accumulate(m.rotation, g.rotation, 1.0f - cover, g.rotation);
            const Quaternion rotation = QuaternionBlend::NormalizeOr(m.rotation, g.rotation);
            const float weight = m.footIK + g.weight * (1.0f - cover);
            g.position = Vector3::LerpUnclamped(g.position, position, layerWeight);
            g.rotation = QuaternionBlend::Nlerp(g.rotation, rotation, layerWeight);
            g.weight += (weight - g.weight) * layerWeight;
            g.posed = m.clips == 1 && m.weight >= 1.0f && layerWeight >= 1.0f;
        }
        if (m.additive && layerWeight > 0.0f) goal_[s].posed = false;  // the pose's legs are not the clip's
        m = Mix{};
    }
}

void FootPlacement::Solve(const Vector3& rootDeltaPosition, const Quaternion& rootDeltaRotation, float deltaTime) {
    solved_ = true;
    if (!active_) {
        hold_ = {};
        return;
    }
    // Last evaluation's points, moved into this evaluation's frame by the root's motion in between.
    const Quaternion undo = Quaternion::Inverse(rootDeltaRotation);
    auto carried = [&](const Vector3& p) { return undo * (p - rootDeltaPosition); };
    const float release = std::exp(-std::fabs(deltaTime) / kReleaseTime);
    for (int side = 0; side < 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        const Goal& g = goal_[s];
        Hold& hold = hold_[s];
        if (g.weight <= 1e-4f) {
            hold.valid = false;
            continue;
        }
        // The sole's lowest end is where the foot meets the ground; it never goes below.
        Vector3 ankle = g.position;
        Vector3 heel = ankle + g.rotation * heel_[s];
        Vector3 tip = ankle + g.rotation * tip_[s];
        const float sink = ground_ - std::min(heel.y, tip.y);
        if (sink > 0.0f) {
            ankle.y += sink;
            heel.y += sink;
            tip.y += sink;
        }
        const bool onTip = tip.y < heel.y;
        const bool down = (onTip ? tip.y : heel.y) - ground_ <= kContactHeight;
        Vector3 offset;
        if (continuous_ && hold.valid) {
            offset = Flat(undo * hold.offset);
            if (deltaTime == 0.0f) {
                // No time passed: what changed was set, not moved (a parameter written between two poses of
                // one frame); the feet keep their holds.
            } else if (down && hold.down) {
                // On the ground, now and before: whatever the animated contact point moved in between is undone.
                offset -= Flat(onTip ? tip - carried(hold.tip) : heel - carried(hold.heel));
                // A foot held away from its animated place creeps back to it, too slowly to be seen sliding
                // (a foot that never lifts, as in a stand after a landing, would otherwise stay off for good).
                const float length = offset.magnitude();
                const float creep = kCreepSpeed * std::fabs(deltaTime);
                offset = length > creep ? offset * ((length - creep) / length) : Vector3::zero;
            } else if (!down) {
                offset *= release;
            }
            const float length = offset.magnitude();
            if (length > kMaxHold) offset *= kMaxHold / length;
        }
        hold = Hold{true, down, heel, tip, offset};
        // One clip alone put the foot within a millimetre of where it goes: not worth solving.
        if (g.posed && sink <= kSettled && offset.sqrMagnitude() <= kSettled * kSettled) continue;
        SolveLeg(side, ankle + offset, g.rotation, g.weight);
    }
}

void FootPlacement::SolveLeg(int side, const Vector3& target, const Quaternion& rotation, float weight) const {
    Transform* upper = bones_[static_cast<std::size_t>(Upper(side))].Get();
    Transform* lower = bones_[static_cast<std::size_t>(Lower(side))].Get();
    Transform* foot = bones_[static_cast<std::size_t>(Foot(side))].Get();
    if (!upper || !lower || !foot) return;
    // Worked out on the pose just written, in the model's frame, so no world transform has to be brought
    // up to date for it; the knee bends the way the mixed pose bends it.
    const Leg leg = Chain(pose_, side);
    Quaternion upperDelta, lowerDelta;
    IKSolver::TwoBone(leg.hip, leg.knee, leg.ankle, Vector3::LerpUnclamped(leg.ankle, target, weight), nullptr, upperDelta,
                      lowerDelta);
    const Quaternion thigh = upperDelta * leg.thigh;
    const Quaternion shin = lowerDelta * upperDelta * leg.shin;
    const Quaternion sole = QuaternionBlend::Nlerp(lowerDelta * upperDelta * leg.foot, rotation, weight);
    upper->SetLocalRotation(Quaternion::Inverse(leg.hips) * thigh);
    lower->SetLocalRotation(Quaternion::Inverse(thigh) * shin);
    foot->SetLocalRotation(Quaternion::Inverse(shin) * sole);
}

}  // namespace Engine
