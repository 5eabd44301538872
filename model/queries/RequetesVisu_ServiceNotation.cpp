#include "model/queries/RequetesVisu_ServiceNotation.h"

#include "model/queries/Requetes_ServiceNotation.h"

namespace model::queries {

String TRequetesVisuServiceNotation::StrMatiere(Cardinal ANumeroService) const {
  const model::assessment::TypeService* s = ANumeroService ? FXiService->Lire(ANumeroService) : nullptr;
  if (!s) return {};
  String r;
  if (s->GenreService == model::assessment::TypeGenreService::GS_Matiere) {
    if (const model::shared::TypeMatiere* m = FXiMatiere->Lire(s->NumeroMatiere)) r = m->Libelle;
  } else if (const model::assessment::TypeSousMatiere* m = FXiSousMatiere->Lire(s->NumeroMatiere)) {
    r = m->Libelle.TexteSansControle();
  }
  return model::shared::Rogner(r);
}

String TRequetesVisuServiceNotation::StrProfesseurs(Cardinal ANumeroService, bool AAvecProfesseurResponsable,
                                                    TypeModeNomEtPrenom AModeNomEtPrenom,
                                                    StringView ASeparateur) const {
  return FRequetesVisuProfesseur->StrNomsEtPrenoms(
      FRequetesServiceNotation->NumerosProfesseurDeService(ANumeroService, AAvecProfesseurResponsable),
      AModeNomEtPrenom, ASeparateur, false);
}

String TRequetesVisuServiceNotation::StrInfosMatiereEtProfesseur(Cardinal ANumeroService, StringView ASeparateur,
                                                                 TypeModeNomEtPrenom ATypeNomPrenom) const {
  String r = StrMatiere(ANumeroService);
  (r += ASeparateur) += StrProfesseurs(ANumeroService, true, ATypeNomPrenom, u"/");
  return model::shared::Rogner(r);
}

}  // namespace model::queries
