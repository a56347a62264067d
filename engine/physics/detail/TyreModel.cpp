#include "engine/physics/detail/TyreModel.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

// Below this contact speed the slip ratio is measured against it, so a wheel at rest has a finite slip.
constexpr float kMinForwardSlipSpeed = 1.0f;
constexpr float kMinSidewaysSlipSpeed = 1.0f;
// Below this speed a held (braked) wheel and the sideways direction stick instead of sliding.
constexpr float kStickSpeed = 0.5f;

float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

}  // namespace

float EvaluateSlipCurve(const SlipCurve& c, float slip) {
    const float es = std::max(c.extremumSlip, 1e-4f);
    const float as = std::max(c.asymptoteSlip, es);
    float value;
    if (slip <= es) {
        const float t = slip / es;
        value = c.extremumValue * (2.0f * t - t * t);
    } else if (slip < as) {
        const float u = (slip - es) / (as - es);
        value = c.extremumValue + (c.asymptoteValue - c.extremumValue) * (u * u * (3.0f - 2.0f * u));
    } else {
        value = c.asymptoteValue;
    }
    return std::max(0.0f, value * c.stiffness);
}

float SlipCurveInitialSlope(const SlipCurve& c) {
    const float es = std::max(c.extremumSlip, 1e-4f);
    return std::max(0.0f, 2.0f * c.extremumValue / es * c.stiffness);
}

float SpinInAir(float spin, float motorTorque, float brakeTorque, float dampingRate, float inertia, float dt) {
    inertia = std::max(inertia, 1e-4f);
    float w = (spin + dt / inertia * motorTorque) / (1.0f + dt * std::max(dampingRate, 0.0f) / inertia);
    const float brakeStep = std::max(brakeTorque, 0.0f) * dt / inertia;
    if (std::abs(w) <= brakeStep) return 0.0f;
    return w - Sign(w) * brakeStep;
}

TyreOutput SolveTyre(const TyreInput& in) {
    TyreOutput out;
    const float dt = in.dt;
    const float r = std::max(in.radius, 1e-3f);
    const float inertia = std::max(in.wheelInertia, 1e-4f);
    const float damping = std::max(in.dampingRate, 0.0f);
    const float load = std::max(in.normalLoad, 0.0f);
    const float brake = std::max(in.brakeTorque, 0.0f);
    const float vLong = in.groundSpeedLong;
    const float vLat = in.groundSpeedLat;
    const float refSpeed = std::max(std::abs(vLong), kMinForwardSlipSpeed);

    // Forward force on the body for a wheel spin, from the full curve.
    auto forwardForce = [&](float spin) {
        const float slip = (spin * r - vLong) / refSpeed;
        return Sign(slip) * EvaluateSlipCurve(in.forward, std::abs(slip)) * load;
    };
    // Implicit spin for a given applied torque, linear tyre: I(w' - w)/dt = T - r K (w' r - v)/ref - c w'.
    const float k = SlipCurveInitialSlope(in.forward) * load / refSpeed;
    auto implicitSpin = [&](float torque) {
        return (in.spin + dt / inertia * (torque + r * k * vLong)) / (1.0f + dt / inertia * (r * r * k + damping));
    };

    // Brake torque needed to hold the wheel still this step; a brake that can supply it locks the wheel.
    const float holdTorque = in.motorTorque - r * forwardForce(0.0f) + inertia * in.spin / dt;
    bool locked = false;
    float spin;
    if (brake > 0.0f && std::abs(holdTorque) <= brake) {
        locked = true;
        spin = 0.0f;
    } else {
        const float appliedBrake = brake > 0.0f ? Sign(holdTorque) * brake : 0.0f;
        const float torque = in.motorTorque - appliedBrake;
        spin = implicitSpin(torque);
        const float slip = (spin * r - vLong) / refSpeed;
        if (std::abs(slip) > in.forward.extremumSlip) {
            // Past the peak the force no longer grows with slip: integrate the spin against the saturated force.
            const float saturated = forwardForce(spin);
            float explicitSpin = in.spin + dt / inertia * (torque - r * saturated - damping * in.spin);
            const float explicitSlip = (explicitSpin * r - vLong) / refSpeed;
            if (explicitSlip * slip < 0.0f) explicitSpin = vLong / r;  // crossed the rolling point: roll
            spin = explicitSpin;
        }
        // A sliding brake never reverses the spin within one step.
        if (brake > 0.0f && spin * in.spin < 0.0f && std::abs(in.motorTorque) < brake) spin = 0.0f;
    }

    out.spin = spin;
    out.slipLong = (spin * r - vLong) / refSpeed;
    out.slipLat = std::atan2(vLat, std::max(std::abs(vLong), kMinSidewaysSlipSpeed));
    out.peakLong = EvaluateSlipCurve(in.forward, in.forward.extremumSlip) * load;
    out.peakLat = EvaluateSlipCurve(in.sideways, in.sideways.extremumSlip) * load;

    if (locked && std::abs(vLong) < kStickSpeed) {
        // A held wheel grips like static friction.
        out.stickLong = true;
        out.targetLong = 0.0f;
        out.forceLong = out.peakLong;
    } else {
        out.targetLong = spin * r;
        out.forceLong = Sign(out.slipLong) * EvaluateSlipCurve(in.forward, std::abs(out.slipLong)) * load;
    }
    if (std::abs(vLat) < kStickSpeed) {
        out.stickLat = true;
        out.forceLat = out.peakLat;
    } else {
        out.forceLat = -Sign(out.slipLat) * EvaluateSlipCurve(in.sideways, std::abs(out.slipLat)) * load;
    }
    return out;
}

