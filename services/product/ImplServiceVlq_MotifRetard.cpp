#include "services/product/ImplServiceVlq_MotifRetard.h"

#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "services/product/ImplServiceVlq_MotifAbsenceEleve.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;
using shared::CascadeParArticle;

namespace {
sl::TXiMotifRetard& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiMotifRetard(); }
}  // namespace

TServiceMotifRetard::TResultat TServiceMotifRetard::CreerSurModele(const mc::TypeMotifRetard& AMotifRetard,
                                                                   Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeMotifRetard>(AMotifRetard));
  return {};
}

TServiceMotifRetard::TResultat TServiceMotifRetard::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeMotifRetard& m) { m.Libelle = ALibelle; });
  return {};
}

TServiceMotifRetard::TResultat TServiceMotifRetard::Modifier(Cardinal ANumeroMotifRetard,
                                                             const mc::TypeMotifRetard& AMotifRetard) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroMotifRetard, LigneDe<sl::TypeMotifRetard>(AMotifRetard));
  return {};
}

TServiceMotifRetard::TResultat TServiceMotifRetard::ModifierLettreType(Cardinal ANumeroMotifRetard,
                                                                       Cardinal ANumeroLettreType) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroMotifRetard,
                          [&](sl::TypeMotifRetard& m) { m.NumeroLettreType = ANumeroLettreType; });
  return {};
}

TServiceMotifRetard::TResultat TServiceMotifRetard::ModifierSMSType(Cardinal ANumeroMotifRetard,
                                                                    Cardinal ANumeroSMSType) {
  BaseVlq(FBaseXiVlq).XiSMSType()->VerifierReference(ANumeroSMSType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroMotifRetard,
                          [&](sl::TypeMotifRetard& m) { m.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TServiceMotifRetard::TResultat TServiceMotifRetard::ModifierDispense(Cardinal ANumeroMotifRetard, bool ADispense) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroMotifRetard,
                                    [&](sl::TypeMotifRetard& m) { m.Dispense = ADispense; });
  return {};
}

TServiceMotifRetard::TResultat TServiceMotifRetard::Supprimer(Cardinal ANumeroMotifRetard) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  const Cardinal motif = ANumeroMotifRetard;
  Table(FBaseXiVlq).VerifierReference(motif, false);
  shared::EnTransaction(*this, [&] {
    CascadeParArticle<mc::IServiceRetard>(*FListeProxies, b.XiRetard()->NumerosArticlesDeMotifNumero(motif),
                                          [&](mc::IServiceRetard& s, Cardinal n) {
                                            sl::TypeRetard r = b.XiRetard()->Get(n);
                                            r.NumeroMotif = 0;
                                            core::LeverSiErreur(s.Modifier(n, shared::ContratDe<mc::TypeRetard>(r)));
                                          });
    RetirerMotifDesAbsencesFormatGEP(b, *FListeProxies, motif, sl::TypeGenreAbsence::T_Retard);
    Table(FBaseXiVlq).DetruireCS(motif);
  });
  return {};
}

}  // namespace services::product
