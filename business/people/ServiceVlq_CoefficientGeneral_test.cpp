#include "business/people/ServiceVlq_CoefficientGeneral.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "model/shared/TableQdr_Matiere.h"

namespace business::people::service_vlq_coefficient_general_test {
namespace {

class CreationsCoefficients : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    proxies.Ajouter<model::contracts::IServiceRelationEleveJeuCoefficient>(
        static_cast<model::contracts::IServiceRelationEleveJeuCoefficient*>(service.Get()));
    proxies.Ajouter<model::contracts::IServiceCoefficientGeneral>(
        static_cast<model::contracts::IServiceCoefficientGeneral*>(service.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &proxies.Liste);
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
  core::TRef<essai::TServiceCoefficientsEssai> service = core::CreerRef<essai::TServiceCoefficientsEssai>(*Base);
  essai::TProxiesEssai proxies;
};

TEST_F(CreationsCoefficients, ACreationPutsItsTableOnTheNewRowAndARefusalLeavesIt) {
  const Cardinal classe = Classe(u"6A");
  const Cardinal eleve = Eleve(u"X");
  const Cardinal matiere = essai::Ligne(Base->XiMatiere(), [](model::shared::TypeMatiere& m) { m.Libelle = u"Maths"; });
  struct Cas {
    const char* Nom;
    objectdb::TXiCourant* Table;
    std::function<bool(Cardinal)> Creer;  // the period makes each row distinct
  } const cas[] = {
      {"CreerCoefficientGeneral", Base->XiCoefficientGeneral(),
       [&](Cardinal p) { return CreerCoefficientGeneral(matiere, 0, 0, classe, 512, p); }},
      {"CreerRelationEleveJeuCoefficient", Base->XiRelationEleveJeuCoefficient(),
       [&](Cardinal p) { return CreerRelationEleveJeuCoefficient(eleve, 0, p); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(c.Creer(1));
    const Cardinal premier = c.Table->NumArticleCourant;
    ASSERT_NE(premier, 0u);
    ASSERT_TRUE(c.Creer(2));
    EXPECT_NE(c.Table->NumArticleCourant, premier);
    EXPECT_EQ(c.Table->NombreArticles(), 2u);
    c.Table->AccederParNumero(premier);
    service->Reponse = essai::TypeReponse::Erreur;
    EXPECT_FALSE(c.Creer(3));
    EXPECT_EQ(c.Table->NumArticleCourant, premier);
    service->Reponse = essai::TypeReponse::Nil;
  }
  // The current-row forms pass the coefficient table's current row.
  service->Appels.clear();
  EXPECT_TRUE(ModifierValeurCoefficientGeneralCourant(768));
  EXPECT_EQ(service->Appels, std::vector<std::string>{"ModifierValeurCoefficient 768"});
  EXPECT_EQ(Base->XiCoefficientGeneral()->Get(Base->XiCoefficientGeneral()->NumArticleCourant).Coefficient, 768);
}

}  // namespace
}  // namespace business::people::service_vlq_coefficient_general_test
