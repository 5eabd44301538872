#pragma once
// Settings files: where they live (XDG folders), how they are written (a
// save never leaves a half-written file: temporary file, fsync, rename, then
// fsync of the folder), and the key-path store that stands in for the
// registry. Files that hold a secret are created with mode 0600.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// $XDG_CONFIG_HOME (else ~/.config) and $XDG_DATA_HOME (else ~/.local/share),
// each followed by the product's folder name; not created here.
std::filesystem::path RepertoireConfiguration();
std::filesystem::path RepertoireDonneesUtilisateur();
// $TMPDIR, else /tmp.
std::filesystem::path RepertoireTemporaire();
// The folder of the running executable, from /proc/self/exe.
std::filesystem::path RepertoireExecutable();

// Replaces `cible` with `contenu` atomically. A secret gets mode 0600; any
// other file keeps the mode of the file it replaces (0644 when new). On
// failure the previous file is untouched and `erreur` says why.
bool EcrireFichierAtomique(const std::filesystem::path& cible, std::string_view contenu, bool secret,
                           std::string& erreur);
// The same, the content written by `ecrire` to the temporary file's
// descriptor, so that a large one need not be held in memory whole;
// `ecrire` answers false, errno set, when it fails.
bool EcrireFichierAtomiqueAvec(const std::filesystem::path& cible, const std::function<bool(int descripteur)>& ecrire,
                               bool secret, std::string& erreur);
// Writes all of `octets` to the descriptor; false, errno set, on failure.
bool EcrireTout(int descripteur, std::string_view octets);
// Called after the temporary file is written and before it replaces the
// target: lets a test simulate a crash at the worst moment.
void InstallerPointInterruptionEcriture(std::function<void()> point);

bool LireFichier(const std::filesystem::path& chemin, std::string& contenu);

// Puts a file that could not be read aside, next to it, under a new name
// ("<name>.invalide-yyyymmdd-hhnnss", numbered when taken); nullopt when the
// rename failed.
std::optional<std::filesystem::path> MettreDeCote(const std::filesystem::path& fichier);

// Values under key paths ("Software\Quorvel\Session"), one line per value in
// a text file: key path, value name and value separated by tabs, with "\\",
// "\t", "\n" and "\r" escaped. Key paths compare ignoring ASCII case, as the
// registry does; value names too.
class FichierRegistre {
 public:
  explicit FichierRegistre(std::filesystem::path chemin, bool secret = false);

  // Reads the file; a missing file is an empty store. A malformed line makes
  // the whole file be put aside and the store start empty (answers false).
  bool Charger(std::string& message);
  bool Enregistrer(std::string& erreur) const;

  std::optional<std::u16string> Lire(std::u16string_view cle, std::u16string_view nom) const;
  void Ecrire(std::u16string_view cle, std::u16string_view nom, std::u16string_view valeur);
  bool Supprimer(std::u16string_view cle, std::u16string_view nom);
  // The key and every key below it.
  void SupprimerCle(std::u16string_view cle);
  bool CleExiste(std::u16string_view cle) const;
  std::vector<std::u16string> NomsValeurs(std::u16string_view cle) const;
  const std::filesystem::path& Chemin() const { return FChemin; }

 private:
  struct Valeur {
    std::u16string Cle, Nom, Texte;  // as written first
  };
  static std::u16string Normaliser(std::u16string_view s);
  std::filesystem::path FChemin;
  bool FSecret;
  std::map<std::pair<std::u16string, std::u16string>, Valeur> FValeurs;
};

}  // namespace platform
