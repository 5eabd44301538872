#pragma once
// Who is in which class or group, and when. A membership row holds from its
// DateDebut to its DateFin, both included; a row overlaps a range when it
// starts on or before the range's end and ends on or after its start.
// Every scan positions on (key, range start) of an index led by the key and
// its end date, then reads on while the key matches: rows ending before the
// range are never read. Lists keep first-found order; those of students and
// groups list a value once, those of a student's classes keep one entry per
// row (a student back in a class lists it twice).
//
// The overloads without dates read the school year, those with one date
// take it as both bounds. A number of 0 matches no row. Holds the tables it
// reads, owns none; main thread only.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using core::Cardinal;
using core::Integer;
using core::TDateTime;
using objectdb::TCardinalDynArray;

class TRequetesEleve : public objectdb::TRequetesXi {
 public:
  TRequetesEleve(model::params::TParametresAnnee* AParametresAnnee, model::assessment::TXiEleve* ATableEleve,
                 model::assessment::TXiClasse* ATableClasse, model::assessment::TXiGroupe* ATableGroupe,
                 model::assessment::TXiRelationClasseEleve* ATableRelationClasseEleve,
                 model::assessment::TXiRelationGroupeEleve* ATableRelationGroupeEleve)
      : FParametresAnnee(AParametresAnnee),
        FTableEleve(ATableEleve),
        FTableClasse(ATableClasse),
        FTableGroupe(ATableGroupe),
        FTableRelationClasseEleve(ATableRelationClasseEleve),
        FTableRelationGroupeEleve(ATableRelationGroupeEleve) {}

  // Students of a class by ascending end date of their rows.
  TCardinalDynArray ListeDesElevesDeLaClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
  TCardinalDynArray ListeDesElevesDeLaClasseNumero(Cardinal ANumeroClasse);
  Integer NombreDElevesDeLaClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
  TCardinalDynArray ListeDesElevesDuGroupeNumero(Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin);
  TCardinalDynArray ListeDesElevesDuGroupeNumero(Cardinal ANumeroGroupe);
  Integer NombreDElevesDuGroupeNumero(Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin);
  Integer NombreDElevesDuGroupeNumero(Cardinal ANumeroGroupe);

