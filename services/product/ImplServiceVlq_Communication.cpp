#include "services/product/ImplServiceVlq_Communication.h"

#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;
using shared::Cascade;
using shared::kSupprimerTableau;

namespace {

sl::TXiCommunication& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiCommunication(); }

}  // namespace

TServiceCommunication::TResultat TServiceCommunication::Creer(const mc::TypeCommunication& ACommunication,
                                                              Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeCommunication>(ACommunication));
  return {};
}

TServiceCommunication::TResultat TServiceCommunication::Modifier(Cardinal ANumeroCommunication,
                                                                 const mc::TypeCommunication& ACommunication) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroCommunication,
                                 LigneDe<sl::TypeCommunication>(ACommunication));
  return {};
}

TServiceCommunication::TResultat TServiceCommunication::ModifierLettreEnvoyee(Cardinal ANumeroCommunication,
                                                                              Cardinal ANumeroLettreEnvoyee) {
  BaseVlq(FBaseXiVlq).XiLettreEnvoyee()->VerifierReference(ANumeroLettreEnvoyee, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroCommunication,
                          [&](sl::TypeCommunication& c) { c.NumeroLettreEnvoyee = ANumeroLettreEnvoyee; });
  return {};
}

TServiceCommunication::TResultat TServiceCommunication::ModifierSMSType(Cardinal ANumeroCommunication,
                                                                        Cardinal ANumeroSMSType) {
  BaseVlq(FBaseXiVlq).XiSMSType()->VerifierReference(ANumeroSMSType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroCommunication,
                          [&](sl::TypeCommunication& c) { c.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TServiceCommunication::TResultat TServiceCommunication::ModifierPersonnel(Cardinal ANumeroCommunication,
                                                                          Cardinal ANumeroPersonnel) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroCommunication,
                                    [&](sl::TypeCommunication& c) { c.NumeroPersonnel = ANumeroPersonnel; });
  return {};
}

TServiceCommunication::TResultat TServiceCommunication::Supprimer(Cardinal ANumeroCommunication) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    Table(FBaseXiVlq).VerifierReference(ANumeroCommunication, false);
    Cascade<mc::IServiceElementDossier>(
        *FListeProxies,
        b.XiElementDossier()->NumerosArticlesDElementNumeroEtGenre(ANumeroCommunication,
                                                                   sl::TypeGenreElementDossier::GE_Communication),
        kSupprimerTableau);
    Table(FBaseXiVlq).DetruireCS(ANumeroCommunication);
  });
  return {};
}

TServiceCommunication::TResultat TServiceCommunication::SupprimerTableau(const TNumeros& ATableauCommunications,
                                                                         TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauCommunications, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

TServiceCommunication::TResultat TServiceCommunication::SupprimerToutes(TOption AOption) {
  return shared::SupprimerToutes(Table(FBaseXiVlq), AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
