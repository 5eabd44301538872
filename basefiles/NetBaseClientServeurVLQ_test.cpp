#include "basefiles/NetBaseClientServeurVLQ.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/InformationApplication.h"
#include "app/ListeNetBases.h"
#include "app/Registre.h"
#include "basefiles/EssaiBasefiles_test.h"
#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "core/EssaiResultat_test.h"
#include "core/OptionsLibrairies.h"
#include "formats/product/VlqCarteIdentite.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/params/ParametresVlq_ArticlesSupprimes.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Fichiers.h"
#include "platform/Guid.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace basefiles::net_base_client_serveur_vlq_test {
namespace {

using core::TypeVersion;
using essai::BaseClientServeur;
using essai::Flux;
using essai::FluxEcole;
using objectdb::TypeEtatBase;

// Counts the steps a current base must not run.
class TBaseCompteuse : public TNetBaseClientServeurVLQ {
 public:
  using TNetBaseClientServeurVLQ::MemoriserBaseRecente;
  using TNetBaseClientServeurVLQ::TNetBaseClientServeurVLQ;
  Integer Corrections = 0, Verifications = 0;
  bool VerifierVersionLisible(objectdb::TypeInfosVersionFichier AEtat, const TypeVersion& AVersion,
                              TRef<core::IErreur>& AErreur) override {
    ++Verifications;
    return TNetBaseClientServeurVLQ::VerifierVersionLisible(AEtat, AVersion, AErreur);
  }

 protected:
  void CorrigerBaseSelonVersion() override { ++Corrections; }
};

// A base whose correction step runs on a base read at a given version.
class TBaseAncienne : public TNetBaseClientServeurVLQ {
 public:
  using TNetBaseClientServeurVLQ::TNetBaseClientServeurVLQ;
  void Corriger(const TypeVersion& AVersionLue) {
    FLue = AVersionLue;
    CorrigerBaseSelonVersion();
  }
  TypeVersion GetVersionLue() override { return FLue; }

 private:
  TypeVersion FLue;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// The bulletin contract writing whole models into the table.
class TServiceBulletinsEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceBulletin {
 public:
  using R = TRef<core::IResultat>;
  explicit TServiceBulletinsEssai(model::assessment::TXiBulletin* ATable) : core::TObjetInterfacable(true), FTable(ATable) {}
  R CreerSurModele(const model::contracts::TypeBulletin&, Cardinal&) override { return Non(); }
  R Creer(const String&, Cardinal&) override { return Non(); }
  R Modifier(Cardinal ANumero, const model::contracts::TypeBulletin& ABulletin) override {
    FTable->ModifierArticle(ANumero, reinterpret_cast<const model::assessment::TypeBulletin&>(ABulletin));
    return {};
  }
  R ModifierNom(Cardinal, const String&) override { return Non(); }
  R Supprimer(Cardinal) override { return Non(); }
  R SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { return Non(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceBulletin>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  R Non() { throw std::logic_error("operation not expected by this test"); }
  model::assessment::TXiBulletin* FTable;
};
#pragma GCC diagnostic pop

TEST(CorrectionsBase, AnOlderBasesModelsAreConvertedThroughItsBulletinServiceAndTheCurrentBaseComesBack) {
  auto b = BaseClientServeur<TBaseAncienne>();
  auto* modeles = b->Xi->XiBulletin();
  model::assessment::TypeBulletin m;
  modeles->InitialiserArticle(m);
  m.Nom = u"Ancien";
  m.AfficherRetards_Entete = true;
  const Cardinal n = modeles->CreerArticle(m);
  const auto service = core::CreerRef<TServiceBulletinsEssai>(modeles);
  objectdb::TListeProxiesServicesInvocables liste;
  auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(model::contracts::IServiceBulletin::IID);
  proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<core::IInterface*>(service.Get())));
  liste.SetProxy(model::contracts::IServiceBulletin::IID, proxy);
  b->Xi->SetListeProxies(&liste);
  // Another base current meanwhile: its models are left alone.
  model::assessment::TXiBulletin autresModeles;
  business::assessment::TBaseVlq autre;
  autre.Bulletins = &autresModeles;
  business::assessment::InstallerBaseVlq(autre);

