// The brevet-information service on a whole product base: one row per
// student, its setters, array changes and deletion, locally and over the
// remote-invocation loopback.
#include "services/product/ImplServiceVlq_InfosBrevetEleve.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/queries/EssaiLigne_test.h"
#include "serverlink/InvocationService.h"
#include "services/product/ImplServiceVlq_EleveTables_test.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai::impl_service_vlq_infos_brevet_eleve_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using objectdb::TypeOptionOperationTableau;
using ::testing::HasSubstr;
using I = mc::IServiceInfosBrevetEleve;
using B = as::TypeInfosBrevetEleve;
using E = as::TypeEvaluationCompetence;

mc::TypeEvaluationCompetence Contrat(E A) { return static_cast<mc::TypeEvaluationCompetence>(A); }

class InfosBrevetService : public ::testing::Test {
 protected:
  Cardinal Eleve(const core::String& ANom) {
    return Ligne(C.Base->XiEleve(), [&](as::TypeEleve& e) { e.Nom = ANom; });
  }
  Cardinal Creer(Cardinal AEleve, Cardinal AValidation = 0) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Service->Creer(AEleve, AValidation, n)));
    return n;
  }
  // A validation row, its references unchecked: the service only checks it exists.
  Cardinal Validation(Cardinal AService) {
    return Ligne(C.Base->XiRelationElevePilierDeCompetence(),
                 [&](as::TypeRelationElevePilierDeCompetence& v) { v.NumeroService = AService; });
  }
  B Row(Cardinal ANumero) { return T.Get(ANumero); }

  TCoteVlq C;
  // The students' tables stored first: the service declares its rows for remote calls.
  TRef<I> Service = (PersisterTablesEleve(C.Net, *C.Base), C.Creer<TServiceInfosBrevetEleve>(), mc::Acceder<I>(C.Liste));
  as::TXiInfosBrevetEleve& T = *C.Base->XiInfosBrevetEleve();
};

TEST_F(InfosBrevetService, CreationChecksTheStudentAndTheValidationAndStartsBlank) {
  const Cardinal e = Eleve(u"A"), v = Validation(0);
  const Cardinal n = Creer(e, v);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Row(n).NumeroEleve, e);
  EXPECT_EQ(Row(n).NumeroRelationElevePilier, v);
  EXPECT_EQ(Row(n).AvisBrevet, as::TypeAvisBrevet::Avis_NonRempli);
  EXPECT_EQ(Row(n).AttestationSocleCommun, E::TEC_NonRempli);
  EXPECT_EQ(Row(n).DateAttestationSocle, 0.0);
  EXPECT_EQ(T.NumeroArticleDEleveNumero(e), n);
  Cardinal x = 0;
  const Cardinal autre = Eleve(u"B");
  for (const auto& cas : {std::pair{0u, 0u}, {999u, 0u}, {autre, 999u}})
    EXPECT_NE(Message([&] { core::IgnorerResultat(Service->Creer(cas.first, cas.second, x), u"it raises"); }),
              "no exception")
        << cas.first << " " << cas.second;
  EXPECT_EQ(T.NombreArticles(), 1u);
}

// One row per student: the unique index holds over the service.
TEST_F(InfosBrevetService, ASecondCreationForAStudentIsRefusedAndTheFirstRowStays) {
  const Cardinal e = Eleve(u"A"), v = Validation(0);
  const Cardinal premier = Creer(e, v);
  Cardinal second = 0;
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Service->Creer(e, 0, second), u"it raises"); }),
              HasSubstr("existe d"));
  EXPECT_EQ(second, 0u);
  EXPECT_EQ(T.NombreArticles(), 1u);
  EXPECT_EQ(T.NumeroArticleDEleveNumero(e), premier);
  EXPECT_EQ(Row(premier).NumeroRelationElevePilier, v);
  // So does a whole record.
  B modele = Row(premier);
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(Service->CreerSurModele(reinterpret_cast<const mc::TypeInfosBrevetEleve&>(modele), second),
                                      u"it raises");
              }),
              HasSubstr("existe d"));
  EXPECT_EQ(T.NombreArticles(), 1u);
  modele.NumeroEleve = Eleve(u"B");
  modele.AvisBrevet = as::TypeAvisBrevet::Avis_Favorable;
  ASSERT_TRUE(core::essai::SansErreur(
      Service->CreerSurModele(reinterpret_cast<const mc::TypeInfosBrevetEleve&>(modele), second)));
  EXPECT_EQ(Row(second).AvisBrevet, as::TypeAvisBrevet::Avis_Favorable);
  EXPECT_NE(Row(second).Ident, Row(premier).Ident);
}

