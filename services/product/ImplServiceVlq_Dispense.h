#pragma once
// The students' exemptions from a subject between two days. Deleting one
// first deletes, through the file-element service and in one transaction,
// the disciplinary-file elements naming it; the creations run in the
// caller's transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceDispense : public TServiceVlqDe<mc::IServiceDispense> {
 public:
  using TServiceVlqDe<mc::IServiceDispense>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeDispense& ADispense, Cardinal& ANumeroCree) override;
  // The student and the subject must exist; the comment is cut to 40
  // characters.
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal ANumeroMatiere, core::TDateTime ADateDebut, core::TDateTime ADateFin,
                                const core::String& ACommentaire, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroDispense, const mc::TypeDispense& ADispense) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroDispense) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauDispenses, TOption AOption) override;
};

}  // namespace services::product
