#include "web/session/VlqHttpDonneesVacances.h"

#include <gtest/gtest.h>

#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "platform/Texte.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::session::vlq_http_donnees_vacances_test {
namespace {

using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using core::Cardinal;
using core::String;
using web::protocol::TNoeudXml;
using web::protocol::TXmlDonneesProduit;

class Vacances : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
  }
  Cardinal Ferie(const String& ALibelle, core::TDateTime ADebut, core::TDateTime AFin) {
    return business::people::essai::Ligne(Base->XiJourFerie(), [&](model::assessment::TypeJourFerie& j) {
      j.Libelle = model::assessment::TypeChaineCourte80(ALibelle);
      j.DateDebut = ADebut;
      j.DateFin = AFin;
    });
  }
  TNoeudXml Page() {
    const TNoeudXml racine = Reponse.CreerRacine(u"PageVacancesReponse");
    THttpDonneesVacances::PageVacances(racine, web::pages::essai::ContexteEssai(*Base));
    return racine;
  }
  String Ident(Cardinal ANumero) const {
    return platform::U16(std::to_string(Base->XiJourFerie()->Get(ANumero).Ident));
  }
  platform::DocumentXml Reponse, Requete;
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
};

TEST_F(Vacances, TheYearsDatesThenItsHolidaysInStartOrderFromTheFirstDate) {
  const Cardinal printemps = Ferie(u"Printemps", D(2027, 4, 10), D(2027, 4, 25));
  Ferie(u"Ete passe", D(2026, 7, 5), D(2026, 8, 31));  // before the year: left out
  const Cardinal toussaint = Ferie(u"Toussaint", D(2026, 10, 17), D(2026, 11, 2));
  const Cardinal rentree = Ferie(u"Jour de rentree", kPremiere, kPremiere);  // on the first date: listed
  const TNoeudXml page = Page();
  core::TDateTime premiere = 0, derniere = 0;
  EXPECT_FALSE(TXmlDonneesProduit::GetDateTime(premiere, page, u"PremiereDate", false));
  EXPECT_FALSE(TXmlDonneesProduit::GetDateTime(derniere, page, u"DerniereDate", false));
  EXPECT_EQ(premiere, kPremiere);
  EXPECT_EQ(derniere, kDerniere);
  const auto enfants = page.Enfants();
  ASSERT_EQ(enfants.size(), 5u);
  EXPECT_EQ(enfants[0].Nom(), u"PremiereDate");
  EXPECT_EQ(enfants[1].Nom(), u"DerniereDate");
  const std::pair<Cardinal, const char16_t*> attendus[] = {
      {rentree, u"Jour de rentree"}, {toussaint, u"Toussaint"}, {printemps, u"Printemps"}};
  for (size_t i = 0; i < 3; ++i) {
    const TNoeudXml v = enfants[i + 2];
    EXPECT_EQ(v.Nom(), u"Vacance");
    EXPECT_EQ(v.AttributOu(u"N", u""), Ident(attendus[i].first));
    EXPECT_EQ(v.AttributOu(u"L", u""), attendus[i].second);
    core::TDateTime debut = 0, fin = 0;
    EXPECT_FALSE(TXmlDonneesProduit::GetDateTime(debut, v, u"DateDebut", false));
    EXPECT_FALSE(TXmlDonneesProduit::GetDateTime(fin, v, u"DateFin", false));
    EXPECT_EQ(debut, Base->XiJourFerie()->Get(attendus[i].first).DateDebut);
    EXPECT_EQ(fin, Base->XiJourFerie()->Get(attendus[i].first).DateFin);
  }
}

TEST_F(Vacances, AYearWithoutHolidaysGivesItsDatesAlone) {
  const TNoeudXml page = Page();
  ASSERT_EQ(page.Enfants().size(), 2u);
  EXPECT_TRUE(page.Enfants(u"Vacance").empty());
}

TEST_F(Vacances, TheGadgetCalendarListsTheHolidaysOverlappingItsRangeEvenBeforeTheYear) {
  const Cardinal ete = Ferie(u"Ete passe", D(2026, 7, 5), D(2026, 9, 2));  // starts before the year, overlaps
  Ferie(u"Pont de mai", D(2026, 5, 1), D(2026, 5, 3));                       // wholly before the range
  const Cardinal toussaint = Ferie(u"Toussaint", D(2026, 10, 17), D(2026, 11, 2));
  Ferie(u"Noel", D(2026, 12, 19), D(2027, 1, 3));  // after the range
  EXPECT_EQ(Page().Enfants(u"Vacance").size(), 2u) << "the summer is not in the holidays page";

  const TNoeudXml requete = Requete.CreerRacine(u"P");
  TXmlDonneesProduit::CreerDateTime(requete, u"DateDebut", D(2026, 9, 1), true);
  TXmlDonneesProduit::CreerDateTime(requete, u"DateFin", D(2026, 10, 17), true);
  const TNoeudXml racine = Reponse.CreerRacine(u"R");
  THttpDonneesVacances::CalendrierFeriesEntreDates(racine, requete, web::pages::essai::ContexteEssai(*Base));
  core::TDateTime premiere = 0, derniere = 0;
  EXPECT_FALSE(TXmlDonneesProduit::GetDateTime(premiere, racine, u"PremiereDate", true));
  EXPECT_FALSE(TXmlDonneesProduit::GetDateTime(derniere, racine, u"DerniereDate", true));
  EXPECT_EQ(premiere, D(2026, 9, 1));
  EXPECT_EQ(derniere, D(2026, 10, 17));
  const TNoeudXml ferie = racine.Enfant(u"Ferie");
  ASSERT_FALSE(ferie.EstNul());
  EXPECT_EQ(ferie.AttributOu(u"N", u""), u"0");
  const auto vacances = ferie.Enfants(u"Vacance");
  ASSERT_EQ(vacances.size(), 2u);
  EXPECT_EQ(vacances[0].AttributOu(u"N", u""), Ident(ete));
  EXPECT_EQ(vacances[1].AttributOu(u"N", u""), Ident(toussaint));
  EXPECT_FALSE(vacances[1].Enfant(u"DateDebut").EstNul());
}

}  // namespace
}  // namespace web::session::vlq_http_donnees_vacances_test
