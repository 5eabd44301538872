#include "services/product/ImplServiceVlq_Lieu.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "services/product/LignesContrats.h"
#include "services/shared/ReferencesQdr.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {
sl::TXiLieu& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiLieu(); }
}  // namespace

TServiceLieu::TResultat TServiceLieu::CreerSurModele(const mc::TypeLieu& ALieu, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeLieu>(ALieu));
  return {};
}

TServiceLieu::TResultat TServiceLieu::Creer(Cardinal ANumeroDepartement, Cardinal ANumeroPays,
                                            const core::String& ALibelle, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiDepartement()->VerifierReference(ANumeroDepartement, true);
  b.XiPays()->VerifierReference(ANumeroPays, true);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeLieu& l) {
    l.NumeroDepartement = ANumeroDepartement;
    l.NumeroPays = ANumeroPays;
    l.Libelle = ALibelle;
  });
  return {};
}

TServiceLieu::TResultat TServiceLieu::Modifier(Cardinal ANumeroLieu, const mc::TypeLieu& ALieu) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroLieu, LigneDe<sl::TypeLieu>(ALieu));
  return {};
}

TServiceLieu::TResultat TServiceLieu::ModifierNumeroDepartement(Cardinal ANumeroLieu, Cardinal ANumeroDepartement) {
  BaseVlq(FBaseXiVlq).XiDepartement()->VerifierReference(ANumeroDepartement, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroLieu,
                          [&](sl::TypeLieu& l) { l.NumeroDepartement = ANumeroDepartement; });
  return {};
}

TServiceLieu::TResultat TServiceLieu::ModifierNumeroPays(Cardinal ANumeroLieu, Cardinal ANumeroPays) {
  BaseVlq(FBaseXiVlq).XiPays()->VerifierReference(ANumeroPays, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroLieu, [&](sl::TypeLieu& l) { l.NumeroPays = ANumeroPays; });
  return {};
}

TServiceLieu::TResultat TServiceLieu::ModifierLibelle(Cardinal ANumeroLieu, const core::String& ALibelle) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroLieu, [&](sl::TypeLieu& l) { l.Libelle = ALibelle; });
  return {};
}

TServiceLieu::TResultat TServiceLieu::ModifierCodeCommuneInsee(Cardinal ANumeroLieu,
                                                               const core::String& ACodeCommuneInsee) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroLieu,
                          [&](sl::TypeLieu& l) { l.CodeCommuneInsee = ACodeCommuneInsee; });
  return {};
}

// The students go through their service's array change, cancelled on the
// first refusal, which undoes the whole deletion.
TServiceLieu::TResultat TServiceLieu::Supprimer(Cardinal ANumeroLieu) {
  const Cardinal n = ANumeroLieu;
  shared::SupprimerArticle(*this, Table(FBaseXiVlq), n, [&] {
    shared::DetacherTableau<mc::IServiceEleve>(*FListeProxies,
                                               BaseVlq(FBaseXiVlq).XiEleve()->NumerosArticlesDeLieuNaissanceNumero(n),
                                               &mc::IServiceEleve::ModifierLieuNaissanceTableau);
  });
  return {};
}

}  // namespace services::product
