#include <gtest/gtest.h>

#include <filesystem>

#include "core/FluxFichier.h"

namespace core {
namespace {

TEST(Flux, MemoryStreamReadsWritesAndNeverPassesTheEnd) {
  TMemoryStream m;
  m.WriteBuffer("abcdef", 6);
  EXPECT_EQ(m.GetSize(), 6);
  m.SetPosition(4);
  char b[8] = {};
  EXPECT_EQ(m.Read(b, 8), 2);
  EXPECT_EQ(std::string(b, 2), "ef");
  EXPECT_EQ(m.Restant(), 0);
  m.SetPosition(5);
  EXPECT_THROW(m.ReadBuffer(b, 2), EFluxLecture);
  m.Seek(-100, TOrigineFlux::soFromCurrent);
  EXPECT_EQ(m.Position(), 0);
  m.SetPosition(8);
  m.WriteBuffer("z", 1);  // writing past the end zero-fills the gap
  EXPECT_EQ(m.GetSize(), 9);
  EXPECT_EQ(m.Donnees()[6], 0);
  m.SetSize(3);
  EXPECT_EQ(m.Position(), 3);
}

TEST(Flux, ViewIsReadOnlyAndBounded) {
  const char donnees[] = "xyz";
  TVueMemoire v(donnees, 3);
  char b[4] = {};
  v.ReadBuffer(b, 3);
  EXPECT_EQ(std::string(b, 3), "xyz");
  EXPECT_EQ(v.Read(b, 1), 0);
  EXPECT_EQ(v.Write("a", 1), 0);
  EXPECT_THROW(v.SetSize(1), EFluxEcriture);
}

TEST(Flux, FileStreamRoundTripAndMissingFile) {
  const auto chemin = std::filesystem::temp_directory_path() / "quorvel_flux_test.bin";
  {
    TFileStream f(chemin, TModeFichier::Creation);
    f.WriteBuffer("0123456789", 10);
    f.Synchroniser();
    EXPECT_EQ(f.GetSize(), 10);
    f.SetSize(4);
    EXPECT_EQ(f.GetSize(), 4);
  }
  {
    TFileStream f(chemin, TModeFichier::Lecture);
    TMemoryStream m;
    m.CopyFrom(f, 0);
    EXPECT_EQ(std::string(m.Donnees().begin(), m.Donnees().end()), "0123");
  }
  std::filesystem::remove(chemin);
  EXPECT_THROW(TFileStream(chemin, TModeFichier::Lecture), EFluxLecture);
}

}  // namespace
}  // namespace core
