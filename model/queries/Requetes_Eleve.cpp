#include "model/queries/Requetes_Eleve.h"

#include <algorithm>

#include "model/queries/ListeDistincte.h"

namespace model::queries {

using model::assessment::TypeRelationClasseEleve;
using model::assessment::TypeRelationGroupeEleve;
using parcours::Chevauche;
using parcours::DepuisDateFin;
using RC = TypeRelationClasseEleve;
using RG = TypeRelationGroupeEleve;

namespace {

// The members of a class or a group: distinct, in index order.
template <class R>
TCardinalDynArray Membres(objectdb::TIndexComparaison<R>* AIndex, Cardinal R::*AChamp, Cardinal ANumero,
                          TDateTime ADateDebut, TDateTime ADateFin) {
  TListeDistincte r;
  DepuisDateFin(AIndex, AChamp, ANumero, ADateDebut, [&](const R& ARelation, Cardinal) {
    if (ARelation.NumeroEleve != 0 && Chevauche(ARelation, ADateDebut, ADateFin)) r.Ajouter(ARelation.NumeroEleve);
    return true;
  });
  return r.Extraire();
}

// A student's rows in one group, from the range's start in end-date order.
template <class F>
void RelationsDeLEleveDansLeGroupe(model::assessment::TXiRelationGroupeEleve* ATable, Cardinal ANumeroEleve,
                                   Cardinal ANumeroGroupe, TDateTime ADateDebut, F AAction) {
  if (!ATable || ANumeroEleve == 0 || ANumeroGroupe == 0) return;
  RG cle{};
  cle.NumeroEleve = ANumeroEleve;
  cle.NumeroGroupe = ANumeroGroupe;
  cle.DateFin = ADateDebut;
  auto it = ATable->IndexParEleveGroupeEtDateFin()->InitSearch(cle);
  while (it.Next()) {
    const RG& r = it.FArticle->FContenu;
    if (r.NumeroEleve != ANumeroEleve || r.NumeroGroupe != ANumeroGroupe || !AAction(r, it.FSearch.FNumero)) return;
  }
}

}  // namespace

template <class F>
bool TRequetesEleve::PremierMembre(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin, F ARetenue) {
  bool r = false;
  if (!FTableRelationClasseEleve) return r;
  DepuisDateFin(FTableRelationClasseEleve->IndexParClasseDateFinEtEleve(), &RC::NumeroClasse, ANumeroClasse,
                ADateDebut, [&](const RC& ARelation, Cardinal) {
                  r = Chevauche(ARelation, ADateDebut, ADateFin) && ARetenue(ARelation);
                  return !r;
                });
  return r;
}

// --- students of a class or a group

TCardinalDynArray TRequetesEleve::ListeDesElevesDeLaClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                                 TDateTime ADateFin) {
  if (!FTableRelationClasseEleve) return {};
  return Membres(FTableRelationClasseEleve->IndexParClasseDateFinEtEleve(), &RC::NumeroClasse, ANumeroClasse,
                 ADateDebut, ADateFin);
}

TCardinalDynArray TRequetesEleve::ListeDesElevesDeLaClasseNumero(Cardinal ANumeroClasse) {
  return ListeDesElevesDeLaClasseNumero(ANumeroClasse, PremiereDate(), DerniereDate());
}

Integer TRequetesEleve::NombreDElevesDeLaClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                      TDateTime ADateFin) {
  return static_cast<Integer>(ListeDesElevesDeLaClasseNumero(ANumeroClasse, ADateDebut, ADateFin).size());
}

TCardinalDynArray TRequetesEleve::ListeDesElevesDuGroupeNumero(Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                                               TDateTime ADateFin) {
  if (!FTableRelationGroupeEleve) return {};
  return Membres(FTableRelationGroupeEleve->IndexParGroupeDateFinEtEleve(), &RG::NumeroGroupe, ANumeroGroupe,
                 ADateDebut, ADateFin);
}

TCardinalDynArray TRequetesEleve::ListeDesElevesDuGroupeNumero(Cardinal ANumeroGroupe) {
  return ListeDesElevesDuGroupeNumero(ANumeroGroupe, PremiereDate(), DerniereDate());
}

