// The disciplines' service: the clean-up of unused disciplines, the
// deletion's cascades, the national discipline checked, and the local-only
// interface registered beside a contract proxy already there.
#include "services/shared/ImplServiceQdr_Discipline.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai::impl_service_qdr_discipline_test {
namespace {

using ::testing::ElementsAre;
using objectdb::TypeOptionOperationTableau;
using TDisciplines = TEssaiPersonnes;

class TEssaiDisciplines : public TDisciplines {
 protected:
  Cardinal Discipline(const String& ANom) {
    return Ligne(Base->XiDiscipline(), [&](sh::TypeDiscipline& d) { d.Nom = ANom; });
  }
  Cardinal Inspecteur() {
    return Ligne(Base->XiInspecteurPedagogique(), [&](sh::TypeInspecteurPedagogique& i) { i.Nom = Nom(u"IPR"); });
  }
  Cardinal Relation(Cardinal AInspecteur, Cardinal ADiscipline) {
    return Ligne(Base->XiRelationInspecteurDiscipline(), [&](model::assessment::TypeRelationInspecteurDiscipline& r) {
      r.NumeroInspecteur = AInspecteur;
      r.NumeroDiscipline = ADiscipline;
    });
  }
  IServiceDisciplineLocal* Locale() {
    return core::Interroger<IServiceDisciplineLocal>(Liste.GetService(IServiceDisciplineLocal::IID)).Get();
  }
};

TEST_F(TEssaiDisciplines, CleanUpKeepsAUsedAndABuiltInDisciplineAndDeletesTheUnused) {
  const Cardinal lettres = Discipline(u"LETTRES"), maths = Discipline(u"MATHS"), vide = Discipline(u"ARTS");
  const Cardinal eps = Discipline(u"EPS"), lie = Discipline(u"SVT");
  Base->XiDiscipline()->AjouterPreExistants(lettres);
  Professeur([&](sh::TypeProfesseur& p) { p.NumeroDiscipline = maths; });
  Professeur([&](sh::TypeProfesseur& p) { p.NumeroDisciplineRecrut = eps; });
  Relation(Inspecteur(), lie);
  ASSERT_NE(Locale(), nullptr);
  EXPECT_FALSE(Locale()->EstSupprimableEtInutilisee(lettres));
  EXPECT_FALSE(Locale()->EstSupprimableEtInutilisee(maths));
  EXPECT_FALSE(Locale()->EstSupprimableEtInutilisee(lie));
  EXPECT_TRUE(Locale()->EstSupprimableEtInutilisee(vide));
  EXPECT_FALSE(Disciplines->SupprimerNonUtilisees(TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  for (const Cardinal d : {lettres, maths, eps, lie}) EXPECT_TRUE(Base->XiDiscipline()->Existe(d));
  EXPECT_FALSE(Base->XiDiscipline()->Existe(vide));
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(TEssaiDisciplines, DeletionDetachesItsTeachersAndRemovesItsInspectorLinks) {
  const Cardinal d = Discipline(u"HG");
  const Cardinal p1 = Professeur([&](sh::TypeProfesseur& p) { p.NumeroDiscipline = d; });
  const Cardinal p2 = Professeur([&](sh::TypeProfesseur& p) { p.NumeroDisciplineRecrut = d; });
  const Cardinal r = Relation(Inspecteur(), d);
  Faux.Recenser<mc::IServiceProfesseur>().Reaction = [&](const std::string& AOp, void* const* A) {
    for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) {
      auto p = Base->XiProfesseur()->Get(n);
      (AOp == "ModifierDisciplineTableau" ? p.NumeroDiscipline : p.NumeroDisciplineRecrut) = 0;
      Base->XiProfesseur()->ModifierCS(n, p);
    }
  };
  Faux.Recenser<mc::IServiceRelationInspecteurDiscipline>().Reaction = [&](const std::string&, void* const* A) {
    for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) Base->XiRelationInspecteurDiscipline()->DetruireCS(n);
  };
  EXPECT_FALSE(Disciplines->Supprimer(d));
  EXPECT_FALSE(Base->XiDiscipline()->Existe(d));
  EXPECT_THAT(Faux.Journal, ElementsAre("Professeur.ModifierDisciplineTableau([" + std::to_string(p1) + "],0,_)",
                                        "Professeur.ModifierDisciplineRecrutTableau([" + std::to_string(p2) + "],_,_)",
                                        "RelationInspecteurDiscipline.SupprimerTableau([" + std::to_string(r) + "],_)"));
  EXPECT_THROW(core::IgnorerResultat(Disciplines->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(TEssaiDisciplines, NamesAreCutAndAMissingNationalDisciplineIsRefused) {
  Cardinal d = 0;
  EXPECT_FALSE(Disciplines->Creer(u"PHILOSOPHIE", u"PHILOSOPHIE ET LETTRES", d));
  EXPECT_EQ(String(Base->XiDiscipline()->Get(d).Nom), u"PHILOSOP");
  EXPECT_EQ(String(Base->XiDiscipline()->Get(d).Libelle), u"PHILOSOPHIE ET ");
  EXPECT_ANY_THROW(core::IgnorerResultat(Disciplines->ModifierDisciplineGEP(d, 77), u"it raises"));
  EXPECT_EQ(Base->XiDiscipline()->Get(d).NumeroDisciplineGEP, 0u);
  EXPECT_FALSE(Disciplines->ModifierDisciplineGEP(d, 0));
}

TEST_F(TEssaiDisciplines, AContractProxyAlreadyListedStaysAndTheLocalOneIsAdded) {
  objectdb::TListeProxiesServicesInvocables liste{false};
  TFauxServices faux{liste};
  auto& existant = faux.Recenser<mc::IServiceDiscipline>();
  CreerService<TServiceDiscipline>(&liste, Base.get(), &Net);
  ASSERT_TRUE(core::essai::SansErreur(mc::Acceder<mc::IServiceDiscipline>(liste)->Supprimer(5)));
  EXPECT_THAT(faux.Journal, ElementsAre("Discipline.Supprimer(5)")) << &existant;
  EXPECT_TRUE(liste.ProxyRecense(IServiceDisciplineLocal::IID));
  liste.Vider();
}

TEST_F(TEssaiDisciplines, TheSharedRegistryCreatesTheDisciplineService) {
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  EXPECT_NE(std::find(crees.begin(), crees.end(), String(u"TServiceDiscipline")), crees.end());
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_discipline_test
