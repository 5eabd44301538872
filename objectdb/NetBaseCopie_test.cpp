// Copies of a base, its open and close notifications, the files it zips, its
// verifier, its progress and its recent-bases record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/DescriptionTypesMacros.h"
#include "core/EssaiResultat_test.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/FichiersBase.h"
#include "objectdb/BaseXi.h"
#include "objectdb/ChargementBase.h"
#include "objectdb/CompresseurZip.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/Fichiers.h"
#include "platform/Zip.h"

namespace objectdb::jouet::copie::net_base_copie_test {

namespace fs = std::filesystem;

struct TypePiece {
  core::Cardinal Ident = 0;
  Integer Surface = 0;
};
QUORVEL_DECRIRE_RECORD(TypePiece, Ident, Surface)

class TBaseXiPieces : public TBaseXi {
 public:
  TBaseXiPieces() : TBaseXi(0) { Construire(); }
  void InstancierTables() override { Pieces = Ajouter(std::make_unique<TXiClientServeur<TypePiece>>()); }
  TXiClientServeur<TypePiece>* Pieces = nullptr;
};

// Records the open and close notifications it is subscribed to.
struct TAuditeurOuverture {
  std::vector<std::pair<TBaseXi*, TypeOperationOuverture>> Recus;
  void Sur(TBaseXi* ABase, TypeOperationOuverture AOperation) { Recus.emplace_back(ABase, AOperation); }
};

// Records every call, in order.
struct TProgressionEssai : IProgressionBase {
  std::vector<String> Titres;
  std::vector<Integer> Valeurs;
  Integer Maximum = -1, Valeur = 0, Affichages = 0, Masquages = 0;
  void SetTitre(const String& ATitre) override { Titres.push_back(ATitre); }
  void SetMaximum(Integer AMaximum) override { Maximum = AMaximum; }
  void SetValeur(Integer AValeur) override {
    Valeur = AValeur;
    Valeurs.push_back(AValeur);
  }
  Integer GetValeur() override { return Valeur; }
  void Afficher() override { ++Affichages; }
  void Cacher() override { ++Masquages; }
};

void Ecrire(const fs::path& p) { std::ofstream(p, std::ios::binary) << "x"; }

class NetBaseCopieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TMemoire::Reinitialiser();
    FDossier = fs::temp_directory_path() / ("netbasecopie_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    FNom = platform::DepuisChemin(FDossier / "ecole.vlq");
  }
  void TearDown() override {
    TNetBase::MemoireBasesRecentes() = nullptr;
    fs::remove_all(FDossier);
  }
  std::unique_ptr<TBaseJouet> CreerBase() {
    auto b = std::make_unique<TBaseJouet>();
    EXPECT_TRUE(core::essai::SansErreur(b->CreerBaseMemoire(false)));
    TMemoire::Instance().Tables[u"Eleves"] = {1, 2};
    EXPECT_FALSE(b->CreerFichiersBase(FNom));
    return b;
  }

  fs::path FDossier;
  String FNom;
};

// ---- copies ----