Integer TRequetesEleve::NombreDElevesDuGroupeNumero(Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin) {
  return static_cast<Integer>(ListeDesElevesDuGroupeNumero(ANumeroGroupe, ADateDebut, ADateFin).size());
}

Integer TRequetesEleve::NombreDElevesDuGroupeNumero(Cardinal ANumeroGroupe) {
  return NombreDElevesDuGroupeNumero(ANumeroGroupe, PremiereDate(), DerniereDate());
}

// --- classes of a student

TCardinalDynArray TRequetesEleve::ListeDesClassesDeLEleveNumero(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                TDateTime ADateFin) {
  TCardinalDynArray r;
  if (!FTableRelationClasseEleve) return r;
  DepuisDateFin(FTableRelationClasseEleve->IndexParEleveDateFinEtClasse(), &RC::NumeroEleve, ANumeroEleve, ADateDebut,
                [&](const RC& ARelation, Cardinal) {
                  if (Chevauche(ARelation, ADateDebut, ADateFin)) r.push_back(ARelation.NumeroClasse);
                  return true;
                });
  return r;
}

TCardinalDynArray TRequetesEleve::ListeDesClassesDeLEleveNumero(Cardinal ANumeroEleve) {
  return ListeDesClassesDeLEleveNumero(ANumeroEleve, PremiereDate(), DerniereDate());
}

Cardinal TRequetesEleve::NumeroDerniereClasseDeLEleveNumero(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                            TDateTime ADateFin) {
  const TCardinalDynArray classes = ListeDesClassesDeLEleveNumero(ANumeroEleve, ADateDebut, ADateFin);
  return classes.empty() ? 0 : classes.back();
}

Cardinal TRequetesEleve::NumeroDerniereClasseDeLEleveNumero(Cardinal ANumeroEleve) {
  return NumeroDerniereClasseDeLEleveNumero(ANumeroEleve, PremiereDate(), DerniereDate());
}

Cardinal TRequetesEleve::NumeroPremiereClasseDeLEleveNumero(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                            TDateTime ADateFin) {
  const TCardinalDynArray classes = ListeDesClassesDeLEleveNumero(ANumeroEleve, ADateDebut, ADateFin);
  return classes.empty() ? 0 : classes.front();
}

Cardinal TRequetesEleve::NumeroPremiereClasseDeLEleveNumero(Cardinal ANumeroEleve) {
  return NumeroPremiereClasseDeLEleveNumero(ANumeroEleve, PremiereDate(), DerniereDate());
}

Cardinal TRequetesEleve::NumeroClasseDeLEleveNumeroALaDate(Cardinal ANumeroEleve, TDateTime ADate) {
  Cardinal r = 0;
  if (!FTableRelationClasseEleve) return r;
  DepuisDateFin(FTableRelationClasseEleve->IndexParEleveDateFinEtClasse(), &RC::NumeroEleve, ANumeroEleve, ADate,
                [&](const RC& ARelation, Cardinal) {
                  if (Chevauche(ARelation, ADate, ADate)) r = ARelation.NumeroClasse;
                  return false;  // only the first row ending on or after the date
                });
  return r;
}

TCardinalDynArray TRequetesEleve::ListeDesElevesDontLaDerniereClasseEst(Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                                        TDateTime ADateFin) {
  TCardinalDynArray r;
  for (Cardinal e : ListeDesElevesDeLaClasseNumero(ANumeroClasse, ADateDebut, ADateFin))
    if (NumeroDerniereClasseDeLEleveNumero(e, ADateDebut, ADateFin) == ANumeroClasse) r.push_back(e);
  return r;
}

TCardinalDynArray TRequetesEleve::ListeDesElevesDontLaDerniereClasseEst(Cardinal ANumeroClasse) {
  return ListeDesElevesDontLaDerniereClasseEst(ANumeroClasse, PremiereDate(), DerniereDate());
}

// --- groups of a student

