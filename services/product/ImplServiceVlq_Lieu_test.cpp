// The places service: the department and country checked (0 allowed), the
// strings stored whole, one name per place case ignored, and the deletion
// that leaves the students born there without birth place in the same
// transaction, or changes nothing.
#include "services/product/ImplServiceVlq_Lieu.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "model/shared/TableQdr_Departement.h"
#include "services/product/EtapesLieux.h"
#include "services/product/ImplServiceVlq_Eleve.h"
#include "services/product/ImplServiceVlq_EleveTables_test.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/ImplServiceQdr_Departement.h"
#include "services/shared/ImplServiceQdr_Pays.h"

namespace services::product::essai::impl_service_vlq_lieu_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ServiceLieu : public ::testing::Test {
 protected:
  ServiceLieu() {
    PersisterTablesEleve(C.Net, *C.Base);
    C.Creer<TServiceLieu>();
    S = mc::Acceder<mc::IServiceLieu>(C.Liste);
    Rhone = Ligne(C.Base->XiDepartement(), [](sh::TypeDepartement& d) { d.Code = u"69"; });
    Suisse = Ligne(C.Base->XiPays(), [](sh::TypePays& p) { p.Nom = u"Suisse"; });
  }
  sl::TXiLieu& Lieux() { return *C.Base->XiLieu(); }
  Cardinal Nouveau(const String& ALibelle, Cardinal ADepartement = 0, Cardinal APays = 0) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(ADepartement, APays, ALibelle, n)));
    return n;
  }
  Cardinal NeA(Cardinal ALieu, const String& ANom) {
    return Ligne(C.Base->XiEleve(), [&](model::assessment::TypeEleve& e) {
      e.Nom = ANom;
      e.InfoNaissance.NumeroLieu = ALieu;
    });
  }
  Cardinal LieuDe(Cardinal AEleve) { return C.Base->XiEleve()->Get(AEleve).InfoNaissance.NumeroLieu; }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceLieu> S;
  Cardinal Rhone = 0, Suisse = 0;
};

