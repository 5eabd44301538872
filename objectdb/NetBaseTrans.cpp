#include "objectdb/NetBaseTrans.h"

#include <utility>

#include "objectdb/BaseXi.h"
#include "objectdb/NetParametresBase.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace objectdb {

// ---- transaction ----

namespace {
// Ended transactions a base keeps to open again: more are only nested ones.
constexpr size_t kTransactionsGardees = 8;
}  // namespace

TNetTransaction::TNetTransaction(TNetBaseTrans* ANetBase, TRef<ITransactionBase> AMere, bool APourSimulation)
    : core::TObjetInterfacable(true), FNetBase(ANetBase) {
  FSuivante = FNetBase->FTransactionsVivantes;
  if (FSuivante) FSuivante->FPrecedente = this;
  FNetBase->FTransactionsVivantes = this;
  Ouvrir(std::move(AMere), APourSimulation);
}

TNetTransaction::~TNetTransaction() {
  if (!FNetBase) return;
  if (FPrecedente) FPrecedente->FSuivante = FSuivante;
  else FNetBase->FTransactionsVivantes = FSuivante;
  if (FSuivante) FSuivante->FPrecedente = FPrecedente;
}

void TNetTransaction::Ouvrir(TRef<ITransactionBase> AMere, bool APourSimulation) {
  FTransactionMere = std::move(AMere);
  FPourSimulation = APourSimulation || (FTransactionMere && FTransactionMere->GetPourSimulation());
  FTerminee = false;
  if (FPourSimulation) FNetBase->VerrouillerServicesLocaux();
  if (TBaseXi* b = FNetBase->GetBaseXi()) FTransactionBaseXi = TBaseXi::InitTransaction(*b);
  // The record of the base parameter blocks, which back up on their first
  // change, is made when first asked for (GetInfos): a transaction that
  // changes none of them pays nothing for it.
}

// In the order a freed transaction lets them go.
void TNetTransaction::Vider() {
  FInfosTransactionSupplementaire.clear();
  FCommandesAPropager.clear();
  FTransactionBaseXi.Abandonner();
  FTransactionMere.Reset();
}

core::Integer TNetTransaction::Release() {
  if (FTerminee && FNetBase && !Conteneur() && CompteurReferences() == 1 &&
      FNetBase->FTransactionsLibres.size() < kTransactionsGardees) {
    TNetBaseTrans* base = FNetBase;
    RelacherSansDetruire();
    base->FTransactionsLibres.push_back(this);
    Vider();
    return 0;
  }
  return core::TObjetInterfacable::Release();
}

bool TNetTransaction::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<ITransactionBase>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

TRef<ITransactionBase> TNetTransaction::CreerSousTransaction() { return FNetBase->CreerTransaction(false); }

void TNetTransaction::AddInfos(std::unique_ptr<TInfosTransactionSupplementaire> AInfos) {
  FInfosTransactionSupplementaire.push_back(std::move(AInfos));
}

TInfosTransactionSupplementaire* TNetTransaction::GetInfos(const String& ANom) {
  for (auto& i : FInfosTransactionSupplementaire)
    if (i->FNom == ANom) return i.get();
  if (ANom != kNomInfosTransParametresBase) return nullptr;
  AddInfos(std::make_unique<TInfosRollbackParametresBase>(static_cast<INetBaseDonnees*>(FNetBase)));
  return FInfosTransactionSupplementaire.back().get();
}

void TNetTransaction::AddCommandes(std::vector<PCommande> ACommandes) {
  // The first ones are taken with their list, which spares a copy.
  if (FCommandesAPropager.empty()) {
    FCommandesAPropager = std::move(ACommandes);
    return;
  }
  for (auto& c : ACommandes) FCommandesAPropager.push_back(std::move(c));
}

// The base's current transaction is this one again, or its parent. The
// base's reference to this one is handed to the caller, which keeps the
// transaction alive to the end of its work on it.
TRef<ITransactionBase> TNetTransaction::Terminer() {
  FTerminee = true;
  TRef<ITransactionBase> courante = FTransactionMere;
  courante.Echanger(FNetBase->FTransactionCourante);
  if (FPourSimulation) FNetBase->DeverrouillerServicesLocaux();
  return courante;
}

