#pragma once
// The walks' school with a week grid and teachers' names, for the service
// and course reads: Monday to Friday open, 10 places a day (afternoon from
// place 5), Wednesday afternoon free; the year runs from Tuesday 1
// September 2026 (kDebut), its first week from Monday 31 August. Three more
// teachers (T1, T2, T3), a co-taught physics service of 6B (T1) with
// sub-services taught by T1 and T2, and a co-taught chemistry service of 6B
// (T1) with sub-services taught by T2 and by nobody.
#include <set>

#include "business/assessment/EssaiBaseVlq_test.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/RequetesVisu_Professeur.h"

namespace business::assessment::essai {

class TJoursFeriesEssai : public model::queries::TJoursFeries {
 public:
  bool CEstUnFerie(TDateTime ADate) const override { return Jours.count(std::floor(ADate)) > 0; }
  std::set<TDateTime> Jours;
};

class FixtureServicesCours : public FixtureParcours {
 protected:
  static constexpr TDateTime kLundiSemaine1 = kDebut - 1;
  static constexpr Cardinal kPlacesParJour = 10;
  static constexpr Cardinal kPlacesParSemaine = 7 * kPlacesParJour;

  void SetUp() override;

  void Installer();
  Cardinal Professeur(const char16_t* ANom);
  Cardinal SousMatiere(Cardinal AMere, const char16_t* ALibelle);
  // A course on the grid place (open day x 10 + place of the day).
  Cardinal Cours(Cardinal AClasse, Cardinal AGroupe, Cardinal APlace, Cardinal ADuree,
                 std::initializer_list<Cardinal> AProfesseurs, Cardinal AMatiere = 0,
                 TypeStatutCours AStatut = TypeStatutCours::CoursNormal, TypePeriodeCours APeriode = TypePeriodeCours::SemaineAB,
                 const TypeDomaine& ASemaines = TypeDomaine::Plein());
  // The annual places of a day of the year (0 the Monday of week 1).
  static Cardinal PremierePlaceDuJour(int AJour);
  static Cardinal DernierePlaceDuJour(int AJour);

  TJoursFeriesEssai feries;
  model::queries::TRequetesPlaces places{&base.Annee, &base.Grille, &feries};
  model::queries::TRequetesVisuProfesseur visu{base.Professeurs, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr};
  Cardinal t1 = 0, t2 = 0, t3 = 0, physique = 0, chimie = 0;
  Cardinal sPhysB = 0, sPhys1 = 0, sPhys2 = 0, sChimB = 0, sChim1 = 0, sChim2 = 0;
};

}  // namespace business::assessment::essai
