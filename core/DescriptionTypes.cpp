#include "core/DescriptionTypes.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>

namespace core {

namespace {

constexpr const char16_t* kNomsGenres[] = {
    u"tkUnknown", u"tkInteger",   u"tkChar",    u"tkEnumeration", u"tkFloat",    u"tkString",
    u"tkSet",     u"tkClass",     u"tkMethod",  u"tkWChar",       u"tkLString",  u"tkWString",
    u"tkVariant", u"tkArray",     u"tkRecord",  u"tkInterface",   u"tkInt64",    u"tkDynArray",
    u"tkUString", u"tkClassRef",  u"tkPointer", u"tkProcedure",
};

char16_t MinusculeAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

bool EgalSansCasseAscii(StringView a, StringView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (MinusculeAscii(a[i]) != MinusculeAscii(b[i])) return false;
  return true;
}

const TDescriptionType* Construire(TDescriptionType d) {
  // Built-in descriptions are made once and never freed.
  static std::mutex verrou;
  static std::vector<std::unique_ptr<TDescriptionType>> stock;
  std::lock_guard<std::mutex> garde(verrou);
  stock.push_back(std::make_unique<TDescriptionType>(std::move(d)));
  return stock.back().get();
}

template <class T>
TDescriptionType Entier(const char* nom, TTypeKind genre, TOrdType sousType) {
  return description::Ordinal(nom, genre, sousType, static_cast<Int64>(std::numeric_limits<T>::min()),
                              static_cast<Int64>(std::numeric_limits<T>::max()), sizeof(T));
}

TDescriptionType Flottant(const char* nom, TFloatType sousType, Integer taille) {
  TDescriptionType d;
  d.Genre = TTypeKind::tkFloat;
  d.Nom = description::NomAscii(nom);
  d.SousTypeFlottant = sousType;
  d.Taille = taille;
  return d;
}

TDescriptionType Simple(const char* nom, TTypeKind genre, Integer taille) {
  TDescriptionType d;
  d.Genre = genre;
  d.Nom = description::NomAscii(nom);
  d.Taille = taille;
  return d;
}

}  // namespace

String NomGenreType(TTypeKind genre) {
  const auto i = static_cast<size_t>(genre);
  return i < std::size(kNomsGenres) ? String(kNomsGenres[i]) : String(kNomsGenres[0]);
}

bool TDescriptionType::EstOrdinal() const {
  switch (Genre) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkWChar:
      return true;
    default:
      return false;
  }
}

Int64 TDescriptionType::LireOrdinal(const void* valeur) const {
  if (Genre == TTypeKind::tkInt64) {
    Int64 v;
    std::memcpy(&v, valeur, sizeof v);
    return v;
  }
  switch (SousTypeOrdinal) {
    case TOrdType::otSByte: { int8_t v; std::memcpy(&v, valeur, 1); return v; }
    case TOrdType::otUByte: { uint8_t v; std::memcpy(&v, valeur, 1); return v; }
    case TOrdType::otSWord: { int16_t v; std::memcpy(&v, valeur, 2); return v; }
    case TOrdType::otUWord: { uint16_t v; std::memcpy(&v, valeur, 2); return v; }
    case TOrdType::otSLong: { int32_t v; std::memcpy(&v, valeur, 4); return v; }
    case TOrdType::otULong: { uint32_t v; std::memcpy(&v, valeur, 4); return v; }
  }
  return 0;
}

void TDescriptionType::EcrireOrdinal(void* valeur, Int64 ordinal) const {
  if (Genre == TTypeKind::tkInt64) {
    std::memcpy(valeur, &ordinal, sizeof ordinal);
    return;
  }
  switch (SousTypeOrdinal) {
    case TOrdType::otSByte:
    case TOrdType::otUByte: { auto v = static_cast<uint8_t>(ordinal); std::memcpy(valeur, &v, 1); break; }
    case TOrdType::otSWord:
    case TOrdType::otUWord: { auto v = static_cast<uint16_t>(ordinal); std::memcpy(valeur, &v, 2); break; }
    case TOrdType::otSLong:
    case TOrdType::otULong: { auto v = static_cast<uint32_t>(ordinal); std::memcpy(valeur, &v, 4); break; }
  }
}

