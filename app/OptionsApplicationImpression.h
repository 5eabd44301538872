#pragma once
// The print options ("Options Velmare Impression"): process-wide, read
// without lock on the main thread.
#include "core/Types.h"

namespace core {
class TDescriptionType;
}

namespace app {

struct TypeOptionsApplicationImpressionParametres {
  bool InfosLecture = false;
  bool Reinitialisation = false;
};

struct TypeOptionsApplicationImpression {
  bool TraceCadre = false;
  bool ExportICal = false;
  bool AvecLoginMDP = false;
  TypeOptionsApplicationImpressionParametres Parametres;
};

TypeOptionsApplicationImpression& OptionsApplicationImpression();
const TypeOptionsApplicationImpression& OptionsApplicationImpressionParDefaut();
void ReinitialiserOptionsApplicationImpression();
const core::TDescriptionType& DescriptionDeOptions(TypeOptionsApplicationImpression*);

}  // namespace app
