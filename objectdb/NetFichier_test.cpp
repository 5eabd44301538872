#include "objectdb/NetFichier.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/DescriptionTypesMacros.h"
#include "core/EssaiResultat_test.h"
#include "core/OptionsLibrairies.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/FichiersBase.h"
#include "objectdb/BaseXi.h"
#include "objectdb/ChargementBase.h"
#include "objectdb/NetParametresBase.h"
#include "objectdb/ObjetsReseau.h"
#include "objectdb/RegistreClassesEssai_test.h"
#include "objectdb/CompresseurZip.h"
#include "platform/ContexteProcessus.h"
#include "platform/Zip.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace objectdb::jouet {

struct TypeSalle {
  core::Cardinal Ident = 0;
  Integer Places = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSalle, Ident, Places)

namespace fs = std::filesystem;
using Octets = std::vector<uint8_t>;

Octets LireOctets(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return Octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
void EcrireOctets(const fs::path& p, const Octets& o) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
}
Integer Entier(const Octets& o, size_t i) {
  Integer v;
  std::memcpy(&v, o.data() + i, 4);
  return v;
}
void PoserEntier(Octets& o, size_t i, Integer v) { std::memcpy(o.data() + i, &v, 4); }
Octets Entier32Octets(Integer v) {
  Octets o(4);
  PoserEntier(o, 0, v);
  return o;
}
Octets Chaine(const std::string& s) {
  Octets o(4 + s.size());
  PoserEntier(o, 0, static_cast<Integer>(s.size()));
  std::copy(s.begin(), s.end(), o.begin() + 4);
  return o;
}
size_t Chercher(const Octets& o, const Octets& motif, size_t depuis = 0) {
  auto it = std::search(o.begin() + static_cast<long>(depuis), o.end(), motif.begin(), motif.end());
  return it == o.end() ? std::string::npos : static_cast<size_t>(it - o.begin());
}

bool ContientMessage(const TRef<core::IResultat>& R, const String& AMessage) {
  if (!R) return false;
  if (R->GetMessage().find(AMessage) != String::npos) return true;
  for (auto& d : R->Descendants())
    if (d->GetMessage().find(AMessage) != String::npos) return true;
  return false;
}
template <class E, class F>
[[nodiscard]] TRef<core::IResultat> Lever(F&& f) {
  try {
    f();
  } catch (E& e) {
    return e.GetResultat() ? e.GetResultat() : TRef<core::IResultat>(core::NouvelleErreur(e.Message()));
  }
  return {};
}

class NetFichierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TMemoire::Reinitialiser();
    FDossier = fs::temp_directory_path() / ("netfichier_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    FNom = platform::DepuisChemin(FDossier / "ecole.vlq");
  }
  void TearDown() override { fs::remove_all(FDossier); }
  fs::path Chemin() const { return platform::VersChemin(FNom); }

  // A base of three tables written to its file.
  std::unique_ptr<TBaseJouet> CreerBase(bool ANotesAPart = false) {
    auto b = std::make_unique<TBaseJouet>(ANotesAPart);
    EXPECT_TRUE(core::essai::SansErreur(b->CreerBaseMemoire(false)));
    TMemoire::Instance().Tables[u"Eleves"] = {1, 2, 3};
    TMemoire::Instance().Tables[u"Classes"] = {10};
    TMemoire::Instance().Tables[u"Notes"] = {};
    EXPECT_FALSE(b->CreerFichiersBase(FNom));
    return b;
  }
  // Saving off, during a processing (so the notifier queues), with one
  // command queued beforehand outside any transaction.
  std::unique_ptr<TBaseJouet> CreerBaseSansSauvegarde() {
    auto b = CreerBase();
    b->CreerNotifiantReseau(10, 5, 0);
    b->CommencerTraitementServeur();
    b->GestionCommande(b->Commande(u"Notes", 4));
    EXPECT_EQ(b->NotifiantReseau()->NombreEnAttente(), 1u);
    b->SetSauverModifications(false);
    return b;
  }
  std::unique_ptr<TBaseJouet> Recharger() {
    TMemoire::Instance().Tables.clear();
    auto b = std::make_unique<TBaseJouet>();
    EXPECT_FALSE(b->LireBaseDepuisFichiers(FNom));
    return b;
  }
  void Commettre(TBaseJouet& B, std::initializer_list<Integer> AValeurs, const String& ATable = u"Notes") {
    auto t = B.CreerTransaction(false);
    std::vector<PCommande> c;
    for (Integer v : AValeurs) {
      TMemoire::Instance().Tables[ATable].push_back(v);  // the tables change first
      c.push_back(B.Commande(ATable, v));
    }
    t->AddCommandes(std::move(c));
    t->Commit();
  }

  fs::path FDossier;
  String FNom;
};

TEST_F(NetFichierTest, ByteByByteLayout) {
  auto b = CreerBase();
  Commettre(*b, {7});
  const Octets o = LireOctets(Chemin());
  ASSERT_GT(o.size(), 300u);
  EXPECT_EQ((Octets(o.begin(), o.begin() + 4)), (Octets{0x50, 0x0B, 0x01, 0x00}));
  EXPECT_EQ(o[4], 5);
  EXPECT_EQ(std::string(o.begin() + 5, o.begin() + 10), "Jouet");
  EXPECT_TRUE(std::all_of(o.begin() + 10, o.begin() + 260, [](uint8_t c) { return c == 0; }));
  EXPECT_EQ(Entier(o, 260), 12);
  EXPECT_EQ(Entier(o, 264), 0);
  EXPECT_EQ(Entier(o, 276), 3);
  EXPECT_EQ((Octets(o.begin() + 280, o.begin() + 289)), Chaine("PARAM"));
  // The parameter block: the string "param".
  EXPECT_EQ(Entier(o, 289), 9);
  EXPECT_EQ((Octets(o.begin() + 293, o.begin() + 302)), Chaine("param"));
  // First DATA record: tag, name, class, size, then the table content.
  size_t p = 302;
  EXPECT_EQ((Octets(o.begin() + static_cast<long>(p), o.begin() + static_cast<long>(p) + 8)), Chaine("DATA"));
  p += 8;
  EXPECT_EQ((Octets(o.begin() + static_cast<long>(p), o.begin() + static_cast<long>(p) + 10)), Chaine("Eleves"));
  p += 10;
  EXPECT_EQ((Octets(o.begin() + static_cast<long>(p), o.begin() + static_cast<long>(p) + 15)), Chaine("TTableJouet"));
  p += 15;
  const Integer taille = Entier(o, p);
  EXPECT_EQ(Entier(o, p + 4 + static_cast<size_t>(taille) - 16), 3);  // count, then 1 2 3
  // The appended command, named by its alias.
  const size_t cmd = Chercher(o, Chaine("CMD"));
  ASSERT_NE(cmd, std::string::npos);
  EXPECT_EQ(Entier(o, cmd + 7), static_cast<Integer>(o.size() - cmd - 11));
  EXPECT_EQ(Chercher(o, Chaine("MJ"), cmd), cmd + 11);
  EXPECT_EQ(Chercher(o, Chaine("TCommandeJouet")), std::string::npos);
}

