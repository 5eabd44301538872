// Group memberships over dates: adding stretches, fills and merges;
// removing cuts the head, the tail, a middle part or the whole row; the
// group's grading kind follows its classes.
#include "services/product/ImplServiceVlq_RelationGroupeEleve.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/queries/Requetes_Groupe.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"

namespace services::product::essai::impl_service_vlq_relation_groupe_eleve_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TIntervalle = std::pair<core::TDateTime, core::TDateTime>;
using TIntervalles = std::vector<TIntervalle>;
using G = model::params::TypeGenreNotation;

// Days of the school year from 1 September.
constexpr core::TDateTime kSep1 = 45901, kSep30 = kSep1 + 29, kOct1 = kSep1 + 30, kOct31 = kSep1 + 60,
                          kNov1 = kSep1 + 61, kMai31 = kSep1 + 272, kJuin1 = kSep1 + 273, kJuin30 = kSep1 + 302,
                          kJuil1 = kSep1 + 303, kJuil31 = kSep1 + 333;

class MembresGroupe : public TEssaiClasses {
 protected:
  MembresGroupe() : g(Groupe(u"G1")), e(Eleve(u"Martin")) {}
  TIntervalles Intervalles() {
    TIntervalles r;
    auto& t = *C.Base->XiRelationGroupeEleve();
    for (const Cardinal n : t.NumerosArticlesDEleveEtGroupe(e, g)) r.push_back({t.Get(n).DateDebut, t.Get(n).DateFin});
    return r;
  }
  void Placer(const TIntervalles& ALignes) {
    for (const auto& [d, f] : ALignes) MembreGroupe(g, e, d, f);
  }
  G Genre() { return C.Base->XiGroupe()->Get(g).GenreNotation; }
  Cardinal ClasseDeGenre(const String& ANom, G AGenre) {
    return Ligne(C.Base->XiClasse(), [&](as::TypeClasse& c) {
      c.Nom = ANom;
      c.GenreNotation = AGenre;
    });
  }
  const Cardinal g, e;
};

TEST_F(MembresGroupe, AddingStretchesTheRowsInsideFillsTheTailAndMergesWhatTouches) {
  struct Cas {
    const char* Quoi;
    TIntervalles Avant;
    TIntervalle Ajout;
    TIntervalles Apres;
  };
  const Cas cas[] = {
      {"a month inside the year", {{kOct1, kOct31}}, {kSep1, kJuin30}, {{kSep1, kJuin30}}},
      {"nothing yet", {}, {kSep1, kOct31}, {{kSep1, kOct31}}},
      {"right after a row", {{kSep1, kSep30}}, {kOct1, kOct31}, {{kSep1, kOct31}}},
      {"already covered", {{kSep1, kJuin30}}, {kOct1, kOct31}, {{kSep1, kJuin30}}},
      {"a gap between two rows", {{kSep1, kSep30}, {kNov1, kJuin30}}, {kOct1, kOct31}, {{kSep1, kJuin30}}},
      {"apart from a row", {{kSep1, kSep30}}, {kNov1, kJuin30}, {{kSep1, kSep30}, {kNov1, kJuin30}}},
  };
  for (const Cas& c : cas) {
    for (const Cardinal n : C.Base->XiRelationGroupeEleve()->NumerosArticlesDEleveNumero(e))
      C.Base->XiRelationGroupeEleve()->DetruireCS(n);
    Placer(c.Avant);
    EXPECT_EQ(Membres->AjouterEleveAuGroupe(e, g, c.Ajout.first, c.Ajout.second).Get(), nullptr) << c.Quoi;
    EXPECT_EQ(Intervalles(), c.Apres) << c.Quoi;
  }
}

