// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model's own transcendental functions. A C library's sin, cos and atan
// differ from one library (and version) to another in the last bit, and a
// last bit is enough to move a particle by a pixel some ticks later. These
// give the same bits everywhere: they use only + - * / on doubles, which
// IEEE 754 rounds exactly, in a fixed order, compiled without fused
// multiply-add (-ffp-contract=off) and without excess precision (SSE2 or
// WebAssembly, not x87).
//
// They are the classic minimax kernels: the argument of the sine and cosine
// is reduced to [-pi/4, pi/4] as n pi/2 + r, r carried as a sum of two
// doubles (Cody and Waite's subtraction of n pi/2 in pieces, Payne and
// Hanek's exact product with the bits of 2/pi from 2^20 up), and a
// polynomial of degree 13 (sine) or 14 (cosine) in r gives the result; the
// arctangent takes atan(x) = atan(c) + atan((x - c)/(1 + cx)) with c = 0,
// 1/2, 1, 3/2 or infinity by where x lies, and a polynomial of degree 23.
// Every result is within one unit in the last place of the true value, and
// nearly always the correctly rounded one.
#include <cstdint>
#include <cstring>

namespace platform::maths {

// The bits of a double and back (what std::bit_cast does, which em++'s
// standard library lacks).
inline uint64_t bitsOf(double x) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}
inline double doubleOf(uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

namespace detail {

// An unevaluated sum hi + lo with |lo| <= half an ulp of hi.
struct Double2 {
    double hi, lo;
};

// a + b exactly (Knuth).
inline Double2 twoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, for |a| >= |b| (Dekker).
inline Double2 quickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a split into two halves of 26 bits, for exact products (Veltkamp).
inline Double2 split(double a) {
    const double t = 134217729.0 * a;  // 2^27 + 1
    const double hi = t - (t - a);
    return {hi, a - hi};
}

// a * b exactly (Dekker), without a fused multiply-add.
inline Double2 twoProduct(double a, double b) {
    const double p = a * b;
    const Double2 x = split(a), y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

inline Double2 operator+(Double2 a, Double2 b) {
    Double2 s = twoSum(a.hi, b.hi);
    const Double2 t = twoSum(a.lo, b.lo);
    s = quickTwoSum(s.hi, s.lo + t.hi);
    return quickTwoSum(s.hi, s.lo + t.lo);
}

inline Double2 operator*(Double2 a, Double2 b) {
    const Double2 p = twoProduct(a.hi, b.hi);
    return quickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline Double2 operator*(Double2 a, double b) {
    const Double2 p = twoProduct(a.hi, b);
    return quickTwoSum(p.hi, p.lo + a.lo * b);
}

inline constexpr Double2 kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// The bits of 2/pi after the point, 32 to a word: enough for every finite double.
inline constexpr uint32_t kTwoOverPiBits[48] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561,
    0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484,
    0xE99C7026, 0xB45F7E41, 0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B,
    0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08, 0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D,
    0xA9E39161, 0x5EE61B08, 0x6599855F, 0x14A06840, 0x8DFFD880, 0x4D732731, 0x06061556, 0xCA73A8C9,
};

// The minimax polynomials of the kernels, on |r| <= pi/4 (sine and cosine,
// less than 2^-58 from the function there) and |t| <= 7/16 (arctangent).
inline constexpr double kS1 = -0x1.5555555555549p-3, kS2 = 0x1.111111110f8a6p-7, kS3 = -0x1.a01a019c161d5p-13,
                        kS4 = 0x1.71de357b1fe7dp-19, kS5 = -0x1.ae5e68a2b9cebp-26, kS6 = 0x1.5d93a5acfd57cp-33;
inline constexpr double kC1 = 0x1.555555555554cp-5, kC2 = -0x1.6c16c16c15177p-10, kC3 = 0x1.a01a019cb1590p-16,
                        kC4 = -0x1.27e4f809c52adp-22, kC5 = 0x1.1ee9ebdb4b1c4p-29, kC6 = -0x1.8fae9be8838d4p-37;
inline constexpr double kArctangentTerms[11] = {
    0x1.555555555550dp-2, -0x1.999999998ebc4p-3, 0x1.24924920083ffp-3, -0x1.c71c6fe231671p-4,
    0x1.745cdc54c206ep-4, -0x1.3b0f2af749a6dp-4, 0x1.10d66a0d03d51p-4, -0x1.dde2d52defd9ap-5,
    0x1.97b4b24760debp-5, -0x1.2b4442c6a6c2fp-5, 0x1.0ad3ae322da11p-6,
};
// atan(1/2), atan(1), atan(3/2) and pi/2, each as the double nearest and the rest.
inline constexpr double kArctangentHigh[4] = {0x1.dac670561bb4fp-2, 0x1.921fb54442d18p-1, 0x1.f730bd281f69bp-1,
                                              0x1.921fb54442d18p+0};
inline constexpr double kArctangentLow[4] = {0x1.a2b7f222f65e2p-56, 0x1.1a62633145c07p-55, 0x1.007887af0cbbdp-56,
                                             0x1.1a62633145c07p-54};

// sin(x + y) for |x| <= pi/4 and |y| <= half an ulp of x.
inline double sineKernel(double x, double y) {
    const double z = x * x, v = z * x;
    const double r = kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * kS6)));
    if (y == 0) return x + v * (kS1 + z * r);
    return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

// cos(x + y) for |x| <= pi/4 and |y| <= half an ulp of x: 1 - x^2/2 is
// worked out with its rounding error kept.
inline double cosineKernel(double x, double y) {
    const double z = x * x, zz = z * z;
    const double r = z * (kC1 + z * (kC2 + z * kC3)) + zz * zz * (kC4 + z * (kC5 + z * kC6));
    const double halfZ = 0.5 * z, w = 1 - halfZ;
    return w + (((1 - w) - halfZ) + (z * r - x * y));
}

// A finite a >= 0 as n pi/2 + r with |r| <= pi/4 (a hair more when n is
// rounded the other way); n is returned modulo 4.
struct Reduced {
    int quadrant;
    Double2 r;
};

// The bits [position, position + 64) of a number of ten 32-bit words, lowest first.
inline uint64_t bitsAt(const uint32_t (&words)[10], int position) {
    const int first = position / 32, shift = position % 32;
    uint64_t bits = 0;
    for (int i = 0; i < 3 && first + i < 10; ++i) {
        const int at = 32 * i - shift;
        if (at < 0)
            bits |= uint64_t(words[first + i]) >> -at;
        else if (at < 64)
            bits |= uint64_t(words[first + i]) << at;
    }
    return bits;
}

// Payne and Hanek: a = m 2^e times 2/pi, modulo 4, from the 256 bits of 2/pi
// that can reach the quadrant and the first 128 bits of the fraction.
inline Reduced reduceHuge(double a) {
    const uint64_t bits = bitsOf(a);
    const uint64_t m = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const int e = int(bits >> 52) - 1075;
    // Bits of 2/pi of weight 2^-i with i < e - 1 give multiples of 4.
    const int first = e - 1 > 1 ? e - 1 : 1;
    uint32_t window[8];  // most significant first
    const int word = (first - 1) / 32, shift = (first - 1) % 32;
    for (int j = 0; j < 8; ++j)
        window[j] = (kTwoOverPiBits[word + j] << shift) | (shift ? kTwoOverPiBits[word + j + 1] >> (32 - shift) : 0);
    uint32_t product[10] = {};  // lowest first
    const uint64_t mWords[2] = {m & 0xffffffffu, m >> 32};
    for (int i = 0; i < 2; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j < 8; ++j) {
            const uint64_t cell = mWords[i] * window[7 - j] + product[i + j] + carry;
            product[i + j] = uint32_t(cell);
            carry = cell >> 32;
        }
        for (int k = i + 8; carry; ++k) {
            const uint64_t cell = product[k] + carry;
            product[k] = uint32_t(cell);
            carry = cell >> 32;
        }
    }
    const int point = first + 255 - e;  // bits after the binary point
    int quadrant = int(bitsAt(product, point) & 3);
    uint64_t high = bitsAt(product, point - 64), low = bitsAt(product, point - 128);
    double sign = 1;
    if (high >> 63) {  // the fraction is 1/2 or more: the next quadrant, less the rest
        ++quadrant;
        sign = -1;
        low = ~low + 1;
        high = ~high + (low == 0 ? 1 : 0);
    }
    const Double2 fraction =
        twoSum(double(high >> 21) * 0x1p-43, double(((high & 0x1fffff) << 22) | (low >> 42)) * 0x1p-86) +
        Double2{double(low & 0x3ffffffffff) * 0x1p-128, 0};
    return {quadrant & 3, fraction * kHalfPi * sign};
}

