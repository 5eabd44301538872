#include "model/shared/TableQdr_ObjetDossier.h"
#include "objectdb/EssaiCreation_test.h"

#include <gtest/gtest.h>

namespace model::shared::table_qdr_objet_dossier_test {
namespace {

using O = TypeOrigineCreationObjetDossier;
using C = TypeGenreCategorieDossier;

class ObjetsDossier : public ::testing::Test {
 protected:
  Cardinal Objet(C categorie, const String& libelle, O origine = O::OCOD_Utilisateur) {
    TypeObjetDossier o;
    t.InitialiserArticle(o);
    o.Ident = t.GetIdentValide();
    o.GenreCategorieDossier = categorie;
    o.Libelle = libelle;
    o.OrigineCreation = origine;
    return objectdb::essai::CreeOuRefusee(t, o);
  }
  TXiObjetDossier t;
};

TEST_F(ObjetsDossier, ANewSubjectIsAWhiteOptionalUsersBehaviourSubject) {
  TypeObjetDossier o;
  o.OrigineCreation = O::OCOD_Pre_Stage_EnvoieCourrier;
  o.GenreCategorieDossier = C::CD_Stage;
  o.DossierObligatoire = true;
  o.Couleur = 255;
  t.InitialiserArticle(o);
  EXPECT_EQ(o.OrigineCreation, O::OCOD_Utilisateur);
  EXPECT_EQ(o.GenreCategorieDossier, C::CD_Comportement);
  EXPECT_FALSE(o.DossierObligatoire);
  EXPECT_EQ(o.Couleur, 16777215);
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParGenreCategorieDossierEtLibelle());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParOrigineCreationSaufUtilisateur());
}

TEST_F(ObjetsDossier, OnlyTheRememberedMailSubjectIsProtectedUntilVider) {
  const Cardinal courrier = Objet(C::CD_Stage, u"Envoi courrier", O::OCOD_Pre_Stage_EnvoieCourrier);
  const Cardinal fax = Objet(C::CD_Stage, u"Envoi fax", O::OCOD_Expl_Stage_EnvoiFax);
  const Cardinal autre = Objet(C::CD_Social, u"Envoi courrier");
  ASSERT_NE(courrier * fax * autre, 0u) << "one label per category";
  EXPECT_TRUE(t.EstModifiable(courrier)) << "nothing protected before the stored formats register it";
  t.SetNumeroEnvoiCourrierStage(courrier);
  EXPECT_EQ(t.NumeroEnvoiCourrierStage(), courrier);
  for (Cardinal n : {fax, autre, Cardinal(0), Cardinal(99)}) {
    EXPECT_TRUE(t.EstModifiable(n)) << n;
    EXPECT_TRUE(t.EstSupprimable(n)) << n;
  }
  EXPECT_FALSE(t.EstModifiable(courrier));
  EXPECT_FALSE(t.EstSupprimable(courrier));
  t.Vider();
  EXPECT_EQ(t.NumeroEnvoiCourrierStage(), 0u);
  EXPECT_TRUE(t.EstModifiable(courrier));
  EXPECT_TRUE(t.EstSupprimable(courrier));
}

TEST_F(ObjetsDossier, OriginsOneToNineteenAreUniqueAndUserRowsStayOut) {
  const Cardinal u1 = Objet(C::CD_Divers, u"Retard");
  const Cardinal u2 = Objet(C::CD_Divers, u"Oubli");
  ASSERT_NE(u1 * u2, 0u);
  const Cardinal dissipation = Objet(C::CD_Comportement, u"Dissipation", O::OCOD_Expl_Comportement_Dissipation);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCOD_Expl_Comportement_Dissipation), dissipation);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCOD_Utilisateur), 0u);
  EXPECT_EQ(Objet(C::CD_Divers, u"Bavardage", O::OCOD_Expl_Comportement_Dissipation), 0u);
  EXPECT_NE(Objet(C::CD_Divers, u"Inconnu", static_cast<O>(20)), 0u);
  EXPECT_EQ(t.IndexParOrigineCreationSaufUtilisateur()->NumerosArticles(), TCardinalDynArray{dissipation});
  EXPECT_EQ(t.NumeroArticleDeGenreCategorieDossierEtLibelle(C::CD_Divers, u"RETARD"), u1);
  EXPECT_EQ(t.NumeroArticleDeGenreCategorieDossierEtLibelle(C::CD_Sante, u"Retard"), 0u);
}

