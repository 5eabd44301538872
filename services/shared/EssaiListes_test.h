#pragma once
// The reference-list services over a product base, the tables their
// proxies name stored, fakes of the services their deletions call.
#include <gmock/gmock.h>

#include <string>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_RegimeSortie.h"
#include "model/shared/TableQdr_StatsPageInternet.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/ImplServiceQdr_Provenance.h"
#include "services/shared/ImplServiceQdr_RegimeEleve.h"
#include "services/shared/ImplServiceQdr_RegimeSortie.h"
#include "services/shared/ImplServiceQdr_StatsPageInternet.h"
#include "services/shared/ImplServiceQdr_Statut.h"
#include "services/shared/ImplServiceQdr_StatutEleve.h"
#include "services/shared/ImplServiceQdr_SujetDeStage.h"
#include "services/shared/ImplServiceQdr_Ville.h"
#include "services/shared/ImplServiceQdr_Zone.h"
#include "services/shared/ServicesSMSEssai_test.h"

namespace services::shared::essai {

namespace as = model::assessment;

inline std::string N(Cardinal A) { return std::to_string(A); }

class TEssaiListes : public TEssaiPersonnes {
 protected:
  TEssaiListes();

  template <class F>
  Cardinal Eleve(F&& ARemplir) {
    return Ligne(Base->XiEleve(), [&](as::TypeEleve& e) {
      e.Nom = Nom(u"ELEVE");
      ARemplir(e);
    });
  }
  // A fake's reaction to an array call (Result, rows, value, option): the
  // field of each row takes the value, as the real service would; the row
  // ARefus (when given) refuses after the others have changed.
  template <class X, class T>
  TFauxService::TReaction Affecter(X* ATable, Cardinal T::*AChamp, Cardinal ARefus = 0) {
    return [ATable, AChamp, ARefus](const std::string&, void* const* A) {
      for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) {
        if (n == ARefus) throw std::runtime_error("refused");
        auto r = ATable->Get(n);
        r.*AChamp = *static_cast<const Cardinal*>(A[2]);
        ATable->ModifierCS(n, r);
      }
    };
  }

  TServiceProvenance* Provenances = nullptr;
  TServiceRegimeEleve* Regimes = nullptr;
  TServiceRegimeSortie* RegimesSortie = nullptr;
  TServiceStatut* Statuts = nullptr;
  TServiceStatutEleve* StatutsEleve = nullptr;
  TServiceSujetDeStage* Sujets = nullptr;
  TServiceVille* Villes = nullptr;
  TServiceZone* Zones = nullptr;
  TServiceStatsPageInternet* Stats = nullptr;
};

}  // namespace services::shared::essai
