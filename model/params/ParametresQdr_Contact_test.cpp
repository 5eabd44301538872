#include "model/params/ParametresQdr_Contact.h"

#include <gtest/gtest.h>

#include "model/params/EssaiParametres_test.h"
#include "model/params/ParametresSelonPays.h"

namespace model::params::parametres_qdr_contact_test {
namespace {

using essai::TEntree;
using essai::TPersistanceEssai;

TEST(Contact, CountryCodeDefaultCaseSensitiveChangeAndReplay) {
  TContexteInstallation::Courant().SetPaysDeLInstallation(1);
  TParametresContact italie;
  italie.Initialiser();
  EXPECT_EQ(italie.IndicatifTelephonique(), u"+39");
  TContexteInstallation::Courant().Reinitialiser();

  TParametresContact s;
  s.Initialiser();
  EXPECT_EQ(s.IndicatifTelephonique(), u"+33");
  TPersistanceEssai p;
  s.SetPersistance(&p);
  s.SetIndicatifTelephonique(u"+33");
  EXPECT_TRUE(p.Envois.empty());
  s.SetIndicatifTelephonique(u"abc");
  s.SetIndicatifTelephonique(u"ABC");
  ASSERT_EQ(p.Envois.size(), 2u);
  EXPECT_EQ(p.Envois[1].Methode, 0);
  EXPECT_EQ(p.Envois[1].Entrees, (std::vector<TEntree>{{u"", u"ABC"}}));

  TParametresContact copie;
  copie.Initialiser();
  p.Rejouer(copie);
  EXPECT_EQ(copie.IndicatifTelephonique(), u"ABC");
  copie.TraiterCommandeModification(1, *TPersistanceEssai::Dictionnaire({TParametresContact::MakeChaine(u"+1")}));
  EXPECT_EQ(copie.IndicatifTelephonique(), u"ABC");
}

}  // namespace
}  // namespace model::params::parametres_qdr_contact_test
