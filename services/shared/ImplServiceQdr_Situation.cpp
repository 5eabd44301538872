#include "services/shared/ImplServiceQdr_Situation.h"

#include "model/shared/TableQdr_Responsable.h"

namespace services::shared {

using model::shared::TypeSituation;

void TServiceSituation::CreerSurModele(const mc::TypeSituation& ASituation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<TypeSituation>(ASituation));
}

void TServiceSituation::Creer(const String& ALibelleLong, const String& ALibelleCourt, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](TypeSituation& s) {
    s.LibelleLong = ALibelleLong;
    s.LibelleCourt = ALibelleCourt;
  });
}

void TServiceSituation::ModifierLibelleLong(Cardinal ANumeroSituation, const String& ALibelleLong) {
  ModifierArticle(Table(), ANumeroSituation, [&](TypeSituation& s) { s.LibelleLong = ALibelleLong; });
}

void TServiceSituation::ModifierLibelleCourt(Cardinal ANumeroSituation, const String& ALibelleCourt) {
  ModifierArticle(Table(), ANumeroSituation, [&](TypeSituation& s) { s.LibelleCourt = ALibelleCourt; });
}

void TServiceSituation::ModifierCodeSconet(Cardinal ANumeroSituation, const String& ACodeSconet) {
  ModifierArticle(Table(), ANumeroSituation, [&](TypeSituation& s) { s.CodeSconet = ACodeSconet; });
}

void TServiceSituation::Supprimer(Cardinal ANumeroSituation) {
  const Cardinal n = ANumeroSituation;
  auto& b = BaseQdr(FBaseXiQDR);
  SupprimerReferenceResponsables(
      *this, *FListeProxies, Table(), n, b.XiRelationProfessionSituation()->NumerosArticlesDeSituationNumero(n),
      b.XiResponsable()->NumerosArticlesDeSituationNumero(n), b.XiResponsableGEP()->NumerosArticlesDeSituationNumero(n),
      &mc::IServiceResponsable::ModifierSituationTableau, &IServiceResponsableGEP::ModifierSituationTableau);
}

}  // namespace services::shared
