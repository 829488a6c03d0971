// SPDX-License-Identifier: GPL-3.0-or-later
// The model's own sine, cosine and arctangent: never a unit in the last
// place from the true value (measured against a double-double reference,
// itself checked against values worked out to 300 bits), never more than one
// unit from the C library's, and every single-precision result the model
// keeps the same as the correctly rounded function gives.
#include "platform/toolkit/Maths.h"

#include <gtest/gtest.h>

#include "maths_reference.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

namespace maths = platform::maths;

enum class Function { Sin, Cos, Atan };

double ours(Function f, double x) {
    return f == Function::Sin ? maths::sin(x) : f == Function::Cos ? maths::cos(x) : maths::atan(x);
}

// The true value to about 2^-70, as hi + lo.
maths_reference::detail::Double2 reference(Function f, double x) {
    return f == Function::Sin   ? maths_reference::sin(x)
           : f == Function::Cos ? maths_reference::cos(x)
                                : maths_reference::atan(x);
}

double correctlyRounded(Function f, double x) {
    const maths_reference::detail::Double2 v = reference(f, x);
    return v.hi + v.lo;
}

double library(Function f, double x) {
    return f == Function::Sin ? std::sin(x) : f == Function::Cos ? std::cos(x) : std::atan(x);
}

// Distance in units in the last place, counting across zero.
int64_t ulpsBetween(double a, double b) {
    const auto ordered = [](double v) {
        const int64_t bits = std::bit_cast<int64_t>(v);
        return bits < 0 ? std::numeric_limits<int64_t>::min() - bits : bits;
    };
    const int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

// How far a result lies from the true value, in units in the last place of
// the correctly rounded result (below a power of two, the unit below it).
double errorInUlps(double mine, maths_reference::detail::Double2 exact) {
    const double rounded = exact.hi + exact.lo, size = std::fabs(rounded);
    if (size == 0) return mine == 0 ? 0 : std::numeric_limits<double>::infinity();
    double unit = std::nextafter(size, std::numeric_limits<double>::infinity()) - size;
    if (std::fabs(mine) < size && size == std::ldexp(1.0, std::ilogb(size))) unit /= 2;
    return std::fabs(((mine - exact.hi) - exact.lo) / unit);
}

const char* nameOf(Function f) { return f == Function::Sin ? "sin" : f == Function::Cos ? "cos" : "atan"; }

// The correctly rounded results, worked out with 300-bit arithmetic: plain
// arguments, the multiples of pi/2 nearest a double, huge arguments (the last
// sine and cosine argument is the double nearest a multiple of pi/2 of all),
// and arguments at which the C library of the build machine rounds the other
// way. The reference rounds to each; ours is that or, where the true value
// lies nearer halfway, the other neighbour, always less than a unit away.
TEST(Maths, IsWithinAUnitOfTheCorrectlyRoundedBits) {
    struct Case {
        Function f;
        double x, expected;
    };
    const Case cases[] = {
        {Function::Sin, 0x1.0000000000000p-1, 0x1.eaee8744b05f0p-2},
        {Function::Sin, 0x1.0000000000000p+0, 0x1.aed548f090ceep-1},
        {Function::Sin, 0x1.0000000000000p+1, 0x1.d18f6ead1b446p-1},
        {Function::Sin, 0x1.8000000000000p+1, 0x1.210386db6d55bp-3},
        {Function::Sin, 0x1.921fb54442d18p+0, 0x1.0000000000000p+0},
        {Function::Sin, 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53},
        {Function::Sin, 0x1.921fb54442d18p+2, -0x1.1a62633145c07p-52},
        {Function::Sin, -0x1.0624dd2f1a9fcp-10, -0x1.0624da5218a62p-10},
        {Function::Sin, 0x1.e848000000000p+19, -0x1.6664b2568d867p-2},
        {Function::Sin, 0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1},
        {Function::Sin, 0x1.7e43c8800759cp+996, -0x1.a2c16b010e385p-1},
        {Function::Sin, 0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8},
        {Function::Sin, 0x1.6ac5b262ca1ffp+849, 0x1.0000000000000p+0},
        {Function::Sin, 0x1.9a1d39a5d04e7p-3, 0x1.9760f1bb69df3p-3},
        {Function::Sin, 0x1.f4d55b7f8ee6cp+1, -0x1.64d9ba9f1aae5p-1},
        {Function::Sin, 0x1.16929268bc9b2p+1, 0x1.a4f5d9ba553a7p-1},
        {Function::Sin, 0x1.ffb2548fceec4p+1, -0x1.82b043d963c71p-1},
        {Function::Cos, 0x1.0000000000000p-1, 0x1.c1528065b7d50p-1},
        {Function::Cos, 0x1.0000000000000p+0, 0x1.14a280fb5068cp-1},
        {Function::Cos, 0x1.0000000000000p+1, -0x1.aa22657537205p-2},
        {Function::Cos, 0x1.8000000000000p+1, -0x1.fae04be85e5d2p-1},
        {Function::Cos, 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},
        {Function::Cos, 0x1.921fb54442d18p+1, -0x1.0000000000000p+0},
        {Function::Cos, 0x1.921fb54442d18p+2, 0x1.0000000000000p+0},
        {Function::Cos, -0x1.0624dd2f1a9fcp-10, 0x1.ffffef390876cp-1},
        {Function::Cos, 0x1.e848000000000p+19, 0x1.df9df9906d32cp-1},
        {Function::Cos, 0x1.0f0cf064dd592p+73, 0x1.0be2cef01c8f4p-1},
        {Function::Cos, 0x1.7e43c8800759cp+996, -0x1.2699022adc4c1p-1},
        {Function::Cos, 0x1.fffffffffffffp+1023, -0x1.fffe62ecfab75p-1},
        {Function::Cos, 0x1.6ac5b262ca1ffp+849, -0x1.14ae72e6ba22fp-61},
        {Function::Cos, 0x1.0aa4e140da654p+0, 0x1.027cce12d0dafp-1},
        {Function::Cos, 0x1.5cfc773d27290p+0, 0x1.a60e294009a45p-3},
        {Function::Cos, 0x1.d701c5a89b6cap+25, 0x1.79f5e7d4f3f93p-2},
        {Function::Cos, 0x1.384d7b7ce7dffp+2, 0x1.551d8c3e32fd7p-3},
        {Function::Atan, 0x1.999999999999ap-4, 0x1.983e282e2cc4dp-4},
        {Function::Atan, 0x1.0000000000000p-1, 0x1.dac670561bb4fp-2},
        {Function::Atan, 0x1.0000000000000p+0, 0x1.921fb54442d18p-1},
        {Function::Atan, 0x1.0000000000000p+1, 0x1.1b6e192ebbe44p+0},
        {Function::Atan, 0x1.4000000000000p+3, 0x1.789bd2c160054p+0},
        {Function::Atan, -0x1.8000000000000p+1, -0x1.3fc176b7a8560p+0},
        {Function::Atan, 0x1.2a05f20000000p+33, 0x1.921fb543d4de0p+0},
        {Function::Atan, 0x1.0000000000000p-4, 0x1.ff55bb72cfdeap-5},
        {Function::Atan, 0x1.e000000000000p-1, 0x1.819d0b7158a4dp-1},
        {Function::Atan, 0x1.0000000000000p-26, 0x1.fffffffffffffp-27},
        {Function::Atan, 0x1.9415768f7faa0p-2, 0x1.80dfd8ff1cda1p-2},
        {Function::Atan, 0x1.6d567817c8ef5p+2, 0x1.65ba6975604dbp+0},
        {Function::Atan, 0x1.8c679241aeef6p-4, 0x1.8b2c84afd952cp-4},
        {Function::Atan, 0x1.f08e788a9e3c0p-3, 0x1.e727da8c9a468p-3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::bit_cast<uint64_t>(correctlyRounded(c.f, c.x)), std::bit_cast<uint64_t>(c.expected))
            << "reference " << nameOf(c.f) << "(" << std::hexfloat << c.x << ")";
        const double mine = ours(c.f, c.x);
        EXPECT_LE(ulpsBetween(mine, c.expected), 1) << nameOf(c.f) << "(" << std::hexfloat << c.x << ") = " << mine;
        EXPECT_LT(errorInUlps(mine, reference(c.f, c.x)), 1)
            << nameOf(c.f) << "(" << std::hexfloat << c.x << ") = " << mine;
    }
}

TEST(Maths, SpecialArguments) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = std::numeric_limits<double>::denorm_min(), halfPi = 0x1.921fb54442d18p+0;
    struct Case {
        Function f;
        double x, expected;
    };
    const Case cases[] = {
        {Function::Sin, 0.0, 0.0},         {Function::Sin, -0.0, -0.0},         {Function::Sin, tiny, tiny},
        {Function::Sin, -tiny, -tiny},     {Function::Sin, 0x1p-30, 0x1p-30},   {Function::Cos, 0.0, 1.0},
        {Function::Cos, -0.0, 1.0},        {Function::Cos, tiny, 1.0},          {Function::Cos, -0x1p-30, 1.0},
        {Function::Atan, 0.0, 0.0},        {Function::Atan, -0.0, -0.0},        {Function::Atan, tiny, tiny},
        {Function::Atan, inf, halfPi},     {Function::Atan, -inf, -halfPi},     {Function::Atan, 0x1p60, halfPi},
        {Function::Atan, -1e300, -halfPi}, {Function::Atan, -1.0, -halfPi / 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::bit_cast<uint64_t>(ours(c.f, c.x)), std::bit_cast<uint64_t>(c.expected))
            << nameOf(c.f) << "(" << std::hexfloat << c.x << ")";
    for (const double x : {inf, -inf, nan}) {
        EXPECT_TRUE(std::isnan(maths::sin(x))) << x;
        EXPECT_TRUE(std::isnan(maths::cos(x))) << x;
    }
    EXPECT_TRUE(std::isnan(maths::atan(nan)));
    // Odd and even: the sign of the argument only mirrors the result.
    for (const double x : {0.3, 2.5, 1e5, 1e200}) {
        EXPECT_EQ(maths::sin(-x), -maths::sin(x)) << x;
        EXPECT_EQ(maths::cos(-x), maths::cos(x)) << x;
        EXPECT_EQ(maths::atan(-x), -maths::atan(x)) << x;
    }
}

// Over a million arguments of each range the model uses (angles of the agitation
// and of the walls, degrees of the velocities turned into radians, the oblique
// angle, slopes of every size), and ranges of large arguments: less than a unit
// from the true value and never more than one unit from the C library. The
// report gives, per range, how often the result is not the correctly rounded
// one and how often it differs from the C library's, and the largest error.
TEST(Maths, StaysWithinAUnitOfTheTrueValue) {
    struct Range {
        Function f;
        double low, high;
        bool singleArguments;
    };
    const Range ranges[] = {
        {Function::Sin, -1.6, 4.8, true},  {Function::Cos, -1.6, 4.8, true},  {Function::Cos, 0, 6.3, false},
        {Function::Sin, -1e5, 1e5, false}, {Function::Cos, 1e6, 1e20, false}, {Function::Sin, 0, 1e300, false},
        {Function::Atan, -1, 1, false},    {Function::Atan, -3, 3, false},    {Function::Atan, -64, 64, true},
        {Function::Atan, -1e8, 1e8, true},
    };
    std::mt19937_64 random(20240601);
    for (const Range& range : ranges) {
        std::uniform_real_distribution<double> argument(range.low, range.high);
        int notCorrectlyRounded = 0, notTheLibrarys = 0;
        double largestError = 0;
        constexpr int kArguments = 1000000;
        for (int i = 0; i < kArguments; ++i) {
            const double x = range.singleArguments ? double(float(argument(random))) : argument(random);
            const maths_reference::detail::Double2 exact = reference(range.f, x);
            const double mine = ours(range.f, x), theirs = library(range.f, x);
            const double error = errorInUlps(mine, exact);
            ASSERT_LT(error, 1) << nameOf(range.f) << "(" << std::hexfloat << x << ") = " << mine;
            largestError = std::max(largestError, error);
            if (mine != exact.hi + exact.lo) ++notCorrectlyRounded;
            if (mine == theirs) continue;
            ++notTheLibrarys;
            ASSERT_EQ(ulpsBetween(mine, theirs), 1) << nameOf(range.f) << "(" << std::hexfloat << x << ")";
        }
        std::cout << nameOf(range.f) << " on [" << range.low << ", " << range.high << "]"
                  << (range.singleArguments ? " (single arguments)" : "") << ": " << notCorrectlyRounded << " of "
                  << kArguments << " not correctly rounded, " << notTheLibrarys
                  << " not the C library's, largest error " << largestError << " ulp\n";
    }
}

// Arguments spread over every binade from 2^low to 2^high, as singles.
std::vector<float> singlesOverBinades(std::mt19937_64& random, int low, int high, int count) {
    std::uniform_real_distribution<double> exponent(low, high);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(static_cast<float>(std::exp2(exponent(random))));
    return values;
}

// The single-precision values the model keeps, worked out as the model works
// them out, with ours and with the correctly rounded functions: the same for
// every argument tried, so that no result of the programs moves.
TEST(Maths, KeepsTheModelsSingleResults) {
    std::mt19937_64 random(20240602);
    constexpr double kPi = 3.14159265358979;  // the model's own pi
    const auto rounded = [](Function f, double x) { return static_cast<float>(correctlyRounded(f, x)); };
    const auto mine = [](Function f, double x) { return static_cast<float>(ours(f, x)); };
    // The polar angle and the oblique angle: the arctangent of a single slope.
    for (const float slope : singlesOverBinades(random, -30, 30, 1000000))
        for (const float s : {slope, -slope})
            ASSERT_EQ(mine(Function::Atan, s), rounded(Function::Atan, s)) << std::hexfloat << s;
    // The velocities' direction cosines: single degrees to double radians.
    std::uniform_real_distribution<float> degrees(0, 270);
    for (int i = 0; i < 1000000; ++i) {
        const double x = degrees(random) * kPi / 180;
        ASSERT_EQ(mine(Function::Cos, x), rounded(Function::Cos, x)) << std::hexfloat << x;
    }
    // The wall's and the agitation's places: cosine and sine of a single angle.
    std::uniform_real_distribution<float> angle(-kPi / 2, 3 * kPi / 2);
    for (int i = 0; i < 1000000; ++i) {
        const double x = angle(random);
        ASSERT_EQ(mine(Function::Cos, x), rounded(Function::Cos, x)) << std::hexfloat << x;
        ASSERT_EQ(mine(Function::Sin, x), rounded(Function::Sin, x)) << std::hexfloat << x;
    }
    // The reflection at the wall: sin^2 - cos^2 and sin cos of the bearing,
    // the arctangent of a single slope in double, pi added behind the axis.
    const auto reflection = [](double (*function)(Function, double), float slope, bool behind) {
        const double theta = function(Function::Atan, slope) + (behind ? kPi : 0);
        const double sn = function(Function::Sin, theta), cs = function(Function::Cos, theta);
        return std::pair{static_cast<float>(sn * sn - cs * cs), static_cast<float>(sn * cs)};
    };
    for (const float slope : singlesOverBinades(random, -24, 24, 500000))
        for (const float s : {slope, -slope})
            for (const bool behind : {false, true})
                ASSERT_EQ(reflection(ours, s, behind), reflection(correctlyRounded, s, behind))
                    << std::hexfloat << s << (behind ? " behind the axis" : "");
}

// Every count the calibration file can hold gives the side of the cube that
// the double cube root rounded to the nearest integer gave.
TEST(Maths, NearestCubeRootOfEveryCount) {
    for (int n = 0; n <= 32767; ++n)
        ASSERT_EQ(maths::nearestCubeRoot(n), static_cast<int>(std::nearbyint(std::pow(double(n), 1.0 / 3.0)))) << n;
    for (const int k : {0, 1, 2, 31, 32, 1000}) EXPECT_EQ(maths::nearestCubeRoot(int64_t(k) * k * k), k) << k;
}

}  // namespace