TEST_F(MembresGroupe, ACoveredIntervalChangesNoRowButRecomputesTheKind) {
  Placer({{kSep1, kJuin30}});
  const Cardinal n = C.Base->XiRelationGroupeEleve()->NumerosArticlesDEleveNumero(e)[0];
  as::TypeGroupe groupe = C.Base->XiGroupe()->Get(g);
  groupe.GenreNotation = G::Multiple;
  C.Base->XiGroupe()->ModifierCS(g, groupe);
  const Cardinal classe = ClasseDeGenre(u"4A", G::Semestrielle);
  Membre(classe, e, kSep1, kJuin30);
  ASSERT_EQ(Membres->AjouterEleveAuGroupe(e, g, kOct1, kOct31).Get(), nullptr);
  EXPECT_THAT(C.Base->XiRelationGroupeEleve()->NumerosArticlesDEleveNumero(e), ElementsAre(n));
  EXPECT_EQ(Intervalles(), (TIntervalles{{kSep1, kJuin30}}));
  EXPECT_EQ(Genre(), C.Base->RequetesGroupe()->GenreNotationCalculee(g, kOct1, kOct31));
  EXPECT_NE(Genre(), G::Multiple);
}

TEST_F(MembresGroupe, RemovingCutsTheRowOverTheInterval) {
  struct Cas {
    const char* Quoi;
    TIntervalle Retrait;
    TIntervalles Apres;
  };
  const Cas cas[] = {
      {"a middle part", {kOct1, kOct31}, {{kSep1, kSep30}, {kNov1, kJuin30}}},
      {"exactly its span", {kSep1, kJuin30}, {}},
      {"more than its span", {kSep1 - 10, kJuil31}, {}},
      {"outside it", {kJuil1, kJuil31}, {{kSep1, kJuin30}}},
      {"its head", {kSep1, kSep30}, {{kOct1, kJuin30}}},
      {"its tail", {kJuin1, kJuin30}, {{kSep1, kMai31}}},
  };
  for (const Cas& c : cas) {
    for (const Cardinal n : C.Base->XiRelationGroupeEleve()->NumerosArticlesDEleveNumero(e))
      C.Base->XiRelationGroupeEleve()->DetruireCS(n);
    Placer({{kSep1, kJuin30}});
    const Cardinal n = C.Base->XiRelationGroupeEleve()->NumerosArticlesDEleveNumero(e)[0];
    EXPECT_EQ(Membres->SupprimerRelationGroupeEleve(n, c.Retrait.first, c.Retrait.second).Get(), nullptr) << c.Quoi;
    EXPECT_EQ(Intervalles(), c.Apres) << c.Quoi;
  }
}

TEST_F(MembresGroupe, RemovingOverSeveralRowsCutsEachOfThem) {
  Placer({{kSep1, kSep30}, {kNov1, kJuin30}});
  ASSERT_EQ(Membres->SupprimerEleveDuGroupe(e, g, kSep30, kNov1).Get(), nullptr);
  EXPECT_EQ(Intervalles(), (TIntervalles{{kSep1, kSep30 - 1}, {kNov1 + 1, kJuin30}}));
}

TEST_F(MembresGroupe, TheGroupsKindFollowsTheKindsOfItsClasses) {
  struct Cas {
    const char* Quoi;
    std::vector<G> Classes;
    G Attendu;
  };
  const Cas cas[] = {
      {"no class", {}, G::Aucun},
      {"classes without kind", {G::Aucun, G::Aucun}, G::Aucun},
      {"one kind", {G::Trimestrielle, G::Trimestrielle}, G::Trimestrielle},
      {"two kinds", {G::Trimestrielle, G::Semestrielle}, G::Multiple},
      {"a class of several kinds", {G::Multiple}, G::Multiple},
  };
  int k = 0;
  const auto nom = [](char16_t APrefixe, int ANumero) {
    String r(1, APrefixe);
    for (const char ch : std::to_string(ANumero)) r += static_cast<char16_t>(ch);
    return r;
  };
  for (const Cas& c : cas) {
    const Cardinal groupe = Groupe(nom(u'K', ++k));
    for (const G genre : c.Classes) {
      const Cardinal eleve = Eleve(nom(u'E', ++k));
      Membre(ClasseDeGenre(nom(u'C', k), genre), eleve, kSep1, kJuin30);
      MembreGroupe(groupe, eleve, kSep1, kJuin30);
    }
    ASSERT_EQ(Groupes->ActualiserGenreNotation(groupe).Get(), nullptr) << c.Quoi;
    EXPECT_EQ(C.Base->XiGroupe()->Get(groupe).GenreNotation, c.Attendu) << c.Quoi;
  }
}

