#include "objectdb/BaseXi.h"

#include <iterator>

namespace objectdb {

// ---- TPublisherBaseXi ----

TypeCheminEvenement TPublisherBaseXi::CheminXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation,
                                                 Cardinal ANumero) {
  // Built for each notification a subscriber hears: room for the four
  // segments at once, the number written straight into its segment.
  TypeCheminEvenement c;
  c.reserve(4);
  c.emplace_back(cFamilleXiCS);
  if (ATable) c.push_back(ATable->ClassName());
  if (AOperation != TypeOperation::cNotifGenerique || ANumero != 0) c.push_back(NomOperation(AOperation));
  if (ANumero != 0) {
    char16_t chiffres[10];
    char16_t* debut = std::end(chiffres);
    for (Cardinal n = ANumero; n != 0; n /= 10) *--debut = static_cast<char16_t>(u'0' + n % 10);
    c.emplace_back(debut, std::end(chiffres));
  }
  return c;
}

bool TPublisherBaseXi::AbonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, Cardinal ANumero,
                                   const TypeCallbackNotification& ACallback) {
  if (!Abonner(CheminXiCS(ATable, AOperation, ANumero), ACallback)) return false;
  ++FNbAbonnementsParTable[ATable];
  return true;
}

bool TPublisherBaseXi::DesabonnerXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, Cardinal ANumero,
                                      const TypeCallbackNotification& ACallback) {
  if (!Desabonner(CheminXiCS(ATable, AOperation, ANumero), ACallback)) return false;
  auto it = FNbAbonnementsParTable.find(ATable);
  if (it != FNbAbonnementsParTable.end() && --it->second <= 0) FNbAbonnementsParTable.erase(it);
  return true;
}

Integer TPublisherBaseXi::NombreAbonnements(const TXiClientServeur_* ATable) const {
  auto it = FNbAbonnementsParTable.find(ATable);
  return it == FNbAbonnementsParTable.end() ? 0 : it->second;
}

void TPublisherBaseXi::NotifierXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation, void* AArgument,
                                    Cardinal ANumero) {
  if (FNbAbonnementsParTable.empty()) return;
  if (!FNbAbonnementsParTable.count(ATable) && !FNbAbonnementsParTable.count(nullptr)) return;
  if (EnSimulation()) return;
  Notifier(CheminXiCS(ATable, AOperation, ANumero), AArgument);
}

bool TPublisherBaseXi::EnSimulation() const { return FBaseXi && FBaseXi->EnSimulation(); }

// ---- TBaseXi ----

TBaseXi::TBaseXi(Cardinal ARangBase)
    : FNiveauxTransaction(std::make_unique<TNiveauxTransactionBase>()),
      FObjetsTransactionnels(std::make_unique<TCollectionSingletonsTransactionnels>()),
      FRangBase(ARangBase),
      FInfoParGenre(std::make_unique<TAssocParGenreValeurEtTable>()),
      FPublisher(std::make_unique<TPublisherBaseXi>(this)) {}

TBaseXi::~TBaseXi() {
  FObjetsTransactionnels.reset();
  FListeRequetes.clear();
  FAssociationClasseTable.clear();
  FListeTable.clear();
  FListeParametresBase.clear();
  FPublisher.reset();
  FInfoParGenre.reset();
}

void TBaseXi::Construire() {
  InstancierParametresBase();
  InstancierTables();
  InstancierInfoParGenre();
  InitialiserReferencements();
  InstancierRequetes();
  InstancierRequetesVisu();
}

void TBaseXi::InitialiserReferencements() {
  for (auto& t : FListeTable) t->SetInfoParGenre(FInfoParGenre.get());
  for (auto& t : FListeTable) t->InitialiserReferencement();
}

void TBaseXi::AjouterTable(std::unique_ptr<TXiClientServeur_> ATable) {
  if (!ATable) return;
  TXiClientServeur_& t = *ATable;
  t.AttacherNiveauxBase(FNiveauxTransaction.get());
  FAssociationClasseTable[typeid(t)] = &t;
  FListeTable.push_back(std::move(ATable));
}

void TBaseXi::AjouterParametresBase(std::unique_ptr<TParametresBase, core::TLibereur> ASet) {
  if (!ASet) return;
  ASet->SetPublisher(FPublisher.get());
  FListeParametresBase.push_back(std::move(ASet));
}

void TBaseXi::AjouterRequete(std::unique_ptr<TRequetesXi, core::TLibereur> ARequete) {
  if (ARequete) FListeRequetes.push_back(std::move(ARequete));
}

TXiClientServeur_* TBaseXi::GetTable(std::type_index AClasse) const {
  auto it = FAssociationClasseTable.find(AClasse);
  return it == FAssociationClasseTable.end() ? nullptr : it->second;
}

std::vector<TXi*> TBaseXi::Tables() const {
  std::vector<TXi*> r;
  r.reserve(FListeTable.size());
  for (auto& t : FListeTable) r.push_back(t.get());
  return r;
}

void TBaseXi::Vider() {
  // The base has no transactional singletons to bring back to their start.
  for (auto& t : FListeTable) t->Vider();
}

TRef<ITransactionBase> TBaseXi::CreerTransaction(bool APourSimulation) {
  return FBaseTrans ? FBaseTrans->CreerTransaction(APourSimulation) : TRef<ITransactionBase>();
}

bool TBaseXi::EnSimulation() const { return FBaseTrans && FBaseTrans->EnSimulation(); }

}  // namespace objectdb
