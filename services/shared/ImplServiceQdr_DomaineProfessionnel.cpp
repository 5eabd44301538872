#include "services/shared/ImplServiceQdr_DomaineProfessionnel.h"

#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeDomaineProfessionnel;

namespace {

model::shared::TXiDomaineProfessionnel& Table(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).XiDomaineProfessionnel();
}

}  // namespace

TServiceDomaineProfessionnel::TRes TServiceDomaineProfessionnel::CreerSurModele(
    const mc::TypeDomaineProfessionnel& ADomaineProfessionnel, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeDomaineProfessionnel>(ADomaineProfessionnel));
  return {};
}

TServiceDomaineProfessionnel::TRes TServiceDomaineProfessionnel::Creer(const core::String& ALibelle,
                                                                       Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeDomaineProfessionnel& d) { d.Libelle = ALibelle; });
  return {};
}

// The table has no built-in row: no modifiability check.
TServiceDomaineProfessionnel::TRes TServiceDomaineProfessionnel::ModifierLibelle(Cardinal ANumeroDomaineProfessionnel,
                                                                                 const core::String& ALibelle) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroDomaineProfessionnel,
                  [&](TypeDomaineProfessionnel& d) { d.Libelle = ALibelle; });
  return {};
}

TServiceDomaineProfessionnel::TRes TServiceDomaineProfessionnel::Supprimer(Cardinal ANumeroDomaineProfessionnel) {
  const Cardinal n = ANumeroDomaineProfessionnel;
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(n, false);
  EnTransaction(*this, [&] {
    if (auto* b = BaseVlqDe(FBaseXiQDR))
      CascadeParArticle<mc::IServiceEntreprise>(*FListeProxies,
                                                b->XiEntreprise()->NumerosArticlesDeDomaineProfessionnelNumero(n),
                                                [](mc::IServiceEntreprise& s, Cardinal e) {
                                                  LeverSiErreur(s.ModifierDomaineProfessionnel(e, 0));
                                                });
    // A company still naming it makes the table refuse.
    table.DetruireCS(n);
  });
  return {};
}

TServiceDomaineProfessionnel::TRes TServiceDomaineProfessionnel::SupprimerTableau(
    const core::TCardinalDynArray& ATableauDomainesProfessionnel, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauDomainesProfessionnel, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
