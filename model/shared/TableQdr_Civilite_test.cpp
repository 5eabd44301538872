#include "model/shared/TableQdr_Civilite.h"

#include <gtest/gtest.h>

namespace model::shared {
namespace {

TEST(Civilite, OldNamesGiveTheirOriginForTheProductThatWroteThem) {
  using O = TypeOrigineCreationCivilite;
  using P = objectdb::TypeProduitQuorvel;
  const struct {
    const char16_t* nom;
    P produit;
    O attendu;
  } cas[] = {
      {u"M.", P::Tzq_VELMARE, O::OCC_Pre_Monsieur},
      {u"MLLE", P::Tzq_ZKT, O::OCC_Pre_Mademoiselle},
      {u" mme ", P::Tzq_VELMARE, O::OCC_Pre_Madame},
      {u"M. et Mme", P::Tzq_VELMARE, O::OCC_Pre_MonsieurMadame},
      {u"m,mme", P::Tzq_ZKT, O::OCC_Pre_MonsieurMadame},
      {u"M. et Mme", P::Tzq_ZKT, O::OCC_Utilisateur},
      {u"M,Mme", P::Tzq_VELMARE, O::OCC_Utilisateur},
      {u"Dr", P::Tzq_VELMARE, O::OCC_Utilisateur},
      {u"Mmé", P::Tzq_VELMARE, O::OCC_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiCivilite::RechercherOrigineCreationCiviliteAvantMarvix(c.nom, c.produit), c.attendu)
        << String(c.nom).size();
}

TEST(Civilite, BuiltInRowsAreFoundByOriginAndRefused) {
  TXiCivilite t;
  auto creer = [&](const String& nom, TypeOrigineCreationCivilite origine) {
    TypeCivilite c;
    c.Ident = t.GetIdentValide();
    c.Nom = nom;
    c.OrigineCreation = origine;
    return t.CreerCS(c);
  };
  const Cardinal vide = creer(u"  ", TypeOrigineCreationCivilite::OCC_Utilisateur);
  const Cardinal mme = creer(u"Mme", TypeOrigineCreationCivilite::OCC_Pre_Madame);
  t.AjouterPreExistants(mme);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationCivilite::OCC_Pre_Madame), mme);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationCivilite::OCC_Utilisateur), 0u);
  EXPECT_EQ(t.TrouverNumeroDeNom(u"mme"), mme);
  EXPECT_FALSE(t.EstModifiable(mme));
  EXPECT_TRUE(t.EstSupprimable(vide));
  EXPECT_TRUE(t.LaCiviliteNeCorrespondPasALaCiviliteVide(mme));
  EXPECT_FALSE(t.LaCiviliteNeCorrespondPasALaCiviliteVide(vide));
  EXPECT_FALSE(t.LaCiviliteNeCorrespondPasALaCiviliteVide(99));
}

}  // namespace
}  // namespace model::shared
