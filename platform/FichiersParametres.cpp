#include "platform/FichiersParametres.h"

#include "platform/ContexteProcessus.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/Aleatoire.h"
#include "platform/Texte.h"
#include "platform/Hexa.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNomProduit = "quorvel";

fs::path DossierXdg(const char* variable, const char* defautSousHome) {
  const char* v = std::getenv(variable);
  if (v && *v == '/') return fs::path(v) / kNomProduit;
  const char* home = std::getenv("HOME");
  fs::path base = (home && *home) ? fs::path(home) : RepertoireTemporaire();
  return base / defautSousHome / kNomProduit;
}

std::function<void()>& PointInterruption() {
  static EtatProcessus<std::function<void()>> p("platform.Parametres.PointInterruption");
  return *p;
}

std::string Errno(const char* quoi, const fs::path& p) {
  return std::string(quoi) + " \"" + p.native() + "\": " + std::strerror(errno);
}

bool ToutEcrire(int fd, std::string_view s) {
  while (!s.empty()) {
    const ssize_t n = ::write(fd, s.data(), s.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    s.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void SynchroniserDossier(const fs::path& dossier) {
  const int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

fs::path RepertoireConfiguration() { return DossierXdg("XDG_CONFIG_HOME", ".config"); }
fs::path RepertoireDonneesUtilisateur() { return DossierXdg("XDG_DATA_HOME", ".local/share"); }

fs::path RepertoireTemporaire() {
  const char* t = std::getenv("TMPDIR");
  return (t && *t == '/') ? fs::path(t) : fs::path("/tmp");
}

fs::path RepertoireExecutable() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : exe.parent_path();
}

void InstallerPointInterruptionEcriture(std::function<void()> point) { PointInterruption() = std::move(point); }

bool EcrireFichierAtomique(const fs::path& cible, std::string_view contenu, bool secret, std::string& erreur) {
  return EcrireFichierAtomiqueAvec(
      cible, [contenu](int fd) { return ToutEcrire(fd, contenu); }, secret, erreur);
}

bool EcrireTout(int descripteur, std::string_view octets) { return ToutEcrire(descripteur, octets); }

bool EcrireFichierAtomiqueAvec(const fs::path& cible, const std::function<bool(int)>& ecrire, bool secret,
                               std::string& erreur) {
  erreur.clear();
  mode_t mode = secret ? 0600 : 0644;
  struct stat st{};
  if (!secret && ::stat(cible.c_str(), &st) == 0) mode = st.st_mode & 07777;

  const fs::path dossier = cible.parent_path();
  // Random suffix: two writers never share a temporary file.
  uint8_t alea[6];
  OctetsAleatoires(alea, sizeof alea);
  const std::string suffixe = ".tmp-" + EnHexa(alea, sizeof alea);
  const fs::path temp = cible.string() + suffixe;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, secret ? 0600 : 0644);
  if (fd < 0) {
    erreur = Errno("cannot create", temp);
    return false;
  }
  bool ok = ::fchmod(fd, mode) == 0 || !secret;
  if (!ok) erreur = Errno("cannot set the mode of", temp);
  if (ok && !ecrire(fd)) {
    ok = false;
    erreur = Errno("cannot write", temp);
  }
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    erreur = Errno("cannot flush", temp);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    erreur = Errno("cannot close", temp);
  }
  if (ok && PointInterruption()) PointInterruption()();
  if (ok && ::rename(temp.c_str(), cible.c_str()) != 0) {
    ok = false;
    erreur = Errno("cannot replace", cible);
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SynchroniserDossier(dossier);
  return true;
}

bool LireFichier(const fs::path& chemin, std::string& contenu) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return false;
  std::ostringstream o;
  o << f.rdbuf();
  contenu = o.str();
  return !f.bad();
}

std::optional<fs::path> MettreDeCote(const fs::path& fichier) {
  const time_t t = std::time(nullptr);
  std::tm l{};
  localtime_r(&t, &l);
  char date[32];
  std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &l);
  const std::string base = fichier.string() + ".invalide-" + date;
  for (int i = 0; i < 1000; ++i) {
    fs::path p = i == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(i));
    std::error_code ec;
    if (fs::exists(p, ec)) continue;
    // link + unlink refuses to replace a name taken meanwhile.
    if (::link(fichier.c_str(), p.c_str()) == 0) {
      ::unlink(fichier.c_str());
      return p;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// ---- FichierRegistre

namespace {

std::u16string Echapper(std::u16string_view s) {
  std::u16string r;
  for (char16_t c : s) {
    switch (c) {
      case u'\\': r += u"\\\\"; break;
      case u'\t': r += u"\\t"; break;
      case u'\n': r += u"\\n"; break;
      case u'\r': r += u"\\r"; break;
      default: r += c;
    }
  }
  return r;
}

bool DesEchapper(std::u16string_view s, std::u16string& r) {
  r.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != u'\\') {
      r += s[i];
      continue;
    }
    if (++i == s.size()) return false;
    switch (s[i]) {
      case u'\\': r += u'\\'; break;
      case u't': r += u'\t'; break;
      case u'n': r += u'\n'; break;
      case u'r': r += u'\r'; break;
      default: return false;
    }
  }
  return true;
}

std::u16string CleNette(std::u16string_view cle) {
  // "Software\Quorvel\" and "Software\Quorvel" are the same key.
  while (!cle.empty() && cle.back() == u'\\') cle.remove_suffix(1);
  while (!cle.empty() && cle.front() == u'\\') cle.remove_prefix(1);
  return std::u16string(cle);
}

}  // namespace

