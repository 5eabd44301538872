#include "linkmanager/CommandeVerificationBases.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "basefiles/InstanciateurBaseServeurHttp.h"
#include "core/FormateurBinaire.h"
#include "platform/Collation.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "serverlink/CanalLien.h"
#include "serverlink/OrdreDeclencherException.h"

namespace linkmanager::commande_verification_bases_test {
namespace {

namespace fs = std::filesystem;
using core::String;
using serverlink::TCommandeEnregistrerBaseClientEtServeur;
using serverlink::TOrdreDemanderEnregistrementBaseClientEtServeur;

std::string Lire(const fs::path& p) {
  std::string s;
  EXPECT_TRUE(platform::LireFichier(p, s)) << p;
  return s;
}

unsigned Mode(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0);
  return st.st_mode & 0777;
}

class VerificationBases : public ::testing::Test {
 protected:
  void SetUp() override {
    serverlink::DeclarerOrdresLien();
    Dossier = fs::temp_directory_path() / ("verification_bases_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Racine = Dossier / "sauvegardes";
    Installer(std::nullopt);
  }
  void TearDown() override {
    DesinstallerVerificationBases();
    app::GetListeNetBases().Vider();
    app::GetListeNetBases().RangCourant = 0;
    fs::remove_all(Dossier);
  }
  void Installer(std::optional<core::Integer> AIdent) {
    TEnvironnementVerificationBases e;
    e.RacineSauvegardes = Racine;
    e.NomHote = [] { return std::string("host"); };
    e.IdentClient = [AIdent] { return AIdent; };
    InstallerVerificationBases(std::move(e));
  }
  objectdb::TNetBase& OuvrirBase() {
    objectdb::TNetBase& b = *app::GetListeNetBases().GetNetBase(0, core::CreerRef<basefiles::TInstanciateurBaseServeurHttp>().Get());
    EXPECT_FALSE(b.CreerBaseMemoire(true));
    EXPECT_TRUE(b.SetNomBase(platform::DepuisChemin(Dossier / "College.vlq")));
    return b;
  }
  core::TRef<core::IResultat> Commande(const String& ARepertoire, core::Integer ARang, const String& ASuffixe) {
    std::unique_ptr<TCommandeEnregistrerBaseClientEtServeur, core::TLibereur> c(
        core::Creer<TCommandeEnregistrerBaseClientEtServeur>(ARepertoire, ARang, nullptr, ASuffixe));
    c->SetTemporaire(false);
    return c->Executer(objectdb::TComportementLocal::Classe());
  }
  fs::path Dossier, Racine;
};

TEST_F(VerificationBases, TheRequestsFolderIsTheGivenOneJoinedWithTheClocksDay) {
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2011, 7, 4) + 0.75));
  std::unique_ptr<TOrdreDemanderEnregistrementBaseClientEtServeur, core::TLibereur> d(
      core::Creer<TOrdreDemanderEnregistrementBaseClientEtServeur>(u"F", nullptr, true));
  platform::InstallerHorloge(nullptr);
  d->SetTemporaire(false);
  EXPECT_EQ(d->FRepertoireSauvegarde, u"F/2011-07-04");
  EXPECT_TRUE(d->FCompactageFichier);
}

TEST_F(VerificationBases, TheStationIsTheHostAloneWithoutAClientAndTheFileNameFollowsIt) {
  EXPECT_EQ(IdentitePoste(), u"host");
  Installer(7);
  EXPECT_EQ(IdentitePoste(), u"host_7");
  EXPECT_EQ(serverlink::NomFichierSauvegarde(u"/d/College.vlq", IdentitePoste(), u"MEMOIRE"), u"College_host_7_MEMOIRE.SAV");
  EXPECT_EQ(serverlink::NomFichierSauvegarde(u"C:\\Bases\\College.vlq", u"h", u"FICHIER"), u"College_h_FICHIER.SAV");
}

TEST_F(VerificationBases, AFolderFromThePeerStaysUnderTheSaveRoot) {
  const std::string dehors = "hors_racine_" + std::to_string(::getpid());
  const struct {
    String Donne;
    fs::path Attendu;
  } cas[] = {
      {u"..\\..\\" + platform::U16(dehors), Racine}, {u"/abs", Racine}, {u"C:\\", Racine},
      {u"", Racine},          {u"a\\2011-07-04", Racine / "a" / "2011-07-04"},
  };
  for (const auto& c : cas) {
    const auto d = serverlink::DossierSauvegarde(Racine, c.Donne, u"host");
    ASSERT_TRUE(d) << platform::Utf16VersUtf8(c.Donne);
    EXPECT_EQ(*d, c.Attendu) << platform::Utf16VersUtf8(c.Donne);
    EXPECT_TRUE(fs::is_empty(*d)) << "the test file is deleted";
  }
  EXPECT_FALSE(fs::exists(Dossier.parent_path() / dehors));
  EXPECT_FALSE(fs::exists("/abs"));
}

