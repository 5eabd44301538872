// The web server's cache of external files end to end: a file another
// client stores on the simulated database server comes to the web server as
// a broadcast row, and the program's cache downloads it, chunk by chunk,
// into its own copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/CryptageInternet.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "platform/Texte.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_fichiers_externes_test {
namespace {

namespace fs = std::filesystem;
namespace ms = model::shared;
using core::Cardinal;
using namespace std::chrono_literals;

class RouteFichiersExternes : public TRouteEnProcessus {
 protected:
  RouteFichiersExternes() : TRouteEnProcessus("/tmp/route-fichiers-XXXXXX") {}
};

std::string LireTout(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(RouteFichiersExternes, AFileStoredOnTheDatabaseServerIsDownloadedIntoTheWebServersCopy) {
  std::string contenu(150000, '\0');
  for (size_t i = 0; i < contenu.size(); ++i) contenu[i] = static_cast<char>('a' + (i * 7) % 23);
  constexpr Cardinal kGenre = 1;  // attached documents, synchronised by default
  auto& serveur = FBanc->Serveur();
  const fs::path source = serveur.RacineFichiersExternes(kGenre) / "route" / "piece.bin";
  fs::create_directories(source.parent_path());
  std::ofstream(source, std::ios::binary) << contenu;
  Cardinal ident = 0, cree = 0;
  bool persiste = false;
  std::string erreur;
  ASSERT_TRUE(serveur.ModifierCommeAutreClient(
      [&] {
        ms::TXiFichierExterne& t = *XiServeur().XiFichierExterne();
        ms::TypeFichierExterne f;
        t.InitialiserArticle(f);
        f.Ident = ident = t.GetIdentValide();
        f.Genre = kGenre;
        f.CheminRelatif = u"route\\piece.bin";
        f.Taille = static_cast<core::Int64>(contenu.size());
        f.Checksum = core::TCryptageInternet::HashageMd5AnsiString(contenu);
        cree = t.CreerCS(f);
        persiste = t.GetPersistance() != nullptr;
        if (cree) ident = t.Get(cree).Ident;
      },
      erreur))
      << erreur;
  ASSERT_TRUE(persiste);
  ASSERT_NE(cree, 0u);
  ms::TXiFichierExterne& web = *XiWeb()->XiFichierExterne();
  Cardinal n = 0;
  ASSERT_TRUE(FBanc->Pomper([&] { return (n = web.IdentEnNumero(ident)) != 0; }, 30s));
  const auto copie = web.CheminFichier(n);
  ASSERT_TRUE(copie);
  ASSERT_NE(*copie, source);
  const auto demandes = [&] {
    size_t r = 0;
    for (const auto& d : serveur.DemandesTelechargement()) r += d.Ident == ident;
    return r;
  };
  // Three chunks on three ticks of one second, then the write.
  ASSERT_TRUE(FBanc->Pomper([&] { return demandes() == 3 && web.FichierSynchroneBase(n); }, 60s))
      << demandes() << " " << *copie;
  EXPECT_EQ(LireTout(*copie), contenu);
  std::error_code ec;
  fs::remove_all(copie->parent_path(), ec);
}

}  // namespace
}  // namespace tests::route::route_fichiers_externes_test
