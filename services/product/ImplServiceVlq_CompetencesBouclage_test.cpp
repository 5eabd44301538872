// One call of each competence evaluation and validation service from a web
// server's list loaded over the in-process loopback: the rows named travel
// as their idents, and the server changes its own rows of those idents.
#include <gtest/gtest.h>

#include <functional>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "serverlink/InvocationService.h"
#include "services/product/ImplServiceVlq_CompetencesEssai_test.h"
#include "services/product/ImplServiceVlq_Evaluation.h"
#include "services/product/ImplServiceVlq_RelationClassePilierDeCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveElementPilier.h"
#include "services/product/ImplServiceVlq_RelationElevePilierDeCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveSousItem.h"
#include "services/product/ImplServiceVlq_RelationEvaluationEleve.h"
#include "services/product/ImplServiceVlq_RelationEvaluationSousItem.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai::impl_service_vlq_competences_bouclage_test {
namespace {

namespace mc = model::contracts;
using model::queries::essai::Ligne;
using TOption = objectdb::TypeOptionOperationTableau;

class CompetencesADistance : public ::testing::Test {
 protected:
  CompetencesADistance() {
    serverlink::DeclarerClassesProxies();
    serverlink::DeclarerOrdresLien();
    for (auto* cote : {&Client, &Serveur}) {
      PersisterTablesCoteCompetences(*cote);
    }
    Serveur.Creer<TServiceEvaluation>();
    Serveur.Creer<TServiceRelationEvaluationSousItem>();
    Serveur.Creer<TServiceRelationEvaluationEleve>();
    Serveur.Creer<TServiceRelationClassePilierDeCompetence>();
    Serveur.Creer<TServiceRelationElevePilierDeCompetence>();
    Serveur.Creer<TServiceRelationEleveCompetence>();
    Serveur.Creer<TServiceRelationEleveElementPilier>();
    Serveur.Creer<TServiceRelationEleveSousItem>();
    Bouclage.Relier(Serveur, Client);
  }
  // A row of ident AIdent on both sides, the server's at another number
  // (a row of another ident before it); the client's number.
  // The rows differ by their student, sub-item or class (the unique indexes
  // hold one row a key).
  template <class X>
  Cardinal LesDeux(X* (model::queries::TBaseXiVlq::*ATable)() const, Cardinal AIdent,
                   Cardinal& ANumeroServeur) {
    using T = typename X::TypeArticle;
    Ligne((Serveur.Base.get()->*ATable)(), [](T& r) { Distinguer(r, 1); });
    Cardinal client = 0;
    for (auto* cote : {&Client, &Serveur}) {
      T r;
      X& t = *(cote->Base.get()->*ATable)();
      t.InitialiserArticle(r);
      t.SetIdent_(&r, AIdent);
      Distinguer(r, 2);
      (cote == &Client ? client : ANumeroServeur) = t.CreerArticle(r);
    }
    EXPECT_NE(ANumeroServeur, 0u);
    EXPECT_NE(client, ANumeroServeur);
    return client;
  }
  template <class T>
  static void Distinguer(T& ARow, Cardinal AValeur) {
    if constexpr (requires { ARow.NumeroEleve; }) ARow.NumeroEleve = AValeur;
    if constexpr (requires { ARow.NumeroSousItem; }) ARow.NumeroSousItem = AValeur;
    if constexpr (requires { ARow.NumeroClasse; }) ARow.NumeroClasse = AValeur;
  }

  TCoteVlq Client, Serveur;
  services::essai::TBouclage Bouclage;
};

TEST_F(CompetencesADistance, OneCallOfEachServiceChangesTheServerRowOfTheSameIdent) {
  for (auto& l : Bouclage.Journal) ADD_FAILURE() << l;
  auto& s = *Serveur.Base;
  Cardinal n = 0;
  const Cardinal evaluation = LesDeux(&model::queries::TBaseXiVlq::XiEvaluation, 501, n);
  auto evaluations = mc::Acceder<mc::IServiceEvaluation>(Client.Liste);
  ASSERT_EQ(dynamic_cast<TServiceEvaluation*>(evaluations.Get()), nullptr);  // the remote stub
  ASSERT_TRUE(core::essai::SansErreur(evaluations->ModifierLibelle(evaluation, u"Oral")));
  EXPECT_EQ(s.XiEvaluation()->Get(n).Libelle, u"Oral");

  const Cardinal resultat = LesDeux(&model::queries::TBaseXiVlq::XiRelationEvaluationEleve, 502, n);
  ASSERT_TRUE(core::essai::SansErreur(
      mc::Acceder<mc::IServiceRelationEvaluationEleve>(Client.Liste)->ModifierEvaluation(resultat, Contrat(TE::TEC_Absent))));
  EXPECT_EQ(s.XiRelationEvaluationEleve()->Get(n).Evaluation, TE::TEC_Absent);

  const Cardinal item = LesDeux(&model::queries::TBaseXiVlq::XiRelationEvaluationSousItem, 503, n);
  ASSERT_TRUE(core::essai::SansErreur(mc::Acceder<mc::IServiceRelationEvaluationSousItem>(Client.Liste)
                                          ->SupprimerTableau({item}, TOption::OOT_AnnulerSiErreur)));
  EXPECT_FALSE(s.XiRelationEvaluationSousItem()->Existe(n));

  const Cardinal classe = LesDeux(&model::queries::TBaseXiVlq::XiRelationClassePilierDeCompetence, 504, n);
  ASSERT_TRUE(
      core::essai::SansErreur(mc::Acceder<mc::IServiceRelationClassePilierDeCompetence>(Client.Liste)->Supprimer(classe)));
  EXPECT_FALSE(s.XiRelationClassePilierDeCompetence()->Existe(n));

  const Cardinal validation = LesDeux(&model::queries::TBaseXiVlq::XiRelationElevePilierDeCompetence, 505, n);
  ASSERT_TRUE(core::essai::SansErreur(mc::Acceder<mc::IServiceRelationElevePilierDeCompetence>(Client.Liste)
                                          ->ModifierEvaluation(validation, Contrat(TE::TEC_Acquis))));
  EXPECT_EQ(s.XiRelationElevePilierDeCompetence()->Get(n).Evaluation, TE::TEC_Acquis);

  const Cardinal competence = LesDeux(&model::queries::TBaseXiVlq::XiRelationEleveCompetence, 506, n);
  ASSERT_TRUE(core::essai::SansErreur(
      mc::Acceder<mc::IServiceRelationEleveCompetence>(Client.Liste)->ModifierDonneeImportee(competence, true)));
  EXPECT_TRUE(s.XiRelationEleveCompetence()->Get(n).Importee);

  const Cardinal element = LesDeux(&model::queries::TBaseXiVlq::XiRelationEleveElementPilier, 507, n);
  ASSERT_TRUE(
      core::essai::SansErreur(mc::Acceder<mc::IServiceRelationEleveElementPilier>(Client.Liste)->ModifierDate(element, 45100)));
  EXPECT_EQ(s.XiRelationEleveElementPilier()->Get(n).Date, 45100.0);

  const Cardinal sousItem = LesDeux(&model::queries::TBaseXiVlq::XiRelationEleveSousItem, 508, n);
  ASSERT_TRUE(core::essai::SansErreur(mc::Acceder<mc::IServiceRelationEleveSousItem>(Client.Liste)
                                          ->ModifierEvaluation(sousItem, Contrat(TE::TEC_PresqueAcquis))));
  EXPECT_EQ(s.XiRelationEleveSousItem()->Get(n).Evaluation, TE::TEC_PresqueAcquis);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_competences_bouclage_test
