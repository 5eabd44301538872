#pragma once
// The answer lists that a news item's question offers, and their proposed
// answers. Deleting a list takes it away from the news items that use it
// and deletes its answers, in one transaction; an answer's own deletion
// opens none.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceInternetEnumere : public TServiceMarvixDe<mc::IServiceInternetEnumere> {
 public:
  using TServiceMarvixDe<mc::IServiceInternetEnumere>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeInternetEnumere& AInternetEnumere, Cardinal& ANumeroCree) override;
  // The name is cut to 20 characters.
  [[nodiscard]] TRes Creer(const String& ANom, bool AChoixMultiple, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierNom(Cardinal ANumeroInternetEnumere, const String& ANom) override;
  [[nodiscard]] TRes ModifierChoixMultiple(Cardinal ANumeroInternetEnumere, bool AChoixMultiple) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroInternetEnumere) override;
};

class TServiceInternetListeReponse : public TServiceMarvixDe<mc::IServiceInternetListeReponse> {
 public:
  using TServiceMarvixDe<mc::IServiceInternetListeReponse>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeInternetListeReponse& AInternetListeReponse,
                                    Cardinal& ANumeroCree) override;
  // The list must exist (0 refused); the text is cut to 30 characters.
  [[nodiscard]] TRes Creer(Cardinal ANumeroEnumere, Cardinal ARangAffiche, const String& ATexte,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierInternetEnumere(Cardinal ANumeroInternetListeReponse, Cardinal ANumeroEnumere) override;
  [[nodiscard]] TRes ModifierRangAffiche(Cardinal ANumeroInternetListeReponse, Cardinal ARangAffiche) override;
  [[nodiscard]] TRes ModifierTexte(Cardinal ANumeroInternetListeReponse, const String& ATexte) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroInternetListeReponse) override;
};

}  // namespace services::shared
