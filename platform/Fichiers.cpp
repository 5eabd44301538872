#include "platform/Fichiers.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "platform/Guid.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool EstSeparateur(char16_t c) { return c == u'\\' || c == u'/'; }

std::u16string Format(std::u16string modele, std::initializer_list<std::u16string> valeurs) {
  // Positional "%N" markers, the only form the messages below use.
  std::u16string r;
  for (size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] == u'%' && i + 1 < modele.size() && modele[i + 1] >= u'0' && modele[i + 1] <= u'9') {
      const size_t k = modele[i + 1] - u'0';
      if (k < valeurs.size()) r += *(valeurs.begin() + k);
      ++i;
    } else {
      r += modele[i];
    }
  }
  return r;
}

std::u16string MessageSysteme(const std::error_code& ec) { return Utf8VersUtf16(ec.message()); }

char16_t MinusculeAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? c + 32 : c; }

bool Correspond(std::u16string_view n, std::u16string_view m) {
  // Iterative wildcard match with backtracking on the last '*'.
  size_t i = 0, j = 0, etoile = std::u16string_view::npos, reprise = 0;
  while (i < n.size()) {
    if (j < m.size() && (m[j] == u'?' || MinusculeAscii(m[j]) == MinusculeAscii(n[i]))) {
      ++i;
      ++j;
    } else if (j < m.size() && m[j] == u'*') {
      etoile = j++;
      reprise = i;
    } else if (etoile != std::u16string_view::npos) {
      j = etoile + 1;
      i = ++reprise;
    } else {
      return false;
    }
  }
  while (j < m.size() && m[j] == u'*') ++j;
  return j == m.size();
}

bool ToutAccepter(std::u16string_view masque) { return masque.empty() || masque == u"*" || masque == u"*.*"; }

}  // namespace

namespace {

template <class C>
bool Separateur(C c) {
  return c == C('/') || c == C('\\');
}

// Calls f on each component, empty ones included, until f answers false.
template <class C, class F>
bool ChaqueComposant(std::basic_string_view<C> nom, F&& f) {
  size_t debut = 0;
  for (size_t i = 0; i <= nom.size(); ++i) {
    if (i < nom.size() && !Separateur(nom[i])) continue;
    if (!f(nom.substr(debut, i - debut))) return false;
    debut = i + 1;
  }
  return true;
}

template <class C>
bool EstParent(std::basic_string_view<C> c) {
  return c.size() == 2 && c[0] == C('.') && c[1] == C('.');
}

template <class C>
bool ComposantSousRacine(std::basic_string_view<C> c) {
  if (EstParent(c)) return false;
  for (C x : c)
    if (x == C(':') || x == C('\0')) return false;
  return true;
}

}  // namespace

bool NomSousRacine(std::u16string_view nom) { return ChaqueComposant(nom, ComposantSousRacine<char16_t>); }
bool NomSousRacine(std::string_view nom) { return ChaqueComposant(nom, ComposantSousRacine<char>); }
// Every request's path is checked: a search for ".." then its neighbours,
// rather than a call per component.
namespace {
template <class C>
bool ComposantParentDans(std::basic_string_view<C> nom) {
  constexpr C kDeuxPoints[] = {C('.'), C('.'), C(0)};
  for (size_t i = nom.find(kDeuxPoints); i != nom.npos; i = nom.find(kDeuxPoints, i + 1))
    if ((i == 0 || Separateur(nom[i - 1])) && (i + 2 == nom.size() || Separateur(nom[i + 2]))) return true;
  return false;
}
}  // namespace

bool AUnComposantParent(std::u16string_view nom) { return ComposantParentDans(nom); }
bool AUnComposantParent(std::string_view nom) { return ComposantParentDans(nom); }

std::optional<fs::path> CheminSousRacine(const fs::path& racine, std::u16string_view s) {
  if (!s.empty() && EstSeparateur(s.front())) return std::nullopt;  // absolute or UNC
  if (!NomSousRacine(s)) return std::nullopt;
  fs::path r = racine;
  ChaqueComposant(s, [&](std::u16string_view c) {
    if (!c.empty() && c != u".") r /= VersChemin(c);
    return true;
  });
  return r;
}

std::optional<fs::path> CheminSousRacine(const fs::path& racine, std::string_view s) {
  return CheminSousRacine(racine, std::u16string_view(Utf8VersUtf16(s)));
}

fs::path VersChemin(std::u16string_view texte) { return fs::path(Utf16VersUtf8(texte)); }
std::u16string DepuisChemin(const fs::path& chemin) { return Utf8VersUtf16(chemin.native()); }

