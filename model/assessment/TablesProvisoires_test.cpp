// The product tables this library declares ahead of their own work, and
// that the finished ones are not among them.
#include <gtest/gtest.h>

#include "model/assessment/EssaiLiens_test.h"
#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_Filiere.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "objectdb/BaseXi.h"

namespace model::assessment::tables_provisoires_test {
namespace {

class TBaseProvisoires : public objectdb::TBaseXi {
 public:
  TBaseProvisoires() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Matieres = Ajouter(std::make_unique<model::shared::TXiMatiere>(nullptr, nullptr, nullptr));
    MEF = Ajouter(std::make_unique<model::shared::TXiMEF>(nullptr, nullptr, nullptr));
    Ajouter(std::make_unique<model::shared::TXiSurMatiere>());
    Ajouter(std::make_unique<TXiFamille>());
    Ajouter(std::make_unique<TXiSousMatiere>(Matieres));
    Ajouter(std::make_unique<TXiFiliere>());
    Ajouter(std::make_unique<TXiBulletin>());
    Ajouter(std::make_unique<TXiMaquetteReleve>());
    Ajouter(std::make_unique<TXiMention>());
    Liens = Ajouter(std::make_unique<TXiRelationMatiereMEF>(Matieres, MEF));
  }
  model::shared::TXiMatiere* Matieres;
  model::shared::TXiMEF* MEF;
  TXiRelationMatiereMEF* Liens;
};

TEST(TablesProvisoires, NoneWaitsForItsWork) {
  TBaseProvisoires base;
  EXPECT_EQ(objectdb::ListeTablesProvisoires(base), u"");
}

TEST(TablesProvisoires, TheLinkTablesAndTheFirstLanguagesAreFinished) {
  essai::TBaseLiens base;
  EXPECT_EQ(objectdb::ListeTablesProvisoires(base), u"");
}

TEST(TablesProvisoires, ASubjectMefLinkNeedsBothRowsAndKeepsThemFromDeletion) {
  TBaseProvisoires base;
  const Cardinal matiere = essai::Creer(*base.Matieres, model::shared::TypeMatiere{});
  TypeRelationMatiereMEF lien;
  lien.NumeroMatiere = matiere;
  lien.Ident = base.Liens->GetIdentValide();
  EXPECT_EQ(essai::Message([&] { base.Liens->CreerCS(lien); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationMatiereMEF : NumeroMEF -> TXiMEF");
  lien.NumeroMEF = essai::Creer(*base.MEF, model::shared::TypeMEF{});
  ASSERT_NE(base.Liens->CreerCS(lien), 0u);
  EXPECT_EQ(essai::Message([&] { base.Matieres->DetruireCS(matiere); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

}  // namespace
}  // namespace model::assessment::tables_provisoires_test
