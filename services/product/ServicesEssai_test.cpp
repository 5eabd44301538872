// The operation shapes, array operations, transactions and registrations of
// the two toy services, locally and across the in-process loopback.
#include "services/product/ServicesEssai_test.h"
#include "services/shared/Bouclage_test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "core/FormateurBinaire.h"
#include "core/Progression.h"
#include "serverlink/LienBouclage.h"
#include "serverlink/OrdreDeclencherException.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "serverlink/SerialisateursArticles.h"
#include "services/product/ExceptionFichierExistant.h"
#include "services/product/ResultatBaseVlq.h"
#include "services/shared/EnveloppesBooleennesServices.h"
#include "services/shared/ProxyServiceLocal.h"

namespace services::essai {
namespace {

using core::EResultat;
using core::EResultatAnnulation;
using core::IResultat;
using objectdb::IResultatOperationTableau;
using ::testing::HasSubstr;

TRef<IResultatOperationTableau> Partiel(const TRef<IResultat>& R) { return core::Interroger<IResultatOperationTableau>(R); }
TRef<IResultatOperationTableau> Partiel(const EResultat& E) {
  return Partiel(const_cast<EResultat&>(E).GetResultat());
}

class Services : public ::testing::Test {
 protected:
  void SetUp() override {
    C.CreerServices();
    Defaut = C.Acte(u"défaut", true);
    A1 = C.Acte(u"un");
    A2 = C.Acte(u"deux");
    A3 = C.Acte(u"trois");
  }
  bool Existe(Cardinal ANumero) const { return C.Base.Actes->Existe(ANumero); }
  String Libelle(Cardinal ANumero) const { return C.Base.Actes->Get(ANumero).Libelle; }

