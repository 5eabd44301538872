#include "basefiles/GestionnaireFichier.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/ListeNetBases.h"
#include "app/Registre.h"
#include "basefiles/EssaiBasefiles_test.h"
#include "basefiles/NetControleBaseVlq.h"
#include "core/BoiteMessage.h"
#include "core/DialoguesFichiers.h"
#include "core/DictionnaireExtensions.h"
#include "core/EssaiResultat_test.h"
#include "core/InterfacesApplication.h"
#include "core/Traduction.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "objectdb/NetDatabaseFormatter.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/FichiersDisque.h"
#include "platform/Fichiers.h"
#include "platform/Guid.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace basefiles::gestionnairefichier_test {

namespace fs = std::filesystem;
using core::TypeVersion;
using model::assessment::TypeGenreProvenance;

// The event journal, kept in memory: what the headless routines wrote.
class TJournalEssai : public core::TObjetInterfacable, public virtual core::IJournauxEvenements {
 public:
  TJournalEssai() : core::TObjetInterfacable(true) {}
  void AjouterEvenement(core::StringView, core::StringView, Integer, core::StringView ADetail,
                        core::StringView ATitre) override {
    Lignes.push_back(String(ATitre) + u"|" + String(ADetail));
  }
  fs::path NomFichierJournal(Integer) override { return {}; }
  std::string ContenuJournal(Integer) override { return {}; }
  bool Contient(core::StringView ATexte) const {
    for (const String& l : Lignes)
      if (l.find(ATexte) != String::npos) return true;
    return false;
  }
  std::vector<String> Lignes;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IJournauxEvenements>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Records the origins the manager writes.
class TServiceInformationBaseEssai : public core::TObjetInterfacable,
                                     public virtual model::contracts::IServiceInformationBase {
 public:
  TServiceInformationBaseEssai() : core::TObjetInterfacable(true) {}
  struct TCreation {
    TypeGenreProvenance Provenance;
    String Code;
    double Date;
  };
  std::vector<TCreation> Creations;
  TRef<core::IResultat> CreerSurModele(const model::contracts::TypeInformationBase&, Cardinal&) override { return {}; }
  TRef<core::IResultat> Creer(model::contracts::TypeGenreProvenance AProvenance, const String& ACode, core::TDateTime ADate,
                              Cardinal& ANumero) override {
    Creations.push_back({static_cast<TypeGenreProvenance>(AProvenance), ACode, ADate});
    ANumero = static_cast<Cardinal>(Creations.size());
    return {};
  }
  TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceInformationBase>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

// The client-server base of the product at each rank of the list.
class TInstanciateurEssai : public app::TCustomInstanciateurBase {
 public:
  void InstancierBase(Cardinal ARang, std::unique_ptr<objectdb::TBaseXi>& ABaseXi, app::TNetBaseDetenue& ANetBase) override {
    auto xi = model::queries::TBaseXiVlq::Creer(ARang);
    auto net = core::Creer<TNetBaseClientServeurVLQ>(
        &CreerControleBaseAvecParametresVlq, essai::fe::ListeFormatsVlq(false), ARang,
        +[](objectdb::IControleBase* AControle) -> std::unique_ptr<objectdb::TNetSessionDeTravail> {
          return std::make_unique<objectdb::TNetSessionDeTravailGeree>(AControle);
        });
    net->AttacherBaseXi(xi.get());
    ABaseXi = std::move(xi);
    ANetBase = std::move(net);
  }
};

// Every message box shown, with the base rank current while it showed.
struct TBoite {
  String Titre, Message;
  Integer Rang;
};

class FileManager : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("gestionnairefichier-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier);
    core::ReinitialiserRoutinesMessages();
    FJournal = core::CreerRef<TJournalEssai>();
    core::TSingletonDictionnaireExtensions::AjouterExtension(core::IJournauxEvenements::IID,
                                                            static_cast<core::IJournauxEvenements*>(FJournal.Get()));
  }
  void TearDown() override {
    app::GetListeNetBases().Vider();
    app::GetListeNetBases().RangCourant = 0;
    core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IJournauxEvenements::IID);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
    core::ReinitialiserRoutinesMessages();
    platform::InstallerHorloge(nullptr);
    TGestionnaireFichier::ConfirmationNettoyage() = nullptr;
    TGestionnaireFichier::ProcedureNettoyage() = nullptr;
    TGestionnaireFichier::SauvegardeServeur() = nullptr;
    TGestionnaireFichier::RetourModeNormal() = nullptr;
    std::error_code ec;
    fs::permissions(FDossier, fs::perms::owner_all, ec);
    fs::remove_all(FDossier, ec);
  }
  // The message boxes are recorded (answering AReponse) instead of going to the journal.
  void EnregistrerBoites(Integer AReponse = core::mrNo) {
    core::RoutineAfficherBoiteMessage() = [this, AReponse](bool, const String& AMessage, const String& ATitre,
                                                           core::TZkTMsgDlgType, core::Byte, void*, Integer, Integer,
                                                           Integer, bool) {
      FBoites.push_back({ATitre, AMessage, app::GetListeNetBases().RangCourant});
      return AReponse;
    };
  }
  String Nom(const fs::path& ARelatif) const { return platform::DepuisChemin(FDossier / ARelatif); }
  static void Ecrire(const fs::path& AFichier, const std::string& ATexte) {
    fs::create_directories(AFichier.parent_path());
    std::ofstream(AFichier, std::ios::binary) << ATexte;
  }
  static std::string Lire(const fs::path& AFichier) {
    std::ifstream f(AFichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // A school base written to AFichier (by the Brisquet writer when asked).
  void EcrireBase(const fs::path& AFichier, bool ABrisquet = false, const TypeVersion* AVersion = nullptr) {
    auto b = essai::BaseClientServeur(0, ABrisquet);
    core::IgnorerResultat(b->Net->CreerBaseMemoire(false), u"a fresh base");
    if (AVersion) b->Net->SetVersionEcriture(*AVersion);
    fs::create_directories(AFichier.parent_path());
    core::IgnorerResultat(b->Net->CreerFichiersBase(platform::DepuisChemin(AFichier)), u"a fresh base");
    b->Net->FermerBase();
  }
  // The base of rank 0 in the process's list, loaded from AFichier.
  objectdb::TNetBase* BaseChargee(const fs::path& AFichier) {
    EcrireBase(AFichier);
    objectdb::TNetBase* base = app::GetNetBase(0, FInstanciateur.Get());
    core::IgnorerResultat(base->LireBaseDepuisFichiers(platform::DepuisChemin(AFichier)), u"a fresh base");
    return base;
  }
  void Regler(double AMaintenant) { platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AMaintenant)); }
  static String Refus(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (objectdb::EExceptionNet& e) {
      return MessageException(e);
    }
    return u"(accepté)";
  }

