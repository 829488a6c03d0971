// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference the model's sine, cosine and arctangent are measured
// against: the same reductions, and Taylor series summed in double-double
// arithmetic, so that the result hi + lo is within about 2^-70 of the true
// value (tiny arguments and arguments beyond 2^60 for the arctangent aside,
// where the result is the rounded one). Slow; for the tests only.
#include <bit>
#include <cstdint>

#include "platform/toolkit/Maths.h"

namespace maths_reference {

namespace detail {

// The exact double-double steps are the model's own.
using platform::maths::detail::Double2;
using platform::maths::detail::quickTwoSum;
using platform::maths::detail::split;
using platform::maths::detail::twoProduct;
using platform::maths::detail::twoSum;
// So are the constants of pi and the exact reduction of huge arguments.
using platform::maths::detail::kHalfPi;
using platform::maths::detail::Reduced;
using platform::maths::detail::reduceHuge;

// a + b when no cancellation is to be feared (|a| well above |b|, or the same sign).
inline Double2 sumWithoutCancellation(Double2 a, Double2 b) {
    const Double2 s = twoSum(a.hi, b.hi);
    return quickTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

inline Double2 operator-(Double2 a) { return {-a.hi, -a.lo}; }
inline Double2 operator-(Double2 a, Double2 b) { return a + -b; }

// a / b to about 104 bits: the quotient of the leading parts, corrected once.
inline Double2 operator/(Double2 a, Double2 b) {
    const double q1 = a.hi / b.hi;
    const Double2 p = b * q1;
    Double2 r = twoSum(a.hi, -p.hi);
    r.lo = (r.lo - p.lo) + a.lo;
    const double q2 = (r.hi + r.lo) / b.hi;
    return quickTwoSum(q1, q2);
}

inline constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
inline constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 in four pieces, the first three of 33 bits, so that n times each of
// them is exact for n < 2^20.
inline constexpr double kHalfPi1 = 0x1.921fb544p+0, kHalfPi2 = 0x1.0b4611a6p-34, kHalfPi3 = 0x1.3198a2ep-69,
                        kHalfPi4 = 0x1.b839a252049c1p-104;

// (-1)^k / (2k+1)! and (-1)^k / (2k)!, for |r| <= pi/4: the first five in
// double-double, the rest, whose terms are below 2^-21 of the sum, in double.
inline constexpr Double2 kSineTerms[5] = {
    {0x1.0000000000000p+0, 0},
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
};
inline constexpr double kSineTail[10] = {
    -0x1.ae64567f544e4p-26, 0x1.6124613a86d09p-33,  -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49,
    -0x1.2f49b46814157p-57, 0x1.71b8ef6dcf572p-66,  -0x1.761b41316381ap-75, 0x1.3f3ccdd165fa9p-84,
    -0x1.d1ab1c2dccea3p-94, 0x1.259f98b4358adp-103,
};
inline constexpr Double2 kCosineTerms[5] = {
    {0x1.0000000000000p+0, 0},
    {-0x1.0000000000000p-1, 0},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
};
inline constexpr double kCosineTail[11] = {
    -0x1.27e4fb7789f5cp-22, 0x1.1eed8eff8d898p-29, -0x1.93974a8c07c9dp-37,  0x1.ae7f3e733b81fp-45,
    -0x1.6827863b97d97p-53, 0x1.e542ba4020225p-62, -0x1.0ce396db7f853p-70,  0x1.f2cf01972f578p-80,
    -0x1.88e85fc6a4e5ap-89, 0x1.0a18a2635085dp-98, -0x1.3932c5047d60ep-108,
};
// (-1)^k / (2k+1), the series of the arctangent for |t| <= 1/16: the first
// three in double-double, the rest below 2^-26 of the sum.
inline constexpr Double2 kArctangentTerms[3] = {
    {0x1.0000000000000p+0, 0},
    {-0x1.5555555555555p-2, -0x1.5555555555555p-56},
    {0x1.999999999999ap-3, -0x1.999999999999ap-57},
};
inline constexpr double kArctangentTail[11] = {
    -0x1.2492492492492p-3, 0x1.c71c71c71c71cp-4, -0x1.745d1745d1746p-4, 0x1.3b13b13b13b14p-4,
    -0x1.1111111111111p-4, 0x1.e1e1e1e1e1e1ep-5, -0x1.af286bca1af28p-5, 0x1.8618618618618p-5,
    -0x1.642c8590b2164p-5, 0x1.47ae147ae147bp-5, -0x1.2f684bda12f68p-5,
};
// atan(k/8) for k = 0 to 8.
inline constexpr Double2 kArctangentOfEighths[9] = {
    {0, 0},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// sum of terms[k] z^k, the tail in double, the rest in double-double.
template <int N, int M>
Double2 series(const Double2 (&terms)[N], const double (&tail)[M], Double2 z) {
    double t = tail[M - 1];
    for (int k = M - 2; k >= 0; --k) t = tail[k] + z.hi * t;
    Double2 sum = {t, 0};
    for (int k = N - 1; k >= 0; --k) sum = sumWithoutCancellation(terms[k], z * sum);
    return sum;
}

inline Double2 sineOfReduced(Double2 r) { return r * series(kSineTerms, kSineTail, r * r); }
inline Double2 cosineOfReduced(Double2 r) { return series(kCosineTerms, kCosineTail, r * r); }

inline Reduced reduce(double a) {
    if (a <= kQuarterPi) return {0, {a, 0}};
    if (a >= 0x1p20) return reduceHuge(a);
    const double n = static_cast<double>(static_cast<int64_t>(a * kTwoOverPi + 0.5));
    Double2 r = twoSum(a, -n * kHalfPi1);
    r = r - Double2{n * kHalfPi2, 0};
    r = r - Double2{n * kHalfPi3, 0};
    r = r - twoProduct(n, kHalfPi4);
    return {int(static_cast<int64_t>(n) & 3), r};
}

inline bool isNaNOrInfinite(double x) {
    return (std::bit_cast<uint64_t>(x) & 0x7ff0000000000000u) == 0x7ff0000000000000u;
}
inline double magnitude(double x) { return std::bit_cast<double>(std::bit_cast<uint64_t>(x) & 0x7fffffffffffffffu); }
inline double rounded(Double2 v) { return v.hi + v.lo; }

}  // namespace detail

inline detail::Double2 sin(double x) {
    using namespace detail;
    if (isNaNOrInfinite(x)) return {x - x, 0};
    const double a = magnitude(x);
    if (a < 0x1p-26) return {x, 0};  // sin x = x - x^3/6 rounds to x
    const Reduced q = reduce(a);
    Double2 v = q.quadrant % 2 == 0 ? sineOfReduced(q.r) : cosineOfReduced(q.r);
    if (q.quadrant >= 2) v = -v;
    return x < 0 ? -v : v;
}

inline detail::Double2 cos(double x) {
    using namespace detail;
    if (isNaNOrInfinite(x)) return {x - x, 0};
    const double a = magnitude(x);
    if (a < 0x1p-27) return {1, 0};  // cos x = 1 - x^2/2 rounds to 1
    const Reduced q = reduce(a);
    Double2 v = q.quadrant % 2 == 0 ? cosineOfReduced(q.r) : sineOfReduced(q.r);
    if (q.quadrant == 1 || q.quadrant == 2) v = -v;
    return v;
}

inline detail::Double2 atan(double x) {
    using namespace detail;
    if (x != x) return {x + x, 0};
    const double a = magnitude(x);
    if (a < 0x1p-27) return {x, 0};  // atan x = x - x^3/3 rounds to x
    // Beyond 2^60, pi/2 - 1/x rounds to the double nearest pi/2.
    if (a >= 0x1p60) return x < 0 ? -kHalfPi : kHalfPi;
    // atan a = atan c + atan t with c = k/8 nearest a (or 1/a, and then from
    // pi/2): t = (a - c)/(1 + ac), or (1 - ca)/(a + c) = (1/a - c)/(1 + c/a).
    const bool inverted = a > 1;
    const int k = static_cast<int>((inverted ? 1 / a : a) * 8 + 0.5);
    const double c = k / 8.0;
    Double2 t;
    if (!inverted)
        // a - c is exact: c/2 <= a <= 2c unless c = 0.
        t = Double2{a - c, 0} / (Double2{1, 0} + twoProduct(a, c));
    else
        t = (Double2{1, 0} - twoProduct(c, a)) / twoSum(a, c);
    Double2 angle =
        sumWithoutCancellation(kArctangentOfEighths[k], t * series(kArctangentTerms, kArctangentTail, t * t));
    if (inverted) angle = kHalfPi - angle;
    return x < 0 ? -angle : angle;
}

}  // namespace maths_reference
