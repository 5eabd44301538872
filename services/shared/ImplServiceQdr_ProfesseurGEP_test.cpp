// The national-import teachers' service over a shared base: the record as
// given, the checked references, the names cut to their fields, the array
// change of the processed mark, and a deletion that ignores its relations
// flag.
#include "objectdb/BaseJouet_test.h"
#include "services/shared/ImplServiceQdr_ProfesseurGEP.h"

#include <gmock/gmock.h>

#include "model/queries/BaseXiQdr.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_DivisionGEP.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_ProfesseurGEP.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/shared/TablesPersistees_test.h"

namespace services::shared::essai::impl_service_qdr_professeur_gep_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using model::queries::essai::Ligne;
using O = objectdb::TypeOptionOperationTableau;

class NationalImportTeachers : public ::testing::Test {
 protected:
  NationalImportTeachers() {
    Net.SetBaseXi(Base.get());
    Persister(Net, Base.get(), Base->XiProfesseurGEP(), u"ProfesseurGEP");
    Persister(Net, Base.get(), Base->XiDisciplineGEP(), u"DisciplineGEP");
    Persister(Net, Base.get(), Base->XiEtablissementBase(), u"EtablissementBase");
    Persister(Net, Base.get(), Base->XiDivisionGEP(), u"DivisionGEP");
    Persister(Net, Base.get(), Base->XiContrat(), u"Contrat");
    // A division names a contract, the empty one by default.
    Base->XiContrat()->SetNumeroArticleVide(Ligne(Base->XiContrat(), [](ms::TypeContrat&) {}));
    Etablissement = Ligne(Base->XiEtablissementBase(), [](ms::TypeEtablissementBase&) {});
    // One establishment per rank.
    Autre = Ligne(Base->XiEtablissementBase(),
                  [](ms::TypeEtablissementBase& e) { e.Rang = ms::TypeRangEtablissement::Et_Secondaire; });
    Discipline = Ligne(Base->XiDisciplineGEP(), [](ms::TypeDisciplineGEP&) {});
    S = CreerService<TServiceProfesseurGEP>(&Liste, Base.get(), &Net);
  }
  ~NationalImportTeachers() override {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  Cardinal Prof(const String& ANumeroIndividu, Cardinal AEtablissement = 0) {
    ms::TypeProfesseurGEP p;
    T().InitialiserArticle(p);
    p.NumeroIndividu = ANumeroIndividu;
    p.Nom = u"MARTIN";
    p.Prenom = u"Paul";
    p.NumeroEtablissementBase = AEtablissement ? AEtablissement : Etablissement;
    Cardinal n = 0;
    S->CreerSurModele(reinterpret_cast<const mc::TypeProfesseurGEP&>(p), n);
    return n;
  }
  ms::TXiProfesseurGEP& T() { return *Base->XiProfesseurGEP(); }

  std::unique_ptr<model::queries::TBaseXiQdr> Base = model::queries::TBaseXiQdr::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TRef<TServiceProfesseurGEP> S;
  Cardinal Etablissement = 0, Autre = 0, Discipline = 0;
};

TEST_F(NationalImportTeachers, CreateTakesTheRecordAsGivenAndTheNamesAreCutToTheirFields) {
  const Cardinal n = Prof(u"1234567");
  ms::TypeProfesseurGEP p = T().Get(n);
  EXPECT_EQ(p.NumeroIndividu.VersChaine(), u"1234567");
  EXPECT_EQ(p.Nom.VersChaine(), u"MARTIN");
  EXPECT_EQ(p.NumeroEtablissementBase, Etablissement);
  EXPECT_NE(p.Ident, 0u);
  S->ModifierNom(n, String(40, u'N'));
  S->ModifierPrenom(n, String(20, u'p'));
  p = T().Get(n);
  EXPECT_EQ(p.Nom.VersChaine(), String(30, u'N'));
  EXPECT_EQ(p.Prenom.VersChaine(), String(16, u'p'));
}

TEST_F(NationalImportTeachers, ASecondTeacherOfTheSameEstablishmentAndIndividualNumberIsRefused) {
  Prof(u"1234567");
  EXPECT_NE(Message([&] { Prof(u"1234567"); }), "no exception");
  EXPECT_EQ(T().NombreArticles(), 1);
  EXPECT_NE(Prof(u"1234567", Autre), 0u) << "another establishment";
}

TEST_F(NationalImportTeachers, DisciplineZeroClearsButEstablishmentZeroFails) {
  const Cardinal n = Prof(u"1");
  S->ModifierDisciplineSconet(n, Discipline);
  EXPECT_EQ(T().Get(n).NumeroDiscipline, Discipline);
  EXPECT_NE(Message([&] { S->ModifierDisciplineSconet(n, 99); }), "no exception");
  EXPECT_EQ(T().Get(n).NumeroDiscipline, Discipline);
  S->ModifierDisciplineSconet(n, 0);
  EXPECT_EQ(T().Get(n).NumeroDiscipline, 0u);
  EXPECT_NE(Message([&] { S->ModifierEtablissementBase(n, 0); }), "no exception");
  EXPECT_NE(Message([&] { S->ModifierEtablissementBase(n, 99); }), "no exception");
  EXPECT_EQ(T().Get(n).NumeroEtablissementBase, Etablissement);
  S->ModifierEtablissementBase(n, Autre);
  EXPECT_EQ(T().Get(n).NumeroEtablissementBase, Autre);
}

TEST_F(NationalImportTeachers, DeletionGivesTheSameOutcomeWhateverTheRelationsFlag) {
  for (const bool relations : {false, true}) {
    const Cardinal libre = Prof(relations ? u"L1" : u"L0");
    const Cardinal nomme = Prof(relations ? u"N1" : u"N0");
    const Cardinal division = Ligne(Base->XiDivisionGEP(), [&](ms::TypeDivisionGEP& d) {
      d.Nom = relations ? u"3A" : u"3B";
      d.NumeroEtablissementBase = Etablissement;
      d.NumeroProfPrincipal = nomme;
    });
    S->Supprimer(libre, relations);
    EXPECT_FALSE(T().Existe(libre)) << relations;
    EXPECT_NE(Message([&] { S->Supprimer(nomme, relations); }), "no exception") << relations;
    EXPECT_TRUE(T().Existe(nomme)) << relations;
    EXPECT_EQ(Base->XiDivisionGEP()->Get(division).NumeroProfPrincipal, nomme) << relations;
    EXPECT_NE(Message([&] { S->Supprimer(0, relations); }), "no exception") << relations;
    EXPECT_FALSE(Net.EnTransaction()) << relations;
  }
}

TEST_F(NationalImportTeachers, TheArrayOfProcessedMarksReturnsItsResultWhenAskedEvenWithoutFailure) {
  const Cardinal a = Prof(u"A"), b = Prof(u"B");
  const TRef<core::IResultat> r = S->ModifierTraiteTableau({a, b}, true, O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNombreSucces(), 2);
  EXPECT_THAT(t->GetEchecs(), ElementsAre());
  EXPECT_TRUE(T().Get(a).Traite);
  EXPECT_TRUE(T().Get(b).Traite);
  EXPECT_FALSE(S->ModifierTraiteTableau({a, b}, false, O::OOT_ContinuerSiErreur)) << "nil when all succeed";
  EXPECT_FALSE(T().Get(a).Traite);
  const TRef<core::IResultat> partiel = S->ModifierTraiteTableau({a, 99, b}, true, O::OOT_ContinuerSiErreur);
  const auto p = core::Interroger<objectdb::IResultatOperationTableau>(partiel.Get());
  ASSERT_TRUE(p);
  EXPECT_THAT(p->GetEchecs(), ElementsAre(99u));
  EXPECT_TRUE(T().Get(b).Traite);
}

TEST_F(NationalImportTeachers, TheArrayDeletionDeletesEachFreeTeacher) {
  const Cardinal a = Prof(u"A"), b = Prof(u"B");
  EXPECT_FALSE(S->SupprimerTableau({a, b}, true, O::OOT_AnnulerSiErreur));
  EXPECT_EQ(T().NombreArticles(), 0);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_professeur_gep_test
