#pragma once
// The staff rights profiles' service. Each profile holds one element of
// twelve rights per connection mode (desktop, web); the twelve setters
// change one right of one mode, the built-in profile included, some
// withdrawing the rights that depend on it. Deleting a profile first moves
// its staff members to the built-in profile 1 through the staff service.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

class TServiceAutorisationPersonnel : public TServiceMarvixDe<mc::IServiceAutorisationPersonnel> {
 public:
  using TServiceMarvixDe<mc::IServiceAutorisationPersonnel>::TServiceDe;
  using TMode = mc::TypeModeConnectionPersonnel;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const mc::TypeAutorisationPersonnel& AAutorisationPersonnel,
                                                     Cardinal& ANumeroCree) override;
  // The label is cut to 30 characters.
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  // The stored Ident is kept.
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroAutorisationPersonnel,
                                               const mc::TypeAutorisationPersonnel& AAutorisationPersonnel) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumeroAutorisationPersonnel, const String& ALibelle) override;
  // True grants the mode's default rights; false clears the whole element.
  [[nodiscard]] TRef<core::IResultat> ModifierSaisieAutorisee(Cardinal ANumero, TMode AModeConnection, bool AValeur) override;
  // False also withdraws reasons, meal and boarding absences.
  [[nodiscard]] TRef<core::IResultat> ModifierAutAbsence_AutoriserSaisieAbsence(Cardinal ANumero, TMode AModeConnection,
                                                                                bool AValeur) override;
  // False also withdraws the simplified roll call.
  [[nodiscard]] TRef<core::IResultat> ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(Cardinal ANumero, TMode AModeConnection,
                                                                                      bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutAbsence_SaisieSimplifiee(Cardinal ANumero, TMode AModeConnection,
                                                                          bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutAbsence_ModifierMotifs(Cardinal ANumero, TMode AModeConnection,
                                                                        bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutAbsence_ModifierAbsencesRepas(Cardinal ANumero, TMode AModeConnection,
                                                                               bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutAbsence_ModifierAbsencesInternat(Cardinal ANumero, TMode AModeConnection,
                                                                                  bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutAbsence_AutoriserEnvoiCourrier(Cardinal ANumero, TMode AModeConnection,
                                                                                bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutAbsence_AutoriserEnvoiSMS(Cardinal ANumero, TMode AModeConnection,
                                                                           bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutVieEtablissement_ConsulterActualites(Cardinal ANumero, TMode AModeConnection,
                                                                                      bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutVieEtablissement_ConsulterMenus(Cardinal ANumero, TMode AModeConnection,
                                                                                 bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutVieEtablissement_ConsulterAgenda(Cardinal ANumero, TMode AModeConnection,
                                                                                  bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroAutorisationPersonnel) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauAutorisationsPersonnel,
                                                       objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
