// Deleted rows recorded for a teacher's copy of the base: only rows the
// copy holds, only before their deletion, only for a known table.
#include "model/queries/Requete_SuppressionArticleBrisquet.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiVisu_test.h"
#include "model/shared/TableQdr_Civilite.h"

namespace model::queries::suppressionbrisquet_test {
namespace {

namespace sh = model::shared;
using essai::Ligne;
using Op = objectdb::TypeOperation;
using core::Cardinal;
using core::String;

class DeletedRowsForTheTeachersCopy : public essai::TBaseVisu {
 protected:
  void SetUp() override {
    for (const char16_t* nom : {u"M.", u"Mme", u"Mlle"})
      Ligne(Base->XiCivilite(), [&](sh::TypeCivilite& c) { c.Nom = nom; });
  }
  TRequeteSuppressionArticleBrisquet& Requete() { return *Base->RequeteSuppressionArticleBrisquet(); }
  model::params::TCompteurIdentBaseDOrigine& Compteurs() {
    return *Base->ParametresBrisquet()->GetCompteurIdentBaseDOrigine();
  }
  // The idents of the recorded copies of the civilities.
  std::vector<Cardinal> Copies() {
    std::vector<Cardinal> r;
    objectdb::TXiClientServeur_* t =
        Base->ParametresBrisquet()->GetArticlesSupprimes()->GetArticles(Base->XiCivilite());
    if (t)
      for (Cardinal n : *t) r.push_back(t->NumeroEnIdent(n));
    return r;
  }
  String Classe() const { return Base->XiCivilite()->ClassName(); }
};

TEST_F(DeletedRowsForTheTeachersCopy, OnlyRowsTheCopyHolds) {
  Requete().AjouterArticleASupprimer(Classe(), 1);
  EXPECT_TRUE(Copies().empty()) << "no counter recorded for the table";
  Compteurs().AjouterCompteurIdent(Classe(), Base->XiCivilite()->NumeroEnIdent(2));
  Requete().AjouterArticleASupprimer(Classe(), 3);
  Requete().AjouterArticleASupprimer(Classe(), 2);
  Requete().AjouterArticleASupprimer(Classe(), 1);
  // In the order they were recorded; the third came after the copy.
  EXPECT_EQ(Copies(), (std::vector<Cardinal>{Base->XiCivilite()->NumeroEnIdent(2),
                                             Base->XiCivilite()->NumeroEnIdent(1)}));
}

TEST_F(DeletedRowsForTheTeachersCopy, AnUnknownClassNameRecordsNothing) {
  Compteurs().AjouterCompteurIdent(u"TXiInconnue", 100);
  Compteurs().AjouterCompteurIdent(Classe(), 100);
  Requete().AjouterArticleASupprimer(u"TXiInconnue", 1);
  Requete().AjouterArticleASupprimer(u"txicivilite", 1);
  EXPECT_EQ(Base->ParametresBrisquet()->GetArticlesSupprimes()->NombreTables(), 0);
  EXPECT_THROW(Requete().AjouterArticleASupprimer(Classe(), 99), objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(Copies().empty());
}

TEST_F(DeletedRowsForTheTeachersCopy, TheHandlerRecordsOnceBeforeEachDeletion) {
  Compteurs().AjouterCompteurIdent(Classe(), 1000);
  auto& publisher = Base->Publisher();
  const auto rappel =
      objectdb::CallbackDe<&TRequeteSuppressionArticleBrisquet::OnAvantSuppressionArticles>(&Requete());
  ASSERT_TRUE(publisher.AbonnerXiCS(nullptr, Op::cNotifGenerique, 0, rappel));
  for (Op o : {Op::cNotifGenerique, Op::cNotifAvantCreation, Op::cNotifApresCreation, Op::cNotifAvantModification,
               Op::cNotifApresModification, Op::cNotifApresSuppression})
    publisher.NotifierXiCS(Base->XiCivilite(), o, nullptr, 2);
  EXPECT_TRUE(Copies().empty());
  publisher.NotifierXiCS(Base->XiCivilite(), Op::cNotifAvantSuppression, nullptr, 2);
  EXPECT_EQ(Copies(), (std::vector<Cardinal>{Base->XiCivilite()->NumeroEnIdent(2)}));
  EXPECT_TRUE(publisher.DesabonnerXiCS(nullptr, Op::cNotifGenerique, 0, rappel));
}

}  // namespace
}  // namespace model::queries::suppressionbrisquet_test