TEST_F(ServiceLieu, CreationChecksTheDepartmentAndTheCountryAndStoresTheNameWhole) {
  const String long40(40, u'v');
  const Cardinal n = Nouveau(long40, Rhone, Suisse);
  const sl::TypeLieu l = Lieux().Get(n);
  EXPECT_EQ(l.Libelle, long40);
  EXPECT_EQ(l.NumeroDepartement, Rhone);
  EXPECT_EQ(l.NumeroPays, Suisse);
  EXPECT_EQ(l.CodeCommuneInsee, u"");
  const Cardinal sans = Nouveau(u"Anvers");
  EXPECT_EQ(Lieux().Get(sans).NumeroDepartement, 0u);
  EXPECT_EQ(Lieux().Get(sans).NumeroPays, 0u);
  EXPECT_THROW(Nouveau(u"Bron", Rhone + 5), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(Nouveau(u"Bron", 0, Suisse + 5), objectdb::EExceptionArticleInexistant);
  // A second place whose name differs only in case is refused.
  EXPECT_ANY_THROW(Nouveau(String(40, u'V')));
  EXPECT_EQ(Lieux().NombreArticles(), 2u);
  // A model is stored as given.
  Cardinal cree = 0;
  ASSERT_TRUE(core::essai::SansErreur(
      S->CreerSurModele(shared::ContratDe<mc::TypeLieu>(sl::TypeLieu{0, 0, Suisse, u"99140", u"Genève"}), cree)));
  EXPECT_EQ(Lieux().Get(cree).CodeCommuneInsee, u"99140");
  EXPECT_EQ(Lieux().NumeroArticleDeLibelle(u"GENÈVE"), cree);
}

TEST_F(ServiceLieu, TheSettersWriteTheirFieldAndRefuseAMissingDepartmentOrCountry) {
  const Cardinal n = Nouveau(u"Lyon");
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierNumeroDepartement(n, Rhone)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierNumeroPays(n, Suisse)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierLibelle(n, u"Lyon " + String(40, u'x'))));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierCodeCommuneInsee(n, u"69123-" + String(40, u'0'))));
  sl::TypeLieu l = Lieux().Get(n);
  EXPECT_EQ(l.NumeroDepartement, Rhone);
  EXPECT_EQ(l.NumeroPays, Suisse);
  EXPECT_EQ(l.Libelle, u"Lyon " + String(40, u'x'));
  EXPECT_EQ(l.CodeCommuneInsee, u"69123-" + String(40, u'0'));
  EXPECT_THROW(core::IgnorerResultat(S->ModifierNumeroDepartement(n, Rhone + 5), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierNumeroPays(n, Suisse + 5), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lieux().Get(n).NumeroDepartement, Rhone);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierNumeroDepartement(n, 0)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierNumeroPays(n, 0)));
  EXPECT_EQ(Lieux().Get(n).NumeroDepartement, 0u);
  EXPECT_EQ(Lieux().Get(n).NumeroPays, 0u);
  // The whole record keeps the stored ident.
  const Cardinal ident = Lieux().Get(n).Ident;
  ASSERT_TRUE(core::essai::SansErreur(
      S->Modifier(n, shared::ContratDe<mc::TypeLieu>(sl::TypeLieu{ident + 50, Rhone, 0, u"69123", u"Lugdunum"}))));
  l = Lieux().Get(n);
  EXPECT_EQ(l.Ident, ident);
  EXPECT_EQ(l.Libelle, u"Lugdunum");
  EXPECT_EQ(l.NumeroDepartement, Rhone);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierLibelle(n + 7, u"Nulle part"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceLieu, DeletionClearsTheBirthPlaceOfTheStudentsBornThereThroughTheirService) {
  const Cardinal lyon = Nouveau(u"Lyon"), brest = Nouveau(u"Brest");
  const Cardinal a = NeA(lyon, u"A"), b = NeA(brest, u"B"), c = NeA(lyon, u"C");
  Faux.Recenser<mc::IServiceEleve>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp != "ModifierLieuNaissanceTableau") return;
    const Cardinal lieu = *static_cast<const Cardinal*>(A[2]);
    for (const Cardinal e : *static_cast<const TCardinalDynArray*>(A[1]))
      shared::ModifierArticle(*C.Base->XiEleve(), e, [&](model::assessment::TypeEleve& x) {
        x.InfoNaissance.NumeroLieu = lieu;
      });
  };
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(lyon)));
  EXPECT_THAT(Faux.Journal, ElementsAre("Eleve.ModifierLieuNaissanceTableau([" + std::to_string(a) + "," +
                                        std::to_string(c) + "],0,_)"));
  EXPECT_FALSE(Lieux().Existe(lyon));
  EXPECT_EQ(LieuDe(a), 0u);
  EXPECT_EQ(LieuDe(c), 0u);
  EXPECT_EQ(LieuDe(b), brest);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(lyon), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceLieu, APlaceNoStudentNamesGoesWithoutTheStudentsService) {
  const Cardinal n = Nouveau(u"Metz");
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(n)));
  EXPECT_FALSE(Lieux().Existe(n));
  EXPECT_THAT(Faux.Journal, IsEmpty());
}

TEST_F(ServiceLieu, WithoutTheStudentsServiceOrWhenItRefusesNothingChanges) {
  const Cardinal lyon = Nouveau(u"Lyon");
  const Cardinal a = NeA(lyon, u"A"), b = NeA(lyon, u"B");
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(lyon), u"it raises"); }),
              HasSubstr("Service non recensé"));
  EXPECT_TRUE(Lieux().Existe(lyon));
  // The first student is cleared, the second refused: both keep the place.
  Faux.Recenser<mc::IServiceEleve>().Reaction = [&](const std::string&, void* const*) {
    shared::ModifierArticle(*C.Base->XiEleve(), a,
                            [](model::assessment::TypeEleve& x) { x.InfoNaissance.NumeroLieu = 0; });
    throw std::runtime_error("élève refusé");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(lyon), u"it raises"); }), "élève refusé");
  EXPECT_TRUE(Lieux().Existe(lyon));
  EXPECT_EQ(LieuDe(a), lyon);
  EXPECT_EQ(LieuDe(b), lyon);
}

