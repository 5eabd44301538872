// Towns, zones, internship subjects and page statistics: the creation
// rules, the deletions' cascades (through fakes that change the rows as the
// real services would), the town's local-only interface and its
// registration beside a proxy already listed.
#include "core/EssaiResultat_test.h"
#include "core/Flux.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_StatsPageInternet.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "model/shared/TableQdr_Ville.h"
#include "model/shared/TableQdr_Zone.h"
#include "model/shared/Type_GenreOngletInternet.h"
#include "serverlink/InvocationService.h"
#include "services/shared/EssaiListes_test.h"
#include "services/shared/ProxyServiceLocal.h"
#include "webserver/PublicationServeurHttp.h"

namespace services::shared::essai::impl_service_qdr_ville_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using model::shared::TypeOrigineCreationZone;
using OOT = objectdb::TypeOptionOperationTableau;
namespace sl = model::schoollife;

TEST_F(TEssaiListes, ATownNeedsANameOnlyWhenCreated) {
  Cardinal v = 0;
  EXPECT_THAT(Message([&] { Villes->Creer(u"", 0, v); }), HasSubstr("Modification impossible"));
  sh::TypeVille modele;
  EXPECT_THAT(Message([&] { Villes->CreerSurModele(Contrat<mc::TypeVille>(modele), v); }),
              HasSubstr("Modification impossible"));
  EXPECT_EQ(Base->XiVille()->NombreArticles(), 0u);
  const Cardinal dep = Ligne(Base->XiDepartement(), [](sh::TypeDepartement& d) { d.Code = u"069"; });
  Villes->Creer(u"LYON", dep, v);
  EXPECT_EQ(Base->XiVille()->Get(v).NumeroDepartement, dep);
  Villes->ModifierLibelle(v, u"");
  EXPECT_EQ(Base->XiVille()->Get(v).Libelle, u"");
  Villes->ModifierCodeCommuneInsee(v, u"69123");
  Villes->ModifierDepartement(v, 0);
  EXPECT_EQ(Base->XiVille()->Get(v).CodeCommuneInsee, u"69123");
  EXPECT_EQ(Base->XiVille()->Get(v).NumeroDepartement, 0u);
}

TEST_F(TEssaiListes, DeletingATownDetachesItsContactRowsOrChangesNothing) {
  Cardinal lyon = 0, bron = 0;
  Villes->Creer(u"LYON", 0, lyon);
  Villes->Creer(u"BRON", 0, bron);
  const auto adresse = [&](Cardinal AVille) {
    return Ligne(Base->XiCoordonnees(), [&](sh::TypeCoordonnees& c) { c.NumeroVille = AVille; });
  };
  const Cardinal a = adresse(lyon), b = adresse(bron), c = adresse(lyon);
  const Cardinal enfant = Eleve([](as::TypeEleve&) {});
  Faux.Recenser<mc::IServiceCoordonnees>().Reaction = Affecter(Base->XiCoordonnees(), &sh::TypeCoordonnees::NumeroVille, c);
  EXPECT_ANY_THROW(Villes->Supprimer(lyon));
  EXPECT_TRUE(Base->XiVille()->Existe(lyon));
  EXPECT_EQ(Base->XiCoordonnees()->Get(a).NumeroVille, lyon);
  Faux.Recenser<mc::IServiceCoordonnees>().Reaction = Affecter(Base->XiCoordonnees(), &sh::TypeCoordonnees::NumeroVille);
  Faux.Journal.clear();
  Villes->Supprimer(lyon);
  EXPECT_THAT(Faux.Journal, ElementsAre("Coordonnees.ModifierNumeroVilleTableau([" + N(a) + "," + N(c) + "],0,_)"));
  EXPECT_EQ(Base->XiCoordonnees()->Get(a).NumeroVille, 0u);
  EXPECT_EQ(Base->XiCoordonnees()->Get(b).NumeroVille, bron);
  EXPECT_FALSE(Base->XiVille()->Existe(lyon));
  EXPECT_TRUE(Base->XiEleve()->Existe(enfant));
}