TCardinalDynArray TRequetesEleve::ListeDesGroupesDeLEleveNumero(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                TDateTime ADateFin, bool AAvecDoublons) {
  TListeDistincte distincts;
  TCardinalDynArray tous;
  if (!FTableRelationGroupeEleve) return tous;
  DepuisDateFin(FTableRelationGroupeEleve->IndexParEleveDateFinEtGroupe(), &RG::NumeroEleve, ANumeroEleve, ADateDebut,
                [&](const RG& ARelation, Cardinal) {
                  if (!Chevauche(ARelation, ADateDebut, ADateFin)) return true;
                  if (AAvecDoublons)
                    tous.push_back(ARelation.NumeroGroupe);
                  else
                    distincts.Ajouter(ARelation.NumeroGroupe);
                  return true;
                });
  return AAvecDoublons ? tous : distincts.Extraire();
}

TCardinalDynArray TRequetesEleve::ListeDesGroupesDeLEleveNumero(Cardinal ANumeroEleve, bool AAvecDoublons) {
  return ListeDesGroupesDeLEleveNumero(ANumeroEleve, PremiereDate(), DerniereDate(), AAvecDoublons);
}

TCardinalDynArray TRequetesEleve::ListeDesGroupesDeLEleveNumero(Cardinal ANumeroEleve, TDateTime ADate) {
  return ListeDesGroupesDeLEleveNumero(ANumeroEleve, ADate, ADate, false);
}

bool TRequetesEleve::LEleveNumeroEstDansLeGroupeNumero(Cardinal ANumeroEleve, Cardinal ANumeroGroupe,
                                                       TDateTime ADateDebut, TDateTime ADateFin) {
  bool r = false;
  RelationsDeLEleveDansLeGroupe(FTableRelationGroupeEleve, ANumeroEleve, ANumeroGroupe, ADateDebut,
                                [&](const RG& ARelation, Cardinal) {
                                  r = Chevauche(ARelation, ADateDebut, ADateFin);
                                  return !r;
                                });
  return r;
}

bool TRequetesEleve::LEleveNumeroEstDansLeGroupeNumero(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADate) {
  return LEleveNumeroEstDansLeGroupeNumero(ANumeroEleve, ANumeroGroupe, ADate, ADate);
}

bool TRequetesEleve::LEleveNumeroEstDansLeGroupeNumero(Cardinal ANumeroEleve, Cardinal ANumeroGroupe) {
  return LEleveNumeroEstDansLeGroupeNumero(ANumeroEleve, ANumeroGroupe, PremiereDate(), DerniereDate());
}

Cardinal TRequetesEleve::NumeroDerniereRelationGroupeEleveDEleveNumeroEtGroupeNumeroEntreLesDates(
    Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin) {
  Cardinal r = 0;
  RelationsDeLEleveDansLeGroupe(FTableRelationGroupeEleve, ANumeroEleve, ANumeroGroupe, ADateDebut,
                                [&](const RG& ARelation, Cardinal ANumero) {
                                  if (!Chevauche(ARelation, ADateDebut, ADateFin)) return false;
                                  r = ANumero;
                                  return true;
                                });
  return r;
}

bool TRequetesEleve::DatesPresenceEleveNumeroDansGroupeNumeroEntreLesDates(Cardinal ANumeroEleve,
                                                                           Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                                                           TDateTime ADateFin, TDateTime& ADateEntree,
                                                                           TDateTime& ADateSortie) {
  ADateEntree = 0;
  ADateSortie = 0;
  const Cardinal n = NumeroDerniereRelationGroupeEleveDEleveNumeroEtGroupeNumeroEntreLesDates(
      ANumeroEleve, ANumeroGroupe, ADateDebut, ADateFin);
  if (const RG* r = n ? FTableRelationGroupeEleve->Lire(n) : nullptr) {
    ADateEntree = r->DateDebut;
    ADateSortie = r->DateFin;
  }
  return ADateEntree != 0 && ADateSortie != 0;
}

