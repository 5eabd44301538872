#include "model/params/Proprietes.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "core/Comparateurs.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace model::params {

using TypeTypeProp = TProprietes::TypeTypeProp;
using TypeValeurProp = TProprietes::TypeValeurProp;
using TValeurProp = TProprietes::TValeurProp;
using TypeSensLiaison = TProprietes::TypeSensLiaison;

EListeDoublons::EListeDoublons() : std::runtime_error("La liste de chaînes n'autorise pas les doublons") {}

namespace {

constexpr char16_t kSeparateur = u'.';

int Numero(TypeTypeProp t) { return static_cast<int>(t); }

// The first component and the rest; a leading separator is refused. An
// empty rest means the first component is a leaf of this level, so a
// trailing separator is ignored.
struct TypeChemin {
  StringView Premier;
  StringView Reste;
};

bool DecouperChemin(StringView APath, TypeChemin& AChemin) {
  const size_t p = APath.find(kSeparateur);
  if (p == 0) return false;
  if (p == StringView::npos) {
    AChemin = {APath, {}};
  } else {
    AChemin = {APath.substr(0, p), APath.substr(p + 1)};
  }
  return true;
}

TypeChemin Decouper(StringView APath) {
  TypeChemin c;
  if (!DecouperChemin(APath, c))
    throw EExceptionProprietePathInvalide("Séparateur \".\" mal placé dans \"" + platform::U8(APath) + "\"");
  return c;
}

[[noreturn]] void LeverPasSousArbre(TypeTypeProp ATrouve, bool AEnEcriture) {
  // The store and the read messages differ by one accent; both are kept.
  const char* sous = AEnEcriture ? "sous-propriete" : "sous-propriété";
  throw EExceptionProprietePathInvalide(std::string("Path invalide : ") + sous + " de type " +
                                        std::to_string(Numero(ATrouve)) + " et non " +
                                        std::to_string(Numero(TypeTypeProp::tvProprietes)) + " (tvProprietes)");
}

[[noreturn]] void LeverTypeMismatch(TypeTypeProp AAttendu, TypeTypeProp ATrouve) {
  throw EExceptionProprieteTypeMismatch("Type mismatch : " + std::to_string(Numero(AAttendu)) + " attendu " +
                                        std::to_string(Numero(ATrouve)) + " trouvé");
}

template <typename T>
TypeTypeProp TypeDe() {
  return static_cast<TypeTypeProp>(TProprietes::TypeContenuProp(std::in_place_type<T>).index());
}

template <typename T>
const T& Extraire(const TypeValeurProp& AValeur) {
  const T* v = std::get_if<T>(&AValeur.Contenu);
  if (!v) LeverTypeMismatch(TypeDe<T>(), AValeur.TypeProp());
  return *v;
}

String NomElement(size_t APosition) { return u"_" + platform::U16(std::to_string(APosition)); }

// The position in an array child's name ("_12" gives 12), or false.
bool PositionElement(StringView ANom, size_t& APosition) {
  if (ANom.size() < 2 || ANom.size() > 20 || ANom[0] != u'_') return false;
  std::string chiffres;
  for (char16_t c : ANom.substr(1)) {
    if (c < u'0' || c > u'9') return false;
    chiffres.push_back(static_cast<char>(c));
  }
  return std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), APosition).ec == std::errc();
}

template <typename T>
std::unique_ptr<TValeurProp> CreerTableau(const std::vector<T>& AValeurs) {
  auto arbre = std::make_unique<TProprietes>();
  for (size_t i = 0; i < AValeurs.size(); ++i) arbre->Ajouter(NomElement(i), TypeValeurProp(AValeurs[i]));
  return std::make_unique<TValeurProp>(std::move(arbre));
}

TValeurProp CopierValeur(const TValeurProp& AValeur) {
  if (const TProprietes* s = AValeur.SousArbre()) return TValeurProp(s->CreerCopie());
  return TValeurProp(AValeur.Valeur());
}

}  // namespace

// ---- Records ----