  TCoteEssai C;
  Cardinal Defaut = 0, A1 = 0, A2 = 0, A3 = 0;
};

TEST_F(Services, DeletingAnArrayWithABuiltInRowGoesOnOrStopsAsTheOptionSays) {
  auto r = C.Actes()->SupprimerTableau({A1, Defaut, A3}, O::OOT_ContinuerSiErreur);
  EXPECT_FALSE(Existe(A1));
  EXPECT_TRUE(Existe(Defaut));
  EXPECT_FALSE(Existe(A3));
  auto p = Partiel(r);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->GetEstUneErreur());
  EXPECT_EQ(p->GetNombreSucces(), 2);
  EXPECT_EQ(p->GetEchecs(), TCardinalDynArray{Defaut});
  ASSERT_EQ(p->NombreFils(), 1);
  EXPECT_EQ(p->Fils()[0]->GetMessage(), u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(p->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
}

TEST_F(Services, StoppingAtTheBuiltInRowRaisesThePartialResultAndLeavesTheRestUntried) {
  try {
    core::IgnorerResultat(C.Actes()->SupprimerTableau({A1, Defaut, A3}, O::OOT_AnnulerSiErreur), u"it raises");
    FAIL() << "no exception";
  } catch (const EResultatAnnulation&) {
    FAIL() << "raised as a cancellation";
  } catch (const EResultat& e) {
    auto p = Partiel(e);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetNombreSucces(), 1);
    EXPECT_EQ(p->GetEchecs(), TCardinalDynArray{Defaut});
  }
  EXPECT_FALSE(Existe(A1));
  EXPECT_TRUE(Existe(Defaut));
  EXPECT_TRUE(Existe(A3));
}

TEST_F(Services, EmptyArrayGivesNoResultUnlessSuccessesAreAskedFor) {
  EXPECT_FALSE(C.Actes()->SupprimerTableau({}, O::OOT_AnnulerSiErreur));
  EXPECT_FALSE(C.Actes()->SupprimerTableau({}, O::OOT_ContinuerSiErreur));
  auto p = Partiel(C.Actes()->SupprimerTableau({}, O::OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetNombreSucces(), 0);
  EXPECT_FALSE(p->GetEstUneErreur());
  EXPECT_FALSE(p->GetEstAnnulation());
  // All successful: nothing to report, except the count when asked.
  EXPECT_FALSE(C.ServiceActes().ModifierLibelleTableau({A1}, u"autre", O::OOT_ContinuerSiErreur));
  EXPECT_EQ(Partiel(C.ServiceActes().ModifierLibelleTableau({A2}, u"encore", O::OOT_ContinuerSiErreurRetourSucces))
                ->GetNombreSucces(),
            1);
}

TEST_F(Services, CancellationsWithoutErrorNeverStopTheLoopAndMakeACancellation) {
  for (auto option : {O::OOT_AnnulerSiErreur, O::OOT_ContinuerSiErreur}) {
    int appels = 0;
    auto r = shared::ModifierTableau(*C.Base.Actes, {A1, A2, A3}, option, [&](Cardinal) {
      ++appels;
      core::CreerRef<shared::TResultatBaseAnnulationTraitementSansErreur>()->DeclencherException();
    });
    EXPECT_EQ(appels, 3);
    auto p = Partiel(r);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->GetEstAnnulation());
    EXPECT_FALSE(p->GetEstUneErreur());
    EXPECT_EQ(p->GetNombreSucces(), 0);
    EXPECT_EQ(p->GetAnnulations(), (TCardinalDynArray{A1, A2, A3}));
    EXPECT_TRUE(p->GetEchecs().empty());
  }
}

TEST_F(Services, AUniqueIndexRefusalIsAFailureAndACancellation) {
  // Every element refused: both an error and a cancellation.
  auto p = Partiel(C.ServiceActes().ModifierLibelleTableau({A1, A3}, u"deux", O::OOT_ContinuerSiErreur));
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->GetEstUneErreur());
  EXPECT_TRUE(p->GetEstAnnulation());
  EXPECT_EQ(p->GetEchecs(), p->GetAnnulations());
  // Stopping at the first element: raised as a cancellation.
  EXPECT_THROW(core::IgnorerResultat(C.ServiceActes().ModifierLibelleTableau({A1}, u"deux", O::OOT_AnnulerSiErreur),
                                     u"it raises"),
               EResultatAnnulation);
  // After a success: a plain error.
  try {
    core::IgnorerResultat(C.ServiceActes().ModifierLibelleTableau({A1, A3}, u"un bis", O::OOT_AnnulerSiErreur),
                          u"it raises");
    FAIL() << "no exception";
  } catch (const EResultatAnnulation&) {
    FAIL() << "raised as a cancellation";
  } catch (const EResultat& e) {
    EXPECT_EQ(Partiel(e)->GetNombreSucces(), 1);
  }
  EXPECT_EQ(Libelle(A1), u"un bis");
  EXPECT_EQ(Libelle(A3), u"trois");
}

TEST_F(Services, AMissingNumberBetweenTwoValidOnesFailsAlone) {
  const Cardinal c1 = C.Communication(u"c1"), c2 = C.Communication(u"c2");
  const Cardinal personnel = C.Base.Personnels->CreerCS(*std::make_unique<TypeActeEssai>());
  auto p = Partiel(shared::ModifierTableau(*C.Base.Communications, {c1, 999, c2}, O::OOT_ContinuerSiErreur,
                                           [&](Cardinal n) { return C.Communications()->ModifierPersonnel(n, personnel); }));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetEchecs(), TCardinalDynArray{999});
  EXPECT_EQ(p->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
  for (Cardinal c : {c1, c2}) EXPECT_EQ(C.Base.Communications->Get(c).NumeroPersonnel, personnel);
  // Stopping at it: the first is changed, the third not tried.
  ASSERT_TRUE(core::essai::SansErreur(C.Communications()->ModifierPersonnel(c1, 0)));
  ASSERT_TRUE(core::essai::SansErreur(C.Communications()->ModifierPersonnel(c2, 0)));
  EXPECT_THROW(
      core::IgnorerResultat(
          shared::ModifierTableau(*C.Base.Communications, {c1, 999, c2}, O::OOT_AnnulerSiErreur,
                                  [&](Cardinal n) { return C.Communications()->ModifierPersonnel(n, personnel); }),
          u"it raises"),
      EResultat);
  EXPECT_EQ(C.Base.Communications->Get(c1).NumeroPersonnel, personnel);
  EXPECT_EQ(C.Base.Communications->Get(c2).NumeroPersonnel, 0u);
  auto q = Partiel(C.Communications()->SupprimerTableau({c1, 999, c2}, O::OOT_ContinuerSiErreur));
  ASSERT_TRUE(q);
  EXPECT_EQ(q->GetEchecs(), TCardinalDynArray{999});
  EXPECT_EQ(q->GetNombreSucces(), 2);
  EXPECT_EQ(C.Base.Communications->NombreArticles(), 0u);
  EXPECT_EQ(q->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
}

TEST_F(Services, OnlyTheSystemsExceptionsAreRecorded) {
  EXPECT_THROW(core::IgnorerResultat(
                   shared::ModifierTableau(*C.Base.Actes, {A1}, O::OOT_ContinuerSiErreur, [](Cardinal) { throw 7; }),
                   u"it raises"),
               int);
  // Only results, in the variant that says so.
  EXPECT_THROW(core::IgnorerResultat(
                   shared::OperationTableau(
                       shared::TypeResultatTableau::Modification, C.Base.Actes, {A1}, O::OOT_ContinuerSiErreur,
                       [](Cardinal) { throw std::runtime_error("disque"); }, shared::TypeExceptionsRetenues::Resultats),
                   u"it raises"),
               std::runtime_error);
  auto p = Partiel(shared::ModifierTableau(*C.Base.Actes, {A1}, O::OOT_ContinuerSiErreur,
                                           [](Cardinal) { throw std::runtime_error("disque plein"); }));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Fils()[0]->GetMessage(), u"disque plein");
  // A photo-file result is no error: counted as a success, kept as a sub-result.
  auto photo = Partiel(shared::ModifierTableau(*C.Base.Actes, {A1}, O::OOT_ContinuerSiErreur, [](Cardinal) {
    return TRef<IResultat>(core::CreerRef<product::TResultatErreurFichierPhoto>());
  }));
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->GetNombreSucces(), 1);
  EXPECT_FALSE(photo->GetEstUneErreur());
}