void TNetTransaction::VerifierOrdreFin() {
  if (FNetBase->FTransactionCourante.Get() == static_cast<ITransactionBase*>(this)) return;
  // An inner transaction was left open: everything above this one goes.
  TRef<ITransactionBase> garde(this);
  while (FNetBase->FTransactionCourante && FNetBase->FTransactionCourante.Get() != static_cast<ITransactionBase*>(this))
    FNetBase->FTransactionCourante->Rollback();
  if (FNetBase->FTransactionCourante) Rollback();
  throw std::runtime_error("GestionOubliFinTransaction");
}

// Until it ends, the base holds the transaction (it is the current one).
void TNetTransaction::Rollback() {
  if (FTerminee) return;
  VerifierOrdreFin();
  FTransactionBaseXi.Rollback();
  for (auto& i : FInfosTransactionSupplementaire) i->Rollback();
  FCommandesAPropager.clear();
  const TRef<ITransactionBase> garde = Terminer();
}

void TNetTransaction::Commit() {
  if (FTerminee) return;
  VerifierOrdreFin();
  // The base's reference, let go as the commit returns: while another one
  // holds the transaction, that is one count less and no release.
  struct TGarde {
    TNetTransaction* T;
    TRef<ITransactionBase> R;
    ~TGarde() {
      if (R.Get() == static_cast<ITransactionBase*>(T) && !T->Conteneur() && T->CompteurReferences() > 1) {
        R.Abandonner();
        T->RelacherSansDetruire();
      }
    }
  } gardeFin{this, {}};
  TRef<ITransactionBase>& garde = gardeFin.R;
  struct TFin {
    TNetTransaction* T;
    TRef<ITransactionBase>& Garde;
    ~TFin() {
      if (!T->FTerminee) Garde = T->Terminer();
    }
  } fin{this, garde};
  FTransactionBaseXi.Commit();
  for (auto& i : FInfosTransactionSupplementaire) i->Commit();
  if (FCommandesAPropager.empty()) return;
  auto commandes = std::move(FCommandesAPropager);
  FCommandesAPropager.clear();
  if (FTransactionMere) {
    FTransactionMere->AddCommandes(std::move(commandes));
    return;
  }
  garde = Terminer();
  FNetBase->CommitCommandes(commandes, true, false);
}

// ---- transactional base ----

TNetBaseTrans::~TNetBaseTrans() {
  while (FTransactionCourante) FTransactionCourante->Rollback();
  for (TNetTransaction* t : std::exchange(FTransactionsLibres, {})) core::Liberer(t);
  // Those still held elsewhere outlive the base: they no longer reach it.
  while (TNetTransaction* t = FTransactionsVivantes) {
    FTransactionsVivantes = t->FSuivante;
    t->FNetBase = nullptr;
    t->FPrecedente = t->FSuivante = nullptr;
  }
  if (GetBaseXi() && !AEtat(TypeEtatBase::ebCopieNonProprietaire)) TBaseXi::SetBaseTrans(*GetBaseXi(), nullptr);
}

bool TNetBaseTrans::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IBaseTrans>(this, AIID, AObjet) || TNetBase::GetInterfacePropre(AIID, AObjet);
}

TRef<ITransactionBase> TNetBaseTrans::CreerTransaction(bool APourSimulation) {
  TRef<ITransactionBase> t;
  if (FTransactionsLibres.empty()) {
    t = core::CreerRef<TNetTransaction>(this, FTransactionCourante, APourSimulation);
  } else {
    TNetTransaction* libre = FTransactionsLibres.back();
    FTransactionsLibres.pop_back();
    libre->Ouvrir(FTransactionCourante, APourSimulation);
    t = TRef<ITransactionBase>(libre);
  }
  FTransactionCourante = t;
  return t;
}

bool TNetBaseTrans::EnSimulation() {
  return GetRangBase() != 0 || (FTransactionCourante && FTransactionCourante->GetPourSimulation());
}

void TNetBaseTrans::RollbackSiSimulation() {
  if (EnSimulation() && FTransactionCourante) FTransactionCourante->Rollback();
}

void TNetBaseTrans::GestionCommande(PCommande ACommande, bool AForcerEcriture) {
  std::vector<PCommande> commandes;
  commandes.push_back(std::move(ACommande));
  if (FTransactionCourante) {
    FTransactionCourante->AddCommandes(std::move(commandes));
    return;
  }
  CommitCommandes(commandes, true, AForcerEcriture);
}

