#pragma once
// The next-year forecast options of a base: the screen's preferences, how
// services are distributed, the teaching-hours totals and the default class
// and group sizes. Handed to the subject and MEF tables.
//
// Setters follow the parameter-set rule (equal value: nothing; else backup,
// store, then the modification command unless local); reals and dates are
// compared exactly. No setter notifies.
#include "core/Duree.h"
#include "core/Ensemble.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;

enum class TypeOptionColService : core::Byte { ColServicePond, ColServiceME, ColServiceHeuresGEP };
// Sent as an unsigned of the set's bits, bit 0 ColServicePond.
using TypeOptionsColService = core::TEnsemble<TypeOptionColService, 0, 2>;

struct TypePreferencesPrev {
  bool CalculParClassePrev = false;
  TypeOptionsColService ColsMasquees;
  TDateTime DateDerniereRecup = 0;
  friend bool operator==(const TypePreferencesPrev&, const TypePreferencesPrev&) = default;
};

class TParametresPrevisionnel : public objectdb::TParametresBase {
 public:
  enum : Integer {
    cPreferencesPrev = 0,
    cAffecterServicesSansDiscipline = 1,
    cTenirCompteIndisposRepartition = 2,
    cTotalDGH = 3,
    cTotalHS = 4,
    cNombreElevesParClasseParDefaut = 5,
    cNombreElevesParGroupeParDefaut = 6
  };

  String NomClasse() const override { return u"TParametresPrevisionnel"; }
  void Initialiser() override;
  void TraiterCommandeModification(Integer AIdentifiantMethode, core::TDictionnaireParametres& AParametres) override;

  void SetPreferencesPrev(const TypePreferencesPrev& APreferencesPrev);
  void SetAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline);
  void SetTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition);
  void SetTotalDGH(const core::TypeDuree& AValeurTotalDGH);
  void SetTotalHS(const core::TypeDuree& AValeurTotalHS);
  void SetNombreElevesParClasseParDefaut(Cardinal ANombreElevesParClasseParDefaut);
  void SetNombreElevesParGroupeParDefaut(Cardinal ANombreElevesParGroupeParDefaut);

  const TypePreferencesPrev& PreferencesPrev() const { return FPreferencesPrev; }
  bool AffecterServicesSansDiscipline() const { return FAffecterServicesSansDiscipline; }
  bool TenirCompteIndisposRepartition() const { return FTenirCompteIndisposRepartition; }
  const core::TypeDuree& TotalDGH() const { return FTotalDGH; }
  const core::TypeDuree& TotalHS() const { return FTotalHS; }
  Cardinal NombreElevesParClasseParDefaut() const { return FNombreElevesParClasseParDefaut; }
  Cardinal NombreElevesParGroupeParDefaut() const { return FNombreElevesParGroupeParDefaut; }

 private:
  TypePreferencesPrev FPreferencesPrev;
  bool FAffecterServicesSansDiscipline = false;
  bool FTenirCompteIndisposRepartition = true;
  core::TypeDuree FTotalDGH{};
  core::TypeDuree FTotalHS{};
  Cardinal FNombreElevesParClasseParDefaut = 30;
  Cardinal FNombreElevesParGroupeParDefaut = 15;
};

}  // namespace model::params
