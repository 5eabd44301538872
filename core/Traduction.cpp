#include "core/Traduction.h"

#include <mutex>

#include "core/ChainesRessources.h"
#include "core/Encodage.h"
#include "core/Entites.h"
#include "core/ExceptionsRTL.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace core {

namespace {

// Keys compare ignoring case with the locale's rules.
std::string CleSansCasse(const String& cle) { return platform::CleSansCasse(cle); }

const TEntitesXml& EntitesXml() {
  static const TEntitesXml entites;
  return entites;
}

// Decodes an entry; a malformed entity drops that entry only.
bool Decoder(StringView brut, String& resultat) {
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

bool TTableTraductions::CreerTraduction(const String& ACle, Integer AIdRessource, THandleModule AModule,
                                        const String& AValeur) {
  const std::string cle = CleSansCasse(ACle);
  if (FDictParCle.count(cle) != 0) return false;
  FArticles.push_back({ACle, AIdRessource, AModule, AValeur});
  const size_t indice = FArticles.size() - 1;
  FDictParCle.emplace(cle, indice);
  if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[CleNumero(AIdRessource, AModule)] = indice;
  return true;
}

bool TTableTraductions::ModifierTraduction(TypeTraduction& ATraduction, Integer AIdRessource, THandleModule AModule) {
  const size_t indice = static_cast<size_t>(&ATraduction - FArticles.data());
  if (indice >= FArticles.size()) return false;
  if (ATraduction.IdRessource != 0 || ATraduction.Module != 0) {
    const auto it = FDictParIdRessource.find(CleNumero(ATraduction.IdRessource, ATraduction.Module));
    if (it != FDictParIdRessource.end() && it->second == indice) FDictParIdRessource.erase(it);
  }
  ATraduction.IdRessource = AIdRessource;
  ATraduction.Module = AModule;
  if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[CleNumero(AIdRessource, AModule)] = indice;
  return true;
}

TypeTraduction* TTableTraductions::ChercherTraduction(const String& ACle) {
  const auto it = FDictParCle.find(CleSansCasse(ACle));
  return it == FDictParCle.end() ? nullptr : &FArticles[it->second];
}

TypeTraduction* TTableTraductions::ChercherTraduction(Integer AIdRessource, THandleModule AModule) {
  const auto it = FDictParIdRessource.find(CleNumero(AIdRessource, AModule));
  return it == FDictParIdRessource.end() ? nullptr : &FArticles[it->second];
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
  return t ? t->Valeur : String();
}

String TDictionnaire::AccederChaineUnicode(Integer AIdRessource, THandleModule AModule) {
  std::lock_guard<std::recursive_mutex> verrou(Etat().verrou);
  const TypeTraduction* t = FTraductions->ChercherTraduction(AIdRessource, AModule);
  return t ? t->Valeur : String();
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
