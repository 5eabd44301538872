#include "objectdb/DescriptionsChamps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <type_traits>

#include "core/Type_LoginCrypte.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace objectdb {

namespace {

String EnTexte(long long v) {
  const std::string s = std::to_string(v);
  return String(s.begin(), s.end());
}

template <typename T>
int ComparerScalaire(const void* a, const void* b) {
  T x, y;
  std::memcpy(&x, a, sizeof(T));
  std::memcpy(&y, b, sizeof(T));
  return x < y ? -1 : (x > y ? 1 : 0);
}

template <typename T>
int ComparerFlottantExact(const void* a, const void* b) {
  T x, y;
  std::memcpy(&x, a, sizeof(T));
  std::memcpy(&y, b, sizeof(T));
  if (std::memcmp(&x, &y, sizeof(T)) == 0) return 0;
  return x < y ? -1 : (x > y ? 1 : 0);
}

template <typename T>
int ComparerFlottantTolerant(const void* a, const void* b, T tolerance) {
  T x, y;
  std::memcpy(&x, a, sizeof(T));
  std::memcpy(&y, b, sizeof(T));
  if (std::memcmp(&x, &y, sizeof(T)) == 0) return 0;
  const T ecart = std::max(tolerance, tolerance * std::min(std::fabs(x), std::fabs(y)));
  if (std::fabs(x - y) <= ecart) return 0;
  return x < y ? -1 : 1;
}

int ComparerSingleTolerant(const void* a, const void* b) { return ComparerFlottantTolerant<float>(a, b, 1e-4f); }
int ComparerExtendedTolerant(const void* a, const void* b) {
  return ComparerFlottantTolerant<long double>(a, b, 1e-12L);
}

TComparaisonsType Meme(TComparateur_ c, TAbreviateur_ a = nullptr, TCleTri_ k = nullptr, TAjoutCle_ j = nullptr,
                       uint8_t largeur = 0) {
  return {c, c, a, k, j, largeur};
}

// Order-keeping prefixes: unsigned values as they are, signed ones with the sign bit flipped.
template <typename T>
uint32_t AbregerEntier(const void* v) {
  T x;
  std::memcpy(&x, v, sizeof(T));
  if constexpr (std::is_signed_v<T>) {
    using U = std::make_unsigned_t<T>;
    return static_cast<uint32_t>(static_cast<U>(x) ^ (U(1) << (sizeof(T) * 8 - 1)));
  } else {
    return static_cast<uint32_t>(x);
  }
}

// The abbreviation's bytes, most significant first, on the value's own width.
template <typename T>
void AjouterCleEntier(const void* v, std::string& cle) {
  const uint32_t a = AbregerEntier<T>(v);
  for (int k = static_cast<int>(sizeof(T)) - 1; k >= 0; --k) cle.push_back(static_cast<char>(a >> (8 * k)));
}
template <typename T>
TComparaisonsType Entier() {
  return Meme(&ComparerScalaire<T>, &AbregerEntier<T>, nullptr, &AjouterCleEntier<T>, sizeof(T));
}

void CleTexte(const void* v, std::string& cle) { cle = platform::CleSansCasse(*static_cast<const String*>(v)); }
void AjouterCleTexte(const void* v, std::string& cle) {
  platform::AjouterCleSansCasse(*static_cast<const String*>(v), cle);
  cle.push_back('\0');
}

// The first four bytes of the collation key (zero-padded): keys compare byte for byte.
uint32_t AbregerTexte(const void* v) {
  std::string cle;
  CleTexte(v, cle);
  return AbregerCle(cle);
}

// Encoded logins order by their clear texts ignoring case (the type's own
// comparison): their keys are the clear texts' collation keys.
void AjouterCleLoginSansFin(const void* v, std::string& cle) {
  char16_t texte[core::kCaracteresLoginCrypte];
  const size_t n = core::LoginCrypteVersTexteDans(*static_cast<const core::TypeLoginCrypte*>(v), texte);
  platform::AjouterCleSansCasse(std::u16string_view(texte, n), cle);
}
void CleLogin(const void* v, std::string& cle) {
  cle.clear();
  AjouterCleLoginSansFin(v, cle);
}
void AjouterCleLogin(const void* v, std::string& cle) {
  AjouterCleLoginSansFin(v, cle);
  cle.push_back('\0');
}
uint32_t AbregerLogin(const void* v) {
  std::string cle;
  CleLogin(v, cle);
  return AbregerCle(cle);
}

TComparaisonsType ParTaille(Integer taille, bool signe) {
  switch (taille) {
    case 1: return signe ? Entier<int8_t>() : Entier<uint8_t>();
    case 2: return signe ? Entier<int16_t>() : Entier<uint16_t>();
    // 32-bit numbers (Cardinal included) compare as signed values.
    case 4: return Entier<int32_t>();
    default: return {};
  }
}

bool OrdinalSigne(const core::TDescriptionType& t) {
  return t.SousTypeOrdinal == core::TOrdType::otSByte || t.SousTypeOrdinal == core::TOrdType::otSWord ||
         t.SousTypeOrdinal == core::TOrdType::otSLong;
}

String TexteParGenre(const core::TDescriptionType& t, const void* v) {
  using core::TTypeKind;
  switch (t.Genre) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
      return EnTexte(static_cast<long long>(t.LireOrdinal(v)));
    case TTypeKind::tkEnumeration: return t.NomValeur(t.LireOrdinal(v));
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar: return String(1, static_cast<char16_t>(t.LireOrdinal(v)));
    case TTypeKind::tkFloat: {
      std::ostringstream os;
      os.precision(15);
      if (t.Taille == 4) os << *static_cast<const float*>(v);
      else if (t.Taille == 8) os << *static_cast<const double*>(v);
      else os << *static_cast<const long double*>(v);
      return platform::U16(os.str());
    }
    case TTypeKind::tkUString:
    case TTypeKind::tkWString: return *static_cast<const String*>(v);
    case TTypeKind::tkLString:
    case TTypeKind::tkString: return platform::U16(*static_cast<const std::string*>(v));
    default: return String();
  }
}