TEST_F(ObjetsDossier, TheAccentTolerantLookupStaysInItsCategory) {
  // Folded, "Dégradation" searched in CD_Comportement starts past the
  // category's rows, at the next category's row of the same label: not accepted.
  const Cardinal sante = Objet(C::CD_Sante, u"D\u00E9gradation");
  ASSERT_NE(sante, 0u);
  EXPECT_EQ(t.TrouverNumeroDeGenreEtLibelle(C::CD_Comportement, u"D\u00E9gradation", true), 0u);
  EXPECT_EQ(t.TrouverNumeroDeGenreEtLibelle(C::CD_Sante, u" degradation ", true), sante);
  EXPECT_EQ(t.TrouverNumeroDeGenreEtLibelle(C::CD_Sante, u"degradation", false), 0u);
  const Cardinal comportement = Objet(C::CD_Comportement, u"D\u00C9GRADATION");
  EXPECT_EQ(t.TrouverNumeroDeGenreEtLibelle(C::CD_Comportement, u"degradation", true), comportement);
  EXPECT_EQ(t.TrouverNumeroDeGenreEtLibelle(C::CD_Comportement, u"d\u00E9gradation", false), comportement);
}

TEST(ObjetsDossierInitiaux, TheBuiltInAndExampleSubjects) {
  const struct {
    O origine;
    C categorie;
    TColor couleur;
    bool obligatoire;
    const char16_t* libelle;
  } cas[] = {{O::OCOD_Pre_Stage_EnvoieCourrier, C::CD_Stage, 8421376, false, u"Envoi courrier"},
             {O::OCOD_Expl_Stage_AppelTel, C::CD_Stage, 8421376, false, u"Appel t\u00E9l\u00E9phonique"},
             {O::OCOD_Expl_Social_Divorce, C::CD_Social, 16777215, false, u"Divorce/S\u00E9paration"},
             {O::OCOD_Expl_Sante_Hospitalisation, C::CD_Sante, 16777215, false, u"Hospitalisation"},
             {O::OCOD_Expl_Comportement_ViolencePhysique, C::CD_Comportement, 255, true, u"Violence physique"},
             {O::OCOD_Expl_Comportement_Insulte, C::CD_Comportement, 16711680, true, u"Insulte"},
             {O::OCOD_Expl_Comportement_Degradation, C::CD_Comportement, 65535, true, u"D\u00E9gradation"},
             {O::OCOD_Expl_Comportement_Incivisme, C::CD_Comportement, 32768, false, u"Incivisme"},
             {O::OCOD_Expl_Comportement_Dissipation, C::CD_Comportement, 8421376, false, u"Dissipation"}};
  for (const auto& c : cas) {
    const TypeObjetDossierInitial o = ObjetDossierInitial(c.origine);
    EXPECT_EQ(o.GenreCategorieDossier, c.categorie) << static_cast<int>(c.origine);
    EXPECT_EQ(o.Couleur, c.couleur) << static_cast<int>(c.origine);
    EXPECT_EQ(o.DossierObligatoire, c.obligatoire) << static_cast<int>(c.origine);
    EXPECT_EQ(o.Libelle, c.libelle);
  }
  for (int o = 1; o <= kNombreObjetsDossierInitiaux; ++o)
    EXPECT_FALSE(ObjetDossierInitial(static_cast<O>(o)).Libelle.empty()) << o;
  EXPECT_EQ(ObjetDossierInitial(O::OCOD_Utilisateur).Libelle, u"");
  EXPECT_EQ(ObjetDossierInitial(static_cast<O>(20)).Libelle, u"");
}

}  // namespace
}  // namespace model::shared::table_qdr_objet_dossier_test
