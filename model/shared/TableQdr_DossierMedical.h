#pragma once
// Students' medical files: the doctor, the consent to hospitalisation and
// the comments; the medical links refer to them by article number.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeDossierMedical {
  Cardinal Ident = 0;
  String NomMedecin;
  String TelephoneMedecin;
  bool HospitatlisationAutorise = false;
  String Commentaire;
  String CommentaireParent;
};
QUORVEL_DECRIRE_RECORD(TypeDossierMedical, Ident, NomMedecin, TelephoneMedecin, HospitatlisationAutorise, Commentaire,
                       CommentaireParent)

class TXiDossierMedical : public TXiConvention<TypeDossierMedical> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeDossierMedical);