bool TableauParEnumeration(const core::TDescriptionType& t) {
  return t.Genre == TTypeKind::tkArray && t.TypeIndex && t.TypeIndex->Genre == TTypeKind::tkEnumeration &&
         t.TypeElement;
}

}  // namespace

EExceptionErreurCreationIndex::EExceptionErreurCreationIndex(const String& message)
    : std::runtime_error(platform::U8(message)), FMessage(message) {}

int ComparerTexteIndex(const void* a, const void* b) {
  const String& x = *static_cast<const String*>(a);
  const String& y = *static_cast<const String*>(b);
  if (x == y) return 0;
  return platform::ComparerSansCasse(x, y);
}

int ComparerRealTolerant(const void* a, const void* b) { return ComparerFlottantTolerant<double>(a, b, 1e-12); }
int ComparerDoubleExact(const void* a, const void* b) { return ComparerFlottantExact<double>(a, b); }

TComparaisonsType ComparaisonsDuType(const core::TDescriptionType* type, Integer taille) {
  using core::TTypeKind;
  if (!type) return {};
  if (type->AttributComparateur) {
    if (type == &core::QuorvelDescriptionDe(static_cast<core::TypeLoginCrypte*>(nullptr)))
      return Meme(type->AttributComparateur, &AbregerLogin, &CleLogin, &AjouterCleLogin);
    return Meme(type->AttributComparateur);
  }
  switch (type->Genre) {
    case TTypeKind::tkInteger: return ParTaille(taille, OrdinalSigne(*type));
    case TTypeKind::tkChar: return Entier<uint8_t>();
    case TTypeKind::tkWChar: return Entier<uint16_t>();
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet:
      return taille == 1 ? Entier<uint8_t>() : TComparaisonsType{};
    case TTypeKind::tkFloat:
      if (taille == 8) return {&ComparerDoubleExact, &ComparerRealTolerant};
      if (taille == 4) return {&ComparerFlottantExact<float>, &ComparerSingleTolerant};
      return {&ComparerFlottantExact<long double>, &ComparerExtendedTolerant};
    case TTypeKind::tkUString:
    case TTypeKind::tkWString: return Meme(&ComparerTexteIndex, &AbregerTexte, &CleTexte, &AjouterCleTexte);
    default: return {};
  }
}

// ---------------------------------------------------------------------------