TEST_F(NetFichierTest, RereadingReplaysTheCommandsInOrder) {
  {
    auto b = CreerBase();
    Commettre(*b, {7, 8});
    Commettre(*b, {9});
  }
  auto r = Recharger();
  EXPECT_TRUE(r->GetEstChargee());
  EXPECT_EQ(TMemoire::Instance().Tables[u"Eleves"], (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(TMemoire::Instance().Tables[u"Notes"], (std::vector<Integer>{7, 8, 9}));
  EXPECT_EQ(r->GetVersionLue().NoVersion, 12u);
}

TEST_F(NetFichierTest, DamagedFilesRefused) {
  CreerBase().reset();
  const Octets sain = LireOctets(Chemin());
  const size_t data2 = Chercher(sain, Chaine("DATA"), 303);
  struct TCas {
    const char* Nom;
    std::function<void(Octets&)> Abimer;
    const char16_t* Message;
  };
  const std::vector<TCas> cas = {
      {"douze annoncees, onze presentes", [](Octets& o) { PoserEntier(o, 276, 4); },
       u"Nombre de tables lues inférieur au nombre de tables écrites"},
      {"un octet de trop dans un record",
       [&](Octets& o) {
         // The record of "Eleves" gets one more byte than its content reads.
         const size_t taille = 302 + 8 + 10 + 15;
         PoserEntier(o, taille, Entier(o, taille) + 1);
         o.insert(o.begin() + static_cast<long>(data2), 0);
       },
       u"Différence de taille écrite et lue de la netdonnee Eleves"},
      {"entete tronque", [](Octets& o) { o.resize(200); }, u"Fichier invalide"},
      {"taille hors du fichier", [](Octets& o) { PoserEntier(o, 302 + 8 + 10 + 15, 1 << 30); },
       u"Différence de taille écrite et lue de la netdonnee Eleves"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Octets o = sain;
    c.Abimer(o);
    EcrireOctets(Chemin(), o);
    TMemoire::Instance().Tables.clear();
    TBaseJouet b;
    auto r = Lever<core::EResultat>([&] { EXPECT_FALSE(b.LireBaseDepuisFichiers(FNom)); });
    EXPECT_TRUE(ContientMessage(r, c.Message)) << platform::U8(r ? r->GetMessage() : u"pas d'erreur");
    EXPECT_FALSE(b.GetEstChargee());
    EXPECT_FALSE(b.ControleBase()->EstOuvert());
    EXPECT_EQ(LireOctets(Chemin()), o);  // a refused file is left as it was
  }
}

// An append cut short by a crash: the base loads up to its last whole
// command, the cut bytes go to a new file beside it (an earlier one is kept),
// the file ends after the last whole command and the next commands follow it.
TEST_F(NetFichierTest, ATornLastCommandIsSetAsideAndTheBaseLoads) {
  {
    auto b = CreerBase();
    Commettre(*b, {7});
    Commettre(*b, {8, 9});
  }
  const Octets sain = LireOctets(Chemin());
  const size_t derniere =
      Chercher(sain, Chaine("CMD"), Chercher(sain, Chaine("CMD"), Chercher(sain, Chaine("CMD")) + 1) + 1);
  ASSERT_NE(derniere, std::string::npos);
  const size_t tailleDerniere = sain.size() - derniere;
  ASSERT_GT(tailleDerniere, 11u + 7u);
  const fs::path queue = Chemin().string() + ".queue-coupee";
  struct TCas {
    const char* Nom;
    size_t Coupe;
  };
  const TCas cas[] = {
      {"contenu court d'un octet", 1},
      {"contenu court de sept octets", 7},
      {"taille coupée", tailleDerniere - 9},
      {"tag coupé", tailleDerniere - 3},
  };
  std::vector<String> journal;
  const platform::Surcharge journalisation(TNetBase::Journal(),
                                           [&](const String&, const String& t) { journal.push_back(t); });
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    fs::remove(queue);
    journal.clear();
    const Octets coupe(sain.begin(), sain.end() - static_cast<long>(c.Coupe));
    EcrireOctets(Chemin(), coupe);
    {
      auto r = Recharger();
      EXPECT_TRUE(r->GetEstChargee());
      EXPECT_EQ(TMemoire::Instance().Tables[u"Notes"], (std::vector<Integer>{7, 8}));
      EXPECT_EQ(LireOctets(Chemin()), Octets(sain.begin(), sain.begin() + static_cast<long>(derniere)));
      EXPECT_EQ(LireOctets(queue), Octets(coupe.begin() + static_cast<long>(derniere), coupe.end()));
      EXPECT_EQ(fs::status(queue).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
      ASSERT_EQ(journal.size(), 1u);
      EXPECT_NE(journal[0].find(u"à partir de l'octet " + platform::U16(std::to_string(derniere))), String::npos)
          << platform::U8(journal[0]);
      // Appended now, a command follows the last whole one.
      Commettre(*r, {10});
    }
    auto r = Recharger();
    EXPECT_EQ(TMemoire::Instance().Tables[u"Notes"], (std::vector<Integer>{7, 8, 10}));
  }
  // A second torn tail leaves the first one's copy alone.
  const Octets premiere = LireOctets(queue);
  EcrireOctets(Chemin(), Octets(sain.begin(), sain.end() - 1));
  Recharger().reset();
  EXPECT_EQ(LireOctets(queue), premiere);
  EXPECT_EQ(LireOctets(Chemin().string() + ".queue-coupee.1"),
            Octets(sain.begin() + static_cast<long>(derniere), sain.end() - 1));

  // Opened for reading only, the file keeps its bytes: nothing is lost, nothing is set aside.
  const Octets coupe(sain.begin(), sain.end() - 1);
  EcrireOctets(Chemin(), coupe);
  journal.clear();
  TMemoire::Instance().Tables.clear();
  TBaseJouet lecture;
  EXPECT_FALSE(lecture.LireBaseDepuisFichiers(FNom, {TypeModeOuvertureFichier::GOF_LectureSeule}));
  EXPECT_EQ(TMemoire::Instance().Tables[u"Notes"], (std::vector<Integer>{7, 8}));
  EXPECT_EQ(LireOctets(Chemin()), coupe);
  EXPECT_FALSE(fs::exists(Chemin().string() + ".queue-coupee.2"));
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_NE(journal[0].find(u"fichier ouvert en lecture"), String::npos) << platform::U8(journal[0]);

  // No name left beside it for the tail: the base is not loaded, the file
  // keeps every byte, since commands appended after the tail would be lost.
  for (int i = 2; i < 1000; ++i) EcrireOctets(Chemin().string() + ".queue-coupee." + std::to_string(i), {});
  TMemoire::Instance().Tables.clear();
  TBaseJouet refusee;
  auto r = Lever<core::EResultat>([&] { EXPECT_TRUE(refusee.LireBaseDepuisFichiers(FNom)); });
  EXPECT_TRUE(ContientMessage(r, u"impossible à copier à côté du fichier")) << platform::U8(r ? r->GetMessage() : u"");
  EXPECT_FALSE(refusee.GetEstChargee());
  EXPECT_EQ(LireOctets(Chemin()), coupe);
}

// Damage before the end is no torn write: refused, with where the command
// starts, and nothing is set aside or changed.
TEST_F(NetFichierTest, ADamagedEarlierCommandIsRefusedWithItsOffset) {
  {
    auto b = CreerBase();
    Commettre(*b, {7});
    Commettre(*b, {8});
  }
  const Octets sain = LireOctets(Chemin());
  const size_t premiere = Chercher(sain, Chaine("CMD"));
  const size_t seconde = Chercher(sain, Chaine("CMD"), premiere + 1);
  ASSERT_NE(seconde, std::string::npos);
  struct TCas {
    const char* Nom;
    std::function<void(Octets&)> Abimer;
    size_t Octet;  // where the reading finds the damage
  };
  const TCas cas[] = {
      // The first reads on into the second's tag, which no longer starts a record.
      {"deux octets coupés dans la première",
       [&](Octets& o) { o.erase(o.begin() + static_cast<long>(seconde) - 2, o.begin() + static_cast<long>(seconde)); },
       seconde},
      {"taille plus grande que son contenu",
       [&](Octets& o) { PoserEntier(o, premiere + 7, Entier(o, premiere + 7) + 2); }, premiere},
      {"taille négative", [&](Octets& o) { PoserEntier(o, premiere + 7, -5); }, premiere},
      {"octets qui ne font pas un enregistrement",
       [&](Octets& o) { o.insert(o.begin() + static_cast<long>(seconde), 9, 0x41); }, seconde},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Octets o = sain;
    c.Abimer(o);
    EcrireOctets(Chemin(), o);
    TMemoire::Instance().Tables.clear();
    TBaseJouet b;
    auto r = Lever<core::EResultat>([&] { EXPECT_FALSE(b.LireBaseDepuisFichiers(FNom)); });
    EXPECT_TRUE(ContientMessage(r, u"LireCommande " + FNom + u" : Erreur chargement"))
        << platform::U8(r ? r->GetMessage() : u"pas d'erreur");
    EXPECT_TRUE(ContientMessage(r, u"à l'octet " + platform::U16(std::to_string(c.Octet)) + u" du fichier"));
    EXPECT_FALSE(b.GetEstChargee());
    EXPECT_EQ(LireOctets(Chemin()), o);
    EXPECT_FALSE(fs::exists(Chemin().string() + ".queue-coupee"));
  }
}

TEST_F(NetFichierTest, SkeletonAndCopyWithoutData) {
  auto b = CreerBase();
  auto squelette = [&] {
    auto* f = b->ControleBase();
    PNetFormatter lecteur = ClasseNetFormatter<TNetFormatterBaseVelmare>()->Creer(f);
    return dynamic_cast<TNetDatabaseFormatter&>(*lecteur).ConstruireSquelette();
  };
  auto s0 = squelette();
  ASSERT_EQ(s0->GetNombreElements(), 4);  // PARAMETRES + 3 DATA
  EXPECT_EQ(s0->GetElement(0).FNom, u"PARAMETRES");
  EXPECT_EQ(s0->GetNombreNetDonnees(), 3);
  Commettre(*b, {1});
  Commettre(*b, {2});
  Commettre(*b, {3});
  auto s = squelette();
  ASSERT_EQ(s->GetNombreElements(), 5);
  const auto& cmd = s->GetElement(4);
  EXPECT_EQ(cmd.FGenre, TypeGenreElementSquelette::GES_Commandes);
  const Octets o = LireOctets(Chemin());
  EXPECT_EQ(cmd.FDebut, static_cast<int64_t>(Chercher(o, Chaine("CMD"))));
  EXPECT_EQ(cmd.FDebut + cmd.FTaille, static_cast<int64_t>(o.size()));

  // Without "Classes": one DATA fewer, the rest byte for byte.
  core::TMemoryStream copie;
  core::TBinaryFormatter dest(core::TEncodage::Utf8, true, &copie, false);
  {
    PNetFormatter lecteur = ClasseNetFormatter<TNetFormatterBaseVelmare>()->Creer(b->ControleBase());
    dynamic_cast<TNetDatabaseFormatter&>(*lecteur).CopierSaufNetDonnees(*s, &dest, {u"Classes"});
  }
  const Octets c(copie.Memory(), copie.Memory() + copie.GetSize());
  EXPECT_EQ(Entier(c, 276), 2);
  EXPECT_EQ(Chercher(c, Chaine("Classes")), std::string::npos);
  EXPECT_EQ(c.size(), o.size() - static_cast<size_t>(s->GetElement(2).FTaille));
}

TEST_F(NetFichierTest, ParametersRewritten) {
  auto b = CreerBase();
  Commettre(*b, {5});
  const auto avant = LireOctets(Chemin());
  TMemoire::Instance().Parametre = u"PARAM";  // same size
  EXPECT_FALSE(b->ControleBase()->EcrireParametresBases());
  auto apres = LireOctets(Chemin());
  EXPECT_EQ(apres.size(), avant.size());
  EXPECT_NE(Chercher(apres, Chaine("CMD")), std::string::npos);
  EXPECT_EQ(std::string(apres.begin() + 297, apres.begin() + 302), "PARAM");
  TMemoire::Instance().Parametre = u"plus long";  // the whole file again, commands dropped
  EXPECT_FALSE(b->ControleBase()->EcrireParametresBases());
  apres = LireOctets(Chemin());
  EXPECT_EQ(Chercher(apres, Chaine("CMD")), std::string::npos);
  b.reset();
  auto r = Recharger();
  EXPECT_EQ(TMemoire::Instance().Parametre, u"plus long");
  EXPECT_EQ(TMemoire::Instance().Tables[u"Notes"], (std::vector<Integer>{5}));
}

TEST_F(NetFichierTest, InfosVersionFichierTellsTheFormatterProductAndVersion) {
  using E = TypeInfosVersionFichier;
  auto liste = core::CreerRef<TListeJouet>();
  TInfosVersionFichier infos = liste->InfosVersionFichier(FNom);
  EXPECT_EQ(infos.Etat, E::ivFichierAbsent);
  EXPECT_FALSE(infos.Lues());
  EXPECT_EQ(infos.Classe, nullptr);
  EXPECT_TRUE(infos.Version.EgalA(core::TypeVersion{}) && infos.Version.NomApplication.FLongueur == 0);
  EcrireOctets(Chemin(), {0x50});  // one byte: signature 0, no class
  EXPECT_EQ(liste->InfosVersionFichier(FNom).Etat, E::ivFormatInconnu);
  CreerBase().reset();
  infos = liste->InfosVersionFichier(FNom);
  EXPECT_EQ(infos.Etat, E::ivLues);
  EXPECT_TRUE(infos.Lues());
  EXPECT_EQ(infos.Classe, ClasseNetFormatter<TNetFormatterBaseVelmare>());
  EXPECT_EQ(infos.Produit, TypeProduitQuorvel::Tzq_VELMARE);
  EXPECT_EQ(infos.Version.NoVersion, 12u);
}

TEST_F(NetFichierTest, SerialisationContextDeclaresAndFindsKnownObjects) {
  auto c = core::CreerRef<TContexteSerialisation>();
  core::TObject a, b2;
  c->DeclarerObjetConnu(u"x", nullptr);  // absent: nothing
  c->DeclarerObjetConnu(u"Eleve", &a);
  c->DeclarerObjetConnu(u"Eleve", &b2);
  EXPECT_EQ(c->ChercherObjetConnu(u"Eleve"), &b2);
  EXPECT_THROW(c->ChercherObjetConnu(u"eleve"), EListError);
  c->DeclarerObjetConnu(u"Eleve", nullptr);
  EXPECT_THROW(c->ChercherObjetConnu(u"Eleve"), EListError);
}

// The base sent as one block per file; the block of the notes' file empty.
TEST_F(NetFichierTest, StreamWithAnEmptyBlock) {
  auto b = CreerBase(true);
  ASSERT_EQ(b->GetNbNetFichiers(), 2);
  core::TBinaryFormatter flux;
  b->SerialiserBase(&flux, true);
  // Drop the second block: an empty block instead.
  core::TMemoryStream* m = static_cast<core::TMemoryStream*>(flux.Stream());
  const Integer premier = Entier(m->Donnees(), 0);
  m->SetSize(4 + premier);
  m->SetPosition(m->GetSize());
  flux.WriteInteger(0);
  m->SetPosition(0);
  TMemoire::Reinitialiser();
  TBaseJouet r(true);
  EXPECT_FALSE(r.LireBaseDepuisStream(&flux));
  EXPECT_TRUE(r.GetEstChargee());
  EXPECT_EQ(TMemoire::Instance().Tables[u"Eleves"], (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(TMemoire::Instance().ArticlesInitiauxCherches[u"Notes"], 1);
  EXPECT_EQ(TMemoire::Instance().ArticlesInitiauxCrees[u"Notes"], 0);
}

// A stream whose bytes its readers cannot reach in place: its blocks are
// copied out, as those of a stream on disk.
class TFluxCopie : public core::TMemoryStream {
 public:
  using core::TMemoryStream::TMemoryStream;
  const uint8_t* Octets() const override { return nullptr; }
};

// What a load from a stream left: its messages (or what it raised) and the tables.
std::string ResultatChargement(core::TStream& AFlux, bool ANotesAPart) {
  TMemoire::Reinitialiser();
  core::TBinaryFormatter f(core::TEncodage::Utf8, true, &AFlux, false);
  TBaseJouet r(ANotesAPart);
  std::string texte;
  try {
    const TRef<core::IErreur> e = r.LireBaseDepuisStream(&f);
    texte = e ? platform::U8(e->GetMessage()) : "ok";
    if (e)
      for (auto& d : e->Descendants()) texte += " / " + platform::U8(d->GetMessage());
  } catch (const std::exception& e) {
    texte = std::string("raised: ") + e.what();
  }
  for (const auto& [table, valeurs] : TMemoire::Instance().Tables) {
    texte += "; " + platform::U8(table) + ":";
    for (Integer v : valeurs) texte += " " + std::to_string(v);
  }
  return texte;
}

TEST_F(NetFichierTest, BlocksReadInPlaceLoadAsCopiedBlocks) {
  auto b = CreerBase(true);
  ASSERT_EQ(b->GetNbNetFichiers(), 2);
  core::TBinaryFormatter flux;
  b->SerialiserBase(&flux, true);
  const Octets entier = static_cast<core::TMemoryStream*>(flux.Stream())->Donnees();
  b.reset();
  const size_t premier = 4 + static_cast<size_t>(Entier(entier, 0));
  struct Cas {
    const char* nom;
    Octets octets;
    bool refuse;
  };
  Octets premierVide = Entier32Octets(0);
  premierVide.insert(premierVide.end(), entier.begin() + static_cast<long>(premier), entier.end());
  Octets secondDepasse = entier;
  PoserEntier(secondDepasse, premier, Entier(entier, premier) + 1);
  Octets interieurAbime = entier;
  // The first data record's name, inside the first block, counts past its block.
  const size_t donnee = Chercher(entier, Chaine("DATA"));
  ASSERT_LT(donnee, premier);
  PoserEntier(interieurAbime, donnee + 8, 1 << 20);
  const Cas cas[] = {
      {"whole", entier, false},
      {"first file not sent", premierVide, false},
      {"second block cut", Octets(entier.begin(), entier.end() - 3), true},
      {"second block counting past the end", secondDepasse, true},
      {"record damaged inside the first block", interieurAbime, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // In place, over bytes that cannot be written: nothing is copied into them.
    core::TVueMemoire vue(c.octets.data(), static_cast<int64_t>(c.octets.size()));
    const std::string enPlace = ResultatChargement(vue, true);
    TFluxCopie copie(c.octets);
    EXPECT_EQ(enPlace, ResultatChargement(copie, true));
    EXPECT_EQ(enPlace.rfind("ok", 0) != 0, c.refuse) << enPlace;
    if (&c == &cas[0]) EXPECT_EQ(enPlace, "ok; Classes: 10; Eleves: 1 2 3; Notes:");
  }
}

TEST(TamponLuEnPlace, GivesBackTheWholePagesBehindTheRead) {
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  void* zone = ::mmap(nullptr, 4 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(zone, MAP_FAILED);
  auto* b = static_cast<uint8_t*>(zone);
  std::memset(b, 0xAB, 4 * page);
  // Over the bytes 100 .. 4 pages - 100: the first and last pages are partly outside.
  TTamponLuEnPlace tampon(b + 100, static_cast<int64_t>(4 * page - 200));
  const auto intact = [&](size_t de, size_t a) {
    return std::all_of(b + de, b + a, [](uint8_t o) { return o == 0xAB; });
  };
  tampon.Abandonner(static_cast<int64_t>(2 * page - 100 + 10));
  EXPECT_EQ(tampon.Abandonnes(), static_cast<int64_t>(page));
  EXPECT_TRUE(intact(0, page)) << "the page the buffer starts inside is kept";
  EXPECT_TRUE(std::all_of(b + page, b + 2 * page, [](uint8_t o) { return o == 0; }));
  EXPECT_TRUE(intact(2 * page, 4 * page)) << "the page being read is kept";
  tampon.Abandonner(10);
  EXPECT_EQ(tampon.Abandonnes(), static_cast<int64_t>(page));
  tampon.Abandonner(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(tampon.Abandonnes(), static_cast<int64_t>(2 * page));
  EXPECT_TRUE(intact(3 * page, 4 * page)) << "the page the buffer ends inside is kept";
  ::munmap(zone, 4 * page);
}

TEST_F(NetFichierTest, AReceivedBufferGivesItsPagesBackAndLoadsWhole) {
  std::vector<Integer> eleves(20000);
  for (size_t i = 0; i < eleves.size(); ++i) eleves[i] = static_cast<Integer>(i * 7);
  auto b = std::make_unique<TBaseJouet>();
  ASSERT_TRUE(core::essai::SansErreur(b->CreerBaseMemoire(false)));
  TMemoire::Instance().Tables[u"Eleves"] = eleves;
  TMemoire::Instance().Tables[u"Classes"] = {10};
  ASSERT_FALSE(b->CreerFichiersBase(FNom));
  core::TBinaryFormatter flux;
  b->SerialiserBase(&flux, true);
  Octets recu = static_cast<core::TMemoryStream*>(flux.Stream())->Donnees();
  b.reset();
  TMemoire::Reinitialiser();
  TTamponLuEnPlace tampon(recu.data(), static_cast<int64_t>(recu.size()));
  core::TBinaryFormatter f(core::TEncodage::Utf8, true, &tampon, false);
  TBaseJouet r;
  ASSERT_FALSE(r.LireBaseDepuisStream(&f));
  EXPECT_GT(tampon.Abandonnes(), 0) << "the pages of the items read go back during the load";
  EXPECT_EQ(TMemoire::Instance().Tables[u"Eleves"], eleves);
  EXPECT_EQ(TMemoire::Instance().Tables[u"Classes"], (std::vector<Integer>{10}));
}

TEST_F(NetFichierTest, FileHeldByAnother) {
  auto b = CreerBase();  // held read-write, others may read only
  TMemoire::Instance().Tables.clear();
  const platform::Surcharge delai(TFichierReseau::DelaiAttenteOuvertureMs, 20);
  TBaseJouet autre;
  TGestionnaireResultatVerrouillageFichier gestionnaire;
  auto r = Lever<core::EResultat>([&] {
    EXPECT_FALSE(
        autre.LireBaseDepuisFichiers(FNom, {TypeModeOuvertureFichier::GOF_LectureEcritureExclusive}, &gestionnaire));
  });
  EXPECT_TRUE(ContientMessage(r, u"est en cours d'utilisation")) << platform::U8(r ? r->GetMessage() : u"");
  // Emptying it while the other holds it is refused and loses nothing.
  const Octets avant = LireOctets(Chemin());
  EXPECT_ANY_THROW(TFichierReseau(FNom, TypeModeOuvertureFichier::GOF_LectureEcriture, true, true, false));
  EXPECT_EQ(LireOctets(Chemin()), avant);
  // Reading while the other writes is allowed.
  TBaseJouet lecteur;
  EXPECT_FALSE(lecteur.LireBaseDepuisFichiers(FNom, {TypeModeOuvertureFichier::GOF_LectureSeule}));
  EXPECT_EQ(TMemoire::Instance().Tables[u"Eleves"], (std::vector<Integer>{1, 2, 3}));
}

// ---- transactions ----

TEST_F(NetFichierTest, NestedTransactions) {
  auto b = CreerBase();
  auto t1 = b->CreerTransaction(false);
  t1->AddCommandes([&] { std::vector<PCommande> v; v.push_back(b->Commande(u"Notes", 1)); return v; }());
  auto t2 = t1->CreerSousTransaction();
  t2->AddCommandes([&] { std::vector<PCommande> v; v.push_back(b->Commande(u"Notes", 2)); return v; }());
  auto t3 = t2->CreerSousTransaction();
  t3->AddCommandes([&] { std::vector<PCommande> v; v.push_back(b->Commande(u"Notes", 3)); return v; }());
  const auto avant = LireOctets(Chemin()).size();
  t3->Commit();
  t2->Commit();
  EXPECT_EQ(LireOctets(Chemin()).size(), avant);  // nothing before the outermost commit
  t1->Commit();
  EXPECT_FALSE(b->EnTransaction());
  const Octets o = LireOctets(Chemin());
  size_t n = 0;
  for (size_t p = Chercher(o, Chaine("CMD")); p != std::string::npos; p = Chercher(o, Chaine("CMD"), p + 1)) ++n;
  EXPECT_EQ(n, 3u);
  b.reset();
  Recharger();
  EXPECT_EQ(TMemoire::Instance().Tables[u"Notes"], (std::vector<Integer>{1, 2, 3}));
}

TEST_F(NetFichierTest, ForgottenEndOfTransaction) {
  auto b = CreerBase();
  auto t1 = b->CreerTransaction(false);
  t1->AddCommandes([&] { std::vector<PCommande> v; v.push_back(b->Commande(u"Notes", 1)); return v; }());
  auto t2 = t1->CreerSousTransaction();
  const auto avant = LireOctets(Chemin()).size();
  try {
    t1->Commit();
    FAIL() << "no exception";
  } catch (std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "GestionOubliFinTransaction");
  }
  EXPECT_FALSE(b->EnTransaction());
  EXPECT_EQ(LireOctets(Chemin()).size(), avant);
  // A nested transaction rolled back drops what its inner one committed.
  auto a = b->CreerTransaction(false);
  auto c = a->CreerSousTransaction();
  auto d = c->CreerSousTransaction();
  d->AddCommandes([&] { std::vector<PCommande> v; v.push_back(b->Commande(u"Notes", 9)); return v; }());
  d->Commit();
  c->Rollback();
  a->Commit();
  EXPECT_EQ(LireOctets(Chemin()).size(), avant);
}

TEST_F(NetFichierTest, UnsavedCommitWritesAndBroadcastsNothing) {
  auto b = CreerBaseSansSauvegarde();
  const auto avant = LireOctets(Chemin()).size();
  Commettre(*b, {5});
  EXPECT_EQ(b->NotifiantReseau()->NombreEnAttente(), 1u);
  EXPECT_EQ(LireOctets(Chemin()).size(), avant);
}

TEST_F(NetFichierTest, ForcedCommandIsWrittenButNotBroadcast) {
  auto b = CreerBaseSansSauvegarde();
  const auto avant = LireOctets(Chemin()).size();
  b->GestionCommande(b->Commande(u"Notes", 6), true);
  EXPECT_GT(LireOctets(Chemin()).size(), avant);
  EXPECT_EQ(b->NotifiantReseau()->NombreEnAttente(), 1u);
}

TEST_F(NetFichierTest, SimulationHoldsTheLocalServicesUntilRolledBack) {
  auto b = CreerBaseSansSauvegarde();
  auto t = b->CreerTransactionSimulation();
  EXPECT_TRUE(b->EnSimulation());
  EXPECT_EQ(b->VerrousServicesLocaux(), 1u);
  t->Rollback();
  EXPECT_FALSE(b->EnSimulation());
  EXPECT_EQ(b->VerrousServicesLocaux(), 0u);
}

// A closed file cannot receive commands: the commit fails loudly.
TEST_F(NetFichierTest, UnwrittenCommandsStopTheServer) {
  auto b = CreerBase();
  std::vector<String> journal;
  const platform::Surcharge journalisation(TNetBase::Journal(),
                                           [&](const String& t, const String&) { journal.push_back(t); });
  // Closed under it: the file is opened again and the commit retried once.
  b->ControleBase()->FermerFichier();
  EXPECT_NO_THROW(Commettre(*b, {1}));
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_NE(Chercher(LireOctets(Chemin()), Chaine("CMD")), std::string::npos);
  b->ControleBase()->FermerFichier();
  fs::remove(Chemin());  // the reopening fails too
  EXPECT_THROW(Commettre(*b, {2}), EExceptionArretServeurNecessaire);
  EXPECT_EQ(journal.size(), 2u);
}


// ---- the base object ----

TEST_F(NetFichierTest, SameVersionDoesNotRedeclare) {
  TBaseJouet b;
  b.SetVersion(VersionJouet());
  TCustomNetDonnee* eleves = b.GetNetDonneeDuNom(u"Eleves");
  ASSERT_NE(eleves, nullptr);
  auto v = VersionJouet();
  v.NoSousRelease = 4;
  b.SetVersion(v);
  EXPECT_EQ(b.GetNetDonneeDuNom(u"Eleves"), eleves);
  EXPECT_EQ(b.GetNbNetFichiers(), 1);
  EXPECT_EQ(b.GetConvertisseurs(), nullptr);
  b.SetVersion(VersionJouet(11));  // another layout: notes in their own file
  EXPECT_EQ(b.GetNbNetFichiers(), 2);
  EXPECT_NE(b.GetConvertisseurs(), nullptr);
  b.SetVersion(core::TypeVersion{});  // null: nothing declared
  EXPECT_EQ(b.GetNbNetDonnees(), 0);
  EXPECT_EQ(b.GetNbNetFichiers(), 1);
}

TEST_F(NetFichierTest, StatesAndSession) {
  TBaseJouet b;
  b.SetVersion(VersionJouet());
  b.ActiverEtatBase(TypeEtatBase::ebEnEnvoiPartiel);
  b.ActiverEtatBase(TypeEtatBase::ebEnEnvoiPartiel);
  EXPECT_EQ(TMemoire::Instance().EntreesEtat[u"Eleves"], 1);
  EXPECT_TRUE(b.Table(u"Eleves")->GetEnvoiPartiel());
  b.DesactiverEtatBase(TypeEtatBase::ebEnEnvoiPartiel);
  EXPECT_FALSE(b.Table(u"Eleves")->GetEnvoiPartiel());
  // A session that does not track modifications never fires.
  int evenements = 0;
  b.Session().AjouterAuditeur([&](ISessionDeTravail&) { ++evenements; });
  b.DeclencherSessionModifiee();
  EXPECT_FALSE(b.GetEstModifiee());
  EXPECT_EQ(evenements, 0);
  TNetSessionDeTravailGeree geree(&b);
  geree.AjouterAuditeur([&](ISessionDeTravail&) { ++evenements; });
  geree.DeclencherSessionModifiee();
  geree.DeclencherSessionModifiee();
  EXPECT_EQ(evenements, 1);
  geree.ReInitialiserSession();
  geree.ReInitialiserSession();
  EXPECT_EQ(evenements, 2);
  // A base numbered 1 is in simulation outside any transaction.
  TNetBaseMonoFichier simulee(+[](TNetBase* B) { return std::unique_ptr<TNetControleBase>(new TControleJouet(B)); },
                              core::CreerRef<TListeJouet>(), 1);
  EXPECT_TRUE(simulee.EnSimulation());
  EXPECT_FALSE(simulee.EnTransaction());
}

// A base written by version 11 (notes in their own file) read by version 12.
TEST_F(NetFichierTest, ConversionMakesTheOldFilesObsolete) {
  {
    TBaseJouet ancienne(false, 11);
    ASSERT_FALSE(ancienne.CreerBaseMemoire(false));
    TMemoire::Instance().Tables[u"Notes"] = {4, 5};
    ASSERT_FALSE(ancienne.CreerFichiersBase(FNom));
  }
  const auto notes = FDossier / "ecole.not";
  ASSERT_TRUE(fs::exists(notes));
  TMemoire::Instance().Tables.clear();
  TBaseJouet b;
  ASSERT_FALSE(b.LireBaseDepuisFichiers(FNom));
  EXPECT_EQ(TMemoire::Instance().Tables[u"Notes"], (std::vector<Integer>{4, 5}));
  EXPECT_EQ(b.GetNbNetFichiers(), 1);
  ASSERT_EQ(b.FichiersObsoletes().size(), 1u);
  EXPECT_TRUE(fs::exists(notes));  // kept until the new files are written
  EXPECT_FALSE(b.EcrireBase(nullptr));
  EXPECT_FALSE(fs::exists(notes));
  EXPECT_TRUE(b.FichiersObsoletes().empty());
  b.FermerFichiers();
  TMemoire::Instance().Tables.clear();
  TBaseJouet relue;
  ASSERT_FALSE(relue.LireBaseDepuisFichiers(FNom));
  EXPECT_EQ(TMemoire::Instance().Tables[u"Notes"], (std::vector<Integer>{4, 5}));
}

// Commands appended by an older version cannot be replayed on a conversion.
TEST_F(NetFichierTest, CommandsOnConversion) {
  {
    TBaseJouet ancienne(true, 11);
    ASSERT_FALSE(ancienne.CreerBaseMemoire(false));
    ASSERT_FALSE(ancienne.CreerFichiersBase(FNom));
    Commettre(ancienne, {6}, u"Classes");  // commands live in the control file, as this table
  }
  const Octets avant = LireOctets(Chemin());
  TMemoire::Instance().Tables.clear();
  {
    TBaseJouet b(true);
    EXPECT_THROW(core::IgnorerResultat(b.LireBaseDepuisFichiers(FNom), u"it raises"), EExceptionAbandonLecture);
    EXPECT_FALSE(b.GetEstChargee());
  }
  EXPECT_EQ(LireOctets(Chemin()), avant);
  // A compaction rewrites the file in the old version without its commands.
  struct TCompactage : ICompactageNetBase {
    String Nom;
    bool CompacterBase(const String& ANom, TypeProduitQuorvel, const core::TypeVersion& AVersion) override {
      Nom = ANom;
      TBaseJouet vieille(true, AVersion.NoVersion);
      if (vieille.LireBaseDepuisFichiers(ANom)) return false;
      return !vieille.EcrireBase(nullptr);
    }
  } compactage;
  TMemoire::Instance().Tables.clear();
  TBaseJouet b(true);
  b.SetCompactageBase(&compactage);
  EXPECT_FALSE(b.LireBaseDepuisFichiers(FNom));
  EXPECT_EQ(compactage.Nom, FNom);
  EXPECT_TRUE(b.GetEstChargee());
  EXPECT_EQ(TMemoire::Instance().Tables[u"Classes"], (std::vector<Integer>{6}));
}

// [exclusive, read-only] while another holds the base: the first attempt
// fails, the receiver hears of the next mode, the base ends read-only.
TEST_F(NetFichierTest, LockingStrategies) {
  auto tenue = CreerBase();
  const platform::Surcharge delai(TFichierReseau::DelaiAttenteOuvertureMs, 0);
  struct TReceveur : IGestionResultatVerrouillageFichier {
    std::vector<TypeModeOuvertureFichier> Echecs, Suivants, Reussites;
    void GestionEchecVerrouillage(TNetBase&, TypeModeOuvertureFichier M, const std::vector<String>& F,
                                  TypeModeOuvertureFichier S) override {
      EXPECT_EQ(F.size(), 1u);
      Echecs.push_back(M);
      Suivants.push_back(S);
    }
    void GestionReussiteVerrouillage(TNetBase&, TypeModeOuvertureFichier M) override { Reussites.push_back(M); }
  } receveur;
  TMemoire::Instance().Tables.clear();
  TBaseJouet b;
  EXPECT_FALSE(b.LireBaseDepuisFichiers(
      FNom, {TypeModeOuvertureFichier::GOF_LectureEcritureExclusive, TypeModeOuvertureFichier::GOF_LectureSeule},
      &receveur));
  EXPECT_EQ(receveur.Echecs, (std::vector{TypeModeOuvertureFichier::GOF_LectureEcritureExclusive}));
  EXPECT_EQ(receveur.Suivants, (std::vector{TypeModeOuvertureFichier::GOF_LectureSeule}));
  EXPECT_EQ(receveur.Reussites, (std::vector{TypeModeOuvertureFichier::GOF_LectureSeule}));
  EXPECT_EQ(b.GetModeOuvertureFichier(), TypeModeOuvertureFichier::GOF_LectureSeule);
  EXPECT_TRUE(b.GetEstChargee());
}

TEST_F(NetFichierTest, CopiesAndArchive) {
  auto b = CreerBase();
  Commettre(*b, {3});
  const String copie = platform::DepuisChemin(FDossier / "copie.vlq");
  EXPECT_TRUE(ContientMessage(TRef<core::IResultat>(b->EnregistrerUneCopieSous(FNom, false)),
                              u"Appel EnregistrerUneCopieSous avec même fichier que la base source"));
  EXPECT_FALSE(b->EnregistrerUneCopieSous(copie, true));
  const String os = platform::DepuisChemin(FDossier / "os.vlq");
  EXPECT_FALSE(b->CopierBase(os));
  EXPECT_EQ(LireOctets(FDossier / "os.vlq"), LireOctets(Chemin()));  // commands and all
  {
    auto z = core::Creer<TCompresseurAbZipper>(platform::DepuisChemin(FDossier / "archive"));
    EXPECT_TRUE(b->ZipperBase(*z));
  }
  EXPECT_TRUE(platform::ArchiveZipLecture::Ouvrir(FDossier / "archive.zip"));
  b.reset();
  // The written copy holds the state, commands folded in.
  TMemoire::Instance().Tables.clear();
  TBaseJouet c;
  ASSERT_FALSE(c.LireBaseDepuisFichiers(copie));
  EXPECT_EQ(TMemoire::Instance().Tables[u"Notes"], (std::vector<Integer>{3}));
  EXPECT_EQ(Chercher(LireOctets(FDossier / "copie.vlq"), Chaine("CMD")), std::string::npos);
  EXPECT_EQ(TMemoire::Instance().Parametre, u"param");
}

// A copy's new file is written straight into it through a buffer, the sizes
// written back before their records: its bytes are those of the same base
// written whole over its own file, many buffers' worth of them.
TEST_F(NetFichierTest, ACopyWrittenStraightIntoItsNewFileHoldsTheWholeWritesBytes) {
  auto b = CreerBase();
  auto& eleves = TMemoire::Instance().Tables[u"Eleves"];
  for (Integer i = 0; i < 700000; ++i) eleves.push_back(i * 7);
  Commettre(*b, {5});
  const fs::path copie = FDossier / "copie.vlq";
  EXPECT_FALSE(b->EnregistrerUneCopieSous(platform::DepuisChemin(copie), false));
  EXPECT_FALSE(b->EcrireBase(nullptr));
  const Octets attendus = LireOctets(Chemin());
  ASSERT_GT(attendus.size(), 2u << 20);
  EXPECT_EQ(LireOctets(copie), attendus);
}

// A copy the disk cannot take whole is refused, and its file is left empty
// rather than holding the start of a base.
TEST_F(NetFichierTest, ACopyTheDiskCannotTakeIsRefusedAndLeftEmpty) {
  auto b = CreerBase();
  auto& eleves = TMemoire::Instance().Tables[u"Eleves"];
  for (Integer i = 0; i < 700000; ++i) eleves.push_back(i);
  const fs::path copie = FDossier / "copie.vlq";
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Files past 1 MB refused: writes beyond answer short, without a signal.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{1 << 20, 1 << 20};
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) _exit(3);
    bool refusee = false;
    try {
      refusee = static_cast<bool>(b->EnregistrerUneCopieSous(platform::DepuisChemin(copie), false));
    } catch (const std::exception&) {
      refusee = true;
    }
    _exit(refusee ? 0 : 1);
  }
  int statut = 0;
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  ASSERT_TRUE(fs::exists(copie));
  EXPECT_EQ(fs::file_size(copie), 0u);
}

// A load tells what it read (the control file's class, its product, the
// version); the base sees it only while it runs.
TEST_F(NetFichierTest, ALoadTellsWhatItReadFromEitherSource) {
  auto b = CreerBase();
  core::TBinaryFormatter flux;
  b->SerialiserBase(&flux, true);
  flux.Stream()->SetPosition(0);
  b.reset();
  for (const bool depuisStream : {false, true}) {
    SCOPED_TRACE(depuisStream ? "stream" : "files");
    TMemoire::Reinitialiser();
    TBaseJouet r;
    TChargementBase chargement =
        depuisStream ? TChargementBase::DepuisStream(flux) : TChargementBase::DepuisFichiers(FNom);
    EXPECT_EQ(chargement.Format(), nullptr);
    ASSERT_FALSE(r.Charger(chargement));
    EXPECT_EQ(chargement.Format(), ClasseNetFormatter<TNetFormatterBaseVelmare>());
    EXPECT_EQ(chargement.ProduitLu(), TypeProduitQuorvel::Tzq_VELMARE);
    EXPECT_EQ(r.GetProduitLu(), TypeProduitQuorvel::Tzq_VELMARE);
    EXPECT_TRUE(chargement.VersionLue().EgalA(VersionJouet()));
    EXPECT_TRUE(r.GetVersionLue().EgalA(VersionJouet()));
    EXPECT_EQ(r.GetChargement(), nullptr);
    EXPECT_EQ(TMemoire::Instance().Tables[u"Eleves"], (std::vector<Integer>{1, 2, 3}));
  }
}

// The users' base sends itself without some tables.
TEST_F(NetFichierTest, SerialiseWithoutSomeData) {
  auto b = CreerBase();
  core::TBinaryFormatter flux;
  SerialiserFichiersSaufNetDonnees(*b, *b->ControleBase(), {u"Classes"}, &flux);
  flux.Stream()->SetPosition(0);
  TMemoire::Reinitialiser();
  TBaseJouet r;
  EXPECT_FALSE(r.LireBaseDepuisStream(&flux));
  EXPECT_EQ(TMemoire::Instance().Tables[u"Eleves"], (std::vector<Integer>{1, 2, 3}));
  EXPECT_TRUE(TMemoire::Instance().Tables[u"Classes"].empty());
  EXPECT_EQ(TMemoire::Instance().ArticlesInitiauxCherches[u"Classes"], 1);
}

TEST_F(NetFichierTest, EndOfProcessingAndParametersOnly) {
  auto b = CreerBase();
  EXPECT_TRUE(b->CommencerTraitementServeur());
  EXPECT_FALSE(b->CommencerTraitementServeur());
  auto t = b->CreerTransaction(false);
  b->GestionCommande(b->Commande(u"Notes", 1));  // joins the transaction
  t->Rollback();
  b->GestionCommande(b->Commande(u"Notes", 2));  // alone: at once
  EXPECT_TRUE(b->ControleBase()->GetNecessiteFlush());
  auto ouverte = b->CreerTransaction(false);  // left open: rolled back at the end
  b->TerminerTraitementServeur();
  EXPECT_FALSE(b->EnTransaction());
  EXPECT_FALSE(b->ControleBase()->GetNecessiteFlush());
  EXPECT_TRUE(b->CommencerTraitementServeur());
  b.reset();
  TMemoire::Reinitialiser();
  TMemoire::Instance().Parametre.clear();
  TBaseJouet p;
  EXPECT_TRUE(p.LireParametresSeulement(FNom));
  EXPECT_EQ(TMemoire::Instance().Parametre, u"param");
  EXPECT_TRUE(TMemoire::Instance().Tables[u"Eleves"].empty());
  TBaseJouet absente;
  EXPECT_FALSE(absente.LireParametresSeulement(platform::DepuisChemin(FDossier / "absente.vlq")));
}


// The user's settings beside the base.
class TBaseUtilisateurJouet : public TBaseJouet {
 public:
  String Reglage = u"initial";
  int Initialisations = 0;

 protected:
  bool GereInfosUtilisateur(bool) override { return true; }
  void InitialiserInfosUtilisateur() override {
    ++Initialisations;
    Reglage = u"défaut";
  }
  TRef<core::IErreur> LireInfosUtilisateur(core::IFormatter* F) override {
    if (F->ReadString(Reglage) < 0) return core::NouvelleErreur(u"illisible");
    return {};
  }
  TRef<core::IErreur> EcrireInfosUtilisateur(core::IFormatter* F) override {
    F->WriteString(Reglage);
    return {};
  }
};

// A base named by a peer keeps its name under its root: the files beside
// the base (users' settings, exports) are made from that name.
TEST_F(NetFichierTest, WithARootTheBaseNameStaysUnderItOrIsRefused) {
  struct Cas {
    const char16_t* nom;
    const char* attendu;  // under the root; nullptr: refused
  };
  const Cas cas[] = {
      {u"ecole.vlq", "ecole.vlq"},
      {u"sous/ecole.vlq", "sous/ecole.vlq"},
      {u"sous\\ecole.vlq", "sous/ecole.vlq"},
      {u"./ecole.vlq", "ecole.vlq"},
      {u"../ecole.vlq", nullptr},
      {u"sous/../../ecole.vlq", nullptr},
      {u"/etc/ecole.vlq", nullptr},
      {u"\\\\serveur\\partage\\ecole.vlq", nullptr},
      {u"C:\\ecole.vlq", nullptr},
      {u".", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.nom));
    TBaseJouet b;
    b.SetVersion(VersionJouet());
    b.SetRacineNoms(platform::DepuisChemin(FDossier));
    const String avant = platform::DepuisChemin(FDossier / "avant.vlq");
    ASSERT_TRUE(b.SetNomBase(u"avant.vlq"));
    ASSERT_EQ(b.NomBase(), avant);
    EXPECT_EQ(b.SetNomBase(c.nom), c.attendu != nullptr);
    EXPECT_EQ(b.NomBase(), c.attendu ? platform::DepuisChemin(FDossier / c.attendu) : avant);
  }
  // Without a root the name is the program's own, wherever it is.
  TBaseJouet b;
  b.SetVersion(VersionJouet());
  const String ailleurs = platform::DepuisChemin(FDossier.parent_path() / "ailleurs.vlq");
  EXPECT_TRUE(b.SetNomBase(ailleurs));
  EXPECT_EQ(b.NomBase(), ailleurs);
}

// A base closed with its user's settings keeps them for that user's next
// session, and only when asked.
TEST_F(NetFichierTest, ClosingWithTheUserSettingsWritesThemWhenAsked) {
  CreerBase();
  for (const bool ecrire : {false, true}) {
    SCOPED_TRACE(ecrire);
    const String nom = FNom;
    TBaseUtilisateurJouet b;
    EXPECT_FALSE(b.LireBaseDepuisFichiers(nom));
    ASSERT_TRUE(b.GetEstChargee());
    const fs::path fichier = platform::VersChemin(b.GetNomFichierInfosUtilisateur(3, 7));
    b.Reglage = u"à garder";
    b.FermerBaseAvecGestionParamUser(ecrire, 3, 7);
    EXPECT_FALSE(b.GetEstChargee());
    EXPECT_EQ(fs::exists(fichier), ecrire);
    TBaseUtilisateurJouet relue;
    relue.SetVersion(VersionJouet());
    ASSERT_TRUE(relue.SetNomBase(nom));
    relue.ChargerInfosUtilisateurDepuisFichier(3, 7);
    EXPECT_EQ(relue.Reglage, ecrire ? u"à garder" : u"défaut");
  }
}

TEST_F(NetFichierTest, UserInformationAndNeighbouringFiles) {
  TBaseUtilisateurJouet b;
  b.SetVersion(VersionJouet());
  b.SetNomBase(platform::DepuisChemin(FDossier / " ecole .vlq"));
  const String dossier = platform::DepuisChemin(FDossier / "ecole");
  EXPECT_EQ(b.GetNomFichierInfosUtilisateur(3, 0xAB12), dossier + u"/UTILISATEURS/03_0000AB12.util");
  EXPECT_EQ(b.GetNomFichierImpressionUtilisateur(255, 1), dossier + u"/UTILISATEURS/FF_00000001.imp");
  EXPECT_EQ(b.GetNomFichierParametresAutoICAL(true), platform::DepuisChemin(FDossier / " ecole /ICAL/ExportAutoIcal.xml"));
  EXPECT_TRUE(fs::is_directory(FDossier / " ecole " / "ICAL"));

  b.ChargerInfosUtilisateurDepuisFichier(3, 7);  // no file yet
  EXPECT_EQ(b.Initialisations, 1);
  b.Reglage = u"mes réglages";
  b.SauvegarderInfosUtilisateurDansFichier(3, 7);
  b.Reglage.clear();
  b.ChargerInfosUtilisateurDepuisFichier(3, 7);
  EXPECT_EQ(b.Reglage, u"mes réglages");
  EXPECT_EQ(b.Initialisations, 1);

  core::TMemoryStream flux;
  EXPECT_FALSE(b.EcrireInfosUtilisateurDansStream(flux));
  b.Reglage.clear();
  flux.SetPosition(0);
  EXPECT_FALSE(b.LireInfosUtilisateurDansStream(flux));
  EXPECT_EQ(b.Reglage, u"mes réglages");
  core::TMemoryStream abime(std::vector<uint8_t>{5, 0, 0, 0, 9, 0, 0, 0, 'x'});  // a block whose string is cut
  EXPECT_TRUE(ContientMessage(TRef<core::IResultat>(b.LireInfosUtilisateurDansStream(abime)),
                              u"TNetBase.LireInfosUtilisateurDansStream"));
  EXPECT_EQ(b.Reglage, u"défaut");

  // The files carried with a base: by extension, and the users' folder.
  for (const char* n : {" ecole .sav", " ecole .txt", "autre.sav"}) EcrireOctets(FDossier / n, {1});
  const String nom = platform::DepuisChemin(FDossier / " ecole .vlq");
  EcrireOctets(FDossier / " ecole .vlq", {1});
  auto trouves = ChercherFichiersBase(nom, {u".SAV"}, {nom}, false, false);
  EXPECT_EQ(trouves, (std::vector<String>{platform::DepuisChemin(FDossier / " ecole .sav")}));
  trouves = ChercherFichiersBase(nom, ExtensionsIgnoreesBase(), {nom}, true, true);
  EXPECT_EQ(trouves.size(), 2u);  // the .txt and the user's file

  // Carried to a copy: the user's folder follows the name.
  const String copie = platform::DepuisChemin(FDossier / "copie.vlq");
  EXPECT_FALSE(CopierFichiersBase(nom, copie, {u".sav"}, true, false, false));
  EXPECT_TRUE(fs::exists(FDossier / "copie.sav"));
  EXPECT_TRUE(fs::exists(FDossier / "copie" / "UTILISATEURS" / "03_00000007.util"));
  EXPECT_TRUE(SupprimerFichiersBase(copie, {u".sav"}, true, false));
  EXPECT_FALSE(fs::exists(FDossier / "copie.sav"));
  EXPECT_FALSE(fs::exists(FDossier / "copie" / "UTILISATEURS" / "03_00000007.util"));
  EXPECT_TRUE(fs::exists(FDossier / " ecole .sav"));
  EXPECT_EQ(b.GetNombreArticlesParTable().at(u"Eleves"), 0u);
}


TEST_F(NetFichierTest, EnregistrerSousMovesTheBaseToTheNewName) {
  auto b = CreerBase();
  Commettre(*b, {8});
  const Octets ancien = LireOctets(Chemin());
  EXPECT_FALSE(b->EnregistrerSous(FNom));  // same name: only written (commands folded in)
  EXPECT_EQ(Chercher(LireOctets(Chemin()), Chaine("CMD")), std::string::npos);
  const Octets reecrit = LireOctets(Chemin());
  const String nouveau = platform::DepuisChemin(FDossier / "nouvelle.vlq");
  EXPECT_FALSE(b->EnregistrerSous(nouveau));
  EXPECT_EQ(b->NomBase(), nouveau);
  EXPECT_TRUE(b->ControleBase()->EstOuvert());
  EXPECT_EQ(LireOctets(Chemin()), reecrit);  // the old file left as it was
  Commettre(*b, {9});  // commands now go to the new file
  EXPECT_EQ(LireOctets(Chemin()), reecrit);
  b.reset();
  TMemoire::Instance().Tables.clear();
  TBaseJouet r;
  ASSERT_FALSE(r.LireBaseDepuisFichiers(nouveau));
  EXPECT_EQ(TMemoire::Instance().Tables[u"Notes"], (std::vector<Integer>{8, 9}));
  EXPECT_NE(ancien, reecrit);
}

TEST_F(NetFichierTest, Customisation) {
  struct TPerso : IPersonnalisationNetBase {
    std::vector<std::string> Appels;
    void SurOuvertureBase(TNetBase&) override { Appels.push_back("ouverture"); }
    void SurChargementDepuisStream(TNetBase&) override { Appels.push_back("stream"); }
    void SurFermetureBase(TNetBase&) override { Appels.push_back("fermeture"); }
    TRef<IListeNetFormatterClass> GetListeNetFormatterClass() override { return {}; }
  } perso;
  auto b = CreerBase();
  core::TBinaryFormatter flux;
  b->SerialiserBase(&flux, true);
  flux.Stream()->SetPosition(0);
  TBaseJouet r;
  r.SetPersonnalisation(&perso);
  ASSERT_FALSE(r.LireBaseDepuisStream(&flux));
  r.FermerBase();
  // Opening the tables while reading the stream is not an opening of the base.
  EXPECT_EQ(perso.Appels, (std::vector<std::string>{"stream", "fermeture"}));
  EXPECT_EQ(b->GetNbFichiersManquants(), 0);
}


// The in-memory tables open one level per base transaction.
class TBaseXiSalles : public TBaseXi {
 public:
  TBaseXiSalles() : TBaseXi(0) { Construire(); }
  void InstancierTables() override { Salles = Ajouter(std::make_unique<TXiClientServeur<TypeSalle>>()); }
  TXiClientServeur<TypeSalle>* Salles = nullptr;
};

TEST_F(NetFichierTest, TransactionsOfInMemoryTables) {
  TBaseXiSalles memoire;
  {
    TBaseJouet b;
    b.SetBaseXi(&memoire);
    auto t = memoire.CreerTransaction(false);  // through the base
    ASSERT_TRUE(t);
    EXPECT_TRUE(b.EnTransaction());
    memoire.Salles->CreerArticle(TypeSalle{0, 30});
    EXPECT_EQ(memoire.Salles->NombreArticles(), 1u);
    t->Rollback();
    EXPECT_EQ(memoire.Salles->NombreArticles(), 0u);
    auto u = b.CreerTransaction(false);
    memoire.Salles->CreerArticle(TypeSalle{0, 12});
    u->Commit();
    EXPECT_EQ(memoire.Salles->NombreArticles(), 1u);
    EXPECT_TRUE(u->GetInfos(kNomInfosTransParametresBase) != nullptr);
    b.SetBaseXi(nullptr);
  }
  EXPECT_FALSE(memoire.CreerTransaction(false));  // unbound
}


// Record commands are named "MA" in base files, and "MA" reads back as their class.
TEST_F(NetFichierTest, RecordCommandAliases) {
  const essai::TRegistreClassesDemarrage registre;
  core::TBinaryFormatter support;
  PNetFormatter f = ClasseNetFormatter<TNetFormatterBaseVelmare>()->CreerDepuisStream(&support);
  auto classe = core::TSingletonMetaInfo::GetMetaInfoClasse(TCommandeModificationArticle::ClasseStatique());
  f->WriteMetaInfo(classe.Get());
  const auto& o = static_cast<core::TMemoryStream*>(support.Stream())->Donnees();
  EXPECT_EQ(o, (Octets{2, 0, 0, 0, 'M', 'A'}));
  support.Stream()->SetPosition(0);
  auto lue = f->ReadMetaInfo();
  EXPECT_EQ(static_cast<core::IInterface*>(lue.Get()), static_cast<core::IInterface*>(classe.Get()));
}


// The in-memory base calls the remote services, the local ones while a
// simulation runs.
TEST_F(NetFichierTest, ServiceProxies) {
  TBaseXiSalles memoire;
  TBaseJouet b;
  b.SetBaseXi(&memoire);
  b.SetProxiesServicesLocaux(PListeProxies(core::Creer<TListeProxiesServicesInvocables>()));
  auto* locale = b.ProxiesServicesLocaux();
  EXPECT_EQ(b.ProxiesServicesPersistance(), locale);
  EXPECT_EQ(memoire.ListeProxies(), locale);
  b.SetProxiesServicesDistants(PListeProxies(core::Creer<TListeProxiesServicesInvocables>()));
  auto* distante = b.ProxiesServicesDistants();
  EXPECT_EQ(b.ProxiesServicesPersistance(), distante);
  EXPECT_EQ(memoire.ListeProxies(), distante);
  {
    auto t = b.CreerTransactionSimulation();
    EXPECT_EQ(memoire.ListeProxies(), locale);
    auto u = t->CreerSousTransaction();  // a simulation too
    EXPECT_EQ(b.VerrousServicesLocaux(), 2u);
    u->Rollback();
    t->Rollback();
  }
  EXPECT_EQ(b.VerrousServicesLocaux(), 0u);
  EXPECT_EQ(memoire.ListeProxies(), distante);
  b.SetBaseXi(nullptr);
  EXPECT_EQ(b.ProxiesServicesPersistance(), distante);
  EXPECT_EQ(memoire.ListeProxies(), nullptr);
}

// ---- crash safety ----

// A child writes the base again and again and is killed at a step of the
// replacement; the file left is always a whole base, old or new.
TEST_F(NetFichierTest, SaveKilledMidway) {
  CreerBase().reset();
  for (const char* etape : {"ecrit", "synchronise", "renomme"}) {
    for (int rang = 0; rang < 3; ++rang) {
      SCOPED_TRACE(std::string(etape) + " " + std::to_string(rang));
      const pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        int vu = 0;
        platform::DefinirSondeRemplacement([&](const char* e) {
          if (std::strcmp(e, etape) == 0 && vu++ == rang) ::kill(::getpid(), SIGKILL);
        });
        TMemoire::Instance().Tables.clear();
        TBaseJouet b;
        if (b.LireBaseDepuisFichiers(FNom)) _exit(2);
        for (int i = 0; i < 10; ++i) {
          TMemoire::Instance().Tables[u"Eleves"].push_back(100 + i);
          EXPECT_FALSE(b.EcrireBase(nullptr));
        }
        _exit(0);
      }
      int statut = 0;
      ASSERT_EQ(waitpid(pid, &statut, 0), pid);
      ASSERT_TRUE(WIFSIGNALED(statut)) << statut;
      auto r = Recharger();
      ASSERT_TRUE(r->GetEstChargee());
      const auto& eleves = TMemoire::Instance().Tables[u"Eleves"];
      ASSERT_GE(eleves.size(), 3u);
      EXPECT_EQ((std::vector<Integer>(eleves.begin(), eleves.begin() + 3)), (std::vector<Integer>{1, 2, 3}));
      // No temporary file is left to be taken for a base.
      size_t fichiers = 0;
      for (auto& e : fs::directory_iterator(FDossier)) fichiers += e.path().extension() == ".vlq";
      EXPECT_EQ(fichiers, 1u);
      // Start the next round from a base of three students.
      r.reset();
      TMemoire::Instance().Tables[u"Eleves"] = {1, 2, 3};
      TBaseJouet remise;
      ASSERT_FALSE(remise.LireBaseDepuisFichiers(FNom));
      TMemoire::Instance().Tables[u"Eleves"] = {1, 2, 3};
      EXPECT_FALSE(remise.EcrireBase(nullptr));
    }
  }
}

// A save the disk takes short (the process's file size limit, as a full
// disk) fails as a whole file's failed write did, and leaves the old base
// whole and no temporary file beside it.
TEST_F(NetFichierTest, SaveTheDiskTakesShortKeepsTheOldBase) {
  CreerBase().reset();
  const auto avant = fs::file_size(Chemin());
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    TMemoire::Instance().Tables.clear();
    TBaseJouet b;
    if (b.LireBaseDepuisFichiers(FNom)) _exit(2);
    auto& eleves = TMemoire::Instance().Tables[u"Eleves"];
    for (int i = 0; i < 400000; ++i) eleves.push_back(i);
    const rlimit limite{static_cast<rlim_t>(avant + 65536), static_cast<rlim_t>(avant + 65536)};
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) _exit(3);
    try {
      core::IgnorerResultat(b.EcrireBase(nullptr), u"the save raises");
      _exit(4);
    } catch (const EExceptionEcritureFichier& e) {
      const std::string texte = platform::U8(e.Message());
      _exit(texte.find("Ecriture impossible " + Chemin().string() + " : ") != std::string::npos ? 0 : 5);
    } catch (...) {
      _exit(6);
    }
  }
  int statut = 0;
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  EXPECT_EQ(fs::file_size(Chemin()), avant);
  auto r = Recharger();
  ASSERT_TRUE(r->GetEstChargee());
  EXPECT_EQ(TMemoire::Instance().Tables[u"Eleves"], (std::vector<Integer>{1, 2, 3}));
  size_t fichiers = 0;
  for (auto& e : fs::directory_iterator(FDossier)) fichiers += e.path().filename() != "ecole.vlq";
  EXPECT_EQ(fichiers, 0u);
}

}  // namespace objectdb::jouet

