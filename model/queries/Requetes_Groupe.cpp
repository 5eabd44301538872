#include "model/queries/Requetes_Groupe.h"

#include <algorithm>

#include "model/queries/ListeDistincte.h"

namespace model::queries {

using parcours::Chevauche;
using parcours::DepuisDateFin;
using RC = model::assessment::TypeRelationClasseEleve;
using RG = model::assessment::TypeRelationGroupeEleve;

namespace {

// The other side of a membership: for each row of A's owner over the range,
// the student's rows of the other kind that overlap the row's clipped
// period, each owner once.
template <class RA, class RB>
TCardinalDynArray Croisement(objectdb::TIndexComparaison<RA>* AIndexA, Cardinal RA::*AChampA, Cardinal ANumero,
                             objectdb::TIndexComparaison<RB>* AIndexEleveB, Cardinal RB::*AChampB,
                             TDateTime ADateDebut, TDateTime ADateFin) {
  TListeDistincte r;
  if (!AIndexA || !AIndexEleveB) return {};
  DepuisDateFin(AIndexA, AChampA, ANumero, ADateDebut, [&](const RA& ARelation, Cardinal) {
    if (!Chevauche(ARelation, ADateDebut, ADateFin)) return true;
    const TDateTime debut = std::max(ARelation.DateDebut, ADateDebut), fin = std::min(ARelation.DateFin, ADateFin);
    DepuisDateFin(AIndexEleveB, &RB::NumeroEleve, ARelation.NumeroEleve, debut, [&](const RB& AAutre, Cardinal) {
      if (Chevauche(AAutre, debut, fin)) r.Ajouter(AAutre.*AChampB);
      return true;
    });
    return true;
  });
  return r.Extraire();
}

}  // namespace

TCardinalDynArray TRequetesGroupe::NumerosClassesDuGroupeNumero(Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                                                TDateTime ADateFin) {
  if (!FTableRelationGroupeEleve || !FTableRelationClasseEleve) return {};
  return Croisement(FTableRelationGroupeEleve->IndexParGroupeDateFinEtEleve(), &RG::NumeroGroupe, ANumeroGroupe,
                    FTableRelationClasseEleve->IndexParEleveDateFinEtClasse(), &RC::NumeroClasse, ADateDebut, ADateFin);
}

TCardinalDynArray TRequetesGroupe::NumerosClassesDuGroupeNumero(Cardinal ANumeroGroupe) {
  return NumerosClassesDuGroupeNumero(ANumeroGroupe, PremiereDate(), DerniereDate());
}

TCardinalDynArray TRequetesGroupe::NumerosGroupesDeClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                                TDateTime ADateFin) {
  if (!FTableRelationGroupeEleve || !FTableRelationClasseEleve) return {};
  return Croisement(FTableRelationClasseEleve->IndexParClasseDateFinEtEleve(), &RC::NumeroClasse, ANumeroClasse,
                    FTableRelationGroupeEleve->IndexParEleveDateFinEtGroupe(), &RG::NumeroGroupe, ADateDebut, ADateFin);
}

TCardinalDynArray TRequetesGroupe::NumerosGroupesDeClasseNumero(Cardinal ANumeroClasse) {
  return NumerosGroupesDeClasseNumero(ANumeroClasse, PremiereDate(), DerniereDate());
}

bool TRequetesGroupe::EstUnGroupeDeLaClasse(Cardinal ANumeroGroupe, Cardinal ANumeroClasse) {
  if (ANumeroGroupe == 0 || ANumeroClasse == 0) return false;
  const TCardinalDynArray classes = NumerosClassesDuGroupeNumero(ANumeroGroupe);
  return std::find(classes.begin(), classes.end(), ANumeroClasse) != classes.end();
}

TypeEnsembleGenreNotation TRequetesGroupe::EnsembleGenreNotationDuGroupe(Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                                                         TDateTime ADateFin) {
  TypeEnsembleGenreNotation r;
  if (!FTableClasse) return r;
  for (Cardinal c : NumerosClassesDuGroupeNumero(ANumeroGroupe, ADateDebut, ADateFin))
    if (FTableClasse->Existe(c)) r.Inclure(FTableClasse->GetGenreNotation(c));
  return r;
}

TypeGenreNotation TRequetesGroupe::GenreNotationCalculee(Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                                         TDateTime ADateFin) {
  const TypeEnsembleGenreNotation genres = EnsembleGenreNotationDuGroupe(ANumeroGroupe, ADateDebut, ADateFin);
  if (genres.EstVide()) return TypeGenreNotation::Aucun;
  if (genres.Contient(TypeGenreNotation::Multiple) || genres.Nombre() > 1) return TypeGenreNotation::Multiple;
  for (int g = 0; g <= 4; ++g)
    if (genres.Contient(static_cast<TypeGenreNotation>(g))) return static_cast<TypeGenreNotation>(g);
  return TypeGenreNotation::Aucun;
}

TypeGenreNotation TRequetesGroupe::GenreNotationCalculee(Cardinal ANumeroGroupe) {
  return GenreNotationCalculee(ANumeroGroupe, PremiereDate(), DerniereDate());
}

TCardinalDynArray TRequetesGroupe::EquipePedagogiqueDuGroupe(Cardinal ANumeroGroupe) {
  TListeDistincte r;
  if (ANumeroGroupe == 0) return {};
  if (FXiService && FRequetesServices)
    for (Cardinal s : FXiService->NumerosArticlesDeGroupeNumero(ANumeroGroupe, false))
      r.AjouterValeurs(FRequetesServices->NumerosProfesseurDeService(s, true));
  if (FXiCours && FXiRelationCoursRessource)
    for (Cardinal c : FXiCours->NumerosArticlesDeGroupeNumero(ANumeroGroupe))
      r.AjouterValeurs(FXiRelationCoursRessource->NumerosProfesseursDeCoursNumero(c));
  return r.Extraire();
}

}  // namespace model::queries
