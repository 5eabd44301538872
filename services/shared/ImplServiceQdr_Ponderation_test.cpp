// The weightings' and the subject groupings' services: the zero-denominator
// rule, the built-in weightings, the array change that counts only its
// failures, the groupings' labels, and a grouping's deletion that detaches
// its teaching services through a fake of their service, all or nothing;
// then one call of each across the in-process loopback.
#include "services/shared/ImplServiceQdr_Ponderation.h"
#include "services/shared/ImplServiceQdr_SurMatiere.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/DescripteursContrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Ponderation.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/ResultatOperationTableau.h"
#include "serverlink/InvocationService.h"
#include "serverlink/OrdreDeclencherException.h"
#include "services/shared/Bouclage_test.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai::impl_service_qdr_ponderation_test {
namespace {

namespace as = model::assessment;
namespace sh = model::shared;
using core::Cardinal;
using core::String;
using core::TCardinalDynArray;
using model::queries::essai::Ligne;
using objectdb::TypeOptionOperationTableau;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kModificationImpossible = "Modification impossible";
constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

// A product base with both services and the tables their proxies name stored.
struct TCotePonderations {
  TCotePonderations() {
    Net.SetBaseXi(Base.get());
    Persister(Net, Base.get(), Base->XiPonderation(), u"Ponderation");
    Persister(Net, Base.get(), Base->XiSurMatiere(), u"SurMatiere");
    Persister(Net, Base.get(), Base->XiService(), u"Service");
    CreerService<TServicePonderation>(&Liste, Base.get(), &Net);
    CreerService<TServiceSurMatiere>(&Liste, Base.get(), &Net);
  }
  ~TCotePonderations() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  sh::TXiPonderation& Ponderations() const { return *Base->XiPonderation(); }
  sh::TXiSurMatiere& SurMatieres() const { return *Base->XiSurMatiere(); }
  core::TRef<mc::IServicePonderation> SP() { return mc::Acceder<mc::IServicePonderation>(Liste); }
  core::TRef<mc::IServiceSurMatiere> SS() { return mc::Acceder<mc::IServiceSurMatiere>(Liste); }
  Cardinal Ponderation(double ANumerateur, double ADenominateur) {
    Cardinal n = 0;
    SP()->Creer(ANumerateur, ADenominateur, false, n);
    EXPECT_NE(n, 0u);
    return n;
  }
  Cardinal SurMatiere(const String& ALibelle) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(SS()->Creer(ALibelle, n)));
    return n;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
};

class Ponderations : public ::testing::Test {
 protected:
  sh::TypePonderation Lue(Cardinal ANumero) const { return C.Ponderations().Get(ANumero); }
  TCotePonderations C;
};

TEST_F(Ponderations, AZeroDenominatorIsCreatedButBlocksTheNumeratorUntilAnotherIsGiven) {
  const Cardinal n = C.Ponderation(3, 0);
  EXPECT_EQ(Lue(n).Denominateur, 0.0);
  EXPECT_EQ(C.Ponderations().Valeur(n), 0.0);
  EXPECT_THAT(Message([&] { C.SP()->ModifierNumerateur(n, 4); }), HasSubstr(kModificationImpossible));
  EXPECT_EQ(Lue(n).Numerateur, 3.0);
  // Giving a zero denominator fails whatever the row holds, and leaves it.
  EXPECT_THAT(Message([&] { C.SP()->ModifierDenominateur(n, 0); }), HasSubstr(kModificationImpossible));
  EXPECT_THAT(Message([&] { C.SP()->ModifierNumerateurDenominateur(n, 4, 0); }), HasSubstr(kModificationImpossible));
  EXPECT_EQ(Lue(n).Numerateur, 3.0);
  EXPECT_EQ(Lue(n).Denominateur, 0.0);

  C.SP()->ModifierDenominateur(n, 2);
  EXPECT_EQ(Lue(n).Denominateur, 2.0);
  C.SP()->ModifierNumerateur(n, 4);
  EXPECT_EQ(Lue(n).Numerateur, 4.0);
  EXPECT_THAT(Message([&] { C.SP()->ModifierDenominateur(n, 0); }), HasSubstr(kModificationImpossible));
  EXPECT_EQ(Lue(n).Denominateur, 2.0);

  const Cardinal autre = C.Ponderation(5, 0);
  C.SP()->ModifierNumerateurDenominateur(autre, 7, 4);
  EXPECT_EQ(Lue(autre).Numerateur, 7.0);
  EXPECT_EQ(Lue(autre).Denominateur, 4.0);
  C.SP()->ModifierNumerateur(autre, 9);
  EXPECT_EQ(Lue(autre).Numerateur, 9.0);
}