  b->Net->Corriger(TypeVersion(11, 0, 0, 0));
  EXPECT_TRUE(modeles->Get(n).AfficherRetards_Entete) << "a current base keeps its flags";
  b->Net->Corriger(TypeVersion(10, 0, 0, 9));
  EXPECT_FALSE(modeles->Get(n).AfficherRetards_Entete);
  EXPECT_EQ(business::assessment::BaseVlq().Bulletins, &autresModeles);
  EXPECT_EQ(business::assessment::BaseVlq().Proxies, nullptr);
  business::assessment::InstallerBaseVlq({});
  b->Xi->SetListeProxies(nullptr);
}

class ClientServerBase : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::InstallerHorloge(nullptr);
    core::ReinitialiserOptionsLibrairies();
    core::ReinitialiserRoutinesMessages();
    app::TRegistre::FermerRegistre();
    if (!FDossier.empty()) std::filesystem::remove_all(FDossier);
  }
  std::filesystem::path Dossier() {
    if (FDossier.empty()) {
      FDossier = std::filesystem::temp_directory_path() / ("basefiles-" + platform::Guid::Nouveau().EnTexte());
      std::filesystem::create_directories(FDossier);
    }
    return FDossier;
  }
  std::filesystem::path FDossier;
};

TEST_F(ClientServerBase, AStreamOfTheCurrentVersionRunsNoCorrectionNorReaderCheckClearsThePublisherAndAsksOnceForObsoleteFiles) {
  const std::vector<uint8_t> octets = FluxEcole();
  for (const bool avecService : {true, false}) {
    SCOPED_TRACE(avecService ? "with the external-files service" : "without it");
    auto b = BaseClientServeur<TBaseCompteuse>();
    const auto service = core::CreerRef<essai::TServiceFichierExterneEssai>();
    const auto liste = essai::ListeAvecService(service);
    if (avecService) b->Xi->SetListeProxies(liste.get());
    Integer notifications = 0;
    static const char code = 0;
    b->Xi->Publisher().AbonnerATout({&notifications, &code, [&](objectdb::TPublisher&, const auto&, void*) { ++notifications; }});
    auto f = Flux(octets);
    ASSERT_FALSE(b->Net->LireBaseDepuisStream(f.get()));
    EXPECT_GT(notifications, 0);  // the load's own, before the subscribers went
    notifications = 0;
    EXPECT_TRUE(b->Net->GetEstChargee());
    EXPECT_FALSE(b->Net->EnConversion());
    EXPECT_EQ(b->Net->Corrections, 0);
    EXPECT_EQ(b->Net->Verifications, 0);
    EXPECT_EQ(service->Suppressions, avecService ? 1 : 0);
    b->Xi->Publisher().NotifierXiCS(b->Xi->XiFichierExterne(), objectdb::TypeOperation::cNotifApresCreation, nullptr, 1);
    EXPECT_EQ(notifications, 0);
    b->Xi->SetListeProxies(nullptr);
  }
}

TEST_F(ClientServerBase, ALaterBaseIsRefusedWhateverTheReaderAndTheProductRuleFollows) {
  auto b = BaseClientServeur();
  struct TCas {
    objectdb::TypeInfosVersionFichier Etat;
    TypeVersion Version;
    bool Decide;
    const char16_t* Debut;
  };
  using E = objectdb::TypeInfosVersionFichier;
  const char16_t* const ulterieure = u"Lecture de base ultérieure impossible";
  for (const TCas& c : {TCas{E::ivLues, TypeVersion(12, 0, 1, 0), true, ulterieure},
                        TCas{E::ivFormatInconnu, TypeVersion(13, 0, 0, 0), true, ulterieure},
                        TCas{E::ivSansVersion, TypeVersion(12, 1, 0, 0), true, ulterieure},
                        TCas{E::ivLues, TypeVersion(12, 0, 0, 3), false, u""},
                        TCas{E::ivLues, TypeVersion(11, 0, 0, 0), true, u"Versions incompatibles"},
                        TCas{E::ivFormatInconnu, TypeVersion(11, 0, 0, 0), false, u""}}) {
    SCOPED_TRACE(platform::U8(c.Version.VersChaine(4)) + " state " + std::to_string(static_cast<int>(c.Etat)));
    TRef<core::IErreur> erreur;
    EXPECT_EQ(b->Net->VerifierVersionLisible(c.Etat, c.Version, erreur), c.Decide);
    if (c.Decide) {
      ASSERT_TRUE(erreur);
      EXPECT_EQ(erreur->GetMessage().rfind(c.Debut, 0), 0u) << platform::U8(erreur->GetMessage());
    } else {
      EXPECT_FALSE(erreur);
    }
  }
}