  fs::path FDossier;
  TRef<TJournalEssai> FJournal;
  TRef<TInstanciateurEssai> FInstanciateur = core::CreerRef<TInstanciateurEssai>();
  std::vector<TBoite> FBoites;
};

// ---- deleting and renaming ----

TEST_F(FileManager, BackupsAndArchivesOfTheLastFifteenWholeDaysStayAndTheNameDecidesWhatIsABase) {
  Ecrire(FDossier / "College.sauv", "s");
  Ecrire(FDossier / "BASE.SAUV", "s");
  Ecrire(FDossier / "Annee.arch", "a");
  Ecrire(FDossier / "notes.txt", "t");
  double creation = 0;
  ASSERT_TRUE(platform::DateCreationFichier(FDossier / "College.sauv", creation));
  const String recente = u"Les sauvegardes et archives des 15 derniers jours ne sont pas supprimables.";
  struct TCas {
    const char* Fichier;
    double Age;
    String Refus;
  };
  for (const TCas& c : {TCas{"College.sauv", 15.9, recente}, TCas{"Annee.arch", 15.0, recente},
                        TCas{"College.sauv", 16.01, u"(accepté)"}, TCas{"BASE.SAUV", 16.01, u"(accepté)"},
                        TCas{"Annee.arch", 30, u"(accepté)"},
                        TCas{"notes.txt", 30, u"Suppression impossible : Le nom de fichier n'est pas celui d'une base velmare"},
                        TCas{"absente.vlq", 30, u"Suppression impossible : la base n'existe pas"},
                        TCas{"absent/College.vlq", 30, u"Impossible de supprimer la base (répertoire inexistant)"}}) {
    SCOPED_TRACE(std::string(c.Fichier) + " at " + std::to_string(c.Age) + " days");
    Regler(creation + c.Age);
    const bool existait = fs::exists(FDossier / c.Fichier);
    EXPECT_EQ(Refus([&] { TGestionnaireFichier::SupprimerLaBase(Nom(c.Fichier)); }), c.Refus);
    EXPECT_EQ(fs::exists(FDossier / c.Fichier), existait && c.Refus != u"(accepté)");
  }
  EXPECT_TRUE(fs::exists(FDossier / "notes.txt"));
}

TEST_F(FileManager, DeletingABaseTakesItsRegularFilesOfTheSameNameAndLeavesLinksAndTheirTargetsAndAFolderStillInUse) {
  const fs::path dossier = FDossier / "bases";
  Ecrire(dossier / "College.vlq", "v");
  Ecrire(dossier / "College.cfg", "c");
  Ecrire(dossier / "College.hvlq", "h");
  Ecrire(dossier / "College2.vlq", "autre");
  Ecrire(dossier / "College" / "UTILISATEURS" / "u.util", "u");  // a folder of that name is never entered
  Ecrire(FDossier / "cible.txt", "precieux");
  fs::create_symlink(FDossier / "cible.txt", dossier / "College.lien");
  TGestionnaireFichier::SupprimerLaBase(platform::DepuisChemin(dossier / "College.vlq"));
  for (const char* parti : {"College.vlq", "College.cfg", "College.hvlq"}) EXPECT_FALSE(fs::exists(dossier / parti)) << parti;
  EXPECT_TRUE(fs::is_symlink(dossier / "College.lien"));
  EXPECT_EQ(Lire(FDossier / "cible.txt"), "precieux");
  EXPECT_TRUE(fs::exists(dossier / "College2.vlq"));
  EXPECT_TRUE(fs::exists(dossier / "College" / "UTILISATEURS" / "u.util"));
  EXPECT_TRUE(fs::exists(dossier));

  // The last base of a folder takes the empty folder with it.
  Ecrire(FDossier / "seule" / "Seule.vlq", "v");
  TGestionnaireFichier::SupprimerLaBase(Nom("seule/Seule.vlq"));
  EXPECT_FALSE(fs::exists(FDossier / "seule"));
}

