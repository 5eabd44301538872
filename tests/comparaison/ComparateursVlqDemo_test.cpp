// The product tables' comparers between two copies of the demo school, one
// of them altered test by test.
#include <gtest/gtest.h>

#include <map>

#include "compare/comparers/RegistreVlqEssai_test.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "platform/Texte.h"
#include "tests/comparaison/Alterations_test.h"
#include "tests/comparaison/BasesDemoJumelles.h"

namespace tests::comparaison::comparateurs_vlq_demo_test {

namespace as = model::assessment;
using compare::IComparateurTable;
using compare::TComparateurVlq;
using compare::essai::Arbre;
using compare::essai::Partenaire;
using compare::essai::TComparateursVlqEssai;
using core::IErreur;
using core::String;
using core::TRef;

class ComparateursVlqDemo : public ::testing::Test {
 protected:
  ComparateursVlqDemo() { Bases.RecenserDest(); }
  TRef<IComparateurTable> De(const std::type_info& AClasse) {
    return compare::InterfaceComparateur(*Comparateurs->FTables.at(AClasse));
  }
  Cardinal IdentSrc(const std::type_info& AClasse, Cardinal ANumero) const {
    return Src.GetTable(AClasse)->NumeroEnIdent(ANumero);
  }
  Cardinal IdentDest(const std::type_info& AClasse, Cardinal ANumero) const {
    return Dest.GetTable(AClasse)->NumeroEnIdent(ANumero);
  }
  // The first source row the predicate accepts.
  template <class X, class F>
  Cardinal Premier(F APredicat) const {
    for (const Cardinal n : Src.GetTable<X>()->NumerosArticles())
      if (APredicat(*Src.GetTable<X>()->Lire(n))) return n;
    ADD_FAILURE() << "no such row of " << typeid(X).name();
    return 0;
  }
  TBasesDemoJumelles& Bases = TBasesDemoJumelles::Instance();
  model::queries::TBaseXiVlq& Src = Bases.Src();
  model::queries::TBaseXiVlq& Dest = Bases.Dest();
  std::unique_ptr<TComparateursVlqEssai> Comparateurs = core::Creer<TComparateursVlqEssai>(Src, Dest);
};

// Every row finds its copy, and a copy compares with no difference. The
// assignments are found by their creation date-time alone, which the demo
// school gives to several at once: they are checked on their own below.
// The school-life, homework, publication and relation members, some of whose
// rows are never found by design, are checked in their own file.
TEST_F(ComparateursVlqDemo, EveryRowFindsItsCopyAndComparesEqual) {
  size_t tablesRemplies = 0;
  const auto premiereMoitie = [](const compare::TDescriptionComparateurVlq* d) {
    for (const auto* liste : {&compare::DescriptionsVlqEleves(), &compare::DescriptionsVlqClasses()})
      for (const compare::TDescriptionComparateurVlq& x : *liste)
        if (&x == d) return true;
    return false;
  };
  for (const compare::TDescriptionComparateurVlq* d : compare::DescriptionsComparateursVlq()) {
    if (!premiereMoitie(d)) continue;
    const std::type_info& classe = *d->FClasse;
    if (classe == typeid(as::TXiDevoir) || classe == typeid(as::TXiNoteDEleve)) continue;
    const TRef<IComparateurTable> c = De(classe);
    std::map<Cardinal, Cardinal> parDestination;
    Cardinal lignes = 0, trouves = 0, memeIdent = 0;
    for (const Cardinal n : Src.GetTable(classe)->NumerosArticles()) {
      ++lignes;
      Cardinal dest = 0;
      if (!c->RechercheDepuisNumero(n, dest, false)) continue;
      ++trouves;
      if (IdentSrc(classe, n) == IdentDest(classe, dest)) ++memeIdent;
      if (d->FChamps.empty() || IdentSrc(classe, n) != IdentDest(classe, dest)) continue;
      TRef<IErreur> e;
      c->Comparer(n, dest, e);
      EXPECT_FALSE(e) << platform::U8(Arbre(e));
    }
    if (lignes > 0) ++tablesRemplies;
    EXPECT_EQ(trouves, lignes) << platform::U8(d->FNom);
    EXPECT_EQ(memeIdent, lignes) << platform::U8(d->FNom);
  }
  EXPECT_GE(tablesRemplies, 10u) << "the demo school fills most of these tables";
}

// An assignment finds the first of the same creation date-time; a grade
// finds its copy exactly when its assignment does.
TEST_F(ComparateursVlqDemo, AssignmentsSharingACreationDateTimeFindTheFirstOfThem) {
  const TRef<IComparateurTable> devoirs = De(typeid(as::TXiDevoir));
  const TRef<IComparateurTable> notes = De(typeid(as::TXiNoteDEleve));
  std::map<core::TDateTime, Cardinal> premiers;
  for (const Cardinal n : Dest.XiDevoir()->NumerosArticles()) premiers.emplace(Dest.XiDevoir()->Get(n).DateCreation, n);
  Cardinal siens = 0;
  for (const Cardinal n : Src.XiDevoir()->NumerosArticles()) {
    const Cardinal d = Partenaire(devoirs, n);
    EXPECT_EQ(d, premiers.at(Src.XiDevoir()->Get(n).DateCreation));
    siens += d == n;
  }
  EXPECT_GT(siens, 0u);
  EXPECT_LT(siens, Src.XiDevoir()->NombreArticles()) << "the demo school shares creation date-times";
  for (const Cardinal n : Src.XiNoteDEleve()->NumerosArticles()) {
    const as::TypeNoteDEleve x = Src.XiNoteDEleve()->Get(n);
    if (Partenaire(devoirs, x.NumeroDevoir) != x.NumeroDevoir) continue;
    const Cardinal d = Partenaire(notes, n);
    ASSERT_EQ(d, n);
    TRef<IErreur> e;
    notes->Comparer(n, d, e);
    EXPECT_FALSE(e) << platform::U8(Arbre(e));
  }
}

TEST_F(ComparateursVlqDemo, AStudentDifferingInFirstNameAndSmsPermission) {
  using model::params::TypeGenreRepasEleve;
  // A student who dines on day 3.
  const Cardinal n = Premier<as::TXiEleve>(
      [](const as::TypeEleve& x) { return x.RegimeHebdomadaire[3].Contient(TypeGenreRepasEleve::RepasSoir); });
  const TRef<IComparateurTable> c = De(typeid(as::TXiEleve));
  const Cardinal d = Partenaire(c, n);
  ASSERT_NE(d, 0u);
  const as::TypeEleve e = Src.XiEleve()->Get(n);
  TAlteration<as::TXiEleve> alteree(*Dest.XiEleve(), d, [](as::TypeEleve& x) {
    x.Prenom2 = x.Prenom2 + u"x";
    x.SMSAutorise = !x.SMSAutorise;
    x.RegimeHebdomadaire[3] = x.RegimeHebdomadaire[3].Contient(TypeGenreRepasEleve::RepasMidi)
                                  ? as::TypeRepasEleve{TypeGenreRepasEleve::RepasMidi}
                                  : as::TypeRepasEleve{};
  });
  TRef<IErreur> err;
  c->Comparer(n, d, err);
  ASSERT_TRUE(err);
  const String ident = platform::U16(std::to_string(e.Ident));
  EXPECT_EQ(err->GetMessage(), u"Différence repérée sur l'article d'Ident = " + ident + u" avec l'article d'ident = " +
                                   ident + u"(" + e.Prenom + u" " + e.Nom + u")");
  ASSERT_GE(err->NombreFils(), 3) << platform::U8(Arbre(err));
  EXPECT_EQ(err->Fils()[0]->GetMessage(),
            u"Article1.Prenom2 = " + e.Prenom2 + u" et Article2.Prenom2 = " + e.Prenom2 + u"x");
  EXPECT_EQ(err->Fils()[1]->GetMessage(), u"Article1.SMSAutorise = " + String(e.SMSAutorise ? u"-1" : u"0") +
                                              u" et Article2.SMSAutorise = " + String(e.SMSAutorise ? u"0" : u"-1"));
  EXPECT_EQ(err->Fils()[2]->GetMessage(),
            u"Article1.RegimeHebdomadaire[3](RepasSoir) = -1 et Article2.RegimeHebdomadaire[3](RepasSoir) = 0")
      << platform::U8(Arbre(err));
}

TEST_F(ComparateursVlqDemo, AGradeOfAStudentWithoutCounterpartIsNotFoundAndTheRunGoesOn) {
  ASSERT_GT(Src.XiNoteDEleve()->NombreArticles(), 1u);
  const Cardinal note = Src.XiNoteDEleve()->NumerosArticles()[0];
  const Cardinal eleve = Src.XiNoteDEleve()->Get(note).NumeroEleve;
  const Cardinal autre = Src.XiNoteDEleve()->NumerosArticles()[1];
  const TRef<IComparateurTable> c = De(typeid(as::TXiNoteDEleve));
  const Cardinal partenaire = Partenaire(c, autre);
  {
    TAlteration<as::TXiEleve> renomme(*Src.XiEleve(), eleve, [](as::TypeEleve& x) { x.Nom = u"Personne"; });
    EXPECT_EQ(Partenaire(c, note), 0u);
    TRef<IErreur> e;
    c->CreerErreurArticleNonTrouve(note, e);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage(), u"Un article de la base 1 n'a pas été trouvé dans la base 2 (Ident introuvable)");
    if (Src.XiNoteDEleve()->Get(autre).NumeroEleve != eleve) {
      EXPECT_EQ(Partenaire(c, autre), partenaire) << "the run goes on";
    }
  }
  EXPECT_NE(Partenaire(c, note), 0u);
}

TEST_F(ComparateursVlqDemo, AGroupsCourseIsFoundByItsGroup) {
  const Cardinal n =
      Premier<as::TXiCours>([](const as::TypeCours& x) { return x.NumeroClasse == 0 && x.NumeroGroupe; });
  if (n == 0) return;
  const TRef<IComparateurTable> c = De(typeid(as::TXiCours));
  const Cardinal d = Partenaire(c, n);
  ASSERT_NE(d, 0u);
  EXPECT_EQ(IdentSrc(typeid(as::TXiCours), n), IdentDest(typeid(as::TXiCours), d));
  // Its group renamed in the destination, it is found no more.
  TAlteration<as::TXiGroupe> groupe(*Dest.XiGroupe(), Dest.XiCours()->Get(d).NumeroGroupe,
                                    [](as::TypeGroupe& g) { g.Nom = u"Renommé"; });
  EXPECT_EQ(Partenaire(c, n), 0u);
}

}  // namespace tests::comparaison::comparateurs_vlq_demo_test
