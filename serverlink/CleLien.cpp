#include "serverlink/CleLien.h"

#include <sys/stat.h>

#include "platform/Aleatoire.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"

namespace serverlink {

namespace fs = std::filesystem;

std::optional<TCleTrame> LireFichierCleLien(const fs::path& chemin, std::string& erreur) {
  struct stat st{};
  if (::stat(chemin.c_str(), &st) != 0) {
    erreur = "fichier de clé du lien absent : " + chemin.string();
    return std::nullopt;
  }
  if (st.st_mode & 077) {
    // A key others can read is no longer a secret between the two ends.
    erreur = "fichier de clé du lien lisible par d'autres comptes (mode 0600 attendu) : " + chemin.string();
    return std::nullopt;
  }
  std::string contenu;
  if (!platform::LireFichier(chemin, contenu)) {
    erreur = "fichier de clé du lien illisible : " + chemin.string();
    return std::nullopt;
  }
  while (!contenu.empty() && (contenu.back() == '\n' || contenu.back() == '\r')) contenu.pop_back();
  bool hexa = contenu.size() == 2 * kTailleCleConnexion;
  for (char& c : contenu) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    hexa = hexa && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
  }
  if (!hexa) {
    erreur = "fichier de clé du lien mal formé (32 chiffres hexadécimaux attendus) : " + chemin.string();
    return std::nullopt;
  }
  TCleTrame cle;
  cle.Texte = platform::Utf8VersUtf16(contenu);
  return cle;
}

std::optional<TCleTrame> ObtenirCleLien(const fs::path& chemin, std::string& erreur) {
  std::error_code ec;
  if (fs::exists(chemin, ec)) return LireFichierCleLien(chemin, erreur);
  Byte octets[kTailleCleConnexion];
  platform::OctetsAleatoires(octets, sizeof octets);
  TCleTrame cle = TCleTrame::DepuisOctets(octets, sizeof octets);
  if (!platform::EcrireFichierAtomique(chemin, platform::Utf16VersUtf8(cle.Texte) + "\n", true, erreur))
    return std::nullopt;
  return cle;
}

}  // namespace serverlink
