#pragma once
// The links between the guardians' professions and situations, and the
// deletion that a profession and a situation share: its links and its
// uses by the guardians and the staged guardians of a national import go
// through their services (each only when there are some), then the row,
// in one transaction: the first failure leaves everything as it was.
#include "model/shared/TableQdr_RelationProfessionSituation.h"
#include "services/shared/ImplServiceQdr_ResponsableGEP.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

class TServiceRelationProfessionSituation : public TServiceMarvixDe<mc::IServiceRelationProfessionSituation> {
 public:
  using TServiceMarvixDe<mc::IServiceRelationProfessionSituation>::TServiceDe;
  using TRes = TRef<core::IResultat>;
  model::shared::TXiRelationProfessionSituation& Table() const {
    return *BaseQdr(FBaseXiQDR).XiRelationProfessionSituation();
  }

  // Neither number may be 0; a pair already linked is refused by the table.
  [[nodiscard]] TRes Creer(Cardinal ANumeroSituation, Cardinal ANumeroProfession, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroRelationProfessionSituation) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauRelations,
                                      objectdb::TypeOptionOperationTableau AOption) override;
};

// ALiens, AResponsables, AResponsablesGEP: the rows naming the number;
// AVider and AViderGEP: the array operations that clear it from the
// guardians and from the staged ones.
template <class OR, class OG>
void SupprimerReferenceResponsables(const TServicesBaseTransactionnel& AService,
                                    const objectdb::TListeProxiesServicesInvocables& AListe,
                                    objectdb::TXiClientServeur_& ATable, Cardinal ANumero,
                                    const core::TCardinalDynArray& ALiens, const core::TCardinalDynArray& AResponsables,
                                    const core::TCardinalDynArray& AResponsablesGEP, OR AVider, OG AViderGEP) {
  ATable.VerifierReference(ANumero, false);
  EnTransaction(AService, [&] {
    Cascade<mc::IServiceRelationProfessionSituation>(AListe, ALiens, kSupprimerTableau);
    DetacherTableau<mc::IServiceResponsable>(AListe, AResponsables, AVider);
    DetacherTableau<IServiceResponsableGEP>(AListe, AResponsablesGEP, AViderGEP);
    ATable.DetruireCS(ANumero);
  });
}

}  // namespace services::shared
