// The external-files cache on its own: orders go to a link that records
// them (and answers nothing), answers are handed to the cache as the link
// would, the clock is injected and the ticks are called by the test.
#include "basefiles/GestionnaireCacheFichiersExternes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basefiles/EssaiCacheFichiersExternes_test.h"
#include "core/FormateurBinaire.h"
#include "objectdb/Interlocuteurs.h"
#include "platform/Guid.h"
#include "platform/Horloge.h"
#include "serverlink/CanalLien.h"
#include "serverlink/KxClientServeur.h"

namespace basefiles::gestionnaire_cache_fichiers_externes_test {

using namespace essai_cache;
using ::testing::HasSubstr;
using ::testing::Not;
using CR = TypeCompteRenduActionFichierExterne;
using E = TypeEtatFichierExterne;

// The link: up, never exclusive, keeping a copy of each order sent.
class TLienEnregistreur : public core::TObjetInterfacable, public virtual objectdb::ICommuniquantReseau {
 public:
  TLienEnregistreur() : core::TObjetInterfacable(true) {}
  bool GetActifUdp() override { return true; }
  bool GetActifTcp() override { return Actif; }
  bool GetModeExclusif() override { return false; }
  TRef<core::IResultat> EnvoyerOrdreReseauSynchrone(objectdb::TypeDefinitionProtocole, const objectdb::TypeInfosEchange&,
                                                    Integer, objectdb::TOrdreReseau*) override {
    return {};
  }
  void EnvoyerOrdreReseauAsynchrone(objectdb::TypeDefinitionProtocole, const objectdb::TypeInfosEchange&, Integer,
                                    objectdb::TOrdreReseau* AOrdre) override {
    auto* o = dynamic_cast<TOrdreTelechargementFichierExterne*>(AOrdre);
    ASSERT_TRUE(o);
    Ordres.push_back({o->FIBase, o->FIdentFichierExterne, o->FGuidSession, o->FPosition, o->FTailleATelecharger});
    Requetes.push_back(serverlink::SerialiserOrdre(*o, true));
  }
  struct TOrdre {
    Cardinal Base, Ident;
    String Guid;
    Int64 Position, Taille;
  };
  std::vector<TOrdre> Ordres;
  std::vector<std::string> Requetes;
  bool Actif = true;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<objectdb::ICommuniquantReseau>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class CacheFichiersExternes : public ::testing::Test {
 protected:
  CacheFichiersExternes() {
    platform::InstallerHorloge(std::unique_ptr<platform::Horloge>(Horloge = new platform::HorlogeManuelle(46000.5, 0)));
    Lien = core::CreerRef<TLienEnregistreur>();
    Interlocuteur = std::make_unique<objectdb::TInterlocuteurServeur>(
        TRef<objectdb::ICommuniquantReseau>(static_cast<objectdb::ICommuniquantReseau*>(Lien.Get())), 7);
    objectdb::DefinirInterlocuteurServeur(Interlocuteur.get());
  }
  ~CacheFichiersExternes() override {
    Web.reset();
    objectdb::DefinirInterlocuteurServeur(nullptr);
    Interlocuteur.reset();
    platform::InstallerHorloge(nullptr);
  }
  void Demarrer(bool ASynchroniser = true) {
    if (!Web) Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web", ASynchroniser);
    Web->Cache->Demarrer(platform::DepuisChemin(D.Chemin / "College.vlq"));
  }
  TGestionnaireCacheFichiersExternes& Cache() const { return *Web->Cache; }
  void Tick() { Cache().ExecuterTacheDeFond(); }
  // The answer to the last order: the chunk of AContenu it asked for, or ACode.
  void Repondre(const std::string& AContenu, CR ACode = CR::CRFEX_OK) {
    ASSERT_FALSE(Lien->Ordres.empty());
    const auto& o = Lien->Ordres.back();
    Repondre(o.Ident, o.Guid, ACode, ACode == CR::CRFEX_OK ? AContenu.substr(o.Position, o.Taille) : "");
  }
  void Repondre(Cardinal AIdent, const String& AGuid, CR ACode, const std::string& ABout) {
    core::TMemoryStream f(std::vector<uint8_t>(ABout.begin(), ABout.end()));
    Cache().NotificationArriveeFlux(AIdent, *platform::Guid::DepuisTexte(std::u16string_view(AGuid)),
                                    static_cast<Integer>(ACode), &f);
  }
  const TypeInfosFichierATraiter* Infos(Cardinal ANumero) { return Cache().Infos().InfosDeFichier(ANumero); }
  Cardinal Ident(Cardinal ANumero) const { return Web->Table().Get(ANumero).Ident; }

  TDossierEssai D;
  platform::HorlogeManuelle* Horloge;
  TRef<TLienEnregistreur> Lien;
  std::unique_ptr<objectdb::TInterlocuteurServeur> Interlocuteur;
  std::unique_ptr<TCoteServeurWeb> Web;
};

TEST_F(CacheFichiersExternes, WithNoKindToSynchroniseTheStartFindsNothingTheTimerStaysOffAndBroadcastsAreIgnored) {
  D.Journal(u"Analyse=2,TacheDeFond=2");
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web", false);
  const Cardinal n = Web->Ligne(u"a.txt", "abc");
  Demarrer();
  EXPECT_FALSE(Cache().Actif());
  EXPECT_FALSE(Cache().TimerActif());
  EXPECT_EQ(Cache().Infos().NombreArticles(), 0u);
  EXPECT_THAT(Web->Journal(), HasSubstr("0 fichiers externes \xC3\xA0 analyser"));
  Cache().OnChangeFichiersExternes(Web->Xi->Publisher(),
                                   {objectdb::NomOperation(objectdb::TypeOperation::cNotifApresCreation), u"1"}, nullptr);
  EXPECT_EQ(Cache().Infos().NombreArticles(), 0u);
  EXPECT_EQ(Infos(n), nullptr);
}

TEST_F(CacheFichiersExternes, AMissingFileIsDownloadedInChunksOnSuccessiveTicksAndWrittenWholeWithTheRowsMd5) {
  D.Journal(u"Analyse=2,TacheDeFond=2");
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web");
  const std::string contenu = Contenu(150000);
  const Cardinal n = Web->Ligne(u"docs\\grand.bin", contenu);
  Web->Ligne(u"ailleurs.bin", "x", kGenreNonSynchronise);
  Demarrer();
  EXPECT_TRUE(Cache().TimerActif());
  EXPECT_THAT(Web->Journal(), HasSubstr("1 fichiers externes \xC3\xA0 analyser"));
  ASSERT_TRUE(Infos(n));
  EXPECT_EQ(Infos(n)->FEtat, E::EFX_AAnalyser);
  Tick();  // analysis: missing, so to transfer
  ASSERT_TRUE(Infos(n));
  EXPECT_EQ(Infos(n)->FEtat, E::EFX_ATransferer);
  EXPECT_TRUE(Lien->Ordres.empty());
  std::vector<Int64> tailles;
  for (int tour = 0; tour < 10 && Infos(n); ++tour) {
    const size_t avant = Lien->Ordres.size();
    Tick();
    if (Lien->Ordres.size() > avant) {
      tailles.push_back(std::min<Int64>(Lien->Ordres.back().Taille, 150000 - Lien->Ordres.back().Position));
      Repondre(contenu);
    }
  }
  EXPECT_EQ(tailles, (std::vector<Int64>{65536, 65536, 18928}));
  ASSERT_EQ(Lien->Ordres.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Lien->Ordres[i].Position, static_cast<Int64>(i) * 65536);
    EXPECT_EQ(Lien->Ordres[i].Taille, 65536);
    EXPECT_EQ(Lien->Ordres[i].Ident, Ident(n));
    EXPECT_EQ(Lien->Ordres[i].Guid, Lien->Ordres[0].Guid);
  }
  EXPECT_EQ(Infos(n), nullptr);
  EXPECT_EQ(LireFichier(Web->Copie(n)), contenu);
  EXPECT_TRUE(Web->Table().FichierSynchroneBase(n));
  EXPECT_EQ(Cache().Telechargeur()->Etat(), TypeEtatTelechargement::ET_Aucun);
  const std::string journal = Web->Journal();
  for (const char* titre : {"Fichier \xC3\xA0 transf\xC3\xA9rer", "D\xC3\xA9" "but t\xC3\xA9l\xC3\xA9" "chargement",
                            "t\xC3\xA9l\xC3\xA9" "chargement bout suivant", "Arriv\xC3\xA9" "e flux", "R\xC3\xA9" "ception ok"})
    EXPECT_THAT(journal, HasSubstr(titre));
  EXPECT_THAT(journal, HasSubstr("docs\\grand.bin - 18928"));
}

TEST_F(CacheFichiersExternes, AnEmptyFileIsWrittenEmptyAfterOneAnswerAndACopyInStepLeavesTheList) {
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web");
  const Cardinal vide = Web->Ligne(u"vide.txt", "");
  const Cardinal present = Web->Ligne(u"present.txt", "deja la");
  EcrireFichier(Web->Copie(present), "deja la");
  Demarrer();
  Tick();
  EXPECT_EQ(Infos(present), nullptr);
  ASSERT_TRUE(Infos(vide));
  Tick();
  ASSERT_EQ(Lien->Ordres.size(), 1u);
  Repondre("");
  EXPECT_EQ(Cache().Telechargeur()->Etat(), TypeEtatTelechargement::ET_Termine);
  Tick();
  EXPECT_EQ(Infos(vide), nullptr);
  ASSERT_TRUE(fs::exists(Web->Copie(vide)));
  EXPECT_EQ(fs::file_size(Web->Copie(vide)), 0u);
  EXPECT_EQ(Lien->Ordres.size(), 1u);
}

TEST_F(CacheFichiersExternes, TheRequestBytesAreBaseIdentGuidPositionAndSizeAfterTheOrdersOwnPart) {
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web", true, 3);
  const Cardinal n = Web->Ligne(u"a.bin", Contenu(10), kGenreSynchronise, 0x01020304);
  Demarrer();
  Tick();
  Tick();
  ASSERT_EQ(Lien->Requetes.size(), 1u);
  // Read back field by field after the class name and the answer-expected flag.
  core::TMemoryStream flux(std::vector<uint8_t>(Lien->Requetes[0].begin(), Lien->Requetes[0].end()));
  auto f = serverlink::FormateurLien(&flux, nullptr);
  String classe;
  f->ReadString(classe);
  EXPECT_EQ(classe, u"TORDRETELECHARGEMENTFICHIEREXTERNE");
  bool attendue = false;
  f->ReadBool(attendue);
  Cardinal base = 0, ident = 0;
  String guid;
  Int64 position = -1, taille = -1;
  f->ReadCardinal(base);
  f->ReadCardinal(ident);
  f->ReadString(guid);
  f->ReadInt64(position);
  f->ReadInt64(taille);
  EXPECT_EQ(base, 3u);
  EXPECT_EQ(ident, Ident(n));
  EXPECT_EQ(ident, 0x01020304u);
  EXPECT_EQ(guid, Lien->Ordres[0].Guid);
  EXPECT_EQ(guid.size(), 38u);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(taille, 65536);
  EXPECT_EQ(flux.Restant(), 0);
}

TEST_F(CacheFichiersExternes, TheAnswerPartsRoundTripAndAnAnswerReachesTheCacheOfItsBase) {
  TOrdreTelechargementFichierExterne envoye(nullptr, 4, 12, u"{00000000-0000-0000-0000-000000000001}", 5, 6);
  envoye.FStream.Write("chunk", 5);
  envoye.FCompteRendu = CR::CRFEX_FichierVerrouille;
  const std::string octets = serverlink::SerialiserOrdre(envoye, false);
  auto lu = serverlink::LireOrdre(octets, false, serverlink::OrdresClientParDefaut());
  auto* o = dynamic_cast<TOrdreTelechargementFichierExterne*>(lu.get());
  ASSERT_TRUE(o);
  EXPECT_EQ(o->FIBase, 4u);
  EXPECT_EQ(o->FIdentFichierExterne, 12u);
  EXPECT_EQ(o->FGuidSession, u"{00000000-0000-0000-0000-000000000001}");
  EXPECT_EQ(o->FStream.GetSize(), 5);
  EXPECT_EQ(o->FCompteRendu, CR::CRFEX_FichierVerrouille);
  // Its base is found by number.
  Demarrer();
  std::vector<Cardinal> cherchees;
  RechercheCacheFichiersExternes() = [&](Cardinal ARang) {
    cherchees.push_back(ARang);
    return TRef<IGestionnaireCacheFichiersExternes>(static_cast<IGestionnaireCacheFichiersExternes*>(Web->Cache.get()));
  };
  EXPECT_FALSE(o->TraiterReponseAsynchrone());
  RechercheCacheFichiersExternes() = {};
  EXPECT_EQ(cherchees, std::vector<Cardinal>{4});
}

TEST_F(CacheFichiersExternes, AnAnswerOfAnAbandonedDownloadChangesNothingAndAModificationRestartsFromZeroWithANewGuid) {
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web");
  const std::string ancien = Contenu(100000, 'a');
  const Cardinal n = Web->Ligne(u"f.bin", ancien);
  Demarrer();
  Tick();
  Tick();
  Repondre(ancien);  // the first chunk
  ASSERT_EQ(Cache().Telechargeur()->Contenu().GetSize(), 65536);
  const String premier = Lien->Ordres[0].Guid;
  // The server's copy changes meanwhile.
  const std::string nouveau = Contenu(70000, 'k');
  ms::TypeFichierExterne r = Web->Table().Get(n);
  r.Taille = 70000;
  r.Checksum = platform::U16(Md5(nouveau));
  Cache().OnChangeFichiersExternes(Web->Xi->Publisher(),
                                   {objectdb::NomOperation(objectdb::TypeOperation::cNotifAvantModification),
                                    platform::U16(std::to_string(n))},
                                   &r);
  Web->Table().ModifierArticle(n, r);
  EXPECT_EQ(Cache().Telechargeur()->Etat(), TypeEtatTelechargement::ET_Aucun);
  ASSERT_TRUE(Infos(n));
  EXPECT_EQ(Infos(n)->FEtat, E::EFX_ATransferer);
  Tick();
  ASSERT_EQ(Lien->Ordres.size(), 2u);
  EXPECT_EQ(Lien->Ordres[1].Position, 0);
  EXPECT_NE(Lien->Ordres[1].Guid, premier);
  // A late answer of the first download is dropped.
  Repondre(Ident(n), premier, CR::CRFEX_OK, ancien.substr(65536, 65536));
  EXPECT_EQ(Cache().Telechargeur()->Contenu().GetSize(), 0);
  EXPECT_EQ(Cache().Telechargeur()->Etat(), TypeEtatTelechargement::ET_EnAttente);
  // Another file's Ident with the right GUID is dropped too.
  Repondre(Ident(n) + 1, Lien->Ordres[1].Guid, CR::CRFEX_OK, "x");
  EXPECT_EQ(Cache().Telechargeur()->Contenu().GetSize(), 0);
  Repondre(nouveau);
  Tick();
  Repondre(nouveau);
  Tick();
  EXPECT_EQ(LireFichier(Web->Copie(n)), nouveau);
  EXPECT_EQ(Infos(n), nullptr);
}

TEST_F(CacheFichiersExternes, BroadcastsCreateRenameAndDeleteEntriesAndCopies) {
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web");
  const Cardinal a = Web->Ligne(u"a.txt", "aaa");
  const Cardinal b = Web->Ligne(u"b.txt", "bbb");
  EcrireFichier(Web->Copie(a), "aaa");
  EcrireFichier(Web->Copie(b), "bbb");
  Demarrer();
  Tick();
  ASSERT_EQ(Cache().Infos().NombreArticles(), 0u);
  const auto chemin = [](objectdb::TypeOperation AOp, Cardinal ANumero) {
    return objectdb::TypeCheminEvenement{objectdb::NomOperation(AOp), platform::U16(std::to_string(ANumero))};
  };
  // A rename moves the copy.
  ms::TypeFichierExterne r = Web->Table().Get(a);
  const fs::path avant = Web->Copie(a);
  r.CheminRelatif = u"sous\\A2.txt";
  fs::create_directories(Web->Racine / "k1" / "sous");
  Cache().OnChangeFichiersExternes(Web->Xi->Publisher(), chemin(objectdb::TypeOperation::cNotifAvantModification, a), &r);
  Web->Table().ModifierArticle(a, r);
  EXPECT_FALSE(fs::exists(avant));
  EXPECT_EQ(LireFichier(Web->Copie(a)), "aaa");
  EXPECT_EQ(Infos(a), nullptr);
  // A deletion removes entry and copy.
  Web->Cache->Infos().AjouterInfosFichier(b, E::EFX_AAnalyser);
  Cache().OnChangeFichiersExternes(Web->Xi->Publisher(), chemin(objectdb::TypeOperation::cNotifAvantSuppression, b), nullptr);
  EXPECT_EQ(Infos(b), nullptr);
  EXPECT_FALSE(fs::exists(Web->Copie(b)));
  // A creation joins to transfer.
  const Cardinal c = Web->Ligne(u"c.txt", "ccc");
  Cache().OnChangeFichiersExternes(Web->Xi->Publisher(), chemin(objectdb::TypeOperation::cNotifApresCreation, c), nullptr);
  ASSERT_TRUE(Infos(c));
  EXPECT_EQ(Infos(c)->FEtat, E::EFX_ATransferer);
  // A file of a kind not synchronised is ignored.
  const Cardinal d = Web->Ligne(u"d.txt", "ddd", kGenreNonSynchronise);
  Cache().OnChangeFichiersExternes(Web->Xi->Publisher(), chemin(objectdb::TypeOperation::cNotifApresCreation, d), nullptr);
  EXPECT_EQ(Infos(d), nullptr);
}

TEST_F(CacheFichiersExternes, InExclusiveModeNothingRunsAndItResumesAfterwards) {
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web");
  const Cardinal n = Web->Ligne(u"a.txt", "aaa");
  Demarrer();
  Web->Exclusif = true;
  Tick();
  Tick();
  ASSERT_TRUE(Infos(n));
  EXPECT_EQ(Infos(n)->FEtat, E::EFX_AAnalyser);
  EXPECT_TRUE(Lien->Ordres.empty());
  Web->Exclusif = false;
  Tick();
  EXPECT_EQ(Infos(n)->FEtat, E::EFX_ATransferer);
  Tick();
  EXPECT_EQ(Lien->Ordres.size(), 1u);
}

TEST_F(CacheFichiersExternes, NoAnswerForSixtySecondsCountsAnErrorAndFreesTheDownloader) {
  D.Journal(u"TacheDeFond=1");
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web");
  const Cardinal n = Web->Ligne(u"a.txt", "aaa");
  Demarrer();
  Tick();
  Tick();
  ASSERT_EQ(Cache().Telechargeur()->Etat(), TypeEtatTelechargement::ET_EnAttente);
  Horloge->Avancer(59900);
  Tick();
  EXPECT_EQ(Cache().Telechargeur()->Etat(), TypeEtatTelechargement::ET_EnAttente);
  Horloge->Avancer(200);
  Tick();
  EXPECT_EQ(Cache().Telechargeur()->Etat(), TypeEtatTelechargement::ET_Aucun);
  ASSERT_TRUE(Infos(n));
  EXPECT_EQ(Infos(n)->FNombreErreur, 1u);
  EXPECT_THAT(Web->Journal(), HasSubstr("En attente depuis trop longtemps"));
  EXPECT_THAT(Web->Journal(), HasSubstr("a.txt - EFX_ATransferer - 1"));
  // Eligible again at once: the next tick asks again.
  Tick();
  EXPECT_EQ(Lien->Ordres.size(), 2u);
}

TEST_F(CacheFichiersExternes, AnOrderThatCannotLeaveIsJournalledAndTheTimeOutSettlesIt) {
  D.Journal(u"TacheDeFond=1");
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web");
  const Cardinal n = Web->Ligne(u"a.txt", "aaa");
  Lien->Actif = false;
  Demarrer();
  Tick();
  Tick();
  EXPECT_EQ(Cache().Telechargeur()->Etat(), TypeEtatTelechargement::ET_EnAttente);
  EXPECT_THAT(Web->Journal(), HasSubstr("Exception sur Ordre"));
  Horloge->Avancer(61000);
  Tick();
  EXPECT_EQ(Infos(n)->FNombreErreur, 1u);
}

// How many failures drop a file from the list, by what fails.
TEST_F(CacheFichiersExternes, FailuresDropAFileAfterTheirLimitOrAtOnce) {
  struct TCas {
    const char* Nom;
    CR Code;
    bool Bout;  // a chunk past the row's size instead of a code
    size_t Echecs;
  };
  for (const TCas& c : {TCas{"locked", CR::CRFEX_FichierVerrouille, false, 6},
                        TCas{"missing on the server", CR::CRFEX_FichierInexistant, false, 1},
                        TCas{"out of step on the server", CR::CRFEX_FichierDesynchroniseBase, false, 1},
                        TCas{"chunk past the size", CR::CRFEX_OK, true, 6}}) {
    SCOPED_TRACE(c.Nom);
    Web.reset();
    Lien->Ordres.clear();
    Web = std::make_unique<TCoteServeurWeb>(D.Chemin / c.Nom);
    const Cardinal n = Web->Ligne(u"a.txt", "aaa");
    Demarrer();
    Tick();
    size_t echecs = 0;
    while (Infos(n) && echecs < 10) {
      Tick();
      ASSERT_EQ(Lien->Ordres.size(), echecs + 1);
      if (c.Bout) Repondre(Ident(n), Lien->Ordres.back().Guid, CR::CRFEX_OK, "aaaa");
      else Repondre("", c.Code);
      ++echecs;
      EXPECT_EQ(Cache().Telechargeur()->Etat(), TypeEtatTelechargement::ET_Aucun);
      if (Infos(n)) {
        EXPECT_EQ(Infos(n)->FNombreErreur, echecs);
      }
    }
    EXPECT_EQ(echecs, c.Echecs);
    EXPECT_FALSE(fs::exists(Web->Copie(n)));
  }
}

TEST_F(CacheFichiersExternes, AnEmptyChunkWhileContentIsMissingIsAFailedTransfer) {
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web");
  const Cardinal n = Web->Ligne(u"a.txt", "aaa");
  Demarrer();
  Tick();
  Tick();
  Repondre(Ident(n), Lien->Ordres.back().Guid, CR::CRFEX_OK, "");
  EXPECT_EQ(Cache().Telechargeur()->Etat(), TypeEtatTelechargement::ET_Aucun);
  ASSERT_TRUE(Infos(n));
  EXPECT_EQ(Infos(n)->FNombreErreur, 1u);
}

TEST_F(CacheFichiersExternes, AFileThatCanNeverBeReadLeavesTheListAfterTheTwentyFirstFailedAnalysis) {
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web");
  const Cardinal n = Web->Ligne(u"a.txt", "aaa");
  // A folder where the file should be: it exists and cannot be read as a file.
  fs::create_directories(Web->Copie(n));
  Demarrer();
  int analyses = 0;
  while (Infos(n) && analyses < 30) {
    Tick();
    ++analyses;
    if (Infos(n)) {
      EXPECT_EQ(Infos(n)->FEtat, E::EFX_AAnalyser);
    }
  }
  EXPECT_EQ(analyses, 21);
  EXPECT_TRUE(Lien->Ordres.empty());
}

TEST_F(CacheFichiersExternes, AWriteThatRaisesCountsAFailedTransfer) {
  D.Journal(u"TacheDeFond=2");
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web");
  const Cardinal n = Web->Ligne(u"sous\\a.txt", "aaa");
  Demarrer();
  Tick();
  // A file where the copy's folder should be: the write cannot make it.
  EcrireFichier(Web->Racine / "k1" / "sous", "obstacle");
  Tick();
  Repondre("aaa");
  Tick();
  EXPECT_THAT(Web->Journal(), HasSubstr("R\xC3\xA9" "ception en erreur"));
  ASSERT_TRUE(Infos(n));
  EXPECT_EQ(Infos(n)->FNombreErreur, 1u);
  EXPECT_EQ(Cache().Telechargeur()->Etat(), TypeEtatTelechargement::ET_Aucun);
}

TEST_F(CacheFichiersExternes, StartingAgainKeepsEntriesAndAddsOnlyMissingFilesAndPriorityTwoGoesFirst) {
  Web = std::make_unique<TCoteServeurWeb>(D.Chemin / "web");
  const Cardinal a = Web->Ligne(u"a.txt", "aaa");
  const Cardinal b = Web->Ligne(u"b.txt", "bbb");
  const Cardinal c = Web->Ligne(u"c.txt", "ccc");
  Demarrer();
  Tick();  // all three to transfer
  Horloge->Avancer(1000);
  Cache().Infos().MettreFichierEnErreur(a, false);
  Cache().RendrePrioritaireTelechargementFichierExterne(c, 2);
  const Cardinal d = Web->Ligne(u"d.txt", "ddd");
  Demarrer();
  ASSERT_TRUE(Infos(a) && Infos(b) && Infos(c) && Infos(d));
  EXPECT_EQ(Infos(a)->FEtat, E::EFX_ATransferer);
  EXPECT_EQ(Infos(a)->FNombreErreur, 1u);
  EXPECT_EQ(Infos(c)->FPriorite, 2u);
  EXPECT_EQ(Infos(d)->FEtat, E::EFX_AAnalyser);
  EXPECT_EQ(Cache().Infos().NombreArticles(), 4u);
  EXPECT_EQ(Cache().Infos().GetProchainFichierATelecharger(), c);
  Tick();
  ASSERT_FALSE(Lien->Ordres.empty());
  EXPECT_EQ(Lien->Ordres.back().Ident, Ident(c));
  // Within one priority the oldest date first: a's error dated it after b.
  Cache().Infos().SupprimerInfosFichier(c);
  EXPECT_EQ(Cache().Infos().GetProchainFichierATelecharger(), b);
}

TEST(CacheJournal, TheSettingGivesTwoLevelsAndNoJournalWhenTheyAddUpToZero) {
  TDossierEssai dossier;
  struct TCas {
    const char16_t* Reglage;
    Integer Analyse, TacheDeFond;
  };
  for (const TCas& c : {TCas{u"", 0, 0}, TCas{u"Analyse=2,TacheDeFond=1", 2, 1}, TCas{u"TacheDeFond=2", 0, 2},
                        TCas{u"Analyse=x,TacheDeFond=1", 0, 1}, TCas{u"Autre=3,Analyse=1", 1, 0}}) {
    Integer a = -1, t = -1;
    TJournalCacheFichiersExternes::LireNiveaux(c.Reglage, a, t);
    EXPECT_EQ(a, c.Analyse) << platform::U8(c.Reglage);
    EXPECT_EQ(t, c.TacheDeFond) << platform::U8(c.Reglage);
    EXPECT_EQ(TJournalCacheFichiersExternes::Creer(u"/x/College.vlq", c.Reglage) != nullptr, c.Analyse + c.TacheDeFond > 0);
  }
}

}  // namespace basefiles::gestionnaire_cache_fichiers_externes_test
