#pragma once
// The demonstration record of the option-setting form, bound by hand: it
// shows every kind a wrapper can carry, the ones the generic binder skips
// included (Int64, floating, date).
#include <cstdint>

#include "core/Ensemble.h"
#include "core/Types.h"
#include "app/options/OptionsWrapper.h"

namespace app::options {

enum class TypeEnumPourTest : uint8_t { Un, Deux, Trois, Quatre, Cinq, Six, Sept };

struct TypeTestOptionsParametrables {
  bool NotreBool = false;
  core::Integer NotreInt = 3;
  struct {
    core::String MaChaine = u"Yep";
    TypeEnumPourTest MonEnum = TypeEnumPourTest::Deux;
    core::TEnsemble<core::Byte, 0, 55> MesSemaines;  // 7 bytes: weeks 1 to 52
    core::Cardinal UnCardinal = 1500;
    core::Int64 UnInt64 = 99999999999;
    long double UnExtended = 3.14159265358979323846L;
  } MesOptions;
  struct {
    core::TEnsemble<TypeEnumPourTest, 0, 6> TonSetOfType{TypeEnumPourTest::Un, TypeEnumPourTest::Quatre};
    core::TEnsemble<core::Byte, 0, 31> TonSetOfNonType{1, 2, 3, 8, 9};
    core::TDateTime UneDate = 37200;  // 5 November 2001
  } TesOptions;
};

// The constant of defaults (weeks 1 to 52 included).
const TypeTestOptionsParametrables& TestOptionsParametrablesParDefaut();
TypeTestOptionsParametrables& TestOptionsParametrables();
void ReinitialiserTestOptionsParametrables();

class TOptionsWrapperTest : public TOptionsWrapper {
 public:
  TOptionsWrapperTest();
  void BindOptions(TypeModeLiaison AMode) override;
  core::String NomClasse() const override { return u"TOptionsWrapperTest"; }
};

}  // namespace app::options
