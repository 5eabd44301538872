#include "core/ProprietesPubliees.h"

#include <utility>

namespace core {

namespace {

String MajusculesAscii(String s) {
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return s;
}

std::map<std::pair<TClasse, String>, Integer>& TableIndex() {
  static std::map<std::pair<TClasse, String>, Integer> t;
  return t;
}

template <class D>
Integer IndexDeDescription(const D& p) {
  if constexpr (requires { p.Index; })
    return static_cast<Integer>(p.Index);
  else
    return -1;
}

// The index number a property carries, from its description when the
// description says so, else from the declared table.
Integer IndexPropriete(TClasse AClasse, const TProprieteDescription& p) {
  if (const Integer i = IndexDeDescription(p); i >= 0) return i;
  // The declaring class is the nearest ancestor that lists the property.
  for (TClasse c = AClasse; c; c = c->ClasseMere) {
    const Integer i = TIndexProprietes::IndexDe(c, p.Nom);
    if (i >= 0) return i;
  }
  return -1;
}

}  // namespace

// --- one property ---

TProprietePubliee::TProprietePubliee(TClasse AClasseParente, const String& ALibelle, const String& ANomDuType,
                                     TTypeKind AType, TClasse AClasse, bool AStockee)
    : TObjetInterfacable(false),
      FClasseParente(AClasseParente),
      FLibelle(ALibelle),
      FNomDuType(MajusculesAscii(ANomDuType)),
      FType(AType),
      FClasse(AClasse),
      FStockee(AStockee) {}

TProprietePubliee::TProprietePubliee(TClasse AClasseParente, const TProprieteDescription& AInfosPropriete)
    : TObjetInterfacable(false), FClasseParente(AClasseParente), FLibelle(AInfosPropriete.Nom) {
  const TDescriptionType* t = AInfosPropriete.Type();
  FNomDuType = MajusculesAscii(!AInfosPropriete.NomType.empty() ? AInfosPropriete.NomType
                               : t                              ? t->Nom
                                                                : String());
  FType = t ? t->Genre : TTypeKind::tkUnknown;
  FClasse = t && t->Genre == TTypeKind::tkClass ? t : ClasseTObject();
  FStockee = AInfosPropriete.Stockee;
}

bool TProprietePubliee::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<ITracable>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

String TProprietePubliee::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!FTraceActive) return String();
  TCustomTraceur* t = ATraceur ? ATraceur : GetTraceurParDefaut();
  String r = t->TracerAttribut(u"Libelle", FLibelle) + t->TracerAttribut(u"NomDuType", FNomDuType) +
             t->TracerAttribut(u"Type", NomGenreType(FType));
  if (FType == TTypeKind::tkClass && FClasse) r += t->TracerAttribut(u"Classe", FClasse->Nom);
  return r;
}

String TProprietePubliee::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!FTraceActive) return String();
  TCustomTraceur* t = ATraceur ? ATraceur : GetTraceurParDefaut();
  String r = t->TracerDebutParagraphe(u"classe", ClasseType()->Nom);
  t->SetIndentation(t->Indentation() + 1);
  r += TracerAttributs(t);
  r += TracerElements(AComplet, t);
  t->SetIndentation(t->Indentation() - 1);
  return r + t->TracerFinParagraphe(u"classe");
}

String TProprietePubliee::TraceDebug() { return FTraceActive ? Tracer(false, nullptr) : String(); }

// --- index numbers ---

void TIndexProprietes::Declarer(TClasse AClasse, const String& ANomPropriete, Integer AIndex) {
  TableIndex()[{AClasse, ANomPropriete}] = AIndex;
}

Integer TIndexProprietes::IndexDe(TClasse AClasse, const String& ANomPropriete) {
  const auto& t = TableIndex();
  const auto it = t.find({AClasse, ANomPropriete});
  return it == t.end() ? -1 : it->second;
}

// --- the list ---

