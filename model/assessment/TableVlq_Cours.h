#pragma once
// The lessons of the weekly timetable as the timetabling product sends
// them: a subject for a class and/or a group, at a place of the grid, on a
// set of weeks, with its status and the weeks of the roll calls.
#include "core/Domaine.h"
#include "model/assessment/CacheTable.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/shared/TableQdr_Matiere.h"

namespace model::assessment {

using core::TypeDomaine;

enum class TypePeriodeCours : Byte { SemaineA, SemaineB, SemaineAB, SemaineQ };
QUORVEL_DECRIRE_ENUM(TypePeriodeCours, SemaineA, SemaineB, SemaineAB, SemaineQ)

enum class TypeStatutCours : Byte { CoursNormal, CoursAnnule, CoursRemplacement, CoursPermanence };
QUORVEL_DECRIRE_ENUM(TypeStatutCours, CoursNormal, CoursAnnule, CoursRemplacement, CoursPermanence)

struct TypeCours {
  Cardinal Ident = 0;
  Cardinal IdentZKT = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroClasse = 0;  // 0: none
  Cardinal NumeroGroupe = 0;  // 0: none
  // First place in the grid; the place within its day is Place modulo the places per day.
  Cardinal Place = 0;
  Cardinal Duree = 0;  // in places
  TypePeriodeCours PeriodeNotation = TypePeriodeCours::SemaineA;
  TypeDomaine DomaineCours;
  TypeChaineCourte30 LibelleSalle;
  TypeDomaine DomaineAppel;
  TypeStatutCours StatutCours = TypeStatutCours::CoursNormal;
  TypeDomaine DomaineAppelSaisieProf;
};
QUORVEL_DECRIRE_RECORD(TypeCours, Ident, IdentZKT, NumeroMatiere, NumeroClasse, NumeroGroupe, Place, Duree,
                       PeriodeNotation, DomaineCours, LibelleSalle, DomaineAppel, StatutCours, DomaineAppelSaisieProf)

class TXiCours_Base : public TXiConvention<TypeCours> {
 public:
  TXiCours_Base(TXiClasse* ATableClasse, TXiGroupe* ATableGroupe, model::shared::TXiMatiere* ATableMatiere)
      : FTableClasse(ATableClasse), FTableGroupe(ATableGroupe), FTableMatiere(ATableMatiere) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroClasse", FTableClasse, true);
    DeclarerReference(u"NumeroGroupe", FTableGroupe, true);
    DeclarerReference(u"NumeroMatiere", FTableMatiere, false);
  }

  // By group, place, subject, duration and status.
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParClasseGroupePlaceMatiereDureeEtStatutCours, &TypeCours::NumeroClasse, ANumero);
  }
  // By class, then place.
  TCardinalDynArray NumerosArticlesDeGroupeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParGroupeClasseEtPlace, &TypeCours::NumeroGroupe, ANumero);
  }
  // Latest place first.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParMatiereEtIPlace, &TypeCours::NumeroMatiere, ANumero);
  }

  TIndex IndexParClasseGroupeEtPlace() const { return FIndexParClasseGroupeEtPlace; }
  TIndex IndexParGroupeClasseEtPlace() const { return FIndexParGroupeClasseEtPlace; }
  TIndex IndexParMatiereEtClasse() const { return FIndexParMatiereEtClasse; }
  TIndex IndexParMatiereEtGroupe() const { return FIndexParMatiereEtGroupe; }
  TIndex IndexParPlaceEtMatiere() const { return FIndexParPlaceEtMatiere; }
  TIndex IndexParClasseGroupePlaceMatiereDureeEtStatutCours() const {
    return FIndexParClasseGroupePlaceMatiereDureeEtStatutCours;
  }
  TIndex IndexParMatiereEtPlace() const { return FIndexParMatiereEtPlace; }
  TIndex IndexParIdentZkT() const { return FIndexParIdentZkT; }
  TIndex IndexParMatiereEtIPlace() const { return FIndexParMatiereEtIPlace; }
  TIndex IndexParStatutCoursEtPlace() const { return FIndexParStatutCoursEtPlace; }

 protected:
  TXiClasse* FTableClasse;                   // not owned
  TXiGroupe* FTableGroupe;                   // not owned
  model::shared::TXiMatiere* FTableMatiere;  // not owned

  TIndex FIndexParClasseGroupeEtPlace =
      CreerIndexSuivant(NonUnique, {u"NumeroClasse", u"NumeroGroupe", u"Place"});  // 2
  TIndex FIndexParGroupeClasseEtPlace =
      CreerIndexSuivant(NonUnique, {u"NumeroGroupe", u"NumeroClasse", u"Place"});           // 3
  TIndex FIndexParMatiereEtClasse = CreerIndexSuivant(NonUnique, {u"NumeroMatiere", u"NumeroClasse"});  // 4
  TIndex FIndexParMatiereEtGroupe = CreerIndexSuivant(NonUnique, {u"NumeroMatiere", u"NumeroGroupe"});  // 5
  TIndex FIndexParPlaceEtMatiere = CreerIndexSuivant(NonUnique, {u"Place", u"NumeroMatiere"});          // 6
  TIndex FIndexParClasseGroupePlaceMatiereDureeEtStatutCours = CreerIndexSuivant(
      NonUnique, {u"NumeroClasse", u"NumeroGroupe", u"Place", u"NumeroMatiere", u"Duree", u"StatutCours"});  // 7
  TIndex FIndexParMatiereEtPlace = CreerIndexSuivant(NonUnique, {u"NumeroMatiere", u"Place"});    // 8
  TIndex FIndexParIdentZkT = CreerIndexSuivant(NonUnique, {u"IdentZKT"});                         // 9
  TIndex FIndexParMatiereEtIPlace = CreerIndexSuivant(NonUnique, {u"NumeroMatiere", u"!Place"});  // 10
  TIndex FIndexParStatutCoursEtPlace = CreerIndexSuivant(NonUnique, {u"StatutCours", u"Place"});  // 11
};

