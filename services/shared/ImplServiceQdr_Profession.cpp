#include "services/shared/ImplServiceQdr_Profession.h"

#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_ResponsableGEP.h"

namespace services::shared {

using model::shared::TypeProfession;

TServiceProfession::TRes TServiceProfession::CreerSurModele(const mc::TypeProfession& AProfession,
                                                            Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<TypeProfession>(AProfession));
  return {};
}

TServiceProfession::TRes TServiceProfession::Creer(const String& ALibelleLong, const String& ACodeSconet,
                                                   Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](TypeProfession& p) {
    p.LibelleLong = ALibelleLong;
    p.CodeSconet = ACodeSconet;
  });
  return {};
}

TServiceProfession::TRes TServiceProfession::ModifierLibelleLong(Cardinal ANumeroProfession,
                                                                 const String& ALibelleLong) {
  ModifierArticle(Table(), ANumeroProfession, [&](TypeProfession& p) { p.LibelleLong = ALibelleLong; });
  return {};
}

TServiceProfession::TRes TServiceProfession::ModifierLibelleCourt(Cardinal ANumeroProfession,
                                                                  const String& ALibelleCourt) {
  ModifierArticle(Table(), ANumeroProfession, [&](TypeProfession& p) { p.LibelleCourt = ALibelleCourt; });
  return {};
}

TServiceProfession::TRes TServiceProfession::ModifierCodeSconet(Cardinal ANumeroProfession, const String& ACodeSconet) {
  ModifierArticle(Table(), ANumeroProfession, [&](TypeProfession& p) { p.CodeSconet = ACodeSconet; });
  return {};
}

TServiceProfession::TRes TServiceProfession::Supprimer(Cardinal ANumeroProfession) {
  const Cardinal n = ANumeroProfession;
  auto& b = BaseQdr(FBaseXiQDR);
  SupprimerReferenceResponsables(
      *this, *FListeProxies, Table(), n, b.XiRelationProfessionSituation()->NumerosArticlesDeProfessionNumero(n),
      b.XiResponsable()->NumerosArticlesDeProfessionNumero(n), b.XiResponsableGEP()->NumerosArticlesDeProfessionNumero(n),
      &mc::IServiceResponsable::ModifierProfessionTableau, &IServiceResponsableGEP::ModifierProfessionTableau);
  return {};
}

}  // namespace services::shared