TListeProprietesPubliees::TListeProprietesPubliees(TClasse AClasseParente, TFabriqueElement AFabrique)
    : FClasseParente(AClasseParente), FFabrique(AFabrique) {
  if (!AClasseParente) return;
  Integer i = 0;
  for (const TProprieteDescription& p : AClasseParente->ToutesProprietes()) {
    const Integer n = IndexPropriete(AClasseParente, p);
    while (n >= 0 && i < n) {
      AjouterProprieteVide();
      ++i;
    }
    if (FFabrique)
      FItems.push_back(FFabrique(FClasseParente, &p));
    else
      FItems.emplace_back(Creer<TProprietePubliee>(FClasseParente, p));
    ++i;
  }
}

Integer TListeProprietesPubliees::AjouterProprieteVide() {
  if (FFabrique)
    FItems.push_back(FFabrique(FClasseParente, nullptr));
  else
    FItems.emplace_back(
        Creer<TProprietePubliee>(FClasseParente, String(), String(), TTypeKind::tkUnknown, ClasseTObject(), false));
  return Count() - 1;
}

// --- the parameter dictionary ---

EParametreInconnu::EParametreInconnu() : EResultat(TRef<IResultat>(NouvelleErreur(u"Nom de paramètres inconnu"))) {}

TCustomParametre* TDictionnaireParametres::GetParametre(const String& ANomParametre) const {
  return dynamic_cast<TCustomParametre*>(GetValeur(ANomParametre));
}

// --- translators ---

bool TTranslateurCardinal::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<ITranslateurCardinal>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TTranslateurCardinal::AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur) {
  if (!FDictionnaire.emplace(AAncienneValeur, ANouvelleValeur).second) throw EDoublonsNonAutorises();
}

void TTranslateurCardinal::ModifierTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur) {
  FDictionnaire[AAncienneValeur] = ANouvelleValeur;
}

Cardinal TTranslateurCardinal::Translater(Cardinal AAncienneValeur) {
  if (AAncienneValeur == 0) return 0;
  const auto it = FDictionnaire.find(AAncienneValeur);
  return it == FDictionnaire.end() ? 0 : it->second;
}

// --- the converters dictionary ---

void TDictionnaireConvertisseurs::Add(const String& ANom, std::unique_ptr<TObject, TLibereur> AConvertisseur) {
  if (FObjets.count(ANom)) throw EDoublonsNonAutorises();
  FObjets.emplace(ANom, std::move(AConvertisseur));
}

void TDictionnaireConvertisseurs::AjouterTranslateur(const String& ANom,
                                                     std::unique_ptr<TObject, TLibereur> ATranslateur) {
  const bool postLecture = Supporte<IConvertisseurPostLecture>(InterfaceDe(ATranslateur.get()));
  Add(ANom, std::move(ATranslateur));
  if (postLecture) FListeConvertisseursPostLecture.Ajouter(ANom);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const String& ANom) {
  AjouterTranslateur(ANom, std::unique_ptr<TObject, TLibereur>(Creer<TTranslateurCardinal>()));
}

TObject* TDictionnaireConvertisseurs::Get(const String& ANom) const {
  const auto it = FObjets.find(ANom);
  return it == FObjets.end() ? nullptr : it->second.get();
}

TObject* TDictionnaireConvertisseurs::Existant(const String& ANom) const {
  TObject* o = Get(ANom);
  if (!o) throw EElementIntrouvable();
  return o;
}

void TDictionnaireConvertisseurs::AjouterTranslation(const String& ANom, Cardinal AAncienneValeur,
                                                     Cardinal ANouvelleValeur) {
  if (auto t = Interroger<ITranslateurCardinal>(InterfaceDe(Existant(ANom))))
    t->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

Cardinal TDictionnaireConvertisseurs::Translater(const String& ANom, Cardinal AAncienneValeur) {
  if (auto t = Interroger<ITranslateurCardinal>(InterfaceDe(Existant(ANom)))) return t->Translater(AAncienneValeur);
  return 0;
}

void TDictionnaireConvertisseurs::TraiterPostLecture() {
  for (const String& nom : FListeConvertisseursPostLecture.Parcours()) {
    TObject* o = Get(nom);
    if (!o) continue;
    try {
      if (auto c = Interroger<IConvertisseurPostLecture>(InterfaceDe(o))) c->ExecuterPostLecture();
    } catch (...) {
      // A failing converter must not keep the others from running.
    }
  }
}

}  // namespace core
