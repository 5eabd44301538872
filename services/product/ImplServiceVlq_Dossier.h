#pragma once
// The students' disciplinary files. A file made for an event gets, in the
// same transaction, its element attaching the event (through the element
// service of the list). Deleting a file takes its elements, then the
// punishments (those whose reason requires a file), sanctions and
// communications that no other file holds, each through its own service,
// all or nothing.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceDossier : public TServiceVlqDe<mc::IServiceDossier> {
 public:
  using TServiceVlqDe<mc::IServiceDossier>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeDossier& ADossier, Cardinal& ANumeroCree) override;
  // The reason must exist. A punishment's file takes the punishment's own
  // reason (the argument is only checked), a sanction's the argument and its
  // category; for the other kinds the file keeps the table's blank record.
  [[nodiscard]] TResultat CreerPourElementDeGenre(mc::TypeGenreElementDossier AGenreElementDossier, Cardinal ANumeroElementDossier,
                                                  Cardinal ANumeroObjetDossier, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroDossier, const mc::TypeDossier& ADossier) override;
  // With APublierLesElementsDuDossier every element follows, each on its
  // own: one that fails does not stop the others.
  [[nodiscard]] TResultat ModifierPublicationWeb(Cardinal ANumeroDossier, bool AEstPublie,
                                                 bool APublierLesElementsDuDossier) override;
  [[nodiscard]] TResultat ModifierObjetDeDossier(Cardinal ANumeroDossier, Cardinal ANumeroObjetDossier) override;
  [[nodiscard]] TResultat ModifierObjetDeTableau(const TNumeros& ATableauDossiers, Cardinal ANumeroObjetDossier,
                                                 TOption AOption) override;
  [[nodiscard]] TResultat ModifierPersonnel(Cardinal ANumeroDossier, Cardinal ANumeroPersonnel) override;
  [[nodiscard]] TResultat ModifierLieu(Cardinal ANumeroDossier, Cardinal ANumeroLieuDossier) override;
  [[nodiscard]] TResultat ModifierVictime(Cardinal ANumeroDossier, Cardinal ANumeroVictime) override;
  [[nodiscard]] TResultat ModifierTemoin(Cardinal ANumeroDossier, Cardinal ANumeroTemoin) override;
  [[nodiscard]] TResultat ModifierDeploye(Cardinal ANumeroDossier, bool ADeploye) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroDossier) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauDossiers, TOption AOption) override;
};

}  // namespace services::product
