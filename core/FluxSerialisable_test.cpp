#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/FluxSerialisable.h"
#include "core/FormateurBinaire.h"

namespace core {
namespace {

using Octets = std::vector<uint8_t>;

TEST(FluxSerialisable, WritesLengthBytesThenPositionAndReadsThemBack) {
  TFluxSerialisable flux;
  const uint8_t contenu[] = {0xAA, 0xBB, 0xCC};
  flux.Write(contenu, 3);
  flux.SetPosition(1);

  TMemoryStream sortie;
  auto ecrivain = Creer<TBinaryFormatter>(TEncodage::Utf8, true, &sortie, false);
  flux.SerialiserTout(ecrivain.get(), nullptr);
  EXPECT_EQ(flux.Position(), 1);
  EXPECT_EQ(sortie.Donnees(), (Octets{3, 0, 0, 0, 0xAA, 0xBB, 0xCC, 1, 0, 0, 0, 0, 0, 0, 0}));

  sortie.SetPosition(0);
  auto lecteur = Creer<TBinaryFormatter>(TEncodage::Utf8, true, &sortie, false);
  TFluxSerialisable relu;
  relu.DeserialiserTout(lecteur.get(), nullptr);
  EXPECT_EQ(relu.Donnees(), Octets(contenu, contenu + 3));
  EXPECT_EQ(relu.Position(), 1);
}

TEST(FluxSerialisable, TravelsPolymorphicallyByClassName) {
  TFluxSerialisable flux;
  flux.Write("xyz", 3);
  flux.SetPosition(2);
  TMemoryStream sortie;
  auto ecrivain = Creer<TBinaryFormatter>(TEncodage::Utf8, true, &sortie, false);
  ecrivain->SerialiserObjet(&flux, nullptr);
  EXPECT_EQ(Octets(sortie.Donnees().begin() + 4, sortie.Donnees().begin() + 21),
            Octets({'T', 'F', 'L', 'U', 'X', 'S', 'E', 'R', 'I', 'A', 'L', 'I', 'S', 'A', 'B', 'L', 'E'}));

  sortie.SetPosition(0);
  auto lecteur = Creer<TBinaryFormatter>(TEncodage::Utf8, true, &sortie, false);
  std::unique_ptr<TObject, TLibereur> objet(lecteur->DeserialiserObjet(nullptr));
  auto* relu = dynamic_cast<TFluxSerialisable*>(objet.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->Donnees(), (Octets{'x', 'y', 'z'}));
  EXPECT_EQ(relu->Position(), 2);
  // Counting never frees it: its owner does.
  EXPECT_EQ(relu->AddRef(), 1);
  EXPECT_EQ(relu->Release(), 1);
}

}  // namespace
}  // namespace core