inline int exponentOf(double x) { return int(bitsOf(x) >> 52) & 0x7ff; }

inline constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
inline constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 in pieces of 33 bits, so that n times each of them is exact for
// n < 2^20, and the rest after each.
inline constexpr double kHalfPi1 = 0x1.921fb544p+0, kHalfPi1Rest = 0x1.0b4611a626331p-34;
inline constexpr double kHalfPi2 = 0x1.0b4611a6p-34, kHalfPi2Rest = 0x1.3198a2e037073p-69;
inline constexpr double kHalfPi3 = 0x1.3198a2ep-69, kHalfPi3Rest = 0x1.b839a252049c1p-104;

// Cody and Waite for a < 2^20: a - n pi/2 with the first piece, exact; a
// second and a third piece only when the first cancelled so many bits that
// the rest would not be good to the bits the kernels need.
inline Reduced reduceMedium(double a) {
    const double n = static_cast<double>(static_cast<int64_t>(a * kTwoOverPi + 0.5));
    double r = a - n * kHalfPi1;  // exact: within a factor of 2 of each other
    double w = n * kHalfPi1Rest;
    double hi = r - w;
    const int e = exponentOf(a);
    if (e - exponentOf(hi) > 16) {
        double t = r;
        w = n * kHalfPi2;
        r = t - w;
        w = n * kHalfPi2Rest - ((t - r) - w);
        hi = r - w;
        if (e - exponentOf(hi) > 49) {
            t = r;
            w = n * kHalfPi3;
            r = t - w;
            w = n * kHalfPi3Rest - ((t - r) - w);
            hi = r - w;
        }
    }
    return {int(static_cast<int64_t>(n) & 3), {hi, (r - hi) - w}};
}

