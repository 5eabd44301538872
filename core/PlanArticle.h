#pragma once
// The field plan of a record type: the record's serializer flattened once
// into a list of steps (native offset, kind, sizes), so that a record is
// coded with one switch per field instead of a virtual call per field and
// four more per value through the formatter and its stream. Base loads and
// saves and received commands code every record this way.
//
// The bytes are exactly the serializer's on the plain binary formatter in
// UTF-8 (FormateurBinaire.h): fixed-size values as their declared bytes,
// sets as their image, strings as Int32 byte count + UTF-8. A plan exists
// only for records made of those (sub-records and fixed arrays of them
// included); a record holding an object, an interface or a dynamic array
// keeps the serializer's own path.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/SerialiseurParametres.h"

namespace core {

class TPlanArticle {
 public:
  // Null when a field of the record is of a kind the plan does not code.
  static std::unique_ptr<TPlanArticle> Creer(TSerialisateurParametre& ARecord);

  // Appends the image of the record at AArticle.
  void Ecrire(const void* AArticle, std::vector<uint8_t>& AOctets) const;
  // Reads one image from the ATaille bytes at AOctets into the record at
  // AArticle, reusing its strings' buffers; answers the bytes read, or -1
  // when the bytes end inside the image (the record is then partly read).
  // A record whose image is one run of its own bytes (a packed layout of
  // plain fields) is read in line, in one copy: a load reads a million.
  int64_t Lire(const uint8_t* AOctets, int64_t ATaille, void* AArticle) const {
    if (FTailleBloc == 0) return LireEtapes(AOctets, ATaille, AArticle);
    if (ATaille < FTailleBloc) return -1;
    CopierBloc(static_cast<uint8_t*>(AArticle) + FOffsetBloc, AOctets, static_cast<size_t>(FTailleBloc));
    return FTailleBloc;
  }

  // The same on a formatter's stream. False, with nothing written or
  // consumed, when the formatter is not the plain UTF-8 one (or, reading,
  // its stream is not in memory or ends inside the image): the caller then
  // takes the serializer's path, which also reports the failure.
  bool EcrireSur(IFormatter& AFormateur, const void* AArticle) const;
  bool LireDepuis(IFormatter& AFormateur, void* AArticle) const;

  // Empties the record at AArticle as its serializer's Effacer does (plain
  // fields and sets zeroed over their native size, texts emptied keeping
  // their buffers), without a virtual call per field: a received command's
  // holder is emptied after every command.
  void Effacer(void* AArticle) const;

  size_t NombreEtapes() const { return FEtapes.size(); }
  // The one run of a packed image (size 0 when the image is not one), for a
  // reader of many records that copies it itself.
  int64_t TailleBloc() const { return FTailleBloc; }
  size_t OffsetBloc() const { return FOffsetBloc; }
  // A run of a few dozen bytes in overlapping moves of 16, a longer one by
  // the library: the size is the plan's, unknown to the compiler.
  static void CopierBloc(uint8_t* d, const uint8_t* s, size_t n) {
    if (n < 16 || n > 64) {
      std::memcpy(d, s, n);
      return;
    }
    uint8_t a[16], b[16];
    std::memcpy(a, s, 16);
    std::memcpy(b, s + n - 16, 16);
    if (n > 32) {
      uint8_t c[16], e[16];
      std::memcpy(c, s + 16, 16);
      std::memcpy(e, s + n - 32, 16);
      std::memcpy(d + 16, c, 16);
      std::memcpy(d + n - 32, e, 16);
    }
    std::memcpy(d, a, 16);
    std::memcpy(d + n - 16, b, 16);
  }

 private:
  enum class TGenre : uint8_t { Octets, Chaine, Ensemble };
  struct TEtape {
    size_t Offset = 0;       // native, from the start of the record
    uint32_t Taille = 0;     // bytes on the stream (fixed-size kinds)
    uint32_t TailleLue = 0;  // bytes a read puts in memory
    TGenre Genre = TGenre::Octets;
    const TDescriptionType* Type = nullptr;  // sets: the image conversions
  };
  bool Ajouter(TSerialisateurParametre& ASerialisateur, size_t AOffset);
  int64_t LireEtapes(const uint8_t* AOctets, int64_t ATaille, void* AArticle) const;
  // The most bytes the record's image can take, and the image written there.
  size_t TailleMax(const void* AArticle) const;
  size_t EcrireDans(const void* AArticle, uint8_t* ADest) const;
  void AjouterOctets(size_t AOffset, uint32_t ATaille, uint32_t ATailleLue);
  void AjouterZoneNulle(size_t AOffset, size_t ATaille);

  std::vector<TEtape> FEtapes;
  // The one run, when the image is one (size 0 otherwise), set once the plan is made.
  size_t FOffsetBloc = 0;
  int64_t FTailleBloc = 0;
  // What Effacer zeroes (neighbours merged) and the texts it empties.
  struct TZone {
    size_t Offset = 0;
    size_t Taille = 0;
  };
  std::vector<TZone> FZonesNulles;
  std::vector<size_t> FChaines;
  // The image's bytes other than its texts': a save sizes a million images.
  size_t FTailleFixe = 0;
};

}  // namespace core
