#include "objectdb/NetParametresBase.h"

#include "core/InterfacesApplication.h"
#include "objectdb/BaseXi.h"

namespace objectdb {

bool NomParametresEgal(const String& a, const String& b) {
  if (a.size() != b.size()) return false;
  auto majuscule = [](char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (majuscule(a[i]) != majuscule(b[i])) return false;
  return true;
}

namespace {

TNetDonneeParametresBase* DonneeParametres(core::IInterface* ANetBase) {
  auto base = core::Interroger<INetBaseDonnees>(ANetBase);
  return base ? dynamic_cast<TNetDonneeParametresBase*>(base->ChercherNetDonnee(kNomDonneeParametresBase)) : nullptr;
}
}  // namespace

// ---- TNetParametresBase ----

TNetParametresBase::TNetParametresBase(core::IInterface* ANetBase, const String& ANom, TParametresBase* AParametresBase)
    : core::TObjetInterfacable(false), FNom(ANom), FNetBase(ANetBase), FParametresBase(AParametresBase) {
  if (FParametresBase && !EtatBase(TypeEtatBase::ebCopieNonProprietaire)) {
    FParametresBase->SetPersistance(this);
    FPersistanceEnregistree = true;
  }
}

TNetParametresBase::~TNetParametresBase() {
  if (FPersistanceEnregistree && FParametresBase && FParametresBase->Persistance() == this)
    FParametresBase->SetPersistance(nullptr);
}

bool TNetParametresBase::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IPersistanceParametresBase>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

bool TNetParametresBase::EtatBase(TypeEtatBase AEtat) const {
  auto infos = core::Interroger<IInfosNetBase>(FNetBase);
  return infos && infos->GetEtatsBase().Contient(AEtat);
}

void TNetParametresBase::Lire(core::IFormatter* AFormatter) {
  String nom;
  if (AFormatter->ReadString(nom) < 0 || !NomParametresEgal(nom, FNom))
    throw EExceptionLectureFichier(u"Nom de paramètres de base incorrect (décalage ?)");
}

void TNetParametresBase::Ecrire(core::IFormatter* AFormatter) { VerifierLu(AFormatter->WriteString(FNom)); }

void TNetParametresBase::EcrireCanary(core::IFormatter* AFormatter) {
  VerifierLu(AFormatter->WriteCardinal(kCanaryParametres));
}

void TNetParametresBase::LireCanary(core::IFormatter* AFormatter) {
  Cardinal mot = 0;
  if (AFormatter->ReadCardinal(mot) < 0 || mot != kCanaryParametres)
    throw EExceptionLectureFichier(u"Canary non vérifié (décalage ?)");
}

void TNetParametresBase::CheckInitTransaction() {
  auto base = core::Interroger<INetBaseDonnees>(FNetBase);
  if (!base) return;
  for (auto t = base->GetTransactionCourante(); t; t = t->GetTransactionMere())
    if (auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(t->GetInfos(kNomInfosTransParametresBase)))
      infos->AddBackupSiNecessaire(*this);
}

void TNetParametresBase::NetModifier(Integer AIdentifiantMethode, const core::TCustomParametres& AParametres,
                                     bool AFlag) {
  if (auto* donnee = DonneeParametres(FNetBase)) donnee->NetModifier(FNom, AIdentifiantMethode, AParametres, AFlag);
}

bool TNetParametresBase::GestionLocale() {
  if (!FNetBase) return true;
  auto controle = core::Interroger<IControleBase>(FNetBase);
  const bool locale = !controle || !controle->GetSauverModifications();
  if (locale && EtatBase(TypeEtatBase::ebBaseChargee))
    if (auto session = core::Interroger<ISessionDeTravail>(FNetBase)) session->DeclencherSessionModifiee();
  return locale;
}

Cardinal TNetParametresBase::GetRangBase() {
  auto infos = core::Interroger<IInfosNetBase>(FNetBase);
  return infos ? infos->GetRangBase() : 0;
}

String TNetParametresBase::GetNomFichier() {
  auto base = core::Interroger<INetBaseDonnees>(FNetBase);
  return base ? base->GetNomBase() : String();
}

bool TNetParametresBase::NetBaseEstChargee() { return EtatBase(TypeEtatBase::ebBaseChargee); }

TPublisherBaseXi* TNetParametresBase::GetPublisher() {
  auto base = core::Interroger<INetBaseDonnees>(FNetBase);
  TBaseXi* b = base ? base->GetBaseXi() : nullptr;
  return b ? &b->Publisher() : nullptr;
}

// ---- TNetDonneeParametresBase ----

TNetDonneeParametresBase::TNetDonneeParametresBase(core::IInterface* ANetBase)
    : TCustomNetDonnee(ANetBase, kNomDonneeParametresBase) {}

void TNetDonneeParametresBase::AjouterNetParametresBase(
    std::unique_ptr<TNetParametresBase, core::TLibereur> ANetParametresBase) {
  if (!ANetParametresBase) return;
  if (FDictionnaireNetParametresBase.count(ANetParametresBase->Nom())) throw core::EDoublonsNonAutorises();
  const String nom = ANetParametresBase->Nom();
  FDictionnaireNetParametresBase.emplace(nom, std::move(ANetParametresBase));
}

TNetParametresBase* TNetDonneeParametresBase::GetParametre(const String& ANom) const {
  auto it = FDictionnaireNetParametresBase.find(ANom);
  return it == FDictionnaireNetParametresBase.end() ? nullptr : it->second.get();
}

TRef<core::IErreur> TNetDonneeParametresBase::TraiterCommandeModification(TCommandeModification* ACommande) {
  auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
  if (!commande) return core::NouvelleErreur(u"Commande inattendue pour les paramètres de base");
  TNetParametresBase* compagnon = GetParametre(commande->NomParametresBase());
  if (!compagnon || !compagnon->ParametresBase()) {
    // Nothing to change; said in the journal and the result so the drift shows.
    const String texte = core::FormaterMessage(u"Paramètres de base inconnus %s : commande %d ignorée",
                                               {commande->NomParametresBase(), core::Int64(commande->IdentifiantMethode())});
    core::AjouterEvenementJournaux(u"Base", u"Avertissement", 1, texte, u"Commande de modification ignorée");
    return core::NouvelleErreur(texte);
  }
  try {
    compagnon->ParametresBase()->TraiterCommandeModification(commande->IdentifiantMethode(), commande->Parametres());
  } catch (const core::EExceptionSerialisable& e) {
    return core::NouvelleErreur(e.Message());
  } catch (const std::bad_cast&) {
    return core::NouvelleErreur(u"Paramètre de commande d'un type inattendu");
  }
  return {};
}

// ---- TInfosRollbackParametresBase ----

void TInfosRollbackParametresBase::AddBackupSiNecessaire(TNetParametresBase& ANetParametresBase) {
  if (ABackup(ANetParametresBase.Nom())) return;
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(core::Creer<core::TBinaryFormatter>());
  try {
    ANetParametresBase.Ecrire(f.get());
  } catch (...) {
    return;  // no backup for that set, the change goes on
  }
  FBackups.emplace(ANetParametresBase.Nom(), std::move(f));
}

void TInfosRollbackParametresBase::Rollback() {
  TNetDonneeParametresBase* donnee = DonneeParametres(FNetBase);
  if (!donnee) return;
  for (auto& [nom, f] : FBackups) {
    TNetParametresBase* compagnon = donnee->GetParametre(nom);
    if (!compagnon) continue;
    f->Stream()->SetPosition(0);
    compagnon->Lire(f.get());
  }
}

}  // namespace objectdb