TEST_F(Ponderations, TheNeutralWeightingStaysAndTheOtherBuiltInOnesOnlyChange) {
  const Cardinal neutre = C.Ponderation(1, 1), quart = C.Ponderation(1.25, 1), libre = C.Ponderation(3, 2);
  C.Ponderations().SetNumeroPonderationNeutre(neutre);
  C.Ponderations().AjouterPreExistants(quart);

  EXPECT_EQ(Message([&] { C.SP()->Supprimer(neutre); }), kArticleParDefaut);
  EXPECT_EQ(Message([&] { C.SP()->ModifierNumerateur(neutre, 2); }), kArticleParDefaut);
  EXPECT_EQ(Message([&] { C.SP()->ModifierNumerateurDenominateur(neutre, 2, 1); }), kArticleParDefaut);
  EXPECT_EQ(Lue(neutre).Numerateur, 1.0);
  EXPECT_EQ(Message([&] { C.SP()->Supprimer(quart); }), kArticleParDefaut);
  C.SP()->ModifierNumerateur(quart, 1.3);
  EXPECT_EQ(Lue(quart).Numerateur, 1.3);
  // The import's mark needs no modifiability.
  C.SP()->ModifierDepuisSTSWEB(neutre, true);
  EXPECT_TRUE(Lue(neutre).DepuisSTSWEB);

  C.SP()->Supprimer(libre);
  EXPECT_FALSE(C.Ponderations().Existe(libre));
  EXPECT_TRUE(C.Ponderations().Existe(neutre));
  EXPECT_TRUE(C.Ponderations().Existe(quart));
  EXPECT_ANY_THROW(C.SP()->Supprimer(libre));
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(Ponderations, APairWithinTheToleranceOfAnotherIsRefusedAndNothingChanges) {
  const Cardinal un = C.Ponderation(1, 1), deux = C.Ponderation(2, 1);
  Cardinal n = 0;
  EXPECT_ANY_THROW(C.SP()->Creer(1.0000000000001, 1, false, n));
  EXPECT_EQ(C.Ponderations().NombreArticles(), 2u);
  EXPECT_ANY_THROW(C.SP()->ModifierNumerateur(deux, 1.0000000000001));
  EXPECT_EQ(Lue(deux).Numerateur, 2.0);
  // Another pair of the same ratio is another row.
  const Cardinal demi = C.Ponderation(1, 2), deuxQuarts = C.Ponderation(2, 4);
  EXPECT_NE(demi, deuxQuarts);
  EXPECT_EQ(C.Ponderations().NumeroArticleDeNumerateurEtDenominateur(1, 1), un);
}

TEST_F(Ponderations, TheModelRecordIsWrittenAsGiven) {
  sh::TypePonderation p;
  C.Ponderations().InitialiserArticle(p);
  p.Numerateur = 1.5;
  p.Denominateur = 1;
  p.DepuisSTSWEB = true;
  Cardinal n = 0;
  C.SP()->CreerSurModele(ContratDe<mc::TypePonderation>(p), n);
  EXPECT_EQ(Lue(n).Numerateur, 1.5);
  EXPECT_TRUE(Lue(n).DepuisSTSWEB);
}

TEST_F(Ponderations, TheImportMarkArrayRecordsOnlyItsFailures) {
  const Cardinal a = C.Ponderation(1, 1), b = C.Ponderation(2, 1);
  const Cardinal absent = b + 20;
  auto r = C.SP()->ModifierDepuisSTSWEBTableau({a, absent, b}, true,
                                              TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
  auto p = core::Interroger<objectdb::IResultatOperationTableau>(r);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetEchecs(), TCardinalDynArray{absent});
  EXPECT_EQ(p->GetNombreSucces(), 0) << "the single operation returns nothing";
  EXPECT_TRUE(Lue(a).DepuisSTSWEB);
  EXPECT_TRUE(Lue(b).DepuisSTSWEB);
  // Stopping at the missing one: the first changed, the last not tried.
  EXPECT_ANY_THROW(core::IgnorerResultat(
      C.SP()->ModifierDepuisSTSWEBTableau({a, absent, b}, false, TypeOptionOperationTableau::OOT_AnnulerSiErreur),
      u"it raises"));
  EXPECT_FALSE(Lue(a).DepuisSTSWEB);
  EXPECT_TRUE(Lue(b).DepuisSTSWEB);
  EXPECT_FALSE(C.SP()->ModifierDepuisSTSWEBTableau({a, b}, true, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
}

class SurMatieres : public ::testing::Test {
 protected:
  Cardinal Service(Cardinal ASurMatiere) {
    return Ligne(C.Base->XiService(), [&](as::TypeService& s) {
      s.NumeroMatiere = ++Matieres;
      s.NumeroSurMatiere = ASurMatiere;
    });
  }
  Cardinal SurMatiereDe(Cardinal AService) const { return C.Base->XiService()->Get(AService).NumeroSurMatiere; }
  // The teaching services' fake sets the grouping it is given, as the real one;
  // the service ARefus refuses.
  void DetachementParLeFaux(Cardinal ARefus = 0) {
    auto* t = C.Base->XiService();
    Faux.Recenser<mc::IServiceService>().Reaction = [t, ARefus](const std::string& AOp, void* const* A) {
      if (AOp != "ModifierSurMatiere") return;
      const Cardinal n = *static_cast<const Cardinal*>(A[1]);
      if (n == ARefus) throw std::runtime_error("refused");
      auto s = t->Get(n);
      s.NumeroSurMatiere = *static_cast<const Cardinal*>(A[2]);
      t->ModifierCS(n, s);
    };
  }
  TCotePonderations C;
  TFauxServices Faux{C.Liste};
  Cardinal Matieres = 0;
};

TEST_F(SurMatieres, LabelsAreCutTo12AndUniqueWhateverTheirCase) {
  const Cardinal a = C.SurMatiere(u"Sciences experimentales");
  EXPECT_EQ(String(C.SurMatieres().Get(a).Libelle), u"Sciences exp");
  Cardinal b = 0;
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SS()->Creer(u"SCIENCES EXP", b), u"it raises"));
  EXPECT_EQ(C.SurMatieres().NombreArticles(), 1u);
  const Cardinal lettres = C.SurMatiere(u"Lettres");
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SS()->ModifierLibelle(lettres, u"sciences exp"), u"it raises"));
  EXPECT_EQ(String(C.SurMatieres().Get(lettres).Libelle), u"Lettres");
  EXPECT_TRUE(core::essai::SansErreur(C.SS()->ModifierLibelle(lettres, u"Langues et lettres")));
  EXPECT_EQ(String(C.SurMatieres().Get(lettres).Libelle), u"Langues et l");
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SS()->ModifierLibelle(lettres + 9, u"X"), u"it raises"));
}

