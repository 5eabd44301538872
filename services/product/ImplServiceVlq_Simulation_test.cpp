// The grading simulations' service: what creation and the label change
// write, the teacher check, the deletion with its general coefficients and
// class links in one transaction, and the array deletion's option.
#include "services/product/ImplServiceVlq_Simulation.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_RelationClasseSimulation.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/product/LignesContrats.h"
#include "services/product/OptionsTableauEssai_test.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_simulation_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using OOT = objectdb::TypeOptionOperationTableau;

class Simulation : public ::testing::Test {
 protected:
  Simulation() {
    C.Persister(C.Base->XiSimulation(), u"Simulation");
    C.Persister(C.Base->XiCoefficientGeneral(), u"CoefficientGeneral");
    C.Persister(C.Base->XiRelationClasseSimulation(), u"RelationClasseSimulation");
    C.Creer<TServiceSimulation>();
    Service = mc::Acceder<mc::IServiceSimulation>(C.Liste);
    Professeur = Ligne(C.Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"Martin"; });
  }
  Cardinal Nouvelle(const String& ALibelle) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Service->Creer(Professeur, ALibelle, n)));
    return n;
  }
  Cardinal Coefficient(Cardinal ASimulation) {
    return Ligne(C.Base->XiCoefficientGeneral(), [&](as::TypeCoefficientGeneral& r) {
      r.NumeroSimulation = ASimulation;
      r.NumeroMatiere = ++Matieres;  // the five numbers make a row unique
    });
  }
  Cardinal LienClasse(Cardinal ASimulation) {
    return Ligne(C.Base->XiRelationClasseSimulation(),
                 [&](as::TypeRelationClasseSimulation& r) { r.NumeroSimulation = ASimulation; });
  }
  // The fakes of both cascades delete the row they are given, as their services do.
  void CascadesQuiSuppriment() {
    Faux.Recenser<mc::IServiceCoefficientGeneral>().Reaction = Suppression(C.Base->XiCoefficientGeneral());
    Faux.Recenser<mc::IServiceRelationClasseSimulation>().Reaction = Suppression(C.Base->XiRelationClasseSimulation());
  }
  static shared::essai::TFauxService::TReaction Suppression(objectdb::TXiClientServeur_* ATable) {
    return [ATable](const std::string& AOp, void* const* A) {
      if (AOp == "Supprimer") ATable->DetruireCS(*static_cast<const Cardinal*>(A[1]));
    };
  }
  as::TypeSimulation Lue(Cardinal ASimulation) { return C.Base->XiSimulation()->Get(ASimulation); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  core::TRef<mc::IServiceSimulation> Service;
  Cardinal Professeur = 0;
  Cardinal Matieres = 0;
};

TEST_F(Simulation, CreationWritesTheTeacherAndTheLabelAndAcceptsNoTeacher) {
  const Cardinal a = Nouvelle(u"Bac blanc");
  EXPECT_EQ(Lue(a).NumeroProfesseur, Professeur);
  EXPECT_EQ(Lue(a).Libelle, u"Bac blanc");
  Cardinal b = 0;
  ASSERT_TRUE(core::essai::SansErreur(Service->Creer(0, u"Commune", b)));
  EXPECT_NE(b, a);
  EXPECT_EQ(Lue(b).NumeroProfesseur, 0u);
  EXPECT_EQ(Lue(b).Libelle, u"Commune");
}