TEST_F(InfosBrevetService, EachSetterChangesItsOwnField) {
  const Cardinal n = Creer(Eleve(u"A")), v = Validation(0);
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierRelationElevePilier(n, v)));
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierEvaluationA2LangueRegionale(n, 3)));
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierAvisBrevet(n, static_cast<mc::TypeAvisBrevet>(2))));
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierAttestationSocleCommun(n, Contrat(E::TEC_Acquis))));
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierDateAttestationSocle(n, 45100.25)));
  const B r = Row(n);
  EXPECT_EQ(r.NumeroRelationElevePilier, v);
  EXPECT_EQ(r.EvaluationA2LangueRegionale, 3u);
  EXPECT_EQ(r.AvisBrevet, as::TypeAvisBrevet::Avis_Doit_Faire_Ses_Preuves);
  EXPECT_EQ(r.AttestationSocleCommun, E::TEC_Acquis);
  EXPECT_EQ(r.DateAttestationSocle, 45100.25);
  // A missing validation or row changes nothing.
  EXPECT_NE(Message([&] { core::IgnorerResultat(Service->ModifierRelationElevePilier(n, 999), u"it raises"); }),
            "no exception");
  EXPECT_EQ(Row(n).NumeroRelationElevePilier, v);
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierRelationElevePilier(n, 0)));
  EXPECT_EQ(Row(n).NumeroRelationElevePilier, 0u);
  for (const auto& appel : std::vector<std::function<TRef<core::IResultat>()>>{
           [&] { return Service->ModifierEvaluationA2LangueRegionale(999, 1); },
           [&] { return Service->ModifierAvisBrevet(999, static_cast<mc::TypeAvisBrevet>(1)); },
           [&] { return Service->ModifierAttestationSocleCommun(999, Contrat(E::TEC_Acquis)); },
           [&] { return Service->ModifierDateAttestationSocle(999, 1); },
           [&] { return Service->Supprimer(999); }, [&] { return Service->Supprimer(0); }})
    EXPECT_NE(Message([&] { core::IgnorerResultat(appel(), u"it raises"); }), "no exception");
}

