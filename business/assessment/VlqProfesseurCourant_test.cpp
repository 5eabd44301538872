#include "business/assessment/VlqProfesseurCourant.h"

#include <gtest/gtest.h>

#include "business/assessment/BaseVlqCourante.h"
#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_Personnel.h"
#include "objectdb/BaseXi.h"
#include "platform/ContexteProcessus.h"

namespace business::assessment::vlq_professeur_courant_test {
namespace {

class ProfesseurCourant : public ::testing::Test {
 protected:
  void SetUp() override { platform::ReinitialiserContexteProcessus(); }
  void TearDown() override { platform::ReinitialiserContexteProcessus(); }
};

TEST_F(ProfesseurCourant, TeacherNumberTests) {
  struct Cas {
    Cardinal Professeur, Personnel;
    bool IlYA, EgalAUn, SuperieurAUn, SansPersonnel, Etablissement;
  } cas[] = {
      {0, 0, false, false, false, true, true},
      {1, 0, true, true, false, true, false},
      {2, 0, true, false, true, false, false},
      {1, 5, true, true, false, false, false},
      {0, 5, false, false, false, false, true},  // no staff table: no staff member
  };
  for (const Cas& c : cas) {
    SetNumeroProfesseurCourant(c.Professeur);
    SetIdentPersonnelCourant(c.Personnel);
    EXPECT_EQ(GetNumeroProfesseurCourant(), c.Professeur);
    EXPECT_EQ(GetIdentPersonnelCourant(), c.Personnel);
    EXPECT_EQ(IlYAUnProfesseurCourant(), c.IlYA) << c.Professeur;
    EXPECT_EQ(NumeroProfesseurCourantEgalAUn(), c.EgalAUn) << c.Professeur;
    EXPECT_EQ(NumeroProfesseurCourantSuperieurAUn(), c.SuperieurAUn) << c.Professeur;
    EXPECT_EQ(UtilisateurEtablissementSansPersonnel(), c.SansPersonnel) << c.Professeur << " " << c.Personnel;
    EXPECT_EQ(UtilisateurEtablissement(), c.Etablissement) << c.Professeur << " " << c.Personnel;
  }
}

TEST_F(ProfesseurCourant, ChangingTheTeacherSetsTheGraphFlagAndClearsThePrincipalFlags) {
  TContexteProfesseurCourant& c = ContexteProfesseurCourant();
  c.IndicateurServicesProfesseurCourant = c.IndicateurClassesProfesseurCourant = true;
  SetNumeroProfesseurCourant(4);  // the number alone
  EXPECT_TRUE(GetIndicateurServicesProfesseurCourant());
  EXPECT_FALSE(GetGrapheSansProfesseur());
  ChangerProfesseurCourant(0);
  EXPECT_TRUE(GetGrapheSansProfesseur());
  EXPECT_FALSE(GetIndicateurServicesProfesseurCourant());
  EXPECT_FALSE(GetIndicateurClassesProfesseurCourant());
  c.IndicateurClassesProfesseurCourant = true;
  ChangerProfesseurCourant(3);
  EXPECT_EQ(GetNumeroProfesseurCourant(), 3u);
  EXPECT_FALSE(GetGrapheSansProfesseur());
  EXPECT_FALSE(GetIndicateurClassesProfesseurCourant());
  // The process reset puts everything back.
  SetIdentPersonnelCourant(9);
  platform::ReinitialiserContexteProcessus();
  EXPECT_EQ(GetNumeroProfesseurCourant(), 0u);
  EXPECT_EQ(GetIdentPersonnelCourant(), 0u);
  EXPECT_FALSE(GetGrapheSansProfesseur());
}

class TBasePersonnels : public objectdb::TBaseXi {
 public:
  TBasePersonnels() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Personnels = Ajouter(std::make_unique<model::shared::TXiPersonnel>(nullptr, nullptr, nullptr, nullptr, nullptr));
  }
  model::shared::TXiPersonnel* Personnels = nullptr;
};

TEST_F(ProfesseurCourant, StaffMemberOfTheCurrentIdent) {
  TBasePersonnels base;
  model::shared::TypePersonnel p;
  p.Nom = u"Bernard";
  const Cardinal numero = model::shared::essai::Creer(*base.Personnels, p);
  const Cardinal ident = base.Personnels->NumeroEnIdent(numero);
  SetIdentPersonnelCourant(ident);
  EXPECT_EQ(NumeroPersonnelCourant(), 0u);  // no loaded base
  TBaseVlq vue;
  vue.Personnels = base.Personnels;
  InstallerBaseVlq(vue);
  EXPECT_EQ(NumeroPersonnelCourant(), numero);
  EXPECT_TRUE(IlYAUnPersonnelCourant());
  EXPECT_FALSE(UtilisateurEtablissement());
  EXPECT_FALSE(UtilisateurEtablissementSansPersonnel());
  SetIdentPersonnelCourant(ident + 100);
  EXPECT_EQ(NumeroPersonnelCourant(), 0u);
  EXPECT_TRUE(UtilisateurEtablissement());
}

}  // namespace
}  // namespace business::assessment::vlq_professeur_courant_test