namespace {

// atan2 and hypot by C's rules where they are exact (zeros, infinities, NaN,
// the axes, the quadrants' signs), and within a unit of the C library's
// elsewhere, over every quadrant and widely apart sizes.
TEST(Maths, Atan2AndHypotFollowCsRules) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double pi = 0x1.921fb54442d18p+1, half = pi / 2, quarter = pi / 4;
    struct Case {
        double y, x, angle;
    };
    const Case angles[] = {
        {0.0, 1.0, 0.0},          {-0.0, 1.0, -0.0},          {0.0, 0.0, 0.0},     {-0.0, 0.0, -0.0},
        {0.0, -0.0, pi},          {-0.0, -0.0, -pi},          {0.0, -1.0, pi},     {-0.0, -1.0, -pi},
        {1.0, 0.0, half},         {1.0, -0.0, half},          {-1.0, 0.0, -half},  {-1.0, -0.0, -half},
        {inf, 1.0, half},         {-inf, -1.0, -half},        {inf, inf, quarter}, {-inf, inf, -quarter},
        {inf, -inf, 3 * quarter}, {-inf, -inf, -3 * quarter}, {1.0, inf, 0.0},     {-1.0, inf, -0.0},
        {1.0, -inf, pi},          {-1.0, -inf, -pi},          {1.0, 1.0, quarter}, {-1.0, -1.0, -3 * quarter},
        {1e300, 1e-300, half},    {1e-300, -1e300, pi},
    };
    for (const Case& c : angles)
        EXPECT_EQ(std::bit_cast<uint64_t>(maths::atan2(c.y, c.x)), std::bit_cast<uint64_t>(c.angle))
            << "atan2(" << c.y << ", " << c.x << ")";
    for (const auto& [y, x] : {std::pair{nan, 1.0}, {1.0, nan}, {nan, inf}, {inf, nan}})
        EXPECT_TRUE(std::isnan(maths::atan2(y, x))) << y << ", " << x;

