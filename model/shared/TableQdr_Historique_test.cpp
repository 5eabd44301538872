// The three history tables: what their unique name keys accept and what
// the accent-blind lookups give.
#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "objectdb/BaseXi.h"

namespace model::shared::table_qdr_historique_test {
namespace {

using essai::Creer;

class TBaseHistorique : public objectdb::TBaseXi {
 public:
  TBaseHistorique() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Civilites = Ajouter(std::make_unique<TXiCivilite>());
    Niveaux = Ajouter(std::make_unique<TXiNiveau>());
    Classes = Ajouter(std::make_unique<TXiClasseHistorique>(Niveaux));
    Eleves = Ajouter(std::make_unique<TXiEleveHistorique>());
    Professeurs = Ajouter(std::make_unique<TXiProfesseurHistorique>(Civilites));
  }
  TXiCivilite* Civilites = nullptr;
  TXiNiveau* Niveaux = nullptr;
  TXiClasseHistorique* Classes = nullptr;
  TXiEleveHistorique* Eleves = nullptr;
  TXiProfesseurHistorique* Professeurs = nullptr;
};

class Historique : public ::testing::Test {
 protected:
  Historique() {
    TypeNiveau n;
    n.Libelle = u"2NDE";
    seconde = Creer(*b.Niveaux, n);
    n.Libelle = u"1ERE";
    premiere = Creer(*b.Niveaux, n);
  }
  Cardinal Classe(const String& nom, Cardinal niveau) {
    TypeClasseHistorique c;
    c.Nom = nom;
    c.NumeroNiveau = niveau;
    return Creer(*b.Classes, c);
  }
  Cardinal Eleve(const String& nom, const String& prenom, TDateTime date) {
    TypeEleveHistorique e;
    e.Nom = nom;
    e.Prenom = prenom;
    e.DateDeNaissance = date;
    return Creer(*b.Eleves, e);
  }
  Cardinal Professeur(const String& nom, const String& prenom, Cardinal civilite = 0) {
    TypeProfesseurHistorique p;
    p.Nom = nom;
    p.Prenom = prenom;
    p.NumeroCivilite = civilite;
    return Creer(*b.Professeurs, p);
  }
  TBaseHistorique b;
  Cardinal seconde = 0, premiere = 0;
};

TEST_F(Historique, ClassNamesAreUniqueCaseIgnoredAndFoundAccentsIgnored) {
  const Cardinal accent = Classe(u"Élite", seconde);
  const Cardinal sans = Classe(u"Elite", seconde);
  ASSERT_NE(accent, 0u);
  ASSERT_NE(sans, 0u) << "names differing by accents coexist";
  EXPECT_EQ(Classe(u"ELITE", premiere), 0u) << "a name differing only by case is refused";
  EXPECT_EQ(b.Classes->IndexComparaison(2), b.Classes->IndexParNom());

  EXPECT_EQ(b.Classes->NumeroArticleDeNom(u"élite"), accent);
  EXPECT_EQ(b.Classes->TrouverNumeroDeNom(u"élite", false), accent);
  for (const char16_t* demande : {u"Élite", u"élite", u"ELITE", u"Elite"})
    EXPECT_EQ(b.Classes->TrouverNumeroDeNom(demande, true), sans);
  EXPECT_EQ(b.Classes->TrouverNumeroDeNom(u"Zzz", true), 0u) << "above every stored name";
  EXPECT_EQ(b.Classes->TrouverNumeroDeNom(u"Absente", true), 0u);
}

TEST_F(Historique, ClassesByLevelAndTheLevelReference) {
  const Cardinal a = Classe(u"2A", seconde), c = Classe(u"1C", premiere), d = Classe(u"2D", seconde);
  EXPECT_EQ(b.Classes->NumerosArticlesDeNiveauNumero(seconde), (TCardinalDynArray{a, d}));
  EXPECT_EQ(b.Classes->NumerosArticlesDeNiveauNumero(premiere), TCardinalDynArray{c});
  TypeNiveau n;
  n.Libelle = u"TERM";
  const Cardinal terminale = Creer(*b.Niveaux, n);
  EXPECT_TRUE(b.Classes->NumerosArticlesDeNiveauNumero(terminale).empty());

  EXPECT_NE(essai::Message([&] { Classe(u"Sans niveau", 0); }), u"(nothing raised)") << "the level is required";
  EXPECT_NE(essai::Message([&] { Classe(u"Niveau absent", 999); }), u"(nothing raised)");
  EXPECT_NE(essai::Message([&] { b.Niveaux->DetruireCS(premiere); }), u"(nothing raised)")
      << "a level still named by a history class stays";
  EXPECT_TRUE(b.Niveaux->Existe(premiere));
}

TEST_F(Historique, FormerStudentsAreToldApartByTheirBirthDates) {
  const Cardinal a = Eleve(u"MARTIN", u"Léa", 40000.0);
  const Cardinal c = Eleve(u"MARTIN", u"Léa", 40001.0);
  ASSERT_NE(a, 0u);
  ASSERT_NE(c, 0u);
  EXPECT_NE(a, c);
  EXPECT_EQ(Eleve(u"martin", u"LÉA", 40000.0), 0u) << "same names and date, case aside";
  EXPECT_EQ(b.Eleves->NumeroArticleDeNomPrenomEtdateDeNaissance(u"Martin", u"léa", 40001.0), c);
  EXPECT_EQ(b.Eleves->NumeroArticleDeNomPrenomEtdateDeNaissance(u"MARTIN", u"Lea", 40000.0), 0u)
      << "accents are significant";
  EXPECT_EQ(b.Eleves->NumeroArticleDeNomPrenomEtdateDeNaissance(u"MARTIN", u"Léa", 40002.0), 0u);
}

TEST_F(Historique, FormerTeachersByNamesAndCivility) {
  TypeCivilite civ;
  civ.Nom = u"Mme";
  const Cardinal mme = Creer(*b.Civilites, civ);
  const Cardinal accent = Professeur(u"DUPRÉ", u"Hélène", mme);
  const Cardinal sans = Professeur(u"DUPRE", u"Helene");
  const Cardinal autre = Professeur(u"DUPRE", u"Marc", mme);
  ASSERT_NE(accent * sans * autre, 0u);
  EXPECT_EQ(Professeur(u"dupre", u"HELENE"), 0u);
  EXPECT_EQ(b.Professeurs->NumeroArticleDeNomEtPrenom(u"Dupré", u"hélène"), accent);
  EXPECT_EQ(b.Professeurs->TrouverNumeroDeNomEtPrenom(u"Dupré", u"hélène", false), accent);
  EXPECT_EQ(b.Professeurs->TrouverNumeroDeNomEtPrenom(u"Dupré", u"hélène", true), sans);
  EXPECT_EQ(b.Professeurs->TrouverNumeroDeNomEtPrenom(u"DUPRE", u"Marc", true), autre);
  EXPECT_EQ(b.Professeurs->TrouverNumeroDeNomEtPrenom(u"DUPRE", u"Paul", true), 0u);
  EXPECT_EQ(b.Professeurs->NumerosArticlesDeCiviliteNumero(mme), (TCardinalDynArray{accent, autre}));
  EXPECT_EQ(b.Professeurs->NumerosArticlesDeCiviliteNumero(0), TCardinalDynArray{sans}) << "0 lists those without";
  EXPECT_NE(essai::Message([&] { Professeur(u"X", u"Y", 999); }), u"(nothing raised)");
}

}  // namespace
}  // namespace model::shared::table_qdr_historique_test
