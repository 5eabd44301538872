#pragma once
// The teachers of a national import, staged before they become teachers of
// the base. No operation checks for built-in rows (the table has none). A
// deletion goes whatever its relations flag says: a national-import row
// still naming the teacher makes it fail.
#include "services/shared/ServicesGEP.h"

namespace services::shared {

class TServiceProfesseurGEP : public TServiceMarvixDe<mc::IServiceProfesseurGEP> {
 public:
  using TServiceMarvixDe<mc::IServiceProfesseurGEP>::TServiceDe;
  ms::TXiProfesseurGEP& Table() const { return *BaseQdr(FBaseXiQDR).XiProfesseurGEP(); }

  void CreerSurModele(const mc::TypeProfesseurGEP& AProfesseurGEP, Cardinal& ANumeroCree) override;
  // 0 clears the discipline.
  void ModifierDisciplineSconet(Cardinal ANumeroProfesseurGEP, Cardinal ANumeroDiscipline) override;
  // Cut to 30 characters (the first name to 16).
  void ModifierNom(Cardinal ANumeroProfesseurGEP, const String& ANom) override;
  void ModifierPrenom(Cardinal ANumeroProfesseurGEP, const String& APrenom) override;
  void ModifierTraite(Cardinal ANumeroProfesseurGEP, bool ATraite) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTraiteTableau(const core::TCardinalDynArray& ATableauProfesseursGEP, bool ATraite,
                                                            TypeOptionOperationTableau AOption) override;
  // 0 raises: a national-import teacher belongs to an establishment.
  void ModifierEtablissementBase(Cardinal ANumeroProfesseurGEP, Cardinal ANumeroEtablissementBase) override;
  void Supprimer(Cardinal ANumeroProfesseurGEP, bool ADeleteRelationsGEP) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauProfesseursGEP,
                                                       bool ADeleteRelationsGEP, TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
