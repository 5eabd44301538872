#include "services/shared/ImplServiceQdr_LienParente.h"

#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/shared/TableQdr_LienParente.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeLienParente;

namespace {

model::shared::TXiLienParente& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiLienParente(); }

}  // namespace

void TServiceLienParente::CreerSurModele(const mc::TypeLienParente& ALienParente, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeLienParente>(ALienParente));
}

void TServiceLienParente::Creer(const core::String& ALibelleLong, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeLienParente& x) { x.LibelleLong = ALibelleLong; });
}

void TServiceLienParente::ModifierLibelleLong(Cardinal ANumeroLienParente, const core::String& ALibelleLong) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroLienParente, [&](TypeLienParente& x) { x.LibelleLong = ALibelleLong; });
}

void TServiceLienParente::ModifierLibelleCourt(Cardinal ANumeroLienParente, const core::String& ALibelleCourt) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroLienParente, [&](TypeLienParente& x) { x.LibelleCourt = ALibelleCourt; });
}

void TServiceLienParente::ModifierCodeSconet(Cardinal ANumeroLienParente, const core::String& ACodeSconet) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroLienParente, [&](TypeLienParente& x) { x.CodeSconet = ACodeSconet; });
}

void TServiceLienParente::Supprimer(Cardinal ANumeroLienParente) {
  const Cardinal n = ANumeroLienParente;
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(n, false);
  EnTransaction(*this, [&] {
    if (auto* vlq = BaseVlqDe(FBaseXiQDR))
      DetacherTableau<mc::IServiceRelationEleveResponsable>(
          *FListeProxies, vlq->XiRelationEleveResponsable()->NumerosArticlesDeLienParenteNumero(n),
          &mc::IServiceRelationEleveResponsable::ModifierLienParenteTableau);
    table.DetruireCS(n);
  });
}

}  // namespace services::shared