// The folder provider names the application's special folders.
class TRepertoiresEssai : public core::TObjetInterfacable, public virtual model::params::IRepertoiresApplication {
 public:
  explicit TRepertoiresEssai(String ASauvegarde) : core::TObjetInterfacable(true), FSauvegarde(std::move(ASauvegarde)) {}
  String GetRepertoire(const String& AGenre) override { return AGenre == u"SAUVEGARDE" ? FSauvegarde : String(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::params::IRepertoiresApplication>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  String FSauvegarde;
};

TEST_F(FileManager, AnEmptiedSpecialFolderOfTheFolderProviderStays) {
  Ecrire(FDossier / "SAUVEGARDE" / "Vieille.vlq", "v");
  const auto repertoires = core::CreerRef<TRepertoiresEssai>(Nom("SAUVEGARDE"));
  core::TSingletonDictionnaireExtensions::AjouterExtension(
      model::params::IRepertoiresApplication::IID, static_cast<model::params::IRepertoiresApplication*>(repertoires.Get()));
  TGestionnaireFichier::SupprimerLaBase(Nom("SAUVEGARDE/Vieille.vlq"));
  core::TSingletonDictionnaireExtensions::SupprimerExtension(model::params::IRepertoiresApplication::IID);
  EXPECT_FALSE(fs::exists(FDossier / "SAUVEGARDE" / "Vieille.vlq"));
  EXPECT_TRUE(fs::is_directory(FDossier / "SAUVEGARDE"));
}

TEST_F(FileManager, RenamingChecksFolderNameAndFileThenMovesTheOtherFilesWithTheirExtensionsAndNeverReplacesOne) {
  Ecrire(FDossier / "College.vlq", "base");
  Ecrire(FDossier / "College.cfg", "cfg");
  Ecrire(FDossier / "College.sauv", "sauv");
  Ecrire(FDossier / "notes.txt", "t");
  struct TCas {
    const char* Fichier;
    String Refus;
  };
  for (const TCas& c : {TCas{"absent/College.vlq", u"Impossible de renommer la base (répertoire inexistant)"},
                        TCas{"notes.txt", u"Le nom de fichier n'est pas celui d'une base velmare"},
                        TCas{"Absente.vlq", u"La base n'existe pas"}}) {
    SCOPED_TRACE(c.Fichier);
    EXPECT_EQ(Refus([&] { TGestionnaireFichier::RenommerLaBase(Nom(c.Fichier), Nom("Lycee.vlq")); }), c.Refus);
  }
  // A name already taken is never overwritten.
  Ecrire(FDossier / "Pris.vlq", "autre base");
  EXPECT_EQ(Refus([&] { TGestionnaireFichier::RenommerLaBase(Nom("College.vlq"), Nom("Pris.vlq")); }),
            u"Impossible de renommer la base");
  EXPECT_EQ(Lire(FDossier / "Pris.vlq"), "autre base");
  EXPECT_EQ(Lire(FDossier / "College.vlq"), "base");

  TGestionnaireFichier::RenommerLaBase(Nom("College.vlq"), Nom("Lycee.vlq"));
  EXPECT_EQ(Lire(FDossier / "Lycee.vlq"), "base");
  EXPECT_EQ(Lire(FDossier / "Lycee.cfg"), "cfg");
  EXPECT_EQ(Lire(FDossier / "Lycee.sauv"), "sauv");
  for (const char* parti : {"College.vlq", "College.cfg", "College.sauv"}) EXPECT_FALSE(fs::exists(FDossier / parti)) << parti;
  EXPECT_TRUE(fs::exists(FDossier / "notes.txt"));
}

// ---- backup ----

TEST_F(FileManager, ABackupIsAWholeBaseBesideItAndKeepsTheSessionsModifiedStateAsItWas) {
  objectdb::TNetBase* base = BaseChargee(FDossier / "College.vlq");
  for (const bool modifiee : {true, false}) {
    SCOPED_TRACE(modifiee ? "modified" : "unmodified");
    base->ReInitialiserSession();
    if (modifiee) base->DeclencherSessionModifiee();
    auto g = TGestionnaireFichier::CreerDepuisApplication(String(), base);
    ASSERT_TRUE(g->EnregistrerFichierSauvegarde(true, true));
    EXPECT_EQ(base->GetSessionModifiee(), modifiee);
    EXPECT_TRUE(fs::exists(FDossier / "College.sauv"));
    EXPECT_FALSE(fs::exists(FDossier / "College.$$$"));
  }
  // The backup is read back as a base of the current reader.
  auto autre = essai::BaseClientServeur(1);
  TGestionnaireFichier lecteur(Nom("College.sauv"), {}, autre->Net.get());
  EXPECT_FALSE(lecteur.GetEchecOuverture());
  EXPECT_TRUE(TGestionnaireFichier::LecteurAccepte(lecteur.GetClassFormatter()));
  EXPECT_TRUE(base->GetEstChargee());
}

TEST_F(FileManager, ABackupWhoseCopyFailsLeavesThePreviousBackupUntouchedAndNoTemporaryFile) {
  objectdb::TNetBase* base = BaseChargee(FDossier / "College.vlq");
  Ecrire(FDossier / "College.sauv", "la sauvegarde d'hier");
  EnregistrerBoites(core::mrOk);
  // The disk fills up during the copy: writes beyond a few bytes fail.
  const auto ancien = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
  const rlimit petite{64, limite.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
  app::GetListeNetBases().RangCourant = 4;
  auto g = TGestionnaireFichier::CreerDepuisApplication(String(), base);
  const bool fait = g->EnregistrerFichierSauvegarde(true, true);
  ::setrlimit(RLIMIT_FSIZE, &limite);
  std::signal(SIGXFSZ, ancien);
  EXPECT_FALSE(fait);
  EXPECT_EQ(Lire(FDossier / "College.sauv"), "la sauvegarde d'hier");
  std::vector<std::string> fichiers;
  for (const auto& e : fs::directory_iterator(FDossier)) fichiers.push_back(e.path().filename().string());
  std::sort(fichiers.begin(), fichiers.end());
  EXPECT_EQ(fichiers, (std::vector<std::string>{"College.sauv", "College.vlq"}));
  // The error message, shown while the current base number is 0.
  ASSERT_FALSE(FBoites.empty());
  EXPECT_EQ(FBoites.back().Message, TexteGestionFichier(u"VlqGestionnaireFichierErreurEcritureFichierSauvegarde"));
  EXPECT_EQ(FBoites.back().Rang, 0);
  EXPECT_EQ(app::GetListeNetBases().RangCourant, 4);
}

TEST_F(FileManager, ABaseWithoutANameHasNoBackupAndAFixedDriveKeepsItBesideTheBase) {
  auto sansNom = essai::BaseClientServeur(2);
  core::IgnorerResultat(sansNom->Net->CreerBaseMemoire(true), u"a fresh base");
  TGestionnaireFichier g(String(), {}, sansNom->Net.get());
  EXPECT_FALSE(g.EnregistrerFichierSauvegarde(false, false));
  objectdb::TNetBase* base = BaseChargee(FDossier / "College.vlq");
  TGestionnaireFichier h(String(), {}, base);
  h.SetRepertoireDonnees(FDossier / "donnees");
  ASSERT_FALSE(platform::EstSurDisqueAmovible(FDossier));
  EXPECT_EQ(h.NomSauvegarde(false), FDossier / "College.sauv");
}

TEST_F(FileManager, ABackupRefusedOnARemovableDriveGoesToTheDataFolderUnderTheBasesName) {
  const fs::path base = "/media/cle/College.vlq", donnees = "/var/lib/serveur";
  struct TCas {
    bool Autorise, Amovible;
    fs::path Donnees, Attendu;
  };
  for (const TCas& c : {TCas{false, true, donnees, donnees / "College.sauv"},
                        TCas{true, true, donnees, "/media/cle/College.sauv"},
                        TCas{false, false, donnees, "/media/cle/College.sauv"},
                        TCas{false, true, {}, "/media/cle/College.sauv"}}) {
    SCOPED_TRACE(std::to_string(c.Autorise) + std::to_string(c.Amovible) + c.Donnees.string());
    EXPECT_EQ(TGestionnaireFichier::NomSauvegardeDe(base, c.Autorise, c.Amovible, c.Donnees), c.Attendu);
  }
}

TEST_F(FileManager, TheHeaderSizeIsTheReadersAndZeroWithoutOne) {
  EcrireBase(FDossier / "College.vlq");
  Ecrire(FDossier / "notes.vlq", "texte");
  app::GetNetBase(0, FInstanciateur.Get());
  const Integer attendue = objectdb::ClasseNetFormatter<objectdb::TNetFormatterBaseVelmare>()->GetTailleEnteteFichier();
  ASSERT_GT(attendue, 0);
  EXPECT_EQ(TGestionnaireFichier::GetTailleEnteteFichier(Nom("College.vlq"), 0), attendue);
  EXPECT_EQ(TGestionnaireFichier::GetTailleEnteteFichier(Nom("notes.vlq"), 0), 0);
  EXPECT_EQ(TGestionnaireFichier::GetTailleEnteteFichier(Nom("absente.vlq"), 0), 0);
  EXPECT_EQ(TGestionnaireFichier::GetTailleEnteteFichier(Nom("College.vlq"), 7), 0);  // no base at that rank
}

// ---- closing and reading ----

TEST_F(FileManager, ClosingWithNoBaseLoadedAnswersTrueAndChangesNothing) {
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseDansInterface());
  EXPECT_EQ(app::GetListeNetBases().Nombre(), 0);
  objectdb::TNetBase* base = app::GetNetBase(0, FInstanciateur.Get());
  ASSERT_FALSE(base->GetEstChargee());
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseAvecConfirmation(false, 0));
  EXPECT_EQ(app::GetNetBase(0), base);
  TGestionnaireFichier sansBase(String(), {}, nullptr);
  EXPECT_TRUE(sansBase.FermerLaBase());
}

TEST_F(FileManager, ClosingALoadedBaseClosesItsTablesAndTheConnectionFormMayRefuse) {
  objectdb::TNetBase* base = BaseChargee(FDossier / "College.vlq");
  std::vector<bool> demandes;
  TGestionnaireFichier::RetourModeNormal() = [&](bool APourQuitter) {
    demandes.push_back(APourQuitter);
    return false;
  };
  EXPECT_FALSE(TGestionnaireFichier::FermerBaseAvecConfirmation(true, 0));
  EXPECT_TRUE(base->GetEstChargee());
  TGestionnaireFichier::RetourModeNormal() = nullptr;
  EXPECT_TRUE(TGestionnaireFichier::FermerBaseAvecConfirmation(false, 0));
  EXPECT_EQ(demandes, std::vector<bool>{true});
  EXPECT_FALSE(base->GetEstChargee());
  EXPECT_EQ(app::GetNetBase(0), base);  // rank 0 keeps its pair for the next load
}

TEST_F(FileManager, AFileOfAReaderNotAcceptedIsNotReadAndFromVersionTwelveSaysWhy) {
  EcrireBase(FDossier / "Prof.vlq", true);
  EnregistrerBoites();
  auto b = essai::BaseClientServeur();
  TGestionnaireFichier g(Nom("Prof.vlq"), {}, b->Net.get());
  ASSERT_FALSE(g.GetEchecOuverture());
  ASSERT_FALSE(TGestionnaireFichier::LecteurAccepte(g.GetClassFormatter()));
  ASSERT_FALSE(g.GetVersion().InferieurA(TypeVersion(12, 0, 0), 3));
  EXPECT_FALSE(g.LireLaBase(false));
  EXPECT_FALSE(b->Net->GetEstChargee());
  ASSERT_EQ(FBoites.size(), 1u);
  EXPECT_EQ(FBoites[0].Titre, u"Lecture de la base impossible");
  EXPECT_EQ(FBoites[0].Message, TexteGestionFichier(u"VlqConstVersionUlterieure"));
}

TEST_F(FileManager, BadInputIsRefusedWithItsMessageAndTheLoadedBaseStaysAsItWas) {
  objectdb::TNetBase* base = BaseChargee(FDossier / "College.vlq");
  const auto eleves = base->GetNombreArticlesParTable();
  Ecrire(FDossier / "texte.vlq", "ceci n'est pas une base");
  const TypeVersion ulterieure(13, 0, 0, 0);
  EcrireBase(FDossier / "Future.vlq", false, &ulterieure);
  EcrireBase(FDossier / "Prof.vlq", true);
  EnregistrerBoites();
  struct TCas {
    const char* Fichier;
    String Titre;
    String Debut;
  };
  for (const TCas& c : {TCas{"texte.vlq", u"", u"Fichier invalide"},
                        TCas{"Future.vlq", u"", u"Lecture de base ultérieure impossible"},
                        TCas{"Prof.vlq", u"Lecture de la base impossible", TexteGestionFichier(u"VlqConstVersionUlterieure")},
                        TCas{"absente.vlq", u"", u"Le fichier n'existe pas"}}) {
    SCOPED_TRACE(c.Fichier);
    FBoites.clear();
    EXPECT_FALSE(TGestionnaireFichier::OuvrirBaseDansInterface(Nom(c.Fichier), 0, nullptr));
    ASSERT_EQ(FBoites.size(), 1u);
    EXPECT_EQ(FBoites[0].Titre, c.Titre);
    EXPECT_EQ(FBoites[0].Message.rfind(c.Debut, 0), 0u) << platform::U8(FBoites[0].Message);
    EXPECT_TRUE(base->GetEstChargee());
    EXPECT_EQ(base->NomBase(), Nom("College.vlq"));
    EXPECT_EQ(base->GetNombreArticlesParTable(), eleves);
  }
}

TEST_F(FileManager, ATruncatedBaseIsRefusedUnderTheReadTitleAndLeavesNoHalfReadBase) {
  EcrireBase(FDossier / "Coupee.vlq");
  const auto taille = fs::file_size(FDossier / "Coupee.vlq");
  fs::resize_file(FDossier / "Coupee.vlq", taille / 2);
  EnregistrerBoites();
  auto b = essai::BaseClientServeur();
  TGestionnaireFichier g(Nom("Coupee.vlq"), {}, b->Net.get());
  if (g.GetEchecOuverture()) {
    ASSERT_EQ(FBoites.size(), 1u);  // refused by its analysis already
  } else {
    EXPECT_FALSE(g.LireLaBase(false));
    ASSERT_EQ(FBoites.size(), 1u);
    EXPECT_EQ(FBoites[0].Titre, u"Lecture de la base impossible");
  }
  EXPECT_FALSE(FBoites[0].Message.empty());
  EXPECT_FALSE(b->Net->GetEstChargee());
  EXPECT_EQ(fs::file_size(FDossier / "Coupee.vlq"), taille / 2);
}

TEST_F(FileManager, OpeningAReadableFileClosesTheCurrentBaseAndReadsIt) {
  objectdb::TNetBase* base = BaseChargee(FDossier / "College.vlq");
  EcrireBase(FDossier / "Lycee.vlq");
  EXPECT_TRUE(TGestionnaireFichier::OuvrirBaseDansInterface(Nom("Lycee.vlq"), 0, nullptr));
  EXPECT_TRUE(base->GetEstChargee());
  EXPECT_EQ(base->NomBase(), Nom("Lycee.vlq"));
}

// ---- cleaning ----

class FileManagerCleaning : public FileManager {
 protected:
  void SetUp() override {
    FileManager::SetUp();
    EcrireBase(FDossier / "College.vlq");
    Regler(46023.5);
  }
  // A base whose information service records.
  struct TBaseAvecService {
    std::unique_ptr<essai::TBaseEssai<TNetBaseClientServeurVLQ>> Base = essai::BaseClientServeur();
    TRef<TServiceInformationBaseEssai> Service = core::CreerRef<TServiceInformationBaseEssai>();
    std::unique_ptr<objectdb::TListeProxiesServicesInvocables, core::TLibereur> Liste =
        core::Creer<objectdb::TListeProxiesServicesInvocables>();
    TBaseAvecService() {
      auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(model::contracts::IServiceInformationBase::IID);
      proxy->SetServiceImpl(
          TRef<core::IInterface>(core::Interroger<model::contracts::IServiceInformationBase>(Service)));
      Liste->SetProxy(model::contracts::IServiceInformationBase::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
      Base->Xi->SetListeProxies(Liste.get());
    }
    ~TBaseAvecService() { Base->Xi->SetListeProxies(nullptr); }
  };
};

TEST_F(FileManagerCleaning, CancelledTheReadFailsWithTheCleaningMessageAndTheBaseIsClosed) {
  TBaseAvecService b;
  Integer nettoyages = 0;
  TGestionnaireFichier::ConfirmationNettoyage() = [] { return false; };
  TGestionnaireFichier::ProcedureNettoyage() = [&] { return ++nettoyages > 0; };
  TGestionnaireFichierClients g(Nom("College.vlq"), {}, b.Base->Net.get());
  EXPECT_EQ(Refus([&] { g.LireLaBase(true); }), u"Echec du nettoyage de la base");
  EXPECT_EQ(nettoyages, 0);
  EXPECT_FALSE(b.Base->Net->GetEstChargee());
  EXPECT_TRUE(b.Service->Creations.empty());
}

TEST_F(FileManagerCleaning, ConfirmedItCleansAndRecordsTheOriginWithCodeOne) {
  TBaseAvecService b;
  Integer nettoyages = 0;
  TGestionnaireFichier::ConfirmationNettoyage() = [] { return true; };
  TGestionnaireFichier::ProcedureNettoyage() = [&] { return ++nettoyages > 0; };
  TGestionnaireFichierClients g(Nom("College.vlq"), {}, b.Base->Net.get());
  EXPECT_TRUE(g.LireLaBase(true));
  EXPECT_EQ(nettoyages, 1);
  EXPECT_TRUE(b.Base->Net->GetEstChargee());
  ASSERT_EQ(b.Service->Creations.size(), 1u);
  EXPECT_EQ(b.Service->Creations[0].Provenance, TypeGenreProvenance::DepuisVelmare);
  EXPECT_EQ(b.Service->Creations[0].Code, u"1");
  EXPECT_EQ(b.Service->Creations[0].Date, 46023.5);
  // A cleaning that fails fails the read the same way.
  TGestionnaireFichier::ProcedureNettoyage() = [] { return false; };
  TBaseAvecService c;
  EcrireBase(FDossier / "Lycee.vlq");
  TGestionnaireFichierClients h(Nom("Lycee.vlq"), {}, c.Base->Net.get());
  EXPECT_EQ(Refus([&] { h.LireLaBase(true); }), u"Echec du nettoyage de la base");
  EXPECT_TRUE(c.Service->Creations.empty());
}

// ---- without a screen ----

TEST_F(FileManagerCleaning, WithoutAScreenEveryQuestionGetsTheHeadlessAnswerAndIsJournalled) {
  // No dialog routine, no file dialogs, no cleaning dialog installed.
  ASSERT_TRUE(core::MessagesSansEcran());
  ASSERT_TRUE(core::DialoguesFichiersSansEcran());
  BaseChargee(FDossier / "Autre.vlq");
  TBaseAvecService b;
  TGestionnaireFichierClients g(Nom("College.vlq"), {}, b.Base->Net.get());
  FJournal->Lignes.clear();
  EXPECT_EQ(Refus([&] { g.LireLaBase(true); }), u"Echec du nettoyage de la base");
  EXPECT_TRUE(FJournal->Contient(u"Nettoyage de la base"));
  FJournal->Lignes.clear();

  TIHMGestionFichierSansEcran ihm;
  EXPECT_FALSE(ihm.ConfirmerEcrasementFichier());
  EXPECT_EQ(FJournal->Lignes.size(), 1u);
  String nom = u"inchangé";
  EXPECT_FALSE(ihm.ChoisirFichierNouvelleBase(nom, Nom(""), u".vlq"));
  EXPECT_EQ(nom, u"inchangé");
  EXPECT_EQ(FJournal->Lignes.size(), 2u);
  EXPECT_TRUE(FJournal->Contient(u"Dialogue de fichier"));
  EXPECT_FALSE(TGestionnaireFichier::DemanderEtCopierBase(0));
  EXPECT_EQ(FJournal->Lignes.size(), 3u);
  EXPECT_FALSE(TGestionnaireFichier::DemanderEtCreerBase(1, {}, nullptr));
  EXPECT_EQ(FJournal->Lignes.size(), 4u);
  ihm.GererMessageErreur(u"", u"rien");
  EXPECT_EQ(FJournal->Lignes.size(), 4u);  // an empty message shows nothing
  ihm.GererMessageErreur(u"Disque plein", u"Sauvegarde");
  EXPECT_TRUE(FJournal->Contient(u"Sauvegarde : Disque plein"));
  // The save-as choices are made once, from the first folder asked.
  auto& choix = ihm.GetInfosEnregistrerSous(u"/un");
  EXPECT_TRUE(choix.FChoixUtilisateur);
  EXPECT_EQ(&ihm.GetInfosEnregistrerSous(u"/deux"), &choix);
  EXPECT_EQ(choix.FInitialDir, u"/un");
}

// ---- saving through the database server ----

TEST_F(FileManager, SavingTheCurrentBaseAsksTheServerAndClearsTheModifiedStateOrSaysWhyNot) {
  objectdb::TNetBase* base = BaseChargee(FDossier / "College.vlq");
  EnregistrerBoites();
  struct TCas {
    std::function<void()> Serveur;
    bool Fait;
    String Message;
  };
  Integer demandes = 0;
  for (const TCas& c : {TCas{nullptr, false, u"Aucune connexion au serveur de bases de données"},
                        TCas{[&] { ++demandes; }, true, u""},
                        TCas{[] { throw objectdb::EExceptionEcritureFichier(String(u"disque")); }, false,
                             u"Ecriture du fichier en erreur"},
                        TCas{[] { throw objectdb::EExceptionNet(String(u"Serveur injoignable")); }, false,
                             u"Serveur injoignable"}}) {
    SCOPED_TRACE(platform::U8(c.Message));
    FBoites.clear();
    base->DeclencherSessionModifiee();
    TGestionnaireFichier::SauvegardeServeur() = c.Serveur;
    auto g = TGestionnaireFichier::CreerDepuisApplication(String(), base);
    EXPECT_EQ(g->EnregistrerLaBaseCourante(), c.Fait);
    EXPECT_EQ(base->GetSessionModifiee(), !c.Fait);
    if (c.Fait) {
      EXPECT_TRUE(FBoites.empty());
    } else {
      ASSERT_EQ(FBoites.size(), 1u);
      EXPECT_EQ(FBoites[0].Message, c.Message);
    }
  }
  EXPECT_EQ(demandes, 1);
}

TEST_F(FileManager, TheRegisteredInstanciatorMakesTheWebServersManagerWithItsDataFolder) {
  EXPECT_NE(dynamic_cast<TGestionnaireFichierClients*>(
                TGestionnaireFichier::CreerDepuisApplication(String(), nullptr).get()),
            nullptr);
  const auto guids = EnregistrerGestionnaireFichier(FDossier / "donnees");
  EXPECT_EQ(guids, std::vector<core::TGUID>{IInstanciateurGestionnaireFichier::IID});
  objectdb::TNetBase* base = BaseChargee(FDossier / "College.vlq");
  auto g = TGestionnaireFichier::CreerDepuisApplication(String(), base);
  EXPECT_NE(dynamic_cast<TGestionnaireFichierClients*>(g.get()), nullptr);
  EXPECT_TRUE(g->EnregistrerFichierSauvegarde(false, true));
  EXPECT_TRUE(fs::exists(FDossier / "College.sauv"));
}

// ---- messages, save-as, copy and creation ----

TEST_F(FileManager, AnExceptionIsShownByItsResultsMessageForABaseExceptionElseByItsOwn) {
  EnregistrerBoites();
  TIHMGestionFichierSansEcran ihm;
  struct TCas {
    std::function<void()> Lever;
    String Message;
  };
  for (const TCas& c : {TCas{[] { throw objectdb::EExceptionNet(TRef<core::IResultat>(core::NouvelleErreur(u"Base verrouillée"))); },
                             u"Base verrouillée"},
                        TCas{[] { throw core::EExceptionSerialisable(u"Flux illisible"); }, u"Flux illisible"},
                        TCas{[] { throw std::runtime_error("disque absent"); }, u"disque absent"}}) {
    FBoites.clear();
    try {
      c.Lever();
    } catch (const std::exception& e) {
      EXPECT_TRUE(ihm.GererException(e));
    }
    ASSERT_EQ(FBoites.size(), 1u);
    EXPECT_EQ(FBoites[0].Message, c.Message);
    EXPECT_EQ(FBoites[0].Titre, u"");
  }
}

// A user side that imposes the name of the save-as.
class TIHMEnregistrerSousImpose : public TIHMGestionFichierSansEcran {
 public:
  explicit TIHMEnregistrerSousImpose(String ANom) { FChoix.InitChoixImpose(ANom, false); }
  objectdb::TInfosFichierEnregistrerSous& GetInfosEnregistrerSous(const String&) override { return FChoix; }

