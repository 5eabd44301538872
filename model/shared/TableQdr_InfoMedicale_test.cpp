#include "model/shared/TableQdr_InfoMedicale.h"

#include <gtest/gtest.h>

#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "objectdb/EssaiCreation_test.h"

namespace model::shared::table_qdr_info_medicale_test {
namespace {

using O = TypeOrigineCreationInfoMedicale;
using G = TypeGenreInfoMedicale;

Cardinal Info(TXiInfoMedicale& t, G genre, const String& libelle, O origine = O::OCIFM_Utilisateur) {
  TypeInfoMedicale i;
  t.InitialiserArticle(i);
  i.Ident = t.GetIdentValide();
  i.TypeInfo = genre;
  i.Libelle = libelle;
  i.OrigineCreation = origine;
  return objectdb::essai::CreeOuRefusee(t, i);
}

TEST(InfosMedicales, ANewItemIsAUsersVaccinationAndOneLabelExistsOncePerKind) {
  TXiInfoMedicale t;
  TypeInfoMedicale i;
  i.OrigineCreation = O::OCIFM_Pre_Vaccin_BCG;
  i.TypeInfo = G::IFM_Restriction;
  i.Alimentaire = true;
  t.InitialiserArticle(i);
  EXPECT_EQ(i.OrigineCreation, O::OCIFM_Utilisateur);
  EXPECT_EQ(i.TypeInfo, G::IFM_Vaccination);
  EXPECT_FALSE(i.Alimentaire);
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParTypeEtLibelle());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParOrigineCreationSaufUtilisateur());

  const Cardinal vaccin = Info(t, G::IFM_Vaccination, u"Grippe");
  const Cardinal allergie = Info(t, G::IFM_Allergie, u"Grippe");
  ASSERT_NE(vaccin * allergie, 0u);
  EXPECT_EQ(Info(t, G::IFM_Allergie, u"GRIPPE"), 0u);
  EXPECT_EQ(t.NumeroArticleDeTypeEtLibelle(G::IFM_Allergie, u"grippe"), allergie);
  EXPECT_EQ(t.NumeroArticleDeTypeEtLibelle(G::IFM_Restriction, u"Grippe"), 0u);
}

TEST(InfosMedicales, BuiltInOriginsAreUniqueAndProtectedOnceRegistered) {
  TXiInfoMedicale t;
  const Cardinal utilisateur = Info(t, G::IFM_Allergie, u"Kiwi");
  const Cardinal tetanos = Info(t, G::IFM_Vaccination, u"T\u00E9tanos", O::OCIFM_Pre_Vaccin_Tetanos);
  ASSERT_NE(utilisateur * tetanos, 0u);
  EXPECT_EQ(Info(t, G::IFM_Vaccination, u"Antit\u00E9tanique", O::OCIFM_Pre_Vaccin_Tetanos), 0u)
      << "a second item of one built-in origin";
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCIFM_Pre_Vaccin_Tetanos), tetanos);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCIFM_Utilisateur), 0u);
  EXPECT_EQ(t.IndexParOrigineCreationSaufUtilisateur()->NumerosArticles(), TCardinalDynArray{tetanos});

  t.AjouterPreExistants(0);
  for (Cardinal n : {utilisateur, tetanos}) EXPECT_TRUE(t.EstSupprimable(n)) << "0 protects nothing";
  t.AjouterPreExistants(tetanos);
  t.AjouterPreExistants(tetanos);
  EXPECT_FALSE(t.EstModifiable(tetanos));
  EXPECT_FALSE(t.EstSupprimable(tetanos));
  EXPECT_TRUE(t.EstModifiable(utilisateur));
  t.Vider();
  EXPECT_TRUE(t.EstSupprimable(tetanos)) << "Vider forgets the built-in items";
}

TEST(InfosMedicales, TheTwentyThreeBuiltInItems) {
  const struct {
    O origine;
    G genre;
    bool alimentaire;
    const char16_t* libelle;
  } cas[] = {{O::OCIFM_Pre_Vaccin_Tetanos, G::IFM_Vaccination, false, u"T\u00E9tanos"},
             {O::OCIFM_Pre_Vaccin_DTPolio, G::IFM_Vaccination, false, u"DTPolio"},
             {O::OCIFM_Pre_Allergene_Arachide, G::IFM_Allergie, true, u"Arachide"},
             {O::OCIFM_Pre_Allergene_Crustaces, G::IFM_Allergie, true, u"Crustac\u00E9s"},
             {O::OCIFM_Pre_Allergene_Acariens, G::IFM_Allergie, false, u"Acariens"},
             {O::OCIFM_Pre_Allergene_Cortisone, G::IFM_Allergie, false, u"Cortisone"},
             {O::OCIFM_Pre_Restriction_Casher, G::IFM_Restriction, false, u"Casher"},
             {O::OCIFM_Pre_Restriction_Vegetarien, G::IFM_Restriction, false, u"V\u00E9g\u00E9tarien"}};
  for (const auto& c : cas) {
    const TypeInfoMedicalePreExistante i = InfoMedicalePreExistante(c.origine);
    EXPECT_EQ(i.TypeInfo, c.genre) << static_cast<int>(c.origine);
    EXPECT_EQ(i.Alimentaire, c.alimentaire) << static_cast<int>(c.origine);
    EXPECT_EQ(i.Libelle, c.libelle);
  }
  // All 23 fit one table: labels distinct within each kind.
  TXiInfoMedicale t;
  for (int o = 1; o <= kNombreInfosMedicalesPreExistantes; ++o) {
    const TypeInfoMedicalePreExistante i = InfoMedicalePreExistante(static_cast<O>(o));
    EXPECT_NE(Info(t, i.TypeInfo, i.Libelle, static_cast<O>(o)), 0u) << o;
  }
  EXPECT_EQ(InfoMedicalePreExistante(O::OCIFM_Utilisateur).Libelle, u"");
  EXPECT_EQ(InfoMedicalePreExistante(static_cast<O>(24)).Libelle, u"");
}

