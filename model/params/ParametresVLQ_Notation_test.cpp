#include "model/params/ParametresVLQ_Notation.h"

#include <gtest/gtest.h>

#include "model/params/EssaiParametres_test.h"

namespace model::params::parametres_vlq_notation_test {
namespace {

using essai::TEntree;
using essai::TPersistanceEssai;

class Notation : public ::testing::Test {
 protected:
  Notation() {
    S.Initialiser();
    S.SetPersistance(&P);
  }
  TParametresNotation S;
  TPersistanceEssai P;
};

TEST_F(Notation, Defaults) {
  EXPECT_EQ(S.BaremeServiceNotation(), 5120u);
  EXPECT_EQ(S.NotationParDefaut(), TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(S.GenreHyperNoteParDefaut(), TypeGenreHyperNote::SurLEtablissement);
  EXPECT_EQ(S.EcartHyperNoteHaut(), 2u);
  EXPECT_EQ(S.EcartHyperNoteBas(), 2u);
  EXPECT_TRUE(S.AfficherMoyenneGenerale());
  EXPECT_FALSE(S.ResultatAfficherRegroupement());
  for (Cardinal t : S.TableauTailleMaxAppreciation()) EXPECT_EQ(t, 255u);
}

TEST_F(Notation, AppraisalSizesSendTheChangedKindsOnly) {
  TypeTableauTailleMaxAppreciation v = S.TableauTailleMaxAppreciation();
  v[static_cast<size_t>(TypeGenreAppreciation::GA_Bulletin_CPE)] = 500;
  S.SetTableauTailleMaxAppreciation(v);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 7);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"App2", u"500"}}));
  S.SetTableauTailleMaxAppreciation(v);
  EXPECT_EQ(P.Envois.size(), 1u);

  v[0] = 10;
  v[6] = 20;
  S.SetTableauTailleMaxAppreciation(v);
  ASSERT_EQ(P.Envois.size(), 2u);
  EXPECT_EQ(essai::Noms(P.Envois[1]), (std::vector<String>{u"App0", u"App6"}));

  TParametresNotation copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_EQ(copie.TableauTailleMaxAppreciation(), v);
  EXPECT_EQ(copie.TailleMaxAppreciation(TypeGenreAppreciation::GA_Bulletin_CPE), 500u);
}

TEST_F(Notation, SingleValuesSendTheirIndexAndReplay) {
  S.SetGenreHyperNoteParDefaut(TypeGenreHyperNote::SurUnNiveau);
  S.SetEcartHyperNoteHaut(3);
  S.SetEcartHyperNoteBas(4);
  S.SetAfficherMoyenneGenerale(false);
  S.SetResultatAfficherRegroupement(true);
  S.SetNotationParDefaut(TypeGenreNotation::Semestrielle);
  S.SetBaremeServiceNotation(2560);
  ASSERT_EQ(P.Envois.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(P.Envois[i].Methode, i);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"", u"1"}}));
  EXPECT_EQ(P.Envois[5].Entrees, (std::vector<TEntree>{{u"", u"2"}}));

  TParametresNotation copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_EQ(copie.GenreHyperNoteParDefaut(), TypeGenreHyperNote::SurUnNiveau);
  EXPECT_EQ(copie.EcartHyperNoteHaut(), 3u);
  EXPECT_EQ(copie.EcartHyperNoteBas(), 4u);
  EXPECT_FALSE(copie.AfficherMoyenneGenerale());
  EXPECT_TRUE(copie.ResultatAfficherRegroupement());
  EXPECT_EQ(copie.NotationParDefaut(), TypeGenreNotation::Semestrielle);
  EXPECT_EQ(copie.BaremeServiceNotation(), 2560u);
}

TEST_F(Notation, ReceivedOrdinalsPastTheirKindAndUnknownIndexesAreIgnored) {
  for (Integer index : {0, 5, 8, -1})
    S.TraiterCommandeModification(index, *TPersistanceEssai::Dictionnaire({TParametresNotation::MakeCardinal(9)}));
  EXPECT_EQ(S.GenreHyperNoteParDefaut(), TypeGenreHyperNote::SurLEtablissement);
  EXPECT_EQ(S.NotationParDefaut(), TypeGenreNotation::Trimestrielle);
  EXPECT_TRUE(P.Envois.empty());
  EXPECT_EQ(P.Sauvegardes, 0);
}

}  // namespace
}  // namespace model::params::parametres_vlq_notation_test