namespace objectdb {
namespace {

// ---- the process context ----

// A test that fails halfway with its journal, delay and options overridden:
// under the overrides nothing stays changed for the next test.
void EchouerSousSurcharges(std::vector<String>& AJournal) {
  const platform::Surcharge journalisation(TNetBase::Journal(),
                                           [&](const String& t, const String&) { AJournal.push_back(t); });
  const platform::Surcharge delai(TFichierReseau::DelaiAttenteOuvertureMs, 1);
  const platform::Surcharge verif(core::OptionsLibrairies().xi.verifindexes, true);
  ASSERT_TRUE(false) << "voulu";
}

TEST(ContexteProcessus, ATestFailingUnderOverridesLeavesNoGlobalChanged) {
  static std::vector<String> journal;
  EXPECT_FATAL_FAILURE(EchouerSousSurcharges(journal), "voulu");
  EXPECT_FALSE(TNetBase::Journal()) << "no journal left pointing into the failed test";
  EXPECT_EQ(TFichierReseau::DelaiAttenteOuvertureMs, TFichierReseau::kDelaiAttenteOuvertureParDefautMs);
  EXPECT_FALSE(core::OptionsLibrairies().xi.verifindexes);
}

TEST(ContexteProcessus, OneResetPutsBackTheBaseGlobals) {
  const essai::TRegistreClassesDemarrage registre;  // the reset empties it
  TNetBase::Journal() = [](const String&, const String&) {};
  TNetBase::MemoireBasesRecentes() = [](const String&) {};
  TFichierReseau::DelaiAttenteOuvertureMs = 5;
  core::OptionsLibrairies().netbase.affichageTrace = true;
  platform::ReinitialiserContexteProcessus();
  EXPECT_FALSE(TNetBase::Journal());
  EXPECT_FALSE(TNetBase::MemoireBasesRecentes());
  EXPECT_EQ(TFichierReseau::DelaiAttenteOuvertureMs, TFichierReseau::kDelaiAttenteOuvertureParDefautMs);
  EXPECT_FALSE(core::OptionsLibrairies().netbase.affichageTrace);
}

}  // namespace
}  // namespace objectdb
