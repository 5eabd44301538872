// Opening a base file in the running program, through its file manager: a
// file that cannot be read whole leaves the published base as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ListeNetBases.h"
#include "basefiles/GestionnaireFichier.h"
#include "core/BoiteMessage.h"
#include "core/InterfacesApplication.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::routeouverturebase_test {

namespace fs = std::filesystem;
using core::String;

class RouteOuvertureBase : public TRouteEnProcessus {
 protected:
  RouteOuvertureBase() : TRouteEnProcessus("/tmp/route-ouverture-base-XXXXXX") {}

  // The demo parent logged in, then one page of his space.
  TAppel PageParent(const String& AFonction) {
    const TCompteDemo parent = CompteDemo("parent");
    TAppel r;
    EXPECT_TRUE(Client([&] {
      TNavigateur n(FBanc->PortHttp(), 2);
      n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
      String challenge;
      n.Identifier(parent.Login, challenge);
      n.Authentifier(challenge, parent.MotDePasse);
      r = n.Appeler(AFonction, u"<" + AFonction + u"/>");
    }));
    return r;
  }
};

TEST_F(RouteOuvertureBase, AFileCutShortLeavesTheCurrentBaseLoadedAndPublished) {
  ASSERT_TRUE(core::MessagesSansEcran());
  objectdb::TNetBase* base = FBanc->BaseWeb();
  ASSERT_NE(base, nullptr);
  ASSERT_TRUE(base->GetEstChargee());
  const auto lignes = base->GetNombreArticlesParTable();
  const auto rang = static_cast<core::Integer>(base->GetRangBase());
  ASSERT_EQ(app::GetListeNetBases().GetNetBase(rang), base);

  // The school's base file cut inside its tables, then inside its parameters:
  // past its header both times.
  const fs::path source = FBanc->Serveur().CheminBase();
  const auto taille = fs::file_size(source);
  ASSERT_GT(taille, 4096u);
  for (const auto coupe : {taille / 2, decltype(taille){300}}) {
    SCOPED_TRACE(coupe);
    const fs::path coupee = FDossier / "coupee.vlq";
    fs::remove(coupee);
    fs::copy_file(source, coupee);
    fs::resize_file(coupee, coupe);
    const String nom = platform::DepuisChemin(coupee);
    {
      // The header alone reads as a base of the current reader.
      basefiles::TGestionnaireFichier analyse(nom, {}, base);
      ASSERT_FALSE(analyse.GetEchecOuverture());
      ASSERT_TRUE(basefiles::TGestionnaireFichier::LecteurAccepte(analyse.GetClassFormatter()));
    }
    EXPECT_FALSE(basefiles::TGestionnaireFichier::OuvrirBaseDansInterface(nom, rang, nullptr));
    EXPECT_EQ(app::GetListeNetBases().GetNetBase(rang), base);
    EXPECT_TRUE(base->GetEstChargee());
    EXPECT_EQ(base->GetNombreArticlesParTable(), lignes);
    EXPECT_FALSE(base->NomBase().ends_with(u"coupee.vlq"));
  }
  const TAppel vacances = PageParent(u"PageVacances");
  EXPECT_EQ(vacances.Statut, 200);
  EXPECT_NE(vacances.Xml.find(u"<PageVacances"), String::npos) << platform::U8(vacances.Brut);
  // Each refusal said why, in the program's journal.
  const auto journaux = core::GetJournauxEvenements();
  ASSERT_TRUE(journaux);
  const std::string journal = journaux->ContenuJournal(0);
  EXPECT_NE(journal.find("Lecture de la base impossible"), std::string::npos) << journal;
}

}  // namespace tests::route::routeouverturebase_test
