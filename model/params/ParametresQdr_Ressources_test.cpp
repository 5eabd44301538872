#include "model/params/ParametresQdr_Ressources.h"

#include <gtest/gtest.h>

#include "core/Traduction.h"
#include "model/params/EssaiParametres_test.h"
#include "model/params/ParametresSelonPays.h"

namespace model::params::parametres_qdr_ressources_test {
namespace {

using essai::TEntree;
using essai::TPersistanceEssai;
using O = TEnumOptionsNomGroupe;

class Ressources : public ::testing::Test {
 protected:
  Ressources() {
    S.Initialiser();
    S.SetPersistance(&P);
    S.SetPublisher(&Publisher);
    Ecouteur.Abonner(Publisher, S);
  }
  TParametresRessources S;
  TPersistanceEssai P;
  objectdb::TPublisherParametresBase Publisher;
  essai::TEcouteur Ecouteur;
};

TEST_F(Ressources, DefaultsFromTheCountryAndTheDictionary) {
  EXPECT_EQ(S.NommageGroupesGeneres().PatternNom, (TypePatternNomGroupe{O::eongClasse, O::eongCodeMatiere,
                                                                        O::eongSuff, O::eongNum123}));
  EXPECT_EQ(S.NommageGroupesGeneres().SuffixeNom, u"Gr.");
  EXPECT_EQ(S.QuotiteProfesseurParDefaut().FValeur, 0.75);
  const TypeNommagePartie& n = S.NommagePartiesGenerees();
  EXPECT_TRUE(n.FPrefixerAvecClasse && n.FPrefixerAvecMatiere && n.FPrefixerPartiesDblAvecClasse);
  EXPECT_EQ(n.FSuffixePartiesDbl, u"P.#");
  EXPECT_EQ(n.FNomPartieFille, core::Traduire(u"WinPreferenceNommagePartieFille"));
  EXPECT_FALSE(n.FNomPartieFille.empty());
  EXPECT_NE(n.FPartitionArbitraire, n.FPrefixeStd);

  TContexteInstallation::Courant().SetPaysDeLInstallation(1);
  TParametresRessources italie;
  italie.Initialiser();
  TContexteInstallation::Courant().Reinitialiser();
  EXPECT_EQ(italie.QuotiteProfesseurParDefaut().FValeur, 0.0);
}

TEST_F(Ressources, GroupPatternTravelsWholeFirstValueInTheLowByte) {
  TypeNommageGroupe v = S.NommageGroupesGeneres();
  v.PatternNom[2] = O::eongNumABC;
  S.SetNommageGroupesGeneres(v);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 2);
  // 2 | 3 << 8 | 5 << 16 | 6 << 24
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"PatternNom", u"100991746"}}));

  TParametresRessources copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_EQ(copie.NommageGroupesGeneres(), v);

  // A received byte that names no option keeps the stored pattern, not the suffix.
  copie.TraiterCommandeModification(
      2, *TPersistanceEssai::Dictionnaire({TParametresRessources::MakeCardinal(7u << 8, u"PatternNom"),
                                           TParametresRessources::MakeChaine(u"G", u"SuffixeNom")}));
  EXPECT_EQ(copie.NommageGroupesGeneres().PatternNom, v.PatternNom);
  EXPECT_EQ(copie.NommageGroupesGeneres().SuffixeNom, u"G");
}

TEST_F(Ressources, PartNamingSendsTheChangedFieldsInFieldOrder) {
  TypeNommagePartie v = S.NommagePartiesGenerees();
  v.FSuffixePartiesDbl = u"D#";
  v.FPrefixerAvecMatiere = false;
  v.FNomPartieGarcon = v.FNomPartieGarcon + u"x";
  S.SetNommagePartiesGenerees(v);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 1);
  EXPECT_EQ(essai::Noms(P.Envois[0]), (std::vector<String>{u"PrefAvecMatiere", u"NomPartGars", u"PrefSuffPartiesDebl"}));

  // A received command with one field keeps the others.
  TParametresRessources copie;
  copie.Initialiser();
  copie.TraiterCommandeModification(
      1, *TPersistanceEssai::Dictionnaire({TParametresRessources::MakeChaine(u"Dbl", u"PrefDed")}));
  TParametresRessources neuf;
  neuf.Initialiser();
  TypeNommagePartie attendu = neuf.NommagePartiesGenerees();
  attendu.FPrefixeDedoublement = u"Dbl";
  EXPECT_EQ(copie.NommagePartiesGenerees(), attendu);
  P.Rejouer(copie);
  EXPECT_EQ(copie.NommagePartiesGenerees().FSuffixePartiesDbl, u"D#");
  EXPECT_FALSE(copie.NommagePartiesGenerees().FPrefixerAvecMatiere);
}

TEST_F(Ressources, TextsCompareCaseSensitivelyAndSharesExactly) {
  TypeNommageGroupe v = S.NommageGroupesGeneres();
  v.SuffixeNom = u"GR.";
  S.SetNommageGroupesGeneres(v);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"SuffixeNom", u"GR."}}));
  S.SetValeurQuotiteProfesseurParDefaut(core::TypeDuree{0.75});
  EXPECT_EQ(P.Envois.size(), 1u);
  S.SetValeurQuotiteProfesseurParDefaut(core::TypeDuree{0.5});
  ASSERT_EQ(P.Envois.size(), 2u);
  EXPECT_EQ(P.Envois[1].Methode, 3);
  EXPECT_EQ(P.Envois[1].Entrees, (std::vector<TEntree>{{u"", u"0,5"}}));
  EXPECT_TRUE(Ecouteur.Cles.empty());
}

TEST_F(Ressources, LocalSetStoresWithoutSendingAndIndexZeroIsIgnored) {
  P.Locale = true;
  TypeNommageGroupe v = S.NommageGroupesGeneres();
  v.PatternNom[0] = O::eongVide;
  S.SetNommageGroupesGeneres(v);
  EXPECT_EQ(S.NommageGroupesGeneres(), v);
  EXPECT_TRUE(P.Envois.empty());
  EXPECT_EQ(P.Sauvegardes, 1);
  S.TraiterCommandeModification(0, *TPersistanceEssai::Dictionnaire({TParametresRessources::MakeReel(u"", 2)}));
  EXPECT_EQ(S.QuotiteProfesseurParDefaut().FValeur, 0.75);
}

}  // namespace
}  // namespace model::params::parametres_qdr_ressources_test
