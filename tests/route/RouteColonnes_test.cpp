// The catalogue of list columns after the web server loads the demo school:
// the program's after-load correction has given the titles and applied the
// rights and default layouts, with the loaded base's consultation settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "basefiles/CorrectionsApresChargement.h"
#include "business/assessment/VlqInfosColonnes.h"
#include "model/params/ParametresVLQ_Monoposte.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_colonnes_test {
namespace {

namespace ba = business::assessment;
using L = ba::TypeEnumereListe;
using A = ba::TypeAttributColonne;

class RouteColonnes : public TRouteEnProcessus {
 protected:
  RouteColonnes() : TRouteEnProcessus("/tmp/route-colonnes-XXXXXX") {}

  ba::TypeInfosColonne Ligne(L AListe, const core::String& ANom) {
    EXPECT_TRUE(ba::ChercherInfosColonne(AListe, ANom)) << platform::U8(ANom);
    return ba::InfosColonnes()->ArticleCourant;
  }
};

TEST_F(RouteColonnes, AfterTheDemoSchoolLoadsTheCatalogueIsUpToDate) {
  const auto noms = basefiles::NomsCorrectionsApresChargement();
  EXPECT_NE(std::find(noms.begin(), noms.end(), "colonnes des listes"), noms.end());
  ASSERT_NE(ba::InfosColonnes(), nullptr);
  EXPECT_EQ(ba::InfosColonnes()->NumerosArticles().size(), 1004u);
  // Titles: the build leaves them empty.
  EXPECT_EQ(Ligne(L::ListeAffichageDevoir, u"ColNoteHauteDuDevoir").LibelleCourt, u"+");
  EXPECT_EQ(Ligne(L::ListeAffichageMatiere, u"ColMatiereLVE").LibelleLong, u"Langue Vivante \u00E9trang\u00E8re");
  // Rights: dummy columns off, fixed rules applied.
  for (L l : {L::ListeAffichageMatiere, L::ListeImpressionProf, L::ListeAffichageResponsable})
    EXPECT_FALSE(Ligne(l, ba::FamilleDeLaListe(l).Identifiants[0]).Attributs.Contient(A::ColAutorise));
  EXPECT_TRUE(Ligne(L::ListeAffichageDevoir, u"ColDevoirPublie").Attributs.Contient(A::ColVisible));
  // Layout: the hours of an absence are hidden on screen only.
  EXPECT_FALSE(Ligne(L::ListeAffichageAbsenceEleve, u"ColAbsenceEleveHeures").Attributs.Contient(A::ColVisible));
  EXPECT_TRUE(Ligne(L::ListeImpressionAbsenceEleve, u"ColAbsenceEleveHeures").Attributs.Contient(A::ColVisible));
  // The student lists follow the loaded base's consultation settings.
  auto* xi = XiWeb();
  ASSERT_TRUE(xi && xi->ParametresMonoposte());
  const bool infosEleves = xi->ParametresMonoposte()->FonctionnalitesConsult().InfosEleves;
  EXPECT_EQ(Ligne(L::ListeAffichageEleve, u"ColEleveAdresse1").Attributs.Contient(A::ColAutorise), infosEleves);
  EXPECT_FALSE(Ligne(L::ListeAffichageEleve, u"ColEleveAdresse1").Attributs.Contient(A::ColVisible));
  EXPECT_TRUE(Ligne(L::ListeAffichageEleve, u"ColEleveNom").Attributs.Contient(A::ColVisible));
}

}  // namespace
}  // namespace tests::route::route_colonnes_test