String TDescriptionType::NomValeur(Int64 ordinal) const {
  if (ordinal < Min || ordinal > Max) return {};
  const auto i = static_cast<size_t>(ordinal - Min);
  return i < NomsValeurs.size() ? NomsValeurs[i] : String();
}

std::optional<Int64> TDescriptionType::ValeurDeNom(StringView nom) const {
  for (size_t i = 0; i < NomsValeurs.size(); ++i)
    if (!NomsValeurs[i].empty() && EgalSansCasseAscii(NomsValeurs[i], nom)) return Min + static_cast<Int64>(i);
  return std::nullopt;
}

const TChampDescription* TDescriptionType::Champ(StringView nom) const {
  for (const auto& c : Champs)
    if (EgalSansCasseAscii(c.Nom, nom)) return &c;
  return nullptr;
}

bool TDescriptionType::HeriteDe(TClasse ancetre) const {
  for (TClasse c = this; c; c = c->ClasseMere)
    if (c == ancetre) return true;
  return false;
}

std::vector<TProprieteDescription> TDescriptionType::ToutesProprietes() const {
  std::vector<TProprieteDescription> r = ClasseMere ? ClasseMere->ToutesProprietes() : std::vector<TProprieteDescription>{};
  r.insert(r.end(), Proprietes.begin(), Proprietes.end());
  return r;
}

std::optional<String> AttributTexte(const std::vector<TAttributTexte>& attributs, StringView classe) {
  std::optional<String> r;
  for (const auto& a : attributs)
    if (a.Classe == classe) r = a.Texte;
  return r;
}

void DeclNomOptions(TDescriptionType& record, StringView nom) {
  record.Attributs.push_back({kDeclNomOptions, String(nom)});
}

void DeclOption(TDescriptionType& record, StringView champ, StringView description) {
  for (auto& c : record.Champs)
    if (c.Nom == champ) {
      c.Attributs.push_back({kDeclOption, String(description)});
      return;
    }
  std::abort();  // a declaration names a field the record does not have
}

void DeclOptionSecrete(TDescriptionType& record, StringView champ) {
  for (auto& c : record.Champs)
    if (c.Nom == champ) {
      c.Attributs.push_back({kDeclOptionSecrete, String()});
      return;
    }
  std::abort();
}

namespace description {

String NomAscii(const char* nom) {
  // Sized at once: the descriptions keep their names for the whole process.
  const size_t n = std::strlen(nom);
  String r(n, u'\0');
  for (size_t i = 0; i < n; ++i) r[i] = static_cast<char16_t>(static_cast<unsigned char>(nom[i]));
  return r;
}

TDescriptionType Ordinal(const char* nom, TTypeKind genre, TOrdType sousType, Int64 min, Int64 max,
                         Integer taille) {
  TDescriptionType d;
  d.Genre = genre;
  d.Nom = NomAscii(nom);
  d.SousTypeOrdinal = sousType;
  d.Min = min;
  d.Max = max;
  d.Taille = taille;
  return d;
}

TDescriptionType Record(const char* nom, Integer taille) {
  TDescriptionType d;
  d.Genre = TTypeKind::tkRecord;
  d.Nom = NomAscii(nom);
  d.Taille = taille;
  return d;
}

}  // namespace description

