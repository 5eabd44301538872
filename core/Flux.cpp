#include "core/Flux.h"

#include <algorithm>
#include <cstring>

namespace core {

void TStream::ReadBuffer(void* buffer, int64_t count) {
  if (count < 0 || Read(buffer, count) != count) throw EFluxLecture("Erreur de lecture de flux");
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count < 0 || Write(buffer, count) != count) throw EFluxEcriture("Erreur d'écriture de flux");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.GetSize();
  }
  uint8_t tampon[65536];
  int64_t copie = 0;
  while (copie < count) {
    const int64_t n = std::min<int64_t>(sizeof tampon, count - copie);
    source.ReadBuffer(tampon, n);
    WriteBuffer(tampon, n);
    copie += n;
  }
  return copie;
}

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  const int64_t n = std::clamp<int64_t>(GetSize() - FPosition, 0, std::max<int64_t>(count, 0));
  if (n > 0) std::memcpy(buffer, FDonnees.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  if (FPosition == GetSize()) {
    // Appending, as a writer mostly does: no zero-fill of the new end.
    const auto* octets = static_cast<const uint8_t*>(buffer);
    FDonnees.insert(FDonnees.end(), octets, octets + count);
    FPosition += count;
    return count;
  }
  const int64_t fin = FPosition + count;
  if (fin > GetSize()) FDonnees.resize(static_cast<size_t>(fin));
  std::memcpy(FDonnees.data() + FPosition, buffer, static_cast<size_t>(count));
  FPosition = fin;
  return count;
}

void TMemoryStream::SetSize(int64_t taille) {
  FDonnees.resize(static_cast<size_t>(std::max<int64_t>(0, taille)));
  FPosition = std::min(FPosition, GetSize());
}

int64_t TVueMemoire::Read(void* buffer, int64_t count) {
  const int64_t n = std::clamp<int64_t>(FTaille - FPosition, 0, std::max<int64_t>(count, 0));
  if (n > 0) std::memcpy(buffer, FDonnees + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

}  // namespace core