TEST_F(MembresGroupe, BadNumbersAreRefusedAndChangeNothing) {
  Placer({{kSep1, kSep30}});
  EXPECT_NE(Message([&] { core::IgnorerResultat(Membres->AjouterEleveAuGroupe(e, 999, kOct1, kOct31), u"it raises"); }),
            "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(Membres->AjouterEleveAuGroupe(999, g, kOct1, kOct31), u"it raises"); }),
            "no exception");
  EXPECT_EQ(Intervalles(), (TIntervalles{{kSep1, kSep30}}));
}

// A service call that writes one row of one table visits that table alone,
// as the base's levels count it: entered once, on its first change, and
// ended once with the call's transaction; a call refused before any change
// visits none.
TEST_F(MembresGroupe, ACallWritingOneRowVisitsItsTableAloneAtStartAndCommit) {
  ASSERT_NE(C.Base->BaseTrans(), nullptr) << "the service's calls run in transactions of the base";
  struct Cas {
    const char* Quoi;
    Cardinal Groupe;
    bool Refusee;
    uint64_t Tables;
    size_t Lignes;
  };
  const Cas cas[] = {{"one row created", g, false, 1, 1}, {"a missing group", 999, true, 0, 0}};
  const objectdb::TNiveauxTransactionBase& niveaux = C.Base->NiveauxTransaction();
  for (const Cas& c : cas) {
    for (const Cardinal n : C.Base->XiRelationGroupeEleve()->NumerosArticlesDEleveNumero(e))
      C.Base->XiRelationGroupeEleve()->DetruireCS(n);
    const uint64_t entrees = niveaux.TablesEntrees(), terminees = niveaux.TablesTerminees();
    Cardinal n = 0;
    EXPECT_EQ(Message([&] { core::IgnorerResultat(Membres->Creer(c.Groupe, e, kSep1, kJuin30, n), u"it raises"); }) !=
                  "no exception",
              c.Refusee)
        << c.Quoi;
    EXPECT_EQ(niveaux.TablesEntrees() - entrees, c.Tables) << c.Quoi;
    EXPECT_EQ(niveaux.TablesTerminees() - terminees, c.Tables) << c.Quoi;
    EXPECT_EQ(Intervalles().size(), c.Lignes) << c.Quoi;
    EXPECT_EQ(niveaux.Profondeur(), 0u) << c.Quoi;
    EXPECT_FALSE(C.Base->XiRelationGroupeEleve()->EnTransaction()) << c.Quoi;
  }
}

TEST_F(MembresGroupe, DeletingAGroupTakesItsMembershipsWithoutFollowUp) {
  Placer({{kSep1, kSep30}});
  Cardinal lien = 0;
  const Cardinal classe = ClasseDeGenre(u"5B", G::Trimestrielle);
  ASSERT_EQ(GroupesClasses->AjouterRelationClasseAuGroupe(classe, g, lien).Get(), nullptr);
  ASSERT_EQ(Groupes->Supprimer(g).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiGroupe()->Existe(g));
  EXPECT_THAT(C.Base->XiRelationGroupeEleve()->NumerosArticlesDEleveNumero(e), IsEmpty());
  EXPECT_FALSE(C.Base->XiRelationGroupeClasse()->Existe(lien));
  EXPECT_THAT(Appels("NoteDEleve."), IsEmpty());
  EXPECT_THAT(Appels("Service."), IsEmpty());
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_relation_groupe_eleve_test
