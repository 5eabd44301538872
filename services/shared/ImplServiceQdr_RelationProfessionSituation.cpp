#include "services/shared/ImplServiceQdr_RelationProfessionSituation.h"

namespace services::shared {

TServiceRelationProfessionSituation::TRes TServiceRelationProfessionSituation::Creer(Cardinal ANumeroSituation,
                                                                                     Cardinal ANumeroProfession,
                                                                                     Cardinal& ANumeroCree) {
  auto& b = BaseQdr(FBaseXiQDR);
  b.XiSituation()->VerifierReference(ANumeroSituation, false);
  b.XiProfession()->VerifierReference(ANumeroProfession, false);
  ANumeroCree = CreerArticle(Table(), [&](model::shared::TypeRelationProfessionSituation& r) {
    r.NumeroSituation = ANumeroSituation;
    r.NumeroProfession = ANumeroProfession;
  });
  return {};
}

TServiceRelationProfessionSituation::TRes TServiceRelationProfessionSituation::Supprimer(
    Cardinal ANumeroRelationProfessionSituation) {
  Table().VerifierReference(ANumeroRelationProfessionSituation, false);
  Table().DetruireCS(ANumeroRelationProfessionSituation);
  return {};
}

TServiceRelationProfessionSituation::TRes TServiceRelationProfessionSituation::SupprimerTableau(
    const core::TCardinalDynArray& ATableauRelations, objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ATableauRelations, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
