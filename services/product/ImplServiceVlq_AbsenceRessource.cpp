#include "services/product/ImplServiceVlq_AbsenceRessource.h"

#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {

sl::TXiAbsenceRessource& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiAbsenceRessource(); }

}  // namespace

TServiceAbsenceRessource::TResultat TServiceAbsenceRessource::CreerSurModele(
    const mc::TypeAbsenceRessource& AAbsenceRessource, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeAbsenceRessource>(AAbsenceRessource));
  return {};
}

TServiceAbsenceRessource::TResultat TServiceAbsenceRessource::Modifier(
    Cardinal ANumeroAbsenceRessource, const mc::TypeAbsenceRessource& AAbsenceRessource) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroAbsenceRessource,
                                 LigneDe<sl::TypeAbsenceRessource>(AAbsenceRessource));
  return {};
}

TServiceAbsenceRessource::TResultat TServiceAbsenceRessource::ModifierPlaceFin(Cardinal ANumeroAbsenceRessource,
                                                                               Cardinal APlaceFin) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceRessource,
                          [&](sl::TypeAbsenceRessource& a) { a.PlaceFin = APlaceFin; });
  return {};
}

TServiceAbsenceRessource::TResultat TServiceAbsenceRessource::Supprimer(Cardinal ANumeroAbsenceRessource) {
  sl::TXiAbsenceRessource& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroAbsenceRessource, false);
  shared::SupprimerArticle(*this, t, ANumeroAbsenceRessource, [&] {
    // A cancellation names the absence that caused it by its number.
    shared::Cascade<mc::IServiceAnnulationCours>(
        *FListeProxies,
        BaseVlq(FBaseXiVlq).XiAnnulationCours()->NumerosArticlesDeCauseAnnulationNumero(
            static_cast<core::Integer>(ANumeroAbsenceRessource)),
        shared::kSupprimerTableau);
  });
  return {};
}

TServiceAbsenceRessource::TResultat TServiceAbsenceRessource::SupprimerTableau(
    const TNumeros& ATableauAbsencesRessource, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauAbsencesRessource, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
