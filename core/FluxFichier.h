#pragma once
// A file on disk as a byte stream (see core/Flux.h).
#include <cstdio>
#include <filesystem>

#include "core/Flux.h"

namespace core {

enum class TModeFichier { Lecture, LectureEcriture, Creation };

// A file on disk. Opening failures raise EFluxLecture naming the file.
class TFileStream : public TStream {
 public:
  TFileStream(const std::filesystem::path& chemin, TModeFichier mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TOrigineFlux origine) override;
  int64_t GetSize() const override;
  void SetSize(int64_t taille) override;
  // Flushes the library buffer and the file to disk (fsync).
  void Synchroniser();
  const std::filesystem::path& Chemin() const { return FChemin; }

 private:
  std::filesystem::path FChemin;
  std::FILE* FFichier = nullptr;
};

}  // namespace core