bool operator==(const TypeValeurProp& a, const TypeValeurProp& b) {
  if (a.Contenu.index() != b.Contenu.index()) return false;
  switch (a.TypeProp()) {
    case TypeTypeProp::tvExtended: {
      const Extended x = std::get<Extended>(a.Contenu), y = std::get<Extended>(b.Contenu);
      return core::TBaseComparer::ComparerExtended(&x, &y) == 0;
    }
    case TypeTypeProp::tvString:
      return platform::ComparerAvecCasse(std::get<String>(a.Contenu), std::get<String>(b.Contenu)) == 0;
    default:
      return a.Contenu == b.Contenu;
  }
}

// ---- Values ----

TValeurProp::TValeurProp(TypeValeurProp AValeur) : FValeur(std::move(AValeur)) {
  if (FValeur.TypeProp() != TypeTypeProp::tvProprietes) return;
  const TProprietes* source = std::get<TProprietes*>(FValeur.Contenu);
  FSousArbre = source ? source->CreerCopie() : std::make_unique<TProprietes>();
  FValeur.Contenu = FSousArbre.get();
}

TValeurProp::TValeurProp(std::unique_ptr<TProprietes> ASousArbre)
    : FSousArbre(ASousArbre ? std::move(ASousArbre) : std::make_unique<TProprietes>()) {
  FValeur.Contenu = FSousArbre.get();
}

TValeurProp::~TValeurProp() = default;
TValeurProp::TValeurProp(TValeurProp&&) noexcept = default;
TValeurProp& TValeurProp::operator=(TValeurProp&&) noexcept = default;

std::unique_ptr<TProprietes> TValeurProp::RetirerSousArbre() {
  FValeur.Contenu = static_cast<TProprietes*>(nullptr);
  return std::move(FSousArbre);
}

std::unique_ptr<TValeurProp> TValeurProp::CreateIntegers(const std::vector<Integer>& AValeurs) {
  return CreerTableau(AValeurs);
}

std::unique_ptr<TValeurProp> TValeurProp::CreateStrings(const std::vector<String>& AValeurs) {
  return CreerTableau(AValeurs);
}

