#pragma once
// The writes of the group table and of the group-class links. Only the
// group deletion opens a transaction (its cascade and the row go together);
// the other operations write one row. The empty group can be neither
// modified nor deleted.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServiceGroupe : public TServiceVlqDe<model::contracts::IServiceGroupe> {
 public:
  using TServiceVlqDe<model::contracts::IServiceGroupe>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeGroupe& AGroupe, Cardinal& ANumeroCree) override;
  // Kind Aucun.
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNom(Cardinal ANumeroGroupe, const String& ANom) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNomSCONET(Cardinal ANumeroGroupe, const String& ANomSCONET) override;
  // Every group but the empty one, in table order.
  [[nodiscard]] TRef<core::IResultat> ReinitialiserNomsSCONET(TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierGenreNotation(Cardinal ANumeroGroupe,
                                                            model::contracts::TypeGenreNotation AGenreNotation) override;
  // Its audiences, teaching services, class links, lessons, memberships
  // (plain deletions) and timetable correspondences go first.
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroGroupe) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauGroupes, TOption AOption) override;
  // The kind its classes give over the school year: Aucun without kind, the
  // one kind they share, else Multiple.
  [[nodiscard]] TRef<core::IResultat> ActualiserGenreNotation(Cardinal ANumeroGroupe) override;

 private:
  model::assessment::TXiGroupe& Table() const;
};

class TServiceRelationGroupeClasse : public TServiceVlqDe<model::contracts::IServiceRelationGroupeClasse> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationGroupeClasse>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationGroupeClasse& ARelation,
                                                     Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> AjouterRelationClasseAuGroupe(Cardinal ANumeroClasse, Cardinal ANumeroGroupe,
                                                                    Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroRelationGroupeClasse) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableau, TOption AOption) override;
};

}  // namespace services::product