TEST_F(InfosBrevetService, ArrayChangesGoOnPastAMissingRowUnderContinueAndStopThereUnderCancel) {
  const Cardinal a = Creer(Eleve(u"A")), b = Creer(Eleve(u"B"));
  const TRef<core::IResultat> r = Service->ModifierAttestationSocleCommunTableauInfosBrevet(
      {a, 999, b}, Contrat(E::TEC_NonAcquis), TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(Row(a).AttestationSocleCommun, E::TEC_NonAcquis);
  EXPECT_EQ(Row(b).AttestationSocleCommun, E::TEC_NonAcquis);
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(Service->ModifierDateAttestationSocleTableauInfosBrevet(
                                        {a, 999, b}, 45000, TypeOptionOperationTableau::OOT_AnnulerSiErreur),
                                    u"it raises");
            }),
            "no exception");
  EXPECT_EQ(Row(a).DateAttestationSocle, 45000.0);
  EXPECT_EQ(Row(b).DateAttestationSocle, 0.0);
  EXPECT_FALSE(Service->ModifierDateAttestationSocleTableauInfosBrevet({a, b}, 45001,
                                                                        TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  EXPECT_EQ(Row(b).DateAttestationSocle, 45001.0);
}

TEST_F(InfosBrevetService, DeletionTakesTheRowAndTheStudentGetsANewOne) {
  const Cardinal e = Eleve(u"A");
  const Cardinal n = Creer(e);
  ASSERT_TRUE(core::essai::SansErreur(Service->Supprimer(n)));
  EXPECT_EQ(T.NombreArticles(), 0u);
  EXPECT_EQ(T.NumeroArticleDEleveNumero(e), 0u);
  EXPECT_NE(Creer(e), 0u);
}

// A web server's list loaded from a database server's over the in-process loopback.
TEST(InfosBrevetADistance, CallsTravelAndChangeTheServerRowsOfTheSameIdents) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteVlq client, serveur;
  for (auto* cote : {&client, &serveur}) PersisterTablesEleve(cote->Net, *cote->Base);
  serveur.Creer<TServiceInfosBrevetEleve>();
  services::essai::TBouclage b;
  b.Relier(serveur, client);
  for (auto& l : b.Journal) ADD_FAILURE() << l;
  // The same student on both sides under one ident, at different article numbers.
  const Cardinal autre = Ligne(serveur.Base->XiEleve(), [](as::TypeEleve& e) { e.Nom = u"autre"; });
  Ligne(serveur.Base->XiInfosBrevetEleve(), [&](B& r) { r.NumeroEleve = autre; });
  Cardinal eleveClient = 0, eleveServeur = 0;
  for (auto* cote : {&client, &serveur}) {
    as::TypeEleve e;
    cote->Base->XiEleve()->InitialiserArticle(e);
    e.Ident = 77;
    e.Nom = u"Li";
    (cote == &client ? eleveClient : eleveServeur) = cote->Base->XiEleve()->CreerArticle(e);
  }
  ASSERT_NE(eleveClient, eleveServeur);
  // His brevet row on both sides under one ident too.
  Cardinal ligneClient = 0, ligne = 0;
  for (auto* cote : {&client, &serveur}) {
    B r;
    cote->Base->XiInfosBrevetEleve()->InitialiserArticle(r);
    r.Ident = 5;
    r.NumeroEleve = cote == &client ? eleveClient : eleveServeur;
    (cote == &client ? ligneClient : ligne) = cote->Base->XiInfosBrevetEleve()->CreerArticle(r);
  }
  ASSERT_NE(ligneClient, ligne);
  auto brevets = mc::Acceder<I>(client.Liste);
  ASSERT_EQ(dynamic_cast<TServiceInfosBrevetEleve*>(brevets.Get()), nullptr);  // the remote stub
  auto& table = *serveur.Base->XiInfosBrevetEleve();
  EXPECT_FALSE(brevets->ModifierAvisBrevet(ligneClient, static_cast<mc::TypeAvisBrevet>(1)));
  EXPECT_FALSE(brevets->ModifierDateAttestationSocleTableauInfosBrevet({ligneClient}, 45002,
                                                                        TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  EXPECT_EQ(table.Get(ligne).AvisBrevet, as::TypeAvisBrevet::Avis_Favorable);
  EXPECT_EQ(table.Get(ligne).DateAttestationSocle, 45002.0);
  // Nothing is broadcast here: the client's own row is as it was.
  EXPECT_EQ(client.Base->XiInfosBrevetEleve()->Get(ligneClient).AvisBrevet, as::TypeAvisBrevet::Avis_NonRempli);
  // The server refuses a second row of the student, and the refusal travels.
  Cardinal cree = 0;
  EXPECT_THAT(Message([&] { core::IgnorerResultat(brevets->Creer(eleveClient, 0, cree), u"it raises"); }),
              HasSubstr("existe d"));
  EXPECT_EQ(table.NombreArticles(), 2u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_infos_brevet_eleve_test
