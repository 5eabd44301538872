#pragma once
// The documents teachers attach to the homework diary (a web link or a file
// stored through the external-files service, kind 1, in the teacher's
// folder under its published label) and their links to diary entries and
// homework items. The web server downloads a document's file through the
// second interface, allowed during a temporary consultation and in
// exclusive mode.
//
// The published label of a file is its file name: a label that could not
// name a file in its folder is refused before anything is written.
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mc = model::contracts;

inline constexpr Cardinal kGenreFichierDocumentJoint = 1;

// Raises when ALibelle cannot be a file name: empty, "." or "..", or holding
// "\", "/", ":", NUL or another control character.
void VerifierLibelleNomDeFichier(const core::String& ALibelle);
// The stored file of that external-file row, as a new stream at position 0
// (AStream empty when it raises).
void LireFichierExterne(model::queries::TBaseXiVlq& ABase, Cardinal ANumeroFichierExterne,
                        core::TPossede<core::TFluxSerialisable>& AStream);

class TServiceDocumentJoint : public TServiceVlqDe<mc::IServiceDocumentJoint>,
                              public virtual mc::IServiceDocumentJointServeur {
 public:
  using TServiceVlqDe<mc::IServiceDocumentJoint>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  model::schoollife::TXiDocumentJoint& Table() const { return *BaseVlq(FBaseXiVlq).XiDocumentJoint(); }

  // With a file and no address, the address is the label. The link to the
  // entry (and to the item when one is given) is made in the same transaction.
  [[nodiscard]] TResultat Creer(Cardinal ANumeroProfesseur, const core::String& AAdressePhysique,
                                const core::String& ALibellePublie, mc::TypeNatureLienExterne ANatureDocument,
                                Cardinal ANumeroFichierExterne, Cardinal ANumeroTAF, Cardinal ANumeroCahier,
                                Cardinal& ANumeroCree) override;
  // A file is stored first, under the teacher's folder and the label; a
  // link stores nothing and AStream is not read.
  [[nodiscard]] TResultat CreerPieceJointe(Cardinal ANumeroProfesseur, const core::String& AAdressePhysique,
                                           const core::String& ALibellePublie, core::TFluxSerialisable* AStream,
                                           mc::TypeNatureLienExterne ANatureDocument, Cardinal ANumeroTAF,
                                           Cardinal ANumeroCahier, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierDocumentJoint(Cardinal ANumeroDocumentJoint, const core::String& AAdressePhysique,
                                                core::TFluxSerialisable* AStream) override;
  // A file's stored name follows the label, in the same transaction: a
  // failed rename leaves the old label.
  [[nodiscard]] TResultat ModifierLibellePublie(Cardinal ANumeroDocumentJoint, const core::String& ALibellePublie) override;
  // The links go first, then the document, then (only for a file, and only
  // when the external-files service is there) its file's row, and the
  // stored file too when ASuppressionFichierExterne.
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroDocumentJoint, bool ASuppressionFichierExterne) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauDocumentJoint,
                                           bool ASuppressionFichierExterne, TOption AOption) override;

  // The stored file as a new stream at position 0.
  [[nodiscard]] TResultat RecupererDocumentJointClient(Cardinal ANumeroDocumentJoint,
                                                       core::TPossede<core::TFluxSerialisable>& AStream) override;

 protected:
  void DefinirProxies() override;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

class TServiceRelationDocumentJointTAF : public TServiceVlqDe<mc::IServiceRelationDocumentJointTAF> {
 public:
  using TServiceVlqDe<mc::IServiceRelationDocumentJointTAF>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  model::schoollife::TXiRelationDocumentJointTAF& Table() const {
    return *BaseVlq(FBaseXiVlq).XiRelationDocumentJointTAF();
  }

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationDocumentJointTAF& ARelation, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroDocumentJoint, Cardinal ANumeroTravailAFaire, Cardinal ANumeroCahierDeTexte,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroRelation, const mc::TypeRelationDocumentJointTAF& ARelation) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelation) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableau, TOption AOption) override;
};

}  // namespace services::product
