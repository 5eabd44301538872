// A student's and a class's deletions pass their internship rows: the
// student's internships and the class's session links, each through its
// service's array deletion, which deletes them as the server would.
#include <gmock/gmock.h>

#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"

namespace services::product::essai::impl_service_vlq_suppressions_stages_test {
namespace {

using ::testing::ElementsAre;
namespace sl = model::schoollife;

class SuppressionsStages : public TEssaiClasses {
 protected:
  SuppressionsStages() {
    const Cardinal type = Ligne(C.Base->XiTypeDeStage(), [](sl::TypeTypeDeStage& t) { t.Libelle = u"Observation"; });
    Session = Ligne(C.Base->XiSessionDeStage(), [&](sl::TypeSessionDeStage& s) {
      s.Libelle = u"Février";
      s.NumeroTypeDeStage = type;
    });
    Entreprise = Ligne(C.Base->XiEntreprise(), [](sl::TypeEntreprise& e) { e.RaisonSociale = u"Garage"; });
    Sujet = Ligne(C.Base->XiSujetDeStage(), [](model::shared::TypeSujetDeStage& s) { s.Libelle = u"Accueil"; });
  }
  // The service deletes what it is given, as the server would.
  template <class I, class Table>
  void Supprimant(Table* ATable) {
    Faux.Recenser<I>().Reaction = [ATable](const std::string& AOp, void* const* A) {
      if (AOp == "SupprimerTableau")
        for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1])) ATable->DetruireCS(n);
    };
  }
  Cardinal Stage(Cardinal AEleve) {
    return Ligne(C.Base->XiStage(), [&](sl::TypeStage& s) {
      s.NumeroEleve = AEleve;
      s.NumeroEntreprise = Entreprise;
      s.NumeroSessionDeStage = Session;
      s.NumeroSujetDeStage = Sujet;
    });
  }
  Cardinal Session = 0, Entreprise = 0, Sujet = 0;
};

TEST_F(SuppressionsStages, AStudentsDeletionPassesHisInternships) {
  Supprimant<mc::IServiceStage>(C.Base->XiStage());
  const Cardinal e = Eleve(u"Stagiaire"), autre = Eleve(u"Autre");
  const Cardinal s1 = Stage(e), s2 = Stage(e), garde = Stage(autre);
  ASSERT_EQ(TEssaiEleves::S->Supprimer(e).Get(), nullptr);
  EXPECT_THAT(Appels("Stage."),
              ElementsAre("Stage.SupprimerTableau([" + std::to_string(s1) + "," + std::to_string(s2) + "],_)"));
  EXPECT_FALSE(T().Existe(e));
  EXPECT_TRUE(C.Base->XiStage()->Existe(garde));
}

TEST_F(SuppressionsStages, AClassDeletionPassesItsSessionLinks) {
  Supprimant<mc::IServiceRelationSessionDeStageClasse>(C.Base->XiRelationSessionDeStageClasse());
  const Cardinal n = Cree(u"3E"), autre = Cree(u"3F");
  const auto lien = [&](Cardinal AClasse) {
    return Ligne(C.Base->XiRelationSessionDeStageClasse(), [&](sl::TypeRelationSessionDeStageClasse& r) {
      r.NumeroSessionDeStage = Session;
      r.NumeroClasse = AClasse;
    });
  };
  const Cardinal r = lien(n), garde = lien(autre);
  Faux.Journal.clear();
  ASSERT_EQ(S->Supprimer(n).Get(), nullptr);
  EXPECT_THAT(Appels("RelationSessionDeStageClasse."),
              ElementsAre("RelationSessionDeStageClasse.SupprimerTableau([" + std::to_string(r) + "],_)"));
  EXPECT_FALSE(C.Base->XiClasse()->Existe(n));
  EXPECT_TRUE(C.Base->XiRelationSessionDeStageClasse()->Existe(garde));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_suppressions_stages_test