    struct Length {
        double x, y, length;
    };
    const Length lengths[] = {
        {3, 4, 5},
        {-3, 4, 5},
        {0, -0.0, 0},
        {-2, 0, 2},
        {inf, nan, inf},
        {nan, -inf, inf},
        {0x1.8p1001, 0x1p1002, 0x1.4p1002},
        {3e-320, 4e-320, 5e-320},
        {1e308, 1e-308, 1e308},
        {0x1p-600, 0x1p300, 0x1p300},
    };
    for (const Length& l : lengths)
        EXPECT_EQ(maths::hypot(l.x, l.y), l.length) << "hypot(" << l.x << ", " << l.y << ")";
    EXPECT_TRUE(std::isnan(maths::hypot(nan, 1.0)));

    std::mt19937_64 random(20241225);
    std::uniform_real_distribution<double> coordinate(-1, 1), exponent(-40, 40);
    for (int i = 0; i < 1000000; ++i) {
        const double y = coordinate(random) * std::exp2(exponent(random)),
                     x = coordinate(random) * std::exp2(exponent(random));
        ASSERT_LE(ulpsBetween(maths::atan2(y, x), std::atan2(y, x)), 1)
            << std::hexfloat << "atan2(" << y << ", " << x << ")";
        ASSERT_LE(ulpsBetween(maths::hypot(x, y), std::hypot(x, y)), 1)
            << std::hexfloat << "hypot(" << x << ", " << y << ")";
    }
}

}  // namespace