TEST_F(Services, DeletingAllWalksTheWholeTable) {
  C.Communication(u"a");
  C.Communication(u"b");
  EXPECT_FALSE(C.Communications()->SupprimerToutes(O::OOT_AnnulerSiErreur));
  EXPECT_EQ(C.Base.Communications->NombreArticles(), 0u);
}

TEST_F(Services, CommitOrRollbackFollowsTheResult) {
  using S = shared::TServicesBaseTransactionnel;
  S::CommitOuRollbackSelonResultat(nullptr, core::NouvelleErreur(u"x"));  // nothing to end
  struct Cas {
    TRef<IResultat> Resultat;
    bool Garde;
  };
  const Cas cas[] = {
      {nullptr, true},
      {TRef<IResultat>(core::CreerRef<shared::TResultatBaseAnnulationTraitementSansErreur>()), true},
      {TRef<IResultat>(core::NouvelleErreur(u"refus")), false},
      {TRef<IResultat>(core::CreerRef<shared::TResultatBaseDroitsInsuffisants>()), false},
  };
  int k = 0;
  for (const auto& c : cas) {
    auto t = C.ServiceActes().CreerTransaction(false);
    ASSERT_TRUE(t);
    const Cardinal n = C.Acte(u"essai" + String(1, char16_t(u'a' + k++)));
    S::CommitOuRollbackSelonResultat(t, c.Resultat);
    EXPECT_EQ(Existe(n), c.Garde) << k;
    EXPECT_FALSE(C.Net.EnTransaction());
  }
}

TEST_F(Services, ANestedCallWhoseCallerRaisesLeavesNoTrace) {
  const Cardinal c = C.Communication(u"c", A1);
  const Cardinal personnel = C.Base.Personnels->CreerCS(*std::make_unique<TypeActeEssai>());
  EXPECT_THROW(shared::EnTransaction(C.ServiceActes(),
                                     [&] {
                                       core::LeverSiErreur(C.Communications()->ModifierPersonnel(c, personnel));
                                       core::LeverSiErreur(C.Actes()->ModifierLibelle(A1, u"changé"));
                                       throw std::runtime_error("après");
                                     }),
               std::runtime_error);
  EXPECT_EQ(C.Base.Communications->Get(c).NumeroPersonnel, 0u);
  EXPECT_EQ(Libelle(A1), u"un");
  EXPECT_FALSE(C.Net.EnTransaction());
  // A deletion cascades to the rows that refer to it, in one transaction.
  EXPECT_FALSE(C.Actes()->Supprimer(A1));
  EXPECT_FALSE(C.Base.Communications->Existe(c));
  EXPECT_FALSE(Existe(A1));
}