TEST_F(SurMatieres, DeletingAGroupingDetachesItsServicesWhichStay) {
  const Cardinal g = C.SurMatiere(u"Sciences"), autre = C.SurMatiere(u"Lettres");
  const Cardinal s1 = Service(g), s2 = Service(g), s3 = Service(autre);
  DetachementParLeFaux();
  EXPECT_TRUE(core::essai::SansErreur(C.SS()->Supprimer(g)));
  EXPECT_THAT(Faux.Journal, ElementsAre("Service.ModifierSurMatiere(" + std::to_string(s1) + ",0)",
                                        "Service.ModifierSurMatiere(" + std::to_string(s2) + ",0)"));
  EXPECT_FALSE(C.SurMatieres().Existe(g));
  for (const Cardinal s : {s1, s2}) {
    ASSERT_TRUE(C.Base->XiService()->Existe(s));
    EXPECT_EQ(SurMatiereDe(s), 0u);
  }
  EXPECT_EQ(SurMatiereDe(s3), autre);
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SS()->Supprimer(g), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SS()->Supprimer(0), u"it raises"));
}

TEST_F(SurMatieres, AServiceThatRefusesKeepsTheGroupingAndEveryService) {
  const Cardinal g = C.SurMatiere(u"Sciences");
  const Cardinal s1 = Service(g), s2 = Service(g);
  DetachementParLeFaux(s2);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(C.SS()->Supprimer(g), u"it raises"); }), HasSubstr("refused"));
  EXPECT_TRUE(C.SurMatieres().Existe(g));
  EXPECT_EQ(SurMatiereDe(s1), g) << "the first detachment is rolled back";
  EXPECT_EQ(SurMatiereDe(s2), g);
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(SurMatieres, AnUnusedGroupingNeedsNoServiceAndTheArrayGoesOnPastAMissingOne) {
  const Cardinal a = C.SurMatiere(u"A"), b = C.SurMatiere(u"B");
  auto r = C.SS()->SupprimerTableau({a, b + 5, b}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  auto p = core::Interroger<objectdb::IResultatOperationTableau>(r);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetEchecs(), TCardinalDynArray{b + 5});
  EXPECT_EQ(p->GetNombreSucces(), 2);
  EXPECT_EQ(C.SurMatieres().NombreArticles(), 0u);
  EXPECT_THAT(Faux.Journal, IsEmpty());
}

