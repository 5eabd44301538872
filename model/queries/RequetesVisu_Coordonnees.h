#pragma once
// Contact fields as pages show them: the town, country and department of a
// contact row, its e-mail, and its telephones grouped by pairs
// ("01 23 45 67 89"). Each answers the empty text for a missing row. Holds
// the tables and display objects it reads, owns none.
#include "model/queries/RequetesVisu_Pays.h"
#include "model/queries/RequetesVisu_Ville.h"
#include "model/shared/TableQdr_Coordonnees.h"

namespace model::queries {

enum class TypeFormatTelephone : core::Byte { TFTP_Brute, TFTP_Formatte, TFTP_FormatteAvecIndicatif };

// Trimmed, then, for a number of at most 10 characters as given, its five
// pairs joined by single blanks (a short number keeps the blanks of its
// missing pairs); a longer number trimmed and ungrouped.
String TelephoneGroupeParPaires(StringView ANumero);

class TRequetesVisuCoordonnees : public objectdb::TRequetesXi {
 public:
  TRequetesVisuCoordonnees(model::shared::TXiCoordonnees* ATableCoordonnees,
                           model::shared::TXiDepartement* ATableDepartement, TRequetesVisuPays* ARequetesVisuPays,
                           TRequetesVisuVille* ARequetesVisuVille)
      : FTableCoordonnees(ATableCoordonnees),
        FTableDepartement(ATableDepartement),
        FRequetesVisuPays(ARequetesVisuPays),
        FRequetesVisuVille(ARequetesVisuVille) {}

  String StrPays(Cardinal ANumero) const;
  String StrVille(Cardinal ANumero) const;
  // The code of the contact's own department; its town's is not consulted.
  String StrDepartement(Cardinal ANumero) const;
  // Grouped when AFormatte, as stored otherwise.
  String StrTelFixe(Cardinal ANumero, bool AFormatte) const;
  // As stored, grouped, or grouped after "(prefix) " when the trimmed prefix
  // is not empty; empty whatever the prefix when the number groups to nothing.
  String StrTelPortable(Cardinal ANumero, TypeFormatTelephone AFormat) const;
  String StrEmail(Cardinal ANumero) const;

 private:
  model::shared::TXiCoordonnees* FTableCoordonnees;  // not owned
  model::shared::TXiDepartement* FTableDepartement;  // not owned
  TRequetesVisuPays* FRequetesVisuPays;              // not owned
  TRequetesVisuVille* FRequetesVisuVille;            // not owned
};

}  // namespace model::queries
