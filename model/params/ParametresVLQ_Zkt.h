#pragma once
// The settings of the automatic reading of the timetable (from the
// timetabling or the planning product), and a flag per week of the year.
//
// Both setters follow the composite rule: one named entry per changed part,
// in field order; nothing changed: nothing. The set never notifies.
//
// Each changed generation date sends its own entry, all named "DAT", so a
// received command cannot tell which date an entry carries (and only the
// last one arrives): a received "DAT" changes no date and is journalled.
#include <array>

#include "model/params/Type_ParametresLectureAutoZkT.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

inline constexpr int kNombreSemainesTablePeriode = 52;
// Week w (1 to 52) at index w - 1.
using TypeTablePeriode = std::array<bool, kNombreSemainesTablePeriode>;

class TParametresZkt : public objectdb::TParametresBase {
 public:
  enum : core::Integer { cTablePeriodeNotation = 4, cParametresLectureAutoZkT = 5 };

  core::String NomClasse() const override { return u"TParametresZkt"; }
  void Initialiser() override;
  void TraiterCommandeModification(core::Integer AIdentifiantMethode,
                                   core::TDictionnaireParametres& AParametres) override;

  void SetTablePeriodeNotation(const TypeTablePeriode& AValeur);
  void SetParametresLectureAutoZkT(const TypeParametresLectureAutoZkT& AValeur);

  const TypeTablePeriode& TablePeriodeNotation() const { return FTablePeriodeNotation; }
  const TypeParametresLectureAutoZkT& ParametresLectureAutoZkT() const { return FParametresLectureAutoZkT; }

  // The base file's folder with its final backslash, in the stored Windows
  // form; empty without a persistence or a folder.
  core::String RepertoireDeLaBase();

 private:
  TypeTablePeriode FTablePeriodeNotation{};
  TypeParametresLectureAutoZkT FParametresLectureAutoZkT;
};

// Odd weeks true, even weeks false.
TypeTablePeriode TablePeriodeParDefaut();

}  // namespace model::params
