// The link services of the class structure: the exam meta-subjects added
// or updated in one call, the inspectors' disciplines created by array, the
// subject-programme link taken from its teaching services, and the
// class-programme links.
#include "services/product/ImplServiceVlq_LiensStructureClasse.h"

#include <gmock/gmock.h>

#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"

namespace services::product::essai::impl_service_vlq_liens_structure_classe_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Liens : public TEssaiClasses {
 protected:
  Liens() { C.Base->XiRelationExamenScolaireMetaMatiere()->AjouterHook(&Ecritures); }
  ~Liens() override { C.Base->XiRelationExamenScolaireMetaMatiere()->EnleverHook(&Ecritures); }
  TCompteurModifications Ecritures;
};

TEST_F(Liens, AnExamMetaSubjectAddedTwiceIsOneLinkWrittenOnlyWhenItChanges) {
  const Cardinal meta = Ligne(C.Base->XiMetaMatiere(), [](model::shared::TypeMetaMatiere&) {});
  const Cardinal examen = Ligne(C.Base->XiExamenScolaire(), [](model::shared::TypeExamenScolaire&) {});
  auto& t = *C.Base->XiRelationExamenScolaireMetaMatiere();
  Cardinal premier = 0, second = 0;
  ASSERT_EQ(ExamensMetaMatieres->AjouterMetaMatiereALExamenScolaire(meta, examen, 2, u"FRANC", 512, false, true, premier)
                .Get(),
            nullptr);
  ASSERT_NE(premier, 0u);
  EXPECT_EQ(t.Get(premier).CodeEpreuve, u"FRA");
  ASSERT_EQ(ExamensMetaMatieres->AjouterMetaMatiereALExamenScolaire(meta, examen, 2, u"FRA", 512, false, true, second)
                .Get(),
            nullptr);
  EXPECT_EQ(second, premier);
  EXPECT_EQ(t.NombreArticles(), 1u);
  EXPECT_EQ(Ecritures.Nombre, 0);
  ASSERT_EQ(ExamensMetaMatieres->AjouterMetaMatiereALExamenScolaire(meta, examen, 2, u"FRA", 768, false, true, second)
                .Get(),
            nullptr);
  EXPECT_EQ(second, premier);
  EXPECT_EQ(t.NombreArticles(), 1u);
  EXPECT_EQ(t.Get(premier).Coefficient, 768);
  EXPECT_EQ(Ecritures.Nombre, 1);
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(
                  ExamensMetaMatieres->AjouterMetaMatiereALExamenScolaire(0, examen, 1, u"", 1, false, false, second),
                  u"it raises");
            }),
            "no exception");
}

TEST_F(Liens, AnInspectorsDisciplinesAreCreatedByArrayAndAMissingOneIsReported) {
  const Cardinal inspecteur = Ligne(C.Base->XiInspecteurPedagogique(), [](model::shared::TypeInspecteurPedagogique&) {});
  const Cardinal d1 = Ligne(C.Base->XiDiscipline(), [](model::shared::TypeDiscipline&) {});
  const Cardinal d2 = Ligne(C.Base->XiDiscipline(), [](model::shared::TypeDiscipline&) {});
  const TRef<core::IResultat> r =
      InspecteursDisciplines->CreerTableau(inspecteur, {d1, 999, d2}, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(999u));
  auto& liens = *C.Base->XiRelationInspecteurDiscipline();
  EXPECT_EQ(liens.NumerosDisciplinesDInspecteurNumero(inspecteur), (core::TCardinalDynArray{d1, d2}));
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(InspecteursDisciplines->CreerTableau(0, {d1}, OOT::OOT_ContinuerSiErreur),
                                    u"it raises");
            }),
            "no exception");
}

TEST_F(Liens, ASubjectProgrammeLinkIsTakenFromItsTeachingServicesFirst) {
  const Cardinal matiere = Matiere(u"MATHS");
  const Cardinal mef = Ligne(C.Base->XiMEF(), [](model::shared::TypeMEF&) {});
  Cardinal obligatoire = 0, facultative = 0;
  ASSERT_EQ(MatieresMEF->Creer(matiere, mef, static_cast<mc::TypeModaliteDElection>(2), obligatoire).Get(), nullptr);
  ASSERT_EQ(MatieresMEF->Creer(matiere, mef, static_cast<mc::TypeModaliteDElection>(3), facultative).Get(), nullptr);
  EXPECT_EQ(C.Base->XiRelationMatiereMEF()->NumerosArticlesDeMatiereEtMef(matiere, mef),
            (core::TCardinalDynArray{obligatoire, facultative}));
  auto* services = C.Base->XiService();
  services->SetAutoriserTousReferencementsNuls(true);
  const Cardinal service = Ligne(services, [&](as::TypeService& s) {
    s.NumeroRelationMatiereMEF = obligatoire;
    s.NumeroMatiere = matiere;
  });
  Faux.Recenser<mc::IServiceService>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp != "Modifier") return;
    as::TypeService ligne = *static_cast<const as::TypeService*>(A[2]);
    services->ModifierCS(*static_cast<Cardinal*>(A[1]), ligne);
  };
  ASSERT_EQ(MatieresMEF->Supprimer(obligatoire).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiRelationMatiereMEF()->Existe(obligatoire));
  EXPECT_EQ(services->Get(service).NumeroRelationMatiereMEF, 0u);
  EXPECT_EQ(services->Get(service).NumeroMatiere, matiere);
  ASSERT_EQ(MatieresMEF->Supprimer(facultative).Get(), nullptr);
  EXPECT_THAT(Appels("Service."), ElementsAre("Service.Modifier(" + std::to_string(service) + ",_)"));
}

TEST_F(Liens, AClassIsLinkedOnceToAProgramme) {
  const Cardinal classe = Cree(u"1S");
  const Cardinal mef = Ligne(C.Base->XiMEF(), [](model::shared::TypeMEF&) {});
  Cardinal lien = 0, second = 0;
  ASSERT_EQ(ClassesMEF->Creer(classe, mef, lien).Get(), nullptr);
  EXPECT_NE(Message([&] { core::IgnorerResultat(ClassesMEF->Creer(classe, mef, second), u"it raises"); }),
            "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(ClassesMEF->Creer(classe, 0, second), u"it raises"); }),
            "no exception");
  EXPECT_THAT(C.Base->XiRelationClasseMEF()->NumerosArticlesDeClasseNumero(classe), ElementsAre(lien));
  ASSERT_EQ(ClassesMEF->SupprimerTableau({lien}, OOT::OOT_AnnulerSiErreur).Get(), nullptr);
  EXPECT_THAT(C.Base->XiRelationClasseMEF()->NumerosArticlesDeClasseNumero(classe), IsEmpty());
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_liens_structure_classe_test
