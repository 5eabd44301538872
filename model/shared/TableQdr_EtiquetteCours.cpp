#include "model/shared/TableQdr_EtiquetteCours.h"

namespace model::shared {

String TXiEtiquetteCours::GetLibelle(Cardinal ANumeroEtiquette, TypeGenreRessource AGenrePourLibelle) const {
  const TypeEtiquetteCours* e = Lire(ANumeroEtiquette);
  if (!e || static_cast<std::size_t>(AGenrePourLibelle) >= TypeLibellesEtiquettesParGenre::kNombre) return String();
  return e->Libelles[AGenrePourLibelle];
}

String TXiEtiquetteCours::GetCodeStd(O AOrigineCreation) {
  if (AOrigineCreation == O::OCEC_Utilisateur) return String();
  return Get(NumeroArticleDOrigineCreationSaufUtilisateur(AOrigineCreation)).Code;
}

TXiEtiquetteCours::O TXiEtiquetteCours::OrigineCreationStandardDeStatutMotif(TypeStatutMotif AStatutMotif) {
  switch (AStatutMotif) {
    case TypeStatutMotif::Administratif: return O::OCEC_Pre_AbsProfMotifAdmn;
    case TypeStatutMotif::Personnel: return O::OCEC_Pre_AbsProfMotifPerso;
    case TypeStatutMotif::Accompagnateur: return O::OCEC_Pre_AbsProfMotifAcc;
    case TypeStatutMotif::AbsEleve: return O::OCEC_Pre_AbsenceClasse;
    default: return O::OCEC_Pre_ATraiter;
  }
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeEtiquetteCours);