namespace detail {

TDescriptionType TableauStatique(const char* nom, Integer taille, const TDescriptionType* element,
                                 Integer nombre, const TDescriptionType* index) {
  TDescriptionType d;
  d.Genre = TTypeKind::tkArray;
  d.Nom = description::NomAscii(nom);
  d.Taille = taille;
  d.TypeElement = element;
  d.NombreElements = nombre;
  d.TypeIndex = index;
  if (index) {
    d.Min = index->Min;
    d.Max = index->Min + nombre - 1;
  } else {
    d.Max = nombre - 1;
  }
  return d;
}

TDescriptionType Ensemble(const TDescriptionType* element, int min, int max, Integer taille) {
  TDescriptionType d;
  d.Genre = TTypeKind::tkSet;
  d.Nom = u"set of " + (element ? element->Nom : String(u"?"));
  d.Taille = taille;
  d.Min = min;
  d.Max = max;
  d.TailleImage = TailleImageEnsembleDe(min, max);
  // The element type of a set is the sub-range Min..Max of its ordinal.
  TDescriptionType sousIntervalle = element ? *element : description::Ordinal("Integer", TTypeKind::tkInteger, TOrdType::otUByte, min, max, 1);
  if (element) {
    std::vector<String> noms;
    for (Int64 v = min; v <= max; ++v) noms.push_back(element->NomValeur(v));
    sousIntervalle.NomsValeurs = std::move(noms);
  }
  sousIntervalle.Min = min;
  sousIntervalle.Max = max;
  d.TypeElement = Construire(std::move(sousIntervalle));
  return d;
}

TPossede<TObject> AcheverCreation(TObject* ANouveau) {
  std::unique_ptr<TObject> o(ANouveau);
  o->AfterConstruction();
  return TPossede<TObject>(o.release());
}

TDescriptionType Classe(const char* nom, Integer taille, TClasse mere, std::vector<TProprieteDescription> proprietes) {
  TDescriptionType d;
  d.Genre = TTypeKind::tkClass;
  d.Nom = description::NomAscii(nom);
  d.Taille = taille;
  d.ClasseMere = mere;
  d.Proprietes = std::move(proprietes);
  return d;
}

TDescriptionType Enumeration(const char* nom, Integer taille, const std::vector<std::pair<Int64, const char*>>& valeurs) {
  // Enumerations are unsigned ordinals of their width, whatever the
  // underlying C++ type says.
  const TOrdType sousType = taille == 1 ? TOrdType::otUByte : taille == 2 ? TOrdType::otUWord : TOrdType::otULong;
  Int64 mn = 0, mx = -1;
  if (!valeurs.empty()) {
    mn = mx = valeurs.front().first;
    for (const auto& [v, n] : valeurs) {
      mn = std::min(mn, v);
      mx = std::max(mx, v);
    }
  }
  TDescriptionType d = description::Ordinal(nom, TTypeKind::tkEnumeration, sousType, mn, mx, taille);
  d.NomsValeurs.assign(static_cast<size_t>(mx - mn + 1), String());
  for (const auto& [v, n] : valeurs) d.NomsValeurs[static_cast<size_t>(v - mn)] = description::NomAscii(n);
  return d;
}

}  // namespace detail

