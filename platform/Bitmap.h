#pragma once
// A picture kept as the bytes of a BMP file: the establishment's logo and
// signature travel and are stored in that form, and this server only keeps
// and hands them on, never draws them.
//
// Bytes received from a peer are checked before they are kept (VerifierBmp):
// the "BM" signature, a known header, and header, palette and pixel rows all
// within the bytes. Bytes that fail leave the picture empty, so no later
// reader walks past their end.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class TBitmap {
 public:
  TBitmap() = default;

  // Why bytes are refused; empty when they form a sound BMP file.
  static std::string VerifierBmp(std::string_view AOctets);

  // Keeps the bytes when sound; otherwise empties the picture and returns the
  // reason. Empty bytes give an empty picture, which is sound.
  std::string Charger(std::string_view AOctets);

  bool Vide() const { return FOctets.empty(); }
  const std::string& Octets() const { return FOctets; }
  // From the header of a kept picture; 0 for an empty one.
  int32_t Largeur() const;
  int32_t Hauteur() const;

  friend bool operator==(const TBitmap&, const TBitmap&) = default;

 private:
  std::string FOctets;
};

}  // namespace platform
