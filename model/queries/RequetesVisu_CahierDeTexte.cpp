#include "model/queries/RequetesVisu_CahierDeTexte.h"

namespace model::queries {

core::TDateTime TRequetesVisuCahierDeTexte::DateCours(Cardinal ANumeroCDT) const {
  const model::schoollife::TypeCahierDeTexte* cdt = FTableCahierDeTexte->Lire(ANumeroCDT);
  const model::assessment::TypeCours* cours = cdt ? FTableCours->Lire(cdt->NumeroCours) : nullptr;
  if (!cours) return 0;
  const core::Integer semaine = core::TMethodesDomaine::ChercherLaPremiereSemaine(cdt->Domaine);
  if (semaine <= 0) return 0;
  return FRequetesPlaces->PlaceAnnuelleEnDate(
      FRequetesPlaces->PlaceZkTEnPlaceAnnuelle(cours->Place, static_cast<Cardinal>(semaine)));
}

String TRequetesVisuCahierDeTexte::StrVisaNomPersonnel(Cardinal ANumeroCDT) const {
  const model::schoollife::TypeCahierDeTexte* cdt = FTableCahierDeTexte->Lire(ANumeroCDT);
  if (!cdt) return {};
  return FRequeteVisuPersonnel->StrNomEtPrenomPersonnelNumero(cdt->NumeroPersonnel, TypeModeNomEtPrenom::MNP_Civ_Nom,
                                                              false);
}

}  // namespace model::queries