TEST_F(TEssaiListes, TheTownCountsTellWhoLivesThere) {
  Cardinal lyon = 0;
  Villes->Creer(u"LYON", 0, lyon);
  const Cardinal adresse = Ligne(Base->XiCoordonnees(), [&](sh::TypeCoordonnees& c) { c.NumeroVille = lyon; });
  Parent([&](sh::TypeResponsable& r) {
    r.Nom = Nom(u"PARENT");
    r.NumeroCoordonnees = adresse;
  });
  Professeur([&](sh::TypeProfesseur& p) { p.NumeroCoordonnees = adresse; });
  Cardinal c[9];
  for (Cardinal& x : c) x = 77;
  auto locale = mc::Acceder<IServiceVilleLocal>(Liste);
  const bool supprimable = locale->CompterReferencesVille(lyon, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
  EXPECT_THAT(c, ElementsAre(0u, 0u, 0u, 0u, 1u, 1u, 0u, 0u, 0u));
  EXPECT_EQ(supprimable, Base->XiVille()->EstSupprimable(lyon));
}

TEST_F(TEssaiListes, TheTownsLocalInterfaceAnswersNoRemoteCall) {
  auto proxy = Liste.GetProxy(IServiceVilleLocal::IID);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetVisibilite(), 0x80000000u);
  ASSERT_TRUE(dynamic_cast<TProxyServiceLocal*>(proxy.Get()));
  core::TMemoryStream flux;
  EXPECT_THAT(Message([&] { proxy->InvoquerLocalement(1, nullptr, flux); }),
              HasSubstr("L'invocation à distance n'est pas autorisée pour ce type de service"));
  EXPECT_EQ(Liste.GetProxy(mc::IServiceVille::IID)->GetVisibilite(), 10u);
}

TEST_F(TEssaiListes, AListedTownProxyIsKeptAndOnlyTheLocalInterfaceAdded) {
  objectdb::TListeProxiesServicesInvocables distante{false};
  auto publie = serverlink::CreerProxyAuto(mc::IServiceVille::IID);
  distante.SetProxy(mc::IServiceVille::IID, TRef<objectdb::IProxyServiceInvocable>(publie));
  auto service = CreerService<TServiceVille>(&distante, Base.get(), &Net);
  EXPECT_EQ(distante.GetProxy(mc::IServiceVille::IID).Get(),
            static_cast<objectdb::IProxyServiceInvocable*>(publie.Get()));
  auto locale = distante.GetProxy(IServiceVilleLocal::IID);
  ASSERT_TRUE(locale);
  EXPECT_EQ(locale->GetVisibilite(), 0x80000000u);
  EXPECT_TRUE(mc::Acceder<IServiceVilleLocal>(distante));
  distante.Vider();
}

TEST_F(TEssaiListes, ABuiltInZoneIsRefusedEvenWhenForced) {
  Cardinal z = 0, libre = 0;
  ASSERT_TRUE(core::essai::SansErreur(Zones->Creer(String(30, u'z'), z)));
  EXPECT_EQ(String(Base->XiZone()->Get(z).Libelle), String(20, u'z'));
  EXPECT_EQ(Base->XiZone()->Get(z).OrigineCreation, TypeOrigineCreationZone::OCZ_Utilisateur);
  sh::TypeZone modele;
  modele.Libelle = u"ACADEMIE";
  modele.OrigineCreation = TypeOrigineCreationZone::OCZ_Pre_PUAcademie;
  modele.Ordre = 3;
  ASSERT_TRUE(core::essai::SansErreur(Zones->CreerSurModele(Contrat<mc::TypeZone>(modele), libre)));
  const Cardinal predefinie = libre;
  for (const bool forcer : {false, true}) {
    EXPECT_ANY_THROW(core::IgnorerResultat(Zones->Supprimer(predefinie, forcer), u"it raises")) << forcer;
    EXPECT_TRUE(Base->XiZone()->Existe(predefinie)) << forcer;
  }
  modele.Libelle = u"AUTRE";
  EXPECT_ANY_THROW(core::IgnorerResultat(Zones->Modifier(predefinie, Contrat<mc::TypeZone>(modele)), u"it raises"));
  sh::TypeZone change;
  change.Ident = 12345;
  change.Libelle = u"SECTEUR";
  change.Ordre = 7;
  EXPECT_FALSE(Zones->Modifier(z, Contrat<mc::TypeZone>(change)));
  EXPECT_EQ(String(Base->XiZone()->Get(z).Libelle), u"SECTEUR");
  EXPECT_EQ(Base->XiZone()->Get(z).Ordre, 7);
  EXPECT_NE(Base->XiZone()->Get(z).Ident, 12345u) << "the stored Ident is kept";
  const auto r = Zones->SupprimerTableau({predefinie, z}, OOT::OOT_ContinuerSiErreur);
  EXPECT_THAT(Echecs(r), ElementsAre(predefinie));
  EXPECT_FALSE(Base->XiZone()->Existe(z));
}