class TXiCours : public TXiCours_Base {
 public:
  using TXiCours_Base::TXiCours_Base;

  TypeStatutCours StatutCoursDeCoursNumero(Cardinal ANumeroCours) const {
    return ValeurDe(ANumeroCours, &TypeCours::StatutCours);
  }
  TypeDomaine DomaineDeCoursNumero(Cardinal ANumeroCours) const {
    return ValeurDe(ANumeroCours, &TypeCours::DomaineCours);
  }
  Cardinal NumeroClasseDeCoursNumero(Cardinal ANumeroCours) const {
    return ValeurDe(ANumeroCours, &TypeCours::NumeroClasse);
  }
  Cardinal NumeroGroupeDeCoursNumero(Cardinal ANumeroCours) const {
    return ValeurDe(ANumeroCours, &TypeCours::NumeroGroupe);
  }

  // The lessons of a class (index 2), of a group (index 3) and of a status
  // (index 11) in their index's order, for the searches of a student's
  // lesson at a place, asked for every student and place; nothing when
  // the cache is not ready (then walk the index).
  std::optional<std::span<const Cardinal>> CoursDeClasse(Cardinal ANumeroClasse) {
    return FParClasse.Numeros(ANumeroClasse);
  }
  std::optional<std::span<const Cardinal>> CoursDeGroupe(Cardinal ANumeroGroupe) {
    return FParGroupe.Numeros(ANumeroGroupe);
  }
  std::optional<std::span<const Cardinal>> CoursDeStatut(TypeStatutCours AStatut) {
    return FParStatut.Numeros(AStatut);
  }
  // The longest duration of a status's lessons, 0 when none; nothing when
  // the cache is not ready.
  std::optional<Cardinal> DureeMaxDeStatut(TypeStatutCours AStatut) { return FDureeMaxParStatut.Maximum(AStatut); }

 private:
  TRepertoireIndex<TypeCours, Cardinal> FParClasse{this, FIndexParClasseGroupeEtPlace, &TypeCours::NumeroClasse};
  TRepertoireIndex<TypeCours, Cardinal> FParGroupe{this, FIndexParGroupeClasseEtPlace, &TypeCours::NumeroGroupe};
  TRepertoireIndex<TypeCours, TypeStatutCours> FParStatut{this, FIndexParStatutCoursEtPlace,
                                                          &TypeCours::StatutCours};
  TMaximumParValeur<TypeCours, TypeStatutCours> FDureeMaxParStatut{this, &TypeCours::StatutCours, &TypeCours::Duree};
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeCours);
