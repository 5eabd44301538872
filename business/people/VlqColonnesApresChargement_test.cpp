#include "business/people/VlqColonnesApresChargement.h"

#include <gtest/gtest.h>

#include "business/assessment/VlqInfosColonnes.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiBasePeople_test.h"
#include "model/params/ParametresVLQ_Monoposte.h"

namespace business::people::vlq_colonnes_apres_chargement_test {
namespace {

namespace ba = business::assessment;
using L = ba::TypeEnumereListe;
using A = ba::TypeAttributColonne;

class ColonnesApresChargement : public essai::TFixtureBase {
 protected:
  bool Autorisee(L AListe, const String& ANom) {
    EXPECT_TRUE(ba::ChercherInfosColonne(AListe, ANom));
    return ba::InfosColonnes()->ArticleCourant.Attributs.Contient(A::ColAutorise);
  }
};

TEST_F(ColonnesApresChargement, TheLoadedBasesSettingsAndTheConnectedUserDecideAndTheRankComesBack) {
  auto f = Base->ParametresMonoposte()->FonctionnalitesConsult();
  f.InfosEleves = false;
  Base->ParametresMonoposte()->SetFonctionnalitesConsult(f);
  model::queries::TContexteBaseCourante::RangBaseCourante() = 3;
  MettreAJourColonnesApresChargement(0);
  EXPECT_EQ(model::queries::TContexteBaseCourante::RangBaseCourante(), 3u);
  EXPECT_FALSE(Autorisee(L::ListeAffichageEleve, u"ColEleveAdresse1"));
  EXPECT_TRUE(Autorisee(L::ListeAffichageEleve, u"ColEleveNom"));
  // Nobody connected: no administrator, no right 79.
  EXPECT_FALSE(Autorisee(L::ListeAffichageProf, u"ColProfLoginInternet"));
  EXPECT_FALSE(Autorisee(L::ListeAffichageResponsable, u"ColResponsableLogin"));
  // No current teacher: the class family column stays allowed, not with one.
  EXPECT_TRUE(Autorisee(L::ListeAffichageClasse, u"ColClasseFamille"));
  ba::ChangerProfesseurCourant(2);
  MettreAJourColonnesApresChargement(0);
  EXPECT_FALSE(Autorisee(L::ListeAffichageClasse, u"ColClasseFamille"));
}

}  // namespace
}  // namespace business::people::vlq_colonnes_apres_chargement_test
