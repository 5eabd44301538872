#include "core/FluxFichier.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace core {

TFileStream::TFileStream(const std::filesystem::path& chemin, TModeFichier mode) : FChemin(chemin) {
  const char* m = mode == TModeFichier::Lecture ? "rb" : mode == TModeFichier::LectureEcriture ? "r+b" : "w+b";
  FFichier = std::fopen(chemin.c_str(), m);
  if (!FFichier)
    throw EFluxLecture("Impossible d'ouvrir le fichier " + chemin.string() + " : " + std::strerror(errno));
}

TFileStream::~TFileStream() {
  if (FFichier) std::fclose(FFichier);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
  if (count <= 0) return 0;
  return static_cast<int64_t>(std::fread(buffer, 1, static_cast<size_t>(count), FFichier));
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  return static_cast<int64_t>(std::fwrite(buffer, 1, static_cast<size_t>(count), FFichier));
}

int64_t TFileStream::Seek(int64_t offset, TOrigineFlux origine) {
  const int w = origine == TOrigineFlux::soFromBeginning ? SEEK_SET
                : origine == TOrigineFlux::soFromCurrent ? SEEK_CUR
                                                         : SEEK_END;
  if (fseeko(FFichier, offset, w) != 0) fseeko(FFichier, 0, SEEK_SET);
  return ftello(FFichier);
}

int64_t TFileStream::GetSize() const {
  const off_t ici = ftello(FFichier);
  fseeko(FFichier, 0, SEEK_END);
  const off_t fin = ftello(FFichier);
  fseeko(FFichier, ici, SEEK_SET);
  return fin;
}

void TFileStream::SetSize(int64_t taille) {
  std::fflush(FFichier);
  if (ftruncate(fileno(FFichier), taille) != 0) throw EFluxEcriture("Impossible de changer la taille de " + FChemin.string());
}

void TFileStream::Synchroniser() {
  if (std::fflush(FFichier) != 0 || fsync(fileno(FFichier)) != 0)
    throw EFluxEcriture("Impossible d'écrire sur le disque " + FChemin.string());
}

}  // namespace core