void SprungMasses(const float* x, const float* z, std::size_t count, float mass, float* out) {
    if (count == 0) return;
    if (count == 1) {
        out[0] = mass;
        return;
    }
    // Least-norm masses m with sum m = M, sum m x = 0, sum m z = 0: m = A^T (A A^T)^-1 b.
    double s1 = 0, sx = 0, sz = 0, sxx = 0, sxz = 0, szz = 0;
    for (std::size_t i = 0; i < count; ++i) {
        s1 += 1;
        sx += x[i];
        sz += z[i];
        sxx += double(x[i]) * x[i];
        sxz += double(x[i]) * z[i];
        szz += double(z[i]) * z[i];
    }
    double y0 = 0, y1 = 0, y2 = 0;
    bool solved = false;
    const double a[3][3] = {{s1, sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    const double scale = std::max({sxx * szz, 1e-12});
    if (std::abs(det) > 1e-6 * scale * s1) {
        // First column of the inverse times M (b = (M, 0, 0)).
        y0 = mass * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
        y1 = mass * -(a[1][0] * a[2][2] - a[1][2] * a[2][0]) / det;
        y2 = mass * (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
        solved = true;
    }
    if (solved) {
        for (std::size_t i = 0; i < count; ++i) out[i] = float(y0 + y1 * x[i] + y2 * z[i]);
    } else {
        // Wheels on one line (a bike) or one point: balance along the line only.
        const double mx = sx / s1, mz = sz / s1;
        const double cxx = sxx / s1 - mx * mx, czz = szz / s1 - mz * mz;
        const bool alongX = cxx >= czz;
        double t1 = 0, tt = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = alongX ? x[i] : z[i];
            t1 += t;
            tt += t * t;
        }
        const double d = s1 * tt - t1 * t1;
        if (std::abs(d) < 1e-9) {
            for (std::size_t i = 0; i < count; ++i) out[i] = mass / float(count);
            return;
        }
        const double c0 = mass * tt / d, c1 = -mass * t1 / d;
        for (std::size_t i = 0; i < count; ++i) out[i] = float(c0 + c1 * (alongX ? x[i] : z[i]));
    }
    // A centre of mass outside the wheel base asks for negative shares: clamp and keep the total.
    double total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = std::max(out[i], 0.0f);
        total += out[i];
    }
    if (total <= 0) {
        for (std::size_t i = 0; i < count; ++i) out[i] = mass / float(count);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = float(out[i] * mass / total);
}

}  // namespace Engine::Detail
