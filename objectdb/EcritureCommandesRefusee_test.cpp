// A commit whose commands the disk refuses, the second time too: the
// message that stops the server says why, as the journal does.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/EssaiResultat_test.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetFichier.h"
#include "platform/FichierVerrouille.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace objectdb::jouet::ecriture_commandes_refusee_test {
namespace {

namespace fs = std::filesystem;

TEST(EcritureCommandesRefusee, TheStopMessageAndTheJournalSayWhyTheCommandsWereNotWritten) {
  TMemoire::Reinitialiser();
  const fs::path dossier = fs::temp_directory_path() / ("ecriture_refusee_" + std::to_string(::getpid()));
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  const String nom = platform::DepuisChemin(dossier / "ecole.vlq");
  auto b = std::make_unique<TBaseJouet>();
  ASSERT_TRUE(core::essai::SansErreur(b->CreerBaseMemoire(false)));
  TMemoire::Instance().Tables[u"Notes"] = {};
  ASSERT_FALSE(b->CreerFichiersBase(nom));
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The file may not grow: each append is cut short (EFBIG), the retry too.
    ::signal(SIGXFSZ, SIG_IGN);
    const auto taille = static_cast<rlim_t>(fs::file_size(dossier / "ecole.vlq"));
    const rlimit limite{taille, taille};
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) _exit(3);
    std::string sortie;
    const platform::Surcharge journalisation(
        TNetBase::Journal(), [&](const String& t, const String&) { sortie += "journal: " + platform::U8(t) + "\n"; });
    try {
      auto t = b->CreerTransaction(false);
      std::vector<PCommande> c;
      TMemoire::Instance().Tables[u"Notes"].push_back(5);
      c.push_back(b->Commande(u"Notes", 5));
      t->AddCommandes(std::move(c));
      t->Commit();
      sortie += "no error";
    } catch (const EExceptionArretServeurNecessaire& e) {
      sortie += "stop: " + platform::U8(e.Message());
    }
    [[maybe_unused]] const ssize_t n = ::write(tube[1], sortie.data(), sortie.size());
    _exit(0);
  }
  ::close(tube[1]);
  std::string lu;
  char tampon[4096];
  for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;) lu.append(tampon, static_cast<size_t>(n));
  ::close(tube[0]);
  int statut = 0;
  ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
  fs::remove_all(dossier);
  ASSERT_TRUE(WIFEXITED(statut));
  ASSERT_EQ(WEXITSTATUS(statut), 0);
  EXPECT_NE(lu.find("journal: TNetFichier.EcrireCommandes : Erreur sur \xC3\xA9"
                    "criture commandes"),
            std::string::npos)
      << lu;
  const size_t arret = lu.find("stop: ");
  ASSERT_NE(arret, std::string::npos) << lu;
  EXPECT_NE(lu.find("ecole", arret), std::string::npos) << "names the file: " << lu;
  EXPECT_NE(lu.find("fichier trop grand", arret), std::string::npos) << lu;
  EXPECT_EQ(lu.find("TentativeReconnexion"), std::string::npos) << lu;
}

TEST(EcritureCommandesRefusee, AFullDeviceIsCalledAFullDisk) {
  platform::TFichierVerrouille f;
  std::string erreur;
  if (!f.Ouvrir("/dev/full", platform::TAccesFichier::LectureEcriture, platform::TPartageFichier::LectureEcriture,
                false, 0, erreur))
    GTEST_SKIP() << "no /dev/full here: " << erreur;
  const char octets[16] = {};
  EXPECT_LT(f.Ecrire(octets, sizeof octets), static_cast<int64_t>(sizeof octets));
  EXPECT_EQ(f.DerniereErreurEcriture(), ENOSPC);
  EXPECT_EQ(platform::TexteErreurEcriture(f.DerniereErreurEcriture()), "disque plein");
}

}  // namespace
}  // namespace objectdb::jouet::ecriture_commandes_refusee_test
