#pragma once
// TBaseXi: the in-memory base. It owns the tables of one database, its
// parameter sets and its query objects, knows each table by its class,
// gives the tables the genre association their references need, opens base
// transactions through the transactional base it is attached to, and
// publishes record changes through its publisher.
//
// A concrete base derives from it, provides the factory operations and
// calls Construire() at the end of its own constructor (the factories are
// virtual, so they cannot run from this constructor): sets, tables, genre
// association, references of every table, then the query objects.
//
// Record events: "XICS", the table's class name, the operation name, the
// record number; a table's notification costs nothing while nobody listens
// to that table or to all tables.
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "objectdb/InterfacesNetBase.h"
#include "objectdb/ParametresBase.h"
#include "objectdb/Transactions.h"
#include "objectdb/XiClientServeur.h"

namespace objectdb {

using core::TRef;

class TBaseXi;
class TListeProxiesServicesInvocables;

// Query objects; they have no operations of their own here.
class TRequetesXi : public core::TObjetInterfacable {};

class TPublisherBaseXi : public TPublisherParametresBase {
 public:
  explicit TPublisherBaseXi(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}

  static TypeCheminEvenement CheminXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, Cardinal ANumero);
  bool AbonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, Cardinal ANumero,
                   const TypeCallbackNotification& ACallback);
  bool DesabonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, Cardinal ANumero,
                      const TypeCallbackNotification& ACallback);
  void NotifierXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, void* AArgument, Cardinal ANumero);
  bool EnSimulation() const override;
  Integer NombreAbonnements(const TXiClientServeur_* ATable) const;

 private:
  TBaseXi* FBaseXi;
  std::map<const TXiClientServeur_*, Integer> FNbAbonnementsParTable;
};

class TBaseXi {
 public:
  explicit TBaseXi(Cardinal ARangBase);
  virtual ~TBaseXi();
  TBaseXi(const TBaseXi&) = delete;
  TBaseXi& operator=(const TBaseXi&) = delete;

  virtual void InstancierParametresBase() {}
  virtual void InstancierTables() = 0;
  virtual void InstancierInfoParGenre() {}
  virtual void InstancierRequetes() {}
  virtual void InstancierRequetesVisu() {}
  virtual void SetListeProxies(TListeProxiesServicesInvocables* AListe) { FListeProxies = AListe; }

  // Runs the factories in order (see above).
  void Construire();

  void AjouterTable(std::unique_ptr<TXiClientServeur_> ATable);
  void AjouterParametresBase(std::unique_ptr<TParametresBase, core::TLibereur> ASet);
  void AjouterRequete(std::unique_ptr<TRequetesXi, core::TLibereur> ARequete);
  template <class T>
  T* Ajouter(std::unique_ptr<T> ATable) {
    T* t = ATable.get();
    AjouterTable(std::move(ATable));
    return t;
  }

  Integer NombreTables() const { return static_cast<Integer>(FListeTable.size()); }
  Integer NombreParametresBase() const { return static_cast<Integer>(FListeParametresBase.size()); }
  TXiClientServeur_* GetTable(std::type_index AClasse) const;
  template <class C>
  C* GetTable() const {
    return static_cast<C*>(GetTable(typeid(C)));
  }
  TXiClientServeur_* GetTableParIndice(Integer APosition) const { return FListeTable.at(APosition).get(); }
  TParametresBase* GetParametresBaseParIndice(Integer APosition) const { return FListeParametresBase.at(APosition).get(); }
  Integer NombreRequetes() const { return static_cast<Integer>(FListeRequetes.size()); }
  TRequetesXi* GetRequeteParIndice(Integer APosition) const { return FListeRequetes.at(APosition).get(); }
  // The last table in list order whose class derives from C.
  template <class C>
  C* TableDeriveeDe() const {
    for (auto it = FListeTable.rbegin(); it != FListeTable.rend(); ++it)
      if (auto* t = dynamic_cast<C*>(it->get())) return t;
    return nullptr;
  }
  std::vector<TXi*> Tables() const;

  void Vider();
  TRef<ITransactionBase> CreerTransaction(bool APourSimulation);
  bool EnSimulation() const;

  Cardinal RangBase() const { return FRangBase; }
  TPublisherBaseXi& Publisher() { return *FPublisher; }
  TAssocParGenreValeurEtTable& InfoParGenre() { return *FInfoParGenre; }
  TCollectionSingletonsTransactionnels& ObjetsTransactionnels() { return *FObjetsTransactionnels; }
  const TNiveauxTransactionBase& NiveauxTransaction() const { return *FNiveauxTransaction; }
  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }
  IBaseTrans* BaseTrans() const { return FBaseTrans.Get(); }

  // Class-level setup used by the base layer.
  static void SetBaseTrans(TBaseXi& ABase, TRef<IBaseTrans> ABaseTrans) { ABase.FBaseTrans = std::move(ABaseTrans); }
  static void SetListeProxies(TBaseXi& ABase, TListeProxiesServicesInvocables* AListe) {
    if (AListe != ABase.FListeProxies) ABase.SetListeProxies(AListe);
  }
  static TypeTransactionBaseXi InitTransaction(TBaseXi& ABase) {
    return TypeTransactionBaseXi::InitTransaction(*ABase.FNiveauxTransaction, ABase.FObjetsTransactionnels.get());
  }

 protected:
  void InitialiserReferencements();

 private:
  TListeProxiesServicesInvocables* FListeProxies = nullptr;
  // Declared before the tables, which point to it until they go.
  std::unique_ptr<TNiveauxTransactionBase> FNiveauxTransaction;
  std::unique_ptr<TCollectionSingletonsTransactionnels> FObjetsTransactionnels;
  Cardinal FRangBase;
  TRef<IBaseTrans> FBaseTrans;
  std::vector<std::unique_ptr<TParametresBase, core::TLibereur>> FListeParametresBase;
  std::vector<std::unique_ptr<TXiClientServeur_>> FListeTable;
  std::vector<std::unique_ptr<TRequetesXi, core::TLibereur>> FListeRequetes;
  std::map<std::type_index, TXiClientServeur_*> FAssociationClasseTable;
  std::unique_ptr<TAssocParGenreValeurEtTable> FInfoParGenre;
  std::unique_ptr<TPublisherBaseXi> FPublisher;
};

}  // namespace objectdb
