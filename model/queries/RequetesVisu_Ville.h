#pragma once
// Towns as pages and lists show them, with their department's code in its
// display form ("075" shows as "75"). Holds the tables, owns nothing.
#include "model/queries/RequetesVisu_Individu.h"
#include "model/shared/TableQdr_Ville.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

class TRequetesVisuVille : public objectdb::TRequetesXi {
 public:
  TRequetesVisuVille(model::shared::TXiVille* ATableVille, model::shared::TXiDepartement* ATableDepartement)
      : FTableVille(ATableVille), FTableDepartement(ATableDepartement) {}

  // Each empty for a missing town.
  String StrLibelleDeVille(Cardinal ANumero) const;
  // The stored code; empty too when the department is missing.
  String StrCodeDepartementDeVille(Cardinal ANumero) const;
  // "label (code)", the code in its display form; the label alone when the
  // town's department is missing.
  String StrLibelleVilleEtCodeDepartement(Cardinal ANumero) const;
  // Appends "Aucune" with 0 first when asked, then every town by label and
  // department, with or without its department code.
  void RemplirListeVilles(TListeTextesEtNumeros& AListe, bool AAvecCodeDepartement, bool AAvecAucune) const;

 private:
  model::shared::TXiVille* FTableVille;              // not owned
  model::shared::TXiDepartement* FTableDepartement;  // not owned
};

}  // namespace model::queries
