// The professional domains' and company functions' services: the labels
// cut to their width, the domain deletion detaching its companies through
// their service (a fake) in one transaction, and the function deletion
// refused while a tutor holds it.
#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/ImplServiceQdr_DomaineProfessionnel.h"
#include "services/shared/ImplServiceQdr_FonctionEntreprise.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai::impl_service_qdr_domaine_professionnel_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace sl = model::schoollife;

std::string N(Cardinal A) { return std::to_string(A); }

class TEssaiStages : public TEssaiPersonnes {
 protected:
  TEssaiStages() {
    Persister(Net, Base.get(), Base->XiDomaineProfessionnel(), u"DomaineProfessionnel");
    Persister(Net, Base.get(), Base->XiFonctionEntreprise(), u"FonctionEntreprise");
    Domaines = CreerService<TServiceDomaineProfessionnel>(&Liste, Base.get(), &Net).Get();
    Fonctions = CreerService<TServiceFonctionEntreprise>(&Liste, Base.get(), &Net).Get();
  }
  Cardinal Entreprise(Cardinal ADomaine) {
    return Ligne(Base->XiEntreprise(), [&](sl::TypeEntreprise& e) { e.NumeroDomaineProfessionnel = ADomaine; });
  }
  String Domaine(Cardinal A) { return Base->XiDomaineProfessionnel()->Get(A).Libelle; }

  TServiceDomaineProfessionnel* Domaines = nullptr;
  TServiceFonctionEntreprise* Fonctions = nullptr;
};