FichierRegistre::FichierRegistre(fs::path chemin, bool secret) : FChemin(std::move(chemin)), FSecret(secret) {}

std::u16string FichierRegistre::Normaliser(std::u16string_view s) {
  std::u16string r = CleNette(s);
  for (auto& c : r)
    if (c >= u'A' && c <= u'Z') c += 32;
  return r;
}

bool FichierRegistre::Charger(std::string& message) {
  message.clear();
  FValeurs.clear();
  std::string brut;
  std::error_code ec;
  if (!fs::exists(FChemin, ec)) return true;
  if (!LireFichier(FChemin, brut)) {
    message = "cannot read \"" + FChemin.native() + "\"";
    return false;
  }
  std::istringstream in(brut);
  std::string ligne;
  int numero = 0;
  while (std::getline(in, ligne)) {
    ++numero;
    if (ligne.empty()) continue;
    const std::u16string l = Utf8VersUtf16(ligne);
    const size_t t1 = l.find(u'\t');
    const size_t t2 = t1 == l.npos ? l.npos : l.find(u'\t', t1 + 1);
    Valeur v;
    if (t2 == l.npos || l.find(u'\t', t2 + 1) != l.npos || !DesEchapper(l.substr(0, t1), v.Cle) ||
        !DesEchapper(l.substr(t1 + 1, t2 - t1 - 1), v.Nom) || !DesEchapper(l.substr(t2 + 1), v.Texte)) {
      FValeurs.clear();
      const auto cote = MettreDeCote(FChemin);
      message = "malformed line " + std::to_string(numero) + " in \"" + FChemin.native() + "\"; " +
                (cote ? "kept as \"" + cote->native() + "\"" : std::string("could not be put aside"));
      return false;
    }
    v.Cle = CleNette(v.Cle);
    FValeurs[{Normaliser(v.Cle), Normaliser(v.Nom)}] = std::move(v);
  }
  return true;
}

bool FichierRegistre::Enregistrer(std::string& erreur) const {
  std::u16string s;
  for (const auto& [k, v] : FValeurs) s += Echapper(v.Cle) + u'\t' + Echapper(v.Nom) + u'\t' + Echapper(v.Texte) + u'\n';
  std::error_code ec;
  fs::create_directories(FChemin.parent_path(), ec);
  return EcrireFichierAtomique(FChemin, Utf16VersUtf8(s), FSecret, erreur);
}

std::optional<std::u16string> FichierRegistre::Lire(std::u16string_view cle, std::u16string_view nom) const {
  auto it = FValeurs.find({Normaliser(cle), Normaliser(nom)});
  if (it == FValeurs.end()) return std::nullopt;
  return it->second.Texte;
}

void FichierRegistre::Ecrire(std::u16string_view cle, std::u16string_view nom, std::u16string_view valeur) {
  auto& v = FValeurs[{Normaliser(cle), Normaliser(nom)}];
  if (v.Cle.empty()) {
    v.Cle = CleNette(cle);
    v.Nom = nom;
  }
  v.Texte = valeur;
}

bool FichierRegistre::Supprimer(std::u16string_view cle, std::u16string_view nom) {
  return FValeurs.erase({Normaliser(cle), Normaliser(nom)}) > 0;
}

void FichierRegistre::SupprimerCle(std::u16string_view cle) {
  const std::u16string c = Normaliser(cle);
  std::erase_if(FValeurs, [&](const auto& e) {
    const std::u16string& k = e.first.first;
    return k == c || (k.size() > c.size() && k.starts_with(c) && k[c.size()] == u'\\');
  });
}

bool FichierRegistre::CleExiste(std::u16string_view cle) const {
  const std::u16string c = Normaliser(cle);
  for (const auto& e : FValeurs) {
    const std::u16string& k = e.first.first;
    if (k == c || (k.size() > c.size() && k.starts_with(c) && k[c.size()] == u'\\')) return true;
  }
  return false;
}

std::vector<std::u16string> FichierRegistre::NomsValeurs(std::u16string_view cle) const {
  std::vector<std::u16string> r;
  const std::u16string c = Normaliser(cle);
  for (const auto& e : FValeurs)
    if (e.first.first == c) r.push_back(e.second.Nom);
  return r;
}

}  // namespace platform