TInfoChamp::TInfoChamp(TInfoChamp* parent, const core::TDescriptionType* typeInfo, Integer size, Integer offset,
                       String nomChamp)
    : FNomChamp(std::move(nomChamp)), FParent(parent), FOffset(offset), FSize(size), FTypeInfo(typeInfo) {
  if (typeInfo) {
    FTypeKind = typeInfo->Genre;
    const TComparaisonsType c = ComparaisonsDuType(typeInfo, size);
    FComparateur = c.Ordre;
    FComparateurEgalite = c.Egalite;
    FAbreviateur = c.Abreviateur;
    FCleTri = c.CleTri;
    FAjoutCle = c.AjoutCle;
    FLargeurCle = c.LargeurCle;
    FSerialiseur = typeInfo->AttributSerialiseur;
    FStringRepr = typeInfo->AttributStringRepr;
  }
}

String TInfoChamp::StrContenuChamp(const void* record) const {
  try {
    if (!FTypeInfo) return String();
    const void* v = Adresse(record);
    if (FStringRepr && FStringRepr->ToStringRepr) return FStringRepr->ToStringRepr(v);
    return TexteParGenre(*FTypeInfo, v);
  } catch (...) {
    return u"<Invalide, exception dans TInfoChamp.StrContenuChamp>";
  }
}

String TInfoChamp::ToString() const {
  return FNomChamp + u" @" + EnTexte(FOffset) + u" : " + core::NomGenreType(FTypeKind);
}

std::vector<String> TInfoChamp::ValeursEnum() const {
  std::vector<String> r;
  if (!FTypeInfo || !TableauParEnumeration(*FTypeInfo)) return r;
  const core::TDescriptionType* ix = FTypeInfo->TypeIndex;
  r.reserve(static_cast<size_t>(std::max<Integer>(FTypeInfo->NombreElements, 0)));
  for (Integer k = 0; k < FTypeInfo->NombreElements; ++k) r.push_back(ix->NomValeur(ix->Min + k));
  return r;
}

bool TInfoChamp::Parent_Has_Repr() const {
  for (const TInfoChamp* p = FParent; p; p = p->FParent)
    if (p->FStringRepr) return true;
  return false;
}

// ---------------------------------------------------------------------------