TEST_F(ClientServerBase, SavingStampsTheModificationDateFromTheClockOrZeroBeforeTheBytesAreWritten) {
  auto horloge = std::make_unique<platform::HorlogeManuelle>(46012.375);
  platform::InstallerHorloge(std::move(horloge));
  for (const bool identifiantNul : {false, true}) {
    SCOPED_TRACE(identifiantNul ? "ebIdentifiantBaseNul" : "ordinary");
    auto source = BaseClientServeur();
    ASSERT_TRUE(core::essai::SansErreur(source->Net->CreerBaseMemoire(true)));
    source->Xi->ParametresPropriete()->SetDateDerniereModification(40000.0);
    if (identifiantNul) source->Net->ActiverEtatBase(TypeEtatBase::ebIdentifiantBaseNul);
    auto f = essai::fe::Formateur();
    ASSERT_FALSE(source->Net->EcrireBase(f.get()));
    const double attendue = identifiantNul ? 0.0 : 46012.375;
    EXPECT_EQ(source->Xi->ParametresPropriete()->DateDerniereModification(), attendue);

    auto lue = BaseClientServeur();
    auto g = Flux(essai::fe::Octets(*f));
    ASSERT_FALSE(lue->Net->LireBaseDepuisStream(g.get()));
    EXPECT_EQ(lue->Xi->ParametresPropriete()->DateDerniereModification(), attendue);
  }
}

TEST_F(ClientServerBase, SavingStampsTheIdentityCardWhoseCountsTheSavedBaseGivesBack) {
  auto source = BaseClientServeur();
  ASSERT_TRUE(core::essai::SansErreur(source->Net->CreerBaseMemoire(true)));
  source->Xi->ParametresPropriete()->SetCarteIdentite(u"ancienne");
  const core::Cardinal professeurs = source->Xi->XiProfesseur()->NombreArticles();
  const core::Cardinal eleves = source->Xi->XiEleve()->NombreArticles();
  auto f = essai::fe::Formateur();
  ASSERT_FALSE(source->Net->EcrireBase(f.get()));
  const String ecrite = source->Xi->ParametresPropriete()->CarteIdentite();
  EXPECT_EQ(platform::U8(ecrite).rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><CARTEIDENTITE><NBDEVOIRS>", 0),
            0u);

  auto lue = BaseClientServeur();
  auto g = Flux(essai::fe::Octets(*f));
  ASSERT_FALSE(lue->Net->LireBaseDepuisStream(g.get()));
  EXPECT_EQ(lue->Xi->ParametresPropriete()->CarteIdentite(), ecrite);
  formats::product::TVlqCarteIdentite carte;
  carte.ChargerLaCarteIdentite(lue->Xi->ParametresPropriete()->CarteIdentite());
  EXPECT_EQ(carte.NbProfesseurs(), professeurs > 0 ? professeurs - 1 : 0);
  EXPECT_EQ(carte.NbEleves(), eleves);
  formats::product::TVlqCarteIdentiteBase recalculee;
  recalculee.Calculer(*lue->Xi);
  for (size_t i = 0; i < formats::product::TVlqCarteIdentite::kNombreComptes; ++i)
    EXPECT_EQ(carte.Compte(i), recalculee.Compte(i)) << i;
}

TEST_F(ClientServerBase, ObsoleteFilesOfAConversionAreTheBaseNameWithItsThreeOldExtensionsInOrder) {
  auto b = BaseClientServeur();
  const String nom = platform::DepuisChemin(Dossier() / "College.vlq");
  ASSERT_TRUE(b->Net->SetNomBase(nom));
  std::vector<String> fichiers = {u"deja"};
  b->Net->AjouterFichiersObsoletes(fichiers);
  const String racine = platform::DepuisChemin(Dossier() / "College");
  EXPECT_EQ(fichiers, (std::vector<String>{u"deja", racine + u".EVE", racine + u".CGS", racine + u".EXC"}));
}

