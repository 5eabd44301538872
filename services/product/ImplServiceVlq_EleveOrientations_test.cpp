// A student's deletion takes his guidance comments and rows through their
// services, and stays whole when those services are missing.
#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "services/product/ImplServiceVlq_EleveEssai_test.h"

namespace services::product::essai::impl_service_vlq_eleve_orientations_test {
namespace {

namespace sl = model::schoollife;

class TElevesOrientations : public TEssaiEleves {
 protected:
  Cardinal Commentaire(Cardinal AEleve) {
    return Ligne(C.Base->XiCommentaireOrientation(), [&](sl::TypeCommentaireOrientation& c) {
      c.NumeroEleve = AEleve;
      c.Libelle = u"Motive";
    });
  }
  Cardinal Voeu(Cardinal AEleve, sl::TypeGenreOrientation AGenre, Cardinal AOrdre) {
    return Ligne(C.Base->XiOrientationEleve(), [&](sl::TypeOrientationEleve& o) {
      o.NumeroEleve = AEleve;
      o.GenreOrientation = AGenre;
      o.Ordre = AOrdre;
    });
  }
  // Fakes that delete what they are asked to.
  void RecenserServices() {
    Faux.Recenser<mc::IServiceCommentaireOrientation>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp == "Supprimer") C.Base->XiCommentaireOrientation()->DetruireCS(*static_cast<Cardinal*>(A[1]));
    };
    Faux.Recenser<mc::IServiceOrientationEleve>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp == "Supprimer") C.Base->XiOrientationEleve()->DetruireCS(*static_cast<Cardinal*>(A[1]));
    };
  }
};

TEST_F(TElevesOrientations, HisCommentsAndWishesGoOneByOneAndAnotherStudentsStay) {
  RecenserServices();
  const Cardinal e = Eleve(u"Voeux"), autre = Eleve(u"Autre");
  const Cardinal c = Commentaire(e);
  const Cardinal t2 = Voeu(e, sl::TypeGenreOrientation::CO_DemandeFamilleT2, 1);
  const Cardinal t3 = Voeu(e, sl::TypeGenreOrientation::CO_DemandeFamilleT3, 1);
  const Cardinal sien = Voeu(autre, sl::TypeGenreOrientation::CO_DemandeFamilleT2, 1);
  const Cardinal sienC = Commentaire(autre);
  EXPECT_EQ(S->Supprimer(e).Get(), nullptr);
  EXPECT_FALSE(T().Existe(e));
  EXPECT_THAT(Faux.Journal, ::testing::Contains("CommentaireOrientation.Supprimer(" + std::to_string(c) + ")"));
  for (const Cardinal v : {t2, t3})
    EXPECT_THAT(Faux.Journal, ::testing::Contains("OrientationEleve.Supprimer(" + std::to_string(v) + ")"));
  EXPECT_TRUE(C.Base->XiOrientationEleve()->Existe(sien));
  EXPECT_TRUE(C.Base->XiCommentaireOrientation()->Existe(sienC));
  EXPECT_EQ(C.Base->XiOrientationEleve()->NombreArticles(), 1u);
}

TEST_F(TElevesOrientations, WithoutTheWishesServiceTheStudentAndHisRowsStay) {
  const Cardinal e = Eleve(u"Voeux");
  const Cardinal v = Voeu(e, sl::TypeGenreOrientation::CO_DemandeFamilleT2, 1);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(e), u"it raises"); }),
              ::testing::HasSubstr("Service non recens"));
  EXPECT_TRUE(T().Existe(e));
  EXPECT_TRUE(C.Base->XiOrientationEleve()->Existe(v));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_eleve_orientations_test
