#include "core/ObjetSerialisableParametres.h"

#include <typeinfo>
#include <unordered_map>

#include "core/Listes.h"

namespace core {

// ---- TInstanciateurParametres ----

bool TInstanciateurParametres::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IListeInstanciateursParametres>(this, AIID, AObjet) ||
         TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

TParametresPossedes TInstanciateurParametres::InstancierParametres() {
  TParametresPossedes r;
  r.reserve(FNoms.size());
  for (size_t i = 0; i < FNoms.size(); ++i) r.push_back(FInstanciateurs[i]->InstancierParametre(FNoms[i]));
  return r;
}

void TInstanciateurParametres::AjouterParametre(const String& ANom, const TRef<IInstanciateurParametre>& AInstanciateur) {
  FNoms.push_back(ANom);
  FInstanciateurs.push_back(AInstanciateur);
}

// ---- TSerializable ----

TSerializable::TSerializable(bool ADetacher) : TObjetSerialisable(ADetacher) {}

TSerializable::~TSerializable() = default;

bool TSerializable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<ITracable>(this, AIID, AObjet) || TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
}

void TSerializable::AfterConstruction() {
  TObjetSerialisable::AfterConstruction();
  Parametres();
}

namespace {
// The parameter list of a class, asked of the registry once per thread: a
// received command would otherwise look its class up on every read. The
// registry is filled once and never reset, so a list found stays right.
TRef<IListeInstanciateursParametres> ListeParametres(TClasse AClasse) {
  thread_local std::unordered_map<TClasse, TRef<IListeInstanciateursParametres>> connues;
  if (auto it = connues.find(AClasse); it != connues.end()) return it->second;
  TVerrouMetaInfo verrou;
  auto m = TSerializable::DeclarerMetaInfoClasse(AClasse);
  auto liste = Interroger<IListeInstanciateursParametres>(static_cast<IInterface*>(m.Get()));
  if (liste) connues.emplace(AClasse, liste);
  return liste;
}
}  // namespace

const TParametresPossedes& TSerializable::FaireParametres() {
  if (auto liste = ListeParametres(ClasseType())) FParametres = liste->InstancierParametres();
  FParametresFaits = true;
  return FParametres;
}

TRef<IMetaInfoClasse> TSerializable::DeclarerMetaInfoClasse(TClasse AClasse) {
  TVerrouMetaInfo verrou;
  auto m = TObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
  if (!m || Interroger<IListeInstanciateursParametres>(static_cast<IInterface*>(m.Get()))) return m;
  auto liste = CreerRef<TInstanciateurParametres>();
  DeclarerMetaInfoParametres();
  DeclarerParametres(AClasse, liste.Get());  // raises before anything is attached
  if (auto ext = Interroger<IInterfaceExtensible>(static_cast<IInterface*>(m.Get())))
    ext->Etendre(IListeInstanciateursParametres::IID, liste.Get());
  return m;
}

void TSerializable::DeclarerMetaInfoParametres() {
  TParametreCardinal::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreInt64::DeclarerMetaInfoClasse();
  TParametreBooleen::DeclarerMetaInfoClasse();
  TParametreSingle::DeclarerMetaInfoClasse();
  TParametreReal::DeclarerMetaInfoClasse();
  TParametreDuree::DeclarerMetaInfoClasse();
  TParametreString::DeclarerMetaInfoClasse();
  TParametreDateTime::DeclarerMetaInfoClasse();
  TParametreObject::DeclarerMetaInfoClasse();
  TParametreInterface::DeclarerMetaInfoClasse();
}

namespace {

TRef<IAvecClasseParametre> LienDe(const TRef<IMetaInfo>& AEntree) {
  return Interroger<IAvecClasseParametre>(static_cast<IInterface*>(AEntree.Get()));
}
TRef<IAvecClasseParametre> LienDe(const TRef<IMetaInfoClasse>& AEntree) {
  return Interroger<IAvecClasseParametre>(static_cast<IInterface*>(AEntree.Get()));
}

// The registry link from a property's type to the parameter class holding it.
TRef<IAvecClasseParametre> LienParametre(const TProprieteDescription& APropriete, const String& ANomType) {
  const TDescriptionType* t = APropriete.Type();
  if (t && t->Genre == TTypeKind::tkClass) {
    for (TClasse c = t; c; c = c->ClasseMere) {
      auto entree = c->HeriteDe(TObjetSerialisable::ClasseStatique()) ? TObjetSerialisable::DeclarerMetaInfoClasse(c)
                                                                       : TSingletonMetaInfo::GetMetaInfoClasse(c);
      if (auto lien = LienDe(entree)) return lien;
    }
    // Every class descends from the root object class.
    return LienDe(TSingletonMetaInfo::GetMetaInfoClasse(ClasseTObject()));
  }
  if (t && t->Genre == TTypeKind::tkInterface) return LienDe(TSingletonMetaInfo::GetMetaInfoParNom(u"IINTERFACE"));
  return LienDe(TSingletonMetaInfo::GetMetaInfoParNom(ANomType));
}

}  // namespace

void TSerializable::DeclarerParametres(TClasse AClasse, IListeInstanciateursParametres* AListe) {
  for (const auto& p : AClasse->ToutesProprietes()) {
    const TDescriptionType* t = p.Type();
    const String nomType = !p.NomType.empty() ? p.NomType : (t ? t->Nom : String(u"?"));
    auto lien = LienParametre(p, nomType);
    IMetaInfoClasse* classeParametre = lien ? lien->GetMetaInfoClasseParametre() : nullptr;
    auto instanciateur = Interroger<IInstanciateurParametre>(static_cast<IInterface*>(classeParametre));
    if (!instanciateur) throw EMetaInfoManquante(nomType);
    AListe->AjouterParametre(p.Nom, instanciateur);
  }
}