TEST_F(ClientServerBase, OnlyTheMainBaseGoesFirstAmongTheRecentBases) {
  app::TRegistre::OuvrirRegistre(Dossier() / "registre", Dossier() / "machine");
  ASSERT_TRUE(app::MemoriserBaseRecenteRegistre(u"/autre.vlq"));
  for (const Cardinal rang : {1u, 0u}) {
    auto b = BaseClientServeur<TBaseCompteuse>(rang);
    ASSERT_TRUE(b->Net->SetNomBase(platform::DepuisChemin(Dossier() / ("Base" + std::to_string(rang) + ".vlq"))));
    b->Net->MemoriserBaseRecente();
    const auto recentes = app::TRegistre::Instance()->BasesRecentes();
    if (rang == 1)
      EXPECT_EQ(recentes, std::vector<String>{u"/autre.vlq"});
    else
      EXPECT_EQ(recentes, (std::vector<String>{b->Net->NomBase(), u"/autre.vlq"}));
  }
}

// Writes the versions as "V<numbers>".
class TInformationEssai : public core::TObjetInterfacable, public virtual app::IInformationApplicationJq {
 public:
  TInformationEssai() : core::TObjetInterfacable(true) {}
  String VersionEnChaine(const TypeVersion& AVersion, bool, bool, bool, Integer ANiveau) override {
    return u"V" + AVersion.VersChaine(ANiveau);
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<app::IInformationApplicationJq>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEST_F(ClientServerBase, TheConversionMessageNamesBothVersionsAsTheApplicationWritesThem) {
  auto b = BaseClientServeur();
  b->Net->DeclarerVersionLue(b->Net->GetProduitLu(), TypeVersion(11, 2, 0, 1));
  EXPECT_EQ(b->Net->StrMessageConversionBase(TypeVersion(12, 0, 0, 17)),
            u"Conversion de la base de 11.2.0.1 en 12.0.0.17");
  const auto info = core::CreerRef<TInformationEssai>();
  core::TSingletonDictionnaireExtensions::AjouterExtension(app::IInformationApplicationJq::IID,
                                                           static_cast<app::IInformationApplicationJq*>(info.Get()));
  EXPECT_EQ(b->Net->StrMessageConversionBase(TypeVersion(12, 0, 0, 17)),
            u"Conversion de la base de V11.2.0.1 en V12.0.0.17");
  core::TSingletonDictionnaireExtensions::SupprimerExtension(app::IInformationApplicationJq::IID);
}

TEST_F(ClientServerBase, AnAbortedReadShowsTheStandardTextOfItsCauseUnlessItIsToStaySilent) {
  using C = objectdb::TypeCauseAbandonLecture;
  auto b = BaseClientServeur();
  for (const C cause : {C::VersionUlterieure, C::VersionTropAncienne, C::BaseNonConsultable, C::ErreurInconnue,
                        C::CommandeSurConversion, C::ResterSilencieux}) {
    String titre = u"ancien", message = u"ancien";
    const bool montrer = b->Net->DeterminerMessageChargementImpossible(cause, TypeVersion(12), titre, message);
    EXPECT_EQ(montrer, cause != C::ResterSilencieux);
    EXPECT_EQ(titre, u"");
    EXPECT_EQ(message, montrer ? objectdb::TNetBase::TexteStandardAbandonLecture(cause) : String());
  }
  EXPECT_EQ(objectdb::TNetBase::TexteStandardAbandonLecture(C::VersionUlterieure),
            u"Cette base est illisible car enregistrée avec une version ultérieure !");
  EXPECT_EQ(objectdb::TNetBase::TexteStandardAbandonLecture(C::BaseNonConsultable),
            u"Votre installation ne vous permet pas de lire cette base !");
}

TEST_F(ClientServerBase, WithTheTraceOptionARefusedReadIsShownUnderItsTitleWithTheMainRankMeanwhile) {
  const TypeVersion ulterieure(12, 0, 1, 0);
  const std::vector<uint8_t> octets = FluxEcole(&ulterieure);
  struct TBoite {
    String Titre, Message;
    Integer Rang;
  };
  std::vector<TBoite> boites;
  core::RoutineAfficherBoiteMessage() = [&](bool, const String& AMessage, const String& ATitre, core::TZkTMsgDlgType,
                                            core::Byte, void*, Integer, Integer, Integer, bool) {
    boites.push_back({ATitre, AMessage, app::GetListeNetBases().RangCourant});
    return core::mrOk;
  };
  for (const bool trace : {false, true}) {
    core::OptionsLibrairies().netbase.affichageTrace = trace;
    app::GetListeNetBases().RangCourant = 5;
    auto b = BaseClientServeur(3);
    auto f = Flux(octets);
    EXPECT_THROW(core::IgnorerResultat(b->Net->LireBaseDepuisStream(f.get()), u"it raises"),
                 objectdb::EExceptionAbandonLecture);
    EXPECT_FALSE(b->Net->GetEstChargee());
    ASSERT_EQ(boites.size(), trace ? 1u : 0u);
    EXPECT_EQ(app::GetListeNetBases().RangCourant, trace ? 3 : 5);
  }
  EXPECT_EQ(boites[0].Titre, u"Erreur Base de données");
  EXPECT_EQ(boites[0].Rang, 0);
  EXPECT_NE(boites[0].Message.find(u"12.0.1.0"), String::npos) << platform::U8(boites[0].Message);
  app::GetListeNetBases().RangCourant = 0;
}

TEST_F(ClientServerBase, CreatingTheMainBaseInMemoryClearsTheConnectedTeacherAndTheOwnerTeacher) {
  for (const Cardinal rang : {1u, 0u}) {
    business::assessment::ChangerProfesseurCourant(7);
    auto b = BaseClientServeur(rang);
    ASSERT_FALSE(b->Net->CreerBaseMemoire(true));
    EXPECT_EQ(b->Xi->ParametresPropriete()->ProfesseurProprietaire(), 0u);
    EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), rang == 0 ? 0u : 7u);
  }
}

