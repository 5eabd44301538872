// Teacher absences: a deletion takes first the lesson cancellations the
// absence caused, through the cancellation service, and fails as a whole
// when one cannot go; the other operations leave the cancellations.
#include "services/product/ImplServiceVlq_AbsenceRessource.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/product/ImplServiceVlq_Cours.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product::essai::impl_service_vlq_absence_ressource_test {
namespace {

namespace sl = model::schoollife;
namespace as = model::assessment;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using OOT = objectdb::TypeOptionOperationTableau;

class AbsencesRessource : public ::testing::Test {
 protected:
  AbsencesRessource() {
    C.Persister(C.Base->XiAbsenceRessource(), u"AbsenceRessource");
    C.Persister(C.Base->XiAnnulationCours(), u"AnnulationCours");
    C.Persister(C.Base->XiCours(), u"Cours");
    S = &C.Creer<TServiceAbsenceRessource>();
    C.Creer<TServiceAnnulationCours>();
    Matiere = Ligne(C.Base->XiMatiere(), [](model::shared::TypeMatiere&) {});
    Professeur = Ligne(C.Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"DURAND"; });
  }
  Cardinal Absence(Cardinal ADebut, Cardinal AFin) {
    sl::TypeAbsenceRessource a;
    C.Base->XiAbsenceRessource()->InitialiserArticle(a);
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    a.NumeroProfesseur = Professeur;
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->CreerSurModele(shared::ContratDe<mc::TypeAbsenceRessource>(a), n)));
    return n;
  }
  // A cancellation of a new lesson with that cause.
  Cardinal Annulation(core::Integer ACause) {
    const Cardinal cours = Ligne(C.Base->XiCours(), [&](as::TypeCours& c) { c.NumeroMatiere = Matiere; });
    return Ligne(C.Base->XiAnnulationCours(), [&](as::TypeAnnulationCours& a) {
      a.NumeroCours = cours;
      a.CauseAnnulation = ACause;
    });
  }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TServiceAbsenceRessource* S = nullptr;
  Cardinal Matiere = 0, Professeur = 0;
};

TEST_F(AbsencesRessource, DeletingAnAbsenceTakesTheCancellationsItCausedOnly) {
  const Cardinal a = Absence(40, 60), autre = Absence(80, 90);
  const Cardinal x = Annulation(static_cast<core::Integer>(a)), y = Annulation(static_cast<core::Integer>(a));
  const Cardinal aLaMain = Annulation(0), deAutre = Annulation(static_cast<core::Integer>(autre));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPlaceFin(a, 70)));
  EXPECT_EQ(C.Base->XiAbsenceRessource()->Get(a).PlaceFin, 70u);
  EXPECT_TRUE(C.Base->XiAnnulationCours()->Existe(x));
  EXPECT_EQ(S->Supprimer(a).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiAbsenceRessource()->Existe(a));
  EXPECT_FALSE(C.Base->XiAnnulationCours()->Existe(x));
  EXPECT_FALSE(C.Base->XiAnnulationCours()->Existe(y));
  EXPECT_TRUE(C.Base->XiAnnulationCours()->Existe(aLaMain));
  EXPECT_TRUE(C.Base->XiAnnulationCours()->Existe(deAutre));
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(a), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(AbsencesRessource, ACancellationThatCannotGoKeepsTheAbsenceAndAllItsCancellations) {
  const Cardinal a = Absence(40, 60);
  const Cardinal x = Annulation(static_cast<core::Integer>(a)), y = Annulation(static_cast<core::Integer>(a));
  // The first goes, the second is refused.
  Faux.Recenser<mc::IServiceAnnulationCours>().Reaction = [&](const std::string&, void* const*) {
    C.Base->XiAnnulationCours()->DetruireCS(x);
    throw std::runtime_error("annulation refusée");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(a), u"it raises"); }), "annulation refusée");
  EXPECT_THAT(Faux.Journal, ElementsAre("AnnulationCours.SupprimerTableau([" + std::to_string(x) + "," +
                                        std::to_string(y) + "],_)"));
  EXPECT_TRUE(C.Base->XiAbsenceRessource()->Existe(a));
  EXPECT_TRUE(C.Base->XiAnnulationCours()->Existe(x));
  EXPECT_TRUE(C.Base->XiAnnulationCours()->Existe(y));
}

TEST_F(AbsencesRessource, TheArrayDeletionRecordsAMissingAbsenceAndGoesOnWhenAsked) {
  const Cardinal a = Absence(40, 60), b = Absence(80, 90);
  const TRef<core::IResultat> r = S->SupprimerTableau({a, b + 3, b}, OOT::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(C.Base->XiAbsenceRessource()->NombreArticles(), 0u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_absence_ressource_test
