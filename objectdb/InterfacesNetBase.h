#pragma once
// What the persisted data items ask of the base object that holds them: its
// states and versions, its work session, its control, the serialization
// context through which a reader resolves names to existing objects, and the
// lookups of INetBaseDonnees. The base object implements them; the items
// hold the base by a plain pointer (the base outlives its items) and ask it
// for these interfaces.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Ensemble.h"
#include "core/ObjetInterfacable.h"
#include "core/TypeVersion.h"

namespace objectdb {

class TCustomNetDonnee;
class TBaseXi;
class TInfosTransactionSupplementaire;
class TCommandeModification;
class TChargementBase;

// Bit numbers of the base's state set (16 bits).
enum class TypeEtatBase : uint8_t {
  ebEnChargement,
  enEnEcriture,
  ebEnCreation,
  ebIgnorerParametresUtilisateurs,
  ebEnFusion,
  ebEnEnvoiPartiel,
  ebCopieNonProprietaire,
  ebCopiePourEnregistrerSous,
  ebIdentifiantBaseNul,
  ebEcritureDansFichierBase,
  ebBaseChargee,
  ebEnEnregistrerSous
};
using TypeEtatsBase = core::TEnsemble<TypeEtatBase, 0, 15>;

struct IInfosNetBase : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{B1F0C7A2-5E3D-4C8B-9A61-2D7E4F0B9C13}");
  virtual core::TypeVersion GetVersionLue() = 0;
  virtual core::TypeVersion GetVersion() = 0;
  virtual core::TypeVersion GetVersionEcriture() = 0;
  virtual TypeEtatsBase GetEtatsBase() = 0;
  // The load running, null outside one.
  virtual const TChargementBase* GetChargement() = 0;
  virtual core::Cardinal GetRangBase() = 0;
};

struct ISessionDeTravail : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{5C2E9D41-7B0A-4F63-8E15-A3C6D9F20B47}");
  virtual void ReInitialiserSession() = 0;
  virtual void DeclencherSessionModifiee() = 0;
  virtual bool GetSessionModifiee() = 0;
};

struct IControleBase : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{8E47A1B3-2C9F-4D05-B6E8-71F3A0C5D29E}");
  virtual bool EstOuvert() = 0;
  virtual bool GetSauverModifications() = 0;
  virtual void SetSauverModifications(bool AValeur) = 0;
};

// The process-wide count of the changes of the contexts that follow their
// resolutions (IContexteSerialisation::ResolutionsSuivies): moved when one is
// made or destroyed and whenever what one of its names resolves to may have
// changed. A count read before a lookup and found the same later says the
// context at the same address is the same one and its lookup would find the
// same object again.
inline std::atomic<uint64_t> tGenerationResolutions{1};
inline uint64_t GenerationResolutions() { return tGenerationResolutions.load(std::memory_order_acquire); }
inline void ChangerResolutions() { tGenerationResolutions.fetch_add(1, std::memory_order_acq_rel); }

// Names resolved by a reader to objects that already exist (a base's data
// items first). Names compare exactly.
struct IContexteSerialisation : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{665A926C-FCCC-4A68-93AB-744271BB08A1}");
  virtual core::TObject* ChercherObjetConnu(const core::String& ANom) = 0;
  // True while this context calls ChangerResolutions on its making, its
  // destruction and every change of what ChercherObjetConnu answers: a
  // reader may then keep an answer for as long as GenerationResolutions holds.
  virtual bool ResolutionsSuivies() { return false; }
  virtual void DeclarerObjetConnu(const core::String& ANom, core::TObject* AObjet) = 0;
  virtual core::TRef<core::IInterface> ChercherInterfaceConnue(const core::String& ANom) = 0;
  virtual void DeclarerInterfaceConnue(const core::String& ANom, const core::TRef<core::IInterface>& AInterface) = 0;
};

// One open base transaction (the transactional base implements it).
struct ITransactionBase : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{74971933-46B2-426F-8A67-2ADF27A9B759}");
  virtual void Rollback() = 0;
  virtual void Commit() = 0;
  virtual core::TRef<ITransactionBase> CreerSousTransaction() = 0;
  // The transaction owns the information it is given.
  virtual void AddInfos(std::unique_ptr<TInfosTransactionSupplementaire> AInfos) = 0;
  virtual TInfosTransactionSupplementaire* GetInfos(const core::String& ANom) = 0;
  virtual void AddCommandes(std::vector<std::unique_ptr<TCommandeModification, core::TLibereur>> ACommandes) = 0;
  virtual core::TRef<ITransactionBase> GetTransactionMere() = 0;
  virtual bool GetPourSimulation() = 0;
};

struct IBaseTrans : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
  virtual core::TRef<ITransactionBase> CreerTransaction(bool APourSimulation) = 0;
  virtual bool EnSimulation() = 0;
};

struct INetBaseDonnees : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{D3A85F60-91C4-4B2E-A7D9-0E6B5C84F1A2}");
  // The item of that name (exact), or null.
  virtual TCustomNetDonnee* ChercherNetDonnee(const core::String& ANom) = 0;
  virtual TBaseXi* GetBaseXi() = 0;
  virtual core::String GetNomBase() = 0;
  // The innermost open base transaction, null outside any.
  virtual core::TRef<ITransactionBase> GetTransactionCourante() = 0;
};

}  // namespace objectdb