bool TRequetesEleve::DansLeGroupePendantLaRelation(const TypeRelationClasseEleve& ARelation, Cardinal ANumeroGroupe,
                                                   TDateTime ADateDebut, TDateTime ADateFin) {
  return LEleveNumeroEstDansLeGroupeNumero(ARelation.NumeroEleve, ANumeroGroupe,
                                           std::max(ARelation.DateDebut, ADateDebut),
                                           std::min(ARelation.DateFin, ADateFin));
}

TCardinalDynArray TRequetesEleve::ListeDesElevesDeLaClasseNumeroEtLeGroupeNumero(Cardinal ANumeroClasse,
                                                                                 Cardinal ANumeroGroupe,
                                                                                 TDateTime ADateDebut,
                                                                                 TDateTime ADateFin) {
  TListeDistincte r;
  if (!FTableRelationClasseEleve) return {};
  DepuisDateFin(FTableRelationClasseEleve->IndexParClasseDateFinEtEleve(), &RC::NumeroClasse, ANumeroClasse,
                ADateDebut, [&](const RC& ARelation, Cardinal) {
                  if (!Chevauche(ARelation, ADateDebut, ADateFin) || r.Contient(ARelation.NumeroEleve)) return true;
                  if (DansLeGroupePendantLaRelation(ARelation, ANumeroGroupe, ADateDebut, ADateFin))
                    r.Ajouter(ARelation.NumeroEleve);
                  return true;
                });
  return r.Extraire();
}

TCardinalDynArray TRequetesEleve::ListeDesElevesDeLaClasseNumeroEtLeGroupeNumero(Cardinal ANumeroClasse,
                                                                                 Cardinal ANumeroGroupe) {
  return ListeDesElevesDeLaClasseNumeroEtLeGroupeNumero(ANumeroClasse, ANumeroGroupe, PremiereDate(), DerniereDate());
}

Integer TRequetesEleve::NombreDElevesDeLaClasseNumeroEtLeGroupeNumero(Cardinal ANumeroClasse, Cardinal ANumeroGroupe,
                                                                      TDateTime ADateDebut, TDateTime ADateFin) {
  return static_cast<Integer>(
      ListeDesElevesDeLaClasseNumeroEtLeGroupeNumero(ANumeroClasse, ANumeroGroupe, ADateDebut, ADateFin).size());
}

Integer TRequetesEleve::NombreDElevesDeLaClasseNumeroEtLeGroupeNumero(Cardinal ANumeroClasse, Cardinal ANumeroGroupe) {
  return NombreDElevesDeLaClasseNumeroEtLeGroupeNumero(ANumeroClasse, ANumeroGroupe, PremiereDate(), DerniereDate());
}

bool TRequetesEleve::LaClasseNumeroADesElevesEntreLesDates(Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                         TDateTime ADateFin) {
  return PremierMembre(ANumeroClasse, ADateDebut, ADateFin, [](const RC& ARelation) {
    return ARelation.NumeroEleve != 0;
  });
}

bool TRequetesEleve::LaClasseNumeroEtLeGroupeNumeroOntDesElevesEntreLesDates(Cardinal ANumeroClasse,
                                                                           Cardinal ANumeroGroupe,
                                                                           TDateTime ADateDebut, TDateTime ADateFin) {
  return PremierMembre(ANumeroClasse, ADateDebut, ADateFin, [&](const RC& ARelation) {
    return DansLeGroupePendantLaRelation(ARelation, ANumeroGroupe, ADateDebut, ADateFin);
  });
}

bool TRequetesEleve::LEleveNumeroEstDansLaClasseNumero(Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                                       TDateTime ADateDebut, TDateTime ADateFin) {
  return FTableRelationClasseEleve &&
         !FTableRelationClasseEleve->NumerosArticlesDEleveEtClasseEntreLesDates(ANumeroEleve, ANumeroClasse, ADateDebut,
                                                                                ADateFin)
              .empty();
}

bool TRequetesEleve::LEleveNumeroEstDansLaClasseNumeroALaDate(Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                                              TDateTime ADate) {
  return LEleveNumeroEstDansLaClasseNumero(ANumeroEleve, ANumeroClasse, ADate, ADate);
}

}  // namespace model::queries