namespace {
// The number of fields Parcourir makes for a record type.
size_t CompterChamps(const core::TDescriptionType* type) {
  if (!type || type->Genre != TTypeKind::tkRecord) return 0;
  size_t n = 0;
  for (const core::TChampDescription& ch : type->Champs) {
    const core::TDescriptionType* t = ch.Type;
    ++n;
    if (!t) continue;
    if (t->Genre == TTypeKind::tkRecord)
      n += CompterChamps(t);
    else if (TableauParEnumeration(*t))
      n += static_cast<size_t>(std::max<Integer>(t->NombreElements, 0)) * (1 + CompterChamps(t->TypeElement));
  }
  return n;
}

char16_t MinusculeAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// The order of the lower-case paths, without making them.
int ComparerSansCasseAscii(StringView a, StringView b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = MinusculeAscii(a[i]);
    const char16_t y = MinusculeAscii(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
}  // namespace

TInfosChamps::TInfosChamps(const core::TDescriptionType* typeRecord) {
  if (!typeRecord) return;
  const size_t n = CompterChamps(typeRecord);
  FChamps.reserve(n);
  FListe.reserve(n);
  Parcourir(typeRecord, String(), 0, nullptr);
  FOrdreNoms.resize(FChamps.size());
  for (size_t i = 0; i < FOrdreNoms.size(); ++i) FOrdreNoms[i] = static_cast<uint32_t>(i);
  std::stable_sort(FOrdreNoms.begin(), FOrdreNoms.end(), [this](uint32_t a, uint32_t b) {
    return ComparerSansCasseAscii(FChamps[a].FNomChamp, FChamps[b].FNomChamp) < 0;
  });
}

TInfoChamp* TInfosChamps::Ajouter(TInfoChamp* parent, const core::TDescriptionType* type, Integer taille,
                                  Integer offset, String chemin) {
  // Counted beforehand: the vector never grows, so no field moves.
  if (FChamps.size() == FChamps.capacity()) throw std::logic_error("TInfosChamps : champs mal comptés");
  TInfoChamp* p = &FChamps.emplace_back(parent, type, taille, offset, std::move(chemin));
  FListe.push_back(p);
  return p;
}

void TInfosChamps::Parcourir(const core::TDescriptionType* type, const String& prefixe, Integer base,
                             TInfoChamp* parent) {
  using core::TTypeKind;
  if (!type || type->Genre != TTypeKind::tkRecord) return;
  for (const core::TChampDescription& ch : type->Champs) {
    const core::TDescriptionType* t = ch.Type;
    const String chemin = prefixe + ch.Nom;
    const Integer offset = base + ch.Offset;
    TInfoChamp* c = Ajouter(parent, t, t ? t->Taille : -1, offset, chemin);
    if (!t) continue;
    if (t->Genre == TTypeKind::tkRecord) {
      Parcourir(t, chemin + u".", offset, c);
    } else if (TableauParEnumeration(*t)) {
      const core::TDescriptionType* e = t->TypeElement;
      const core::TDescriptionType* ix = t->TypeIndex;
      for (Integer k = 0; k < t->NombreElements; ++k) {
        const String cheminElement = chemin + u"[" + ix->NomValeur(ix->Min + k) + u"]";
        const Integer offElement = offset + k * e->Taille;
        TInfoChamp* el = Ajouter(c, e, e->Taille, offElement, cheminElement);
        Parcourir(e, cheminElement + u".", offElement, el);
      }
    }
  }
}

TInfoChamp* TInfosChamps::GetInfoChamp(StringView path) const {
  const auto it = std::lower_bound(FOrdreNoms.begin(), FOrdreNoms.end(), path, [this](uint32_t i, StringView p) {
    return ComparerSansCasseAscii(FChamps[i].FNomChamp, p) < 0;
  });
  if (it == FOrdreNoms.end() || ComparerSansCasseAscii(FChamps[*it].FNomChamp, path) != 0) return nullptr;
  return const_cast<TInfoChamp*>(&FChamps[*it]);
}

std::vector<TInfoChamp*> TInfosChamps::GetChamps(StringView path) const {
  const size_t p = path.find(u"[*]");
  if (p == StringView::npos) return {GetInfoChamp(path)};
  const TInfoChamp* tableau = GetInfoChamp(path.substr(0, p));
  const std::vector<String> valeurs = tableau ? tableau->ValeursEnum() : std::vector<String>();
  if (valeurs.empty()) return {};
  std::vector<TInfoChamp*> r;
  r.reserve(valeurs.size());
  const String avant(path.substr(0, p));
  const String apres(path.substr(p + 3));
  for (const String& v : valeurs) r.push_back(GetInfoChamp(avant + u"[" + v + u"]" + apres));
  return r;
}

namespace {
// Strings and dynamic arrays hold their values elsewhere: their bytes differ
// between two equal copies, so they compare by value, and so do the records
// and arrays that contain them. Everything else compares byte for byte.
bool MemesValeurs(const core::TDescriptionType& t, const void* a, const void* b) {
  using core::TTypeKind;
  const auto* pa = static_cast<const uint8_t*>(a);
  const auto* pb = static_cast<const uint8_t*>(b);
  switch (t.Genre) {
    case TTypeKind::tkUString:
    case TTypeKind::tkWString: return *static_cast<const String*>(a) == *static_cast<const String*>(b);
    case TTypeKind::tkLString:
    case TTypeKind::tkString: return *static_cast<const std::string*>(a) == *static_cast<const std::string*>(b);
    case TTypeKind::tkRecord:
      for (const core::TChampDescription& ch : t.Champs)
        if (ch.Type && !MemesValeurs(*ch.Type, pa + ch.Offset, pb + ch.Offset)) return false;
      return true;
    case TTypeKind::tkArray:
      if (!t.TypeElement) break;
      // Equal bytes are equal values, also for strings (the same buffer):
      // a byte array, a login block, is then one comparison, not one per byte.
      if (t.NombreElements > 0 && t.TypeElement->Taille > 0 &&
          std::memcmp(a, b, static_cast<size_t>(t.NombreElements * t.TypeElement->Taille)) == 0)
        return true;
      for (Integer k = 0; k < t.NombreElements; ++k) {
        const Integer o = k * t.TypeElement->Taille;
        if (!MemesValeurs(*t.TypeElement, pa + o, pb + o)) return false;
      }
      return true;
    case TTypeKind::tkDynArray: {
      if (!t.TypeElement || !t.NombreDyn || !t.ElementDyn) break;
      const size_t n = t.NombreDyn(a);
      if (n != t.NombreDyn(b)) return false;
      for (size_t k = 0; k < n; ++k)
        if (!MemesValeurs(*t.TypeElement, t.ElementDyn(const_cast<void*>(a), k), t.ElementDyn(const_cast<void*>(b), k)))
          return false;
      return true;
    }
    default: break;
  }
  return t.Taille <= 0 || std::memcmp(a, b, static_cast<size_t>(t.Taille)) == 0;
}
}  // namespace

std::vector<TInfoChamp*> TInfosChamps::CompareContenus(const void* a, const void* b) const {
  std::vector<TInfoChamp*> r;
  // A field compares all its sub-fields, which the list holds after it: once
  // it is found equal they are too, and are passed over.
  const TInfoChamp* egal = nullptr;
  auto dansEgal = [&](const TInfoChamp* c) {
    for (const TInfoChamp* p = c->FParent; p; p = p->FParent)
      if (p == egal) return true;
    return false;
  };
  for (TInfoChamp* c : FListe) {
    if (c->FSize <= 0 || !c->FTypeInfo) continue;
    if (egal && dansEgal(c)) continue;
    if (MemesValeurs(*c->FTypeInfo, c->Adresse(a), c->Adresse(b)))
      egal = c;
    else
      r.push_back(c);
  }
  return r;
}

std::vector<String> TInfosChamps::StrContenu(const void* record, bool avecNoms) const {
  std::vector<String> r;
  for (const TInfoChamp* c : FListe)
    r.push_back(avecNoms ? c->FNomChamp + u":" + c->StrContenuChamp(record) : c->StrContenuChamp(record));
  return r;
}

String TInfosChamps::ToString() const {
  String r;
  for (const TInfoChamp* c : FListe) r += c->ToString() + u"; ";
  return r;
}

bool TInfosChamps::PasseFiltre(const TInfoChamp& c, TypeModeFiltreChamps filtre) {
  if (filtre == TypeModeFiltreChamps::mfRaw) return true;
  if (c.Parent_Has_Repr()) return false;
  return c.FStringRepr || c.FTypeKind != TTypeKind::tkRecord;
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& flux, TypeModeFiltreChamps filtre) const {
  for (const TInfoChamp* c : FListe)
    if (PasseFiltre(*c, filtre)) flux.AjouterChaine(c->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* record, TDebugStream& flux, TypeModeFiltreChamps filtre) const {
  for (const TInfoChamp* c : FListe)
    if (PasseFiltre(*c, filtre)) flux.AjouterChaine(c->StrContenuChamp(record));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& flux, TypeModeFiltreChamps filtre) const {
  for (const TInfoChamp* c : FListe)
    if (PasseFiltre(*c, filtre)) flux.AjouterChaine(u"<>");
}

// ---------------------------------------------------------------------------

void TDebugStream::AjouterChaine(const String& texte) {
  const std::string u = platform::U8(texte);
  const uint32_t n = static_cast<uint32_t>(u.size());
  for (int k = 0; k < 4; ++k) FOctets.push_back(static_cast<uint8_t>(n >> (8 * k)));
  FOctets.insert(FOctets.end(), u.begin(), u.end());
}

std::vector<String> TDebugStream::Decoder(const uint8_t* octets, size_t taille) {
  std::vector<String> r;
  size_t pos = 0;
  while (taille > 0 && pos < taille - 1 && pos + 4 <= taille) {
    int32_t n = 0;
    for (int k = 0; k < 4; ++k) n |= static_cast<int32_t>(octets[pos + static_cast<size_t>(k)]) << (8 * k);
    if (n < 0) break;
    pos += 4;
    // A count running past the end is cut to what is there.
    const size_t lu = std::min(static_cast<size_t>(n), taille - pos);
    r.push_back(platform::U16(std::string_view(reinterpret_cast<const char*>(octets + pos), lu)));
    pos += lu;
  }
  return r;
}

// ---------------------------------------------------------------------------

void TypeComparateurChamps::Initialiser(const std::vector<String>& noms, const TInfosChamps& infos) {
  FComparateurs.clear();
  FNbChamps = 0;
  FAvecTolerance = false;
  std::vector<Entree> entrees;
  entrees.reserve(noms.size());
  for (const String& brut : noms) {
    const bool desc = !brut.empty() && brut[0] == u'!';
    const String nom = desc ? brut.substr(1) : brut;
    TInfoChamp* c = infos.GetInfoChamp(nom);
    if (!c)
      throw EExceptionErreurCreationIndex(u"Erreur lors de la création de l'index : Champ \"" + nom +
                                          u"\" inexistant ou infos RTTI non renseignées ! : ");
    if (!c->FComparateur)
      throw EExceptionErreurCreationIndex(u"Erreur lors de la création de l'index : par de comparateur pour le champ \"" +
                                          nom + u"\"");
    entrees.push_back(Entree{c, c->FOffset, c->FComparateur, c->FComparateurEgalite, c->FAbreviateur, desc, c->FCleTri,
                             c->FAjoutCle, c->FLargeurCle});
  }
  FComparateurs = std::move(entrees);
  FNbChamps = static_cast<int>(FComparateurs.size());
  for (const Entree& e : FComparateurs) FAvecTolerance = FAvecTolerance || e.FComparateur != e.FEgalite;
  CompterChampsCle();
}

void TypeComparateurChamps::Initialiser(const std::vector<TInfoChamp*>& champs) {
  FComparateurs.clear();
  FAvecTolerance = false;
  FComparateurs.reserve(champs.size());
  for (TInfoChamp* c : champs) {
    if (c)
      FComparateurs.push_back(Entree{c, c->FOffset, c->FComparateur, c->FComparateurEgalite, c->FAbreviateur, false,
                                     c->FCleTri, c->FAjoutCle, c->FLargeurCle});
    else
      FComparateurs.push_back(Entree{});
  }
  FNbChamps = static_cast<int>(FComparateurs.size());
  for (const Entree& e : FComparateurs) FAvecTolerance = FAvecTolerance || e.FComparateur != e.FEgalite;
  CompterChampsCle();
}

// The key stops before a second text: a search builds the key it looks for
// in full, and a second text's part would cost every search for the few
// records whose first texts are equal.
void TypeComparateurChamps::CompterChampsCle() {
  FChampsCle = 0;
  bool couteux = false;
  for (const Entree& e : FComparateurs) {
    if (!e.FAjoutCle || (couteux && e.FCleTri)) break;
    couteux = couteux || e.FCleTri != nullptr;
    ++FChampsCle;
  }
  if (!couteux) FChampsCle = 0;
}

void TypeComparateurChamps::CleLigne(const void* record, std::string& cle, int champs) const {
  const uint8_t* p = static_cast<const uint8_t*>(record);
  for (int i = 0; i < champs; ++i) {
    const Entree& e = FComparateurs[static_cast<size_t>(i)];
    const size_t debut = cle.size();
    e.FAjoutCle(p + e.FOffset, cle);
    if (e.FDescendant)
      for (size_t k = debut; k < cle.size(); ++k) cle[k] = static_cast<char>(~static_cast<uint8_t>(cle[k]));
  }
}

size_t TypeComparateurChamps::FinCle(std::string_view cle, int champs) const {
  size_t pos = 0;
  for (int i = 0; i < champs && pos < cle.size(); ++i) {
    const Entree& e = FComparateurs[static_cast<size_t>(i)];
    if (e.FLargeurCle != 0) {
      pos += e.FLargeurCle;
    } else {
      const size_t fin = cle.find(e.FDescendant ? '\xFF' : '\0', pos);
      pos = fin == std::string_view::npos ? cle.size() : fin + 1;
    }
  }
  return std::min(pos, cle.size());
}

std::vector<TInfoChamp*> TypeComparateurChamps::GetChamps() const {
  std::vector<TInfoChamp*> r;
  for (const Entree& e : FComparateurs) r.push_back(e.FField);
  return r;
}

String TypeComparateurChamps::ToString() const {
  String r = u"[";
  for (size_t i = 0; i < FComparateurs.size(); ++i) {
    if (i) r += u", ";
    const Entree& e = FComparateurs[i];
    if (!e.FField) r += u"(nil)";
    else r += (e.FDescendant ? u"!" : u"") + e.FField->FNomChamp;
  }
  return r + u"]";
}

}  // namespace objectdb