TEST_F(NetBaseCopieTest, UnownedCopyOfTheSameClass) {
  TBaseXiPieces memoire;
  core::TMulticastEventsManager evenements;
  TGestionnaireResultatVerrouillageFichier receveur;
  auto b = CreerBase();
  b->SetBaseXi(&memoire);
  b->SetGestionnaireEvenementsExterne(&evenements);
  b->SetGestionnaireResultatVerrouillage(&receveur);
  b->SetProxiesServicesLocaux(PListeProxies(core::Creer<TListeProxiesServicesInvocables>()));
  b->Table(u"Notes")->FMarque = 7;
  b->Table(u"Eleves")->FMarque = 3;
  b->DeclarerVersionLue(TypeProduitQuorvel::Tzq_ZKT, b->GetVersion());
  auto* proxies = memoire.ListeProxies();
  ASSERT_NE(proxies, nullptr);
  {
    auto c = b->CreateCopie();
    auto* jouet = dynamic_cast<TBaseJouet*>(c.get());
    ASSERT_NE(jouet, nullptr);
    TypeEtatsBase attendus;
    attendus.Inclure(TypeEtatBase::ebCopieNonProprietaire);
    EXPECT_EQ(c->GetEtatsBase(), attendus);
    EXPECT_EQ(c->GetRangBase(), b->GetRangBase());
    EXPECT_TRUE(c->GetVersion().EgalA(b->GetVersion()));
    EXPECT_EQ(c->GetProduitLu(), TypeProduitQuorvel::Tzq_ZKT);
    EXPECT_EQ(c->GetBaseXi(), &memoire);
    EXPECT_EQ(c->GetGestionnaireEvenementsExterne(), &evenements);
    EXPECT_EQ(jouet->Table(u"Notes")->FMarque, 7);
    EXPECT_EQ(jouet->Table(u"Eleves")->FMarque, 3);
    EXPECT_EQ(jouet->Table(u"Classes")->FMarque, 0);
    EXPECT_TRUE(c->NomBase().empty());
    EXPECT_FALSE(c->ControleBase()->EstOuvert());
    // The copy's tables are its own objects.
    EXPECT_NE(static_cast<TCustomNetDonnee*>(jouet->Table(u"Notes")), b->Table(u"Notes"));
    // Bound to the in-memory base without taking it over.
    EXPECT_EQ(memoire.ListeProxies(), proxies);
    EXPECT_TRUE(memoire.CreerTransaction(false));  // still through the source
  }
  EXPECT_EQ(memoire.ListeProxies(), proxies);
  auto t = memoire.CreerTransaction(false);
  ASSERT_TRUE(t);
  EXPECT_TRUE(b->EnTransaction());
  t->Rollback();
  b->SetBaseXi(nullptr);
}

// A copy can write the whole base under another name, the source keeping its files.
TEST_F(NetBaseCopieTest, CopyWritesTheBaseElsewhere) {
  auto b = CreerBase();
  auto c = b->CreateCopie();
  const String autre = platform::DepuisChemin(FDossier / "autre.vlq");
  ASSERT_TRUE(c->SetNomBase(autre));
  c->VerrouillerFichiers({TypeModeOuvertureFichier::GOF_LectureEcriture}, {}, nullptr);
  EXPECT_EQ(c->GetNbFichiersManquants(), 1);  // not created outside a creation
  c->ActiverEtatBase(TypeEtatBase::ebEnCreation);
  c->VerrouillerFichiers({TypeModeOuvertureFichier::GOF_LectureEcriture}, {}, nullptr);
  c->DesactiverEtatBase(TypeEtatBase::ebEnCreation);
  ASSERT_TRUE(c->ControleBase()->EstOuvert());
  EXPECT_FALSE(c->EcrireBase(nullptr));
  c.reset();
  EXPECT_TRUE(b->ControleBase()->EstOuvert());
  b.reset();
  TMemoire::Instance().Tables.clear();
  TBaseJouet r;
  ASSERT_FALSE(r.LireBaseDepuisFichiers(autre));
  EXPECT_EQ(TMemoire::Instance().Tables[u"Eleves"], (std::vector<Integer>{1, 2}));
}

// A table's own information survives a change of version of its base.
TEST_F(NetBaseCopieTest, RedeclarationKeepsTheTablesInformation) {
  TBaseJouet b;
  b.SetVersion(VersionJouet());
  TTableJouet* notes = b.Table(u"Notes");
  notes->FMarque = 5;
  EXPECT_EQ(b.GetNetFichierDuSuffixe(u".not"), nullptr);
  b.SetVersion(VersionJouet(11));  // the notes go to a file of their own
  ASSERT_NE(b.GetNetFichierDuSuffixe(u".not"), nullptr);
  EXPECT_EQ(b.Table(u"Notes")->FMarque, 5);
  TInfosNetTables infos;
  b.SauverInfos(infos);
  EXPECT_EQ(infos.size(), 3u);
  b.Table(u"Notes")->FMarque = 0;
  b.RestaurerInfos(infos);
  EXPECT_EQ(b.Table(u"Notes")->FMarque, 5);
  b.SetVersion(core::TypeVersion{});  // nothing declared, nothing kept
  EXPECT_EQ(b.GetNbNetDonnees(), 0);
}

