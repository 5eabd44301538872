// The converter of old teachers' inspector texts into inspector rows.
#include "formats/shared/NetTableQdr_InspecteurPedagogique.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "formats/shared/EssaiPersonnes_test.h"
#include "platform/Texte.h"

namespace formats::shared::inspecteur_pedagogique_test {
namespace {

using core::TypeVersion;
using essai::TPersonnesEssai;
namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using R = core::TRef<core::IResultat>;
using Tab = core::TCardinalDynArray;
using Opt = objectdb::TypeOptionOperationTableau;

// Creates inspectors as the database server would, keeping each call.
class TServiceInspecteurs : public core::TObjetInterfacable, public virtual mc::IServiceInspecteurPedagogique {
 public:
  explicit TServiceInspecteurs(ms::TXiInspecteurPedagogique* ATable) : FTable(ATable) {}
  R Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) override {
    Appels.push_back(ANom + u"|" + APrenom);
    if (Lever) throw std::runtime_error("service des inspecteurs indisponible");
    ms::TypeInspecteurPedagogique i;
    i.Ident = FTable->CompteurIdent() + 1;
    FTable->SetCompteurIdent(i.Ident);
    i.Nom = ANom;
    i.Prenom = APrenom;
    ANumeroCree = FTable->CreerArticle_Untyped(&i);
    return {};
  }
  R CreerSurModele(const mc::TypeInspecteurPedagogique&, Cardinal&) override { return {}; }
  R CreerSurModeleAvecCoordonnees(const mc::TypeInspecteurPedagogique&, const mc::TypeCoordonnees&, Cardinal&) override {
    return {};
  }
  R ModifierCivilite(Cardinal, Cardinal) override { return {}; }
  R ModifierCiviliteTableau(const Tab&, Cardinal, Opt) override { return {}; }
  R ModifierNom(Cardinal, const String&) override { return {}; }
  R ModifierPrenom(Cardinal, const String&) override { return {}; }
  R ModifierCoordonnees(Cardinal, const mc::TypeCoordonnees&) override { return {}; }
  R ModifierAuthentifiant(Cardinal, const mc::TypeAuthentifiant&, bool) override { return {}; }
  R ModifierAuthentifiantCAS(Cardinal, const mc::TypeAuthentifiant&, bool) override { return {}; }
  R ModifierLoginCAS(Cardinal, const String&) override { return {}; }
  R ModifierLoginSelonModeTableau(const Tab&, mc::TypeModeCalculLogin, Opt) override { return {}; }
  R AffecterMotDePasseAleatoireTableau(const Tab&, Opt) override { return {}; }
  R Supprimer(Cardinal) override { return {}; }
  R SupprimerTableau(const Tab&, Opt) override { return {}; }

  std::vector<String> Appels;
  bool Lever = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceInspecteurPedagogique>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiInspecteurPedagogique* FTable;
};

struct TInspecteursEssai : TPersonnesEssai {
  TInspecteursEssai() : TPersonnesEssai(P::Tzq_ZKT, TypeVersion(16, 5)) {
    Service = core::CreerRef<TServiceInspecteurs>(Base.Inspecteurs);
    Base.Recenser<mc::IServiceInspecteurPedagogique>(Service);
  }
  const ms::TypeInspecteurPedagogique* Inspecteur(Cardinal ANumero) { return Base.Inspecteurs->Lire(ANumero); }
  TRef<TServiceInspecteurs> Service;
  TConvertisseurInspecteurPedagogique Convertisseur{&Base};
};

TEST(InspectorConverter, TheTextSplitsIntoNameAndFirstNameAtItsFirstBlank) {
  struct Cas {
    const char16_t* texte;
    const char16_t* nom;
    const char16_t* prenom;
  };
  const Cas cas[] = {{u" Martin ", u"Martin", u""},
                     {u"Martin Jean Paul", u"Martin", u"Jean Paul"},
                     {u"  Durand   Anne  ", u"Durand", u"Anne"}};
  for (const Cas& c : cas) {
    TInspecteursEssai e;
    const Cardinal n = e.Convertisseur.ConvertirDepuisNom(c.texte);
    ASSERT_NE(n, 0u) << platform::U8(c.texte);
    EXPECT_EQ(e.Inspecteur(n)->Nom, c.nom);
    EXPECT_EQ(e.Inspecteur(n)->Prenom, c.prenom);
    EXPECT_EQ(e.Service->Appels, (std::vector<String>{String(c.nom) + u"|" + c.prenom}));
  }
}

TEST(InspectorConverter, ABlankTextGivesNoneAndCreatesNothing) {
  TInspecteursEssai e;
  for (const char16_t* texte : {u"", u"   "}) EXPECT_EQ(e.Convertisseur.ConvertirDepuisNom(texte), 0u);
  EXPECT_TRUE(e.Service->Appels.empty());
  EXPECT_EQ(e.Base.Inspecteurs->NombreArticles(), 0u);
}

TEST(InspectorConverter, AnInspectorIsFoundAccentsIgnoredAndMadeOnceForTwoTeachers) {
  TInspecteursEssai e;
  ms::TypeInspecteurPedagogique i;
  i.Ident = 4;
  i.Nom = u"Lefèvre";
  i.Prenom = u"Hélène";
  const Cardinal lefevre = e.Base.Creer(e.Base.Inspecteurs, i);
  EXPECT_EQ(e.Convertisseur.ConvertirDepuisNom(u"Lefevre Helene"), lefevre);
  EXPECT_TRUE(e.Service->Appels.empty());
  const Cardinal premier = e.Convertisseur.ConvertirDepuisNom(u"Bernard Luc");
  ASSERT_NE(premier, 0u);
  EXPECT_NE(premier, lefevre);
  EXPECT_EQ(e.Convertisseur.ConvertirDepuisNom(u"Bernard Luc"), premier);
  EXPECT_EQ(e.Service->Appels.size(), 1u);
}

TEST(InspectorConverter, ARaisingServiceGivesNone) {
  TInspecteursEssai e;
  e.Service->Lever = true;
  Cardinal n = 9;
  EXPECT_NO_THROW(n = e.Convertisseur.ConvertirDepuisNom(u"Martin"));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(e.Service->Appels.size(), 1u);
}

TEST(InspectorConverter, TheTeachersTableRegistersOneConverterPerConvertedBase) {
  TPersonnesEssai e(P::Tzq_ZKT, TypeVersion(16, 5));
  auto* professeurs = e.Table(u"PROFESSEUR");
  ASSERT_NE(professeurs, nullptr);
  TConvertisseurInspecteurPedagogique* c = ConvertisseurInspecteurPedagogique(professeurs);
  ASSERT_NE(c, nullptr);
  EnregistrerConvertisseurInspecteurPedagogique(professeurs);
  EXPECT_EQ(ConvertisseurInspecteurPedagogique(professeurs), c);
}

}  // namespace
}  // namespace formats::shared::inspecteur_pedagogique_test