bool CorrespondAuMasque(std::u16string_view nom, std::u16string_view masque) {
  return ToutAccepter(masque) || Correspond(nom, masque);
}

// ---- TPath

std::u16string TPath::AjouterDelimiteur(std::u16string_view p) {
  std::u16string r(p);
  if (r.empty() || r.back() != Delimiteur) r += Delimiteur;
  return r;
}

std::u16string TPath::Make(std::u16string_view ADirectory, std::u16string_view AFileName, bool AExpand) {
  std::u16string r;
  if (ADirectory.empty() || (!AFileName.empty() && AFileName.front() == Delimiteur))
    r = AFileName;
  else
    r = AjouterDelimiteur(ADirectory) + std::u16string(AFileName);
  return AExpand ? TFile::ExpandName(r) : r;
}

bool TPath::Exists(std::u16string_view p) {
  std::error_code ec;
  return !p.empty() && fs::exists(VersChemin(p), ec);
}

// ---- TFile

bool TFile::Exists(std::u16string_view p) {
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(VersChemin(p), ec);
}

std::u16string TFile::ExpandName(std::u16string_view n) {
  if (n.empty()) return {};
  std::error_code ec;
  fs::path a = fs::absolute(VersChemin(n), ec);
  if (ec) return std::u16string(n);
  return DepuisChemin(a.lexically_normal());
}

int64_t TFile::GetSize(std::u16string_view n) {
  std::error_code ec;
  const auto t = fs::file_size(VersChemin(n), ec);
  return ec ? -1 : static_cast<int64_t>(t);
}

double TFile::LastWriteTime(std::u16string_view n) {
  struct stat st{};
  if (::stat(VersChemin(n).c_str(), &st) != 0) return 0;
  std::tm l{};
  const time_t t = st.st_mtim.tv_sec;
  localtime_r(&t, &l);
  return EncoderDate(l.tm_year + 1900, l.tm_mon + 1, l.tm_mday) +
         EncoderHeure(l.tm_hour, l.tm_min, l.tm_sec, static_cast<int>(st.st_mtim.tv_nsec / 1000000));
}

bool TFile::DroitReelDEcrireDansRepertoire(std::u16string_view rep) {
  if (rep.empty()) return false;
  const fs::path f = VersChemin(rep) / Guid::Nouveau().EnTexte();
  FILE* h = std::fopen(f.c_str(), "wx");
  if (!h) return false;
  const bool ok = std::fclose(h) == 0;
  std::error_code ec;
  return fs::remove(f, ec) && ok;
}

// ---- TDirectory

bool TDirectory::Exists(std::u16string_view p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(VersChemin(p), ec);
}

bool TDirectory::CreateDirectory(std::u16string_view p) {
  if (p.empty()) return false;
  std::error_code ec;
  fs::create_directories(VersChemin(p), ec);
  return fs::is_directory(VersChemin(p), ec);
}

bool TDirectory::DeleteContent(std::u16string_view p, std::u16string_view filtre, std::u16string& erreur) {
  erreur.clear();
  const fs::path dossier = VersChemin(p);
  std::error_code ec;
  fs::directory_iterator it(dossier, ec), fin;
  if (ec) {
    erreur = Format(u"Impossible de supprimer le dossier \"%0\" : %1.", {std::u16string(p), MessageSysteme(ec)});
    return false;
  }
  std::vector<fs::directory_entry> entrees(it, fin);
  for (const auto& e : entrees) {
    const std::u16string nom = DepuisChemin(e.path().filename());
    const auto st = e.symlink_status(ec);
    if (fs::is_directory(st)) {
      if (!DeleteContent(DepuisChemin(e.path()), filtre, erreur)) return false;
      if (ToutAccepter(filtre) && !Delete(DepuisChemin(e.path()), false, erreur)) return false;
      continue;
    }
    if (!CorrespondAuMasque(nom, filtre)) continue;
    if (!fs::remove(e.path(), ec) || ec) {
      char attr[16];
      std::snprintf(attr, sizeof attr, "%x", static_cast<unsigned>(st.permissions()));
      erreur = Format(u"Impossible de supprimer le fichier \"%0/%1\" (ATTR=%2) : %3.",
                      {std::u16string(p), nom, Utf8VersUtf16(attr), MessageSysteme(ec)});
      return false;
    }
  }
  return true;
}

