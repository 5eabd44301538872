#include "services/product/ImplServiceVlq_SymptomeMedical.h"

#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {
sl::TXiSymptomeMedical& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiSymptomeMedical(); }
}  // namespace

TServiceSymptomeMedical::TResultat TServiceSymptomeMedical::CreerSurModele(const mc::TypeSymptomeMedical& ASymptomeMedical,
                                                                           Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeSymptomeMedical>(ASymptomeMedical));
  return {};
}

TServiceSymptomeMedical::TResultat TServiceSymptomeMedical::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeSymptomeMedical& s) { s.Libelle = ALibelle; });
  return {};
}

TServiceSymptomeMedical::TResultat TServiceSymptomeMedical::ModifierLibelle(Cardinal ANumeroSymptomeMedical,
                                                                            const core::String& ALibelle) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroSymptomeMedical,
                                    [&](sl::TypeSymptomeMedical& s) { s.Libelle = ALibelle; });
  return {};
}

TServiceSymptomeMedical::TResultat TServiceSymptomeMedical::Supprimer(Cardinal ANumeroSymptomeMedical) {
  shared::SupprimerArticle(*this, Table(FBaseXiVlq), ANumeroSymptomeMedical, [&] {
    shared::CascadeParArticle<mc::IServicePassageInfirmerie>(
        *FListeProxies, BaseVlq(FBaseXiVlq).XiPassageInfirmerie()->NumerosArticlesDeSymptomeMedicalNumero(ANumeroSymptomeMedical),
        [](mc::IServicePassageInfirmerie& s, Cardinal n) { core::LeverSiErreur(s.ModifierSymptomeMedical(n, 0)); });
  });
  return {};
}

TServiceSymptomeMedical::TResultat TServiceSymptomeMedical::SupprimerTableau(
    const core::TCardinalDynArray& ATableauSymptomesMedicals, TOption AOption) {
  return shared::OperationTableau(shared::TypeResultatTableau::Suppression, &Table(FBaseXiVlq),
                                  ATableauSymptomesMedicals, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
