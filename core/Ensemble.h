#pragma once
// A fixed-size bit set over an enumeration or a small integer range: the
// stand-in for the original's "set of" types. Ordinal i is bit i, counted
// from the set's lowest ordinal, so the stored image keeps the original
// layout: byte k holds ordinals 8k..8k+7 (relative to Min rounded down to a
// multiple of 8).
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace core {

template <typename E, int Min, int Max>
class TEnsemble {
  static_assert(Max >= Min, "empty range");

 public:
  static constexpr int kMin = Min;
  static constexpr int kMax = Max;
  // Bits are kept from the byte boundary below Min, as the original stores them.
  static constexpr int kBase = (Min >= 0) ? (Min / 8) * 8 : -(((-Min) + 7) / 8) * 8;
  static constexpr size_t kBits = static_cast<size_t>(Max - kBase + 1);
  // Byte size of the stored image (the original rounds 3 bytes up to 4).
  static constexpr size_t kOctets = ((kBits + 7) / 8 == 3) ? 4 : (kBits + 7) / 8;

  constexpr TEnsemble() = default;
  TEnsemble(std::initializer_list<E> elements) {
    for (E e : elements) Inclure(e);
  }

  static TEnsemble Plein() {
    TEnsemble s;
    for (int i = Min; i <= Max; ++i) s.Inclure(static_cast<E>(i));
    return s;
  }

  bool Contient(E e) const {
    const int o = Ord(e);
    return o >= Min && o <= Max && FBits.test(static_cast<size_t>(o - kBase));
  }
  TEnsemble& Inclure(E e) {
    const int o = Ord(e);
    if (o >= Min && o <= Max) FBits.set(static_cast<size_t>(o - kBase));
    return *this;
  }
  TEnsemble& Exclure(E e) {
    const int o = Ord(e);
    if (o >= Min && o <= Max) FBits.reset(static_cast<size_t>(o - kBase));
    return *this;
  }
  bool EstVide() const { return FBits.none(); }
  size_t Nombre() const { return FBits.count(); }

  friend TEnsemble operator+(TEnsemble a, const TEnsemble& b) { a.FBits |= b.FBits; return a; }
  friend TEnsemble operator*(TEnsemble a, const TEnsemble& b) { a.FBits &= b.FBits; return a; }
  friend TEnsemble operator-(TEnsemble a, const TEnsemble& b) { a.FBits &= ~b.FBits; return a; }
  friend bool operator==(const TEnsemble& a, const TEnsemble& b) { return a.FBits == b.FBits; }
  // a <= b: a is a subset of b.
  friend bool operator<=(const TEnsemble& a, const TEnsemble& b) { return (a.FBits & ~b.FBits).none(); }

  // The stored image, little-endian bytes, kOctets long.
  void VersOctets(uint8_t* out) const {
    for (size_t k = 0; k < kOctets; ++k) {
      uint8_t b = 0;
      for (size_t i = 0; i < 8; ++i) {
        const size_t bit = k * 8 + i;
        if (bit < kBits && FBits.test(bit)) b |= static_cast<uint8_t>(1u << i);
      }
      out[k] = b;
    }
  }
  // Bits outside Min..Max in the image are dropped.
  static TEnsemble DepuisOctets(const uint8_t* in) {
    TEnsemble s;
    for (size_t bit = 0; bit < kBits; ++bit) {
      const int o = static_cast<int>(bit) + kBase;
      if (o >= Min && (in[bit / 8] >> (bit % 8)) & 1) s.FBits.set(bit);
    }
    return s;
  }

  template <typename F>
  void PourChaque(F&& f) const {
    for (int i = Min; i <= Max; ++i)
      if (FBits.test(static_cast<size_t>(i - kBase))) f(static_cast<E>(i));
  }

 private:
  static constexpr int Ord(E e) {
    if constexpr (std::is_enum_v<E>)
      return static_cast<int>(static_cast<std::underlying_type_t<E>>(e));
    else
      return static_cast<int>(e);
  }
  std::bitset<kBits> FBits;
};

}  // namespace core
