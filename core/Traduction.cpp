#include "core/Traduction.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>

#include "core/ChainesRessources.h"
#include "core/Encodage.h"
#include "core/Entites.h"
#include "core/ExceptionsRTL.h"
#include "platform/Collation.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"

namespace core {

namespace {

const TEntitesXml& EntitesXml() {
  static const TEntitesXml entites;
  return entites;
}

// Decodes an entry; a malformed entity drops that entry only.
bool Decoder(StringView brut, String& resultat) {
  if (brut.find(u'&') == StringView::npos) {
    resultat.assign(brut);
    return true;
  }
  try {
    resultat = DecoderEntites(brut, EntitesXml(), false);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

// Reads the quoted, C-escaped text that starts at p (after the quote).
String TexteEchappe(StringView carte, size_t p, size_t& fin) {
  String r;
  while (p < carte.size() && carte[p] != u'"') {
    if (carte[p] == u'\\' && p + 1 < carte.size()) {
      const char16_t c = carte[p + 1];
      r += c == u'r' ? u'\r' : c == u'n' ? u'\n' : c;
      p += 2;
    } else {
      r += carte[p++];
    }
  }
  fin = p < carte.size() ? p + 1 : carte.size();
  return r;
}

Integer NombreOuErreur(StringView texte) {
  if (texte.empty()) throw EConvertError("'' n'est pas une valeur entière correcte");
  Integer v = 0;
  for (char16_t c : texte) {
    if (c < u'0' || c > u'9')
      throw EConvertError("'" + platform::Utf16VersUtf8(texte) + "' n'est pas une valeur entière correcte");
    v = v * 10 + (c - u'0');
  }
  return v;
}

// Process-wide state of the singleton, under one re-entrant lock.
struct EtatDictionnaire {
  std::recursive_mutex verrou;
  std::unique_ptr<TDictionnaire> dictionnaire;
  Integer detenteurs = 0;
  bool postFinalisation = false;
  bool finaliseurEnregistre = false;
};

EtatDictionnaire& Etat() {
  static EtatDictionnaire e;
  return e;
}

class TFinalisationDictionnaire : public TClasseFinalisable {
 public:
  static void Finaliser() { TDictionnaire::PasserEnModePostFinalisation(); }
};

}  // namespace

// ---------------------------------------------------------------------------
// TTableTraductions

namespace {

// By ASCII character: 0 for one that makes a key not simple, else the
// character in lower case.
constexpr std::array<uint8_t, 128> kSimples = [] {
  std::array<uint8_t, 128> t{};
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<uint8_t>(c);
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<uint8_t>(c + 32);
  for (int c = '0'; c <= '9'; ++c) t[c] = static_cast<uint8_t>(c);
  t['_'] = '_';
  t['.'] = '.';
  return t;
}();

// The empty key is one: equal only to itself, or through the collation to
// keys of ignorable characters, which are not simple.
bool CleSimple(StringView cle) {
  for (const char16_t c : cle)
    if (c >= 128 || kSimples[c] == 0) return false;
  return true;
}

uint64_t HashSimple(StringView cle) { return HashSansCasseAscii(cle); }

// ARequete, any key, against ASimple, a simple one: equal when every
// character is the same or the other case of the same letter, which makes
// the request simple too.
bool EgalesSimples(StringView ARequete, StringView ASimple) {
  if (ARequete.size() != ASimple.size()) return false;
  // The character traits compare UTF-16 one character at a time.
  if (ASimple.empty() || std::memcmp(ARequete.data(), ASimple.data(), ASimple.size() * sizeof(char16_t)) == 0)
    return true;
  for (size_t i = 0; i < ASimple.size(); ++i) {
    const char16_t a = ARequete[i], b = ASimple[i];
    if (a != b && (a >= 128 || kSimples[a] != kSimples[b] || kSimples[b] < u'a')) return false;
  }
  return true;
}

uint64_t Melanger(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  return x;
}

constexpr size_t kTailleBloc = 8192;  // characters

}  // namespace

// Setting 0x20 lowers ASCII letters and leaves digits and '.' alone ('_'
// and a few others become another character, the same for both sides).
uint64_t HashSansCasseAscii(StringView ATexte, uint64_t AGraine) {
  uint64_t h = (14695981039346656037ull ^ AGraine) * 1099511628211ull ^ ATexte.size();
  size_t i = 0;
  for (; i + 4 <= ATexte.size(); i += 4) {
    uint64_t mot;
    std::memcpy(&mot, ATexte.data() + i, sizeof mot);
    h = (h ^ (mot | 0x0020002000200020ull)) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 32;
  }
  for (; i < ATexte.size(); ++i) h = (h ^ (ATexte[i] | 0x20u)) * 1099511628211ull;
  return h ^ (h >> 29);
}

void TTableTraductions::Ajuster() { FArticles.shrink_to_fit(); }

template <class Egal>
uint32_t* TTableTraductions::TIndexArticles::Trouver(uint64_t AHash, Egal AEgal) {
  if (FCases.empty()) return nullptr;
  const size_t masque = FCases.size() - 1;
  for (size_t i = AHash & masque;; i = (i + 1) & masque) {
    if (FCases[i] == 0) return nullptr;
    if (AEgal(FCases[i] - 1)) return &FCases[i];
  }
}

template <class Hacher>
void TTableTraductions::TIndexArticles::Ajouter(uint64_t AHash, uint32_t AArticle, Hacher AHacher) {
  if ((FNombre + 1) * 2 > FCases.size()) {
    std::vector<uint32_t> anciennes(FCases.empty() ? 64 : FCases.size() * 2, 0);
    anciennes.swap(FCases);
    const size_t masque = FCases.size() - 1;
    for (const uint32_t a : anciennes)
      if (a != 0) {
        size_t i = AHacher(a - 1) & masque;
        while (FCases[i] != 0) i = (i + 1) & masque;
        FCases[i] = a;
      }
  }
  const size_t masque = FCases.size() - 1;
  size_t i = AHash & masque;
  while (FCases[i] != 0) i = (i + 1) & masque;
  FCases[i] = AArticle + 1;
  ++FNombre;
}

// Linear probing without tombstones: the run after the freed slot is
// shifted back where its entries may sit.
template <class Hacher>
void TTableTraductions::TIndexArticles::Enlever(uint32_t* ACase, Hacher AHacher) {
  const size_t masque = FCases.size() - 1;
  size_t libre = static_cast<size_t>(ACase - FCases.data());
  FCases[libre] = 0;
  --FNombre;
  for (size_t i = (libre + 1) & masque; FCases[i] != 0; i = (i + 1) & masque) {
    const size_t ideale = AHacher(FCases[i] - 1) & masque;
    // The entry may move to the free slot when that slot lies on its probe
    // path, i.e. between its ideal slot and its slot, cyclically.
    const bool surLeChemin = libre <= i ? (ideale <= libre || ideale > i) : (ideale <= libre && ideale > i);
    if (surLeChemin) {
      FCases[libre] = FCases[i];
      FCases[i] = 0;
      libre = i;
    }
  }
}

void TTableTraductions::IndexerPliSimple(uint32_t AArticle, const std::string& APli) {
  if (FHashPlis.size() <= AArticle) FHashPlis.resize(FArticles.size(), 0);
  FHashPlis[AArticle] = std::hash<std::string>{}(APli);
  FParPliSimple.Ajouter(FHashPlis[AArticle], AArticle, [this](uint32_t a) { return FHashPlis[a]; });
}

uint64_t TTableTraductions::HashNumeroArticle(uint32_t AArticle) const {
  const TypeTraduction& t = FArticles[AArticle];
  return Melanger(CleNumero(t.IdRessource, t.Module));
}

StringView TTableTraductions::Stocker(StringView ATexte) {
  if (ATexte.empty()) return {};
  if (ATexte.size() > FLibreDansBloc) {
    // A long text gets a block of its own; the current one goes on.
    if (ATexte.size() > kTailleBloc / 4) {
      FBlocs.push_back(std::make_unique_for_overwrite<char16_t[]>(ATexte.size()));
      std::copy(ATexte.begin(), ATexte.end(), FBlocs.back().get());
      return {FBlocs.back().get(), ATexte.size()};
    }
    FBlocs.push_back(std::make_unique_for_overwrite<char16_t[]>(kTailleBloc));
    FSuite = FBlocs.back().get();
    FLibreDansBloc = kTailleBloc;
  }
  char16_t* debut = FSuite;
  std::copy(ATexte.begin(), ATexte.end(), debut);
  FSuite += ATexte.size();
  FLibreDansBloc -= ATexte.size();
  return {debut, ATexte.size()};
}

TypeTraduction* TTableTraductions::ChercherParCle(StringView ACle, uint64_t AHashSimple, bool* ASimple,
                                                  std::string* APli) {
  if (const uint32_t* c = FParCleSimple.Trouver(AHashSimple, [&](uint32_t a) {
        return EgalesSimples(ACle, FArticles[a].Cle);
      })) {
    if (ASimple) *ASimple = true;
    return &FArticles[*c - 1];
  }
  const bool simple = CleSimple(ACle);
  if (ASimple) *ASimple = simple;
  if (simple && FParPliAutre.empty()) return nullptr;
  // Equal to a key of the other kind only through the collation (a
  // full-width letter, an ignorable character...).
  std::string pli = platform::CleSansCasse(ACle);
  TypeTraduction* trouvee = nullptr;
  if (const auto it = FParPliAutre.find(pli); it != FParPliAutre.end()) {
    trouvee = &FArticles[it->second];
  } else if (!simple && FClesSimples > 0) {
    if (!FPlisSimplesFaits) {
      FPlisSimplesFaits = true;
      for (uint32_t a = 0; a < FArticles.size(); ++a)
        if (CleSimple(FArticles[a].Cle)) IndexerPliSimple(a, platform::CleSansCasse(FArticles[a].Cle));
    }
    const uint64_t h = std::hash<std::string>{}(pli);
    if (const uint32_t* c = FParPliSimple.Trouver(h, [&](uint32_t a) {
          return FHashPlis[a] == h && platform::CleSansCasse(FArticles[a].Cle) == pli;
        }))
      trouvee = &FArticles[*c - 1];
  }
  if (APli) *APli = std::move(pli);
  return trouvee;
}

bool TTableTraductions::CreerTraduction(const String& ACle, Integer AIdRessource, THandleModule AModule,
                                        const String& AValeur) {
  const uint64_t hash = HashSimple(ACle);
  bool simple = false;
  std::string pli;
  if (ChercherParCle(ACle, hash, &simple, &pli)) return false;
  const auto indice = static_cast<uint32_t>(FArticles.size());
  FArticles.push_back({Stocker(ACle), AIdRessource, AModule, Stocker(AValeur)});
  if (simple) {
    FParCleSimple.Ajouter(hash, indice, [this](uint32_t a) { return HashSimple(FArticles[a].Cle); });
    ++FClesSimples;
    if (FPlisSimplesFaits) IndexerPliSimple(indice, platform::CleSansCasse(ACle));
  } else {
    FParPliAutre.emplace(std::move(pli), indice);
  }
  if (AIdRessource != 0 || AModule != 0) {
    const uint64_t numero = CleNumero(AIdRessource, AModule);
    const auto hacher = [this](uint32_t a) { return HashNumeroArticle(a); };
    if (uint32_t* c = FParNumero.Trouver(Melanger(numero), [&](uint32_t a) {
          return CleNumero(FArticles[a].IdRessource, FArticles[a].Module) == numero;
        }))
      *c = indice + 1;  // the last article given a number answers it
    else
      FParNumero.Ajouter(Melanger(numero), indice, hacher);
  }
  return true;
}

bool TTableTraductions::ModifierTraduction(TypeTraduction& ATraduction, Integer AIdRessource, THandleModule AModule) {
  const auto indice = static_cast<size_t>(&ATraduction - FArticles.data());
  if (indice >= FArticles.size()) return false;
  const auto hacher = [this](uint32_t a) { return HashNumeroArticle(a); };
  if (ATraduction.IdRessource != 0 || ATraduction.Module != 0) {
    const uint64_t ancien = CleNumero(ATraduction.IdRessource, ATraduction.Module);
    if (uint32_t* c = FParNumero.Trouver(Melanger(ancien), [&](uint32_t a) {
          return CleNumero(FArticles[a].IdRessource, FArticles[a].Module) == ancien;
        });
        c && *c - 1 == indice)
      FParNumero.Enlever(c, hacher);
  }
  ATraduction.IdRessource = AIdRessource;
  ATraduction.Module = AModule;
  if (AIdRessource != 0 || AModule != 0) {
    const uint64_t numero = CleNumero(AIdRessource, AModule);
    if (uint32_t* c = FParNumero.Trouver(Melanger(numero), [&](uint32_t a) {
          return CleNumero(FArticles[a].IdRessource, FArticles[a].Module) == numero;
        }))
      *c = static_cast<uint32_t>(indice) + 1;
    else
      FParNumero.Ajouter(Melanger(numero), static_cast<uint32_t>(indice), hacher);
  }
  return true;
}

TypeTraduction* TTableTraductions::ChercherTraduction(const String& ACle) {
  return ChercherParCle(ACle, HashSimple(ACle), nullptr, nullptr);
}

TypeTraduction* TTableTraductions::ChercherTraduction(Integer AIdRessource, THandleModule AModule) {
  const uint64_t numero = CleNumero(AIdRessource, AModule);
  const uint32_t* c = FParNumero.Trouver(Melanger(numero), [&](uint32_t a) {
    return CleNumero(FArticles[a].IdRessource, FArticles[a].Module) == numero;
  });
  return c ? &FArticles[*c - 1] : nullptr;
}

void TTableTraductions::ChargerChaines(std::string_view AOctets) {
  const String texte = platform::Utf8VersUtf16(AOctets);
  const StringView v(texte);
  static constexpr StringView kDebutCle = u"cle=\"";
  static constexpr StringView kFinCle = u"\">";
  static constexpr StringView kFinTexte = u"</chaine>";
  size_t p = 0;
  for (;;) {
    const size_t c = v.find(kDebutCle, p);
    if (c == StringView::npos) break;
    const size_t debutCle = c + kDebutCle.size();
    const size_t finCle = v.find(kFinCle, debutCle);
    if (finCle == StringView::npos) break;
    const size_t debutTexte = finCle + kFinCle.size();
    const size_t finTexte = v.find(kFinTexte, debutTexte);
    if (finTexte == StringView::npos) break;
    p = finTexte + kFinTexte.size();
    String cle, valeur;
    if (Decoder(v.substr(debutCle, finCle - debutCle), cle) &&
        Decoder(NormaliserFinsDeLigne(v.substr(debutTexte, finTexte - debutTexte), 0), valeur))
      CreerTraduction(cle, 0, 0, valeur);
  }
}

void TTableTraductions::AnalyserCarte(StringView ACarte, THandleModule AModule) {
  static constexpr StringView kDefine = u"#define ";
  size_t p = 0;
  size_t finValeurPrecedente = 0;
  for (;;) {
    const size_t d = ACarte.find(kDefine, p);
    if (d == StringView::npos) break;
    const size_t debutNom = d + kDefine.size();
    const size_t espace = ACarte.find(u' ', debutNom);
    if (espace == StringView::npos) break;
    const String nom(ACarte.substr(debutNom, espace - debutNom));
    const Integer numero = NombreOuErreur(ACarte.substr(espace + 1, 5));
    p = espace + 7;
    if (TypeTraduction* existante = ChercherTraduction(nom)) {
      ModifierTraduction(*existante, numero, AModule);  // the language module's text stays
      continue;
    }
    const String entree = u"\t" + nom + u",\t\"";
    const size_t e = ACarte.find(entree, finValeurPrecedente);
    if (e == StringView::npos) continue;
    size_t fin = 0;
    const String valeur = NormaliserFinsDeLigne(TexteEchappe(ACarte, e + entree.size(), fin), 0);
    finValeurPrecedente = fin;
    if (!valeur.empty()) CreerTraduction(nom, numero, AModule, valeur);
  }
}

// ---------------------------------------------------------------------------
// TDictionnaire

std::unique_ptr<TTableTraductions> TDictionnaire::NouvelleTable(THandleModule AModule, bool AExigerTraductions) {
  auto table = std::make_unique<TTableTraductions>();
  if (const auto chaines = TModulesProcessus::Ressource(AModule, "CHAINES")) table->ChargerChaines(*chaines);
  if (AExigerTraductions && table->NombreTraductions() == 0) return nullptr;
  if (AModule != kModuleProgramme)
    if (const auto defauts = TModulesProcessus::Ressource(kModuleProgramme, "CHAINES")) table->ChargerChaines(*defauts);
  for (const THandleModule m : TModulesProcessus::Modules())
    if (const auto carte = TModulesProcessus::Ressource(m, "DRC")) table->AnalyserCarte(AnsiVersChaine(*carte), m);
  table->Ajuster();
  return table;
}

TDictionnaire::TDictionnaire() : TObjetInterfacable(false), FTraductions(std::make_unique<TTableTraductions>()) {}

void TDictionnaire::Remplir() {
  AssurerModulesRessources();
  FModule = TModulesProcessus::RessourceModule(kModuleProgramme);
  FTraductions = NouvelleTable(FModule, false);
  TChangementDeLangue::EnregistrerNotifiable(this);
  FEnregistre = true;
}

TDictionnaire::~TDictionnaire() {
  BeforeDestruction();
  if (FEnregistre) TChangementDeLangue::DesenregistrerNotifiable(this);
}

bool TDictionnaire::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<INotifiableChangementDeLangue>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

TDictionnaire* TDictionnaire::Acceder() {
  auto& e = Etat();
  std::lock_guard<std::recursive_mutex> verrou(e.verrou);
  // A reset of the process context makes the dictionary again on demand, as
  // in a fresh process: the exit mode the reset's finalisers put it in ends
  // there, or every later translation would build and free a whole table.
  static const platform::EnregistrementEtat enregistrement("core.Traduction.Dictionnaire", [] {
    auto& etat = Etat();
    std::lock_guard<std::recursive_mutex> v(etat.verrou);
    if (etat.finaliseurEnregistre) TClasseFinalisable::EnleverClasse<TFinalisationDictionnaire>();
    etat.finaliseurEnregistre = false;
    etat.postFinalisation = false;
    if (etat.detenteurs == 0) etat.dictionnaire.reset();
  });
  if (!e.finaliseurEnregistre) {
    e.finaliseurEnregistre = true;
    TClasseFinalisable::AjouterClasse<TFinalisationDictionnaire>();
  }
  if (!e.dictionnaire) {
    // Published before it is filled: a lookup made while filling it (on this
    // thread, the lock being re-entrant) sees the part already read.
    e.dictionnaire = Creer<TDictionnaire>();
    try {
      e.dictionnaire->Remplir();
    } catch (...) {
      e.dictionnaire.reset();
      throw;
    }
  }
  ++e.detenteurs;
  return e.dictionnaire.get();
}

void TDictionnaire::Liberer() {
  auto& e = Etat();
  std::lock_guard<std::recursive_mutex> verrou(e.verrou);
  if (e.detenteurs > 0) --e.detenteurs;
  if (e.detenteurs == 0 && e.postFinalisation) e.dictionnaire.reset();
}

void TDictionnaire::PasserEnModePostFinalisation() {
  auto& e = Etat();
  std::lock_guard<std::recursive_mutex> verrou(e.verrou);
  e.postFinalisation = true;
  if (e.detenteurs == 0) e.dictionnaire.reset();
}

bool TDictionnaire::Existe() {
  auto& e = Etat();
  std::lock_guard<std::recursive_mutex> verrou(e.verrou);
  return e.dictionnaire != nullptr;
}

void TDictionnaire::Reinitialiser() {
  auto& e = Etat();
  std::lock_guard<std::recursive_mutex> verrou(e.verrou);
  e.dictionnaire.reset();
  e.detenteurs = 0;
  e.postFinalisation = false;
}

String TDictionnaire::AccederChaineUnicode(const String& ACle) {
  std::lock_guard<std::recursive_mutex> verrou(Etat().verrou);
  const TypeTraduction* t = FTraductions->ChercherTraduction(ACle);
  return t ? String(t->Valeur) : String();
}

String TDictionnaire::AccederChaineUnicode(Integer AIdRessource, THandleModule AModule) {
  std::lock_guard<std::recursive_mutex> verrou(Etat().verrou);
  const TypeTraduction* t = FTraductions->ChercherTraduction(AIdRessource, AModule);
  return t ? String(t->Valeur) : String();
}

bool TDictionnaire::ChangementDeLanguePossible(THandleModule AModule) {
  std::lock_guard<std::recursive_mutex> verrou(Etat().verrou);
  auto table = NouvelleTable(AModule, true);
  if (!table) return false;
  FNouvellesTraductions = std::move(table);
  FNouveauModule = AModule;
  return true;
}

void TDictionnaire::EffectuerChangementDeLangue(THandleModule) {
  std::lock_guard<std::recursive_mutex> verrou(Etat().verrou);
  if (!FNouvellesTraductions) return;
  FTraductions = std::move(FNouvellesTraductions);
  FModule = FNouveauModule;
  FNouveauModule = 0;
}

// ---------------------------------------------------------------------------

String Traduire(const String& ACle) {
  TDictionnaire* d = TDictionnaire::Acceder();
  String r;
  try {
    r = d->AccederChaineUnicode(ACle);
  } catch (...) {
    TDictionnaire::Liberer();
    throw;
  }
  TDictionnaire::Liberer();
  return r;
}

String TraduireRessource(Integer AIdRessource, THandleModule AModule) {
  TDictionnaire* d = TDictionnaire::Acceder();
  String r;
  try {
    r = d->AccederChaineUnicode(AIdRessource, AModule);
  } catch (...) {
    TDictionnaire::Liberer();
    throw;
  }
  TDictionnaire::Liberer();
  return r;
}

bool ModuleDeRessourcesCharge() { return !TraduireRessource(65535, kModuleProgramme).empty(); }

}  // namespace core
