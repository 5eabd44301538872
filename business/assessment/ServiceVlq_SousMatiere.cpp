#include "business/assessment/ServiceVlq_SousMatiere.h"

#include "business/assessment/EnveloppesVlq.h"
#include "model/assessment/TableVlq_SousMatiere.h"

namespace business::assessment {

bool CreerSousMatiere(Cardinal ANumeroMatiereMere, const core::String& ALibelleSousMatiere) {
  return enveloppes::Creer<IServiceSousMatiere>(BaseVlq().SousMatieres, [&](IServiceSousMatiere& s, Cardinal& cree) {
    return s.Creer(ANumeroMatiereMere, ALibelleSousMatiere, cree);
  });
}

}  // namespace business::assessment
