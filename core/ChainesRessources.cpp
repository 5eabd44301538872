#include "core/ChainesRessources.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "core/Encodage.h"
#include "core/Entites.h"
#include "core/Traduction.h"
#include "platform/Texte.h"

namespace core {

namespace {

struct Declarations {
  std::mutex verrou;
  std::map<Integer, TRessourceChaine> ressources;  // by number, program module
  std::vector<std::pair<String, String>> textes;   // keyed defaults, in order
};

Declarations& LesDeclarations() {
  static Declarations d;
  return d;
}

struct EtatRessources {
  std::mutex verrou;
  bool prepare = false;
};

EtatRessources& LEtat() {
  static EtatRessources e;
  return e;
}

// One flag for the whole process: a lookup made while another is in progress
// (on any thread) reads the module's own table, untranslated.
std::atomic<bool> GEnCours{false};

// The marker ModuleDeRessourcesCharge looks for.
const TRessourceChaine RS_ModuleRessources = DeclarerRessourceChaine(
    {kModuleProgramme, 65535, u"HooksTraduction_SModuleRessources", u"Module de ressources"});

String EchapperC(StringView texte) {
  String r;
  for (char16_t c : texte) {
    switch (c) {
      case u'\r': r += u"\\r"; break;
      case u'\n': r += u"\\n"; break;
      case u'"': r += u"\\\""; break;
      case u'\\': r += u"\\\\"; break;
      default: r += c;
    }
  }
  return r;
}

String CinqChiffres(Integer n) {
  String s = platform::Utf8VersUtf16(std::to_string(n));
  if (s.size() < 5) s.insert(0, 5 - s.size(), u'0');
  return s;
}

// The module's own compiled-in text for a number.
String TexteTableModule(THandleModule AModule, Integer AIdent, size_t AMaximum) {
  const auto carte = TModulesProcessus::Ressource(AModule, "DRC");
  if (!carte) return {};
  TTableTraductions table;
  try {
    table.AnalyserCarte(AnsiVersChaine(*carte), AModule);
  } catch (const std::exception&) {
    return {};
  }
  const TypeTraduction* t = table.ChercherTraduction(AIdent, AModule);
  if (t == nullptr) return {};
  return String(t->Valeur.substr(0, AMaximum));
}

}  // namespace

const TRessourceChaine& DeclarerRessourceChaine(const TRessourceChaine& ARessource) {
  auto& d = LesDeclarations();
  std::lock_guard<std::mutex> verrou(d.verrou);
  return d.ressources.emplace(ARessource.Ident, ARessource).first->second;
}

bool DeclarerTexteParDefaut(const char16_t* ACle, const char16_t* ATexte) {
  auto& d = LesDeclarations();
  std::lock_guard<std::mutex> verrou(d.verrou);
  d.textes.emplace_back(ACle, ATexte);
  return true;
}

std::string CarteRessourcesProgramme() {
  auto& d = LesDeclarations();
  std::lock_guard<std::mutex> verrou(d.verrou);
  String carte;
  for (const auto& [numero, r] : d.ressources)
    carte += u"#define " + String(r.Nom) + u" " + CinqChiffres(numero) + u"\r\n";
  carte += u"STRINGTABLE\r\nBEGIN\r\n";
  for (const auto& [numero, r] : d.ressources) carte += u"\t" + String(r.Nom) + u",\t\"" + EchapperC(r.Texte) + u"\"\r\n";
  carte += u"END\r\n";
  return ChaineVersAnsi(carte);
}

std::string ChainesParDefautProgramme() {
  auto& d = LesDeclarations();
  std::lock_guard<std::mutex> verrou(d.verrou);
  String chaines = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<chaines>\r\n";
  for (const auto& [cle, texte] : d.textes)
    chaines += u"<chaine cle=\"" + EchapperTexteXml(cle, true) + u"\">" + EchapperTexteXml(texte, false) + u"</chaine>\r\n";
  chaines += u"</chaines>\r\n";
  return platform::Utf16VersUtf8(chaines);
}

void AssurerModulesRessources() {
  auto& e = LEtat();
  {
    std::lock_guard<std::mutex> verrou(e.verrou);
    if (e.prepare) return;
    e.prepare = true;
    TModulesProcessus::DefinirRessource(kModuleProgramme, "DRC", CarteRessourcesProgramme());
    TModulesProcessus::DefinirRessource(kModuleProgramme, "CHAINES", ChainesParDefautProgramme());
  }
  LoadResourceModuleModifiee(TModulesProcessus::NomFichier(kModuleProgramme));
}

void ReinitialiserRessources() {
  auto& e = LEtat();
  std::lock_guard<std::mutex> verrou(e.verrou);
  e.prepare = false;
}

THandleModule LoadResourceModuleModifiee(const String& ANomModule) {
  TChangementDeLangue::ChargerModuleDeRessources(Cardinal(0));
  for (const THandleModule m : TModulesProcessus::Modules())
    if (TModulesProcessus::NomFichier(m) == ANomModule) {
      const THandleModule r = TModulesProcessus::RessourceModule(m);
      return r == m ? 0 : r;
    }
  return 0;
}

String LoadResStringModifiee(const TRessourceChaine& ARessource) {
  bool attendu = false;
  if (!GEnCours.compare_exchange_strong(attendu, true)) return TexteTableModule(ARessource.Module, ARessource.Ident, 4096);
  struct Remise {
    ~Remise() { GEnCours = false; }
  } remise;
  return TraduireRessource(ARessource.Ident, ARessource.Module);
}

String ChargerChaine(const TRessourceChaine& ARessource) {
  String t = LoadResStringModifiee(ARessource);
  return t.empty() ? String(ARessource.Texte) : t;
}

String LoadStrModifiee(Integer AIdent) {
  for (const THandleModule m : TModulesProcessus::Modules()) {
    String t = TexteTableModule(m, AIdent, 1024);
    if (!t.empty()) return t;
  }
  return {};
}

String FmtLoadStrModifiee(Integer AIdent, const std::vector<String>& AArguments) {
  return FormaterTexte(LoadStrModifiee(AIdent), AArguments);
}

String FormaterTexte(StringView AModele, const std::vector<String>& AArguments) {
  // Room for the model and each argument once: the usual case in one allocation.
  size_t taille = AModele.size();
  for (const String& a : AArguments) taille += a.size();
  String r;
  r.reserve(taille);
  size_t suivant = 0;
  for (size_t i = 0; i < AModele.size(); ++i) {
    if (AModele[i] != u'%' || i + 1 >= AModele.size()) {
      r += AModele[i];
      continue;
    }
    if (AModele[i + 1] == u'%') {
      r += u'%';
      ++i;
      continue;
    }
    size_t j = i + 1;
    size_t indice = suivant;
    size_t n = 0;
    bool chiffres = false;
    while (j < AModele.size() && AModele[j] >= u'0' && AModele[j] <= u'9') {
      n = n * 10 + (AModele[j] - u'0');
      ++j;
      chiffres = true;
    }
    if (chiffres && j < AModele.size() && AModele[j] == u':') {
      indice = n;
      ++j;
    } else if (chiffres) {
      r += AModele[i];  // not a form we know: keep it
      continue;
    }
    if (j < AModele.size() && (AModele[j] == u's' || AModele[j] == u'd')) {
      if (indice < AArguments.size()) r += AArguments[indice];
      suivant = indice + 1;
      i = j;
    } else {
      r += AModele[i];
    }
  }
  return r;
}

}  // namespace core