TEST_F(TEssaiListes, DeletingAZoneTakesItOffEstablishmentsThenGuidanceRows) {
  Cardinal z = 0;
  ASSERT_TRUE(core::essai::SansErreur(Zones->Creer(u"SECTEUR", z)));
  const Cardinal etab = Ligne(Base->XiEtablissement(), [&](sh::TypeEtablissement& e) {
    e.Nom = u"LYCEE";
    e.NumeroZone = z;
  });
  const Cardinal voeu = Ligne(Base->XiOrientationEleve(), [&](sl::TypeOrientationEleve& o) { o.NumeroZone = z; });
  Faux.Recenser<mc::IServiceEtablissement>().Reaction = [&](const std::string&, void* const* A) {
    auto e = Base->XiEtablissement()->Get(*static_cast<const Cardinal*>(A[1]));
    e.NumeroZone = 0;
    Base->XiEtablissement()->ModifierCS(*static_cast<const Cardinal*>(A[1]), e);
  };
  auto& orientations = Faux.Recenser<mc::IServiceOrientationEleve>();
  orientations.Reaction = [](const std::string&, void* const*) { throw std::runtime_error("refused"); };
  EXPECT_ANY_THROW(core::IgnorerResultat(Zones->Supprimer(z, false), u"it raises"));
  EXPECT_EQ(Base->XiEtablissement()->Get(etab).NumeroZone, z) << "rolled back";
  EXPECT_TRUE(Base->XiZone()->Existe(z));
  // The guidance rows' service clears the zone as the server would.
  orientations.Reaction = [&](const std::string&, void* const* A) {
    const Cardinal n = *static_cast<const Cardinal*>(A[1]);
    auto o = Base->XiOrientationEleve()->Get(n);
    o.NumeroZone = *static_cast<const Cardinal*>(A[2]);
    Base->XiOrientationEleve()->ModifierArticle(n, o);
  };
  Faux.Journal.clear();
  EXPECT_FALSE(Zones->Supprimer(z, true));
  EXPECT_THAT(Faux.Journal, ElementsAre("Etablissement.ModifierZone(" + N(etab) + ",0)",
                                        "OrientationEleve.ModifierZone(" + N(voeu) + ",0)"));
  EXPECT_FALSE(Base->XiZone()->Existe(z));
}

