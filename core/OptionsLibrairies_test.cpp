#include "core/OptionsLibrairies.h"

#include <gtest/gtest.h>

namespace core {
namespace {

class OptionsTest : public ::testing::Test {
 protected:
  void TearDown() override { ReinitialiserOptionsLibrairies(); }
};

TEST_F(OptionsTest, ValeursParDefautParNom) {
  struct Cas {
    const char16_t* nom;
    const char16_t* valeur;
  } cas[] = {
      {u"debug", u"False"},
      {u"trace.actif", u"False"},
      {u"xi.debugxi", u"False"},
      {u"xi.decalagenumeros", u"False"},
      {u"xi.verifximodifie", u"False"},
      {u"xi.verifindexes", u"False"},
      {u"xi.IgnoreCheckCurrent", u"True"},
      {u"assertions.asm_int_3", u"cAssertStd"},
      {u"netbase.affichageTrace", u"False"},
      {u"resultatbase.tracer", u"False"},
      {u"resultatbase.tracerpileappel", u"False"},
      {u"resultatbase.profondeurpileappels", u"-1"},
      {u"serveurhttp.desactiverfiltrefichiers", u"False"},
      {u"reseau.TaillePaquetsFlux", u"64"},
      {u"reseau.TraceChargementBase", u"0"},
  };
  ASSERT_EQ(DeclarationsOptions().size(), std::size(cas));
  for (const auto& c : cas) {
    const DeclOption* d = ChercherOption(c.nom);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Lire(OptionsLibrairies()), c.valeur);
    EXPECT_FALSE(d->FDescr.empty());
  }
  EXPECT_EQ(ChercherOption(u"xi.IgnoreCheckCurrent")->FDescr, u"ignore interdiction usage article \"courant\"");
  EXPECT_EQ(ChercherOption(u"reseau.TaillePaquetsFlux")->FDescr,
            u"Taille des \"paquets\" lors de l'envoi de flux (en Ko)");
  EXPECT_EQ(ChercherOption(u"inconnue"), nullptr);
}

TEST_F(OptionsTest, EcritureParNomRefuseLesValeursInvalides) {
  struct Cas {
    const char16_t* nom;
    const char16_t* texte;
    bool accepte;
    const char16_t* relu;
  } cas[] = {
      {u"debug", u"True", true, u"True"},
      {u"debug", u"oui", false, u"False"},
      {u"resultatbase.profondeurpileappels", u"12", true, u"12"},
      {u"resultatbase.profondeurpileappels", u"3000000000", false, u"-1"},
      {u"reseau.TaillePaquetsFlux", u"-1", false, u"64"},
      {u"reseau.TaillePaquetsFlux", u"4294967295", true, u"4294967295"},
      {u"reseau.TaillePaquetsFlux", u"12k", false, u"64"},
      {u"assertions.asm_int_3", u"cAssertDialogue", true, u"cAssertDialogue"},
      {u"assertions.asm_int_3", u"dialogue", false, u"cAssertStd"},
  };
  for (const auto& c : cas) {
    ReinitialiserOptionsLibrairies();
    const DeclOption* d = ChercherOption(c.nom);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Ecrire(OptionsLibrairies(), c.texte), c.accepte);
    EXPECT_EQ(d->Lire(OptionsLibrairies()), c.relu);
  }
  ReinitialiserOptionsLibrairies();
  ChercherOption(u"xi.verifindexes")->Ecrire(OptionsLibrairies(), u"True");
  EXPECT_TRUE(OptionsLibrairies().xi.verifindexes);
}

}  // namespace
}  // namespace core