void TSerializable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  for (auto& p : Parametres()) AFormat->SerialiserObjet(p.get(), AFormatter);
}

void TSerializable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  for (auto& p : Parametres()) AFormat->DeserialiserObjet(p.get(), AFormatter);
}

template <class P>
P& TSerializable::Parametre(Integer ANumeroParametre) {
  const auto& params = Parametres();
  if (ANumeroParametre < 0 || static_cast<size_t>(ANumeroParametre) >= params.size()) throw ERangeError();
  TCustomParametre* brut = params[static_cast<size_t>(ANumeroParametre)].get();
  // A parameter is nearly always of the very class asked for: one type
  // comparison, where the cast would walk the class tree on every access of
  // every command's result.
  if (brut && typeid(*brut) == typeid(P)) return static_cast<P&>(*brut);
  auto* p = dynamic_cast<P*>(brut);
  if (!p) throw std::bad_cast();
  return *p;
}

Cardinal TSerializable::GetValeurParametreCardinal(Integer i) { return Parametre<TParametreCardinal>(i).Valeur(); }
Integer TSerializable::GetValeurParametreInteger(Integer i) { return Parametre<TParametreInteger>(i).Valeur(); }
Int64 TSerializable::GetValeurParametreInt64(Integer i) { return Parametre<TParametreInt64>(i).Valeur(); }
bool TSerializable::GetValeurParametreBooleen(Integer i) { return Parametre<TParametreBooleen>(i).Valeur(); }
float TSerializable::GetValeurParametreSingle(Integer i) { return Parametre<TParametreSingle>(i).Valeur(); }
double TSerializable::GetValeurParametreReal(Integer i) { return Parametre<TParametreReal>(i).Valeur(); }
TypeDuree TSerializable::GetValeurParametreDuree(Integer i) { return Parametre<TParametreDuree>(i).Valeur(); }
String TSerializable::GetValeurParametreString(Integer i) { return Parametre<TParametreString>(i).Valeur(); }
TDateTime TSerializable::GetValeurParametreDateTime(Integer i) { return Parametre<TParametreDateTime>(i).Valeur(); }
TObject* TSerializable::GetValeurParametreObject(Integer i) { return Parametre<TParametreObject>(i).Valeur(); }
TRef<IInterface> TSerializable::GetValeurParametreInterface(Integer i) {
  return Parametre<TParametreInterface>(i).Valeur();
}
void TSerializable::SetValeurParametreCardinal(Integer i, Cardinal v) { Parametre<TParametreCardinal>(i).SetValeur(v); }
void TSerializable::SetValeurParametreInteger(Integer i, Integer v) { Parametre<TParametreInteger>(i).SetValeur(v); }
void TSerializable::SetValeurParametreInt64(Integer i, Int64 v) { Parametre<TParametreInt64>(i).SetValeur(v); }
void TSerializable::SetValeurParametreBooleen(Integer i, bool v) { Parametre<TParametreBooleen>(i).SetValeur(v); }
void TSerializable::SetValeurParametreSingle(Integer i, float v) { Parametre<TParametreSingle>(i).SetValeur(v); }
void TSerializable::SetValeurParametreReal(Integer i, double v) { Parametre<TParametreReal>(i).SetValeur(v); }
void TSerializable::SetValeurParametreDuree(Integer i, const TypeDuree& v) { Parametre<TParametreDuree>(i).SetValeur(v); }
void TSerializable::SetValeurParametreString(Integer i, const String& v) { Parametre<TParametreString>(i).SetValeur(v); }
void TSerializable::SetValeurParametreDateTime(Integer i, TDateTime v) { Parametre<TParametreDateTime>(i).SetValeur(v); }
void TSerializable::SetValeurParametreObject(Integer i, TObject* v) { Parametre<TParametreObject>(i).SetValeur(v); }
void TSerializable::SetValeurParametreInterface(Integer i, const TRef<IInterface>& v) {
  Parametre<TParametreInterface>(i).SetValeur(v);
}

// ---- Tracing ----

TCustomTracable& TSerializable::Delegue() {
  if (!FDelegueTracable) FDelegueTracable = std::make_unique<TCustomTracable>(static_cast<IInterface*>(static_cast<ISerialisable*>(this)));
  return *FDelegueTracable;
}

bool TSerializable::GetTraceActive() { return Delegue().GetTraceActive(); }
void TSerializable::SetTraceActive(bool AValeur) { Delegue().SetTraceActive(AValeur); }
String TSerializable::TracerAttributs(TCustomTraceur*) { return {}; }

String TSerializable::TracerElements(bool, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return {};
  TCustomTraceur* t = ATraceur ? ATraceur : GetTraceurParDefaut();
  String r;
  for (auto& p : Parametres()) r += t->TracerAttribut(p->Nom(), p->TexteValeur());
  return r;
}

String TSerializable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return {};
  TCustomTraceur* t = ATraceur ? ATraceur : GetTraceurParDefaut();
  String r = t->TracerDebutParagraphe(u"classe", ClasseType()->Nom);
  t->SetIndentation(t->Indentation() + 1);
  r += TracerAttributs(t);
  r += TracerElements(AComplet, t);
  t->SetIndentation(t->Indentation() - 1);
  return r + t->TracerFinParagraphe(u"classe");
}

String TSerializable::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : String(); }

}  // namespace core
