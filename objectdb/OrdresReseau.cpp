#include "objectdb/OrdresReseau.h"

#include <algorithm>

#include "core/Serialisation.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/LectureEnPlace.h"
#include "platform/Texte.h"

namespace objectdb {

using core::IFormatter;
using core::IResultat;
using core::TypeClasseFormatSerialisation;

void VerifierLu(Integer ALu) {
  if (ALu < 0) throw core::EReadError();
}

const core::TDescriptionType* DescriptionInterfaceResultat() {
  static const core::TDescriptionType d = [] {
    core::TDescriptionType r;
    r.Genre = core::TTypeKind::tkInterface;
    r.Nom = u"IResultat";
    r.Taille = static_cast<Integer>(sizeof(TRef<IResultat>));
    r.Guid = IResultat::IID;
    return r;
  }();
  return &d;
}

// ---- TOrdreReseau ----

namespace {
// Set while LireOrdreAutorise makes an order it owns at once: handing it to
// the collector only to take it back costs more than reading it.
thread_local bool tOrdrePossedeParLecteur = false;
}  // namespace

TOrdreReseau::TOrdreReseau(TInterlocuteur* AInterlocuteur)
    : core::TSerializable(false), FInterlocuteur(AInterlocuteur ? AInterlocuteur : InterlocuteurCourant()) {
  if (!tOrdrePossedeParLecteur) SetTemporaire(true);
}

bool TOrdreReseau::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<ITraitementLocalOrdre, core::ISerialisationRequete, core::ISerialisationReponse>(this, AIID,
                                                                                               AObjet) ||
         core::TSerializable::GetInterfacePropre(AIID, AObjet);
}

void TOrdreReseau::ReinitialiserOrdre(TInterlocuteur* AInterlocuteur, bool AAvecReponse) {
  if (EstTemporaire()) SetTemporaire(false);
  FInterlocuteur = AInterlocuteur ? AInterlocuteur : InterlocuteurCourant();
  FIdentConnexion = 0;
  FAvecReponse = AAvecReponse;
  FReponseAttendue = false;
  SetValeurParametreResultat(0, {});
}

TRef<IResultat> TOrdreReseau::TraiterLocalement(TOrdreReseau*) {
  AvantTraitement();
  TRef<IResultat> r = TraiterOrdre();
  SetValeurParametreResultat(0, r);
  ApresTraitement();
  return r;
}

TRef<IResultat> TOrdreReseau::Executer(TypeClasseComportementCS AComportementCS, Integer AAutorisationsSpeciales) {
  TypeClasseComportementCS comportement = AComportementCS;
  if (!comportement && FInterlocuteur) comportement = FInterlocuteur->FComportementParDefaut;
  if (!comportement) return {};
  struct TRestauration {
    bool& FValeur;
    bool FAncienne;
    ~TRestauration() { FValeur = FAncienne; }
  } restauration{FReponseAttendue, FReponseAttendue};
  FReponseAttendue = FAvecReponse || comportement == TComportementSynchrone::Classe();
  if (comportement == TComportementLocal::Classe()) return TraiterLocalement(this);
  return comportement->Traiter(this, FInterlocuteur, AAutorisationsSpeciales);
}

bool TOrdreReseau::EstParametreRequete(Integer ANumeroParametre, TypeClasseFormatSerialisation&) {
  return ANumeroParametre != 0;
}

bool TOrdreReseau::EstParametreReponse(Integer ANumeroParametre, TypeClasseFormatSerialisation&) {
  return ANumeroParametre == 0;
}

void TOrdreReseau::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  VerifierLu(AFormatter->WriteBool(FReponseAttendue));
  const auto& params = Parametres();
  for (size_t i = 0; i < params.size(); ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if (EstParametreRequete(static_cast<Integer>(i), format)) format->SerialiserObjet(params[i].get(), AFormatter);
  }
}

namespace {
// What a peer wrote cannot decide the lifetime of what this side owns: a
// parameter (or a result it holds) flagged temporary on the wire would be
// freed by the collector under its owner.
void GarderLeTemporaireLocal(core::IInterface* AObjet, Integer AProfondeur = 0) {
  if (!AObjet || AProfondeur > 64) return;
  if (auto t = core::Interroger<core::IObjetTemporaire>(AObjet)) t->SetEstTemporaire(false);
  if (auto r = core::Interroger<IResultat>(AObjet))
    for (auto& f : r->Fils()) GarderLeTemporaireLocal(f.Get(), AProfondeur + 1);
}
void Posseder(core::TCustomParametre* AParametre) {
  AParametre->SetTemporaire(false);
  if (auto* i = core::ObjetComme<core::TParametreInterface>(AParametre)) GarderLeTemporaireLocal(i->Valeur().Get());
}
}  // namespace

