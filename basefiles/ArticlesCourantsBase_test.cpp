// The current rows of every table of the current base, saved and put back
// on a product base under its stored base, as the program loads one.
#include "business/assessment/ArticlesCourantsBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "basefiles/EssaiBasefiles_test.h"
#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/VlqService.h"
#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "platform/ContexteProcessus.h"

namespace basefiles {
namespace {

namespace ba = business::assessment;
using core::Cardinal;

class CurrentRowsOfTheBase : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ReinitialiserContexteProcessus();
    ASSERT_FALSE(B->Net->CreerBaseMemoire(true));
    formats::product::essai::RemplirEcole(*B->Xi);
    model::queries::TContexteBaseCourante::Recenser(*B->Xi);
    business::people::AffecterRangBaseCourante(0);
    for (core::Integer i = 0; i < B->Xi->NombreTables(); ++i) {
      objectdb::TXiClientServeur_* t = B->Xi->GetTableParIndice(i);
      if (t->NombreArticles() == 0 && !Vide) Vide = t;
    }
    ASSERT_NE(Vide, nullptr) << "the base needs an empty table";
    ASSERT_EQ(ba::BaseStockeeCourante(), B->Net.get());
    ASSERT_GE(B->Xi->XiService()->NombreArticles(), 2u);
  }
  void TearDown() override {
    model::queries::TContexteBaseCourante::Retirer(*B->Xi);
    ba::InstallerBaseVlq({});
    platform::ReinitialiserContexteProcessus();
  }

  // Every table's current row, in the base's order.
  std::vector<Cardinal> Courants() const {
    std::vector<Cardinal> r;
    for (core::Integer i = 0; i < B->Xi->NombreTables(); ++i)
      r.push_back(B->Xi->GetTableParIndice(i)->NumArticleCourant);
    return r;
  }
  Cardinal Premier(objectdb::TXiClientServeur_* ATable) const { return ATable->NumerosArticles().front(); }
  Cardinal Dernier(objectdb::TXiClientServeur_* ATable) const { return ATable->NumerosArticles().back(); }

  std::unique_ptr<essai::TBaseEssai<TNetBaseClientServeurVLQ>> B = essai::BaseClientServeur();
  objectdb::TXiClientServeur_* Vide = nullptr;
};

TEST_F(CurrentRowsOfTheBase, TheTeachingTestLeavesEveryTableOnTheRowItFound) {
  auto* services = B->Xi->XiService();
  const Cardinal s1 = Premier(services), s2 = Dernier(services);
  const Cardinal professeur = services->Get(s1).NumeroProfesseur;
  struct Cas {
    const char* Nom;
    std::function<void()> Placer;
    Cardinal Service;
  } cas[] = {
      {"every table on no row", [] {}, s1},
      {"the service table on another service", [&] { services->AccederParNumero(s2); }, s1},
      {"the service table on the service tested", [&] { services->AccederParNumero(s1); }, s1},
      {"several tables moved, one empty",
       [&] {
         services->AccederParNumero(s2);
         B->Xi->XiClasse()->AccederParNumero(Dernier(B->Xi->XiClasse()));
         B->Xi->XiEleve()->AccederParNumero(Premier(B->Xi->XiEleve()));
         Vide->AccederParNumero(0);
       },
       s1},
      {"a service that does not exist", [&] { services->AccederParNumero(s2); }, 999999},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (core::Integer i = 0; i < B->Xi->NombreTables(); ++i) B->Xi->GetTableParIndice(i)->AccederParNumero(0);
    c.Placer();
    const std::vector<Cardinal> avant = Courants();
    bool attendu = false;
    if (services->Existe(c.Service)) {
      services->AccederParNumero(c.Service);
      attendu = ba::LeProfesseurEnseigneDansLeServiceCourant(professeur);
      for (core::Integer i = 0; i < B->Xi->NombreTables(); ++i)
        B->Xi->GetTableParIndice(i)->AccederParNumero(avant[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(ba::LeProfesseurEnseigneDansLeService(c.Service, professeur), attendu);
    EXPECT_EQ(Courants(), avant);
  }
  EXPECT_FALSE(ba::LeProfesseurEnseigneDansLeService(0, professeur));
}

TEST_F(CurrentRowsOfTheBase, ARestorePutsBackWhatItsSaveFoundAndARowDeletedMeanwhileLeavesNoRow) {
  auto* services = B->Xi->XiService();
  auto* classes = B->Xi->XiClasse();
  auto* eleves = B->Xi->XiEleve();
  services->AccederParNumero(Premier(services));
  classes->AccederParNumero(Premier(classes));
  eleves->AccederParNumero(Dernier(eleves));
  const std::vector<Cardinal> exterieur = Courants();

  objectdb::TNetBase* base = ba::SauverArticlesCourantsDeLaBase();
  ASSERT_EQ(base, B->Net.get());
  services->AccederParNumero(Dernier(services));
  classes->AccederParNumero(0);
  Vide->AccederParNumero(0);
  const std::vector<Cardinal> interieur = Courants();
  {
    // A nested save comes back first, to what it found.
    const ba::TSauvegardeArticlesCourantsDeLaBase imbrique;
    EXPECT_TRUE(imbrique.Couvre(services));
    services->AccederParNumero(Premier(services));
    classes->AccederParNumero(Dernier(classes));
  }
  EXPECT_EQ(Courants(), interieur);
  const Cardinal supprime = Dernier(eleves);
  eleves->DetruireArticle(supprime);
  ba::RestaurerArticlesCourantsDeLaBase(base);

  std::vector<Cardinal> attendu = exterieur;
  for (core::Integer i = 0; i < B->Xi->NombreTables(); ++i)
    if (B->Xi->GetTableParIndice(i) == eleves) attendu[static_cast<size_t>(i)] = 0;
  EXPECT_EQ(Courants(), attendu);
  EXPECT_EQ(services->ArticleCourant.Ident, services->Get(Premier(services)).Ident);
  // Every push had its pop.
  for (core::Integer i = 0; i < B->Xi->NombreTables(); ++i)
    EXPECT_TRUE(B->Xi->GetTableParIndice(i)->PileSauvegarde.empty());
}

TEST_F(CurrentRowsOfTheBase, WithoutAStoredBaseAtTheCurrentNumberNothingIsSaved) {
  model::queries::TContexteBaseCourante::Retirer(*B->Xi);
  EXPECT_EQ(ba::BaseStockeeCourante(), nullptr);
  EXPECT_EQ(ba::SauverArticlesCourantsDeLaBase(), nullptr);
  ba::RestaurerArticlesCourantsDeLaBase(nullptr);
  const ba::TSauvegardeArticlesCourantsDeLaBase sauve;
  EXPECT_FALSE(sauve.Couvre(B->Xi->XiService()));
  // The view still over its tables: the service table alone comes back.
  auto* services = B->Xi->XiService();
  services->AccederParNumero(Dernier(services));
  ba::LeProfesseurEnseigneDansLeService(Premier(services), 0);
  EXPECT_EQ(services->NumArticleCourant, Dernier(services));
  model::queries::TContexteBaseCourante::Recenser(*B->Xi);
}

}  // namespace
}  // namespace basefiles