TEST_F(Services, SingleRecordShapes) {
  const Cardinal c = C.Communication(u"c");
  const Cardinal ident = C.Base.Communications->Get(c).Ident;
  TypeCommunicationEssai autre;
  autre.Ident = ident + 100;
  autre.Libelle = u"neuf";
  EXPECT_FALSE(C.Communications()->Modifier(c, reinterpret_cast<const model::contracts::TypeCommunication&>(autre)));
  EXPECT_EQ(C.Base.Communications->Get(c).Ident, ident);
  EXPECT_EQ(C.Base.Communications->Get(c).Libelle, u"neuf");
  // A missing row, or a missing referenced row: raised, nothing written.
  EXPECT_THROW(core::IgnorerResultat(C.Communications()->ModifierPersonnel(999, 0), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(C.Communications()->ModifierPersonnel(c, 999), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(C.Base.Communications->Get(c).NumeroPersonnel, 0u);
  EXPECT_THROW(core::IgnorerResultat(C.Actes()->ModifierLibelle(999, u"x"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(C.Actes()->ModifierLibelle(Defaut, u"x"), u"it raises"), EResultat);
  EXPECT_EQ(Libelle(Defaut), u"défaut");
  Cardinal cree = 0;
  EXPECT_FALSE(C.Actes()->Creer(u"quatre", cree));
  EXPECT_EQ(Libelle(cree), u"quatre");
}

TEST_F(Services, RegistrationsAndMasks) {
  auto& p = *C.Liste.GetProxy(IServiceActeMedical::IID);
  EXPECT_EQ(p.GetVisibilite(), shared::kVisibiliteServeurWebEtClient2);
  EXPECT_EQ(C.Liste.GetProxy(IServiceCommunication::IID)->GetVisibilite(), shared::kVisibiliteServeurWeb);
  EXPECT_EQ(C.Liste.TableauProxies(2).size(), 1u);
  EXPECT_EQ(C.Liste.TableauProxies(8).size(), 2u);
  // A second construction replaces the first registration.
  auto* premier = &C.ServiceActes();
  shared::CreerService<TServiceActeEssai>(&C.Liste, &C.Base, &C.Net);
  EXPECT_NE(&C.ServiceActes(), premier);
  EXPECT_TRUE(C.ServiceActes().EstConstruit());
  // The travel declarations come from the schema.
  auto* auto_ = dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(C.Liste.GetProxy(IServiceActeMedical::IID).Get());
  ASSERT_NE(auto_, nullptr);
  auto* s = dynamic_cast<serverlink::TSerialisateurNumeroArticle*>(
      auto_->GetInfoMethode(u"Supprimer")->GetInfoParametreDeNom(u"ANumeroActeMedical")->Serialisateur());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Table(), C.Base.Actes);
}

// A service of a contract whose registration is kept when present, with a
// second, local-only interface.
class TServiceVilleEssai : public shared::TServiceMarvix {
 public:
  using shared::TServiceMarvix::TServiceMarvix;

 protected:
  void DefinirProxies() override {
    DefinirProxiesDuContrat(model::contracts::IServiceVille::IID, shared::kVisibiliteServeurWebEtClient2);
  }
};

TEST_F(Services, ARegisteredProxyIsKeptWhereTheSchemaSaysAndTheLocalInterfaceAdded) {
  const auto ville = model::contracts::IServiceVille::IID;
  // Without it, the declarations need the city tables this base lacks.
  try {
    shared::CreerService<TServiceVilleEssai>(&C.Liste, &C.Base, &C.Net);
    FAIL() << "no exception";
  } catch (const EResultat& e) {
    EXPECT_THAT(e.what(), HasSubstr("IServiceVille"));
    EXPECT_THAT(e.what(), HasSubstr("Ville est absente"));
  }
  EXPECT_FALSE(C.Liste.ProxyRecense(ville));
  auto publie = serverlink::CreerProxyAuto(ville);
  C.Liste.SetProxy(ville, TRef<objectdb::IProxyServiceInvocable>(publie));
  shared::CreerService<TServiceVilleEssai>(&C.Liste, &C.Base, &C.Net);
  EXPECT_EQ(C.Liste.GetProxy(ville).Get(), static_cast<objectdb::IProxyServiceInvocable*>(publie.Get()));
  auto locale = C.Liste.GetProxy(model::contracts::kGuidServiceVilleLocal);
  EXPECT_NE(dynamic_cast<shared::TProxyServiceLocal*>(locale.Get()), nullptr);
  EXPECT_EQ(locale->GetVisibilite(), shared::kVisibiliteLocale);
  EXPECT_TRUE(locale->GetServiceImpl());
  EXPECT_TRUE(C.Liste.TableauProxies(8).size() == 3u);  // the local one is never published
}

TEST_F(Services, ASimulationLocksTheLocalServicesIn) {
  C.Net.SetProxiesServicesLocaux(objectdb::PListeProxies(core::Creer<objectdb::TListeProxiesServicesInvocables>()));
  C.Net.SetProxiesServicesDistants(objectdb::PListeProxies(core::Creer<objectdb::TListeProxiesServicesInvocables>()));
  EXPECT_EQ(C.Base.ListeProxies(), C.Net.ProxiesServicesDistants());
  {
    auto t = C.ServiceActes().CreerTransactionSimulation();
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->GetPourSimulation());
    EXPECT_EQ(C.Base.ListeProxies(), C.Net.ProxiesServicesLocaux());
    t->Rollback();
  }
  EXPECT_EQ(C.Base.ListeProxies(), C.Net.ProxiesServicesDistants());
}

// ---- Boolean wrappers ----

TEST_F(Services, WrappersReportSuccessAsABoolean) {
  using shared::EnveloppeBooleenne;
  EXPECT_TRUE(EnveloppeBooleenne<IServiceActeMedical>(&C.Liste, [&](auto& s) { return s.ModifierLibelle(A1, u"x"); }));
  EXPECT_FALSE(EnveloppeBooleenne<IServiceActeMedical>(&C.Liste, [&](auto& s) { return s.ModifierLibelle(999, u"y"); }));
  EXPECT_FALSE(EnveloppeBooleenne<IServiceActeMedical>(&C.Liste, [&](auto&) { return TRef<IResultat>(core::NouvelleErreur(u"e")); }));
  EXPECT_FALSE(EnveloppeBooleenne<IServiceActeMedical>(nullptr, [&](auto&) { return TRef<IResultat>(); }));
  EXPECT_FALSE(EnveloppeBooleenne<model::contracts::IServiceVille>(&C.Liste, [&](auto&) { return TRef<IResultat>(); }));
  EXPECT_FALSE(EnveloppeBooleenne<IServiceActeMedical>(&C.Liste, [](auto&) -> TRef<IResultat> { throw 3; }));
  int appels = 0;
  EXPECT_TRUE(shared::EnveloppeTableau<IServiceActeMedical>(&C.Liste, {}, [&](auto&, auto&, auto) {
    ++appels;
    return TRef<IResultat>();
  }));
  EXPECT_EQ(appels, 0);
  O vue = O::OOT_AnnulerSiErreur;
  EXPECT_FALSE(shared::EnveloppeTableau<IServiceActeMedical>(&C.Liste, {A2, Defaut}, [&](auto& s, auto& t, auto o) {
    vue = o;
    return s.SupprimerTableau(t, o);
  }));
  EXPECT_EQ(vue, O::OOT_ContinuerSiErreur);
  EXPECT_FALSE(Existe(A2));
}

TEST_F(Services, CreateWrapperPositionsOnTheNewRowOnlyOnSuccess) {
  auto& table = *C.Base.Actes;
  ASSERT_TRUE(table.AccederParNumero(A3));
  auto creer = [&](const String& ALibelle) {
    return shared::EnveloppeCreation<IServiceActeMedical>(&C.Liste, table,
                                                          [&](auto& s, Cardinal& n) { return s.Creer(ALibelle, n); });
  };
  EXPECT_FALSE(creer(u"un"));  // refused by the index
  EXPECT_EQ(table.NumArticleCourant, A3);
  EXPECT_TRUE(creer(u"cinq"));
  EXPECT_NE(table.NumArticleCourant, A3);
  EXPECT_EQ(table.ArticleCourant.Libelle, u"cinq");
  EXPECT_TRUE(shared::EnveloppeCourant<IServiceActeMedical>(&C.Liste, table,
                                                            [](auto& s, Cardinal n) { return s.ModifierLibelle(n, u"six"); }));
  EXPECT_EQ(Libelle(table.NumArticleCourant), u"six");
}

TEST_F(Services, LongWrappersShowTheWaitingTextWhateverHappens) {
  std::vector<String> vus;
  core::InstallerFabriqueProgression([&](const String& ATitre, const core::TKxPatienceOptions& AOptions) {
    vus.push_back(ATitre);
    return TRef<core::IProgression>(core::CreerRef<core::TKxMerePatienceSansEcran>(ATitre, AOptions));
  });
  EXPECT_FALSE(shared::AvecAttente([&] {
    return shared::EnveloppeBooleenne<IServiceActeMedical>(&C.Liste, [](auto&) -> TRef<IResultat> { throw 1; });
  }));
  core::InstallerFabriqueProgression(nullptr);
  EXPECT_EQ(vus, std::vector<String>{u"Traitement des données en cours"});
  core::TypeLoginCrypte login{};
  EXPECT_EQ(shared::ArgumentContrat(login), core::LoginCrypteVersHexa(login));
}

// ---- across the loopback ----

class ServicesADistance : public ::testing::Test {
 protected:
  void SetUp() override {
    serverlink::DeclarerClassesProxies();
    serverlink::DeclarerOrdresLien();
    // The same rows on both sides, under other numbers on the server.
    Serveur.Acte(u"en plus");
    for (auto* c : {&Client, &Serveur}) {
      c->Base.Actes->SetCompteurIdent(40);
      c->Acte(u"défaut", true);
      c->Acte(u"un");
      c->Acte(u"deux");
    }
    Serveur.CreerServices();
    B.Relier(Serveur, Client);
  }
  TRef<objectdb::IInvocateurService> Invocateur() { return B.Invocateur(); }
  Cardinal Numero(TCoteEssai& ACote, const String& ALibelle) {
    for (Cardinal n : ACote.Base.Actes->NumerosArticles())
      if (ACote.Base.Actes->Get(n).Libelle == ALibelle) return n;
    return 0;
  }

  TCoteEssai Client, Serveur;
  TBouclage B;
  std::vector<std::string>& Journal = B.Journal;
};

TEST_F(ServicesADistance, ADeletionPartialResultComesBackAsItselfInTheCallersNumbers) {
  EXPECT_TRUE(Journal.empty()) << Journal.front();
  const Cardinal defaut = Numero(Client, u"défaut"), un = Numero(Client, u"un");
  ASSERT_NE(defaut, Numero(Serveur, u"défaut"));
  auto r = Client.Actes()->SupprimerTableau({un, defaut}, O::OOT_ContinuerSiErreur);
  EXPECT_EQ(Numero(Serveur, u"un"), 0u);  // deleted there
  auto* partiel = dynamic_cast<shared::TResultatBaseSuppressionTableauPartielle*>(r.Get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->GetNombreSucces(), 1);
  EXPECT_EQ(partiel->GetEchecs(), TCardinalDynArray{defaut});
  EXPECT_TRUE(partiel->GetAnnulations().empty());
  EXPECT_EQ(partiel->TableXi(), Client.Base.Actes);
  // Its stored form ends with the table's stored name, the success count,
  // the one failure's ident and no cancellation.
  core::TBinaryFormatter f;
  partiel->SerialiserTout(&f, core::TFSComplet::Format());
  const auto octets = static_cast<core::TMemoryStream*>(f.Stream())->Donnees();
  std::vector<uint8_t> fin = {11, 0, 0, 0};
  for (char c : std::string("ActeMedical")) fin.push_back(static_cast<uint8_t>(c));
  for (int o : {1, 0, 0, 0, 1, 0, 0, 0, 41, 0, 0, 0, 0, 0, 0, 0}) fin.push_back(static_cast<uint8_t>(o));
  ASSERT_GE(octets.size(), fin.size());
  EXPECT_EQ(std::vector<uint8_t>(octets.end() - static_cast<long>(fin.size()), octets.end()), fin);
}

TEST_F(ServicesADistance, ALocalOnlyProxyRefusesRemoteCallsAndNothingRuns) {
  const core::TGUID guid = core::GuidDe("{5D1A36E2-7E0B-4C55-A1E7-6F2B9C8D4E13}");
  auto locale = core::CreerRef<shared::TProxyServiceLocal>();
  locale->SetServiceImpl(Serveur.Liste.GetProxy(IServiceActeMedical::IID)->GetServiceImpl());
  Serveur.Liste.SetProxy(guid, TRef<objectdb::IProxyServiceInvocable>(locale));
  const Cardinal avant = Serveur.Base.Actes->NombreArticles();
  core::TMemoryStream donnees;
  try {
    Invocateur()->Invoquer(guid, 6, donnees, 0);
    FAIL() << "no exception";
  } catch (const serverlink::EExceptionDistante& e) {
    EXPECT_THAT(e.what(), HasSubstr("L'invocation à distance n'est pas autorisée pour ce type de service"));
  }
  EXPECT_EQ(Serveur.Base.Actes->NombreArticles(), avant);
}

TEST_F(ServicesADistance, AProductServiceIsPublishedToTheWebServerOnly) {
  EXPECT_TRUE(Client.Liste.ProxyRecense(IServiceCommunication::IID));
  objectdb::TListeProxiesServicesInvocables autre(false);
  serverlink::ChargerProxies(autre, B.Invocateur(2));
  EXPECT_TRUE(autre.ProxyRecense(IServiceActeMedical::IID));
  EXPECT_FALSE(autre.ProxyRecense(IServiceCommunication::IID));
}

}  // namespace
}  // namespace services::essai

namespace services::product {
namespace {

using core::TRef;

TEST(ResultatBaseVlq, MessagesFlagsAndTheExistingFileException) {
  struct Cas {
    TRef<core::IResultat> Resultat;
    const char16_t* Message;
    bool Erreur;
  };
  auto r = [](auto p) { return TRef<core::IResultat>(static_cast<core::IResultat*>(p.Get())); };
  const Cas cas[] = {
      {r(core::CreerRef<TResultatBaseLoginDejaUtilise>()), u"Cet identifiant est déjà utilisé !", true},
      {r(core::CreerRef<TResultatErreurFichierPhoto>()), u"Erreur lors de la manipulation d'un fichier photo", false},
      {r(core::CreerRef<TResultatCourrierModeleOriginalInexistant>()),
       u"Le modèle original de la lettre type n'existe pas sur le disque.", true},
      {r(core::CreerRef<TResultatErreurFichierCourrier>()), u"Erreur lors de la manipulation d'un fichier courrier", true},
      {r(core::CreerRef<TResultatErreurLogiqueMetier>()), u"Erreur logique metier", true},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.Resultat->GetMessage(), c.Message);
    EXPECT_EQ(c.Resultat->GetEstUneErreur(), c.Erreur);
    EXPECT_FALSE(c.Resultat->GetEstAnnulation());
  }
  TExceptionFichierExistant e(u"existe", 45000.5);
  core::TBinaryFormatter f;
  e.SerialiserTout(&f, core::TFSComplet::Format());
  f.Stream()->SetPosition(0);
  TExceptionFichierExistant lu;
  lu.DeserialiserTout(&f, core::TFSComplet::Format());
  EXPECT_EQ(lu.Message(), u"existe");
  EXPECT_EQ(lu.FDateFichier, 45000.5);
}

}  // namespace
}  // namespace services::product
