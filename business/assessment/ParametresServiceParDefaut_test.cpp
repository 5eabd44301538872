#include "business/assessment/ParametresServiceParDefaut.h"

#include <gtest/gtest.h>

#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresVLQ_Configuration.h"

namespace business::assessment::parametres_service_par_defaut_test {
namespace {

namespace as = model::assessment;
namespace mp = model::params;

// Every default differs from the blank service's false, so each member
// shows where it came from.
mp::TypeParametresServiceParDefaut Tous(bool AValeur) {
  return {AValeur, AValeur, AValeur, AValeur, AValeur, AValeur, AValeur, AValeur, AValeur, AValeur, AValeur};
}

TEST(ParametresServiceParDefaut, TheMembersTakenDependOnSubServicesAndTheirTeachers) {
  mp::TypeParametresServiceParDefaut p = Tous(false);
  p.AvecSousServices = true;
  p.AvecMoyenneMatiere = false;
  p.ProfResponsable = true;
  p.ToutProfSurLigneResponsable = true;
  p.ProfSousMatiere = true;
  p.AfficherProfServiceMonoEnseignant = true;
  p.AfficherProfServiceSansSousServices = false;
  const struct {
    const char* Cas;
    bool AvecSousServices, PlusieursProfesseurs;
    bool ProfResponsable, ToutProfSurLigne, ProfSousMatiere, MoyenneMatiere;
  } cas[] = {
      {"no sub-service", false, false, false, false, false, true},
      {"sub-services of one teacher", true, false, true, false, false, false},
      {"sub-services of several teachers", true, true, true, true, true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    as::TypeService s;
    AppliquerParametresServiceParDefaut(s, p, c.AvecSousServices, c.PlusieursProfesseurs);
    EXPECT_TRUE(s.AfficherSousMatiere);
    EXPECT_EQ(s.AfficherProfResponsable, c.ProfResponsable);
    EXPECT_EQ(s.AfficherToutProfSurLigneResponsable, c.ToutProfSurLigne);
    EXPECT_EQ(s.AfficherProfSousMatiere, c.ProfSousMatiere);
    EXPECT_EQ(s.AvecMoyenneMatiere, c.MoyenneMatiere);
  }
}

TEST(ParametresServiceParDefaut, TheDisplayMembersFollowTheirDefaultsWhateverTheSubServices) {
  for (const bool valeur : {false, true}) {
    SCOPED_TRACE(valeur);
    as::TypeService s;
    s.AfficherSousMatiere = s.AfficherMoyenneSousMatiere = s.AppreciationParSousService = !valeur;
    s.AfficherMatiereSousService = s.AfficherMatiereProfSurMemeLigne = !valeur;
    AppliquerParametresServiceParDefaut(s, Tous(valeur), true, true);
    EXPECT_EQ(s.AfficherSousMatiere, valeur);
    EXPECT_EQ(s.AfficherMoyenneSousMatiere, valeur);
    EXPECT_EQ(s.AppreciationParSousService, valeur);
    EXPECT_EQ(s.AfficherMatiereSousService, valeur);
    EXPECT_EQ(s.AfficherMatiereProfSurMemeLigne, valeur);
  }
}

}  // namespace
}  // namespace business::assessment::parametres_service_par_defaut_test
