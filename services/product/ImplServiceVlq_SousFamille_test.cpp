#include "services/product/ImplServiceVlq_SousFamille.h"

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_sous_famille_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;

class SousFamille : public ::testing::Test {
 protected:
  SousFamille() {
    C.Persister(C.Base->XiSousFamille(), u"SousFamille");
    C.Persister(C.Base->XiFamille(), u"Famille");
    C.Creer<TServiceSousFamille>();
    Service = mc::Acceder<mc::IServiceSousFamille>(C.Liste);
    for (int i = 0; i < 2; ++i) {
      as::TypeFamille t;
      C.Base->XiFamille()->InitialiserArticle(t);
      t.Nom = i == 0 ? u"Une" : u"Deux";
      Familles[i] = C.Base->XiFamille()->CreerCS(t);
    }
    EXPECT_TRUE(core::essai::SansErreur(Service->Creer(Familles[0], String(20, u'n'), Sous)));
  }
  Cardinal Lien() {
    as::TypeRelationFamille r;
    C.Base->XiRelationFamille()->InitialiserArticle(r);
    r.NumeroFamille = Familles[0];
    r.NumeroSousFamille = Sous;
    return C.Base->XiRelationFamille()->CreerCS(r);
  }
  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  Cardinal Familles[2] = {0, 0};
  Cardinal Sous = 0;
  core::TRef<mc::IServiceSousFamille> Service;
};

TEST_F(SousFamille, TheFamilyIsCheckedOnCreationAndChange) {
  EXPECT_EQ(C.Base->XiSousFamille()->Get(Sous).NumeroFamille, Familles[0]);
  EXPECT_EQ(C.Base->XiSousFamille()->Get(Sous).Nom.VersChaine(), String(16, u'n'));
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierFamille(Sous, Familles[1])));
  EXPECT_EQ(C.Base->XiSousFamille()->Get(Sous).NumeroFamille, Familles[1]);
  EXPECT_THROW(core::IgnorerResultat(Service->ModifierFamille(Sous, 0), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(C.Base->XiSousFamille()->Get(Sous).NumeroFamille, Familles[1]);
}

TEST_F(SousFamille, ItsFamilyLinksGoFirstAndAFailureThereKeepsIt) {
  const Cardinal l = Lien();
  auto& faux = Faux.Recenser<mc::IServiceRelationFamille>();
  faux.Reaction = [](const std::string&, void* const*) { throw core::EResultat(u"refusé"); };
  EXPECT_THROW(core::IgnorerResultat(Service->Supprimer(Sous), u"it raises"), core::EResultat);
  EXPECT_TRUE(C.Base->XiSousFamille()->Existe(Sous));
  faux.Reaction = [&](const std::string&, void* const*) { C.Base->XiRelationFamille()->DetruireCS(l); };
  ASSERT_TRUE(core::essai::SansErreur(Service->Supprimer(Sous)));
  EXPECT_EQ(Faux.Journal.back(), "RelationFamille.SupprimerTableau([" + std::to_string(l) + "],_)");
  EXPECT_FALSE(C.Base->XiSousFamille()->Existe(Sous));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_sous_famille_test
