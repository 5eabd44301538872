// Class memberships: placing a student over a period (through the
// membership business object), creation without overlap checks, moving a
// start with the group memberships that began earlier, and the deletion.
#include "services/product/ImplServiceVlq_RelationClasseEleve.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/product/ImplServiceVlq_EleveEssai_test.h"

namespace services::product::essai::impl_service_vlq_relation_classe_eleve_test {
namespace {

using ::testing::ElementsAre;

class TMembres : public TEssaiEleves {
 protected:
  TMembres() {
    // Group memberships change for real: the tests read their dates.
    Faux.Recenser<mc::IServiceRelationGroupeEleve>().Reaction = [this](const std::string& AOp, void* const* A) {
      auto& t = *C.Base->XiRelationGroupeEleve();
      const Cardinal n = *static_cast<Cardinal*>(A[1]);
      if (AOp == "ModifierDateDebut") {
        auto r = t.Get(n);
        r.DateDebut = *static_cast<core::TDateTime*>(A[2]);
        t.ModifierCS(n, r);
      } else if (AOp == "Detruire") {
        t.DetruireCS(n);
      } else if (AOp == "SupprimerEleveDuGroupe") {
        for (const Cardinal g : t.NumerosArticlesDEleveNumero(n))
          if (t.Get(g).NumeroGroupe == *static_cast<Cardinal*>(A[2])) t.DetruireCS(g);
      }
    };
    Faux.Recenser<mc::IServiceService>();
    Faux.Recenser<mc::IServiceRelationElevePilierDeCompetence>();
  }
  as::TypeRelationClasseEleve Membre(Cardinal n) { return C.Base->XiRelationClasseEleve()->Get(n); }
  using TEssaiEleves::Membre;
};

TEST_F(TMembres, PlacingInAClassOverTheYearMakesOneMembershipAndClassZeroTakesHimOut) {
  const Cardinal e = Eleve(u"Martin"), a = Classe(u"3A"), g = Groupe(u"G1");
  EXPECT_EQ(Classes->AffecterEleveALaClasse(e, a, kRentree, kRentree + 364).Get(), nullptr);
  ASSERT_EQ(MembresDe(e).size(), 1u);
  EXPECT_EQ(Membre(MembresDe(e)[0]).NumeroClasse, a);
  MembreGroupe(g, e, kRentree, kRentree + 364);
  EXPECT_EQ(Classes->AffecterEleveALaClasse(e, 0, kRentree, kRentree + 364).Get(), nullptr);
  EXPECT_TRUE(MembresDe(e).empty());
  EXPECT_TRUE(C.Base->XiRelationGroupeEleve()->NumerosArticlesDEleveNumero(e).empty());
}

TEST_F(TMembres, AMarkInThePeriodWithAClassInTheYearKeepsEverythingAndAnswersNil) {
  const Cardinal e = Eleve(u"Note"), a = Classe(u"3A"), b = Classe(u"3B");
  const Cardinal m = Membre(a, e, kRentree, kRentree + 364);
  Note(e, kRentree + 100);
  EXPECT_EQ(Classes->AffecterEleveALaClasse(e, b, kRentree + 90, kRentree + 364).Get(), nullptr);
  EXPECT_THAT(MembresDe(e), ElementsAre(m));
  EXPECT_EQ(Membre(m).NumeroClasse, a);
  EXPECT_EQ(Membre(m).DateFin, kRentree + 364);
}

TEST_F(TMembres, BadNumbersFailBeforeAnyWriteAndTheArrayFormGoesOn) {
  const Cardinal e = Eleve(u"A"), f = Eleve(u"B"), a = Classe(u"3A");
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(Classes->AffecterEleveALaClasse(e, 999, kRentree, kRentree + 364), u"it raises");
            }),
            "no exception");
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(Classes->AffecterEleveALaClasse(999, a, kRentree, kRentree + 364), u"it raises");
            }),
            "no exception");
  EXPECT_TRUE(MembresDe(e).empty());
  const TRef<core::IResultat> r =
      Classes->AffecterClasseTableauEleves({e, 999, f}, a, kRentree, kRentree + 364, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(999u));
  EXPECT_EQ(MembresDe(e).size(), 1u);
  EXPECT_EQ(MembresDe(f).size(), 1u);
}