const TDescriptionType* DescriptionIntegree(const bool*) {
  static const TDescriptionType* d = [] {
    TDescriptionType r = description::Ordinal("Boolean", TTypeKind::tkEnumeration, TOrdType::otUByte, 0, 1, 1);
    r.NomsValeurs = {u"False", u"True"};
    return Construire(std::move(r));
  }();
  return d;
}
const TDescriptionType* DescriptionIntegree(const char*) {
  static const TDescriptionType* d = Construire(description::Ordinal("AnsiChar", TTypeKind::tkChar, TOrdType::otUByte, 0, 255, 1));
  return d;
}
const TDescriptionType* DescriptionIntegree(const char16_t*) {
  static const TDescriptionType* d = Construire(description::Ordinal("Char", TTypeKind::tkWChar, TOrdType::otUWord, 0, 65535, 2));
  return d;
}
const TDescriptionType* DescriptionIntegree(const int8_t*) {
  static const TDescriptionType* d = Construire(Entier<int8_t>("ShortInt", TTypeKind::tkInteger, TOrdType::otSByte));
  return d;
}
const TDescriptionType* DescriptionIntegree(const uint8_t*) {
  static const TDescriptionType* d = Construire(Entier<uint8_t>("Byte", TTypeKind::tkInteger, TOrdType::otUByte));
  return d;
}
const TDescriptionType* DescriptionIntegree(const int16_t*) {
  static const TDescriptionType* d = Construire(Entier<int16_t>("SmallInt", TTypeKind::tkInteger, TOrdType::otSWord));
  return d;
}
const TDescriptionType* DescriptionIntegree(const uint16_t*) {
  static const TDescriptionType* d = Construire(Entier<uint16_t>("Word", TTypeKind::tkInteger, TOrdType::otUWord));
  return d;
}
const TDescriptionType* DescriptionIntegree(const int32_t*) {
  static const TDescriptionType* d = Construire(Entier<int32_t>("Integer", TTypeKind::tkInteger, TOrdType::otSLong));
  return d;
}
const TDescriptionType* DescriptionIntegree(const uint32_t*) {
  static const TDescriptionType* d = Construire(Entier<uint32_t>("Cardinal", TTypeKind::tkInteger, TOrdType::otULong));
  return d;
}
const TDescriptionType* DescriptionIntegree(const int64_t*) {
  static const TDescriptionType* d = Construire(Entier<int64_t>("Int64", TTypeKind::tkInt64, TOrdType::otSLong));
  return d;
}
const TDescriptionType* DescriptionIntegree(const uint64_t*) {
  static const TDescriptionType* d = [] {
    TDescriptionType r = description::Ordinal("UInt64", TTypeKind::tkInt64, TOrdType::otULong, 0,
                                              std::numeric_limits<Int64>::max(), 8);
    return Construire(std::move(r));
  }();
  return d;
}
const TDescriptionType* DescriptionIntegree(const float*) {
  static const TDescriptionType* d = Construire(Flottant("Single", TFloatType::ftSingle, 4));
  return d;
}
const TDescriptionType* DescriptionIntegree(const double*) {
  static const TDescriptionType* d = Construire(Flottant("Double", TFloatType::ftDouble, 8));
  return d;
}
const TDescriptionType* DescriptionIntegree(const long double*) {
  static const TDescriptionType* d = Construire(Flottant("Extended", TFloatType::ftExtended, sizeof(long double)));
  return d;
}
const TDescriptionType* DescriptionIntegree(const String*) {
  static const TDescriptionType* d = Construire(Simple("string", TTypeKind::tkUString, sizeof(String)));
  return d;
}
const TDescriptionType* DescriptionIntegree(const std::string*) {
  static const TDescriptionType* d = Construire(Simple("AnsiString", TTypeKind::tkLString, sizeof(std::string)));
  return d;
}
const TDescriptionType* DescriptionIntegree(const TGUID*) {
  static const TDescriptionType* d = [] {
    TDescriptionType r = description::Record("TGUID", sizeof(TGUID));
    r.Champs.push_back({u"D1", DescriptionIntegree(static_cast<const uint32_t*>(nullptr)), offsetof(TGUID, D1)});
    r.Champs.push_back({u"D2", DescriptionIntegree(static_cast<const uint16_t*>(nullptr)), offsetof(TGUID, D2)});
    r.Champs.push_back({u"D3", DescriptionIntegree(static_cast<const uint16_t*>(nullptr)), offsetof(TGUID, D3)});
    r.Champs.push_back({u"D4", DescriptionSiConnue<std::array<uint8_t, 8>>(), offsetof(TGUID, D4)});
    return Construire(std::move(r));
  }();
  return d;
}

const TDescriptionType* DescriptionIntegree(const TClasse*) {
  static const TDescriptionType* d = Construire(Simple("TClass", TTypeKind::tkClassRef, sizeof(TClasse)));
  return d;
}

}  // namespace core
