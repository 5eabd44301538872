// Exemptions: the creation's checks and its comment cut to 40 characters,
// and the deletion that first takes the disciplinary-file elements naming
// the exemption, through the elements' service, in one transaction.
#include "services/product/ImplServiceVlq_Dispense.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/shared/TableQdr_Matiere.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_dispense_test {
namespace {

namespace sl = model::schoollife;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Dispenses : public ::testing::Test {
 protected:
  Dispenses() {
    C.Persister(C.Base->XiDispense(), u"Dispense");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    S = &C.Creer<TServiceDispense>();
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    Matiere = Ligne(C.Base->XiMatiere(), [](model::shared::TypeMatiere&) {});
  }
  Cardinal Nouvelle(const String& ACommentaire = u"", core::TDateTime ADebut = 40430) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(Eleve, Matiere, ADebut, ADebut + 30, ACommentaire, n)));
    return n;
  }
  Cardinal Element(Cardinal ADispense) {
    C.Base->XiDossier()->SetAutoriserTousReferencementsNuls(true);
    const Cardinal dossier = Ligne(C.Base->XiDossier(), [](sl::TypeDossier&) {});
    return Ligne(C.Base->XiElementDossier(), [&](sl::TypeElementDossier& e) {
      e.NumeroDossier = dossier;
      e.GenreElement = sl::TypeGenreElementDossier::GE_Dispense;
      e.NumeroElement = ADispense;
    });
  }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TServiceDispense* S = nullptr;
  Cardinal Eleve = 0, Matiere = 0;
};

TEST_F(Dispenses, ALongCommentKeepsItsFirstFortyCharacters) {
  String commentaire;
  for (int i = 0; i < 60; ++i) commentaire += static_cast<char16_t>(u'a' + i % 26);
  const Cardinal n = Nouvelle(commentaire);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(C.Base->XiDispense()->Get(n).Commentaire.VersChaine(), commentaire.substr(0, 40));
  EXPECT_EQ(C.Base->XiDispense()->Get(n).DateFin, 40460);
}

TEST_F(Dispenses, AMissingStudentOrSubjectIsRefusedAndNothingIsMade) {
  Cardinal n = 0;
  for (const auto& [eleve, matiere] : {std::pair{Eleve + 5, Matiere}, std::pair{Eleve, Matiere + 5},
                                       std::pair{Cardinal{0}, Matiere}, std::pair{Eleve, Cardinal{0}}})
    EXPECT_THROW(core::IgnorerResultat(S->Creer(eleve, matiere, 40430, 40431, u"", n), u"it raises"),
                 objectdb::EExceptionArticleInexistant)
        << eleve << " " << matiere;
  EXPECT_EQ(C.Base->XiDispense()->NombreArticles(), 0u);
}

TEST_F(Dispenses, DeletingAnExemptionTakesItsFileElementsFirst) {
  const Cardinal n = Nouvelle(), autre = Nouvelle(u"", 40500);
  const Cardinal e1 = Element(n), e2 = Element(n), e3 = Element(autre);
  Faux.Recenser<mc::IServiceElementDossier>().Reaction = [&](const std::string&, void* const* A) {
    for (const Cardinal e : *static_cast<const TCardinalDynArray*>(A[1])) C.Base->XiElementDossier()->DetruireCS(e);
  };
  EXPECT_EQ(S->Supprimer(n).Get(), nullptr);
  EXPECT_THAT(Faux.Journal, ElementsAre("ElementDossier.SupprimerTableau([" + std::to_string(e1) + "," +
                                        std::to_string(e2) + "],_)"));
  EXPECT_FALSE(C.Base->XiDispense()->Existe(n));
  EXPECT_TRUE(C.Base->XiElementDossier()->Existe(e3));
  EXPECT_TRUE(C.Base->XiDispense()->Existe(autre));
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(n), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(Dispenses, WithoutTheElementsServiceTheDeletionIsRefusedAsAWhole) {
  const Cardinal n = Nouvelle();
  const Cardinal e = Element(n);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(n), u"it raises"); }), HasSubstr("Service non recensé"));
  EXPECT_TRUE(C.Base->XiDispense()->Existe(n));
  EXPECT_TRUE(C.Base->XiElementDossier()->Existe(e));
  // An exemption no element names needs no such service.
  const Cardinal seule = Nouvelle(u"", 40600);
  EXPECT_EQ(S->Supprimer(seule).Get(), nullptr);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_dispense_test
