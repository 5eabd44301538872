#include "services/product/ImplServiceVlq_SousMatiere.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/shared/TableQdr_Matiere.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_sous_matiere_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
using ::testing::HasSubstr;

class SousMatiere : public ::testing::Test {
 protected:
  SousMatiere() {
    C.Persister(C.Base->XiSousMatiere(), u"SousMatiere");
    C.Creer<TServiceSousMatiere>();
    Service = mc::Acceder<mc::IServiceSousMatiere>(C.Liste);
    model::shared::TypeMatiere m;
    C.Base->XiMatiere()->InitialiserArticle(m);
    Matiere = C.Base->XiMatiere()->CreerCS(m);
    EXPECT_TRUE(core::essai::SansErreur(Service->Creer(Matiere, String(25, u's'), Sous)));
  }
  Cardinal ServiceDeLaSousMatiere() {
    as::TypeService s;
    C.Base->XiService()->InitialiserArticle(s);
    s.SetEstService(false);
    s.NumeroMatiere = Sous;
    s.NumeroProfesseur = ++Professeurs;  // the same five values would make the same row
    s.Ident = C.Base->XiService()->GetIdentValide();
    return C.Base->XiService()->CreerArticle(s);
  }
  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  Cardinal Matiere = 0, Sous = 0, Professeurs = 0;
  core::TRef<mc::IServiceSousMatiere> Service;
};

TEST_F(SousMatiere, CreationChecksTheParentAndCutsTheLabel) {
  const as::TypeSousMatiere s = C.Base->XiSousMatiere()->Get(Sous);
  EXPECT_EQ(s.NumeroMatiereMere, Matiere);
  EXPECT_EQ(s.Libelle.VersChaine(), String(20, u's'));
  Cardinal n = 0;
  EXPECT_THROW(core::IgnorerResultat(Service->Creer(0, u"x", n), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Service->Creer(Matiere + 9, u"x", n), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(SousMatiere, WithoutTeachingServicesTheDeletionCallsNoService) {
  ASSERT_TRUE(core::essai::SansErreur(Service->Supprimer(Sous)));
  EXPECT_FALSE(C.Base->XiSousMatiere()->Existe(Sous));
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(SousMatiere, ItsTeachingServicesGoFirstThroughTheirServiceInOneArray) {
  const Cardinal a = ServiceDeLaSousMatiere(), b = ServiceDeLaSousMatiere();
  Faux.Recenser<mc::IServiceService>().Reaction = [&](const std::string&, void* const*) {
    for (const Cardinal n : {a, b}) C.Base->XiService()->DetruireArticle(n);
  };
  ASSERT_TRUE(core::essai::SansErreur(Service->Supprimer(Sous)));
  EXPECT_EQ(Faux.Journal, (std::vector<std::string>{"Service.SupprimerTableau([" + std::to_string(a) + "," +
                                                    std::to_string(b) + "],_)"}));
  EXPECT_FALSE(C.Base->XiSousMatiere()->Existe(Sous));
}

TEST_F(SousMatiere, AFailureAmongItsTeachingServicesKeepsIt) {
  ServiceDeLaSousMatiere();
  // Without the teaching-service service in the list.
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Service->Supprimer(Sous), u"it raises"); }),
              HasSubstr("Service non recensé"));
  EXPECT_TRUE(C.Base->XiSousMatiere()->Existe(Sous));
  Faux.Recenser<mc::IServiceService>().Reaction = [](const std::string&, void* const*) {
    throw core::EResultat(u"refusé");
  };
  EXPECT_THROW(core::IgnorerResultat(Service->Supprimer(Sous), u"it raises"), core::EResultat);
  EXPECT_TRUE(C.Base->XiSousMatiere()->Existe(Sous));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_sous_matiere_test
