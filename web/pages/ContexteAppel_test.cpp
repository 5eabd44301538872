#include "web/pages/ContexteAppel.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqPeriodeNotation.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiSessionBase_test.h"

namespace web::pages::contexte_appel_test {
namespace {

using business::assessment::TContextePeriodeNotation;
using business::assessment::TypeChoixNotation;
using webserver::TypeGenreEspace;
namespace ba = business::assessment;

class ContexteAppel : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
  }
  std::optional<essai::TBaseServieEssai> Servie;
};

TEST_F(ContexteAppel, WithoutAServedBaseACallRaisesAndTheServedOneIsTheInstalledOne) {
  EXPECT_EQ(&BaseServie(), Base.get());
  Servie.reset();
  EXPECT_THROW(BaseServie(), std::logic_error);
  EXPECT_THROW(ContexteHorsAppel(), std::logic_error);
}

TEST_F(ContexteAppel, ACallOverAPeriodComputesItsBoundsFromTheBaseAndChangesNothingInForce) {
  const auto avant = TContextePeriodeNotation::Courant();
  const TContexteAppel appel = ContexteHorsAppel();
  const TContexteAppel trimestre = appel.PourPeriode(2, TypeChoixNotation::NotationParDefaut);
  EXPECT_EQ(trimestre.Periode.NumeroPeriodeNotationCourante, 2u);
  EXPECT_EQ(trimestre.Periode.ChoixNotationCourant, TypeChoixNotation::NotationParDefaut);
  const auto attendue = business::people::PeriodeCalculDeChoix(TypeChoixNotation::NotationParDefaut, 2,
                                                               Base->ParametresAnnee()->DateNotationDebut(),
                                                               Base->ParametresAnnee()->DateNotationFin());
  EXPECT_EQ(trimestre.Periode.PeriodeNotationCalculCourante.DateDebutNotation, attendue.DateDebutNotation);
  EXPECT_EQ(trimestre.Periode.PeriodeNotationCalculCourante.DateFinNotation, attendue.DateFinNotation);
  EXPECT_EQ(trimestre.Periode.PeriodeNotationCalculCourante.NumeroPeriodeNotation, attendue.NumeroPeriodeNotation);
  EXPECT_LT(attendue.DateDebutNotation, attendue.DateFinNotation);
  EXPECT_EQ(&trimestre.Base, Base.get());
  EXPECT_EQ(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, avant.NumeroPeriodeNotationCourante);
  EXPECT_EQ(appel.PourProfesseur(7).Professeur, 7u);
  EXPECT_EQ(appel.Professeur, 0u);
}

TEST_F(ContexteAppel, APorteeInstallsTheTeacherAndPeriodAndPutsBackTheCallersAnExceptionIncluded) {
  ba::ChangerProfesseurCourant(3);
  TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante = 1;
  const TContexteAppel page = ContexteHorsAppel().PourProfesseur(5).PourPeriode(2, TypeChoixNotation::AnneeComplete);
  try {
    const TPorteeContexte portee(page);
    EXPECT_EQ(ba::GetNumeroProfesseurCourant(), 5u);
    EXPECT_EQ(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, 2u);
    EXPECT_EQ(TContextePeriodeNotation::Courant().ChoixNotationCourant, TypeChoixNotation::AnneeComplete);
    {
      const TPorteeContexte imbriquee(page.PourProfesseur(0));
      EXPECT_EQ(ba::GetNumeroProfesseurCourant(), 0u);
    }
    EXPECT_EQ(ba::GetNumeroProfesseurCourant(), 5u);
    throw std::runtime_error("page failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ba::GetNumeroProfesseurCourant(), 3u);
  EXPECT_EQ(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, 1u);
}

// Through the dispatch: the context is made once a call, from the call's
// space and session, the connected teacher set in a teachers' space only.
TEST_F(ContexteAppel, TheDispatchHandsEachProducerTheContextOfItsCall) {
  struct Cas {
    TypeGenreEspace Espace;
    core::Cardinal Utilisateur, Professeur;
  };
  for (const Cas c : {Cas{TypeGenreEspace::Espace_Professeur, 4, 4}, Cas{TypeGenreEspace::Espace_Parent, 6, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.Espace));
    int appels = 0;
    std::optional<TContexteAppel> vu;
    ASSERT_TRUE(InscrireProducteurPage(u"ListeEmails", [&](protocol::TypeAppelProducteur& AAppel,
                                                             const TContexteAppel& AContexte) {
      ++appels;
      EXPECT_EQ(AContexte.Session, AAppel.Session);
      vu.emplace(AContexte);
    }));
    essai::TSessionBase sessions;
    sessions.Utilisateur = c.Utilisateur;
    const auto session = sessions.Ouvrir(c.Espace, c.Utilisateur);
    essai::TSessionBase::Appeler(*session, u"ListeEmails", u"<ListeEmails/>");
    ASSERT_EQ(appels, 1);
    EXPECT_EQ(&vu->Base, Base.get());
    EXPECT_EQ(vu->Espace, c.Espace);
    EXPECT_EQ(vu->NumeroUtilisateur, c.Utilisateur);
    EXPECT_EQ(vu->Professeur, c.Professeur);
    EXPECT_EQ(vu->Parametres, &session->Contexte());
    // A producer that does not make a portee leaves the business objects' teacher alone.
    EXPECT_EQ(ba::GetNumeroProfesseurCourant(), 0u);
  }
  EXPECT_TRUE(InscrireProducteurPage(u"ListeEmails", nullptr));
  EXPECT_FALSE(InscrireProducteurPage(u"PasUneFonction", [](protocol::TypeAppelProducteur&, const TContexteAppel&) {}));
}

}  // namespace
}  // namespace web::pages::contexte_appel_test
