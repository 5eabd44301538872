#include "services/product/ImplServiceVlq_RelationClasseEleve.h"

#include "business/people/VlqEleve.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeRelationClasseEleve;

namespace {

as::TXiRelationClasseEleve& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiRelationClasseEleve(); }

}  // namespace

TRef<core::IResultat> TServiceRelationClasseEleve::AffecterEleveALaClasse(Cardinal ANumeroEleve,
                                                                          Cardinal ANumeroClasse,
                                                                          TDateTime ADateDebut, TDateTime ADateFin) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  b.XiClasse()->VerifierReference(ANumeroClasse, true);
  TBaseCouranteDuService courante(FBaseXiVlq);
  if (ANumeroClasse != 0) business::people::AffecterClasseEleve(ANumeroEleve, ANumeroClasse, ADateDebut, ADateFin);
  else business::people::RetirerEleveDeSesClassesEtGroupes(ANumeroEleve, ADateDebut, ADateFin);
  return {};
}

TRef<core::IResultat> TServiceRelationClasseEleve::AffecterClasseTableauEleves(const TNumeros& ATableauEleves,
                                                                               Cardinal ANumeroClasse,
                                                                               TDateTime ADateDebut,
                                                                               TDateTime ADateFin, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauEleves, AOption, [&](Cardinal e) {
    return AffecterEleveALaClasse(e, ANumeroClasse, ADateDebut, ADateFin);
  });
}

TRef<core::IResultat> TServiceRelationClasseEleve::CreerSurModele(const mc::TypeRelationClasseEleve& ARelation,
                                                                  Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<TypeRelationClasseEleve>(ARelation));
  return {};
}

TRef<core::IResultat> TServiceRelationClasseEleve::Creer(Cardinal ANumeroClasse, Cardinal ANumeroEleve,
                                                         TDateTime ADateDebut, TDateTime ADateFin,
                                                         Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiClasse()->VerifierReference(ANumeroClasse, false);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](TypeRelationClasseEleve& r) {
    r.NumeroClasse = ANumeroClasse;
    r.NumeroEleve = ANumeroEleve;
    r.DateDebut = ADateDebut;
    r.DateFin = ADateFin;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationClasseEleve::Modifier(Cardinal ANumero, const mc::TypeRelationClasseEleve& A) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumero, LigneDe<TypeRelationClasseEleve>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationClasseEleve::ModifierDateDebut(Cardinal ANumero, TDateTime ADateDebut) {
  shared::EnTransaction(*this, [&] {
    auto& t = Table(FBaseXiVlq);
    const TypeRelationClasseEleve r = t.Get(ANumero);
    auto& groupes = *BaseVlq(FBaseXiVlq).XiRelationGroupeEleve();
    core::TCardinalDynArray avancees;
    for (const Cardinal g : groupes.NumerosArticlesDEleveNumero(r.NumeroEleve)) {
      const as::TypeRelationGroupeEleve& x = *groupes.Lire(g);
      if (x.DateDebut <= r.DateFin && x.DateFin >= r.DateDebut && x.DateDebut < ADateDebut) avancees.push_back(g);
    }
    shared::CascadeParArticle<mc::IServiceRelationGroupeEleve>(*FListeProxies, avancees, [&](auto& s, Cardinal g) {
      core::LeverSiErreur(s.ModifierDateDebut(g, ADateDebut));
    });
    shared::ModifierArticle(t, ANumero, [&](TypeRelationClasseEleve& x) { x.DateDebut = ADateDebut; });
  });
  return {};
}

TRef<core::IResultat> TServiceRelationClasseEleve::ModifierDateDebutTableau(const TNumeros& ATableau,
                                                                            TDateTime ADateDebut, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierDateDebut(n, ADateDebut); });
}

TRef<core::IResultat> TServiceRelationClasseEleve::ModifierDateFin(Cardinal ANumero, TDateTime ADateFin) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](TypeRelationClasseEleve& r) { r.DateFin = ADateFin; });
  return {};
}

TRef<core::IResultat> TServiceRelationClasseEleve::ModifierDateFinTableau(const TNumeros& ATableau, TDateTime ADateFin,
                                                                          TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierDateFin(n, ADateFin); });
}

TRef<core::IResultat> TServiceRelationClasseEleve::Supprimer(Cardinal ANumero) {
  shared::EnTransaction(*this, [&] {
    auto& t = Table(FBaseXiVlq);
    const TypeRelationClasseEleve r = t.Get(ANumero);
    t.DetruireCS(ANumero);
    // Each service deletion that fails is let go by the business object.
    TBaseCouranteDuService courante(FBaseXiVlq);
    business::people::SupprimerServicesDeGroupeSansEleveDeLaClasse(r.NumeroClasse, r.NumeroEleve);
  });
  return {};
}

}  // namespace services::product
