/*
 * Maps progress to an eased fraction, with the curved shapes other than bounce written once in
 * their "in" form. ApplyEase chooses the form, and Out and InOut derive the other two by
 * mirroring. Bounce goes the other way: OutBounce is the base and its "in" form is the mirror.
 * Progress is clamped on entry, so the shapes see only values from 0 to 1.
 */
#include "engine/scene/Ease.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal curvature. As n = d * d, the first reaches 1 at t = 1 / d; the others
// dip to 0.75, 0.9375 and 0.984375 and come back to 1 where the next begins. The last ends at 1
// when t = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic in, with amplitude a >= 1 and the usual period.
float InElastic(float t, float a) {
    // The ends are returned exactly; at t = 0 the formula would leave a small residue, about
    // -0.0005 for a = 1.
    if (t <= 0 || t >= 1) return t;
    // Below 1, asin(1 / a) has no real value.
    a = std::max(a, 1.0f);
    // The phase shift that makes the sine equal 1 / a in size at the end, so the curve arrives at
    // 1. For a = 1 it is a quarter period, 0.075.
    const float s = kElasticPeriod / (2 * kPi) * std::asin(1 / a);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod));
}

float InPower(float t, int power) {
    float result = 1;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}

// The three variants of a shape from its "in" form.
template <typename In>
float Out(In in, float t) {
    // Turns the shape half round about its centre: for the square at t = 0.25 this is 1 - 0.75 *
    // 0.75 = 0.4375.
    return 1 - in(1 - t);
}
template <typename In>
float InOut(In in, float t) {
    // The "in" form at half size, then its mirror; they meet at 0.5. For the square at t = 0.75
    // this is 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float ApplyEase(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    const auto quad = [](float x) { return InPower(x, 2); };
    const auto cubic = [](float x) { return InPower(x, 3); };
    const auto quart = [](float x) { return InPower(x, 4); };
    const auto quint = [](float x) { return InPower(x, 5); };
    const auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    // The power is still 2^-10 at x = 0, so the start is set to 0 by hand.
    const auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); };
    const auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
    // Negative while x is below overshoot / (overshoot + 1), about 0.63 with the default, and
    // exactly the swing that Out turns into an overshoot past 1.
    const auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
    const auto elastic = [overshoot](float x) { return InElastic(x, overshoot); };
    const auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return quad(t);
        case Ease::OutQuad:
            return Out(quad, t);
        case Ease::InOutQuad:
            return InOut(quad, t);
        case Ease::InCubic:
            return cubic(t);
        case Ease::OutCubic:
            return Out(cubic, t);
        case Ease::InOutCubic:
            return InOut(cubic, t);
        case Ease::InQuart:
            return quart(t);
        case Ease::OutQuart:
            return Out(quart, t);
        case Ease::InOutQuart:
            return InOut(quart, t);
        case Ease::InQuint:
            return quint(t);
        case Ease::OutQuint:
            return Out(quint, t);
        case Ease::InOutQuint:
            return InOut(quint, t);
        case Ease::InSine:
            return sine(t);
        case Ease::OutSine:
            return Out(sine, t);
        case Ease::InOutSine:
            return InOut(sine, t);
        case Ease::InExpo:
            return t >= 1 ? 1.0f : expo(t);
        case Ease::OutExpo:
            return t >= 1 ? 1.0f : Out(expo, t);
        case Ease::InOutExpo:
            return t <= 0 || t >= 1 ? t : InOut(expo, t);
        case Ease::InCirc:
            return circ(t);
        case Ease::OutCirc:
            return Out(circ, t);
        case Ease::InOutCirc:
            return InOut(circ, t);
        case Ease::InBack:
            return back(t);
        case Ease::OutBack:
            return Out(back, t);
        case Ease::InOutBack:
            return InOut(back, t);
        case Ease::InElastic:
            return elastic(t);
        case Ease::OutElastic:
            return Out(elastic, t);
        case Ease::InOutElastic:
            return InOut(elastic, t);
        case Ease::InBounce:
            return bounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(bounce, t);
    }
    // Reached only by a value that is no enumerator, which is eased linearly.
    return t;
}

}  // namespace lf
