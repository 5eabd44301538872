#include "services/product/ImplServiceVlq_TelephoneEleve.h"

#include "model/assessment/TableVlq_TelephoneEleve.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;

namespace {
as::TXiTelephoneEleve& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiTelephoneEleve(); }

template <class F>
[[nodiscard]] core::TRef<core::IResultat> Changer(objectdb::TBaseXi* ABase, Cardinal ANumero, F&& AChanger) {
  shared::ModifierArticle(Table(ABase), ANumero, std::forward<F>(AChanger));
  return {};
}
}  // namespace

TServiceTelephoneEleve::TResultat TServiceTelephoneEleve::CreerSurModele(const mc::TypeTelephoneEleve& ATelephoneEleve,
                                                                         Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<as::TypeTelephoneEleve>(ATelephoneEleve));
  return {};
}

TServiceTelephoneEleve::TResultat TServiceTelephoneEleve::Creer(Cardinal ANumeroEleve, Cardinal AOrdre,
                                                                const core::String& ANom,
                                                                const core::String& ATelephoneDomicile,
                                                                const core::String& ATelephoneBureau,
                                                                const core::String& ATelephonePortable,
                                                                Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiEleve()->VerifierReference(ANumeroEleve, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeTelephoneEleve& t) {
    t.NumeroEleve = ANumeroEleve;
    t.Ordre = AOrdre;
    t.Nom = ANom;
    t.TelephoneDomicile = ATelephoneDomicile;
    t.TelephoneBureau = ATelephoneBureau;
    t.TelephonePortable = ATelephonePortable;
  });
  return {};
}

TServiceTelephoneEleve::TResultat TServiceTelephoneEleve::Modifier(Cardinal ANumeroTelephoneEleve,
                                                                   const mc::TypeTelephoneEleve& ATelephoneEleve) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroTelephoneEleve,
                                 LigneDe<as::TypeTelephoneEleve>(ATelephoneEleve));
  return {};
}

TServiceTelephoneEleve::TResultat TServiceTelephoneEleve::ModifierNom(Cardinal ANumeroTelephoneEleve,
                                                                      const core::String& ANom) {
  return Changer(FBaseXiVlq, ANumeroTelephoneEleve, [&](as::TypeTelephoneEleve& t) { t.Nom = ANom; });
}
TServiceTelephoneEleve::TResultat TServiceTelephoneEleve::ModifierNoDomicile(Cardinal ANumeroTelephoneEleve,
                                                                             const core::String& ATelephoneDomicile) {
  return Changer(FBaseXiVlq, ANumeroTelephoneEleve,
                 [&](as::TypeTelephoneEleve& t) { t.TelephoneDomicile = ATelephoneDomicile; });
}
TServiceTelephoneEleve::TResultat TServiceTelephoneEleve::ModifierNoBureau(Cardinal ANumeroTelephoneEleve,
                                                                           const core::String& ATelephoneBureau) {
  return Changer(FBaseXiVlq, ANumeroTelephoneEleve,
                 [&](as::TypeTelephoneEleve& t) { t.TelephoneBureau = ATelephoneBureau; });
}
TServiceTelephoneEleve::TResultat TServiceTelephoneEleve::ModifierAutorisationSMSDomicile(Cardinal ANumeroTelephoneEleve,
                                                                                          bool ASMSDomicileAutorise) {
  return Changer(FBaseXiVlq, ANumeroTelephoneEleve,
                 [&](as::TypeTelephoneEleve& t) { t.SMSDomicileAutorise = ASMSDomicileAutorise; });
}
TServiceTelephoneEleve::TResultat TServiceTelephoneEleve::ModifierAutorisationSMSBureau(Cardinal ANumeroTelephoneEleve,
                                                                                        bool ASMSBureauAutorise) {
  return Changer(FBaseXiVlq, ANumeroTelephoneEleve,
                 [&](as::TypeTelephoneEleve& t) { t.SMSBureauAutorise = ASMSBureauAutorise; });
}

TServiceTelephoneEleve::TResultat TServiceTelephoneEleve::Supprimer(Cardinal ANumeroTelephoneEleve) {
  as::TXiTelephoneEleve& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroTelephoneEleve, false);
  t.DetruireCS(ANumeroTelephoneEleve);
  return {};
}

}  // namespace services::product
