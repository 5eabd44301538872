#include "objectdb/Interlocuteurs.h"

#include "platform/ContexteProcessus.h"

namespace objectdb {

using core::IResultat;

TypeClasseComportementCS TComportementLocal::Classe() {
  static const TComportementLocal c;
  return &c;
}
TypeClasseComportementCS TComportementSynchrone::Classe() {
  static const TComportementSynchrone c;
  return &c;
}
TypeClasseComportementCS TComportementAsynchrone::Classe() {
  static const TComportementAsynchrone c;
  return &c;
}

TRef<IResultat> TComportementLocal::Traiter(TOrdreReseau* AOrdreReseau, TInterlocuteur*, Integer) const {
  if (!AOrdreReseau)
    return core::NouvelleErreur(core::FormaterMessage(u"L'objet de classe %s n'est pas un TOrdreReseau", {u"nil"}));
  return AOrdreReseau->TraiterLocalement(AOrdreReseau);
}

namespace {
String NomClasseInterlocuteur(TInterlocuteur* AInterlocuteur) {
  return AInterlocuteur->ClassName();
}

template <class I, class Envoi>
[[nodiscard]] TRef<IResultat> TraiterPar(const TComportementCS& AComportement, TInterlocuteur* AInterlocuteur, Envoi AEnvoi) {
  if (!AInterlocuteur) return {};
  if (auto i = core::Interroger<I>(static_cast<core::IInterface*>(static_cast<core::IAvecConteneur*>(AInterlocuteur))))
    return AEnvoi(i.Get());
  return core::NouvelleErreur(
      core::FormaterMessage(u"Le comportement client serveur %s n'est pas implémenté par la classe %s",
                            {AComportement.NomClasse(), NomClasseInterlocuteur(AInterlocuteur)}));
}
}  // namespace

TRef<IResultat> TComportementSynchrone::Traiter(TOrdreReseau* AOrdreReseau, TInterlocuteur* AInterlocuteur,
                                                Integer AAutorisationsSpeciales) const {
  return TraiterPar<IInterlocuteurSynchrone>(*this, AInterlocuteur, [&](IInterlocuteurSynchrone* i) {
    return i->EnvoyerOrdreSynchrone(AOrdreReseau, AAutorisationsSpeciales);
  });
}

TRef<IResultat> TComportementAsynchrone::Traiter(TOrdreReseau* AOrdreReseau, TInterlocuteur* AInterlocuteur,
                                                 Integer AAutorisationsSpeciales) const {
  return TraiterPar<IInterlocuteurAsynchrone>(*this, AInterlocuteur, [&](IInterlocuteurAsynchrone* i) {
    return i->EnvoyerOrdreAsynchrone(AOrdreReseau, AAutorisationsSpeciales);
  });
}

// ---- interlocutors ----

TRef<IResultat> TInterlocuteurLocal::EnvoyerOrdreSynchrone(TOrdreReseau* AOrdreReseau, Integer) {
  return AOrdreReseau->TraiterLocalement(AOrdreReseau);
}

bool TInterlocuteurLocal::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IInterlocuteurSynchrone>(this, AIID, AObjet) || TInterlocuteur::GetInterfacePropre(AIID, AObjet);
}

TInterlocuteurReseau::TInterlocuteurReseau(TypeClasseComportementCS AComportementParDefaut,
                                           TRef<ICommuniquantReseau> ACommuniquant,
                                           TypeDefinitionProtocole AProtocole)
    : TInterlocuteur(AComportementParDefaut), FCommuniquantReseau(std::move(ACommuniquant)), FProtocole(AProtocole) {}

bool TInterlocuteurReseau::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IInterlocuteurSynchrone, IInterlocuteurAsynchrone>(this, AIID, AObjet) ||
         TInterlocuteur::GetInterfacePropre(AIID, AObjet);
}

