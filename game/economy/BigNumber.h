#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/economy/NumberNotation.h"

namespace game {

namespace detail {

/// Splits `text` at `separator` into exactly N parts, at compile time.
template <std::size_t N>
constexpr std::array<std::string_view, N> SplitList(std::string_view text, char separator) {
    std::array<std::string_view, N> parts{};
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            if (count < N) parts[count] = text.substr(start, i - start);
            ++count;
            start = i + 1;
        }
    }
    return parts;
}

}  // namespace detail

/// A money amount and its short text. Amounts are plain doubles everywhere; a
/// BigNumber is made from one only to print it: "", K, M, B, T, then two letters
/// "aa" .. "zz" for every further factor of 1000 ("1.23K", "25aa").
class BigNumber {
public:
    static constexpr std::array<std::string_view, 5> unitList{"", "K", "M", "B", "T"};
    static constexpr std::array<std::string_view, 26> unitList2 =
        detail::SplitList<26>("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z", ',');

    double num = 0;

    constexpr BigNumber() = default;
    constexpr explicit BigNumber(double num) : num(num) {}

    /// The suffix of 1000^index: "" K M B T for 0..4, then "aa" (5) .. "zz" (680).
    /// A negative index logs "发送错误" and gives ""; one beyond "zz" logs
    /// "数值超出范围" and gives "aaa".
    static std::string GetUnit(int index);

    /// The amount `value` × 1000^index as text; an index of 0 prints `num` instead of
    /// `value`. Divides by 1000 while the value is at least 1000, keeps one decimal when
    /// a unit is shown and the value is above 100, two otherwise, rounds halves to even
    /// and appends the unit. The amount is not floored here: callers that show money
    /// floor it first.
    /// In the scientific and engineering notations the same amount is written by
    /// Format instead.
    std::string ToValue(int index, double value) const;
    /// `num` as text; the flag is not used.
    std::string ToValue(bool needReturnForm) const { return ToValue(0, 0); }
    std::string ToString() const { return ToValue(0, 0); }

    /// `value` written in `notation`. Amounts below 1000, negative ones and infinities
    /// read the same in every notation (the unit form); above, the scientific form keeps
    /// three significant digits with one before the point ("1.23e45") and the
    /// engineering form three with an exponent that is a multiple of three ("12.3e45",
    /// "123e45"), both rounding halves to even and dropping trailing zeros ("1e6").
    static std::string Format(double value, NumberNotation notation);

    /// The notation every money text of the game is written in; the settings set it.
    static NumberNotation Notation() { return notation_; }
    static void SetNotation(NumberNotation notation) { notation_ = notation; }

    friend constexpr BigNumber operator+(BigNumber a, BigNumber b) { return BigNumber(a.num + b.num); }
    friend constexpr BigNumber operator-(BigNumber a, BigNumber b) { return BigNumber(a.num - b.num); }
    friend constexpr BigNumber operator*(BigNumber a, BigNumber b) { return BigNumber(a.num * b.num); }
    friend constexpr BigNumber operator/(BigNumber a, BigNumber b) { return BigNumber(a.num / b.num); }

private:
    static std::string UnitText(int index, double value);

    static inline NumberNotation notation_ = NumberNotation::Units;
};

static_assert(BigNumber::unitList2[0] == "a" && BigNumber::unitList2[25] == "z");

}  // namespace game
