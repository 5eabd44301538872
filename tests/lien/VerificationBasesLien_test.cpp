// The database server's request that every copy of the base be saved for
// comparison, end to end: the simulated server sends it to the web server,
// which has the server save its copy, then saves its own, and with
// compaction a copy rebuilt through serialization.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Application.h"
#include "app/ListeNetBases.h"
#include "formats/product/NetBaseVlq.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "serverlink/OrdresVerificationBases.h"
#include "tests/lien/BancLien.h"
#include "tests/lien/EssaiLien_test.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::lien {
namespace {

namespace fs = std::filesystem;
using core::String;
using E = linkmanager::TypeEtatVelmareServeurHttp;
using namespace std::chrono_literals;

unsigned Mode(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

std::string Hote() {
  char h[256] = {};
  ::gethostname(h, sizeof h - 1);
  return h;
}

class VerificationBasesLien : public TEssaiLien {
 protected:
  VerificationBasesLien() : TEssaiLien("verif_") {}

  void Publier() {
    std::string erreur;
    ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
    ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->Etat() == E::EPS_EnEdition && FBanc->BaseWeb(); }, 30s))
        << FBanc->Trace();
    const auto logues = FBanc->Serveur().Lien().Destinataires(objectdb::TypeGenreEchange::GE_TousLogues, 0);
    ASSERT_EQ(logues.size(), 1u);
    Ident = logues[0];
  }
  // The request of the server, as it sends it to the web server.
  void Demander(const String& ADossier, bool ACompactage) {
    std::unique_ptr<serverlink::TOrdreDemanderEnregistrementBaseClientEtServeur, core::TLibereur> d(
        core::Creer<serverlink::TOrdreDemanderEnregistrementBaseClientEtServeur>(ADossier, nullptr, ACompactage));
    d->SetTemporaire(false);
    Jour = platform::Utf16VersUtf8(serverlink::JourSauvegarde(platform::HorlogeCourante().Maintenant()));
    FBanc->Serveur().Lien().EnvoyerOrdre(objectdb::TypeGenreEchange::GE_Unique, Ident, *d, false);
  }
  fs::path RacineWeb() const { return FBanc->Application().Environnement().RepertoireDonnees / "Sauvegardes"; }
  std::string BaseWeb() const { return platform::VersChemin(FBanc->BaseWeb()->NomBase()).stem().string(); }
  std::string BaseServeur() const { return FBanc->Serveur().CheminBase().stem().string(); }

  core::Integer Ident = 0;
  std::string Jour;
};

TEST_F(VerificationBasesLien, TheServerAndTheWebServerEachSaveTheirCopyUnderTheDaysFolder) {
  Publier();
  Demander(u"F", true);
  const fs::path dossierWeb = RacineWeb() / "F" / Jour;
  const std::string poste = Hote() + "_" + std::to_string(Ident);
  const fs::path memoire = dossierWeb / (BaseWeb() + "_" + poste + "_MEMOIRE.SAV");
  const fs::path fichier = dossierWeb / (BaseWeb() + "_" + poste + "_FICHIER.SAV");
  const fs::path serveur = FBanc->Serveur().CheminSauvegardes() / "F" / Jour / (BaseServeur() + "_" + Hote() + "_MEMOIRE.SAV");
  ASSERT_TRUE(FBanc->Pomper([&] { return fs::exists(fichier); }, 30s)) << FBanc->Trace();
  ASSERT_TRUE(fs::exists(memoire));
  ASSERT_TRUE(fs::exists(serveur));
  for (const fs::path& p : {memoire, fichier, serveur}) {
    EXPECT_EQ(Mode(p), 0600u) << p;
    EXPECT_GT(fs::file_size(p), 0u) << p;
  }
  EXPECT_EQ(fs::file_size(memoire), fs::file_size(fichier));
  // The link goes on, on the same base rank, with no rank left borrowed.
  EXPECT_EQ(app::GetListeNetBases().RangCourant, 0);
  EXPECT_FALSE(app::GetListeNetBases().NetBaseAssignee(1));
  EXPECT_EQ(FBanc->Etat(), E::EPS_EnEdition);
}

TEST_F(VerificationBasesLien, AFolderThatClimbsOutSavesUnderTheSaveRootOfEachSide) {
  Publier();
  const std::string dehors = "hors_racine_" + std::to_string(::getpid());
  Demander(u"..\\..\\" + platform::U16(dehors), false);
  const std::string poste = Hote() + "_" + std::to_string(Ident);
  // The day is joined to the peer's folder, which is refused as a whole.
  const fs::path memoire = RacineWeb() / (BaseWeb() + "_" + poste + "_MEMOIRE.SAV");
  const fs::path serveur = FBanc->Serveur().CheminSauvegardes() / (BaseServeur() + "_" + Hote() + "_MEMOIRE.SAV");
  ASSERT_TRUE(FBanc->Pomper([&] { return fs::exists(memoire); }, 30s)) << FBanc->Trace();
  EXPECT_TRUE(fs::exists(serveur));
  EXPECT_FALSE(fs::exists(RacineWeb() / (BaseWeb() + "_" + poste + "_FICHIER.SAV")));
  EXPECT_FALSE(fs::exists(FDossier.parent_path() / dehors));
  EXPECT_FALSE(fs::exists(FDossier / dehors));
  EXPECT_FALSE(fs::exists(FDossier / "donnees" / dehors));
}

}  // namespace
}  // namespace tests::lien
