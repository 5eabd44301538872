// The teacher-absence reasons: the three values of a new reason, and a
// deletion that clears the reason on its teacher absences, whole or not at
// all, one by one in an array.
#include "services/product/ImplServiceVlq_MotifAbsenceRessource.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/product/ImplServiceVlq_AbsenceRessource.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_motif_absence_ressource_test {
namespace {

namespace sl = model::schoollife;
using model::queries::essai::Ligne;
using O = objectdb::TypeOptionOperationTableau;

class MotifsAbsenceRessource : public ::testing::Test {
 protected:
  MotifsAbsenceRessource() {
    C.Persister(C.Base->XiAbsenceRessource(), u"AbsenceRessource");
    C.Persister(C.Base->XiMotifAbsenceRessource(), u"MotifAbsenceRessource");
    C.Persister(C.Base->XiAnnulationCours(), u"AnnulationCours");
    C.Persister(C.Base->XiCours(), u"Cours");
    C.Creer<TServiceAbsenceRessource>();
    C.Creer<TServiceMotifAbsenceRessource>();
    S = mc::Acceder<mc::IServiceMotifAbsenceRessource>(C.Liste);
    Prof = Ligne(C.Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"PETIT"; });
    EXPECT_TRUE(core::essai::SansErreur(
        S->Creer(u"Formation", 255, static_cast<mc::TypeStatutMotif>(model::shared::TypeStatutMotif::Administratif),
                 Formation)));
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(
        u"Maladie", 65280, static_cast<mc::TypeStatutMotif>(model::shared::TypeStatutMotif::Personnel), Maladie)));
  }
  Cardinal Absence(Cardinal AMotif, Cardinal ADebut) {
    return Ligne(C.Base->XiAbsenceRessource(), [&](sl::TypeAbsenceRessource& a) {
      a.NumeroProfesseur = Prof;
      a.NumeroMotif = AMotif;
      a.PlaceDebut = ADebut;
      a.PlaceFin = ADebut + 3;
    });
  }
  Cardinal MotifDe(Cardinal n) { return C.Base->XiAbsenceRessource()->Get(n).NumeroMotif; }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceMotifAbsenceRessource> S;
  Cardinal Prof = 0, Formation = 0, Maladie = 0;
};

TEST_F(MotifsAbsenceRessource, ANewReasonTakesItsLabelCutColourAndStatus) {
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(
      String(30, u'f'), 16711680, static_cast<mc::TypeStatutMotif>(model::shared::TypeStatutMotif::AbsEleve), n)));
  const sl::TypeMotifAbsenceRessource m = C.Base->XiMotifAbsenceRessource()->Get(n);
  EXPECT_EQ(m.Libelle.VersChaine(), String(25, u'f'));
  EXPECT_EQ(m.CouleurMotif, 16711680);
  EXPECT_EQ(m.StatutMotif, model::shared::TypeStatutMotif::AbsEleve);
}

TEST_F(MotifsAbsenceRessource, ADeletionClearsTheReasonOnItsTeacherAbsencesAndKeepsThem) {
  const Cardinal a = Absence(Formation, 0), b = Absence(Maladie, 10), c = Absence(Formation, 20);
  EXPECT_EQ(S->Supprimer(Formation, false).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiMotifAbsenceRessource()->Existe(Formation));
  EXPECT_EQ(MotifDe(a), 0u);
  EXPECT_EQ(MotifDe(c), 0u);
  EXPECT_EQ(C.Base->XiAbsenceRessource()->Get(c).PlaceFin, 23u);
  EXPECT_EQ(MotifDe(b), Maladie);
  EXPECT_EQ(C.Base->XiAbsenceRessource()->NombreArticles(), 3u);
}

TEST_F(MotifsAbsenceRessource, AFailingStepKeepsEverythingAndTheArrayGoesOnWhenAskedTo) {
  const Cardinal a = Absence(Formation, 0);
  auto& faux = Faux.Recenser<mc::IServiceAbsenceRessource>();
  faux.Reaction = [](const std::string&, void* const*) { throw std::runtime_error("down"); };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(Formation, true), u"it raises"); }), "down");
  EXPECT_TRUE(C.Base->XiMotifAbsenceRessource()->Existe(Formation));
  EXPECT_EQ(MotifDe(a), Formation);
  // Maladie has no absence: it goes, Formation stays.
  auto r = S->SupprimerTableau({Formation, Maladie}, O::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_TRUE(C.Base->XiMotifAbsenceRessource()->Existe(Formation));
  EXPECT_FALSE(C.Base->XiMotifAbsenceRessource()->Existe(Maladie));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_motif_absence_ressource_test
