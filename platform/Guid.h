#pragma once
// GUIDs in the Windows binary layout (Data1 LE uint32, Data2 and Data3 LE
// uint16, Data4 eight bytes), as base files, the extension registry and the
// service contracts carry them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Guid {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  std::array<uint8_t, 8> D4{};

  friend bool operator==(const Guid&, const Guid&) = default;
  friend auto operator<=>(const Guid&, const Guid&) = default;

  bool EstNul() const { return *this == Guid{}; }

  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}": 38 characters, upper case.
  std::string EnTexte() const;
  std::u16string EnTexte16() const;
  // Accepts either case, with or without braces; nullopt when malformed.
  static std::optional<Guid> DepuisTexte(std::string_view texte);
  static std::optional<Guid> DepuisTexte(std::u16string_view texte);
  // Compile-time-friendly form for declared GUIDs; aborts on a bad literal.
  static Guid De(std::string_view texte);

  // The 16 bytes as stored (little-endian fields, then Data4).
  std::array<uint8_t, 16> Octets() const;
  static Guid DepuisOctets(const uint8_t* octets16);

  // A new random (version 4) GUID from the cryptographic generator.
  static Guid Nouveau();
};

struct GuidHash {
  size_t operator()(const Guid& g) const noexcept;
};

}  // namespace platform
