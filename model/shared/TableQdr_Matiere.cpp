#include "model/shared/TableQdr_Matiere.h"

namespace model::shared {

void TXiMatiere::InitialiserArticle(TypeMatiere& AMatiere) {
  ViderArticle(AMatiere);
  AMatiere.CouleurMatiere = 0xC0C0C0;
  AMatiere.ValeurTriMatiere = static_cast<Integer>(0x80000001u);
  AMatiere.EffectifParGroupe = FParametresPrevisionnel ? FParametresPrevisionnel->NombreElevesParGroupeParDefaut() : 0;
}

TypeOrigineCreationMetaMatiere TXiMatiere::OrigineMeta(Cardinal ANumero) const {
  const Cardinal meta = GetNumeroMetaMatiere(ANumero);
  return meta && FTableMetaMatiere ? FTableMetaMatiere->OrigineCreation(meta)
                                   : TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeMatiere);
