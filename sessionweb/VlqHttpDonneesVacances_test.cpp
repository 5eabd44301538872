#include "sessionweb/VlqHttpDonneesVacances.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "platform/Texte.h"
#include "webclient/XmlDonneesProduit.h"

namespace sessionweb {
namespace {

using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using core::Cardinal;
using core::String;
using webclient::TNoeudXml;
using webclient::TXmlDonneesProduit;

class Vacances : public business::people::essai::TFixtureBase {
 protected:
  Cardinal Ferie(const String& ALibelle, core::TDateTime ADebut, core::TDateTime AFin) {
    return business::people::essai::Ligne(Base->XiJourFerie(), [&](model::assessment::TypeJourFerie& j) {
      j.Libelle = model::assessment::TypeChaineCourte80(ALibelle);
      j.DateDebut = ADebut;
      j.DateFin = AFin;
    });
  }
  TNoeudXml Page() {
    const TNoeudXml racine = Reponse.CreerRacine(u"PageVacancesReponse");
    THttpDonneesVacances::PageVacances(racine);
    return racine;
  }
  String Ident(Cardinal ANumero) const {
    return platform::U16(std::to_string(Base->XiJourFerie()->Get(ANumero).Ident));
  }
  platform::DocumentXml Reponse;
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

}  // namespace
}  // namespace sessionweb
