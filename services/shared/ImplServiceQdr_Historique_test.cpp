// The history class and student services.
#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "services/shared/EssaiMatieres_test.h"
#include "services/shared/ImplServiceQdr_ClasseHistorique.h"
#include "services/shared/ImplServiceQdr_EleveHistorique.h"

namespace services::shared::essai::impl_service_qdr_historique_test {
namespace {

using objectdb::TypeOptionOperationTableau;

class THistoriques : public TEssaiMatieres {
 protected:
  THistoriques() {
    Persister(Net, Base.get(), Base->XiClasseHistorique(), u"ClasseHistorique");
    Persister(Net, Base.get(), Base->XiEleveHistorique(), u"EleveHistorique");
    Classes = &CreerService<TServiceClasseHistorique>();
    Eleves = &CreerService<TServiceEleveHistorique>();
  }
  TServiceClasseHistorique* Classes = nullptr;
  TServiceEleveHistorique* Eleves = nullptr;
};

TEST_F(THistoriques, AStudentIsStoredWithItsNamesUntrimmed) {
  Cardinal n = 0;
  EXPECT_FALSE(Eleves->Creer(u" MARTIN ", u"Léa\t", 40000.5, n));
  ASSERT_NE(n, 0u);
  const sh::TypeEleveHistorique e = Base->XiEleveHistorique()->Get(n);
  EXPECT_EQ(e.Nom, u" MARTIN ");
  EXPECT_EQ(e.Prenom, u"Léa\t");
  EXPECT_DOUBLE_EQ(e.DateDeNaissance, 40000.5);
  EXPECT_NE(e.Ident, 0u);
  Cardinal doublon = 0;
  EXPECT_NE(
      Message([&] { core::IgnorerResultat(Eleves->Creer(u" martin ", u"LÉA\t", 40000.5, doublon), u"it raises"); }),
      "no exception");
  EXPECT_EQ(Base->XiEleveHistorique()->NombreArticles(), 1);
}

TEST_F(THistoriques, TheArrayDeletionGoesOnPastAMissingStudent) {
  Cardinal a = 0, c = 0;
  ASSERT_TRUE(core::essai::SansErreur(Eleves->Creer(u"A", u"B", 1.0, a)));
  ASSERT_TRUE(core::essai::SansErreur(Eleves->Creer(u"C", u"D", 2.0, c)));
  const TRef<core::IResultat> r = Eleves->SupprimerTableau({a, 999}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_FALSE(Base->XiEleveHistorique()->Existe(a));
  EXPECT_TRUE(Base->XiEleveHistorique()->Existe(c));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  auto* partiel = dynamic_cast<TResultatBaseSuppressionTableauPartielle*>(r.Get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->GetEchecs(), std::vector<Cardinal>{999});
}

TEST_F(THistoriques, AClassNeedsAnExistingLevelAndIsDeletedAlone) {
  const Cardinal niveau = Niveau(u"2NDE");
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(Classes->Creer(u"2nde A", niveau, n)));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Base->XiClasseHistorique()->Get(n).NumeroNiveau, niveau);
  Cardinal refusee = 0;
  EXPECT_NE(Message([&] { core::IgnorerResultat(Classes->Creer(u"2nde B", 999, refusee), u"it raises"); }),
            "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(Classes->Creer(u"2NDE a", niveau, refusee), u"it raises"); }),
            "no exception")
      << "the name is unique";
  EXPECT_NE(Message([&] { core::IgnorerResultat(Classes->Supprimer(999), u"it raises"); }), "no exception");

  Cardinal autre = 0;
  ASSERT_TRUE(core::essai::SansErreur(Classes->Creer(u"2nde C", niveau, autre)));
  const TRef<core::IResultat> r =
      Classes->SupprimerTableau({autre, 998}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_FALSE(Base->XiClasseHistorique()->Existe(autre));
  EXPECT_FALSE(Classes->Supprimer(n));
  EXPECT_EQ(Base->XiClasseHistorique()->NombreArticles(), 0);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_historique_test
