// A class's settings per grading period: the dates a new relation takes,
// the bulletin kept once closed, the closing date taken from the council
// dates, and the plain loops that stop at the first missing row.
#include "services/product/ImplServiceVlq_RelationPeriodeNotationClasse.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"

namespace services::product::essai::impl_service_vlq_relation_periode_notation_classe_test {
namespace {

using ::testing::ElementsAre;
using R = as::TypeRelationPeriodeNotationClasse;

class PeriodesClasse : public TEssaiClasses {
 protected:
  PeriodesClasse() : classe(Classe(u"4A")) {}
  R Get(Cardinal n) { return C.Base->XiRelationPeriodeNotationClasse()->Get(n); }
  Cardinal Relation(Cardinal APeriode) {
    Cardinal n = 0;
    EXPECT_EQ(PeriodesClasses->Creer(APeriode, classe, n).Get(), nullptr);
    return n;
  }
  const Cardinal classe;
};

TEST_F(PeriodesClasse, ANewRelationTakesItsDatesFromItsPeriod) {
  const R vide = Get(Relation(0));
  EXPECT_EQ(vide.DateClotureVS, 0);
  EXPECT_EQ(vide.DatePublicationReleve, 0);
  EXPECT_EQ(vide.DatePublicationBulletin, 0);
  EXPECT_EQ(vide.NumeroBulletin, Bulletin);

  const auto& annee = *C.Base->ParametresAnnee();
  const R t2 = Get(Relation(2));  // the second term
  EXPECT_EQ(t2.DateClotureVS, annee.GetDateFinPeriodeNotationOfficielle(PO::SecondTrimestre));
  EXPECT_EQ(t2.DateClotureVS, kRentree + 180);
  EXPECT_EQ(t2.DatePublicationBulletin, annee.GetDateFinPeriodeNotationOfficielle(PO::SecondTrimestre));
  // The second term begins where the first ends.
  EXPECT_EQ(t2.DatePublicationReleve, annee.GetDateFinPeriodeNotationOfficielle(PO::PremierTrimestre));

  const R stage = Get(Relation(PeriodeUtilisateur));
  EXPECT_EQ(stage.DateClotureVS, 0);
  EXPECT_EQ(stage.DatePublicationReleve, kRentree + 10);
  EXPECT_EQ(stage.DatePublicationBulletin, kRentree + 40);

  Cardinal n = 0;
  EXPECT_NE(Message([&] { core::IgnorerResultat(PeriodesClasses->Creer(1, 0, n), u"it raises"); }), "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(PeriodesClasses->Creer(999, classe, n), u"it raises"); }),
            "no exception");
}

TEST_F(PeriodesClasse, AClosedRelationKeepsItsBulletin) {
  const Cardinal autre = Ligne(C.Base->XiBulletin(), [](as::TypeBulletin& b) { b.Nom = u"Autre"; });
  const Cardinal ouverte = Relation(1), fermee = Relation(2);
  ASSERT_EQ(PeriodesClasses->ModifierApprCloture(fermee, true).Get(), nullptr);
  ASSERT_EQ(PeriodesClasses->ModifierBulletinDuTableau({ouverte, fermee}, autre, OOT::OOT_ContinuerSiErreur).Get(),
            nullptr);
  EXPECT_EQ(Get(ouverte).NumeroBulletin, autre);
  EXPECT_EQ(Get(fermee).NumeroBulletin, Bulletin);
  EXPECT_NE(Message([&] { core::IgnorerResultat(PeriodesClasses->ModifierBulletin(ouverte, 0), u"it raises"); }),
            "no exception");
}

TEST_F(PeriodesClasse, TheClosingDateFollowsTheCouncilDateOfThePeriodsRank) {
  as::TypeClasse c = C.Base->XiClasse()->Get(classe);
  c.DatesConseil[1] = kRentree + 290;
  c.DatesConseil[2] = kRentree + 85;
  c.DatesConseil[3] = 0;
  C.Base->XiClasse()->ModifierCS(classe, c);
  const Cardinal t1 = Relation(1), t2 = Relation(2), annee = Relation(6), stage = Relation(PeriodeUtilisateur);
  const core::TDateTime t2Avant = Get(t2).DateClotureVS;
  const TRef<core::IResultat> r = PeriodesClasses->ModifierDateClotureVSDuTableauParLaDateConseil(
      {t1, t2, annee, stage, 999}, OOT::OOT_ContinuerSiErreur);
  EXPECT_EQ(Get(t1).DateClotureVS, kRentree + 85);     // first term: the second council date
  EXPECT_EQ(Get(annee).DateClotureVS, kRentree + 290);  // the year: the first
  EXPECT_EQ(Get(t2).DateClotureVS, t2Avant);            // its council date is 0
  EXPECT_EQ(Get(stage).DateClotureVS, 0);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(999u));
}

TEST_F(PeriodesClasse, APlainLoopStopsAtAMissingRowAndLeavesTheRestUnchanged) {
  const Cardinal a = Relation(1), b = Relation(2);
  for (const bool publie : {false, true}) {
    ASSERT_EQ(PeriodesClasses->ModifierPublierReleve(b, !publie).Get(), nullptr);
    EXPECT_NE(Message([&] {
                core::IgnorerResultat(
                    PeriodesClasses->ModifierTableauPublierReleve({a, 999, b}, publie, OOT::OOT_ContinuerSiErreur),
                    u"it raises");
              }),
              "no exception");
    EXPECT_EQ(Get(a).RelevePublie, publie);
    EXPECT_EQ(Get(b).RelevePublie, !publie);
  }
}

TEST_F(PeriodesClasse, EachSetterWritesItsOwnField) {
  const Cardinal n = Relation(3);
  struct Cas {
    const char* Champ;
    std::function<TRef<core::IResultat>()> Ecrire;
    std::function<bool(const R&)> Verifier;
  };
  const Cas cas[] = {
      {"Coefficient", [&] { return PeriodesClasses->ModifierCoefficient(n, 0x10200); },
       [](const R& r) { return r.Coefficient == 0x0200; }},
      {"NoteCloturee", [&] { return PeriodesClasses->ModifierNoteCloture(n, true); },
       [](const R& r) { return r.NoteCloturee; }},
      {"B2ICloture", [&] { return PeriodesClasses->ModifierB2ICloture(n, true); },
       [](const R& r) { return r.B2ICloture; }},
      {"DateBulletin", [&] { return PeriodesClasses->ModifierDateBulletin(n, 46000); },
       [](const R& r) { return r.DatePublicationBulletin == 46000; }},
      {"DateReleve", [&] { return PeriodesClasses->ModifierDateReleve(n, 46001); },
       [](const R& r) { return r.DatePublicationReleve == 46001; }},
      {"BulletinPublie", [&] { return PeriodesClasses->ModifierPublierBulletin(n, true); },
       [](const R& r) { return r.BulletinPublie; }},
  };
  for (const Cas& c : cas) {
    EXPECT_TRUE(core::essai::SansErreur(c.Ecrire())) << c.Champ;
    EXPECT_TRUE(c.Verifier(Get(n))) << c.Champ;
  }
  ASSERT_EQ(PeriodesClasses->Supprimer(n).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiRelationPeriodeNotationClasse()->Existe(n));
  EXPECT_NE(Message([&] { core::IgnorerResultat(PeriodesClasses->Supprimer(n), u"it raises"); }), "no exception");
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_relation_periode_notation_classe_test