// The single-file copy names its file with the source's suffix.
TEST_F(NetBaseCopieTest, SingleFileCopyKeepsTheSuffix) {
  TBaseJouet b;
  b.SetVersion(VersionJouet());
  b.ControleBase()->SetSuffixe(u".vlx");
  auto c = b.CreateCopie();
  auto* mono = dynamic_cast<TNetBaseMonoFichier*>(c.get());
  ASSERT_NE(mono, nullptr);
  EXPECT_EQ(mono->GetSuffixe(), u".vlx");
  EXPECT_EQ(c->GetNbNetFichiers(), 1);  // every item in the control file
  EXPECT_EQ(c->ControleBase()->GetNombreDonnees(), 3);
}

// ---- open and close notifications ----

TEST_F(NetBaseCopieTest, OpeningAndClosingNotifications) {
  using O = TypeOperationOuverture;
  CreerBase().reset();
  TBaseXiPieces memoire;
  core::TMulticastEventsManager evenements;
  TAuditeurOuverture auditeur;
  evenements.Event<TNotifOpenCloseBaseXi>().Add(TNotifOpenCloseBaseXi::De<&TAuditeurOuverture::Sur>(&auditeur));

  TBaseJouet b;
  b.SetGestionnaireEvenementsExterne(&evenements);
  b.SetBaseXi(&memoire);
  memoire.Pieces->CreerArticle(TypePiece{0, 12});  // left from a previous base
  ASSERT_FALSE(b.LireBaseDepuisFichiers(FNom));
  EXPECT_EQ(memoire.Pieces->NombreArticles(), 0u);  // opening starts from an empty in-memory base
  EXPECT_EQ(auditeur.Recus, (decltype(auditeur.Recus){{&memoire, O::cNotifAvantOuverture},
                                                       {&memoire, O::cNotifApresOuverture}}));
  memoire.Pieces->CreerArticle(TypePiece{0, 20});
  auditeur.Recus.clear();

  // A non-owner copy closed leaves the in-memory base alone.
  auto c = b.CreateCopie();
  c->FermerBase();
  EXPECT_EQ(memoire.Pieces->NombreArticles(), 1u);
  c.reset();
  auditeur.Recus.clear();

  b.FermerFichiers();
  b.FermerBase();
  EXPECT_EQ(auditeur.Recus, (decltype(auditeur.Recus){{&memoire, O::cNotifAvantFermeture},
                                                       {&memoire, O::cNotifApresFermeture}}));
  EXPECT_EQ(memoire.Pieces->NombreArticles(), 0u);  // emptied with the base

  // Without an in-memory base a closing is not announced.
  auditeur.Recus.clear();
  b.SetBaseXi(nullptr);
  b.FermerBase();
  EXPECT_TRUE(auditeur.Recus.empty());
}

// ---- zipping ----