TEST(PonderationsRegistre, BothServicesAreMadeByTheRegistryAndNoLongerReportedWaiting) {
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  const String rapport = RapportRegistre(ServicesLocauxQdr());
  const String attente = rapport.substr(rapport.find(u"\nen attente : "));
  for (const char16_t* c : {u"TServicePonderation", u"TServiceSurMatiere"}) {
    EXPECT_NE(std::find(crees.begin(), crees.end(), String(c)), crees.end());
    EXPECT_EQ(attente.find(c), String::npos);
  }
  // The remote method numbers: the operations in the contract's order, after the three of IInterface.
  const auto& ponderation = *mc::DescripteurDe(mc::IServicePonderation::IID);
  const char* operations[] = {"CreerSurModele",       "Creer",
                              "ModifierNumerateur",   "ModifierDenominateur",
                              "ModifierDepuisSTSWEB", "ModifierDepuisSTSWEBTableau",
                              "ModifierNumerateurDenominateur", "Supprimer"};
  for (size_t k = 0; k < std::size(operations); ++k) EXPECT_STREQ(ponderation.Slots()[k + 3].Nom, operations[k]);
}

// A web server's list loaded from a database server's over the in-process
// loopback: the rows travel as idents, under other numbers on each side.
TEST(PonderationsADistance, OneCallOfEachServiceChangesTheServersRowOfTheSameIdent) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCotePonderations client, serveur;
  services::essai::TBouclage b;
  b.Relier(serveur, client);
  for (auto& l : b.Journal) ADD_FAILURE() << l;
  serveur.Ponderation(9, 1);  // the server's numbers move past the client's
  serveur.SurMatiere(u"Décalage");
  Cardinal ponderations[2], surMatieres[2];
  for (auto* cote : {&client, &serveur}) {
    ponderations[cote == &serveur] = Ligne(&cote->Ponderations(), [](sh::TypePonderation& p) {
      p.Ident = 700;
      p.Numerateur = 3;
      p.Denominateur = 2;
    });
    surMatieres[cote == &serveur] = Ligne(&cote->SurMatieres(), [](sh::TypeSurMatiere& s) {
      s.Ident = 800;
      s.Libelle = u"Commune";
    });
  }
  ASSERT_NE(ponderations[0], ponderations[1]);
  ASSERT_NE(surMatieres[0], surMatieres[1]);

  auto ponderation = mc::Acceder<mc::IServicePonderation>(client.Liste);
  ASSERT_EQ(dynamic_cast<TServicePonderation*>(ponderation.Get()), nullptr) << "the remote stub";
  ponderation->ModifierNumerateurDenominateur(ponderations[0], 5, 4);
  EXPECT_EQ(serveur.Ponderations().Get(ponderations[1]).Numerateur, 5.0);
  EXPECT_EQ(serveur.Ponderations().Get(ponderations[1]).Denominateur, 4.0);
  // The server's refusal comes back as the same error.
  EXPECT_THAT(Message([&] { ponderation->ModifierDenominateur(ponderations[0], 0); }),
              HasSubstr(kModificationImpossible));
  EXPECT_EQ(serveur.Ponderations().Get(ponderations[1]).Denominateur, 4.0);

  auto surMatiere = mc::Acceder<mc::IServiceSurMatiere>(client.Liste);
  ASSERT_EQ(dynamic_cast<TServiceSurMatiere*>(surMatiere.Get()), nullptr);
  EXPECT_TRUE(core::essai::SansErreur(surMatiere->ModifierLibelle(surMatieres[0], u"Renommée")));
  EXPECT_EQ(String(serveur.SurMatieres().Get(surMatieres[1]).Libelle), u"Renommée");
  EXPECT_EQ(String(client.SurMatieres().Get(surMatieres[0]).Libelle), u"Commune") << "the server's change only";
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_ponderation_test
