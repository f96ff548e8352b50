#pragma once
// Plain big-number fractions for the brute-force searches the tests compare the library with:
// nothing shared with the library's own arithmetic.

#include <gtest/gtest.h>

#include <array>
#include <compare>
#include <cstdint>

namespace ohm::colourcode {

// A non-negative integer of 384 bits, enough for any product the searches below make. Only what
// the brute force needs: +, - (of a smaller number), x and comparison.
struct Big {
    std::array<std::uint32_t, 12> limbs{};

    static Big of(std::uint64_t value) {
        Big big;
        big.limbs[0] = static_cast<std::uint32_t>(value);
        big.limbs[1] = static_cast<std::uint32_t>(value >> 32);
        return big;
    }
    friend Big operator+(const Big& x, const Big& y) {
        Big sum;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < sum.limbs.size(); ++i) {
            carry += std::uint64_t{x.limbs[i]} + y.limbs[i];
            sum.limbs[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        EXPECT_EQ(carry, 0u);
        return sum;
    }
    friend Big operator-(const Big& x, const Big& y) { // x >= y
        Big difference;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < difference.limbs.size(); ++i) {
            std::int64_t limb = std::int64_t{x.limbs[i]} - y.limbs[i] - borrow;
            borrow = limb < 0;
            if (limb < 0) limb += std::int64_t{1} << 32;
            difference.limbs[i] = static_cast<std::uint32_t>(limb);
        }
        EXPECT_EQ(borrow, 0);
        return difference;
    }
    friend Big operator*(const Big& x, const Big& y) {
        Big product;
        for (std::size_t i = 0; i < x.limbs.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; i + j < product.limbs.size(); ++j) {
                carry += std::uint64_t{x.limbs[i]} * y.limbs[j] + product.limbs[i + j];
                product.limbs[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
        }
        return product;
    }
    friend std::strong_ordering operator<=>(const Big& x, const Big& y) {
        for (std::size_t i = x.limbs.size(); i-- > 0;) {
            if (x.limbs[i] != y.limbs[i]) return x.limbs[i] <=> y.limbs[i];
        }
        return std::strong_ordering::equal;
    }
    friend bool operator==(const Big& x, const Big& y) { return (x <=> y) == 0; }
};

struct BigRatio {
    Big numerator;
    Big denominator;
};

inline BigRatio inSeries(const BigRatio& x, const BigRatio& y) {
    return {x.numerator * y.denominator + y.numerator * x.denominator, x.denominator * y.denominator};
}
// 1 / (1/x + 1/y)
inline BigRatio inParallel(const BigRatio& x, const BigRatio& y) {
    return {x.numerator * y.numerator, x.numerator * y.denominator + y.numerator * x.denominator};
}

} // namespace ohm::colourcode
