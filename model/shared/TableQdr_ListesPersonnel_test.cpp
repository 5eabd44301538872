#include "model/shared/TableQdr_ListesPersonnel.h"

#include <gtest/gtest.h>

#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_Statut.h"

namespace model::shared::table_qdr_listes_personnel_test {
namespace {

template <class T, class O>
Cardinal Creer(T& t, const String& libelle, O origine) {
  typename T::TypeArticle r;
  r.Ident = t.GetIdentValide();
  r.Libelle = libelle;
  r.OrigineCreation = origine;
  return t.CreerCS(r);
}

TEST(ListesPersonnel, BuiltInRowsAreFoundByOriginAndLabelAndRefused) {
  using O = TypeOrigineCreationStatutProfesseur;
  TXiStatut statuts;
  EXPECT_EQ(statuts.NumeroStatutDefinitif(), 0u);
  const Cardinal autre = Creer(statuts, u"Contractuel", O::OCST_Utilisateur);
  const Cardinal definitif = Creer(statuts, u"Titulaire", O::OCST_Pre_Definitif);
  statuts.AjouterPreExistants(definitif);
  EXPECT_EQ(statuts.NumeroStatutDefinitif(), definitif);
  EXPECT_EQ(statuts.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCST_Utilisateur), 0u) << "origin 0 never matches";
  EXPECT_EQ(statuts.NumeroArticleDeLibelle(u"titulaire"), definitif);
  EXPECT_EQ(statuts.NumeroArticleDeLibelle(u"Stagiaire"), 0u);
  EXPECT_FALSE(statuts.EstModifiable(definitif));
  EXPECT_FALSE(statuts.EstSupprimable(definitif));
  EXPECT_TRUE(statuts.EstSupprimable(autre));
  EXPECT_EQ(statuts.IndexComparaison(2), statuts.IndexParLibelle());

  TXiGrade grades;
  // The label is cut to its capacity before the lookup, as it is stored.
  const Cardinal agrege = Creer(grades, u"Professeur agrégé de classe normale", TypeOrigineCreationGrade::OCG_Pre_AGREGE);
  EXPECT_EQ(grades.NumeroArticleDeLibelle(u"Professeur agrégé de classe normale"), agrege);
  EXPECT_EQ(grades.NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationGrade::OCG_Pre_AGREGE), agrege);
}

TEST(AutorisationProfesseur, ProfileOneIsTheRowOfItsOriginAndCompetenceRightsClear) {
  using O = TypeOrigineCreationAutorisationProfesseur;
  TXiAutorisationProfesseur t;
  EXPECT_EQ(t.NumeroProfil1(), 0u);
  Creer(t, u"Profil 2", O::OCAPr_Pre_Profil2);
  const Cardinal p1 = Creer(t, u"Profil 1", O::OCAPr_Pre_Profil1);
  EXPECT_EQ(t.NumeroProfil1(), p1);
  TypeAutorisationCompetence c;
  c.SaisirCompetences = c.Competence3 = c.SaisirPilierPerso = true;
  TXiAutorisationProfesseur::InitAutorisationCompetence(c);
  EXPECT_EQ(c, TypeAutorisationCompetence{});
}

}  // namespace
}  // namespace model::shared::table_qdr_listes_personnel_test
