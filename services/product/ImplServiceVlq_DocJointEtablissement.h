#pragma once
// The school's own documents, which the news items and agenda events point
// to: a web link or a file stored through the external-files service,
// kind 7, directly under its published label. The web server downloads a
// document's file through the second interface, allowed during a temporary
// consultation and in exclusive mode.
//
// The external-files service is called for files only: a link (no file)
// can be renamed and deleted. A label that could not name a file is
// refused for a file before anything is written.
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mc = model::contracts;

inline constexpr Cardinal kGenreFichierDocJointEtablissement = 7;

class TServiceDocJointEtablissement : public TServiceVlqDe<mc::IServiceDocJointEtablissement>,
                                      public virtual mc::IServiceDocJointEtablissementServeur {
 public:
  using TServiceVlqDe<mc::IServiceDocJointEtablissement>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  model::schoollife::TXiDocJointEtablissement& Table() const { return *BaseVlq(FBaseXiVlq).XiDocJointEtablissement(); }

  [[nodiscard]] TResultat Creer(const mc::TypeLienExterne& ALienExterne, Cardinal& ANumeroCree) override;
  // The file is stored first; without an address, the address is the label.
  [[nodiscard]] TResultat CreerPieceJointe(const core::String& AAdressePhysique, const core::String& ALibellePublie,
                                           core::TFluxSerialisable* AStream, Cardinal& ANumeroCree) override;
  // Without an address, the address becomes the stored file's name.
  [[nodiscard]] TResultat Modifier(Cardinal ANumero, const core::String& AAdressePhysique,
                                   core::TFluxSerialisable* AStream) override;
  [[nodiscard]] TResultat ModifierLibellePublie(Cardinal ANumero, const core::String& ALibellePublie) override;
  // Its news and event links go first, then the document and its file.
  [[nodiscard]] TResultat Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableau, TOption AOption) override;

  // The stored file as a new stream at position 0.
  [[nodiscard]] TResultat RecupererSurLeClient(Cardinal ANumero, core::TPossede<core::TFluxSerialisable>& AStream) override;

 protected:
  void DefinirProxies() override;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

}  // namespace services::product