TEST_F(ClientServerBase, SaveAsHasNoScreenHereAndAnswersFalse) {
  auto b = BaseClientServeur();
  String nom = u"x";
  bool ecraser = true;
  EXPECT_FALSE(b->Net->ChoisirFichierEnregistrerSous(u"/tmp", nom, ecraser));
  EXPECT_EQ(nom, u"");
  EXPECT_FALSE(ecraser);
}

Integer& ControlesDeLiens() {
  static Integer n = 0;
  return n;
}

TEST_F(ClientServerBase, TheLinksOfAssignmentsAreCheckedAfterAStreamsLoadWhateverTheSwitchOverThisBasesOwnViewOnly) {
  namespace ba = business::assessment;
  const std::vector<uint8_t> octets = FluxEcole();
  ba::TTestsDevoirs tests;
  tests.ElevesNotesDuDevoir = [](Cardinal, core::TCardinalDynArray&) { ++ControlesDeLiens(); };
  ba::InstallerTestsDevoirs(tests);
  struct Cas {
    bool Commutateur;
    bool VueDeLaBase;
    bool Controle;
  };
  for (const Cas c :
       {Cas{false, true, true}, Cas{true, false, false}, Cas{false, false, false}, Cas{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << "switch " << c.Commutateur << ", view " << c.VueDeLaBase);
    auto b = BaseClientServeur<>();
    model::assessment::TXiRelationDevoirService autresLiens(nullptr, nullptr, nullptr);
    ba::TBaseVlq vue;
    vue.Services = b->Xi->XiService();
    vue.Devoirs = b->Xi->XiDevoir();
    vue.RelationsDevoirService = c.VueDeLaBase ? b->Xi->XiRelationDevoirService() : &autresLiens;
    ba::InstallerBaseVlq(vue);
    ba::SetRedistribuerLiensDevoirServiceActive(c.Commutateur);
    ControlesDeLiens() = 0;
    auto f = Flux(octets);
    ASSERT_FALSE(b->Net->LireBaseDepuisStream(f.get()));
    EXPECT_EQ(ControlesDeLiens() > 0, c.Controle) << ControlesDeLiens();
  }
  ba::SetRedistribuerLiensDevoirServiceActive(false);
  ba::InstallerTestsDevoirs({});
  ba::InstallerBaseVlq({});
}

// A school base whose subjects a teacher's copy took when it held two of them.
std::vector<uint8_t> FluxAvecCopieDesMatieres(bool AAvecCompteur) {
  auto source = BaseClientServeur(0, true);
  EXPECT_TRUE(core::essai::SansErreur(source->Net->CreerBaseMemoire(true)));
  auto& metas = *source->Xi->XiMetaMatiere();
  model::shared::TypeMetaMatiere meta;
  metas.InitialiserArticle(meta);
  meta.Ident = metas.CompteurIdent() + 1;
  meta.Libelle = u"Sciences";
  const Cardinal numeroMeta = metas.CreerArticle(meta);
  EXPECT_NE(numeroMeta, 0u);
  metas.SetCompteurIdent(meta.Ident);
  auto& matieres = *source->Xi->XiMatiere();
  for (const char16_t* code : {u"MA", u"FR"}) {
    model::shared::TypeMatiere m;
    matieres.InitialiserArticle(m);
    m.Ident = matieres.CompteurIdent() + 1;
    m.Code = code;
    m.Libelle = code;
    m.NumeroMetaMatiere = numeroMeta;
    EXPECT_NE(matieres.CreerArticle(m), 0u);
    matieres.SetCompteurIdent(m.Ident);
  }
  if (AAvecCompteur)
    source->Xi->ParametresBrisquet()->GetCompteurIdentBaseDOrigine()->AjouterCompteurIdent(matieres.ClassName(),
                                                                                           matieres.CompteurIdent());
  auto f = essai::fe::Formateur();
  EXPECT_FALSE(source->Net->EcrireBase(f.get()));
  return essai::fe::Octets(*f);
}

TEST_F(ClientServerBase, AfterALoadTheDeletedRowsThatATeachersCopyHoldsAreRecordedForItAndNoOthers) {
  auto b = BaseClientServeur(0, true);
  auto f = Flux(FluxAvecCopieDesMatieres(true));
  ASSERT_FALSE(b->Net->LireBaseDepuisStream(f.get()));
  auto& matieres = *b->Xi->XiMatiere();
  auto& supprimees = *b->Xi->ParametresBrisquet()->GetArticlesSupprimes();
  EXPECT_EQ(b->Xi->Publisher().NombreAbonnements(nullptr), 1);

  Cardinal ancienne = 0;
  for (Cardinal i = 1; i <= matieres.NombreArticles(); ++i)
    if (matieres.StrCodeMatiere(i) == u"FR") ancienne = i;
  ASSERT_NE(ancienne, 0u);
  matieres.DetruireCS(ancienne);
  ASSERT_NE(supprimees.GetArticles(&matieres), nullptr);
  EXPECT_EQ(supprimees.GetArticles(&matieres)->NombreArticles(), 1u);

  model::shared::TypeMatiere nouvelle;
  matieres.InitialiserArticle(nouvelle);
  nouvelle.Code = u"HG";
  nouvelle.Libelle = u"HG";
  nouvelle.NumeroMetaMatiere = matieres.GetNumeroMetaMatiere(ancienne);
  const Cardinal n = matieres.CreerCS(nouvelle);
  matieres.DetruireCS(n);
  EXPECT_EQ(supprimees.GetArticles(&matieres)->NombreArticles(), 1u) << "a row made since the copy is not in it";
  auto& metas = *b->Xi->XiMetaMatiere();
  model::shared::TypeMetaMatiere meta;
  metas.InitialiserArticle(meta);
  meta.Libelle = u"Lettres";
  metas.DetruireCS(metas.CreerCS(meta));
  EXPECT_EQ(supprimees.GetArticles(&metas), nullptr) << "nor a row of a table the copy took none of";

  // A base that gave no copy subscribes nothing, so its changes cost nothing more.
  auto sans = BaseClientServeur(0, true);
  auto g = Flux(FluxAvecCopieDesMatieres(false));
  ASSERT_FALSE(sans->Net->LireBaseDepuisStream(g.get()));
  EXPECT_EQ(sans->Xi->Publisher().NombreAbonnements(nullptr), 0);
}

}  // namespace
}  // namespace basefiles::net_base_client_serveur_vlq_test