void TNetBaseTrans::AjouterAuJournal(const String& AMessage) {
  if (Journal()) Journal()(AMessage, u"Erreur écriture article mode client/serveur");
}

namespace {
String MessageReprise(const std::exception& E) {
  if (auto* r = dynamic_cast<const core::EExceptionSerialisable*>(&E)) return r->Message();
  return platform::U16(E.what());
}
}  // namespace

void TNetBaseTrans::CommitCommandes(std::vector<PCommande>& ACommandes, bool ATentativeReconnexion,
                                    bool AForcerEcriture) {
  if (ACommandes.empty()) return;
  const bool sauver = GetSauverModifications();
  const bool force = AForcerEcriture && !sauver;
  if (!sauver && !force) return;
  std::vector<TCommandeModification*> liste;
  for (auto& c : ACommandes) liste.push_back(c.get());
  try {
    core::LeverSiErreur(NetFichierCommandes()->EcrireCommandes(liste));
  } catch (EExceptionEcritureCommande&) {
    throw EExceptionArretServeurNecessaire(u"EExceptionEcritureCommande");
  } catch (EExceptionEcritureFichier& e) {
    const String message = e.Message().empty() ? String(u"Erreur écriture article mode client/serveur") : e.Message();
    AjouterAuJournal(message);
    if (!ATentativeReconnexion) throw;
    try {
      NetFichierCommandes()->VerifierValiditeFichierOuvert(true);
      CommitCommandes(ACommandes, false, false);
    } catch (const std::exception& eReprise) {
      // Says what failed, the second time: the cause (a full disk...) is in it.
      throw EExceptionArretServeurNecessaire(
          u"\u00C9criture des modifications impossible, m\u00EAme apr\u00E8s r\u00E9ouverture du fichier : " +
          MessageReprise(eReprise));
    } catch (...) {
      throw EExceptionArretServeurNecessaire(
          u"\u00C9criture des modifications impossible, m\u00EAme apr\u00E8s r\u00E9ouverture du fichier : " + message);
    }
    return;
  } catch (EExceptionArretServeurNecessaire&) {
    throw;
  } catch (...) {
    throw EExceptionArretServeurNecessaire(u"Exception inattendue sur CommitCommandes");
  }
  if (force || !NotifiantReseau()) return;
  for (auto& c : ACommandes)
    NotifiantReseau()->AjouterCommandeModif(std::unique_ptr<TOrdreReseau, core::TLibereur>(c.release()));
  ACommandes.clear();
}

void TNetBaseTrans::SetBaseXi(TBaseXi* ABaseXi) {
  const bool proprietaire = !AEtat(TypeEtatBase::ebCopieNonProprietaire);
  if (proprietaire && GetBaseXi()) TBaseXi::SetBaseTrans(*GetBaseXi(), nullptr);
  TNetBase::SetBaseXi(ABaseXi);
  if (proprietaire && ABaseXi) TBaseXi::SetBaseTrans(*ABaseXi, TRef<IBaseTrans>(this));
}

TRef<core::IErreur> TNetBaseTrans::EnregistrerBase() {
  String message;
  if (!platform::TDisqueInfos::LeDisqueEstPret(NomBase(), message))
    throw EExceptionEcritureDisqueNonPret(TRef<core::IResultat>(core::NouvelleErreur(message)));
  return EcrireBase(nullptr);
}

void TNetBaseTrans::TerminerTraitementServeur() {
  while (FTransactionCourante) FTransactionCourante->Rollback();
  TNetBase::TerminerTraitementServeur();
}

TNetBaseMonoFichier::TNetBaseMonoFichier(TNetControleBaseClass AControleBaseClass,
                                         TRef<IListeNetFormatterClass> AListe, core::Cardinal ARangBase,
                                         TSessionDeTravailClass ASessionDeTravailClass)
    : TNetBaseTrans(AControleBaseClass, std::move(AListe), ARangBase, ASessionDeTravailClass) {
  SetNetFichierCommandes(ControleBase());
}

void TNetBaseMonoFichier::CopierProprietes(TNetBase& ASource) {
  TNetBaseTrans::CopierProprietes(ASource);
  const String& suffixe = ASource.ControleBase()->GetSuffixe();
  if (suffixe != GetSuffixe()) ControleBase()->SetSuffixe(suffixe);
}

}  // namespace objectdb