void TOrdreReseau::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  bool attendue = false;
  // Straight from a received buffer: the flag leads every order a peer sends.
  if (TLectureEnPlace lecture(AFormatter); lecture.Booleen(attendue))
    lecture.Valider();
  else
    VerifierLu(AFormatter->ReadBool(attendue));
  FReponseAttendue = attendue;
  const auto& params = Parametres();
  for (size_t i = 0; i < params.size(); ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if (!EstParametreRequete(static_cast<Integer>(i), format)) continue;
    format->DeserialiserObjet(params[i].get(), AFormatter);
    Posseder(params[i].get());
  }
}

void TOrdreReseau::SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  const auto& params = Parametres();
  for (size_t i = 0; i < params.size(); ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if (EstParametreReponse(static_cast<Integer>(i), format)) format->SerialiserObjet(params[i].get(), AFormatter);
  }
}

void TOrdreReseau::DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  const auto& params = Parametres();
  for (size_t i = 0; i < params.size(); ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if (!EstParametreReponse(static_cast<Integer>(i), format)) continue;
    format->DeserialiserObjet(params[i].get(), AFormatter);
    Posseder(params[i].get());
  }
}

TRef<IResultat> TOrdreReseau::GetValeurParametreResultat(Integer ANumero) {
  return core::Interroger<IResultat>(GetValeurParametreInterface(ANumero));
}
void TOrdreReseau::SetValeurParametreResultat(Integer ANumero, const TRef<IResultat>& AValeur) {
  SetValeurParametreInterface(ANumero, TRef<core::IInterface>(static_cast<core::IInterface*>(AValeur.Get())));
}
TRef<core::IErreur> TOrdreReseau::GetValeurParametreErreur(Integer ANumero) {
  return core::Interroger<core::IErreur>(GetValeurParametreInterface(ANumero));
}
void TOrdreReseau::SetValeurParametreErreur(Integer ANumero, const TRef<core::IErreur>& AValeur) {
  SetValeurParametreInterface(ANumero, TRef<core::IInterface>(static_cast<core::IInterface*>(AValeur.Get())));
}

namespace {
template <class C>
C* ObjetDeClasse(core::TObject* AObjet) {
  if (!AObjet) return nullptr;
  auto* c = dynamic_cast<C*>(AObjet);
  if (!c) throw std::bad_cast();
  return c;
}
}  // namespace

core::TArrayOfNumero* TOrdreReseau::GetValeurParametreArrayOfNumero(Integer ANumero) {
  return ObjetDeClasse<core::TArrayOfNumero>(GetValeurParametreObject(ANumero));
}
void TOrdreReseau::SetValeurParametreArrayOfNumero(Integer ANumero, core::TArrayOfNumero* AValeur) {
  SetValeurParametreObject(ANumero, AValeur);
}
core::TTableauIndices* TOrdreReseau::GetValeurParametreTableauIndices(Integer ANumero) {
  return ObjetDeClasse<core::TTableauIndices>(GetValeurParametreObject(ANumero));
}
void TOrdreReseau::SetValeurParametreTableauIndices(Integer ANumero, core::TTableauIndices* AValeur) {
  SetValeurParametreObject(ANumero, AValeur);
}
core::EExceptionSerialisable* TOrdreReseau::GetValeurParametreExceptionSerialisable(Integer ANumero) {
  return ObjetDeClasse<core::EExceptionSerialisable>(GetValeurParametreObject(ANumero));
}
void TOrdreReseau::SetValeurParametreExceptionSerialisable(Integer ANumero, core::EExceptionSerialisable* AValeur) {
  SetValeurParametreObject(ANumero, AValeur);
}

// ---- commands and notifications ----

TCommandeReseau::TCommandeReseau(TInterlocuteur* AInterlocuteur) : TOrdreReseau(AInterlocuteur) {
  FAvecReponse = false;
}

TNotificationReseau::TNotificationReseau() : TCommandeReseau(InterlocuteurReseau()) {}

TCommandeReseauComposee::TCommandeReseauComposee(bool AAvecReponse, TInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {
  FAvecReponse = AAvecReponse;
}

void TCommandeReseauComposee::AjouterSousCommande(std::unique_ptr<TOrdreReseau, core::TLibereur> ASousCommande) {
  if (!ASousCommande) return;
  ASousCommande->SetTemporaire(false);
  FSousCommandes.push_back(std::move(ASousCommande));
}

TRef<IResultat> TCommandeReseauComposee::TraiterOrdre() {
  TRef<IResultat> compose;
  for (auto& sc : FSousCommandes) {
    TRef<IResultat> r;
    try {
      r = sc->Executer(TComportementLocal::Classe(), 0);
    } catch (const core::EExceptionSerialisable& e) {
      r = core::NouvelleErreur(e.Message());
    } catch (const std::exception& e) {
      r = core::NouvelleErreur(platform::Utf8VersUtf16(e.what()));
    }
    if (!r) continue;
    if (!compose) compose = core::NouvelleErreur(String());
    compose->Add(r);
  }
  return compose;
}

bool TCommandeReseauComposee::SousCommandeAcceptee(const TOrdreReseau& ASousCommande) const {
  return dynamic_cast<const TCommandeReseau*>(&ASousCommande) != nullptr;
}

void TCommandeReseauComposee::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  VerifierLu(AFormatter->WriteInteger(static_cast<Integer>(FSousCommandes.size())));
  for (auto& sc : FSousCommandes) AFormatter->SerialiserObjet(sc.get(), AFormat);
}

