#pragma once
// The only writer of the external-files table and of the files it
// describes: each row names a file by its kind (whose root folder the
// table's configuration gives) and its Windows-form path under that root.
// A local service: its proxy refuses every call that comes as an order.
//
// Paths go through the path helper: a relative name that is absolute, holds
// a drive or a ".." is refused (CRFEX_FichierInexistant) before anything is
// written. Files are written to a temporary file of their folder, synced,
// then renamed over the old one, so a failed write leaves the old content
// (or no file); files are private to the server's user (0600), the folders
// made for them too (0700).
//
// Before a file's first change since the copies were last cleared, its
// content is copied to "_SysTransaction/<Ident>" under the transaction
// folder, so that RollBack can put it back; no copy is made while the base's
// modifications are being saved.
//
// AnalyserAntiVirus sees every incoming content before anything is written
// and refuses it by raising; it does nothing here.
#include <vector>

#include "model/contracts/Contrats.h"
#include "model/shared/ConfigurationServiceFichierExterne.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "objectdb/NetBase.h"
#include "services/shared/ServicesBaseTransactionnel.h"

namespace services::product {

using core::Cardinal;
using core::String;
using core::TRef;

using model::shared::IConfigurationServiceFichierExterne;

inline constexpr char16_t kRepertoireRollBack[] = u"_SysTransaction";

class TServiceFichierExterne : public shared::TServicesBaseTransactionnel,
                               public virtual model::contracts::IServiceFichierExterne {
 public:
  TServiceFichierExterne(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi,
                         objectdb::IControleBase* AControleBase, model::shared::TXiFichierExterne* ATableFichierExterne);
  // As the registries make services: the control of the base and its table
  // are the base's own.
  TServiceFichierExterne(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi,
                         objectdb::TNetBase* ANetBase);

  void CreerFichier(const String& ANomFichierRelatif, Cardinal AGenre, core::TFluxSerialisable* AStream,
                    Cardinal& ANumeroCree) override;
  void CreerEnregistrement(const String& ANomFichierRelatif, Cardinal AGenre, core::Int64 ATaille,
                           const String& ACheckSum, Cardinal& ANumeroCree) override;
  void CreerEnregistrementFichier(const String& ANomFichierRelatif, Cardinal AGenre, core::TFluxSerialisable* AStream,
                                  Cardinal& ANumeroCree) override;
  void ModifierNomFichier(Cardinal ANumeroFichierExterne, const String& ANomFichierRelatif) override;
  void ModifierFichier(Cardinal ANumeroFichierExterne, core::TFluxSerialisable* AStream,
                       bool AFichierPhysiqueSeulement) override;
  bool ModifierEnregistrement(Cardinal ANumeroFichierExterne, core::TFluxSerialisable* AStream) override;
  // The destination folder is not created.
  bool RenommerFichierPhysique(const String& AAncienFichierRelatif, const String& ANouveauFichierRelatif,
                               Cardinal AGenre) override;
  void GestionFichierPhysiqueAbsent(Cardinal ANumeroFichierExterne) override;
  void SupprimerFichier(Cardinal ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) override;
  bool SupprimerFichierPhysique(Cardinal ANumeroFichierExterne) override;
  void SupprimerArticle(Cardinal ANumeroFichierExterne) override;
  // Kinds with both the synchronise and the obsolete-files options: every
  // file no row names (exact Windows-form comparison) is deleted, emptied
  // sub-folders removed; links are deleted as entries, never followed.
  void SupprimerFichiersObsoletes() override;
  void SupprimerRollBackInformations() override;
  void RollBack() override;

  model::shared::TXiFichierExterne& Table() const { return *FTableFichierExterne; }
  // The rollback folder; empty without one.
  std::filesystem::path RepertoireRollBack() const;

 protected:
  void DefinirProxies() override;
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
  virtual void AnalyserAntiVirus(const String& ANomFichierRelatif, core::TStream* AStream);

 private:
  std::filesystem::path CheminComplet(Cardinal AGenre, const String& ANomFichierRelatif);
  std::unique_ptr<core::TFluxSerialisable, core::TLibereur> CopieAvantModification(Cardinal ANumero);
  void EnregistrerRollBackInformation(Cardinal AIdent, const core::TFluxSerialisable* ACopie);
  static void EcrireFichier(const std::filesystem::path& AChemin, core::TStream& AStream);

  objectdb::IControleBase* FControleBase;
  model::shared::TXiFichierExterne* FTableFichierExterne;
};

}  // namespace services::product
