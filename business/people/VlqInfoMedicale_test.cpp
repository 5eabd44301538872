#include "business/people/VlqInfoMedicale.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"

namespace business::people::vlq_info_medicale_test {
namespace {

using essai::Ligne;
using model::params::TypeGenreRepasEleve;
using model::shared::TypeGenreInfoMedicale;
using model::shared::TypeRepasEleve;

class InfoMedicale : public essai::TFixtureBase {
 protected:
  Cardinal Info(TypeGenreInfoMedicale AGenre, const String& ALibelle) {
    return Ligne(Base->XiInfoMedicale(), [&](model::shared::TypeInfoMedicale& i) {
      i.TypeInfo = AGenre;
      i.Libelle = ALibelle;
    });
  }
};

TEST_F(InfoMedicale, EachKindListsItsItemsByLabel) {
  const Cardinal pollen = Info(TypeGenreInfoMedicale::IFM_Allergie, u"Pollen");
  const Cardinal porc = Info(TypeGenreInfoMedicale::IFM_Restriction, u"Sans porc");
  Info(TypeGenreInfoMedicale::IFM_Vaccination, u"BCG");
  const Cardinal arachide = Info(TypeGenreInfoMedicale::IFM_Allergie, u"Arachide");
  EXPECT_EQ(InfosMedicalesAllergies(), (TCardinalDynArray{arachide, pollen}));
  EXPECT_EQ(InfosMedicalesRestrictions(), (TCardinalDynArray{porc}));
}

TEST_F(InfoMedicale, AFileHoldsOnlyItsOwnItems) {
  const Cardinal pollen = Info(TypeGenreInfoMedicale::IFM_Allergie, u"Pollen");
  const Cardinal arachide = Info(TypeGenreInfoMedicale::IFM_Allergie, u"Arachide");
  const Cardinal a = Ligne(Base->XiDossierMedical(), [](model::shared::TypeDossierMedical&) {});
  const Cardinal b = Ligne(Base->XiDossierMedical(), [](model::shared::TypeDossierMedical&) {});
  Ligne(Base->XiRelationDossierInfoMedical(), [&](model::shared::TypeRelationDossierInfoMedical& l) {
    l.NumeroDossierMedical = a;
    l.NumeroInfoMedicale = pollen;
  });
  EXPECT_TRUE(DossierMedicalAInfo(a, pollen));
  EXPECT_FALSE(DossierMedicalAInfo(a, arachide));
  EXPECT_FALSE(DossierMedicalAInfo(b, pollen));
  EXPECT_FALSE(DossierMedicalAInfo(0, pollen));
  EXPECT_FALSE(DossierMedicalAInfo(a, 0));
}

TEST_F(InfoMedicale, ARegimeEatsAtTheCanteenWithAnyMeal) {
  const auto regime = [&](const String& ALibelle, TypeRepasEleve ARepas) {
    return Ligne(Base->XiRegimeEleve(), [&](model::shared::TypeRegimeEleve& r) {
      r.LibelleLong = ALibelle;
      r.GenreRegime = ARepas;
    });
  };
  const Cardinal externe = regime(u"Externe", {});
  const Cardinal midi = regime(u"Demi-pensionnaire", TypeRepasEleve{TypeGenreRepasEleve::RepasMidi});
  const Cardinal soir = regime(u"Soir seul", TypeRepasEleve{TypeGenreRepasEleve::RepasSoir});
  EXPECT_FALSE(RegimeAvecCantine(externe));
  EXPECT_TRUE(RegimeAvecCantine(midi));
  EXPECT_TRUE(RegimeAvecCantine(soir));
  EXPECT_FALSE(RegimeAvecCantine(0));
  EXPECT_FALSE(RegimeAvecCantine(soir + 10));
}

}  // namespace
}  // namespace business::people::vlq_info_medicale_test
