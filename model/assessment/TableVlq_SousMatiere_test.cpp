#include "model/assessment/TableVlq_SousMatiere.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "objectdb/BaseXi.h"

namespace model::assessment::table_vlq_sous_matiere_test {
namespace {

using essai::Creer;
using essai::Message;
using model::shared::TXiMatiere;
using model::shared::TXiProfesseur;

// The subject and teacher tables with the three tables that point to them,
// wired as a base wires them so that the references are declared; the
// tables the teachers point to are left out (their references stay unchecked).
class TBaseSousMatieres : public objectdb::TBaseXi {
 public:
  TBaseSousMatieres() : TBaseXi(0) {
    ressources.Initialiser();
    Construire();
  }
  void InstancierTables() override {
    Familles = Ajouter(std::make_unique<TXiFamille>());
    Matieres = Ajouter(std::make_unique<TXiMatiere>(&previsionnel, nullptr, nullptr));
    SousMatieres = Ajouter(std::make_unique<TXiSousMatiere>(Matieres));
    Professeurs = Ajouter(std::make_unique<TXiProfesseur>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                          nullptr, nullptr, nullptr, &ressources));
    FamillesGeneriques = Ajouter(std::make_unique<TXiFamilleGenerique>(Professeurs));
  }
  model::params::TParametresPrevisionnel previsionnel;
  model::params::TParametresRessources ressources;
  TXiFamille* Familles;
  TXiMatiere* Matieres;
  TXiSousMatiere* SousMatieres;
  TXiProfesseur* Professeurs;
  TXiFamilleGenerique* FamillesGeneriques;
};

class SousMatieres : public ::testing::Test {
 protected:
  Cardinal Matiere(const String& ALibelle) {
    model::shared::TypeMatiere m;
    m.Libelle = ALibelle;
    m.Code = ALibelle.substr(0, 3);
    return Creer(*base.Matieres, m);
  }
  Cardinal SousMatiere(Cardinal AMatiere, const String& ALibelle) {
    TypeSousMatiere s;
    s.NumeroMatiereMere = AMatiere;
    s.Libelle = ALibelle;
    return Creer(*base.SousMatieres, s);
  }
  Cardinal Trouver(Cardinal AMatiere, const String& ALibelle, bool AAuxAccentsPre) {
    return base.SousMatieres->TrouverNumeroDeMatiereMereEtLibelle(AMatiere, ALibelle, AAuxAccentsPre);
  }
  TBaseSousMatieres base;
  Cardinal francais = Matiere(u"Fran\u00E7ais");
  Cardinal anglais = Matiere(u"Anglais");
};

TEST_F(SousMatieres, TheParentSubjectIsRequiredAndLabelsAreUniquePerSubject) {
  TypeSousMatiere s;
  s.Libelle = u"Oral";
  s.Ident = base.SousMatieres->GetIdentValide();
  EXPECT_EQ(Message([&] { base.SousMatieres->CreerCS(s); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiSousMatiere : NumeroMatiereMere -> TXiMatiere");
  s.NumeroMatiereMere = 99;
  EXPECT_EQ(Message([&] { base.SousMatieres->CreerCS(s); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiSousMatiere : NumeroMatiereMere -> TXiMatiere");
  EXPECT_EQ(base.SousMatieres->NombreArticles(), 0u);

  const Cardinal oral = SousMatiere(francais, u"Oral");
  ASSERT_NE(oral, 0u);
  EXPECT_EQ(SousMatiere(francais, u"ORAL"), 0u);
  EXPECT_NE(SousMatiere(anglais, u"ORAL"), 0u) << "another subject";
  EXPECT_EQ(base.SousMatieres->NumeroArticleDeMatiereMereEtLibelle(francais, u"oral"), oral);
  EXPECT_EQ(Message([&] { base.Matieres->DetruireCS(francais); }), u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

TEST_F(SousMatieres, TheParentIsReadBackAndASubjectListsItsPartsByLabel) {
  const Cardinal ecrit = SousMatiere(francais, u"\u00C9crit");
  const Cardinal oral = SousMatiere(francais, u"Oral");
  const Cardinal grammaire = SousMatiere(francais, u"Grammaire");
  SousMatiere(anglais, u"Compr\u00E9hension");
  EXPECT_EQ(base.SousMatieres->NumerosArticlesDeMatiereMereNumero(francais), (TCardinalDynArray{ecrit, grammaire, oral}));
  EXPECT_EQ(base.SousMatieres->GetNumeroMatiereMere(oral), francais);
  EXPECT_EQ(base.SousMatieres->GetNumeroMatiereMere(0), 0u);
  base.SousMatieres->DetruireCS(oral);
  EXPECT_EQ(base.SousMatieres->GetNumeroMatiereMere(oral), 0u) << "a freed number";
  EXPECT_EQ(base.SousMatieres->GetNumeroMatiereMere(1000), 0u);
}

TEST_F(SousMatieres, TheAccentFlagFindsALabelWrittenWithoutAccentsOrCaseOrWithBlanks) {
  const Cardinal ecrite = SousMatiere(francais, u"Expression \u00E9crite");
  struct Cas {
    Cardinal Matiere;
    const char16_t* Libelle;
    bool AuxAccents;
    Cardinal Attendu;
  } cas[] = {
      {francais, u"  expression ecrite ", true, ecrite},
      {francais, u"EXPRESSION \u00C9CRITE", true, ecrite},
      {francais, u"EXPRESSION \u00C9CRITE", false, ecrite},  // the index ignores case
      {francais, u"expression ecrite", false, 0},          // but not accents
      {francais, u"  Expression \u00E9crite", false, 0},     // nor blanks
      {anglais, u"expression ecrite", true, 0},            // another subject has none
      {francais, u"Expression orale", true, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(Trouver(c.Matiere, c.Libelle, c.AuxAccents), c.Attendu) << String(c.Libelle).size();
}

TEST_F(SousMatieres, OnlyTheFirstRowAtOrAfterTheFoldedLabelIsACandidate) {
  // "Zzz" of French is past every label of French: the lower bound lands on
  // the first row of English, which is not accepted.
  SousMatiere(francais, u"Expression \u00E9crite");
  const Cardinal zz = SousMatiere(anglais, u"Zzz");
  ASSERT_LT(francais, anglais);
  EXPECT_EQ(Trouver(francais, u"zzz", true), 0u);
  EXPECT_EQ(Trouver(anglais, u"zzz", true), zz);
  // Two labels that fold alike: the one first in the index is the only candidate.
  const Cardinal eleve = SousMatiere(anglais, u"El\u00E8ve");
  const Cardinal eleveSans = SousMatiere(anglais, u"Eleve");
  ASSERT_NE(eleve, 0u);
  ASSERT_NE(eleveSans, 0u);
  EXPECT_EQ(Trouver(anglais, u"\u00C9l\u00E9ve", true), eleveSans);
}

TEST_F(SousMatieres, ALabelLongerThanTwentyUnitsIsCutBeforeTheSearch) {
  const Cardinal n = SousMatiere(francais, u"Litt\u00E9rature fran\u00E7aise du XIXe");
  ASSERT_EQ(base.SousMatieres->Get(n).Libelle.VersChaine(), u"Litt\u00E9rature fran\u00E7ais");
  for (bool auxAccents : {false, true}) {
    EXPECT_EQ(Trouver(francais, u"Litt\u00E9rature fran\u00E7aise du XIXe", auxAccents), n) << auxAccents;
    EXPECT_EQ(Trouver(francais, u"Litt\u00E9rature fran\u00E7aise moderne", auxAccents), n) << auxAccents;
  }
  EXPECT_EQ(Trouver(francais, u"LITTERATURE FRANCAISE et plus", true), n);
}

TEST_F(SousMatieres, AFamilyHasItsGenreOnlyWhenItExists) {
  TypeFamille f;
  f.Nom = u"Sciences";
  f.GenreFamille = TypeGenreFamille::FAM_Matiere;
  const Cardinal sciences = Creer(*base.Familles, f);
  ASSERT_NE(sciences, 0u);
  f.Nom = u"SCIENCES";
  EXPECT_EQ(Creer(*base.Familles, f), 0u);
  f.GenreFamille = TypeGenreFamille::FAM_Classe;
  const Cardinal classes = Creer(*base.Familles, f);
  EXPECT_NE(classes, 0u) << "same name, another genre";
  EXPECT_EQ(base.Familles->NumeroArticleDeGenreFamilleEtNom(TypeGenreFamille::FAM_Matiere, u"sciences"), sciences);
  EXPECT_EQ(base.Familles->NumeroArticleDeGenreFamilleEtNom(TypeGenreFamille::FAM_Eleve, u"sciences"), 0u);

  EXPECT_TRUE(base.Familles->LaFamilleEstDeGenre(sciences, TypeGenreFamille::FAM_Matiere));
  EXPECT_FALSE(base.Familles->LaFamilleEstDeGenre(sciences, TypeGenreFamille::FAM_Classe));
  for (int g = 0; g <= static_cast<int>(TypeGenreFamille::FAM_Groupe); ++g)
    for (Cardinal absent : {Cardinal{0}, Cardinal{77}})
      EXPECT_FALSE(base.Familles->LaFamilleEstDeGenre(absent, static_cast<TypeGenreFamille>(g))) << g;
}

TEST_F(SousMatieres, AppraisalFamiliesAreCommonOrATeachersAndHoldTheTeacher) {
  model::shared::TypeProfesseur p;
  p.Nom = u"MARTIN";
  const Cardinal prof = Creer(*base.Professeurs, p);
  ASSERT_NE(prof, 0u);
  using GG = TypeGenreFamilleGenerique;
  auto Famille = [&](GG AGenre, const String& ALibelle, Cardinal AProf) {
    TypeFamilleGenerique f;
    f.Genre = AGenre;
    f.Libelle = ALibelle;
    f.NumeroProfesseur = AProf;
    return Creer(*base.FamillesGeneriques, f);
  };
  const Cardinal commune1 = Famille(GG::Conseil, u"Encouragements", 0);
  const Cardinal sienne = Famille(GG::Conseil, u"Encouragements", prof);
  const Cardinal commune2 = Famille(GG::FG_Annuelle, u"Bilan", 0);
  ASSERT_NE(sienne, 0u);
  EXPECT_EQ(Famille(GG::Conseil, u"ENCOURAGEMENTS", 0), 0u);
  EXPECT_EQ(base.FamillesGeneriques->NumerosArticlesDeProfesseurNumero(0), (TCardinalDynArray{commune1, commune2}));
  EXPECT_EQ(base.FamillesGeneriques->NumerosArticlesDeProfesseurNumero(prof), (TCardinalDynArray{sienne}));
  EXPECT_EQ(base.FamillesGeneriques->NumeroArticleDeGenreLibelleEtProfesseur(GG::Conseil, u"encouragements", prof),
            sienne);
  EXPECT_EQ(base.FamillesGeneriques->NumeroArticleDeGenreLibelleEtProfesseur(GG::Avis, u"encouragements", prof), 0u);

  TypeFamilleGenerique orpheline;
  orpheline.Libelle = u"Sans professeur";
  orpheline.NumeroProfesseur = 42;
  orpheline.Ident = base.FamillesGeneriques->GetIdentValide();
  EXPECT_EQ(Message([&] { base.FamillesGeneriques->CreerCS(orpheline); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiFamilleGenerique : (null_ok) NumeroProfesseur -> TXiProfesseur");
  EXPECT_EQ(Message([&] { base.Professeurs->DetruireCS(prof); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_TRUE(base.Professeurs->Existe(prof));
}

}  // namespace
}  // namespace model::assessment::table_vlq_sous_matiere_test