TEST_F(Simulation, AMissingTeacherIsRefusedAndMakesNoRow) {
  Cardinal n = 0;
  EXPECT_THROW(core::IgnorerResultat(Service->Creer(Professeur + 50, u"Perdue", n), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(C.Base->XiSimulation()->NumerosArticles().empty());
}

TEST_F(Simulation, TheModelRecordIsWrittenAsGiven) {
  as::TypeSimulation s;
  C.Base->XiSimulation()->InitialiserArticle(s);
  s.NumeroProfesseur = Professeur;
  s.Libelle = u"Modèle";
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(Service->CreerSurModele(shared::ContratDe<mc::TypeSimulation>(s), n)));
  EXPECT_EQ(Lue(n).NumeroProfesseur, Professeur);
  EXPECT_EQ(Lue(n).Libelle, u"Modèle");
}

TEST_F(Simulation, TheLabelChangesAloneAndAMissingSimulationChangesNothing) {
  const Cardinal n = Nouvelle(u"Avant");
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierLibelle(n, u"Après")));
  EXPECT_EQ(Lue(n).Libelle, u"Après");
  EXPECT_EQ(Lue(n).NumeroProfesseur, Professeur);
  EXPECT_THROW(core::IgnorerResultat(Service->ModifierLibelle(n + 9, u"Autre"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THAT(C.Base->XiSimulation()->NumerosArticles(), ElementsAre(n));
  EXPECT_EQ(Lue(n).Libelle, u"Après");
}

TEST_F(Simulation, DeletionTakesItsCoefficientsOneByOneThenItsClassLinksThenTheRow) {
  const Cardinal n = Nouvelle(u"Supprimée"), autre = Nouvelle(u"Gardée");
  const Cardinal c1 = Coefficient(n), c2 = Coefficient(n), cAutre = Coefficient(autre);
  const Cardinal l1 = LienClasse(n), lAutre = LienClasse(autre);
  CascadesQuiSuppriment();
  ASSERT_TRUE(core::essai::SansErreur(Service->Supprimer(n)));
  const auto s = [](const char* AService, Cardinal x) { return std::string(AService) + "(" + std::to_string(x) + ")"; };
  EXPECT_THAT(Faux.Journal, ElementsAre(s("CoefficientGeneral.Supprimer", c1), s("CoefficientGeneral.Supprimer", c2),
                                        s("RelationClasseSimulation.Supprimer", l1)));
  EXPECT_FALSE(C.Base->XiSimulation()->Existe(n));
  EXPECT_TRUE(C.Base->XiSimulation()->Existe(autre));
  EXPECT_THAT(C.Base->XiCoefficientGeneral()->NumerosArticles(), ElementsAre(cAutre));
  EXPECT_THAT(C.Base->XiRelationClasseSimulation()->NumerosArticles(), ElementsAre(lAutre));
}

TEST_F(Simulation, ASimulationWithNothingAttachedIsDeletedWithoutCallingAService) {
  const Cardinal n = Nouvelle(u"Seule");
  ASSERT_TRUE(core::essai::SansErreur(Service->Supprimer(n)));
  EXPECT_FALSE(C.Base->XiSimulation()->Existe(n));
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(Simulation, AFailingClassLinkDeletionBringsTheCoefficientsBackAndKeepsTheSimulation) {
  const Cardinal n = Nouvelle(u"Gardée");
  const Cardinal c = Coefficient(n), l = LienClasse(n);
  CascadesQuiSuppriment();
  Faux.Recenser<mc::IServiceRelationClasseSimulation>().Reaction = [](const std::string&, void* const*) {
    throw core::EResultat(u"refusé");
  };
  EXPECT_THROW(core::IgnorerResultat(Service->Supprimer(n), u"it raises"), core::EResultat);
  EXPECT_TRUE(C.Base->XiSimulation()->Existe(n));
  EXPECT_TRUE(C.Base->XiCoefficientGeneral()->Existe(c));
  EXPECT_TRUE(C.Base->XiRelationClasseSimulation()->Existe(l));
}

TEST_F(Simulation, DeletingAMissingSimulationRaisesAndCallsNoService) {
  const Cardinal n = Nouvelle(u"Là");
  Coefficient(n);
  CascadesQuiSuppriment();
  EXPECT_THROW(core::IgnorerResultat(Service->Supprimer(n + 7), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Service->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(Faux.Journal.empty());
  EXPECT_TRUE(C.Base->XiSimulation()->Existe(n));
}

class SimulationTableau : public Simulation, public ::testing::WithParamInterface<TCasOptionTableau> {};

TEST_P(SimulationTableau, TheMissingElementIsRecordedAndTheOthersGoOnOrStopAsTheOptionSays) {
  const Cardinal a = Nouvelle(u"a"), b = Nouvelle(u"b");
  const Cardinal absent = b + 30;
  VerifierOptionTableau(GetParam(), absent,
                        [&](OOT AOption) { return Service->SupprimerTableau({a, absent, b}, AOption); });
  EXPECT_FALSE(C.Base->XiSimulation()->Existe(a));
  EXPECT_EQ(C.Base->XiSimulation()->Existe(b), GetParam().DernierGarde);
}

INSTANTIATE_TEST_SUITE_P(Options, SimulationTableau, CasOptionsTableau(), NomCasOptionTableau);

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_simulation_test
