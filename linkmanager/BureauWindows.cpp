#include "linkmanager/BureauWindows.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"

namespace linkmanager {

namespace fs = std::filesystem;
using core::String;

namespace {

std::optional<fs::path> Variable(const char* ANom) {
  const char* v = std::getenv(ANom);
  if (!v || !*v) return std::nullopt;
  return fs::path(v);
}

// XDG_DESKTOP_DIR of user-dirs.dirs: "$HOME/..." or an absolute path.
std::optional<fs::path> DossierBureau(const fs::path& AHome) {
  const fs::path config = Variable("XDG_CONFIG_HOME").value_or(AHome / ".config");
  std::ifstream f(config / "user-dirs.dirs");
  std::string ligne;
  while (std::getline(f, ligne)) {
    const std::string cle = "XDG_DESKTOP_DIR=";
    if (ligne.compare(0, cle.size(), cle) != 0) continue;
    std::string v = ligne.substr(cle.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.compare(0, 6, "$HOME/") == 0) return AHome / v.substr(6);
    if (v == "$HOME") return AHome;
    if (!v.empty() && v.front() == '/') return fs::path(v);
  }
  return AHome / "Desktop";
}

// Splits a command line: blanks separate, double quotes group.
std::vector<std::string> Arguments(const std::string& ALigne) {
  std::vector<std::string> r;
  std::string courant;
  bool dedans = false, commence = false;
  for (char c : ALigne) {
    if (c == '"') {
      dedans = !dedans;
      commence = true;
    } else if (!dedans && (c == ' ' || c == '\t')) {
      if (commence) r.push_back(courant);
      courant.clear();
      commence = false;
    } else {
      courant += c;
      commence = true;
    }
  }
  if (commence) r.push_back(courant);
  return r;
}

// The escapes of a string value of a desktop entry.
std::string Valeur(const std::string& s) {
  std::string r;
  for (char c : s) {
    switch (c) {
      case '\\': r += "\\\\"; break;
      case '\n': r += "\\n"; break;
      case '\t': r += "\\t"; break;
      case '\r': r += "\\r"; break;
      default: r += c;
    }
  }
  return r;
}

std::string Utf8(const String& s) { return platform::Utf16VersUtf8(s); }

}  // namespace

std::string ArgumentExec(const std::string& a) {
  static const std::string kReserves = " \t\n\"'\\><~|&;$*?#()`";
  std::string r;
  const bool quote = a.empty() || a.find_first_of(kReserves) != std::string::npos;
  if (quote) r += '"';
  for (char c : a) {
    if (c == '%') {
      r += "%%";
      continue;
    }
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) r += '\\';
    r += c;
  }
  if (quote) r += '"';
  return r;
}

std::optional<fs::path> DossierRaccourcis(core::Integer genre) {
  const auto home = Variable("HOME");
  if (!home) return std::nullopt;
  switch (genre) {
    case 0: return DossierBureau(*home);
    case 3: return Variable("XDG_DATA_HOME").value_or(*home / ".local" / "share") / "applications";
    default: return std::nullopt;  // quick launch and "send to" have no counterpart
  }
}

TypeResultatRaccourci CreerRaccourci(const String& ANom, const String& ACible, const String& AArguments,
                                     const String& AIcone, const String& ADescription,
                                     const String& ARepertoireTravail, core::Integer AGenreDossier,
                                     const String& ASousRepertoire) {
  try {
    String nom = ANom;
    const size_t s = nom.find_last_of(u"/\\");
    if (s != String::npos) nom.erase(0, s + 1);
    if (nom.empty()) return TypeResultatRaccourci::NonProduit;

    std::string contenu = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    contenu += "Name=" + Valeur(Utf8(nom)) + "\n";
    if (!ADescription.empty()) contenu += "Comment=" + Valeur(Utf8(ADescription)) + "\n";
    std::string exec = ArgumentExec(Utf8(ACible));
    for (const std::string& a : Arguments(Utf8(AArguments))) exec += " " + ArgumentExec(a);
    contenu += "Exec=" + Valeur(exec) + "\n";
    if (!AIcone.empty()) contenu += "Icon=" + Valeur(Utf8(AIcone)) + "\n";
    if (!ARepertoireTravail.empty()) contenu += "Path=" + Valeur(Utf8(ARepertoireTravail)) + "\n";
    contenu += "Terminal=false\n";

    const auto dossier = DossierRaccourcis(AGenreDossier);
    if (!dossier) return TypeResultatRaccourci::Cree;
    fs::path cible = *dossier;
    if (!ASousRepertoire.empty()) {
      const auto sous = platform::CheminSousRacine(*dossier, ASousRepertoire);
      if (!sous) return TypeResultatRaccourci::NonProduit;
      cible = *sous;
    }
    const fs::path fichier = cible / platform::VersChemin(nom + u".desktop");
    std::error_code ec;
    if (fs::exists(fichier, ec)) return TypeResultatRaccourci::Existant;
    fs::create_directories(cible, ec);
    std::string erreur;
    platform::EcrireFichierAtomique(fichier, contenu, false, erreur);
    return fs::exists(fichier, ec) ? TypeResultatRaccourci::Cree : TypeResultatRaccourci::NonProduit;
  } catch (...) {
    return TypeResultatRaccourci::Exception;
  }
}

}  // namespace linkmanager
