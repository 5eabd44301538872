#pragma once
// Establishments as pages and lists show them, with the town and the stored
// department code of their address view. Each answers the empty text for a
// missing establishment. Holds the table and query it reads, owns neither.
#include "model/queries/Requetes_Etablissement.h"
#include "model/shared/TableQdr_Etablissement.h"

namespace model::queries {

class TRequetesVisuEtablissement : public objectdb::TRequetesXi {
 public:
  TRequetesVisuEtablissement(model::shared::TXiEtablissement* ATableEtablissement,
                             TRequetesEtablissement* ARequetesEtablissement)
      : FTableEtablissement(ATableEtablissement), FRequetesEtablissement(ARequetesEtablissement) {}

  String StrNomSimple(Cardinal ANumero) const;
  // "name (code)", the name alone without a department code.
  String StrNomEtCodeDepartement(Cardinal ANumero) const;
  // "code-name (town)", without " (town)" when the town is unknown.
  String StrDepartementNomEtVille(Cardinal ANumero) const;
  // "town(code)", so "()" when both are unknown.
  String StrVilleEtDepartement(Cardinal ANumero) const;
  // ["RNE - "]["acronym "]name[" - town"]: the national code when asked,
  // and the town when asked, each only when not empty.
  String StrNomFormate(Cardinal ANumero, bool AAvecCode, bool AAvecLieu) const;

 private:
  model::shared::TXiEtablissement* FTableEtablissement;  // not owned
  TRequetesEtablissement* FRequetesEtablissement;        // not owned
};

}  // namespace model::queries