TEST_F(VerificationBases, TheCommandsWirePartIsTheRankTheFolderThenTheSuffix) {
  std::unique_ptr<TCommandeEnregistrerBaseClientEtServeur, core::TLibereur> c(
      core::Creer<TCommandeEnregistrerBaseClientEtServeur>(u"dossier", 3, nullptr, u"MEMOIRE"));
  c->SetTemporaire(false);
  const std::string octets = serverlink::SerialiserOrdre(*c, true);
  core::TMemoryStream flux(std::vector<uint8_t>(octets.begin(), octets.end()));
  auto f = serverlink::FormateurLien(&flux, nullptr);
  String nom, dossier, suffixe;
  bool attendue = true;
  core::Integer rang = 0;
  ASSERT_GE(f->ReadString(nom), 0);
  ASSERT_GE(f->ReadBool(attendue), 0);
  ASSERT_GE(f->ReadInteger(rang), 0);
  ASSERT_GE(f->ReadString(dossier), 0);
  ASSERT_GE(f->ReadString(suffixe), 0);
  EXPECT_EQ(platform::EnMajuscules(nom), platform::EnMajuscules(u"TCommandeEnregistrerBaseClientEtServeur"));
  EXPECT_EQ(rang, 3);
  EXPECT_EQ(dossier, u"dossier");
  EXPECT_EQ(suffixe, u"MEMOIRE");
  EXPECT_EQ(flux.Restant(), 0);

  auto lu = serverlink::LireOrdre(octets, true, {TCommandeEnregistrerBaseClientEtServeur::ClasseStatique()});
  auto* relue = dynamic_cast<TCommandeEnregistrerBaseClientEtServeur*>(lu.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->FRangBase, 3);
  EXPECT_EQ(relue->FRepertoireSauvegarde, u"dossier");
  EXPECT_EQ(relue->FSuffixe, u"MEMOIRE");
}

TEST_F(VerificationBases, TheRequestRoundTripsAndAClassOffTheAllowListIsRefusedBeforeAnythingIsMade) {
  std::unique_ptr<TOrdreDemanderEnregistrementBaseClientEtServeur, core::TLibereur> d(
      core::Creer<TOrdreDemanderEnregistrementBaseClientEtServeur>(u"F", nullptr, true));
  d->SetTemporaire(false);
  const std::string octets = serverlink::SerialiserOrdre(*d, true);
  auto lu = serverlink::LireOrdre(octets, true, {TOrdreDemanderEnregistrementBaseClientEtServeur::ClasseStatique()});
  auto* relue = dynamic_cast<TOrdreDemanderEnregistrementBaseClientEtServeur*>(lu.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->FRepertoireSauvegarde, d->FRepertoireSauvegarde);
  EXPECT_TRUE(relue->FCompactageFichier);

  int traites = 0;
  serverlink::InstallerTraitementsVerificationBases(
      {[&](TOrdreDemanderEnregistrementBaseClientEtServeur&) { ++traites; return core::TRef<core::IResultat>(); },
       [&](TCommandeEnregistrerBaseClientEtServeur&) { ++traites; return core::TRef<core::IResultat>(); }});
  EXPECT_ANY_THROW(serverlink::LireOrdre(octets, true, {TCommandeEnregistrerBaseClientEtServeur::ClasseStatique()}));
  EXPECT_EQ(traites, 0);
}

TEST_F(VerificationBases, WithCompactionTwoFilesOfTheSameBaseResultAndTheCurrentRankIsKept) {
  OuvrirBase();
  Installer(7);
  app::GetListeNetBases().RangCourant = 0;
  EXPECT_FALSE(EnregistrerCopies(u"F\\2011-07-04", true));
  EXPECT_EQ(app::GetListeNetBases().RangCourant, 0);
  EXPECT_FALSE(app::GetListeNetBases().NetBaseAssignee(1)) << "the temporary rank is released";
  const fs::path memoire = Racine / "F" / "2011-07-04" / "College_host_7_MEMOIRE.SAV";
  const fs::path fichier = Racine / "F" / "2011-07-04" / "College_host_7_FICHIER.SAV";
  ASSERT_TRUE(fs::exists(memoire));
  ASSERT_TRUE(fs::exists(fichier));
  EXPECT_EQ(Mode(memoire), 0600u);
  EXPECT_EQ(Mode(fichier), 0600u);
  EXPECT_GT(fs::file_size(memoire), 0u);
  EXPECT_EQ(Lire(memoire), Lire(fichier));
}

TEST_F(VerificationBases, AMissingRankOrNoWritableRootAnswersAnErrorAndWritesNothing) {
  auto r = Commande(u"F", 4, u"MEMOIRE");
  ASSERT_TRUE(r);
  EXPECT_NE(r->GetMessage().find(u"rang 4"), String::npos);
  EXPECT_FALSE(fs::exists(Racine));

  OuvrirBase();
  std::ofstream(Racine) << "a file where the root should be";
  r = Commande(u"F", 0, u"MEMOIRE");
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->GetMessage().empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(Dossier), fs::directory_iterator()), 1) << "nothing written beside";
}

TEST_F(VerificationBases, AFailedWriteIsTheErrorOfTheCommandAndRaisesNothing) {
  OuvrirBase();
  // The file's place is taken by a folder: the write fails.
  fs::create_directories(Racine / "College_host_MEMOIRE.SAV" / "x");
  core::TRef<core::IResultat> r;
  EXPECT_NO_THROW(r = Commande(u"", 0, u"MEMOIRE"));
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->GetMessage().empty());
  EXPECT_FALSE(app::GetListeNetBases().GetNetBase(0)->AEtat(objectdb::TypeEtatBase::ebIdentifiantBaseNul));
}

}  // namespace
}  // namespace linkmanager::commande_verification_bases_test
