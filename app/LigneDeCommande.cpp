#include "app/LigneDeCommande.h"

#include <algorithm>
#include <string>

#include "core/ControleMotDePasse.h"
#include "platform/Texte.h"

namespace app {

using core::String;
using core::StringView;

namespace {

bool EgalSansCasse(StringView a, StringView b) {
  auto m = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) { return m(x) == m(y); });
}

bool Contient(const std::vector<String>& l, StringView n) {
  return std::any_of(l.begin(), l.end(), [&](const String& s) { return EgalSansCasse(s, n); });
}

// A value never begins with a dash: "-adrsrv -portsrv 1" lacks the address.
bool PeutEtreValeur(StringView a) { return !a.empty() && a.front() != u'-'; }

const std::vector<String>& SwitchesAValeur() {
  static const std::vector<String> l{u"sprpass", u"adrsrv", u"portsrv", u"portsoap", u"traceapplication", u"donnees"};
  return l;
}

// "autologin": the interactive program's login dialog uses its fields as
// they stand instead of showing itself; the service ignores it.
const std::vector<String>& SwitchesConnus() {
  static const std::vector<String> l{u"install",  u"uninstall",        u"svc",  u"sprpass", u"adrsrv",   u"portsrv",
                                     u"portsoap", u"traceapplication", u"once", u"donnees", u"autologin"};
  return l;
}

bool PortValide(StringView p) {
  if (p.empty() || p.size() > 5) return false;
  unsigned v = 0;
  for (char16_t c : p) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  return v >= 1 && v <= 65535;
}

}  // namespace

TCmdLine TCmdLine::DepuisArgv(int argc, const char* const* argv) {
  std::vector<String> a;
  for (int i = 1; i < argc; ++i) a.push_back(platform::Utf8VersUtf16(argv[i]));
  return TCmdLine(std::move(a));
}

std::optional<String> TCmdLine::NomSwitch(StringView a) {
  if (a.size() < 2 || a == u"--") return std::nullopt;
  if (a.front() == u'/') return String(a.substr(1));
  if (a.front() != u'-') return std::nullopt;
  a.remove_prefix(a[1] == u'-' ? 2 : 1);
  if (a.empty()) return std::nullopt;
  return String(a);
}

int TCmdLine::FinSwitches() const {
  for (size_t i = 0; i < FArguments.size(); ++i)
    if (FArguments[i] == u"--") return static_cast<int>(i);
  return static_cast<int>(FArguments.size());
}

int TCmdLine::Position(StringView ANom) const {
  const int fin = FinSwitches();
  for (int i = 0; i < fin; ++i) {
    const auto n = NomSwitch(FArguments[static_cast<size_t>(i)]);
    if (n && EgalSansCasse(*n, ANom)) return i;
  }
  return -1;
}

bool TCmdLine::ValeurParam(StringView ANom, String& AValeur) const {
  AValeur.clear();
  const int i = Position(ANom);
  if (i < 0) return false;
  const size_t suivant = static_cast<size_t>(i) + 1;
  if (static_cast<int>(suivant) < FinSwitches() && PeutEtreValeur(FArguments[suivant])) AValeur = FArguments[suivant];
  return true;
}

bool TCmdLine::ValeurParam(StringView ANom) const { return Position(ANom) >= 0; }

bool TCmdLine::ValeurParamPresente(StringView ANom, String& AValeur) const {
  const int i = Position(ANom);
  if (i < 0) return false;
  const size_t suivant = static_cast<size_t>(i) + 1;
  if (static_cast<int>(suivant) >= FinSwitches() || !PeutEtreValeur(FArguments[suivant])) return false;
  AValeur = FArguments[suivant];
  return true;
}

std::vector<String> TCmdLine::ArgumentsLibres(const std::vector<String>& aValeur) const {
  std::vector<String> r;
  const size_t fin = static_cast<size_t>(FinSwitches());
  for (size_t i = 0; i < fin; ++i) {
    const auto n = NomSwitch(FArguments[i]);
    if (!n) {
      r.push_back(FArguments[i]);
      continue;
    }
    if (Contient(aValeur, *n) && i + 1 < fin && PeutEtreValeur(FArguments[i + 1])) ++i;
  }
  for (size_t i = fin + 1; i < FArguments.size(); ++i) r.push_back(FArguments[i]);
  return r;
}