TEST_F(TEssaiListes, DeletingAnInternshipSubjectDeletesItsOffersThenItsInternships) {
  Cardinal sujet = 0, autre = 0;
  EXPECT_FALSE(Sujets->Creer(String(300, u's'), sujet));
  EXPECT_EQ(String(Base->XiSujetDeStage()->Get(sujet).Libelle), String(255, u's'));
  EXPECT_FALSE(Sujets->ModifierLibelle(sujet, u"Vente"));
  ASSERT_TRUE(core::essai::SansErreur(Sujets->Creer(u"Accueil", autre)));
  const auto offre = [&](Cardinal s) {
    return Ligne(Base->XiOffreDeStage(), [&](sl::TypeOffreDeStage& o) { o.NumeroSujetDeStage = s; });
  };
  const auto stage = [&](Cardinal s) {
    return Ligne(Base->XiStage(), [&](sl::TypeStage& o) { o.NumeroSujetDeStage = s; });
  };
  const Cardinal o1 = offre(sujet), o2 = offre(autre), o3 = offre(sujet), s1 = stage(sujet), s2 = stage(autre);
  const auto supprimer = [](auto* ATable) {
    return [ATable](const std::string&, void* const* A) {
      for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) ATable->DetruireCS(n);
    };
  };
  Faux.Recenser<mc::IServiceOffreDeStage>().Reaction = supprimer(Base->XiOffreDeStage());
  auto& stages = Faux.Recenser<mc::IServiceStage>();
  stages.Reaction = [](const std::string&, void* const*) { throw std::runtime_error("refused"); };
  EXPECT_ANY_THROW(core::IgnorerResultat(Sujets->Supprimer(sujet), u"it raises"));
  EXPECT_TRUE(Base->XiOffreDeStage()->Existe(o1)) << "rolled back";
  EXPECT_TRUE(Base->XiSujetDeStage()->Existe(sujet));
  stages.Reaction = supprimer(Base->XiStage());
  Faux.Journal.clear();
  EXPECT_FALSE(Sujets->Supprimer(sujet));
  EXPECT_THAT(Faux.Journal, ElementsAre("OffreDeStage.SupprimerTableau([" + N(o1) + "," + N(o3) + "],_)",
                                        "Stage.SupprimerTableau([" + N(s1) + "],_)"));
  EXPECT_FALSE(Base->XiSujetDeStage()->Existe(sujet));
  EXPECT_TRUE(Base->XiOffreDeStage()->Existe(o2));
  EXPECT_TRUE(Base->XiStage()->Existe(s2));
  const auto r = Sujets->SupprimerTableau({sujet, autre}, OOT::OOT_ContinuerSiErreur);
  EXPECT_THAT(Echecs(r), ElementsAre(sujet));
  EXPECT_FALSE(Base->XiSujetDeStage()->Existe(autre));
}

TEST_F(TEssaiListes, AStatisticsRowIsCreatedCountedAndDeleted) {
  using O = sh::TypeGenreOngletInternet;
  using E = webserver::TypeGenreEspace;
  Cardinal n = 0;
  EXPECT_FALSE(Stats->Creer(Enumere<mc::TypeGenreOngletInternet>(O::Onglet_General_VieEtablissement),
                            Enumere<mc::TypeGenreEspace>(E::Espace_Parent), 46000, 4, 9, 0.25, n));
  const auto ligne = [&] { return Base->XiStatsPageInternet()->Get(n); };
  EXPECT_EQ(ligne().Onglet, O::Onglet_General_VieEtablissement);
  EXPECT_EQ(ligne().Espace, static_cast<core::Byte>(E::Espace_Parent));
  EXPECT_EQ(ligne().Date, 46000);
  EXPECT_EQ(ligne().NombreDeVisualisation, 9u);
  EXPECT_EQ(ligne().TempsSurPage, 0.25);
  EXPECT_FALSE(Stats->ModifierNombreDAcces(n, 5));
  EXPECT_EQ(ligne().NombreDAcces, 5u);
  EXPECT_EQ(Base->XiStatsPageInternet()->NumeroArticleDOngletEspaceEtDate(O::Onglet_General_VieEtablissement,
                                                                           static_cast<core::Byte>(E::Espace_Parent), 46000),
            n);
  Cardinal doublon = 0;
  EXPECT_ANY_THROW(
      core::IgnorerResultat(Stats->Creer(Enumere<mc::TypeGenreOngletInternet>(O::Onglet_General_VieEtablissement),
                                         Enumere<mc::TypeGenreEspace>(E::Espace_Parent), 46000, 1, 1, 0, doublon),
                            u"it raises"));
  EXPECT_EQ(Base->XiStatsPageInternet()->NombreArticles(), 1u);
  EXPECT_FALSE(Stats->Supprimer(n));
  EXPECT_FALSE(Base->XiStatsPageInternet()->Existe(n));
  EXPECT_ANY_THROW(core::IgnorerResultat(Stats->Supprimer(n), u"it raises"));
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_ville_test
