#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "objectdb/EssaiCreation_test.h"

#include <gtest/gtest.h>

namespace model::shared::table_qdr_autorisation_personnel_test {
namespace {

using M = TypeModeConnectionPersonnel;

TEST(AutorisationPersonnel, ANewProfileAllowsEntryAndEachModesDefaults) {
  TXiAutorisationPersonnel t;
  TypeAutorisationPersonnel a;
  a.Libelle = u"Ancien";
  a.Autorisations[M::MCP_Net].AutAbsence.AutoriserEnvoi_SMS = true;
  t.InitialiserArticle(a);
  EXPECT_EQ(a.Libelle.VersChaine(), u"");

  TypeRubriqueAutorisation bureau;
  bureau.SaisieAutorisee = true;
  bureau.AutAbsence.AutoriserSaisie_Absence = true;
  bureau.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  bureau.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  bureau.AutVieEtablissement.ConsulterActualites = true;
  TypeRubriqueAutorisation web;
  web.SaisieAutorisee = true;
  web.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  web.AutVieEtablissement.ConsulterActualites = true;
  EXPECT_EQ(a.Autorisations[M::MCP_Velmare], bureau);
  EXPECT_EQ(a.Autorisations[M::MCP_Net], web);
}

TEST(AutorisationPersonnel, ResettingOneModeKeepsEntryAndTheOtherMode) {
  TypeModeAutorisationPersonnel modes{};
  for (M m : {M::MCP_Velmare, M::MCP_Net}) {
    modes[m].SaisieAutorisee = m == M::MCP_Net;
    modes[m].AutAbsence = {true, true, true, true, true, true, true, true};
    modes[m].AutVieEtablissement = {true, true, true};
  }
  const TypeRubriqueAutorisation bureauAvant = modes[M::MCP_Velmare];
  TXiAutorisationPersonnel::InitialiserModeAutorisationPersonnel(modes, M::MCP_Net);
  EXPECT_EQ(modes[M::MCP_Velmare], bureauAvant);
  EXPECT_TRUE(modes[M::MCP_Net].SaisieAutorisee);
  TypeAutorisationAbsencePersonnel absences;
  absences.AutoriserSaisie_FeuilleAppel = true;
  EXPECT_EQ(modes[M::MCP_Net].AutAbsence, absences);
  EXPECT_EQ(modes[M::MCP_Net].AutVieEtablissement, (TypeAutorisationVieEtablissement{true, false, false}));

  TXiAutorisationPersonnel::InitialiserModeAutorisationPersonnel(modes, M::MCP_Velmare);
  EXPECT_FALSE(modes[M::MCP_Velmare].SaisieAutorisee);
  EXPECT_FALSE(modes[M::MCP_Velmare].AutAbsence.ModifierMotifs_Absence);
  EXPECT_TRUE(modes[M::MCP_Velmare].AutAbsence.AutoriserSaisie_AbsenceRepas);

  const TypeModeAutorisationPersonnel avant = modes;
  TXiAutorisationPersonnel::InitialiserModeAutorisationPersonnel(modes, static_cast<M>(2));
  EXPECT_EQ(modes, avant) << "a mode past the last";
}

TEST(AutorisationPersonnel, ProfileOneSurvivesViderAndComesBackOnRollback) {
  TXiAutorisationPersonnel t;
  TypeAutorisationPersonnel a;
  t.InitialiserArticle(a);
  a.Ident = t.GetIdentValide();
  a.Libelle = u"Profil 1";
  const Cardinal p1 = t.CreerCS(a);
  t.AjouterPreExistants(p1);
  t.SetNumeroProfil1(p1);
  EXPECT_EQ(t.NumeroArticleDeLibelle(u"profil 1"), p1);
  EXPECT_FALSE(t.EstModifiable(p1));
  EXPECT_FALSE(t.EstSupprimable(p1));
  a.Ident = t.GetIdentValide();
  EXPECT_EQ(objectdb::essai::CreeOuRefusee(t, a), 0u) << "labels are unique";

  t.InitTransaction();
  t.SetNumeroProfil1(7);
  t.Rollback();
  EXPECT_EQ(t.NumeroProfil1(), p1);

  t.Vider();
  EXPECT_EQ(t.NumeroProfil1(), p1) << "kept until it is set again";
  EXPECT_TRUE(t.EstSupprimable(p1)) << "the built-in set is emptied";
}

}  // namespace
}  // namespace model::shared::table_qdr_autorisation_personnel_test
