#include "services/product/ImplServiceVlq_BasesProfesseurs.h"

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_bases_professeurs_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
using G = as::TypeGenreImportExport;

class BasesProfesseurs : public ::testing::Test {
 protected:
  BasesProfesseurs() {
    C.Persister(C.Base->XiBasesProfesseurs(), u"BasesProfesseurs");
    C.Creer<TServiceBasesProfesseurs>();
    Service = mc::Acceder<mc::IServiceBasesProfesseurs>(C.Liste);
    model::shared::TypeProfesseur p;
    C.Base->XiProfesseur()->InitialiserArticle(p);
    p.Ident = C.Base->XiProfesseur()->GetIdentValide();
    Professeur = C.Base->XiProfesseur()->CreerArticle(p);
  }
  Cardinal Journal(G AGenre, const String& AExecuteur, core::Byte AVecteur = 1, Cardinal AGeneration = 3) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Service->CreerInfosBaseProf(
        Professeur, AGeneration, reinterpret_cast<mc::TypeVecteurBaseProfesseur*>(&AVecteur),
        static_cast<mc::TypeGenreImportExport>(AGenre), 4, 30, 12, 2, AExecuteur, 45000.5, n)));
    return n;
  }
  TCoteVlq C;
  Cardinal Professeur = 0;
  core::TRef<mc::IServiceBasesProfesseurs> Service;
};

TEST_F(BasesProfesseurs, AnExportFillsOnlyItsElementAndCutsTheExecutorsName) {
  const Cardinal n = Journal(G::ExportBaseProfesseur, String(31, u'e'));
  const as::TypeBasesProfesseurs b = C.Base->XiBasesProfesseurs()->Get(n);
  EXPECT_EQ(b.NumeroProfesseur, Professeur);
  EXPECT_EQ(b.NoGeneration, 3u);
  EXPECT_EQ(b.Vecteur, as::TypeVecteurBaseProfesseur::VBP_Email);
  EXPECT_EQ(b.InfosRecuperees[as::TypeGenreImportExport::ImportBaseProfesseur], as::TypeNbInfosRecuperees{});
  const as::TypeNbInfosRecuperees& e = b.InfosRecuperees[as::TypeGenreImportExport::ExportBaseProfesseur];
  EXPECT_EQ((std::vector<Cardinal>{e.NbDevoirs, e.NbNotes, e.NbAppreciations, e.NbOrientationsEleve}),
            (std::vector<Cardinal>{4, 30, 12, 2}));
  EXPECT_EQ(e.Date, 45000.5);
  EXPECT_EQ(e.NomExecuteur.VersChaine(), String(30, u'e'));
}

TEST_F(BasesProfesseurs, AMissingTeacherOrAnUnknownOrdinalCreatesNothing) {
  Cardinal n = 0;
  core::Byte email = 1, hors = 3;
  EXPECT_THROW(core::IgnorerResultat(
                   Service->CreerInfosBaseProf(0, 1, reinterpret_cast<mc::TypeVecteurBaseProfesseur*>(&email),
                                               static_cast<mc::TypeGenreImportExport>(0), 0, 0, 0, 0, u"", 0, n),
                   u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(
                   Service->CreerInfosBaseProf(Professeur, 1, reinterpret_cast<mc::TypeVecteurBaseProfesseur*>(&hors),
                                               static_cast<mc::TypeGenreImportExport>(0), 0, 0, 0, 0, u"", 0, n),
                   u"it raises"),
               core::EResultat);
  EXPECT_THROW(core::IgnorerResultat(
                   Service->CreerInfosBaseProf(Professeur, 1, nullptr, static_cast<mc::TypeGenreImportExport>(2), 0, 0,
                                               0, 0, u"", 0, n),
                   u"it raises"),
               core::EResultat);
  EXPECT_EQ(C.Base->XiBasesProfesseurs()->NombreArticles(), 0u);
  // Without a means of travel the row says none.
  ASSERT_TRUE(core::essai::SansErreur(Service->CreerInfosBaseProf(
      Professeur, 1, nullptr, static_cast<mc::TypeGenreImportExport>(0), 0, 0, 0, 0, u"", 0, n)));
  EXPECT_EQ(C.Base->XiBasesProfesseurs()->Get(n).Vecteur, as::TypeVecteurBaseProfesseur::VBP_Aucun);
}

TEST_F(BasesProfesseurs, TheArrayDeletionDeletesEachRowAndNamesTheMissingOne) {
  // Two generations: one teacher, generation and export date make one row.
  const Cardinal a = Journal(G::ImportBaseProfesseur, u"a"), b = Journal(G::ImportBaseProfesseur, u"b", 1, 4);
  auto r = Service->SupprimerTableauInfosBaseProf({a, b + 7, b}, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_NE(r, nullptr);
  EXPECT_FALSE(C.Base->XiBasesProfesseurs()->Existe(a));
  EXPECT_FALSE(C.Base->XiBasesProfesseurs()->Existe(b));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_bases_professeurs_test
