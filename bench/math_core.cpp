// Throughput of the math the frame loop leans on: transform composition, rotations, smoothing,
// curve sampling and random draws.
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Engine;

namespace {

// Times one math operation per iteration, on inputs drawn before the loop from generators with
// fixed seeds, so each run works on the same data and the drawing is not measured. Most benchmarks
// step through tables of 1024 entries, which keeps the input changing at the cost of an index and
// a mask. Others carry a state from one iteration to the next. Results go to DoNotOptimize, or the
// compiler could drop the work whose time is wanted.
std::vector<Vector3> Points(size_t n) {
    Rng rng(1);
    std::vector<Vector3> v(n);
    for (auto& p : v) p = Vector3(rng.Range(-10.0f, 10.0f), rng.Range(-10.0f, 10.0f), rng.Range(-10.0f, 10.0f));
    return v;
}

std::vector<Quaternion> Rotations(size_t n) {
    Rng rng(2);
    std::vector<Quaternion> v(n);
    for (auto& q : v) q = rng.rotation();
    return v;
}

void BM_QuaternionRotateVector(benchmark::State& state) {
    const auto pts = Points(1024);
    const auto rots = Rotations(1024);
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index because 1024 is a power of two: 1023 reads the last slot and
        // 1024 reads slot 0 again. A different table size needs a matching mask.
        benchmark::DoNotOptimize(rots[i & 1023] * pts[i & 1023]);
        ++i;
    }
}
BENCHMARK(BM_QuaternionRotateVector);

void BM_QuaternionMultiply(benchmark::State& state) {
    const auto rots = Rotations(1024);
    size_t i = 0;
    for (auto _ : state) {
        // The neighbour's index is masked after the addition, so slot 1023 is paired with slot 0.
        benchmark::DoNotOptimize(rots[i & 1023] * rots[(i + 1) & 1023]);
        ++i;
    }
}
BENCHMARK(BM_QuaternionMultiply);

void BM_QuaternionEuler(benchmark::State& state) {
    const auto pts = Points(1024);
    size_t i = 0;
    for (auto _ : state) {
        // Components of -10 to 10 become angles of -300 to 300 degrees, so angles beyond half a
        // turn occur in both directions.
        benchmark::DoNotOptimize(Quaternion::Euler(pts[i & 1023] * 30.0f));
        ++i;
    }
}
BENCHMARK(BM_QuaternionEuler);

void BM_QuaternionEulerAngles(benchmark::State& state) {
    const auto rots = Rotations(1024);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rots[i & 1023].eulerAngles());
        ++i;
    }
}
BENCHMARK(BM_QuaternionEulerAngles);

void BM_QuaternionLookRotation(benchmark::State& state) {
    const auto pts = Points(1024);
    size_t i = 0;
    for (auto _ : state) {
        // The points serve as directions without being normalised; their lengths go up to about
        // 17.
        benchmark::DoNotOptimize(Quaternion::LookRotation(pts[i & 1023]));
        ++i;
    }
}
BENCHMARK(BM_QuaternionLookRotation);

void BM_QuaternionSlerp(benchmark::State& state) {
    const auto rots = Rotations(1024);
    size_t i = 0;
    for (auto _ : state) {
        // The partner is seven slots on, wrapped in the same way: slot 1020 is paired with slot 3.
        benchmark::DoNotOptimize(Quaternion::Slerp(rots[i & 1023], rots[(i + 7) & 1023], 0.3f));
        ++i;
    }
}
BENCHMARK(BM_QuaternionSlerp);

void BM_Matrix4x4TrsAndInverse(benchmark::State& state) {
    const auto pts = Points(1024);
    const auto rots = Rotations(1024);
    size_t i = 0;
    for (auto _ : state) {
        // Composition is inside the loop, so the figure covers building the matrix and inverting
        // it.
        const Matrix4x4 m = Matrix4x4::TRS(pts[i & 1023], rots[i & 1023], Vector3::one);
        benchmark::DoNotOptimize(m.inverse());
        ++i;
    }
}
BENCHMARK(BM_Matrix4x4TrsAndInverse);

void BM_Matrix4x4Multiply(benchmark::State& state) {
    const Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3::one);
    Matrix4x4 b = Matrix4x4::TRS(Vector3(-1, 0, 4), Quaternion::Euler(-5, 80, 0), Vector3(2, 2, 2));
    for (auto _ : state) {
        // The product becomes the next input, so each multiplication has to wait for the one
        // before it; this is a chain, not independent products.
        benchmark::DoNotOptimize(b = a * b);
        b.m03 = 1.0f;
    }
}
BENCHMARK(BM_Matrix4x4Multiply);

void BM_Vector3SmoothDamp(benchmark::State& state) {
    Vector3 pos = Vector3::zero, vel = Vector3::zero;
    const Vector3 target(10, 5, -3);
    for (auto _ : state) {
        pos = Vector3::SmoothDamp(pos, target, vel, 0.3f, Mathf::Infinity, 0.016f);
        // Once the target is reached the position goes back to the start, or the remaining
        // iterations would time a point already at rest.
        if (pos.Equals(target)) pos = Vector3::zero;
        benchmark::DoNotOptimize(pos);
    }
}
BENCHMARK(BM_Vector3SmoothDamp);

void BM_BoundsIntersectRay(benchmark::State& state) {
    const auto pts = Points(1024);
    const Bounds box(Vector3::zero, Vector3(4, 4, 4));
    size_t i = 0;
    float d = 0;
    for (auto _ : state) {
        // Each ray starts at a point and aims at the origin, which is the centre of the box, so
        // this times hits and not misses.
        const Ray ray(pts[i & 1023], -pts[i & 1023]);
        benchmark::DoNotOptimize(box.IntersectRay(ray, d));
        ++i;
    }
}
BENCHMARK(BM_BoundsIntersectRay);

void BM_AnimationCurveEvaluate(benchmark::State& state) {
    AnimationCurve curve;
    // Keys are one unit apart with uneven values: the first four are 0, 4, 8 and 1.
    for (int k = 0; k < state.range(0); ++k) curve.AddKey(static_cast<float>(k), static_cast<float>((k * 37) % 11));
    float t = 0.0f;
    const float len = static_cast<float>(state.range(0) - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        t += 0.37f;
        // Wraps by subtraction to stay within the keys and keep the remainder. With 4 keys the
        // length is 3, so 2.96 steps to 3.33 and becomes 0.33, and the next lap samples other
        // places.
        if (t > len) t -= len;
    }
}
BENCHMARK(BM_AnimationCurveEvaluate)->Arg(4)->Arg(64);

void BM_PerlinNoise(benchmark::State& state) {
    float x = 0.0f;
    for (auto _ : state) {
        // The two coordinates advance at different rates, so the samples follow a slanted line
        // through the noise.
        benchmark::DoNotOptimize(Mathf::PerlinNoise(x, x * 0.7f));
        x += 0.013f;
    }
}
BENCHMARK(BM_PerlinNoise);

void BM_RngValue(benchmark::State& state) {
    Rng rng(3);
    // The generator lives outside the loop, so each draw continues the sequence and seeding is not
    // timed.
    for (auto _ : state) benchmark::DoNotOptimize(rng.value());
}
BENCHMARK(BM_RngValue);

void BM_RngInsideUnitSphere(benchmark::State& state) {
    Rng rng(4);
    for (auto _ : state) benchmark::DoNotOptimize(rng.insideUnitSphere());
}
BENCHMARK(BM_RngInsideUnitSphere);

} // namespace