inline Reduced reduce(double a) {
    if (a <= kQuarterPi) return {0, {a, 0}};
    if (a < 0x1p20) return reduceMedium(a);
    return reduceHuge(a);
}

inline bool isNaNOrInfinite(double x) { return (bitsOf(x) & 0x7ff0000000000000u) == 0x7ff0000000000000u; }
inline double magnitude(double x) { return doubleOf(bitsOf(x) & 0x7fffffffffffffffu); }

}  // namespace detail

inline double sin(double x) {
    using namespace detail;
    if (isNaNOrInfinite(x)) return x - x;
    const double a = magnitude(x);
    if (a < 0x1p-26) return x;  // sin x = x - x^3/6 rounds to x
    const Reduced q = reduce(a);
    double v = q.quadrant % 2 == 0 ? sineKernel(q.r.hi, q.r.lo) : cosineKernel(q.r.hi, q.r.lo);
    if (q.quadrant >= 2) v = -v;
    return x < 0 ? -v : v;
}

inline double cos(double x) {
    using namespace detail;
    if (isNaNOrInfinite(x)) return x - x;
    const double a = magnitude(x);
    if (a < 0x1p-27) return 1;  // cos x = 1 - x^2/2 rounds to 1
    const Reduced q = reduce(a);
    double v = q.quadrant % 2 == 0 ? cosineKernel(q.r.hi, q.r.lo) : sineKernel(q.r.hi, q.r.lo);
    if (q.quadrant == 1 || q.quadrant == 2) v = -v;
    return v;
}