std::unique_ptr<TValeurProp> TValeurProp::CreateSet(const TypeByteSet& ASet, Integer ATaille) {
  const size_t n = static_cast<size_t>(std::clamp(ATaille, 0, kTailleByteSet));
  uint8_t source[TypeByteSet::kOctets], image[TypeByteSet::kOctets] = {};
  ASet.VersOctets(source);
  std::memcpy(image, source, n);
  return std::make_unique<TValeurProp>(TypeValeurProp(TypeByteSet::DepuisOctets(image)));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlob(const void* ABuffer, Integer ATaille) {
  const auto* o = static_cast<const Byte*>(ABuffer);
  TypeBlob octets;
  if (o && ATaille > 0) octets.assign(o, o + ATaille);
  return std::make_unique<TValeurProp>(TypeValeurProp(std::move(octets)));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlob(core::TStream& AFlux) {
  TypeBlob octets(static_cast<size_t>(std::max<int64_t>(AFlux.Restant(), 0)));
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return std::make_unique<TValeurProp>(TypeValeurProp(std::move(octets)));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlobVide() {
  return std::make_unique<TValeurProp>(TypeValeurProp(TypeBlob{}));
}

// ---- Enumerator ----

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes& AProps, String APrefixe)
    : FProps(&AProps), FPrefixe(std::move(APrefixe)) {}

TProprietes::TEnumerateurProprietes::~TEnumerateurProprietes() = default;

bool TProprietes::TEnumerateurProprietes::MoveNext() {
  // Most steps stay in the deepest walk: advance it directly; when it ends,
  // the whole chain moves on (an ended walk keeps answering false).
  TEnumerateurProprietes* feuille = FFeuille;
  if (!feuille || !feuille->Avancer()) {
    if (!Avancer()) {
      FFeuille = nullptr;
      return false;
    }
    feuille = this;
  }
  while (feuille->FFils) feuille = feuille->FFils.get();
  FFeuille = feuille;
  String& path = FCourant.PathProp;
  if (!feuille->FPrefixeCopie) {
    path.assign(feuille->FPrefixe);
    if (!path.empty()) path += kSeparateur;
    FLongueurPrefixe = path.size();
    feuille->FPrefixeCopie = true;
  }
  const TEntree& e = feuille->EntreeCourante();
  path.resize(FLongueurPrefixe);
  path += e.Nom;
  FCourant.ValeurProp = e.Valeur.Valeur();
  return true;
}

bool TProprietes::TEnumerateurProprietes::Avancer() {
  if (FFils) {
    if (FFils->Avancer()) return true;
    FFils.reset();
    FPrefixeCopie = false;  // the sub-tree's walk wrote its own prefix
  }
  const auto& entrees = FProps->FEntrees;
  while (static_cast<size_t>(++FIndice) < entrees.size()) {
    const TEntree& e = EntreeCourante();
    const TProprietes* sous = e.Valeur.SousArbre();
    if (!sous) return true;
    String prefixe = FPrefixe.empty() ? e.Nom : FPrefixe + kSeparateur + e.Nom;
    FFils = std::make_unique<TEnumerateurProprietes>(*sous, std::move(prefixe));
    if (FFils->Avancer()) return true;
    FFils.reset();
  }
  FIndice = static_cast<Integer>(entrees.size());
  return false;
}

const TProprietes::TEntree& TProprietes::TEnumerateurProprietes::EntreeCourante() const {
  return FProps->FEntrees[static_cast<size_t>(FIndice)];
}

// ---- Tree ----

TProprietes::TProprietes() = default;

TProprietes::~TProprietes() {
  // The levels below go one at a time from a work list, not by recursion: a
  // tree read from a file may be deeper than the stack. Each level is freed
  // once its own sub-trees are taken out, so no destructor goes deeper.
  std::vector<std::unique_ptr<TProprietes>> niveaux;
  const auto detacher = [&niveaux](std::vector<TEntree>& AEntrees) {
    for (TEntree& e : AEntrees)
      if (e.Valeur.SousArbre()) niveaux.push_back(e.Valeur.RetirerSousArbre());
  };
  detacher(FEntrees);
  while (!niveaux.empty()) {
    std::unique_ptr<TProprietes> n = std::move(niveaux.back());
    niveaux.pop_back();
    detacher(n->FEntrees);
  }
}

void TProprietes::Vider() { FEntrees.clear(); }

bool TProprietes::Trouver(StringView ANom, size_t& APosition) const {
  size_t bas = 0, haut = FEntrees.size();
  while (bas < haut) {
    const size_t milieu = bas + (haut - bas) / 2;
    const int c = platform::ComparerSansCasse(FEntrees[milieu].Nom, ANom);
    if (c == 0) {
      APosition = milieu;
      return true;
    }
    if (c < 0) {
      bas = milieu + 1;
    } else {
      haut = milieu;
    }
  }
  APosition = bas;
  return false;
}

const TValeurProp* TProprietes::Chercher(StringView APath, bool ALever) const {
  const TProprietes* niveau = this;
  for (;;) {
    TypeChemin c;
    if (ALever) {
      c = Decouper(APath);
    } else if (!DecouperChemin(APath, c)) {
      return nullptr;
    }
    size_t p = 0;
    if (!niveau->Trouver(c.Premier, p)) return nullptr;
    const TValeurProp* v = &niveau->FEntrees[p].Valeur;
    if (c.Reste.empty()) return v;
    niveau = v->SousArbre();
    if (!niveau) {
      if (ALever) LeverPasSousArbre(v->TypeProp(), false);
      return nullptr;
    }
    APath = c.Reste;
  }
}

void TProprietes::SetValeur(StringView APath, std::unique_ptr<TValeurProp> AValeur, bool AModifiable) {
  TProprietes* niveau = this;
  for (;;) {
    const TypeChemin c = Decouper(APath);
    size_t p = 0;
    const bool existe = niveau->Trouver(c.Premier, p);
    if (c.Reste.empty()) {
      if (!existe) {
        niveau->FEntrees.insert(niveau->FEntrees.begin() + static_cast<std::ptrdiff_t>(p),
                                TEntree{String(c.Premier), std::move(*AValeur)});
      } else if (AModifiable) {
        niveau->FEntrees[p].Valeur = std::move(*AValeur);
      } else {
        throw EListeDoublons();
      }
      return;
    }
    if (!existe) {
      niveau->FEntrees.insert(niveau->FEntrees.begin() + static_cast<std::ptrdiff_t>(p),
                              TEntree{String(c.Premier), TValeurProp(std::make_unique<TProprietes>())});
    }
    const TValeurProp& v = niveau->FEntrees[p].Valeur;
    niveau = v.SousArbre();
    if (!niveau) LeverPasSousArbre(v.TypeProp(), true);
    APath = c.Reste;
  }
}

void TProprietes::Ajouter(StringView APath, TypeValeurProp AValeur) {
  SetValeur(APath, std::make_unique<TValeurProp>(std::move(AValeur)), false);
}
void TProprietes::Affecter(StringView APath, TypeValeurProp AValeur) {
  SetValeur(APath, std::make_unique<TValeurProp>(std::move(AValeur)), true);
}
void TProprietes::AjouterIntegers(StringView APath, const std::vector<Integer>& AValeurs) {
  SetValeur(APath, TValeurProp::CreateIntegers(AValeurs), false);
}
void TProprietes::AffecterIntegers(StringView APath, const std::vector<Integer>& AValeurs) {
  SetValeur(APath, TValeurProp::CreateIntegers(AValeurs), true);
}
void TProprietes::AjouterStrings(StringView APath, const std::vector<String>& AValeurs) {
  SetValeur(APath, TValeurProp::CreateStrings(AValeurs), false);
}
void TProprietes::AffecterStrings(StringView APath, const std::vector<String>& AValeurs) {
  SetValeur(APath, TValeurProp::CreateStrings(AValeurs), true);
}
void TProprietes::AjouterSet(StringView APath, const TypeByteSet& ASet, Integer ATaille) {
  SetValeur(APath, TValeurProp::CreateSet(ASet, ATaille), false);
}
void TProprietes::AffecterSet(StringView APath, const TypeByteSet& ASet, Integer ATaille) {
  SetValeur(APath, TValeurProp::CreateSet(ASet, ATaille), true);
}
void TProprietes::AjouterBlob(StringView APath, const void* ABuffer, Integer ATaille) {
  SetValeur(APath, TValeurProp::CreateBlob(ABuffer, ATaille), false);
}
void TProprietes::AffecterBlob(StringView APath, const void* ABuffer, Integer ATaille) {
  SetValeur(APath, TValeurProp::CreateBlob(ABuffer, ATaille), true);
}
void TProprietes::AjouterBlob(StringView APath, core::TStream& AFlux) {
  SetValeur(APath, TValeurProp::CreateBlob(AFlux), false);
}
void TProprietes::AffecterBlob(StringView APath, core::TStream& AFlux) {
  SetValeur(APath, TValeurProp::CreateBlob(AFlux), true);
}

template <typename T>
T TProprietes::GetType(StringView APath, T ADefaut) const {
  const TValeurProp* v = Chercher(APath, true);
  return v ? Extraire<T>(v->Valeur()) : ADefaut;
}

Integer TProprietes::Get(StringView APath, Integer ADefaut) const { return GetType(APath, ADefaut); }
Cardinal TProprietes::Get(StringView APath, Cardinal ADefaut) const { return GetType(APath, ADefaut); }
Int64 TProprietes::Get(StringView APath, Int64 ADefaut) const { return GetType(APath, ADefaut); }
Extended TProprietes::Get(StringView APath, Extended ADefaut) const { return GetType(APath, ADefaut); }
TDateTime TProprietes::Get(StringView APath, TDateTime ADefaut) const { return GetType(APath, ADefaut); }
bool TProprietes::Get(StringView APath, bool ADefaut) const { return GetType(APath, ADefaut); }
TProprietes* TProprietes::Get(StringView APath, TProprietes* ADefaut) const { return GetType(APath, ADefaut); }
String TProprietes::Get(StringView APath, const String& ADefaut) const {
  const TValeurProp* v = Chercher(APath, true);
  return v ? Extraire<String>(v->Valeur()) : ADefaut;
}
String TProprietes::Get(StringView APath, const char16_t* ADefaut) const { return Get(APath, String(ADefaut)); }

namespace {

// The children of an array in the order of their positions; children whose
// names carry no position follow, in the level's order.
template <typename T, typename F>
std::vector<T> LireTableau(const TProprietes& ATableau, F AElement) {
  std::vector<std::pair<size_t, T>> numerotes;
  std::vector<T> autres;
  String nom;
  TypeValeurProp valeur;
  for (Integer i = 0; i < ATableau.NbProprietes(); ++i) {
    ATableau.GetPropNumero(i, nom, valeur);
    size_t position = 0;
    if (PositionElement(nom, position)) {
      numerotes.emplace_back(position, AElement(valeur));
    } else {
      autres.push_back(AElement(valeur));
    }
  }
  std::stable_sort(numerotes.begin(), numerotes.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> r;
  r.reserve(numerotes.size() + autres.size());
  for (auto& [_, v] : numerotes) r.push_back(std::move(v));
  for (auto& v : autres) r.push_back(std::move(v));
  return r;
}

// Array elements are read without a kind check: an element of another kind
// reads as the element type's empty value.
Integer ElementInteger(const TypeValeurProp& v) {
  if (const Integer* i = std::get_if<Integer>(&v.Contenu)) return *i;
  if (const Cardinal* c = std::get_if<Cardinal>(&v.Contenu)) return static_cast<Integer>(*c);
  return 0;
}
String ElementString(const TypeValeurProp& v) {
  const String* s = std::get_if<String>(&v.Contenu);
  return s ? *s : String();
}

}  // namespace

std::vector<Integer> TProprietes::GetIntegers(StringView APath, const std::vector<Integer>& ADefaut) const {
  const TValeurProp* v = Chercher(APath, true);
  if (!v) return ADefaut;
  return LireTableau<Integer>(*Extraire<TProprietes*>(v->Valeur()), ElementInteger);
}

std::vector<String> TProprietes::GetStrings(StringView APath, const std::vector<String>& ADefaut) const {
  const TValeurProp* v = Chercher(APath, true);
  if (!v) return ADefaut;
  return LireTableau<String>(*Extraire<TProprietes*>(v->Valeur()), ElementString);
}

bool TProprietes::GetSet(StringView APath, TypeByteSet& ASet, Integer ATaille) const {
  const TValeurProp* v = Chercher(APath, true);
  if (!v) return false;
  const TypeByteSet* stocke = std::get_if<TypeByteSet>(&v->Valeur().Contenu);
  uint8_t source[TypeByteSet::kOctets] = {}, image[TypeByteSet::kOctets];
  if (stocke) stocke->VersOctets(source);
  ASet.VersOctets(image);
  std::memcpy(image, source, static_cast<size_t>(std::clamp(ATaille, 0, kTailleByteSet)));
  ASet = TypeByteSet::DepuisOctets(image);
  return true;
}

TProprietes::TypeBlob TProprietes::GetBlob(StringView APath) const {
  const TValeurProp* v = Chercher(APath, true);
  return v ? Extraire<TypeBlob>(v->Valeur()) : TypeBlob();
}

void TProprietes::BlobToStream(StringView APath, core::TStream& AFlux) const {
  const TValeurProp* v = Chercher(APath, true);
  if (!v) return;
  const TypeBlob& octets = Extraire<TypeBlob>(v->Valeur());
  if (!octets.empty()) AFlux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  AFlux.SetPosition(0);
}

TypeValeurProp TProprietes::GetAvecException(StringView APath) const {
  const TValeurProp* v = Chercher(APath, true);
  if (!v) throw EExceptionProprieteInexistante("Propriété non trouvée : " + platform::U8(APath));
  return v->Valeur();
}

bool TProprietes::ProprieteExiste(StringView APath) const { return Chercher(APath, false) != nullptr; }

bool TProprietes::Supprimer(StringView APath, bool ASupprimerVides) {
  // The levels walked down, kept to remove the ones left empty on the way
  // back: a loop, as deep as the path may be.
  std::vector<std::pair<TProprietes*, size_t>> chemin;
  TProprietes* niveau = this;
  for (;;) {
    const TypeChemin c = Decouper(APath);
    size_t p = 0;
    if (!niveau->Trouver(c.Premier, p)) return false;
    chemin.emplace_back(niveau, p);
    if (c.Reste.empty()) break;
    niveau = niveau->FEntrees[p].Valeur.SousArbre();
    if (!niveau) return false;
    APath = c.Reste;
  }
  for (auto it = chemin.rbegin(); it != chemin.rend(); ++it) {
    auto& entrees = it->first->FEntrees;
    const auto position = entrees.begin() + static_cast<std::ptrdiff_t>(it->second);
    const bool feuille = it == chemin.rbegin();
    if (!feuille && !(ASupprimerVides && position->Valeur.SousArbre()->FEntrees.empty())) break;
    entrees.erase(position);
  }
  return true;
}

std::unique_ptr<TProprietes> TProprietes::DetacherSousPropriete(StringView APath) {
  TProprietes* niveau = this;
  for (;;) {
    const TypeChemin c = Decouper(APath);
    size_t p = 0;
    if (!niveau->Trouver(c.Premier, p)) return nullptr;
    TValeurProp& v = niveau->FEntrees[p].Valeur;
    if (c.Reste.empty()) {
      if (!v.SousArbre()) return nullptr;
      std::unique_ptr<TProprietes> r = v.RetirerSousArbre();
      niveau->FEntrees.erase(niveau->FEntrees.begin() + static_cast<std::ptrdiff_t>(p));
      return r;
    }
    niveau = v.SousArbre();
    if (!niveau) LeverPasSousArbre(v.TypeProp(), false);
    APath = c.Reste;
  }
}

std::unique_ptr<TProprietes> TProprietes::CreerCopie() const {
  // Level by level from a work list, as the destructor frees: no recursion
  // whatever the depth. A copied level's address holds while its entry
  // moves, so the list can point at it.
  auto racine = std::make_unique<TProprietes>();
  std::vector<std::pair<const TProprietes*, TProprietes*>> aCopier{{this, racine.get()}};
  while (!aCopier.empty()) {
    const auto [source, copie] = aCopier.back();
    aCopier.pop_back();
    copie->FEntrees.reserve(source->FEntrees.size());
    for (const TEntree& e : source->FEntrees) {
      const TProprietes* sous = e.Valeur.SousArbre();
      if (!sous) {
        copie->FEntrees.push_back({e.Nom, TValeurProp(e.Valeur.Valeur())});
        continue;
      }
      auto niveau = std::make_unique<TProprietes>();
      aCopier.emplace_back(sous, niveau.get());
      copie->FEntrees.push_back({e.Nom, TValeurProp(std::move(niveau))});
    }
  }
  return racine;
}

void TProprietes::GetPropNumero(Integer APosition, String& ANom, TypeValeurProp& AValeur) const {
  if (APosition < 0 || APosition >= NbProprietes())
    throw EExceptionProprieteInexistante("Index propriété hors limites (" + std::to_string(APosition) + ")");
  const TEntree& e = FEntrees[static_cast<size_t>(APosition)];
  ANom = e.Nom;
  AValeur = e.Valeur.Valeur();
}

std::unique_ptr<TProprietes::TEnumerateurProprietes> TProprietes::GetEnumerator() const {
  return std::make_unique<TEnumerateurProprietes>(*this, String());
}

void TProprietes::Update(TProprietes& ASource, bool APurger) {
  if (&ASource == this) return;
  // Replacing a leaf keeps its entry in place, so the walk stays valid.
  auto e = GetEnumerator();
  while (e->MoveNext()) {
    const String& path = e->Courant().PathProp;
    const TValeurProp* v = ASource.Chercher(path, false);
    if (!v) continue;
    SetValeur(path, std::make_unique<TValeurProp>(CopierValeur(*v)), true);
    if (APurger) ASource.Supprimer(path, true);
  }
}

// ---- Bindings ----

template <typename T>
void TProprietes::LierType(StringView APath, T& AVariable, TypeSensLiaison ASens) {
  if (ASens == TypeSensLiaison::sEcrire) {
    Ajouter(APath, TypeValeurProp(AVariable));
    return;
  }
  if (const TValeurProp* v = Chercher(APath, true)) AVariable = Extraire<T>(v->Valeur());
}

void TProprietes::Lier(StringView APath, Integer& AVariable, TypeSensLiaison ASens) { LierType(APath, AVariable, ASens); }
void TProprietes::Lier(StringView APath, Cardinal& AVariable, TypeSensLiaison ASens) { LierType(APath, AVariable, ASens); }
void TProprietes::Lier(StringView APath, Int64& AVariable, TypeSensLiaison ASens) { LierType(APath, AVariable, ASens); }
void TProprietes::Lier(StringView APath, Extended& AVariable, TypeSensLiaison ASens) { LierType(APath, AVariable, ASens); }
void TProprietes::Lier(StringView APath, TDateTime& AVariable, TypeSensLiaison ASens) { LierType(APath, AVariable, ASens); }
void TProprietes::Lier(StringView APath, String& AVariable, TypeSensLiaison ASens) { LierType(APath, AVariable, ASens); }
void TProprietes::Lier(StringView APath, bool& AVariable, TypeSensLiaison ASens) { LierType(APath, AVariable, ASens); }
void TProprietes::Lier(StringView APath, TProprietes*& AVariable, TypeSensLiaison ASens) {
  LierType(APath, AVariable, ASens);
}

void TProprietes::Lier(StringView APath, std::vector<Integer>& AVariable, TypeSensLiaison ASens) {
  if (ASens == TypeSensLiaison::sEcrire) return AjouterIntegers(APath, AVariable);
  AVariable = GetIntegers(APath, AVariable);
}

void TProprietes::Lier(StringView APath, std::vector<String>& AVariable, TypeSensLiaison ASens) {
  if (ASens == TypeSensLiaison::sEcrire) return AjouterStrings(APath, AVariable);
  AVariable = GetStrings(APath, AVariable);
}

void TProprietes::LierEnum(StringView APath, Byte& AVariable, TypeSensLiaison ASens) {
  if (ASens == TypeSensLiaison::sEcrire) return Ajouter(APath, TypeValeurProp(static_cast<Integer>(AVariable)));
  const TValeurProp* v = Chercher(APath, true);
  if (!v) return;
  if (const Integer* i = std::get_if<Integer>(&v->Valeur().Contenu)) AVariable = static_cast<Byte>(*i & 0xFF);
  if (const Cardinal* c = std::get_if<Cardinal>(&v->Valeur().Contenu)) AVariable = static_cast<Byte>(*c & 0xFF);
}

void TProprietes::LierSet(StringView APath, TypeByteSet& ASet, Integer ATaille, TypeSensLiaison ASens) {
  if (ASens == TypeSensLiaison::sEcrire) return AjouterSet(APath, ASet, ATaille);
  GetSet(APath, ASet, ATaille);
}

void TProprietes::LierBlob(StringView APath, core::TStream& AFlux, TypeSensLiaison ASens) {
  if (ASens == TypeSensLiaison::sEcrire) return AffecterBlob(APath, AFlux);
  BlobToStream(APath, AFlux);
}

// ---- Saver ----

bool TSauvegardeur::MettreAJour(TProprietes& AReference, TProprietes* AInconnues) {
  std::unique_ptr<TProprietes> temporaire;
  TProprietes* source = AInconnues;
  if (source) {
    source->Vider();
  } else {
    temporaire = std::make_unique<TProprietes>();
    source = temporaire.get();
  }
  const bool r = Lire(*source);
  AReference.Update(*source, AInconnues != nullptr);
  return r;
}

}  // namespace model::params