bool TInterlocuteurReseau::Actif() {
  if (!FCommuniquantReseau) return false;
  switch (FProtocole) {
    case TypeDefinitionProtocole::UDP: return FCommuniquantReseau->GetActifUdp();
    case TypeDefinitionProtocole::TCP: return FCommuniquantReseau->GetActifTcp();
  }
  return false;
}

bool TInterlocuteurReseau::ModeExclusif() { return FCommuniquantReseau && FCommuniquantReseau->GetModeExclusif(); }

TRef<IResultat> TInterlocuteurReseau::Envoyer(TOrdreReseau* AOrdreReseau, Integer AAutorisationsSpeciales,
                                              bool ASynchrone) {
  // Whatever the protocol, nothing leaves while the TCP side is down.
  if (!FCommuniquantReseau || !FCommuniquantReseau->GetActifTcp())
    return core::NouvelleErreur(u"Tentative d'envoi sur connexion close");
  const TypeInfosEchange infos = ConstruireInfosEchange();
  if (ASynchrone)
    return FCommuniquantReseau->EnvoyerOrdreReseauSynchrone(FProtocole, infos, AAutorisationsSpeciales, AOrdreReseau);
  FCommuniquantReseau->EnvoyerOrdreReseauAsynchrone(FProtocole, infos, AAutorisationsSpeciales, AOrdreReseau);
  return {};
}

TRef<IResultat> TInterlocuteurReseau::EnvoyerOrdreSynchrone(TOrdreReseau* AOrdreReseau,
                                                            Integer AAutorisationsSpeciales) {
  return Envoyer(AOrdreReseau, AAutorisationsSpeciales, true);
}
TRef<IResultat> TInterlocuteurReseau::EnvoyerOrdreAsynchrone(TOrdreReseau* AOrdreReseau,
                                                             Integer AAutorisationsSpeciales) {
  return Envoyer(AOrdreReseau, AAutorisationsSpeciales, false);
}

TInterlocuteurServeur::TInterlocuteurServeur(TRef<ICommuniquantReseau> ACommuniquant, Integer AIdentConnexion)
    : TInterlocuteurReseau(TComportementSynchrone::Classe(), std::move(ACommuniquant), TypeDefinitionProtocole::TCP),
      FIdentConnexion(AIdentConnexion) {}

TypeInfosEchange TInterlocuteurServeur::ConstruireInfosEchange() {
  TypeInfosEchange r;
  r.IdentConnexion = FIdentConnexion;
  r.Genre = TypeGenreEchange::GE_Unique;
  return r;
}

// ---- manager ----

namespace {
struct TGestionnaireInterlocuteurs {
  std::unique_ptr<TInterlocuteurLocal, core::TLibereur> FLocal{core::Creer<TInterlocuteurLocal>()};
  TInterlocuteurServeur* FServeur = nullptr;  // its link client's
};
TGestionnaireInterlocuteurs& Gestionnaire() {
  static TGestionnaireInterlocuteurs g;
  static const platform::EnregistrementEtat enregistrement("objectdb.InterlocuteurServeur",
                                                           [] { g.FServeur = nullptr; });
  return g;
}
}  // namespace

TInterlocuteur* InterlocuteurLocal() { return Gestionnaire().FLocal.get(); }
TInterlocuteur* InterlocuteurServeur() { return Gestionnaire().FServeur; }
void DefinirInterlocuteurServeur(TInterlocuteurServeur* AInterlocuteur) { Gestionnaire().FServeur = AInterlocuteur; }
TInterlocuteur* Interlocuteur() { return nullptr; }
TInterlocuteur* InterlocuteurReseau() { return nullptr; }

TInterlocuteur* InterlocuteurCourant() {
  auto& g = Gestionnaire();
  if (!g.FServeur || g.FServeur->ModeExclusif()) return g.FLocal.get();
  return g.FServeur;
}

TInterlocuteur* InterlocuteurActif() {
  auto& g = Gestionnaire();
  return g.FServeur ? static_cast<TInterlocuteur*>(g.FServeur) : g.FLocal.get();
}

}  // namespace objectdb
