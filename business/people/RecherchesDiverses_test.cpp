#include "business/people/RecherchesDiverses.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "model/shared/TableQdr_Zone.h"

namespace business::people::recherches_diverses_test {
namespace {

using essai::Ligne;
using model::shared::TypeGenreInfoMedicale;
using model::shared::TypeGenrePlat;
using Recherches = essai::TFixtureBase;

Cardinal InfoMedicale(TBaseXiVlq& ABase, TypeGenreInfoMedicale AType, const String& ALibelle) {
  return Ligne(ABase.XiInfoMedicale(), [&](model::shared::TypeInfoMedicale& r) {
    r.TypeInfo = AType;
    r.Libelle = ALibelle;
  });
}

TEST(DishKinds, AMealShowsCheeseBeforeDessertAndAnyOtherRankIsAStarter) {
  const TypeGenrePlat attendus[] = {TypeGenrePlat::Entree,  TypeGenrePlat::PlatPrincipal, TypeGenrePlat::Accompagnement,
                                    TypeGenrePlat::Boisson, TypeGenrePlat::Fromage,       TypeGenrePlat::Dessert};
  for (Cardinal r = 1; r <= 6; ++r) EXPECT_EQ(GenrePlatDeRang(r), attendus[r - 1]) << r;
  for (Cardinal r : {0u, 7u, 0xFFFFFFFFu}) EXPECT_EQ(GenrePlatDeRang(r), TypeGenrePlat::Entree) << r;
}

TEST_F(Recherches, ZonesAndSubjectGroupsByNumberAndIdent) {
  const Cardinal z = Ligne(Base->XiZone(), [](model::shared::TypeZone& r) { r.Libelle = decltype(r.Libelle)(u"Académie"); });
  const Cardinal autre = Ligne(Base->XiZone(), [](model::shared::TypeZone& r) { r.Libelle = decltype(r.Libelle)(u"Hors"); });
  const Cardinal ident = Base->XiZone()->Lire(z)->Ident;
  EXPECT_EQ(IdentZone(z), ident);
  EXPECT_EQ(StrZoneNumero(z), u"Académie");
  EXPECT_EQ(StrZoneNumero(999), u"") << "a missing zone";
  EXPECT_EQ(StrZoneNumero(0), u"");
  EXPECT_EQ(IdentZone(999), 0u);
  Base->XiZone()->AccederParNumero(autre);
  EXPECT_EQ(NumeroZoneDIdent(ident), z);
  EXPECT_EQ(Base->XiZone()->NumArticleCourant, z) << "positioned";
  EXPECT_FALSE(ChercherZoneDIdent(ident + 100));
  EXPECT_EQ(NumeroZoneDIdent(0), 0u);

  const Cardinal s = Ligne(Base->XiSurMatiere(), [](model::shared::TypeSurMatiere& r) {
    r.Libelle = decltype(r.Libelle)(u"Sciences");
  });
  EXPECT_EQ(StrSurMatiereNumero(s), u"Sciences");
  EXPECT_EQ(IdentSurMatiere(s), Base->XiSurMatiere()->Lire(s)->Ident);
  EXPECT_EQ(StrSurMatiereNumero(0), u"");
  EXPECT_EQ(IdentSurMatiere(s + 1), 0u);
}

TEST_F(Recherches, AllergiesAndRestrictionsWithALabelByLabel) {
  using G = TypeGenreInfoMedicale;
  const Cardinal pollen = InfoMedicale(*Base, G::IFM_Allergie, u"Pollen");
  InfoMedicale(*Base, G::IFM_Allergie, u"");
  const Cardinal arachide = InfoMedicale(*Base, G::IFM_Allergie, u"Arachide");
  const Cardinal gluten = InfoMedicale(*Base, G::IFM_Restriction, u"Sans gluten");
  const Cardinal porc = InfoMedicale(*Base, G::IFM_Restriction, u"Sans porc");
  const Cardinal bcg = InfoMedicale(*Base, G::IFM_Vaccination, u"BCG");
  auto* t = Base->XiInfoMedicale();
  t->AccederParNumero(gluten);

  TListeCardinal liste{999};
  ListeAllergies(liste);
  EXPECT_EQ(liste, (TListeCardinal{arachide, pollen})) << "by label, the empty one left out, emptied first";
  ListeRestrictions(liste);
  EXPECT_EQ(liste, (TListeCardinal{gluten, porc}));
  ListeInfosMedicalesDeType(G::IFM_Vaccination, liste);
  EXPECT_EQ(liste, TListeCardinal{bcg});
  EXPECT_EQ(t->NumArticleCourant, gluten) << "the cursor does not move";

  EXPECT_EQ(StrInfoMedicaleNumero(pollen), u"Pollen");
  EXPECT_EQ(StrInfoMedicaleNumero(0), u"");
  EXPECT_EQ(StrInfoMedicaleNumero(bcg + 10), u"") << "a missing item";
}

TEST_F(Recherches, AMedicalLinkOfExactlyThisFileAndItem) {
  const Cardinal d1 = Ligne(Base->XiDossierMedical(), [](auto&) {});
  const Cardinal d2 = Ligne(Base->XiDossierMedical(), [](auto&) {});
  const Cardinal i1 = InfoMedicale(*Base, TypeGenreInfoMedicale::IFM_Allergie, u"Pollen");
  const Cardinal i2 = InfoMedicale(*Base, TypeGenreInfoMedicale::IFM_Allergie, u"Arachide");
  const auto lien = [&](Cardinal ADossier, Cardinal AInfo) {
    return Ligne(Base->XiRelationDossierInfoMedical(), [&](model::shared::TypeRelationDossierInfoMedical& r) {
      r.NumeroDossierMedical = ADossier;
      r.NumeroInfoMedicale = AInfo;
    });
  };
  lien(d1, i2);
  lien(d2, i1);
  lien(0, i1);
  lien(d1, 0);
  EXPECT_TRUE(ExisteRelationDossierInfoMedical(d1, i2));
  EXPECT_TRUE(ExisteRelationDossierInfoMedical(d2, i1));
  EXPECT_FALSE(ExisteRelationDossierInfoMedical(d1, i1));
  EXPECT_FALSE(ExisteRelationDossierInfoMedical(d2, i2));
  EXPECT_FALSE(ExisteRelationDossierInfoMedical(0, i1)) << "a stored link without file is never looked for";
  EXPECT_FALSE(ExisteRelationDossierInfoMedical(d1, 0));
}

TEST(MedicalLinks, NumberZeroAnswersFalseWithoutLookingAtAnyBase) {
  platform::ReinitialiserContexteProcessus();  // no base registered at any rank
  EXPECT_FALSE(ExisteRelationDossierInfoMedical(0, 1));
  EXPECT_FALSE(ExisteRelationDossierInfoMedical(1, 0));
  EXPECT_THROW(ExisteRelationDossierInfoMedical(1, 1), std::logic_error) << "a real lookup needs a base";
}

TEST_F(Recherches, AFoodsName) {
  const Cardinal pain = Ligne(Base->XiInternetAliment(), [](model::shared::TypeInternetAliment& a) {
    a.Nom = core::TypeChaineCourte100(u"Pain complet");
    a.Plat = TypeGenrePlat::Accompagnement;
  });
  EXPECT_EQ(StrAlimentNumero(pain), u"Pain complet");
  EXPECT_EQ(StrAlimentNumero(0), u"");
  EXPECT_EQ(StrAlimentNumero(pain + 1), u"");
}

}  // namespace
}  // namespace business::people::recherches_diverses_test