bool TDirectory::Delete(std::u16string_view p, bool recursif, std::u16string& erreur) {
  erreur.clear();
  if (recursif && !DeleteContent(p, u"*", erreur)) return false;
  std::error_code ec;
  if (!fs::remove(VersChemin(p), ec) || ec) {
    if (!ec) ec = std::make_error_code(std::errc::no_such_file_or_directory);
    erreur = Format(u"Impossible de supprimer le dossier \"%0\" : %1.", {std::u16string(p), MessageSysteme(ec)});
    return false;
  }
  return true;
}

int TDirectory::FilesCount(std::u16string_view p) {
  std::error_code ec;
  int n = 0;
  for (fs::directory_iterator it(VersChemin(p), ec), fin; !ec && it != fin; it.increment(ec))
    if (it->is_regular_file(ec)) ++n;
  return n;
}

int TDirectory::AllFilesCount(std::u16string_view p, std::u16string_view masque) {
  std::error_code ec;
  int n = 0;
  for (fs::recursive_directory_iterator it(VersChemin(p), ec), fin; !ec && it != fin; it.increment(ec))
    if (it->is_regular_file(ec) && CorrespondAuMasque(DepuisChemin(it->path().filename()), masque)) ++n;
  return n;
}

std::vector<std::u16string> TDirectory::GetFiles(std::u16string_view p, std::u16string_view masque,
                                                 bool queLesFichiers) {
  std::vector<std::u16string> r;
  std::error_code ec;
  for (fs::directory_iterator it(VersChemin(p), ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::u16string nom = DepuisChemin(it->path().filename());
    if (!CorrespondAuMasque(nom, masque)) continue;
    const bool dossier = it->is_directory(ec);
    if (dossier && (queLesFichiers || nom.starts_with(u"."))) continue;
    r.push_back(nom);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// ---- TDisqueInfos

namespace {

fs::path PlusProcheExistant(std::u16string_view n) {
  std::error_code ec;
  fs::path p = fs::absolute(VersChemin(n), ec).lexically_normal();
  while (!p.empty() && !fs::exists(p, ec) && p != p.root_path()) p = p.parent_path();
  return fs::weakly_canonical(p, ec);
}

std::string DesEchapperMontage(const std::string& s) {
  // /proc/mounts writes blanks and backslashes as octal escapes.
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size()) {
      const std::string o = s.substr(i + 1, 3);
      if (o.size() == 3 && std::all_of(o.begin(), o.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        r += static_cast<char>(std::stoi(o, nullptr, 8));
        i += 3;
        continue;
      }
    }
    r += s[i];
  }
  return r;
}

}  // namespace

bool TDisqueInfos::Espace(std::u16string_view n, uint64_t& libre, uint64_t& total) {
  struct statvfs v{};
  if (::statvfs(PlusProcheExistant(n).c_str(), &v) != 0) return false;
  libre = static_cast<uint64_t>(v.f_bavail) * v.f_frsize;
  total = static_cast<uint64_t>(v.f_blocks) * v.f_frsize;
  return true;
}

uint64_t TDisqueInfos::DrapeauxMontage(std::u16string_view n) {
  struct statvfs v{};
  if (::statvfs(PlusProcheExistant(n).c_str(), &v) != 0) return 0;
  return static_cast<uint64_t>(v.f_flag);
}

bool TDisqueInfos::LeDisqueEstPret(std::u16string_view n, std::u16string& message) {
  message.clear();
  struct statvfs v{};
  const fs::path p = PlusProcheExistant(n);
  if (!p.empty() && ::statvfs(p.c_str(), &v) == 0) return true;
  message = Format(u"Le disque contenant \"%0\" n'est pas prêt : %1.",
                   {std::u16string(n), Utf8VersUtf16(std::strerror(errno))});
  return false;
}

std::string TDisqueInfos::TypeSystemeFichiers(std::u16string_view n) {
  const std::string cible = PlusProcheExistant(n).native();
  std::ifstream f("/proc/mounts");
  std::string dev, point, type, reste, meilleur;
  size_t longueur = 0;
  while (f >> dev >> point >> type && std::getline(f, reste)) {
    point = DesEchapperMontage(point);
    const bool dedans = cible == point ||
                        (cible.starts_with(point) && (point == "/" || (cible.size() > point.size() && cible[point.size()] == '/')));
    if (dedans && point.size() >= longueur) {
      longueur = point.size();
      meilleur = type;
    }
  }
  return meilleur;
}

bool TDisqueInfos::EstDistant(std::u16string_view n) {
  const std::string t = TypeSystemeFichiers(n);
  static const char* const distants[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs", "ceph", "glusterfs", "davfs", "fuse.davfs2"};
  return std::any_of(std::begin(distants), std::end(distants), [&](const char* d) { return t == d; });
}

}  // namespace platform
