#pragma once
// The transactional base and the single-file base.
//
// Every change is made inside a transaction: the in-memory tables change at
// once (one nested level per table, Transactions.h) and the modification
// command describing it is held by the current transaction. Committing a
// nested transaction hands its commands to its parent; committing the
// outermost one appends them all, in creation order, to the commands file
// and hands them to the base's network notifier; rolling back undoes the in-memory level
// and drops the commands. Ending a transaction that is not the innermost
// rolls back everything above it and itself, then raises
// "GestionOubliFinTransaction".
//
// When commands cannot be appended, the commit raises
// EExceptionArretServeurNecessaire (after one reopening and retry) and the
// journal keeps the cause: the in-memory state and the file never diverge
// silently. The in-memory state of that transaction stays committed.
//
// The single-file base keeps every item and every command in its control
// file.
#include <memory>
#include <vector>

#include "objectdb/NetBase.h"

namespace objectdb {

using PCommande = std::unique_ptr<TCommandeModification, core::TLibereur>;

class TNetBaseTrans;

// One open transaction; detached. On its last release an ended transaction
// goes back to its base, which opens it again as its next one (a service
// call makes one): what it held is let go then, as a freed one's would be.
class TNetTransaction : public core::TObjetInterfacable, public virtual ITransactionBase {
 public:
  TNetTransaction(TNetBaseTrans* ANetBase, TRef<ITransactionBase> AMere, bool APourSimulation);
  ~TNetTransaction() override;

  core::Integer Release() override;
  void Rollback() override;
  void Commit() override;
  TRef<ITransactionBase> CreerSousTransaction() override;
  void AddInfos(std::unique_ptr<TInfosTransactionSupplementaire> AInfos) override;
  TInfosTransactionSupplementaire* GetInfos(const String& ANom) override;
  void AddCommandes(std::vector<PCommande> ACommandes) override;
  TRef<ITransactionBase> GetTransactionMere() override { return FTransactionMere; }
  bool GetPourSimulation() override { return FPourSimulation; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  friend class TNetBaseTrans;
  void Ouvrir(TRef<ITransactionBase> AMere, bool APourSimulation);
  void Vider();
  void VerifierOrdreFin();
  [[nodiscard]] TRef<ITransactionBase> Terminer();

  // Null once its base is gone.
  TNetBaseTrans* FNetBase;
  TRef<ITransactionBase> FTransactionMere;
  TypeTransactionBaseXi FTransactionBaseXi;
  std::vector<PCommande> FCommandesAPropager;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfosTransactionSupplementaire;
  bool FPourSimulation = false;
  bool FTerminee = false;
  // In the list of its base's live transactions.
  TNetTransaction* FPrecedente = nullptr;
  TNetTransaction* FSuivante = nullptr;
};

class TNetBaseTrans : public TNetBase, public virtual IBaseTrans {
 public:
  using TNetBase::TNetBase;
  ~TNetBaseTrans() override;

  TRef<ITransactionBase> CreerTransaction(bool APourSimulation) override;
  TRef<ITransactionBase> CreerTransactionSimulation() { return CreerTransaction(true); }
  bool EnSimulation() override;
  bool EnTransaction() override { return static_cast<bool>(FTransactionCourante); }
  void RollbackSiSimulation();
  TRef<ITransactionBase> GetTransactionCourante() override { return FTransactionCourante; }

  // Inside a transaction the command joins it; outside it is committed alone.
  void GestionCommande(PCommande ACommande, bool AForcerEcriture = false);
  void CommitCommandes(std::vector<PCommande>& ACommandes, bool ATentativeReconnexion, bool AForcerEcriture);
  void TerminerTraitementServeur() override;
  void NotifierDestructionNetFichier(TNetFichier* AFichier) override {
    if (AFichier == FNetFichierCommandes) FNetFichierCommandes = nullptr;
  }
  // The in-memory base opens and joins its transactions through this base.
  void SetBaseXi(TBaseXi* ABaseXi) override;
  // Writes the base to its files; a disk that is not ready raises
  // EExceptionEcritureDisqueNonPret.
  [[nodiscard]] TRef<core::IErreur> EnregistrerBase();
  // Changes made over the network are allowed outside simulation.
  bool NetModifierAutorise() { return !EnSimulation(); }

  void SetNetFichierCommandes(TNetFichier* AFichier) { FNetFichierCommandes = AFichier; }
  // The control file when none was given (or it went).
  TNetFichier* NetFichierCommandes() const { return FNetFichierCommandes ? FNetFichierCommandes : ControleBase(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
  std::unique_ptr<TNetBase> NouvelleInstance() override {
    return std::make_unique<TNetBaseTrans>(ControleBaseClass(), ListeNetFormatterClass(), GetRangBase(),
                                           SessionDeTravailClass());
  }

 private:
  friend class TNetTransaction;
  void AjouterAuJournal(const String& AMessage);

  TNetFichier* FNetFichierCommandes = nullptr;
  TRef<ITransactionBase> FTransactionCourante;
  // The live transactions (told when the base goes), and the ended ones
  // taken back, ready to open again.
  TNetTransaction* FTransactionsVivantes = nullptr;
  std::vector<TNetTransaction*> FTransactionsLibres;
};

class TNetBaseMonoFichier : public TNetBaseTrans {
 public:
  TNetBaseMonoFichier(TNetControleBaseClass AControleBaseClass, TRef<IListeNetFormatterClass> AListe,
                      core::Cardinal ARangBase = 0, TSessionDeTravailClass ASessionDeTravailClass = nullptr);
  const String& GetSuffixe() const { return ControleBase()->GetSuffixe(); }
  // Stores the item in the control file.
  void AjouterNetDonneeMF(std::unique_ptr<TCustomNetDonnee, core::TLibereur> ANetDonnee) {
    RangerNetDonnee(GetSuffixe(), std::move(ANetDonnee));
  }

 protected:
  std::unique_ptr<TNetBase> NouvelleInstance() override {
    return std::make_unique<TNetBaseMonoFichier>(ControleBaseClass(), ListeNetFormatterClass(), GetRangBase(),
                                                 SessionDeTravailClass());
  }
  // A copy keeps the source's suffix: its one file is named like the source's.
  void CopierProprietes(TNetBase& ASource) override;
};

}  // namespace objectdb
