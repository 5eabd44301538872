// The built-in rows of the case-file and medical lists, end to end: the
// simulated database server loads a base file that holds none of them, its
// load's managers make them through its own services (the actors', places'
// and objects' examples, the mail object, the 23 medical items), and the
// web server's base, fed by the stream, finds them and protects the mail
// object and the items, making none of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/Type_GenreCategorieDossier.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "tests/route/RouteEnProcessus.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace tests::route::route_listes_dossier_test {
namespace {

namespace sh = model::shared;
using core::Cardinal;
using core::String;

class RouteListesDossier : public TRouteEnProcessus {
 protected:
  RouteListesDossier() : TRouteEnProcessus("/tmp/route-dossier-XXXXXX") {}

  // The demo school without its medical items and files, nor its
  // discipline rows and the motives and places they name: the generator
  // writes them itself, so they are taken out again here.
  void PreparerDossierServeur(const std::filesystem::path& ADossier) override {
    std::filesystem::create_directories(ADossier);
    demobase::TOptionsDemo o;
    o.Graine = tools::serveurbd::kGraineDemo;
    o.NombreEleves = 60;
    o.Date = std::floor(platform::HorlogeCourante().Maintenant());
    o.Sortie = (ADossier / tools::serveurbd::kFichierBaseDemo).string();
    o.SecretsDeTest = true;
    auto base = demobase::GenererBaseDemo(o);
    auto& x = base->Xi();
    for (const Cardinal n : x.XiRelationDossierInfoMedical()->NumerosArticles())
      x.XiRelationDossierInfoMedical()->DetruireCS(n);
    for (const Cardinal n : x.XiEleve()->NumerosArticles()) {
      auto e = x.XiEleve()->Get(n);
      if (e.NumeroDossierMedical == 0) continue;
      e.NumeroDossierMedical = 0;
      x.XiEleve()->ModifierCS(n, e);
    }
    for (auto* t : std::vector<objectdb::TXiClientServeur_*>{
             x.XiDossierMedical(), x.XiInfoMedicale(), x.XiElementDossier(), x.XiDossier(),
             x.XiProgrammationPunition(), x.XiReportPunition(), x.XiPunition(), x.XiSanction(),
             x.XiLieuDossier(), x.XiObjetDossier()})
      for (const Cardinal n : t->NumerosArticles()) t->DetruireCS(n);
    for (auto* t : Listes(x)) ASSERT_EQ(t->NombreArticles(), 0u) << platform::U8(t->ClassName());
    demobase::EnregistrerBaseDemo(*base, o);
  }
  static std::vector<objectdb::TXiClientServeur_*> Listes(model::queries::TBaseXiVlq& ABase) {
    return {ABase.XiActeurDossier(), ABase.XiLieuDossier(), ABase.XiObjetDossier(), ABase.XiInfoMedicale()};
  }
  static std::set<Cardinal> Idents(objectdb::TXiClientServeur_& ATable) {
    std::set<Cardinal> r;
    for (const Cardinal n : ATable.NumerosArticles()) r.insert(ATable.NumeroEnIdent(n));
    return r;
  }
};

TEST_F(RouteListesDossier, TheServerMakesTheBuiltInRowsAndTheWebServerFindsAndProtectsThem) {
  auto& serveur = XiServeur();
  // Made by the server's managers through its services.
  EXPECT_EQ(serveur.XiActeurDossier()->NombreArticles(), 3u);
  EXPECT_EQ(serveur.XiLieuDossier()->NombreArticles(), 9u);
  EXPECT_EQ(serveur.XiInfoMedicale()->NombreArticles(), 23u);
  const Cardinal courrier = serveur.XiObjetDossier()->NumeroEnvoiCourrierStage();
  ASSERT_NE(courrier, 0u);
  EXPECT_EQ(serveur.XiObjetDossier()->Get(courrier).Libelle, u"Envoi courrier");

  auto* web = XiWeb();
  ASSERT_NE(web, nullptr);
  // The same rows, by ident: the web server's base made none of its own.
  const auto listesWeb = Listes(*web);
  const auto listesServeur = Listes(serveur);
  for (size_t i = 0; i < listesWeb.size(); ++i)
    EXPECT_EQ(Idents(*listesWeb[i]), Idents(*listesServeur[i])) << platform::U8(listesWeb[i]->ClassName());
  auto* objets = web->XiObjetDossier();
  const Cardinal courrierWeb = objets->IdentEnNumero(serveur.XiObjetDossier()->NumeroEnIdent(courrier));
  ASSERT_NE(courrierWeb, 0u);
  EXPECT_EQ(objets->NumeroEnvoiCourrierStage(), courrierWeb);
  const auto mail = objets->Get(courrierWeb);
  EXPECT_EQ(mail.GenreCategorieDossier, sh::TypeGenreCategorieDossier::CD_Stage);
  EXPECT_EQ(mail.Couleur, 8421376);
  EXPECT_FALSE(objets->EstModifiable(courrierWeb));
  EXPECT_FALSE(objets->EstSupprimable(courrierWeb));
  auto* infos = web->XiInfoMedicale();
  ASSERT_EQ(infos->NombreArticles(), 23u);
  for (const Cardinal n : infos->NumerosArticles()) {
    EXPECT_TRUE(infos->EstPreExistant(n)) << n;
    EXPECT_FALSE(infos->EstSupprimable(n)) << n;
  }
}

}  // namespace
}  // namespace tests::route::route_listes_dossier_test