TEST_F(TMembres, CreatingAnOverlappingMembershipCreatesIt) {
  const Cardinal e = Eleve(u"Double"), a = Classe(u"3A"), b = Classe(u"3B");
  Membre(a, e, kRentree, kRentree + 364);
  Cardinal n = 0;
  EXPECT_EQ(Classes->Creer(b, e, kRentree + 30, kRentree + 60, n).Get(), nullptr);
  EXPECT_EQ(MembresDe(e).size(), 2u);
  EXPECT_EQ(Membre(n).DateDebut, kRentree + 30);
  EXPECT_NE(Message([&] { core::IgnorerResultat(Classes->Creer(0, e, kRentree, kRentree, n), u"it raises"); }),
            "no exception");
}

TEST_F(TMembres, AStartMovedLaterMovesTheGroupStartsThatWereEarlierAndEarlierMovesNone) {
  const Cardinal e = Eleve(u"Groupes"), a = Classe(u"3A"), g = Groupe(u"G1"), h = Groupe(u"G2");
  const Cardinal m = Membre(a, e, kRentree, kRentree + 364);
  const Cardinal tot = MembreGroupe(g, e, kRentree, kRentree + 364);
  const Cardinal tard = MembreGroupe(h, e, kRentree + 50, kRentree + 364);
  auto& groupes = *C.Base->XiRelationGroupeEleve();
  EXPECT_EQ(Classes->ModifierDateDebut(m, kRentree + 30).Get(), nullptr);
  EXPECT_EQ(Membre(m).DateDebut, kRentree + 30);
  EXPECT_EQ(groupes.Get(tot).DateDebut, kRentree + 30);
  EXPECT_EQ(groupes.Get(tard).DateDebut, kRentree + 50);
  ASSERT_TRUE(core::essai::SansErreur(Classes->ModifierDateDebut(m, kRentree + 10)));
  EXPECT_EQ(Membre(m).DateDebut, kRentree + 10);
  EXPECT_EQ(groupes.Get(tot).DateDebut, kRentree + 30);
  // The end date alone leaves the groups.
  ASSERT_TRUE(core::essai::SansErreur(Classes->ModifierDateFin(m, kRentree + 200)));
  EXPECT_EQ(Membre(m).DateFin, kRentree + 200);
  EXPECT_EQ(groupes.Get(tot).DateFin, kRentree + 364);
}

TEST_F(TMembres, AFailingGroupChangeKeepsTheMembershipsStart) {
  const Cardinal e = Eleve(u"Panne"), a = Classe(u"3A"), g = Groupe(u"G1");
  const Cardinal m = Membre(a, e, kRentree, kRentree + 364);
  MembreGroupe(g, e, kRentree, kRentree + 364);
  Faux.Recenser<mc::IServiceRelationGroupeEleve>().Reaction = [](const std::string&, void* const*) {
    throw core::EResultat(u"groupes en panne");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Classes->ModifierDateDebut(m, kRentree + 30), u"it raises"); }),
            "groupes en panne");
  EXPECT_EQ(Membre(m).DateDebut, kRentree);
}

TEST_F(TMembres, DeletingAMembershipDestroysItsRow) {
  const Cardinal e = Eleve(u"Parti"), a = Classe(u"3A");
  const Cardinal m = Membre(a, e, kRentree, kRentree + 364);
  EXPECT_EQ(Classes->Supprimer(m).Get(), nullptr);
  EXPECT_TRUE(MembresDe(e).empty());
  EXPECT_NE(Message([&] { core::IgnorerResultat(Classes->Supprimer(m), u"it raises"); }), "no exception");
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_relation_classe_eleve_test