 private:
  objectdb::TInfosFichierEnregistrerSous FChoix;
};

TEST_F(FileManager, SaveAsWithoutAScreenAnswersFalseAndAnImposedNameMovesTheBaseAndTheManagersFile) {
  objectdb::TNetBase* base = BaseChargee(FDossier / "College.vlq");
  TGestionnaireFichier sansEcran(Nom("College.vlq"), {}, base);
  EXPECT_FALSE(sansEcran.EnregistrerLaBaseSous(Nom("")));
  EXPECT_EQ(base->NomBase(), Nom("College.vlq"));
  EXPECT_TRUE(FJournal->Contient(u"enregistrement sous abandonné"));

  TGestionnaireFichier g(Nom("College.vlq"),
                         TRef<IIHMGestionFichier>(core::CreerRef<TIHMEnregistrerSousImpose>(Nom("Lycee.vlq"))), base);
  ASSERT_TRUE(g.EnregistrerLaBaseSous(Nom("")));
  EXPECT_EQ(base->NomBase(), Nom("Lycee.vlq"));
  EXPECT_EQ(g.GetNomFichier(), Nom("Lycee.vlq"));
  EXPECT_TRUE(TGestionnaireFichier::LecteurAccepte(g.GetClassFormatter()));
  EXPECT_TRUE(fs::exists(FDossier / "Lycee.vlq"));
  EXPECT_TRUE(fs::exists(FDossier / "College.vlq"));  // the old files are left as they were
}

TEST_F(FileManager, AskedForACopyTheChosenFileIsWrittenAndOverwritingOneIsAskedFirst) {
  app::TRegistre::OuvrirRegistre(FDossier / "registre", FDossier / "machine");
  BaseChargee(FDossier / "College.vlq");
  auto dialogues = std::make_shared<core::TDialoguesFichiersScriptes>();
  core::InstallerDialoguesFichiers(dialogues);
  EnregistrerBoites(core::mrYes);
  fs::create_directories(FDossier / "copies");
  Ecrire(FDossier / "copies" / "Copie.vlq", "ancienne copie");
  for (const char* fichier : {"copies/Nouvelle", "copies/Copie.vlq"}) {
    SCOPED_TRACE(fichier);
    core::TReponseFichier r;
    r.Confirme = true;
    r.NomFichier = Nom(fichier);
    dialogues->Reponses.push_back(r);
    EXPECT_TRUE(TGestionnaireFichier::DemanderEtCopierBase(0));
  }
  core::InstallerDialoguesFichiers(nullptr);
  ASSERT_EQ(dialogues->Questions.size(), 2u);
  EXPECT_EQ(dialogues->Questions[0].RepertoireInitial, platform::DepuisChemin(FDossier));
  EXPECT_EQ(dialogues->Questions[0].Filtre, u"(*.vlq)|*.vlq");
  // The second question starts in the folder of the first copy.
  EXPECT_EQ(dialogues->Questions[1].RepertoireInitial, Nom("copies"));
  EXPECT_TRUE(fs::exists(FDossier / "copies" / "Nouvelle.vlq"));
  // Confirmed, the current base is first copied beside it as ".bak", then the copy replaces the file.
  ASSERT_TRUE(fs::exists(FDossier / "copies" / "Copie.bak"));
  EXPECT_TRUE(Lire(FDossier / "copies" / "Copie.bak") == Lire(FDossier / "College.vlq"));
  ASSERT_EQ(FBoites.size(), 1u);
  EXPECT_EQ(FBoites[0].Message, TexteGestionFichier(u"VlqFichierfichierExisteDeja"));
  auto lue = essai::BaseClientServeur(3);
  TGestionnaireFichier lecteur(Nom("copies/Copie.vlq"), {}, lue->Net.get());
  EXPECT_TRUE(lecteur.LireLaBase(false));
  app::TRegistre::FermerRegistre();
}

TEST_F(FileManager, ACopyCarriesTheFilesNamedLikeTheBaseButItsBackupsAndWithoutABaseNoneIsMade) {
  objectdb::TNetBase* base = BaseChargee(FDossier / "College.vlq");
  Ecrire(FDossier / "College.ini", "ini");
  Ecrire(FDossier / "College.sauv", "sauv");
  auto g = TGestionnaireFichier::CreerDepuisApplication(String(), base);
  ASSERT_TRUE(core::essai::SansErreur(g->CreerCopieDeLaBase(Nom("Copie.vlq"), u"Copie")));
  EXPECT_EQ(Lire(FDossier / "Copie.ini"), "ini");
  EXPECT_FALSE(fs::exists(FDossier / "Copie.sauv"));
  EXPECT_EQ(base->NomBase(), Nom("College.vlq"));  // the base keeps its files
  auto lue = essai::BaseClientServeur(3);
  TGestionnaireFichier lecteur(Nom("Copie.vlq"), {}, lue->Net.get());
  EXPECT_TRUE(lecteur.LireLaBase(false));

  TGestionnaireFichier sansBase(String(), {}, nullptr);
  EXPECT_THROW(core::IgnorerResultat(sansBase.CreerCopieDeLaBase(Nom("Autre.vlq"), u"Copie"), u"it raises"),
               objectdb::EExceptionNet);
  EXPECT_FALSE(fs::exists(FDossier / "Autre.vlq"));
}

TEST_F(FileManagerCleaning, CreatingABaseWritesItsFileAndRecordsTheOriginWithCodeZero) {
  TBaseAvecService b;
  TGestionnaireFichier g(String(), {}, b.Base->Net.get());
  ASSERT_TRUE(g.CreerBase(Nom("Neuve.vlq")));
  EXPECT_TRUE(fs::exists(FDossier / "Neuve.vlq"));
  EXPECT_EQ(g.GetNomFichier(), Nom("Neuve.vlq"));
  EXPECT_FALSE(g.GetEchecOuverture());
  ASSERT_EQ(b.Service->Creations.size(), 1u);
  EXPECT_EQ(b.Service->Creations[0].Provenance, TypeGenreProvenance::DepuisVelmare);
  EXPECT_EQ(b.Service->Creations[0].Code, u"0");
  EXPECT_EQ(b.Service->Creations[0].Date, 46023.5);
}

}  // namespace basefiles::gestionnairefichier_test