void TCommandeReseauComposee::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  Integer nombre = 0;
  VerifierLu(AFormatter->ReadInteger(nombre));
  if (nombre < 0) throw core::EReadError();
  std::vector<std::unique_ptr<TOrdreReseau, core::TLibereur>> lues;
  for (Integer i = 0; i < nombre; ++i) {
    core::TPossede<core::TObject> o = AFormatter->DeserialiserObjet(AFormat);
    auto ordre = core::PossedeComme<TOrdreReseau>(o);
    // Only commands may travel inside a composed command.
    if (!ordre || !SousCommandeAcceptee(*ordre)) throw core::EReadError();
    ordre->SetTemporaire(false);
    lues.push_back(std::move(ordre));
  }
  FSousCommandes = std::move(lues);
}

TNotificationsReseau::TNotificationsReseau() : TCommandeReseauComposee(false, InterlocuteurReseau()) {}

bool TNotificationsReseau::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<ICommandeModificationBase>(this, AIID, AObjet) ||
         TCommandeReseauComposee::GetInterfacePropre(AIID, AObjet);
}

// ---- reading what a peer sends ----

EOrdreNonAutorise::EOrdreNonAutorise(const String& ANomClasse)
    : EExceptionNet(core::FormaterMessage(u"Ordre de classe non autorisée : %s", {ANomClasse})) {}

std::unique_ptr<TOrdreReseau, core::TLibereur> LireOrdreAutorise(core::TCustomFormatter& AFormatter,
                                                                 TypeClasseFormatSerialisation AFormat,
                                                                 const std::vector<core::TClasse>& AAutorisees) {
  core::TPossede<core::TObject> objet;
  {
    core::TVerrouMetaInfo verrou;
    auto m = AFormatter.ReadMetaInfo();
    if (!m) throw EOrdreNonAutorise(u"NIL");
    auto classe = core::Interroger<core::IMetaInfoClasse>(static_cast<core::IInterface*>(m.Get()));
    const core::TClasse c = classe ? classe->GetClasse() : nullptr;
    if (!c || std::find(AAutorisees.begin(), AAutorisees.end(), c) == AAutorisees.end())
      throw EOrdreNonAutorise(m->GetNom());
    auto inst = core::Interroger<core::IInstanciateur>(static_cast<core::IInterface*>(m.Get()));
    if (!inst) throw EOrdreNonAutorise(m->GetNom());
    struct TGarde {
      TGarde() { tOrdrePossedeParLecteur = true; }
      ~TGarde() { tOrdrePossedeParLecteur = false; }
    } garde;
    objet = inst->Instancier();
  }
  auto ordre = core::PossedeComme<TOrdreReseau>(objet);
  if (!ordre) throw EOrdreNonAutorise(objet ? objet->ClassName() : String(u"NIL"));
  AFormat->DeserialiserObjet(ordre.get(), &AFormatter);
  return ordre;
}

// ---- exceptions and results ----

EExceptionNet::EExceptionNet(const String& AMessage) : core::EResultat(AMessage) {}

bool EExceptionArretServeurNecessaire::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  if (AIID == IArretServeurNecessaire::IID) {
    *AObjet = static_cast<IArretServeurNecessaire*>(this);
    return true;
  }
  return EExceptionNet::GetInterfacePropre(AIID, AObjet);
}

bool TResultatBaseArticleInexistant::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IResultatArticleInexistant>(this, AIID, AObjet) ||
         TResultatBaseOperationTable::GetInterfacePropre(AIID, AObjet);
}

void TResultatBaseInfosIndex::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultatBaseOperationTable::SerialiserTout(AFormatter, AFormat);
  VerifierLu(AFormatter->WriteString(FIdentifiantIndexErreur));
}

void TResultatBaseInfosIndex::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultatBaseOperationTable::DeserialiserTout(AFormatter, AFormat);
  VerifierLu(AFormatter->ReadString(FIdentifiantIndexErreur));
}

namespace {
// The classes that cross the wire are known by name from start-up.
const bool kClassesDeclarees = [] {
  core::TVerrouMetaInfo verrou;
  core::TSerializable::Declarer<TNotificationsReseau>();
  for (core::TClasse c :
       {TResultatBaseArticleInexistant::ClasseStatique(), TResultatBaseCreationImpossible::ClasseStatique(),
        TResultatBaseModificationImpossible::ClasseStatique(), TResultatBaseSuppressionImpossible::ClasseStatique(),
        TResultatBaseArticleParDefaut::ClasseStatique()})
    core::TObjetSerialisable::DeclarerMetaInfoClasse(c);
  core::EExceptionSerialisable::DeclarerMetaInfoClasse(EExceptionArretServeurNecessaire::ClasseStatique());
  return true;
}();
}  // namespace

}  // namespace objectdb