TEST_F(TEssaiStages, LabelsAreCutToTheirWidth) {
  const String soixante(60, u'x');
  Cardinal d = 0, f = 0;
  EXPECT_FALSE(Domaines->Creer(soixante, d));
  EXPECT_EQ(Domaine(d), String(45, u'x'));
  EXPECT_FALSE(Domaines->ModifierLibelle(d, String(50, u'y') + u"z"));
  EXPECT_EQ(Domaine(d), String(45, u'y'));
  EXPECT_FALSE(Fonctions->Creer(soixante, f));
  EXPECT_EQ(String(Base->XiFonctionEntreprise()->Get(f).Nom), String(30, u'x'));
  EXPECT_FALSE(Fonctions->ModifierNom(f, u"TUTEUR"));
  EXPECT_EQ(String(Base->XiFonctionEntreprise()->Get(f).Nom), u"TUTEUR");
  model::shared::TypeDomaineProfessionnel modele;
  modele.Libelle = u"BATIMENT";
  Cardinal m = 0;
  EXPECT_FALSE(Domaines->CreerSurModele(Contrat<mc::TypeDomaineProfessionnel>(modele), m));
  EXPECT_EQ(Domaine(m), u"BATIMENT");
  EXPECT_ANY_THROW(core::IgnorerResultat(Domaines->ModifierLibelle(999, u"X"), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(Fonctions->ModifierNom(999, u"X"), u"it raises"));
}

TEST_F(TEssaiStages, DeletingADomainDetachesItsCompaniesFirst) {
  Cardinal d = 0, autre = 0;
  ASSERT_TRUE(core::essai::SansErreur(Domaines->Creer(u"BATIMENT", d)));
  ASSERT_TRUE(core::essai::SansErreur(Domaines->Creer(u"COMMERCE", autre)));
  const Cardinal a = Entreprise(d), b = Entreprise(autre), c = Entreprise(d);
  Faux.Recenser<mc::IServiceEntreprise>().Reaction = [&](const std::string&, void* const* A) {
    const Cardinal e = *static_cast<const Cardinal*>(A[1]);
    auto x = Base->XiEntreprise()->Get(e);
    x.NumeroDomaineProfessionnel = *static_cast<const Cardinal*>(A[2]);
    Base->XiEntreprise()->ModifierCS(e, x);
  };
  EXPECT_FALSE(Domaines->Supprimer(d));
  EXPECT_FALSE(Base->XiDomaineProfessionnel()->Existe(d));
  EXPECT_EQ(Base->XiEntreprise()->Get(a).NumeroDomaineProfessionnel, 0u);
  EXPECT_EQ(Base->XiEntreprise()->Get(c).NumeroDomaineProfessionnel, 0u);
  EXPECT_EQ(Base->XiEntreprise()->Get(b).NumeroDomaineProfessionnel, autre);
  EXPECT_THAT(Faux.Journal, ElementsAre("Entreprise.ModifierDomaineProfessionnel(" + N(a) + ",0)",
                                        "Entreprise.ModifierDomaineProfessionnel(" + N(c) + ",0)"));
  EXPECT_FALSE(Net.EnTransaction());
  EXPECT_ANY_THROW(core::IgnorerResultat(Domaines->Supprimer(d), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(Domaines->Supprimer(0), u"it raises"));
}

TEST_F(TEssaiStages, ACompanyLeftOnTheDomainRollsTheDeletionBack) {
  Cardinal d = 0;
  ASSERT_TRUE(core::essai::SansErreur(Domaines->Creer(u"BATIMENT", d)));
  const Cardinal a = Entreprise(d), b = Entreprise(d);
  // The service changes the first company and ignores the second.
  Faux.Recenser<mc::IServiceEntreprise>().Reaction = [&](const std::string&, void* const* A) {
    const Cardinal e = *static_cast<const Cardinal*>(A[1]);
    if (e != a) return;
    auto x = Base->XiEntreprise()->Get(e);
    x.NumeroDomaineProfessionnel = 0;
    Base->XiEntreprise()->ModifierCS(e, x);
  };
  EXPECT_ANY_THROW(core::IgnorerResultat(Domaines->Supprimer(d), u"it raises"));
  EXPECT_TRUE(Base->XiDomaineProfessionnel()->Existe(d));
  EXPECT_EQ(Base->XiEntreprise()->Get(a).NumeroDomaineProfessionnel, d);
  EXPECT_EQ(Base->XiEntreprise()->Get(b).NumeroDomaineProfessionnel, d);
  EXPECT_FALSE(Net.EnTransaction());

  // Without the companies' service nothing starts either.
  Liste.Vider();
  Domaines = CreerService<TServiceDomaineProfessionnel>(&Liste, Base.get(), &Net).Get();
  EXPECT_ANY_THROW(core::IgnorerResultat(Domaines->Supprimer(d), u"it raises"));
  EXPECT_TRUE(Base->XiDomaineProfessionnel()->Existe(d));
}

TEST_F(TEssaiStages, AFunctionStillHeldIsRefusedAndDeletesNothing) {
  Cardinal tenue = 0, contact = 0, libre = 0;
  ASSERT_TRUE(core::essai::SansErreur(Fonctions->Creer(u"TUTEUR", tenue)));
  ASSERT_TRUE(core::essai::SansErreur(Fonctions->Creer(u"GERANT", contact)));
  ASSERT_TRUE(core::essai::SansErreur(Fonctions->Creer(u"AUTRE", libre)));
  Ligne(Base->XiMaitreDeStage(), [&](sl::TypeMaitreDeStage& m) { m.NumeroFonctionEntreprise = tenue; });
  Ligne(Base->XiEntreprise(), [&](sl::TypeEntreprise& e) { e.NumeroFonctionResponsable = contact; });
  EXPECT_ANY_THROW(core::IgnorerResultat(Fonctions->Supprimer(tenue), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(Fonctions->Supprimer(contact), u"it raises"));
  EXPECT_TRUE(Base->XiFonctionEntreprise()->Existe(tenue));
  EXPECT_TRUE(Base->XiFonctionEntreprise()->Existe(contact));
  const auto r = Fonctions->SupprimerTableau({tenue, libre}, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_TRUE(Base->XiFonctionEntreprise()->Existe(tenue));
  EXPECT_FALSE(Base->XiFonctionEntreprise()->Existe(libre));
  EXPECT_THAT(Faux.Journal, IsEmpty());
}

TEST_F(TEssaiStages, TheRegistryListsBothServices) {
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  for (const char16_t* c : {u"TServiceDomaineProfessionnel", u"TServiceFonctionEntreprise"})
    EXPECT_NE(std::find(crees.begin(), crees.end(), String(c)), crees.end());
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_domaine_professionnel_test