TEST_F(NetBaseCopieTest, ZippingTheFilesOfABase) {
  auto b = CreerBase();
  Ecrire(FDossier / "ecole.txt");
  Ecrire(FDossier / "ecole.sav");
  Ecrire(FDossier / "autre.txt");
  fs::create_directories(FDossier / "ecole" / "UTILISATEURS");
  Ecrire(FDossier / "ecole" / "UTILISATEURS" / "01_00000002.util");
  const auto entrees = [&](const char* AZip) {
    auto archive = platform::ArchiveZipLecture::Ouvrir(FDossier / AZip);
    EXPECT_TRUE(archive);
    std::vector<std::string> noms;
    for (const auto& e : archive ? archive->Entrees() : std::vector<std::string>{})
      noms.push_back(fs::path(e).filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  };
  {
    auto z = core::Creer<TCompresseurAbZipper>(platform::DepuisChemin(FDossier / "avec.zip"));
    EXPECT_TRUE(b->ZipperBase(*z, {u".TXT"}, true, false));
  }
  EXPECT_EQ(entrees("avec.zip"), (std::vector<std::string>{"01_00000002.util", "ecole.txt", "ecole.vlq"}));
  {
    auto z = core::Creer<TCompresseurAbZipper>(platform::DepuisChemin(FDossier / "fichiers.zip"));
    EXPECT_TRUE(ZipperFichiersBase(FNom, {u".sav", u".vlq"}, false, false, *z));
  }
  EXPECT_EQ(entrees("fichiers.zip"), (std::vector<std::string>{"ecole.sav", "ecole.vlq"}));
  {
    // A file that vanished between the search and the addition fails the zip.
    struct TZipRefusant : TCompresseurZip {
      void DefinirNomFichierZip(const String&) override {}
      bool AjouterFichier(const String&, bool, const String&) override { return false; }
    };
    auto z = core::Creer<TZipRefusant>();
    EXPECT_FALSE(ZipperFichiersBase(FNom, {u".sav"}, false, false, *z));
    EXPECT_TRUE(ZipperFichiersBase(FNom, {u".absent"}, false, false, *z));  // nothing to add
  }
}

// ---- verifier ----

TEST_F(NetBaseCopieTest, TheBasesChecker) {
  auto* verificateur = core::Creer<core::TCustomVerifiable>().release();
  auto* interfaceVerificateur = static_cast<core::IVerifiable*>(verificateur);
  {
    TBaseJouet b;
    EXPECT_FALSE(core::Interroger<core::IVerifiable>(static_cast<core::IInterface*>(&b)));
    b.SetDelegueVerifiable(std::unique_ptr<core::TCustomVerifiable, core::TLibereur>(verificateur));
    auto v = core::Interroger<core::IVerifiable>(static_cast<core::IInterface*>(&b));
    ASSERT_TRUE(v);
    EXPECT_EQ(v.Get(), interfaceVerificateur);
    // Registered: a second registration is refused.
    EXPECT_FALSE(core::TSingletonVerifiables::Ajouter(interfaceVerificateur));
  }
  // The base gone, its verifier left the registry (and went with the base).
  auto* autre = core::Creer<core::TCustomVerifiable>().release();
  std::unique_ptr<core::TCustomVerifiable, core::TLibereur> garde(autre);
  EXPECT_TRUE(core::TSingletonVerifiables::Ajouter(static_cast<core::IVerifiable*>(autre)));
  EXPECT_TRUE(core::TSingletonVerifiables::Enlever(static_cast<core::IVerifiable*>(autre)));
}

// ---- sizes ----

TEST_F(NetBaseCopieTest, FileSizes) {
  auto b = CreerBase();
  const auto disque = static_cast<int64_t>(fs::file_size(FDossier / "ecole.vlq"));
  EXPECT_EQ(b->ControleBase()->GetTailleFichier(), disque);  // open
  EXPECT_EQ(b->GetTailleBase(), disque);
  b->FermerFichiers();
  EXPECT_EQ(b->ControleBase()->GetTailleFichier(), disque);  // closed: the disk file
  b->SetNomBase(platform::DepuisChemin(FDossier / "absente.vlq"));
  EXPECT_EQ(b->GetTailleBase(), 0);
}

// ---- progress and recent bases ----

TEST_F(NetBaseCopieTest, ProgressOfLoadsAndWrites) {
  TProgressionEssai creation;
  {
    TBaseJouet b;
    b.SetProgression(&creation);
    ASSERT_FALSE(b.CreerBaseMemoire(false));
    ASSERT_FALSE(b.CreerFichiersBase(FNom));
  }
  EXPECT_EQ(creation.Titres, (std::vector<String>{u"Création de la base " + FNom, u"Enregistrement base en cours"}));
  EXPECT_EQ(creation.Maximum, 4);  // one file, three tables
  EXPECT_EQ(creation.Valeur, 1);   // one file written
  EXPECT_EQ(creation.Affichages, 1);
  EXPECT_EQ(creation.Masquages, 1);

  // A load shows its own progress, never the base's.
  TProgressionEssai lecture, sauvegardes;
  {
    TBaseJouet b;
    b.SetProgression(&sauvegardes);
    TChargementBase chargement = TChargementBase::DepuisFichiers(FNom);
    ASSERT_FALSE(b.Charger(chargement.AvecProgression(&lecture)));
  }
  EXPECT_TRUE(sauvegardes.Titres.empty());
  EXPECT_TRUE(sauvegardes.Valeurs.empty());
  EXPECT_EQ(lecture.Titres, (std::vector<String>{u"Lecture de la base " + FNom}));
  EXPECT_EQ(lecture.Maximum, 4);
  EXPECT_EQ(lecture.Valeurs, (std::vector<Integer>{0, 0, 1}));  // prepared, started, one file read
  EXPECT_EQ(lecture.Masquages, 1);

  // A base of an older version is converted.
  const String ancienne = platform::DepuisChemin(FDossier / "ancienne.vlq");
  {
    TBaseJouet b(false, 11);
    ASSERT_FALSE(b.CreerBaseMemoire(false));
    ASSERT_FALSE(b.CreerFichiersBase(ancienne));
  }
  TProgressionEssai conversion;
  {
    TBaseJouet b;
    TChargementBase chargement = TChargementBase::DepuisFichiers(ancienne);
    ASSERT_FALSE(b.Charger(chargement.AvecProgression(&conversion)));
    EXPECT_EQ(conversion.Titres, (std::vector<String>{u"Conversion de la base de " + VersionJouet(11).VersChaine(4) +
                                                      u" en " + VersionJouet(12).VersChaine(4)}));
  }
  // So is a base of the program's version whose load converts it; the
  // conversion ends with the load.
  TProgressionEssai convertie;
  {
    TBaseJouet b;
    TChargementBase chargement = TChargementBase::DepuisFichiers(FNom);
    ASSERT_FALSE(b.Charger(chargement.Convertir().AvecProgression(&convertie)));
    EXPECT_FALSE(b.EnConversion());
    EXPECT_EQ(b.GetChargement(), nullptr);
  }
  EXPECT_EQ(convertie.Titres, (std::vector<String>{u"Conversion de la base de " + VersionJouet(12).VersChaine(4) +
                                                   u" en " + VersionJouet(12).VersChaine(4)}));
  // A failed load hides its progress too.
  TProgressionEssai echec;
  std::ofstream(FDossier / "abimee.vlq", std::ios::binary) << std::string(300, '\x01');
  {
    TBaseJouet b;
    TChargementBase chargement = TChargementBase::DepuisFichiers(platform::DepuisChemin(FDossier / "abimee.vlq"));
    EXPECT_THROW(core::IgnorerResultat(b.Charger(chargement.AvecProgression(&echec)), u"it raises"), std::exception);
  }
  EXPECT_EQ(echec.Affichages, echec.Masquages);
}

TEST_F(NetBaseCopieTest, RecentBasesAreRecorded) {
  std::vector<String> recentes;
  TNetBase::MemoireBasesRecentes() = [&](const String& ANom) { recentes.push_back(ANom); };
  CreerBase().reset();
  EXPECT_EQ(recentes, (std::vector<String>{FNom}));
  {
    TBaseJouet b;
    ASSERT_FALSE(b.LireBaseDepuisFichiers(FNom));
    const String nouveau = platform::DepuisChemin(FDossier / "nouvelle.vlq");
    EXPECT_FALSE(b.EnregistrerSous(FNom));  // same name: not a new recent base
    EXPECT_FALSE(b.EnregistrerSous(nouveau));
    EXPECT_EQ(recentes, (std::vector<String>{FNom, FNom, nouveau}));
  }
  recentes.clear();
  TBaseJouet b;
  EXPECT_THROW(
      core::IgnorerResultat(b.LireBaseDepuisFichiers(platform::DepuisChemin(FDossier / "absente.vlq")), u"it raises"),
      std::exception);
  EXPECT_TRUE(recentes.empty());
}

// ---- saving ----

std::string Contenu(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// A base that keeps one byte of user information.
class TBaseJouetUtilisateurs : public TBaseJouet {
 protected:
  bool GereInfosUtilisateur(bool) override { return true; }
  TRef<core::IErreur> EcrireInfosUtilisateur(core::IFormatter* AFormatter) override {
    dynamic_cast<core::IBinaryFormatter*>(AFormatter)->WriteByte(42);
    return {};
  }
};

TEST_F(NetBaseCopieTest, SaveWithUserInformation) {
  using O = TypeOptionGestionInfosUtilisateurs;
  auto b = CreerBase();
  TProgressionEssai progression;
  b->SetProgression(&progression);
  const auto util = platform::VersChemin(b->GetNomFichierInfosUtilisateur(3, 7));
  // The toy base keeps no user information: only a forced write makes the file.
  EXPECT_FALSE(b->SauvegarderBaseAvecInfosUtilisateurs(3, 7, O::oguEcritureSiGere));
  EXPECT_FALSE(fs::exists(util));
  EXPECT_FALSE(b->SauvegarderBaseAvecInfosUtilisateurs(3, 7, O::oguForcerEcriture));
  EXPECT_TRUE(fs::exists(util));
  EXPECT_EQ(progression.Titres, (std::vector<String>{u"Enregistrement base en cours", u"Enregistrement base en cours"}));
  EXPECT_EQ(progression.Valeur, 1);  // one file written
  b->SetProgression(nullptr);
  b.reset();
  fs::remove(util);
  TBaseJouetUtilisateurs u;
  ASSERT_FALSE(u.LireBaseDepuisFichiers(FNom));
  EXPECT_FALSE(u.SauvegarderBaseAvecInfosUtilisateurs(3, 7, O::oguSansEcriture));
  EXPECT_FALSE(fs::exists(util));
  EXPECT_FALSE(u.SauvegarderBaseAvecInfosUtilisateurs(3, 7, O::oguEcritureSiGere));
  EXPECT_EQ(Contenu(util), std::string(1, '\x2A'));
  // A new base that keeps user information starts with the user's file.
  TBaseJouetUtilisateurs n;
  ASSERT_FALSE(n.CreerBaseMemoire(false));
  ASSERT_FALSE(n.CreerFichiersBase(platform::DepuisChemin(FDossier / "neuve.vlq"), {}, nullptr, 5, 9));
  EXPECT_EQ(Contenu(platform::VersChemin(n.GetNomFichierInfosUtilisateur(5, 9))), std::string(1, '\x2A'));
}

// Save-as goes through a copy: the base's other files follow it, a lock that
// fails leaves the base where it was.
TEST_F(NetBaseCopieTest, EnregistrerSousCarriesTheOtherFiles) {
  auto b = CreerBase();
  Ecrire(FDossier / "ecole.sav");
  Ecrire(FDossier / "ecole.txt");
  fs::create_directories(FDossier / "ecole" / "UTILISATEURS");
  Ecrire(FDossier / "ecole" / "UTILISATEURS" / "01_00000002.util");
  const std::string ancien = Contenu(FDossier / "ecole.vlq");

  const String impossible = platform::DepuisChemin(FDossier / "absent" / "x" / "autre.vlq");
  EXPECT_TRUE(b->EnregistrerSous(impossible, {}, nullptr, {u".sav"}, true));
  EXPECT_EQ(b->NomBase(), FNom);
  EXPECT_TRUE(b->ControleBase()->EstOuvert());
  EXPECT_FALSE(b->AEtat(TypeEtatBase::ebEnEnregistrerSous));

  const String nouveau = platform::DepuisChemin(FDossier / "nouvelle.vlq");
  EXPECT_FALSE(b->EnregistrerSous(nouveau, {}, nullptr, {u".sav"}, true));
  EXPECT_EQ(b->NomBase(), nouveau);
  EXPECT_TRUE(b->ControleBase()->EstOuvert());
  EXPECT_EQ(b->GetModeOuvertureFichier(), TypeModeOuvertureFichier::GOF_LectureEcriture);
  EXPECT_FALSE(b->AEtat(TypeEtatBase::ebEnEnregistrerSous));
  EXPECT_TRUE(fs::exists(FDossier / "nouvelle.sav"));
  EXPECT_FALSE(fs::exists(FDossier / "nouvelle.txt"));  // not asked for
  EXPECT_TRUE(fs::exists(FDossier / "nouvelle" / "UTILISATEURS" / "01_00000002.util"));
  EXPECT_EQ(Contenu(FDossier / "ecole.vlq"), ancien);  // the old base left whole
  b.reset();
  TMemoire::Instance().Tables.clear();
  TBaseJouet r;
  ASSERT_FALSE(r.LireBaseDepuisFichiers(nouveau));
  EXPECT_EQ(TMemoire::Instance().Tables[u"Eleves"], (std::vector<Integer>{1, 2}));
}

TEST_F(NetBaseCopieTest, EnregistrerUneCopieSousCarriesTheOtherFiles) {
  auto b = CreerBase();
  Ecrire(FDossier / "ecole.sav");
  const String copie = platform::DepuisChemin(FDossier / "copie.vlq");
  std::ofstream(FDossier / "copie.vlq", std::ios::binary) << std::string(1000, 'r');  // residual file
  EXPECT_FALSE(b->EnregistrerUneCopieSous(copie, true, {u".sav"}, false, false));
  EXPECT_TRUE(fs::exists(FDossier / "copie.sav"));
  EXPECT_EQ(b->NomBase(), FNom);
  EXPECT_TRUE(b->ControleBase()->EstOuvert());
  // The simple form carries nothing else.
  const String seule = platform::DepuisChemin(FDossier / "seule.vlq");
  EXPECT_FALSE(b->EnregistrerUneCopieSous(seule, false));
  EXPECT_FALSE(fs::exists(FDossier / "seule.sav"));
  b.reset();
  for (const String& nom : {copie, seule}) {
    TMemoire::Instance().Tables.clear();
    TBaseJouet r;
    ASSERT_FALSE(r.LireBaseDepuisFichiers(nom));
    EXPECT_EQ(TMemoire::Instance().Tables[u"Eleves"], (std::vector<Integer>{1, 2}));
  }
}

TEST(NetBaseCopieFichierReseauTest, CopiesTheContentsOfAnotherFile) {
  const auto dossier = fs::temp_directory_path() / ("fichierreseau_" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  auto* memoire = new core::TMemoryStream;
  memoire->WriteBuffer("abcdef", 6);
  memoire->SetPosition(2);
  TFichierReseau source(memoire, true);
  const String nom = platform::DepuisChemin(dossier / "cible.bin");
  {
    TFichierReseau cible(source, nom, TypeModeOuvertureFichier::GOF_LectureEcriture, true, false, false);
    EXPECT_EQ(cible.Stream()->GetSize(), 6);
  }
  EXPECT_EQ(Contenu(dossier / "cible.bin"), "abcdef");
  EXPECT_EQ(memoire->Position(), 2);  // the source is left where it was
  TFichierReseau vide(new core::TMemoryStream, true);
  const String autre = platform::DepuisChemin(dossier / "vide.bin");
  EXPECT_THROW(TFichierReseau(vide, autre, TypeModeOuvertureFichier::GOF_LectureEcriture, false, false, false),
               EFCreateError);
  { TFichierReseau(vide, autre, TypeModeOuvertureFichier::GOF_LectureEcriture, true, false, false); }
  EXPECT_EQ(fs::file_size(dossier / "vide.bin"), 0u);
  fs::remove_all(dossier);
}

}  // namespace objectdb::jouet::copie::net_base_copie_test
