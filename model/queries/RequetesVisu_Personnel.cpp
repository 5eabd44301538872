#include "model/queries/RequetesVisu_Personnel.h"

namespace model::queries {

using model::shared::TypePersonnel;

String TRequetesVisuPersonnel::AvecFonction(String ANom, const TypePersonnel& APersonnel, bool AAvecFonction) const {
  if (AAvecFonction && APersonnel.NumeroFonction != 0)
    ((ANom += u" (") += FTableFonctionPersonnel->StrNom(APersonnel.NumeroFonction)) += u')';
  return ANom;
}

String TRequetesVisuPersonnel::StrNomEtPrenomPersonnelNumero(Cardinal ANumero, TypeModeNomEtPrenom AMode,
                                                             bool AAvecFonction) {
  const TypePersonnel* p = FTable->Lire(ANumero);
  return p ? AvecFonction(StrNomEtPrenom(*p, AMode), *p, AAvecFonction) : String();
}

String TRequetesVisuPersonnel::StrFonctionPersonnelNumero(Cardinal ANumero) const {
  const TypePersonnel* p = FTable->Lire(ANumero);
  return p ? FTableFonctionPersonnel->StrNom(p->NumeroFonction) : String();
}

String TRequetesVisuPersonnel::StrNomEtPrenomPersonnelCourant(TypeModeNomEtPrenom AMode, bool AAvecFonction) const {
  return AvecFonction(StrNomEtPrenom(Courant(), AMode), Courant(), AAvecFonction);
}

}  // namespace model::queries
