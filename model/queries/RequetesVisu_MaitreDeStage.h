#pragma once
// An internship tutor as letters, lists, pages and messages show him: the
// tutor side of the recipient interface. A missing tutor gives the empty
// text. Holds the table and the civilities' display object, owns neither.
#include "model/queries/RequetesVisu_Individu.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"

namespace model::queries {

class TRequetesVisuMaitreDeStage
    : public TRequetesVisuIndividu<model::schoollife::TXiMaitreDeStage, &model::schoollife::TypeMaitreDeStage::Prenoms> {
 public:
  using TypeMaitreDeStage = model::schoollife::TypeMaitreDeStage;
  using TRequetesVisuIndividu::TRequetesVisuIndividu;

  // With AAvecEspaces a number of at most ten characters is shown in pairs
  // separated by blanks, a longer one trimmed.
  String StrTelFixe(Cardinal ANumero, bool AAvecEspaces) const;
  String StrTelFixe(const TypeMaitreDeStage& AArticle, bool AAvecEspaces) const;
  String StrTelPortable(Cardinal ANumero, bool AAvecEspaces) const;
  String StrTelPortable(const TypeMaitreDeStage& AArticle, bool AAvecEspaces) const;
  // The address trimmed of blanks at both ends.
  String StrEmail(Cardinal ANumero) const;

 private:
  const TypeMaitreDeStage* Ligne(Cardinal ANumero) const { return ANumero ? FTable->Lire(ANumero) : nullptr; }
};

}  // namespace model::queries