inline double atan(double x) {
    using namespace detail;
    if (x != x) return x + x;
    const double a = magnitude(x);
    if (a < 0x1p-27) return x;  // atan x = x - x^3/3 rounds to x
    // From 2^66, pi/2 - 1/x rounds to the double nearest pi/2.
    if (a >= 0x1p66) return x < 0 ? -kArctangentHigh[3] : kArctangentHigh[3];
    // atan a = atan c + atan t, t = (a - c)/(1 + ca), |t| <= 7/16.
    int k;
    double t;
    if (a < 0.4375) {
        k = -1, t = a;
    } else if (a < 0.6875) {
        k = 0, t = (2 * a - 1) / (2 + a);
    } else if (a < 1.1875) {
        k = 1, t = (a - 1) / (a + 1);
    } else if (a < 2.4375) {
        k = 2, t = (a - 1.5) / (1 + 1.5 * a);
    } else {
        k = 3, t = -1 / a;
    }
    // The series t - t^3/3 + t^5/5 - ..., its odd and even halves in t^4.
    const double z = t * t, w = z * z;
    const double* c = kArctangentTerms;
    const double odd = z * (c[0] + w * (c[2] + w * (c[4] + w * (c[6] + w * (c[8] + w * c[10])))));
    const double even = w * (c[1] + w * (c[3] + w * (c[5] + w * (c[7] + w * c[9]))));
    const double angle =
        k < 0 ? t - t * (odd + even) : kArctangentHigh[k] - ((t * (odd + even) - kArctangentLow[k]) - t);
    return x < 0 ? -angle : angle;
}

// The angle of the point (x, y), in [-pi, pi], with C's rules for zeros,
// infinities and NaN: the sign of y is kept, x = -0 counts as on the left.
inline double atan2(double y, double x) {
    using namespace detail;
    if (x != x || y != y) return x + y;
    constexpr double pi = 0x1.921fb54442d18p+1, piLow = 0x1.1a62633145c07p-53;
    const double halfPi = kArctangentHigh[3], quarterPi = kArctangentHigh[1];
    const bool left = (bitsOf(x) >> 63) != 0, below = (bitsOf(y) >> 63) != 0;
    const double ax = magnitude(x), ay = magnitude(y);
    double angle;
    if (ay == 0) {
        angle = left ? pi : 0;
    } else if (isNaNOrInfinite(ay)) {
        angle = isNaNOrInfinite(ax) ? (left ? 3 * quarterPi : quarterPi) : halfPi;
    } else if (isNaNOrInfinite(ax)) {
        angle = left ? pi : 0;
    } else if (ax == 0) {
        angle = halfPi;
    } else {
        const double a = atan(ay / ax);
        angle = left ? pi - (a - piLow) : a;
    }
    return below ? -angle : angle;
}

// sqrt(x^2 + y^2) without overflow or underflow on the way, the sum of the
// squares carried exactly and the root corrected by its rest: within half an
// ulp but for the rarest ties.
inline double hypot(double x, double y) {
    using namespace detail;
    const double a0 = magnitude(x), b0 = magnitude(y);
    if (isNaNOrInfinite(a0) || isNaNOrInfinite(b0)) {
        if ((bitsOf(a0) == 0x7ff0000000000000u) || (bitsOf(b0) == 0x7ff0000000000000u))
            return doubleOf(0x7ff0000000000000u);
        return a0 + b0;
    }
    double a = a0 > b0 ? a0 : b0, b = a0 > b0 ? b0 : a0;
    if (b == 0) return a;
    // Powers of two keep the squares within range and change no bit.
    double scale = 1;
    if (a > 0x1p500) {
        a *= 0x1p-600, b *= 0x1p-600, scale = 0x1p600;
    } else if (a < 0x1p-500) {
        a *= 0x1p600, b *= 0x1p600, scale = 0x1p-600;
    }
    const Double2 s = twoProduct(a, a) + twoProduct(b, b);
    double h = __builtin_sqrt(s.hi);
    const Double2 hh = twoProduct(h, h);
    h += (((s.hi - hh.hi) - hh.lo) + s.lo) / (2 * h);
    return h * scale;
}

// The nearest integer to the cube root of n >= 0, exactly: the number of
// j >= 1 with (j - 1/2)^3 <= n. No cube root of an integer lies halfway.
inline int nearestCubeRoot(int64_t n) {
    int k = 0;
    while ((2 * int64_t(k) + 1) * (2 * k + 1) * (2 * k + 1) <= 8 * n) ++k;
    return k;
}

}  // namespace platform::maths
