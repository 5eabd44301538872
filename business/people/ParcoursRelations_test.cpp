#include "business/people/ParcoursRelations.h"

#include <gtest/gtest.h>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/EssaiReponseService_test.h"
#include "business/people/EssaiBasePeople_test.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_LV1.h"
#include "objectdb/BaseJouet_test.h"

namespace business::people {
namespace {

namespace mc = model::contracts;
namespace ms = model::shared;
using business::assessment::essai::TListeUnService;
using essai::Ligne;

// The walk's rows: the current row of ATable at each call.
template <class T>
std::vector<Cardinal> Visites(bool (*AParcourir)(const TRappelParcours&), T* ATable, Cardinal AArret = 0) {
  std::vector<Cardinal> vues;
  AParcourir([&] {
    vues.push_back(ATable->NumArticleCourant);
    return ATable->NumArticleCourant == AArret;
  });
  return vues;
}

// A deletion service that removes the row from its table.
template <class I, class T>
class TSuppressionEssai : public core::TObjetInterfacable, public virtual I {
 public:
  explicit TSuppressionEssai(T* ATable) : core::TObjetInterfacable(true), FTable(ATable) {}
  std::vector<Cardinal> Supprimes;

 protected:
  core::TRef<core::IResultat> Supprimer_(Cardinal ANumero) {
    Supprimes.push_back(ANumero);
    FTable->DetruireArticle(ANumero);
    return {};
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
  T* FTable;
};

class TSuppressionLV1
    : public TSuppressionEssai<mc::IServiceRelationEtablissementLV1, model::assessment::TXiRelationEtablissementLV1> {
 public:
  using TSuppressionEssai::TSuppressionEssai;
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeRelationEtablissementLV1&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Creer(Cardinal, Cardinal, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override { return Supprimer_(ANumero); }
  core::TRef<core::IResultat> SupprimerTableau(const TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }
};

class RelationWalks : public essai::TFixtureBase {
 protected:
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    business::assessment::ModifierBaseVlq().NetBase = nullptr;
    TFixtureBase::TearDown();
  }
  Cardinal Etablissement(const String& ANom) {
    return Ligne(Base->XiEtablissement(), [&](ms::TypeEtablissement& e) { e.Nom = ANom; });
  }
  Cardinal LV1(const String& ALibelle) {
    return Ligne(Base->XiLV1(), [&](ms::TypeLV1& l) { l.Libelle = ms::TypeChaineCourte12(ALibelle); });
  }
  Cardinal EtablissementLV1(Cardinal AEtablissement, Cardinal ALV1) {
    return Ligne(Base->XiRelationEtablissementLV1(), [&](model::assessment::TypeRelationEtablissementLV1& r) {
      r.NumeroEtablissement = AEtablissement;
      r.NumeroLV1 = ALV1;
    });
  }
};

TEST_F(RelationWalks, TheLanguagesOfTheCurrentEstablishmentWithTheLanguageTableOnEach) {
  const Cardinal e1 = Etablissement(u"COLLEGE A"), e2 = Etablissement(u"COLLEGE B");
  const Cardinal anglais = LV1(u"ANGLAIS"), allemand = LV1(u"ALLEMAND"), espagnol = LV1(u"ESPAGNOL");
  EtablissementLV1(e1, espagnol);
  EtablissementLV1(e2, allemand);
  EtablissementLV1(e1, anglais);
  auto* langues = Base->XiLV1();
  Base->XiEtablissement()->AccederParNumero(e1);
  langues->AccederParNumero(allemand);
  EXPECT_EQ(Visites(&ParcourirLV1DeLEtablissementCourant, langues), (std::vector<Cardinal>{anglais, espagnol}))
      << "in the order of the relations' index: by establishment, then language number";
  EXPECT_EQ(langues->NumArticleCourant, allemand) << "restored";
  EXPECT_EQ(Visites(&ParcourirLV1DeLEtablissementCourant, langues, anglais), std::vector<Cardinal>{anglais})
      << "a true answer stops the walk";
  EXPECT_TRUE(ParcourirLV1DeLEtablissementCourant([] { return true; }));
  Base->XiEtablissement()->AccederParNumero(0);
  EXPECT_TRUE(Visites(&ParcourirLV1DeLEtablissementCourant, langues).empty());
}

TEST_F(RelationWalks, DuringAConversionARelationWithoutLanguageIsDeleted) {
  const Cardinal e = Etablissement(u"COLLEGE A");
  const Cardinal garde = EtablissementLV1(e, LV1(u"ANGLAIS"));
  auto* relations = Base->XiRelationEtablissementLV1();
  const Cardinal sansLangue = EtablissementLV1(e, 0);
  ASSERT_NE(sansLangue, 0u);
  auto service = core::CreerRef<TSuppressionLV1>(relations);
  TListeUnService<mc::IServiceRelationEtablissementLV1> liste(static_cast<core::IInterface*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &liste.Liste);

  CorrigerRelationsEtablissementLV1AuChargement();
  EXPECT_TRUE(service->Supprimes.empty()) << "not converting";
  objectdb::jouet::TBaseJouet net;
  net.ActiverEtatBase(objectdb::TypeEtatBase::ebEnConversion);
  business::assessment::ModifierBaseVlq().NetBase = &net;
  relations->AccederParNumero(garde);
  CorrigerRelationsEtablissementLV1AuChargement();
  EXPECT_EQ(service->Supprimes, std::vector<Cardinal>{sansLangue});
  EXPECT_TRUE(relations->Existe(garde));
  EXPECT_EQ(relations->NumArticleCourant, garde);
}

}  // namespace
}  // namespace business::people