// Through the real students' service: one transaction, or none.
class ServiceLieuEtEleves : public ServiceLieu {
 protected:
  ServiceLieuEtEleves() { C.Creer<TServiceEleve>(); }
};

TEST_F(ServiceLieuEtEleves, TheStudentsLoseTheirBirthPlaceAndThePlaceGoes) {
  const Cardinal lyon = Nouveau(u"Lyon"), brest = Nouveau(u"Brest");
  const Cardinal a = NeA(lyon, u"A"), b = NeA(brest, u"B"), c = NeA(lyon, u"C");
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(lyon)));
  EXPECT_FALSE(Lieux().Existe(lyon));
  EXPECT_EQ(LieuDe(a), 0u);
  EXPECT_EQ(LieuDe(c), 0u);
  EXPECT_EQ(LieuDe(b), brest);
  EXPECT_TRUE(C.Base->XiEleve()->NumerosArticlesDeLieuNaissanceNumero(lyon).empty());
}

// The department and country deletions of the shared layer, with the
// product's steps over the places installed as the product's list does.
class ServiceLieuEtReferences : public ServiceLieu {
 protected:
  ServiceLieuEtReferences() {
    InstallerEtapesLieuxVlq();
    C.Creer<shared::TServiceDepartement>();
    C.Creer<shared::TServicePays>();
  }
  ~ServiceLieuEtReferences() override {
    shared::InstallerEtapeEnAttente(shared::TypeEtapeEnAttente::DetacherLieuxDeDepartement, nullptr);
    shared::InstallerEtapeEnAttente(shared::TypeEtapeEnAttente::DetacherLieuxDePays, nullptr);
  }
};

TEST_F(ServiceLieuEtReferences, DeletingADepartmentOrACountryLeavesItsPlacesWithoutAndKeepsThem) {
  const Cardinal lyon = Nouveau(u"Lyon", Rhone, Suisse), bron = Nouveau(u"Bron", Rhone), anvers = Nouveau(u"Anvers");
  ASSERT_TRUE(core::essai::SansErreur(mc::Acceder<mc::IServiceDepartement>(C.Liste)->Supprimer(Rhone)));
  EXPECT_FALSE(C.Base->XiDepartement()->Existe(Rhone));
  EXPECT_EQ(Lieux().Get(lyon).NumeroDepartement, 0u);
  EXPECT_EQ(Lieux().Get(bron).NumeroDepartement, 0u);
  EXPECT_EQ(Lieux().Get(lyon).NumeroPays, Suisse);
  mc::Acceder<mc::IServicePays>(C.Liste)->Supprimer(Suisse);
  EXPECT_FALSE(C.Base->XiPays()->Existe(Suisse));
  EXPECT_EQ(Lieux().Get(lyon).NumeroPays, 0u);
  EXPECT_EQ(Lieux().NombreArticles(), 3u);
  EXPECT_TRUE(Lieux().Existe(anvers));
}

TEST_F(ServiceLieuEtReferences, WhenThePlacesServiceRefusesTheDepartmentStaysAndItsPlacesKeepIt) {
  const Cardinal lyon = Nouveau(u"Lyon", Rhone), bron = Nouveau(u"Bron", Rhone);
  // The first place is changed, the second refused: the first comes back.
  int appels = 0;
  Faux.Recenser<mc::IServiceLieu>().Reaction = [&](const std::string&, void* const*) {
    if (appels++ == 0) {
      shared::ModifierArticle(Lieux(), lyon, [](sl::TypeLieu& l) { l.NumeroDepartement = 0; });
      return;
    }
    throw std::runtime_error("lieu refusé");
  };
  EXPECT_EQ(Message([&] {
              core::IgnorerResultat(mc::Acceder<mc::IServiceDepartement>(C.Liste)->Supprimer(Rhone), u"it raises");
            }),
            "lieu refusé");
  EXPECT_TRUE(C.Base->XiDepartement()->Existe(Rhone));
  EXPECT_EQ(Lieux().Get(lyon).NumeroDepartement, Rhone);
  EXPECT_EQ(Lieux().Get(bron).NumeroDepartement, Rhone);
  EXPECT_EQ(appels, 2);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_lieu_test
