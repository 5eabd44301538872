#include "model/queries/RequetesVisu_Stage.h"

namespace model::queries {

String TRequetesVisuStage::StrFonctionEntreprise(Cardinal ANumeroFonctionEntreprise) const {
  const model::shared::TypeFonctionEntreprise* f =
      ANumeroFonctionEntreprise ? FXiFonctionEntreprise->Lire(ANumeroFonctionEntreprise) : nullptr;
  return f ? f->Nom.TexteSansControle() : String();
}

String TRequetesVisuStage::StrFonctionResponsableEntreprise(Cardinal ANumeroEntreprise) const {
  const model::schoollife::TypeEntreprise* e = ANumeroEntreprise ? FXiEntreprise->Lire(ANumeroEntreprise) : nullptr;
  return e ? StrFonctionEntreprise(e->NumeroFonctionResponsable) : String();
}

String TRequetesVisuStage::StrFonctionEntrepriseMaitreDeStage(Cardinal ANumeroMaitreDeStage) const {
  const model::schoollife::TypeMaitreDeStage* m =
      ANumeroMaitreDeStage ? FXiMaitreDeStage->Lire(ANumeroMaitreDeStage) : nullptr;
  return m ? StrFonctionEntreprise(m->NumeroFonctionEntreprise) : String();
}

}  // namespace model::queries