std::vector<String> TCmdLine::SwitchesInconnus(const std::vector<String>& connus) const {
  std::vector<String> r;
  const size_t fin = static_cast<size_t>(FinSwitches());
  for (size_t i = 0; i < fin; ++i) {
    const auto n = NomSwitch(FArguments[i]);
    if (!n) continue;
    if (!Contient(connus, *n)) r.push_back(FArguments[i]);
    if (Contient(SwitchesAValeur(), *n) && i + 1 < fin && PeutEtreValeur(FArguments[i + 1])) ++i;
  }
  return r;
}

TypeLigneDeCommande AnalyserLigneDeCommande(const TCmdLine& l) {
  TypeLigneDeCommande r;
  auto erreur = [&r](String e) {
    r.Action = TypeActionLigneDeCommande::ALC_Erreur;
    r.Erreur = std::move(e);
    return r;
  };
  const auto inconnus = l.SwitchesInconnus(SwitchesConnus());
  if (!inconnus.empty()) return erreur(u"option inconnue : " + inconnus.front());

  for (const String& s : SwitchesAValeur()) {
    if (!l.ValeurParam(s)) continue;
    String v;
    if (!l.ValeurParamPresente(s, v)) return erreur(u"l'option -" + s + u" attend une valeur");
    if (s == u"sprpass") r.MotDePasseSPR = v;
    if (s == u"adrsrv") r.AdresseServeur = v;
    if (s == u"portsrv") r.PortServeur = v;
    if (s == u"portsoap") r.PortSoap = v;
    if (s == u"traceapplication") r.TraceApplication = v;
    if (s == u"donnees") r.RepertoireDonnees = v;
  }
  for (const auto* p : {&r.PortServeur, &r.PortSoap})
    if (*p && !PortValide(**p)) return erreur(u"port invalide : " + **p);
  // Its encoding would keep only the first characters: the service would
  // then log in with another password than the one given.
  if (r.MotDePasseSPR && !core::MotDePasseSaisiAdmissible(*r.MotDePasseSPR))
    return erreur(u"le mot de passe de -sprpass compte " + platform::U16(std::to_string(core::kLongueurMaxMotDePasse)) +
                  u" caract\u00E8res au plus");

  const bool installer = l.ValeurParam(u"install");
  const bool desinstaller = l.ValeurParam(u"uninstall");
  const bool service = l.ValeurParam(u"svc");
  r.UnSeulTour = l.ValeurParam(u"once");
  if (int(installer) + int(desinstaller) + int(service) > 1)
    return erreur(u"install, uninstall et svc s'excluent mutuellement");
  // The trace level also reaches the service through its unit's command line.
  const bool reglagesService = r.MotDePasseSPR || r.AdresseServeur || r.PortServeur || r.PortSoap;
  if (reglagesService && !installer && !desinstaller)
    return erreur(u"-sprpass, -adrsrv, -portsrv et -portsoap vont avec -install");

  const auto libres = l.ArgumentsLibres(SwitchesAValeur());
  if (installer || desinstaller) {
    if (!libres.empty()) return erreur(u"argument inattendu : " + libres.front());
    r.Action = installer ? TypeActionLigneDeCommande::ALC_Installer : TypeActionLigneDeCommande::ALC_Desinstaller;
    return r;
  }
  if (libres.size() == 2) {
    if (!PortValide(libres[1])) return erreur(u"port invalide : " + libres[1]);
    r.AdresseServeur = libres[0];
    r.PortServeur = libres[1];
  } else if (!libres.empty()) {
    return erreur(u"deux arguments attendus (adresse et port du serveur), ou aucun : " + libres.front());
  }
  r.Action = service ? TypeActionLigneDeCommande::ALC_Service : TypeActionLigneDeCommande::ALC_Lancer;
  return r;
}

void MasquerValeurDansArgv(int argc, char** argv, StringView nom) {
  for (int i = 1; i + 1 < argc; ++i) {
    const String a = platform::Utf8VersUtf16(argv[i]);
    if (a == u"--") return;
    const auto n = TCmdLine::NomSwitch(a);
    if (!n || !EgalSansCasse(*n, nom) || !PeutEtreValeur(platform::Utf8VersUtf16(argv[i + 1]))) continue;
    for (char* c = argv[i + 1]; *c; ++c) *c = 'x';
  }
}

String TexteUsage() {
  return u"usage : serveurhttp [adresse port] [-donnees dossier] [-once]\n"
         u"        serveurhttp -install [-sprpass motdepasse] [-adrsrv adresse] [-portsrv port]\n"
         u"                    [-portsoap port] [-traceapplication niveau]\n"
         u"        serveurhttp -uninstall\n"
         u"        serveurhttp -svc   (lancé par systemd)\n";
}

}  // namespace app
