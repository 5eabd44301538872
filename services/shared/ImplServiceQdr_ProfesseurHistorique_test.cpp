// The past-year teachers' service over a shared base: creation with its
// unique names and checked civility, deletions one by one and in arrays,
// each joining the caller's transaction.
#include "objectdb/BaseJouet_test.h"
#include "services/shared/ImplServiceQdr_ProfesseurHistorique.h"

#include <gmock/gmock.h>

#include "model/queries/BaseXiQdr.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/TablesPersistees_test.h"

namespace services::shared::essai::impl_service_qdr_professeur_historique_test {
namespace {

using ::testing::ElementsAre;
using model::queries::essai::Ligne;
using O = objectdb::TypeOptionOperationTableau;
namespace ms = model::shared;

class PastYearTeachers : public ::testing::Test {
 protected:
  PastYearTeachers() {
    Net.SetBaseXi(Base.get());
    Persister(Net, Base.get(), Base->XiProfesseurHistorique(), u"ProfesseurHistorique");
    Persister(Net, Base.get(), Base->XiCivilite(), u"Civilite");
    Civilite = Ligne(Base->XiCivilite(), [](ms::TypeCivilite&) {});
    S = CreerService<TServiceProfesseurHistorique>(&Liste, Base.get(), &Net);
  }
  ~PastYearTeachers() override {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  Cardinal Cree(const String& ANom, const String& APrenom, Cardinal ACivilite = 0) {
    Cardinal n = 0;
    EXPECT_FALSE(S->Creer(ANom, APrenom, ACivilite, n));
    return n;
  }
  ms::TXiProfesseurHistorique& T() { return *Base->XiProfesseurHistorique(); }

  std::unique_ptr<model::queries::TBaseXiQdr> Base = model::queries::TBaseXiQdr::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TRef<TServiceProfesseurHistorique> S;
  Cardinal Civilite = 0;
};

TEST_F(PastYearTeachers, CreateKeepsTheNamesAndTheCivility) {
  const Cardinal n = Cree(u"Dupont", u"Jean", Civilite);
  const ms::TypeProfesseurHistorique h = T().Get(n);
  EXPECT_EQ(h.Nom, u"Dupont");
  EXPECT_EQ(h.Prenom, u"Jean");
  EXPECT_EQ(h.NumeroCivilite, Civilite);
  EXPECT_NE(h.Ident, 0u);
  EXPECT_EQ(T().TrouverNumeroDeNomEtPrenom(u"DUPONT", u"jean", true), n);
}

TEST_F(PastYearTeachers, ASecondOneOfTheSameNamesOrAMissingCivilityIsRefused) {
  Cree(u"Dupont", u"Jean");
  Cardinal n = 0;
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->Creer(u"Dupont", u"Jean", Civilite, n), u"it raises"); }),
            "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->Creer(u"Durand", u"Marie", 99, n), u"it raises"); }),
            "no exception");
  EXPECT_EQ(T().NombreArticles(), 1);
  EXPECT_NE(Cree(u"Dupont", u"Jeanne"), 0u);
}

TEST_F(PastYearTeachers, ACreationRolledBackWithItsCallerLeavesNothing) {
  EXPECT_EQ(Message([&] {
              EnTransaction(*S, [&] {
                Cree(u"Dupont", u"Jean");
                throw core::EResultat(u"échec de l'appelant");
              });
            }),
            "échec de l'appelant");
  EXPECT_EQ(T().NombreArticles(), 0);
}

TEST_F(PastYearTeachers, DeletionsOneByOneAndInArrays) {
  const Cardinal a = Cree(u"A", u"a"), b = Cree(u"B", u"b"), c = Cree(u"C", u"c");
  EXPECT_FALSE(S->Supprimer(a));
  EXPECT_FALSE(T().Existe(a));
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->Supprimer(a), u"it raises"); }), "no exception");
  const TRef<core::IResultat> r = S->SupprimerTableau({b, 99, c}, O::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_TRUE(t);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(99u));
  EXPECT_EQ(T().NombreArticles(), 0);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_professeur_historique_test