class LiensDossierInfoMedicale : public ::testing::Test {
 protected:
  void SetUp() override { liens.InitialiserReferencement(); }
  Cardinal Dossier() {
    TypeDossierMedical d;
    d.Ident = dossiers.GetIdentValide();
    return objectdb::essai::CreeOuRefusee(dossiers, d);
  }
  Cardinal Lien(Cardinal dossier, Cardinal info, TDateTime rappel = 0) {
    TypeRelationDossierInfoMedical l;
    l.Ident = liens.GetIdentValide();
    l.NumeroDossierMedical = dossier;
    l.NumeroInfoMedicale = info;
    l.DateRappel = rappel;
    return objectdb::essai::CreeOuRefusee(liens, l);
  }
  TXiDossierMedical dossiers;
  TXiInfoMedicale infos;
  TXiRelationDossierInfoMedical liens{&dossiers, &infos};
};

TEST_F(LiensDossierInfoMedicale, TheFourListsFollowTheirIndexes) {
  const Cardinal d1 = Dossier(), d2 = Dossier(), sansLien = Dossier();
  const Cardinal bcg = Info(infos, G::IFM_Vaccination, u"BCG"), lait = Info(infos, G::IFM_Allergie, u"Lait");
  const Cardinal l1 = Lien(d2, lait), l2 = Lien(d1, lait), l3 = Lien(d1, bcg, 46000);
  ASSERT_NE(l1 * l2 * l3, 0u);
  EXPECT_EQ(Lien(d1, bcg), 0u) << "one link per file and item";
  EXPECT_EQ(liens.NumeroArticleDeDossierEtInfo(d1, bcg), l3);
  EXPECT_EQ(liens.NumeroArticleDeDossierEtInfo(d2, bcg), 0u);
  EXPECT_EQ(liens.NumerosArticlesDeDossierMedicalNumero(d1), (TCardinalDynArray{l3, l2})) << "by item number";
  EXPECT_EQ(liens.NumerosInfosMedicalesDeDossierMedicalNumero(d1), (TCardinalDynArray{bcg, lait}));
  EXPECT_EQ(liens.NumerosArticlesDInfoMedicaleNumero(lait), (TCardinalDynArray{l2, l1})) << "by file number";
  EXPECT_EQ(liens.NumerosDossiersMedicalsDInfoMedicaleNumero(lait), (TCardinalDynArray{d1, d2}));
  EXPECT_TRUE(liens.NumerosInfosMedicalesDeDossierMedicalNumero(sansLien).empty());
  EXPECT_TRUE(liens.NumerosArticlesDeDossierMedicalNumero(sansLien).empty());
  EXPECT_TRUE(liens.NumerosDossiersMedicalsDInfoMedicaleNumero(0).empty());
}

TEST_F(LiensDossierInfoMedicale, BothReferencesAreRequired) {
  const Cardinal d = Dossier(), i = Info(infos, G::IFM_Restriction, u"Sans porc");
  EXPECT_THROW(Lien(0, i), objectdb::EExceptionXi);
  EXPECT_THROW(Lien(d, 0), objectdb::EExceptionXi);
  EXPECT_THROW(Lien(d, 77), objectdb::EExceptionXi);
  EXPECT_EQ(liens.NombreArticles(), 0u) << "nothing kept";
  EXPECT_NE(Lien(d, i), 0u);
}

TEST(ActesMedicaux, LabelsAreCutToFortyAndUnique) {
  TXiActeMedical t;
  const String long45 = u"Pansement et d\u00E9sinfection d'une plaie au bras";
  ASSERT_EQ(long45.size(), 45u);
  TypeActeMedical a;
  t.InitialiserArticle(a);
  a.Ident = t.GetIdentValide();
  a.Libelle = long45;
  const Cardinal n = t.CreerCS(a);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(t.Lire(n)->Libelle.VersChaine(), long45.substr(0, 40));
  EXPECT_EQ(t.NumeroArticleDeLibelle(long45), n) << "the label asked is cut as stored";
  EXPECT_EQ(t.NumeroArticleDeLibelle(u"PANSEMENT ET D\u00C9SINFECTION D'UNE PLAIE AU"), n);
  TypeActeMedical b;
  b.Ident = t.GetIdentValide();
  b.Libelle = long45.substr(0, 40) + u" bis";
  EXPECT_EQ(objectdb::essai::CreeOuRefusee(t, b), 0u) << "the same label once cut";
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParLibelle());
}

}  // namespace
}  // namespace model::shared::table_qdr_info_medicale_test
