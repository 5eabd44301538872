#include "platform/Guid.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Aleatoire.h"
#include "platform/Texte.h"
#include "platform/Hexa.h"

namespace platform {

std::string Guid::EnTexte() const {
  char buf[39];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3,
                D4[0], D4[1], D4[2], D4[3], D4[4], D4[5], D4[6], D4[7]);
  return buf;
}

std::u16string Guid::EnTexte16() const { return Utf8VersUtf16(EnTexte()); }

namespace {
int Hex(char c) { return ValeurChiffreHexa(static_cast<unsigned char>(c)); }
}  // namespace

std::optional<Guid> Guid::DepuisTexte(std::string_view t) {
  if (t.size() == 38) {
    if (t.front() != '{' || t.back() != '}') return std::nullopt;
    t = t.substr(1, 36);
  }
  if (t.size() != 36) return std::nullopt;
  if (t[8] != '-' || t[13] != '-' || t[18] != '-' || t[23] != '-') return std::nullopt;
  uint8_t octets[16];
  int n = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) continue;
    const int h = Hex(t[i]);
    const int l = (i + 1 < t.size()) ? Hex(t[i + 1]) : -1;
    if (h < 0 || l < 0) return std::nullopt;
    octets[n++] = static_cast<uint8_t>(h * 16 + l);
    ++i;
  }
  if (n != 16) return std::nullopt;
  Guid g;
  g.D1 = (uint32_t(octets[0]) << 24) | (uint32_t(octets[1]) << 16) | (uint32_t(octets[2]) << 8) | octets[3];
  g.D2 = static_cast<uint16_t>((octets[4] << 8) | octets[5]);
  g.D3 = static_cast<uint16_t>((octets[6] << 8) | octets[7]);
  std::memcpy(g.D4.data(), octets + 8, 8);
  return g;
}

std::optional<Guid> Guid::DepuisTexte(std::u16string_view t) {
  std::string s;
  for (char16_t c : t) {
    if (c > 0x7F) return std::nullopt;
    s.push_back(static_cast<char>(c));
  }
  return DepuisTexte(std::string_view(s));
}

Guid Guid::De(std::string_view texte) {
  auto g = DepuisTexte(texte);
  if (!g) {
    std::fprintf(stderr, "GUID literal malformed: %.*s\n", int(texte.size()), texte.data());
    std::abort();
  }
  return *g;
}

std::array<uint8_t, 16> Guid::Octets() const {
  std::array<uint8_t, 16> o{};
  o[0] = D1 & 0xFF; o[1] = (D1 >> 8) & 0xFF; o[2] = (D1 >> 16) & 0xFF; o[3] = D1 >> 24;
  o[4] = D2 & 0xFF; o[5] = D2 >> 8;
  o[6] = D3 & 0xFF; o[7] = D3 >> 8;
  std::memcpy(o.data() + 8, D4.data(), 8);
  return o;
}

Guid Guid::DepuisOctets(const uint8_t* o) {
  Guid g;
  g.D1 = uint32_t(o[0]) | (uint32_t(o[1]) << 8) | (uint32_t(o[2]) << 16) | (uint32_t(o[3]) << 24);
  g.D2 = static_cast<uint16_t>(o[4] | (o[5] << 8));
  g.D3 = static_cast<uint16_t>(o[6] | (o[7] << 8));
  std::memcpy(g.D4.data(), o + 8, 8);
  return g;
}

Guid Guid::Nouveau() {
  uint8_t o[16];
  OctetsAleatoires(o, sizeof o);
  o[7] = static_cast<uint8_t>((o[7] & 0x0F) | 0x40);  // version 4 (high nibble of Data3)
  o[8] = static_cast<uint8_t>((o[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return DepuisOctets(o);
}

size_t GuidHash::operator()(const Guid& g) const noexcept {
  const auto o = g.Octets();
  uint64_t a, b;
  std::memcpy(&a, o.data(), 8);
  std::memcpy(&b, o.data() + 8, 8);
  return static_cast<size_t>(a * 0x9E3779B97F4A7C15ull ^ b);
}

}  // namespace platform