  // One entry per overlapping row, by ascending end date.
  TCardinalDynArray ListeDesClassesDeLEleveNumero(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  TCardinalDynArray ListeDesClassesDeLEleveNumero(Cardinal ANumeroEleve);
  // The last and the first entries of that list, 0 when it is empty.
  Cardinal NumeroDerniereClasseDeLEleveNumero(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  Cardinal NumeroDerniereClasseDeLEleveNumero(Cardinal ANumeroEleve);
  Cardinal NumeroPremiereClasseDeLEleveNumero(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  Cardinal NumeroPremiereClasseDeLEleveNumero(Cardinal ANumeroEleve);
  // The class of the student's first row ending on or after the date, when
  // that row covers the date; else 0.
  Cardinal NumeroClasseDeLEleveNumeroALaDate(Cardinal ANumeroEleve, TDateTime ADate);
  // The class's students whose last class over the range is this one.
  TCardinalDynArray ListeDesElevesDontLaDerniereClasseEst(Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                          TDateTime ADateFin);
  TCardinalDynArray ListeDesElevesDontLaDerniereClasseEst(Cardinal ANumeroClasse);

  // By ascending end date; a group once unless AAvecDoublons.
  TCardinalDynArray ListeDesGroupesDeLEleveNumero(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin,
                                                  bool AAvecDoublons);
  TCardinalDynArray ListeDesGroupesDeLEleveNumero(Cardinal ANumeroEleve, bool AAvecDoublons);
  TCardinalDynArray ListeDesGroupesDeLEleveNumero(Cardinal ANumeroEleve, TDateTime ADate);
  bool LEleveNumeroEstDansLeGroupeNumero(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                         TDateTime ADateFin);
  bool LEleveNumeroEstDansLeGroupeNumero(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADate);
  bool LEleveNumeroEstDansLeGroupeNumero(Cardinal ANumeroEleve, Cardinal ANumeroGroupe);
  // The last of the student's rows in the group, taken in end-date order
  // while they overlap the range; 0 when the first fails.
  Cardinal NumeroDerniereRelationGroupeEleveDEleveNumeroEtGroupeNumeroEntreLesDates(Cardinal ANumeroEleve,
                                                                                    Cardinal ANumeroGroupe,
                                                                                    TDateTime ADateDebut,
                                                                                    TDateTime ADateFin);
  // That row's dates, both 0 without one; true when both are set.
  bool DatesPresenceEleveNumeroDansGroupeNumeroEntreLesDates(Cardinal ANumeroEleve, Cardinal ANumeroGroupe,
                                                             TDateTime ADateDebut, TDateTime ADateFin,
                                                             TDateTime& ADateEntree, TDateTime& ADateSortie);
  // The class's students who are in the group while they are in the class.
  TCardinalDynArray ListeDesElevesDeLaClasseNumeroEtLeGroupeNumero(Cardinal ANumeroClasse, Cardinal ANumeroGroupe,
                                                                   TDateTime ADateDebut, TDateTime ADateFin);
  TCardinalDynArray ListeDesElevesDeLaClasseNumeroEtLeGroupeNumero(Cardinal ANumeroClasse, Cardinal ANumeroGroupe);
  Integer NombreDElevesDeLaClasseNumeroEtLeGroupeNumero(Cardinal ANumeroClasse, Cardinal ANumeroGroupe,
                                                        TDateTime ADateDebut, TDateTime ADateFin);
  Integer NombreDElevesDeLaClasseNumeroEtLeGroupeNumero(Cardinal ANumeroClasse, Cardinal ANumeroGroupe);
  // Whether those counts would be above 0, stopping at the first member
  // found rather than listing them.
  bool LaClasseNumeroADesElevesEntreLesDates(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
  bool LaClasseNumeroEtLeGroupeNumeroOntDesElevesEntreLesDates(Cardinal ANumeroClasse, Cardinal ANumeroGroupe,
                                                              TDateTime ADateDebut, TDateTime ADateFin);
  bool LEleveNumeroEstDansLaClasseNumero(Cardinal ANumeroEleve, Cardinal ANumeroClasse, TDateTime ADateDebut,
                                         TDateTime ADateFin);
  bool LEleveNumeroEstDansLaClasseNumeroALaDate(Cardinal ANumeroEleve, Cardinal ANumeroClasse, TDateTime ADate);

  TDateTime PremiereDate() const { return FParametresAnnee ? FParametresAnnee->PremiereDate() : 0; }
  TDateTime DerniereDate() const { return FParametresAnnee ? FParametresAnnee->DerniereDate() : 0; }

 private:
  // The student of the class row is in the group over the row's share of the range.
  bool DansLeGroupePendantLaRelation(const model::assessment::TypeRelationClasseEleve& ARelation,
                                     Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin);
  // Some class row over the range passes ARetenue.
  template <class F>
  bool PremierMembre(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin, F ARetenue);

  model::params::TParametresAnnee* FParametresAnnee;                        // not owned
  model::assessment::TXiEleve* FTableEleve;                                 // not owned
  model::assessment::TXiClasse* FTableClasse;                               // not owned
  model::assessment::TXiGroupe* FTableGroupe;                               // not owned
  model::assessment::TXiRelationClasseEleve* FTableRelationClasseEleve;    // not owned
  model::assessment::TXiRelationGroupeEleve* FTableRelationGroupeEleve;    // not owned
};

// The scans the student and group queries share.
namespace parcours {

template <class R>
bool Chevauche(const R& ARelation, TDateTime ADateDebut, TDateTime ADateFin) {
  return ARelation.DateDebut <= ADateFin && ARelation.DateFin >= ADateDebut;
}

// Reads the index from (AChamp = AValeur, DateFin = ADateDebut, rest 0)
// while the field keeps the value; AAction(row, number) returns false to
// stop. Walks the index's sorted entries directly: these scans run for
// every page.
template <class R, class F>
void DepuisDateFin(objectdb::TIndexComparaison<R>* AIndex, Cardinal R::*AChamp, Cardinal AValeur,
                   TDateTime ADateDebut, F AAction) {
  if (!AIndex || AValeur == 0) return;
  R cle{};
  cle.*AChamp = AValeur;
  cle.DateFin = ADateDebut;
  const size_t debut = AIndex->RangArticle(&cle, 0, 0) - 1;  // sorts the pending entries first
  const size_t total = AIndex->FArticlesTries.Count();
  for (size_t p = debut; p < total; ++p) {
    const Cardinal n = AIndex->FArticlesTries.Get(p).FNumero;
    const R& r = *static_cast<const R*>(AIndex->FXi->Contenu(n));
    if (r.*AChamp != AValeur || !AAction(r, n)) return;
  }
}

}  // namespace parcours

}  // namespace model::queries
