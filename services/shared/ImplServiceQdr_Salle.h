#pragma once
// The rooms and room groups. A group (two occurrences or more) keeps its
// capacity at most that of every room in it; a change of site of a group
// reaches its whole membership tree; deleting a group hands its members to
// the group above it, or just drops their memberships at the top. The
// built-in empty room can be neither changed nor deleted.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceSalle : public TServiceMarvixDe<mc::IServiceSalle> {
 public:
  using TServiceMarvixDe<mc::IServiceSalle>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  void CreerSurModele(const mc::TypeSalle& ASalle, Cardinal& ANumeroCree) override;
  void Creer(const core::String& ANom, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroSalle, const core::String& ANom) override;
  // The occurrences are not changed here: both forms accept and do nothing.
  void ModifierNombreDOccurences(Cardinal ANumeroSalle, Cardinal ANombreDOccurences) override;
  [[nodiscard]] TRes ModifierNombreDOccurencesTableau(const TNumeros& ATableauSalles, Cardinal ANombreDOccurences,
                                                      TOption AOption) override;
  // An incompatible capacity: "Modification impossible", nothing written.
  void ModifierCapacite(Cardinal ANumeroSalle, Cardinal ACapacite) override;
  [[nodiscard]] TRes ModifierCapaciteTableau(const TNumeros& ATableauSalles, Cardinal ACapacite, TOption AOption) override;
  void ModifierSite(Cardinal ANumeroSalle, Cardinal ANumeroSite) override;
  [[nodiscard]] TRes ModifierSiteTableau(const TNumeros& ATableauSalles, Cardinal ANumeroSite, TOption AOption) override;
  void ModifierSalleGEP(Cardinal ANumeroSalle, Cardinal ANumeroSalleGEP) override;
  void ModifierInfos(Cardinal ANumeroSalle, const core::String& AInfos) override;
  [[nodiscard]] TRes ModifierInfosTableau(const TNumeros& ATableauSalles, const core::String& AInfos, TOption AOption) override;
  void ModifierEmailResponsable(Cardinal ANumeroSalle, const core::String& AEmailResponsable) override;
  void Supprimer(Cardinal ANumeroSalle) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauSalles, TOption AOption) override;
  [[nodiscard]] TRes SupprimerToutes(TOption AOption) override;

  // 0 always fits; otherwise no group above the room (with a capacity)
  // holds more, and no room of its membership tree (with one) holds less.
  bool CapaciteCompatible(Cardinal ANumeroSalle, Cardinal ACapacite);
};

}  // namespace services::shared
