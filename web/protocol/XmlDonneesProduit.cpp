#include "web/protocol/XmlDonneesProduit.h"

#include <charconv>
#include <exception>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/Traduction.h"
#include "platform/ContexteProcessus.h"

namespace web::protocol {

using core::Cardinal;
using core::Integer;
using core::String;
using core::StringView;
using webserver::_THttpChaine;

namespace {

bool EstSubstitut(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Decimal text as a 32-bit value, wrapping as the browser's numbers are
// taken; 0 when it is not a number.
uint32_t NombreDe(StringView ATexte) {
  size_t i = 0;
  bool negatif = false;
  if (i < ATexte.size() && (ATexte[i] == u'-' || ATexte[i] == u'+')) negatif = ATexte[i++] == u'-';
  if (i == ATexte.size()) return 0;
  uint64_t v = 0;
  for (; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    if (c < u'0' || c > u'9') return 0;
    v = (v * 10 + static_cast<uint64_t>(c - u'0')) & 0xFFFFFFFFFFull;  // enough bits for the low 32
  }
  const auto r = static_cast<uint32_t>(v);
  return negatif ? 0u - r : r;
}

// Written in place: every answer carries several numbers per element.
class Decimal {
 public:
  explicit Decimal(core::Int64 AValeur) {
    char c[24];
    const auto fin = std::to_chars(c, c + sizeof c, AValeur).ptr;
    FTaille = static_cast<size_t>(fin - c);
    for (size_t i = 0; i < FTaille; ++i) FTexte[i] = static_cast<char16_t>(c[i]);
  }
  operator StringView() const { return StringView(FTexte, FTaille); }  // NOLINT: used as a text

 private:
  char16_t FTexte[24];
  size_t FTaille;
};

// The named node: the node itself for an empty name, else its first child element of that name.
TNoeudXml Noeud(TNoeudXml ANoeud, StringView ANom) { return ANom.empty() ? ANoeud : ANoeud.Enfant(ANom); }

// Reads one numeric attribute of the named node; true when the node is missing.
bool LireAttribut(uint32_t& AValeur, TNoeudXml ANoeud, StringView ANom, StringView AAttribut) {
  AValeur = 0;
  const TNoeudXml n = Noeud(ANoeud, ANom);
  if (n.EstNul()) return true;
  if (auto a = n.Attribut(AAttribut)) AValeur = NombreDe(*a);
  return false;
}

bool LireAttributSigne(Integer& AValeur, TNoeudXml ANoeud, StringView ANom, StringView AAttribut) {
  uint32_t v;
  const bool echec = LireAttribut(v, ANoeud, ANom, AAttribut);
  AValeur = static_cast<Integer>(v);
  return echec;
}

bool AttributEgal(const TNoeudXml& ANoeud, StringView AAttribut, uint32_t AValeur) {
  const auto a = ANoeud.Attribut(AAttribut);
  return a && NombreDe(*a) == AValeur;
}

StringView TexteAdmis(StringView ATexte) { return TexteAdmisEnXml(ATexte) ? ATexte : StringView(); }

}  // namespace

namespace {
// A unit from U+0020 to U+D7FF is always admitted.
bool Ordinaire(char16_t c) { return static_cast<char16_t>(c - 0x20) < 0xD800 - 0x20; }

// Whether the eight units at t are all ordinary.
bool HuitOrdinaires(const char16_t* t) {
#if defined(__SSE2__)
  // The unsigned comparison of c - 0x20 as a signed one, its top bit turned.
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
  const __m128i decale = _mm_sub_epi16(v, _mm_set1_epi16(static_cast<short>(0x8020)));
  return _mm_movemask_epi8(_mm_cmplt_epi16(decale, _mm_set1_epi16(0xD800 - 0x20 - 0x8000))) == 0xFFFF;
#else
  bool tous = true;
  for (size_t k = 0; k < 8; ++k) tous &= Ordinaire(t[k]);
  return tous;
#endif
}
}  // namespace

bool TexteAdmisEnXml(StringView ATexte) {
  // Runs of ordinary units, nearly every text, are passed eight at a time,
  // and a text of eight or more that ends in one, by its last eight at
  // once; the rest one by one.
  const size_t n = ATexte.size();
  for (size_t i = 0; i < n; ++i) {
    while (i + 8 <= n) {
      if (!HuitOrdinaires(ATexte.data() + i)) break;
      i += 8;
    }
    if (i == n || (n >= 8 && i > n - 8 && HuitOrdinaires(ATexte.data() + n - 8))) break;
    const char16_t c = ATexte[i];
    if (Ordinaire(c)) continue;
    if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') return false;
    if (c == 0xFFFE || c == 0xFFFF) return false;
    if (EstSubstitut(c)) {
      const bool haut = c <= 0xDBFF;
      if (!haut || i + 1 == ATexte.size() || ATexte[i + 1] < 0xDC00 || ATexte[i + 1] > 0xDFFF) return false;
      ++i;
    }
  }
  return true;
}

String NormaliserSautsDeLigne(StringView ATexte) {
  String r;
  r.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    if (c == u'\r' || c == u'\n') {
      r += u"\r\n";
      if (c == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
    } else {
      r.push_back(c);
    }
  }
  return r;
}

const TLiaisonXml& TXmlDonneesProduit::Liaison() {
  static const TLiaisonXml sansTable;
  return sansTable;
}

// ---- categories

TNoeudXml TXmlDonneesProduit::CreerCategorie(TNoeudXml APere, StringView ANom, Integer AGenre, core::Int64 ANumero,
                                             StringView ALibelle, Integer APosition, bool AActif) {
  // A node just added: each attribute is new to it.
  TNoeudXml n = APere.AjouterEnfant(ANom);
  if (AGenre >= 0) n.AjouterAttribut(u"G", Decimal(AGenre));
  if (ANumero >= 0) n.AjouterAttribut(u"N", Decimal(ANumero));
  if (APosition >= 0) n.AjouterAttribut(u"P", Decimal(APosition));
  if (!ALibelle.empty()) n.AjouterAttribut(u"L", TexteAdmis(ALibelle));
  if (!AActif) n.AjouterAttribut(u"A", u"false");
  return n;
}

TNoeudXml TXmlDonneesProduit::CreerNoeud(const TLiaisonXml& ALiaison, TNoeudXml APere, StringView ANom,
                                         Cardinal ANumero, Integer AGenre, StringView ALibelle, Integer APosition,
                                         bool AActif, bool AAvecDoublon) {
  String courant;
  StringView libelle = ALibelle;
  if (ALibelle == kLibelleCourant) libelle = courant = ALiaison.GetLibelleTable(ANumero);
  const Cardinal ident = ALiaison.NumeroEnIdent(ANumero);
  const Integer position = APosition == kPositionTable ? ALiaison.GetPositionTable(ANumero) : APosition;
  if (!AAvecDoublon) {
    const TNoeudXml existant = GetCategorieParNumero(APere, ANom, ident);
    if (!existant.EstNul()) return existant;
  }
  return CreerCategorie(APere, ANom, AGenre, ident, libelle, position, AActif);
}

// ---- variables

TNoeudXml TXmlDonneesProduit::CreerVariable(TNoeudXml APere, StringView ANom, TypeHttpVariable AType,
                                            StringView AValeur) {
  // A node just added: its attribute and its text are new to it.
  TNoeudXml n = APere.AjouterEnfant(ANom);
  n.AjouterAttribut(u"T", Decimal(static_cast<Integer>(AType)));
  n.AjouterTexte(TexteAdmis(AValeur));
  return n;
}

TNoeudXml TXmlDonneesProduit::CreerBoolean(TNoeudXml APere, StringView ANom, bool AValeur) {
  return CreerVariable(APere, ANom, TypeHttpVariable::TypeHttpBoolean, _THttpChaine::BooleanToString(AValeur));
}

TNoeudXml TXmlDonneesProduit::CreerString(TNoeudXml APere, StringView ANom, StringView AValeur) {
  return CreerVariable(APere, ANom, TypeHttpVariable::TypeHttpString, AValeur);
}

TNoeudXml TXmlDonneesProduit::CreerUrl(TNoeudXml APere, StringView ANom, StringView ALibelle, StringView AUrl) {
  String v(ALibelle);
  v += u"####";
  v += AUrl;
  return CreerVariable(APere, ANom, TypeHttpVariable::TypeHttpUrl, v);
}

TNoeudXml TXmlDonneesProduit::CreerCardinal(TNoeudXml APere, StringView ANom, Cardinal AValeur) {
  return CreerVariable(APere, ANom, TypeHttpVariable::TypeHttpCardinal, _THttpChaine::CardinalToString(AValeur));
}

TNoeudXml TXmlDonneesProduit::CreerColor(TNoeudXml APere, StringView ANom, webserver::TColor AValeur) {
  return CreerVariable(APere, ANom, TypeHttpVariable::TypeHttpColor, _THttpChaine::TColorToString(AValeur));
}

TNoeudXml TXmlDonneesProduit::CreerDomaine(TNoeudXml APere, StringView ANom, const core::TypeDomaine& AValeur) {
  return CreerVariable(APere, ANom, TypeHttpVariable::TypeHttpDomaine,
                       _THttpChaine::TypeDomaineToStringCourte(AValeur));
}

TNoeudXml TXmlDonneesProduit::CreerEnsemble(TNoeudXml APere, StringView ANom, const webserver::TypeEnsemble& AValeur,
                                            Integer ANombre) {
  return CreerVariable(APere, ANom, TypeHttpVariable::TypeHttpEnsemble,
                       _THttpChaine::TypeEnsembleToString(AValeur, ANombre));
}

TNoeudXml TXmlDonneesProduit::CreerDateTime(TNoeudXml APere, StringView ANom, core::TDateTime AValeur,
                                            bool AAvecHeure) {
  if (!(AValeur > 0)) return APere;
  _THttpChaine::TTexteDate texte;
  const char16_t* fin = _THttpChaine::EcrireTDateTime(AAvecHeure, AValeur, texte);
  return CreerVariable(APere, ANom, TypeHttpVariable::TypeHttpDateTime,
                       StringView(texte, static_cast<size_t>(fin - texte)));
}

TNoeudXml TXmlDonneesProduit::CreerTraduction(TNoeudXml APere, StringView ANom, const String& ACle) {
  return CreerVariable(APere, ANom, TypeHttpVariable::TypeHttpTraduction, core::Traduire(ACle));
}

TNoeudXml TXmlDonneesProduit::CreerChampsDeBits(TNoeudXml APere, StringView ANom, const std::vector<bool>& AValeur) {
  return CreerVariable(APere, ANom, TypeHttpVariable::TypeHttpChampsDeBits,
                       _THttpChaine::TypeChampsDeBitsToString(AValeur));
}

TNoeudXml TXmlDonneesProduit::CreerDouble(TNoeudXml APere, StringView ANom, double AValeur) {
  return CreerVariable(APere, ANom, TypeHttpVariable::TypeHttpDouble, _THttpChaine::DoubleToString(AValeur));
}

// ---- finders

TNoeudXml TXmlDonneesProduit::GetCategorie(TNoeudXml ANoeud, StringView ANom) { return Noeud(ANoeud, ANom); }

TNoeudXml TXmlDonneesProduit::GetCategorieParGenre(TNoeudXml ANoeud, StringView ANom, Integer AGenre) {
  for (const TNoeudXml& e : ANoeud.Enfants(ANom))
    if (AttributEgal(e, u"G", static_cast<uint32_t>(AGenre))) return e;
  return {};
}

TNoeudXml TXmlDonneesProduit::GetCategorieParNumero(TNoeudXml ANoeud, StringView ANom, Cardinal ANumero) {
  for (const TNoeudXml& e : ANoeud.Enfants(ANom))
    if (AttributEgal(e, u"N", ANumero)) return e;
  return {};
}

TNoeudXml TXmlDonneesProduit::GetCategorieParLibelle(TNoeudXml ANoeud, StringView ANom, StringView ALibelle) {
  for (const TNoeudXml& e : ANoeud.Enfants(ANom)) {
    String l;
    if (!GetLibelle(l, e) && l == ALibelle) return e;
  }
  return {};
}

TNoeudXml TXmlDonneesProduit::GetNoeudParNumero(const TLiaisonXml& ALiaison, TNoeudXml ANoeud, StringView ANom,
                                                Cardinal ANumero) {
  return GetCategorieParNumero(ANoeud, ANom, ALiaison.NumeroEnIdent(ANumero));
}

// ---- attribute readers

bool TXmlDonneesProduit::GetGenre(Integer& AValeur, TNoeudXml ANoeud, StringView ANom) {
  return LireAttributSigne(AValeur, ANoeud, ANom, u"G");
}

bool TXmlDonneesProduit::GetNumero(Cardinal& AValeur, TNoeudXml ANoeud, StringView ANom) {
  return LireAttribut(AValeur, ANoeud, ANom, u"N");
}

bool TXmlDonneesProduit::GetPosition(Integer& AValeur, TNoeudXml ANoeud, StringView ANom) {
  return LireAttributSigne(AValeur, ANoeud, ANom, u"P");
}

bool TXmlDonneesProduit::GetIndice(Integer& AValeur, TNoeudXml ANoeud, StringView ANom) {
  return LireAttributSigne(AValeur, ANoeud, ANom, u"I");
}

bool TXmlDonneesProduit::GetType(TypeHttpVariable& AValeur, TNoeudXml ANoeud, StringView ANom) {
  uint32_t v;
  const bool echec = LireAttribut(v, ANoeud, ANom, u"T");
  AValeur = static_cast<TypeHttpVariable>(v & 0xFF);
  return echec;
}

bool TXmlDonneesProduit::GetEtat(GenreXmlEtat& AValeur, TNoeudXml ANoeud, StringView ANom) {
  uint32_t v;
  const bool echec = LireAttribut(v, ANoeud, ANom, u"E");
  AValeur = v >= 1 && v <= 3 ? static_cast<GenreXmlEtat>(v) : GenreXmlEtat::XmlEtat_Aucun;
  return echec;
}

bool TXmlDonneesProduit::GetLibelle(String& AValeur, TNoeudXml ANoeud, StringView ANom) {
  AValeur.clear();
  for (char16_t c : Noeud(ANoeud, ANom).AttributOu(u"L", u"")) {
    if (c == u'\n') AValeur.push_back(u'\r');
    AValeur.push_back(c);
  }
  return false;
}

bool TXmlDonneesProduit::GetNumeroNoeud(const TLiaisonXml& ALiaison, Cardinal& ANumero, TNoeudXml ANoeud,
                                        StringView ANom) {
  Cardinal ident;
  const bool echec = GetNumero(ident, ANoeud, ANom);
  ANumero = echec || ident == 0 ? 0 : ALiaison.IdentEnNumero(ident);
  return echec;
}

std::vector<Cardinal> TXmlDonneesProduit::GetListeIdents(TNoeudXml ANoeud, StringView ANom) {
  std::vector<Cardinal> r;
  for (const TNoeudXml& e : ANom.empty() ? ANoeud.Enfants() : ANoeud.Enfants(ANom)) {
    Cardinal n;
    if (!GetNumero(n, e) && n != 0) r.push_back(n);
  }
  return r;
}

bool TXmlDonneesProduit::GetListeNumeroNoeud(const TLiaisonXml& ALiaison, core::TArrayOfNumero& AListe,
                                             TNoeudXml ANoeud, StringView ANom) {
  core::TCardinalDynArray numeros;
  for (Cardinal ident : GetListeIdents(ANoeud, ANom))
    if (const Cardinal n = ALiaison.IdentEnNumero(ident); n != 0) numeros.push_back(n);
  AListe.AjouterElements(numeros);
  return true;
}

// ---- value readers

bool TXmlDonneesProduit::GetValeur(String& AValeur, TypeHttpVariable AType, TNoeudXml ANoeud, StringView ANom) {
  AValeur.clear();
  const TNoeudXml n = Noeud(ANoeud, ANom);
  if (n.EstNul()) return true;
  if (AttributEgal(n, u"T", static_cast<uint32_t>(AType)) && n.Attribut(u"T")) AValeur = NormaliserSautsDeLigne(n.Texte());
  return false;
}


bool TXmlDonneesProduit::GetBoolean(bool& AValeur, TNoeudXml ANoeud, StringView ANom) {
  AValeur = false;
  return LireValeur(AValeur, TypeHttpVariable::TypeHttpBoolean, ANoeud, ANom,
                    [](const String& t) { return _THttpChaine::StringToBoolean(t); });
}

bool TXmlDonneesProduit::GetCardinal(Cardinal& AValeur, TNoeudXml ANoeud, StringView ANom) {
  AValeur = 0;
  return LireValeur(AValeur, TypeHttpVariable::TypeHttpCardinal, ANoeud, ANom,
                    [](const String& t) { return _THttpChaine::StringToCardinal(t); });
}

bool TXmlDonneesProduit::GetString(String& AValeur, TNoeudXml ANoeud, StringView ANom) {
  return GetValeur(AValeur, TypeHttpVariable::TypeHttpString, ANoeud, ANom);
}

bool TXmlDonneesProduit::GetDateTime(core::TDateTime& AValeur, TNoeudXml ANoeud, StringView ANom, bool AAvecHeure) {
  AValeur = 0;
  return LireValeur(AValeur, TypeHttpVariable::TypeHttpDateTime, ANoeud, ANom,
                    [&](const String& t) { return _THttpChaine::StringToTDateTime(t, AAvecHeure); });
}

bool TXmlDonneesProduit::GetDomaine(core::TypeDomaine& AValeur, TNoeudXml ANoeud, StringView ANom) {
  if (Noeud(ANoeud, ANom).EstNul()) return true;
  AValeur = core::TypeDomaine::Vide();
  return LireValeur(AValeur, TypeHttpVariable::TypeHttpDomaine, ANoeud, ANom,
                    [](const String& t) { return _THttpChaine::StringCourteToTypeDomaine(t); });
}

bool TXmlDonneesProduit::GetEnsemble(webserver::TypeEnsemble& AValeur, TNoeudXml ANoeud, StringView ANom,
                                     Integer ANombre) {
  if (Noeud(ANoeud, ANom).EstNul()) return true;
  AValeur = webserver::TypeEnsemble();
  return LireValeur(AValeur, TypeHttpVariable::TypeHttpEnsemble, ANoeud, ANom, [&](const String& t) {
    return _THttpChaine::StringToTypeEnsemble(StringView(t).substr(0, static_cast<size_t>(std::max(ANombre, 0))));
  });
}

// ---- changes

bool TXmlDonneesProduit::SetNumero(Cardinal ANumero, TNoeudXml ANoeud, StringView ANom) {
  TNoeudXml n = Noeud(ANoeud, ANom);
  if (n.EstNul()) return true;
  n.FixerAttribut(u"N", Decimal(ANumero));
  return false;
}

bool TXmlDonneesProduit::SetVariable(TNoeudXml ANoeud, StringView ANom, TypeHttpVariable AType, StringView AValeur) {
  TNoeudXml n = Noeud(ANoeud, ANom);
  if (n.EstNul() || !n.Attribut(u"T") || !AttributEgal(n, u"T", static_cast<uint32_t>(AType))) return true;
  n.FixerTexte(TexteAdmis(AValeur));
  return false;
}

// ---- renumbering

TTableRenumerotation& TTableRenumerotation::Instance() {
  static platform::EtatProcessus<TTableRenumerotation> table("web.protocol.TableRenumerotation");
  return *table;
}

void TTableRenumerotation::Reinitialiser() {
  FAllouee = false;
  FPaires.clear();
  FPaires.shrink_to_fit();
}

void TTableRenumerotation::Ajouter(Cardinal AAncien, Cardinal ANouveau) {
  FAllouee = true;
  FPaires.emplace_back(AAncien, ANouveau);
}

void TXmlDonneesProduit::AjouterNumero(Cardinal AAncien, Cardinal ANouveau) {
  TTableRenumerotation::Instance().Ajouter(AAncien, ANouveau);
}

bool TXmlDonneesProduit::AjouterNumeroNoeud(const TLiaisonXml& ALiaison, TNoeudXml ANoeud, Cardinal ANumero) {
  Cardinal ancien;
  if (GetNumero(ancien, ANoeud)) return true;
  AjouterNumero(ancien, ALiaison.NumeroEnIdent(ANumero));
  return false;
}

namespace {

// Depth first in document order, with a stack of its own: the depth of a
// request's tree is the browser's to choose.
void Renumeroter(const TNoeudXml& ANoeud, const std::vector<std::pair<Cardinal, Cardinal>>& APaires) {
  std::vector<TNoeudXml> pile;
  auto empiler = [&](const TNoeudXml& n) {
    std::vector<TNoeudXml> enfants = n.Enfants();
    pile.insert(pile.end(), enfants.rbegin(), enfants.rend());
  };
  empiler(ANoeud);
  while (!pile.empty()) {
    TNoeudXml e = pile.back();
    pile.pop_back();
    if (const auto a = e.Attribut(u"N")) {
      const Cardinal ancien = NombreDe(*a);
      const std::pair<Cardinal, Cardinal>* gagnant = nullptr;
      for (const auto& p : APaires)
        if (p.first == ancien) gagnant = &p;
      if (gagnant) e.FixerAttribut(u"N", Decimal(gagnant->second));
    }
    empiler(e);
  }
}

}  // namespace

bool TXmlDonneesProduit::ActualiserNumeros(TNoeudXml ANoeud, bool AFermer) {
  TTableRenumerotation& table = TTableRenumerotation::Instance();
  if (!ANoeud.EstNul()) Renumeroter(ANoeud, table.Paires());
  if (AFermer) table.Reinitialiser();
  return false;
}

}  // namespace web::protocol
