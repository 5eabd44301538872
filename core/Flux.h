#pragma once
// Byte streams: the stand-in for the original's TStream family, used by the
// formatters, base files, dBase files and buffers. Reads never go past the
// end: Read answers the count actually read, ReadBuffer raises EFluxLecture
// on a short read. Positions and sizes are 64-bit. The file stream is in
// core/FluxFichier.h, so that the streams' many users need not parse
// <filesystem>.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {

class EFluxLecture : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EFluxEcriture : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TOrigineFlux { soFromBeginning, soFromCurrent, soFromEnd };

// The position a seek of `offset` from `origine` reaches, clamped at 0.
inline int64_t NouvellePositionFlux(int64_t courante, int64_t taille, int64_t offset, TOrigineFlux origine) {
  int64_t base = 0;
  switch (origine) {
    case TOrigineFlux::soFromBeginning: base = 0; break;
    case TOrigineFlux::soFromCurrent: base = courante; break;
    case TOrigineFlux::soFromEnd: base = taille; break;
  }
  return std::max<int64_t>(0, base + offset);
}

class TStream {
 public:
  virtual ~TStream() = default;
  // Reads up to count bytes; answers how many were read.
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  // Writes count bytes; answers how many were written.
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // Moves the position; answers the new position. Positions are clamped at 0.
  virtual int64_t Seek(int64_t offset, TOrigineFlux origine) = 0;
  virtual int64_t GetSize() const = 0;
  virtual void SetSize(int64_t taille) = 0;

  int64_t Position() const { return const_cast<TStream*>(this)->Seek(0, TOrigineFlux::soFromCurrent); }
  void SetPosition(int64_t p) { Seek(p, TOrigineFlux::soFromBeginning); }
  int64_t Restant() const { return GetSize() - Position(); }
  // The whole content when it lies in memory (Position and GetSize index
  // it), so that a reader can decode in place; null for a file.
  virtual const uint8_t* Octets() const { return nullptr; }

  void ReadBuffer(void* buffer, int64_t count);         // EFluxLecture on a short read
  void WriteBuffer(const void* buffer, int64_t count);  // EFluxEcriture on a short write
  // Copies count bytes from source (all of it from its start when count is 0).
  int64_t CopyFrom(TStream& source, int64_t count);
};

// A growable stream in memory.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> contenu) : FDonnees(std::move(contenu)) {}

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  // Inline (as the view's): readers in place that know the exact type
  // (objectdb/LectureEnPlace.h) ask and set the position once per record.
  int64_t Seek(int64_t offset, TOrigineFlux origine) override {
    FPosition = NouvellePositionFlux(FPosition, GetSize(), offset, origine);
    return FPosition;
  }
  int64_t GetSize() const override { return static_cast<int64_t>(FDonnees.size()); }
  void SetSize(int64_t taille) override;
  // The position as Seek answers and sets it (position >= 0), without its
  // call through the size: a reader of records in place moves it once per
  // record.
  int64_t PositionEnMemoire() const { return FPosition; }
  void PlacerEnMemoire(int64_t position) { FPosition = position; }

  const std::vector<uint8_t>& Donnees() const { return FDonnees; }
  std::vector<uint8_t>& Donnees() { return FDonnees; }
  const uint8_t* Memory() const { return FDonnees.data(); }
  const uint8_t* Octets() const override { return FDonnees.data(); }
  void Clear() { FDonnees.clear(); FPosition = 0; }

 private:
  std::vector<uint8_t> FDonnees;
  int64_t FPosition = 0;
};

// A read-only view over bytes owned elsewhere (no copy).
class TVueMemoire : public TStream {
 public:
  TVueMemoire(const void* donnees, int64_t taille)
      : FDonnees(static_cast<const uint8_t*>(donnees)), FTaille(taille) {}

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void*, int64_t) override { return 0; }
  int64_t Seek(int64_t offset, TOrigineFlux origine) override {
    FPosition = NouvellePositionFlux(FPosition, FTaille, offset, origine);
    return FPosition;
  }
  int64_t GetSize() const override { return FTaille; }
  void SetSize(int64_t) override { throw EFluxEcriture("Flux en lecture seule"); }
  const uint8_t* Octets() const override { return FDonnees; }

 private:
  const uint8_t* FDonnees;
  int64_t FTaille;
  int64_t FPosition = 0;
};

// Puts a stream back where it was when the scope ends, however it ends.
class TRestaurerPosition {
 public:
  explicit TRestaurerPosition(TStream* AFlux) : FFlux(AFlux), FPosition(AFlux->Position()) {}
  ~TRestaurerPosition() { FFlux->SetPosition(FPosition); }
  TRestaurerPosition(const TRestaurerPosition&) = delete;
  TRestaurerPosition& operator=(const TRestaurerPosition&) = delete;

 private:
  TStream* FFlux;
  int64_t FPosition;
};

}  // namespace core
