#include "platform/Zip.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
std::string TexteErreur(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string r = zip_error_strerror(&e);
  zip_error_fini(&e);
  return r;
}
}  // namespace

struct ArchiveZipEcriture::Impl {
  zip_t* Z = nullptr;
  std::filesystem::path Chemin;
  bool Prive = false;
  zip_source_t* Memoire = nullptr;  // kept past the close, for its bytes
  // libzip reads buffers only when the archive is closed: keep them alive.
  std::vector<std::unique_ptr<std::vector<uint8_t>>> Tampons;
};

std::unique_ptr<ArchiveZipEcriture> ArchiveZipEcriture::Creer(const std::filesystem::path& chemin, std::string* raison,
                                                              bool prive) {
  if (prive) {
    // libzip gives its replacement the mode of the file it replaces.
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
      if (fd >= 0) ::close(fd);
      if (raison) *raison = std::strerror(errno);
      return nullptr;
    }
    ::close(fd);
  }
  int erreur = 0;
  zip_t* z = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  if (!z) {
    if (raison) {
      zip_error_t e;
      zip_error_init_with_code(&e, erreur);
      *raison = zip_error_strerror(&e);
      zip_error_fini(&e);
    }
    return nullptr;
  }
  std::unique_ptr<ArchiveZipEcriture> a(new ArchiveZipEcriture());
  a->FImpl = std::make_unique<Impl>();
  a->FImpl->Z = z;
  a->FImpl->Chemin = chemin;
  a->FImpl->Prive = prive;
  return a;
}

namespace {

// The text stays owned by the error, freed with it.
std::string RaisonZip(zip_error_t& AErreur) { return zip_error_strerror(&AErreur); }

}  // namespace

std::unique_ptr<ArchiveZipEcriture> ArchiveZipEcriture::CreerEnMemoire(std::string* raison) {
  zip_error_t erreur;
  zip_error_init(&erreur);
  zip_source_t* memoire = zip_source_buffer_create(nullptr, 0, 0, &erreur);
  zip_t* z = memoire ? zip_open_from_source(memoire, ZIP_TRUNCATE, &erreur) : nullptr;
  if (!z) {
    if (raison) *raison = RaisonZip(erreur);
    if (memoire) zip_source_free(memoire);
    zip_error_fini(&erreur);
    return nullptr;
  }
  zip_error_fini(&erreur);
  zip_source_keep(memoire);
  std::unique_ptr<ArchiveZipEcriture> a(new ArchiveZipEcriture());
  a->FImpl = std::make_unique<Impl>();
  a->FImpl->Z = z;
  a->FImpl->Memoire = memoire;
  return a;
}

ArchiveZipEcriture::~ArchiveZipEcriture() {
  if (FImpl && FImpl->Z) zip_discard(FImpl->Z);
  if (FImpl && FImpl->Memoire) zip_source_free(FImpl->Memoire);
}

std::optional<std::string> ArchiveZipEcriture::FermerEnMemoire() {
  if (!FImpl->Z || !FImpl->Memoire) return std::nullopt;
  // libzip removes an archive left without entries: its bytes are then the
  // lone end-of-directory record of an empty archive.
  const bool vide = zip_get_num_entries(FImpl->Z, 0) == 0;
  const bool ok = zip_close(FImpl->Z) == 0;
  if (!ok) zip_discard(FImpl->Z);
  FImpl->Z = nullptr;
  FImpl->Tampons.clear();
  zip_source_t* memoire = FImpl->Memoire;
  FImpl->Memoire = nullptr;
  std::optional<std::string> r;
  if (ok && vide) {
    zip_source_free(memoire);
    return std::string("PK\x05\x06", 4) + std::string(18, '\0');
  }
  zip_stat_t st;
  zip_stat_init(&st);
  if (ok && zip_source_stat(memoire, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && zip_source_open(memoire) == 0) {
    std::string octets(st.size, '\0');
    zip_int64_t lus = 0;
    while (static_cast<zip_uint64_t>(lus) < st.size) {
      const zip_int64_t n = zip_source_read(memoire, octets.data() + lus, st.size - static_cast<zip_uint64_t>(lus));
      if (n <= 0) break;
      lus += n;
    }
    zip_source_close(memoire);
    if (static_cast<zip_uint64_t>(lus) == st.size) r = std::move(octets);
  }
  zip_source_free(memoire);
  return r;
}

bool ArchiveZipEcriture::AjouterFichier(const std::string& nomEntree, const std::filesystem::path& source) {
  if (!FImpl->Z || !std::filesystem::is_regular_file(source)) return false;
  zip_source_t* s = zip_source_file(FImpl->Z, source.c_str(), 0, -1);
  if (!s) return false;
  if (zip_file_add(FImpl->Z, nomEntree.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(s);
    return false;
  }
  return true;
}

bool ArchiveZipEcriture::AjouterDonnees(const std::string& nomEntree, std::vector<uint8_t> donnees) {
  if (!FImpl->Z) return false;
  auto tampon = std::make_unique<std::vector<uint8_t>>(std::move(donnees));
  zip_source_t* s = zip_source_buffer(FImpl->Z, tampon->data(), tampon->size(), 0);
  if (!s) return false;
  if (zip_file_add(FImpl->Z, nomEntree.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(s);
    return false;
  }
  FImpl->Tampons.push_back(std::move(tampon));
  return true;
}

bool ArchiveZipEcriture::FixerModeUnix(const std::string& nomEntree, uint32_t mode) {
  if (!FImpl->Z) return false;
  const zip_int64_t i = zip_name_locate(FImpl->Z, nomEntree.c_str(), 0);
  return i >= 0 && zip_file_set_external_attributes(FImpl->Z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                                    static_cast<zip_uint32_t>(mode) << 16) == 0;
}

bool ArchiveZipEcriture::Fermer() {
  if (!FImpl->Z) return false;
  const bool ok = zip_close(FImpl->Z) == 0;
  if (!ok) {
    zip_discard(FImpl->Z);
    if (!FImpl->Memoire) {
      std::error_code ec;
      std::filesystem::remove(FImpl->Chemin, ec);
    }
  } else if (FImpl->Prive && !FImpl->Memoire) {
    ::chmod(FImpl->Chemin.c_str(), 0600);
  }
  FImpl->Z = nullptr;
  FImpl->Tampons.clear();
  return ok;
}

struct ArchiveZipLecture::Impl {
  zip_t* Z = nullptr;
  std::string Octets;  // the archive read from memory
};

namespace {

// A reader over bytes that outlive it; nullptr with the reason on failure.
zip_t* OuvrirTampon(const void* donnees, size_t taille, std::string* raison) {
  zip_error_t erreur;
  zip_error_init(&erreur);
  zip_source_t* s = zip_source_buffer_create(donnees, taille, 0, &erreur);
  zip_t* z = s ? zip_open_from_source(s, ZIP_RDONLY | ZIP_CHECKCONS, &erreur) : nullptr;
  if (!z) {
    if (raison) *raison = RaisonZip(erreur);
    if (s) zip_source_free(s);
  }
  zip_error_fini(&erreur);
  return z;
}

}  // namespace

std::unique_ptr<ArchiveZipLecture> ArchiveZipLecture::OuvrirEnMemoire(std::string_view octets, std::string* raison) {
  std::unique_ptr<ArchiveZipLecture> a(new ArchiveZipLecture());
  a->FImpl = std::make_unique<Impl>();
  a->FImpl->Octets.assign(octets);
  a->FImpl->Z = OuvrirTampon(a->FImpl->Octets.data(), a->FImpl->Octets.size(), raison);
  return a->FImpl->Z ? std::move(a) : nullptr;
}

std::unique_ptr<ArchiveZipLecture> ArchiveZipLecture::Ouvrir(const std::filesystem::path& chemin, std::string* raison) {
  int erreur = 0;
  zip_t* z = zip_open(chemin.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur);
  if (!z) {
    if (raison) *raison = TexteErreur(erreur);
    return nullptr;
  }
  std::unique_ptr<ArchiveZipLecture> a(new ArchiveZipLecture());
  a->FImpl = std::make_unique<Impl>();
  a->FImpl->Z = z;
  return a;
}

std::unique_ptr<ArchiveZipLecture> ArchiveZipLecture::OuvrirMemoire(const void* donnees, size_t taille,
                                                                  std::string* raison) {
  zip_t* z = OuvrirTampon(donnees, taille, raison);
  if (!z) return nullptr;
  std::unique_ptr<ArchiveZipLecture> a(new ArchiveZipLecture());
  a->FImpl = std::make_unique<Impl>();
  a->FImpl->Z = z;
  return a;
}

std::vector<InfoEntreeZip> ArchiveZipLecture::InfosEntrees() const {
  std::vector<InfoEntreeZip> r;
  const zip_int64_t n = zip_get_num_entries(FImpl->Z, 0);
  r.reserve(n > 0 ? static_cast<size_t>(n) : 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    const auto idx = static_cast<zip_uint64_t>(i);
    if (zip_stat_index(FImpl->Z, idx, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) continue;
    InfoEntreeZip e;
    e.Index = idx;
    e.Nom = st.name;
    e.Taille = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    e.TailleCompressee = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
    e.EstDossier = !e.Nom.empty() && e.Nom.back() == '/';
    zip_uint8_t systeme = 0;
    zip_uint32_t attributs = 0;
    if (zip_file_get_external_attributes(FImpl->Z, idx, 0, &systeme, &attributs) == 0 && systeme == ZIP_OPSYS_UNIX) {
      const unsigned type = (attributs >> 16) & S_IFMT;
      e.EstSpecial = type != 0 && type != S_IFREG && type != S_IFDIR;
    }
    r.push_back(std::move(e));
  }
  return r;
}

ArchiveZipLecture::Extraction ArchiveZipLecture::ExtraireVers(uint64_t index, int descripteur, uint64_t maxOctets,
                                                             uint64_t& ecrits) const {
  ecrits = 0;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(FImpl->Z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return Extraction::Illisible;
  zip_file_t* f = zip_fopen_index(FImpl->Z, index, 0);
  if (!f) return Extraction::Illisible;
  Extraction r = Extraction::Ok;
  // One buffer per thread, never cleared: thousands of small entries pay no allocation.
  constexpr size_t kTampon = 1 << 17;
  thread_local std::unique_ptr<uint8_t[]> tampon(new uint8_t[kTampon]);
  for (;;) {
    const zip_int64_t n = zip_fread(f, tampon.get(), kTampon);
    if (n < 0) {
      r = Extraction::Illisible;
      break;
    }
    if (n == 0) break;
    ecrits += static_cast<uint64_t>(n);
    if (ecrits > st.size) {
      r = Extraction::PlusQuAnnonce;
      break;
    }
    if (ecrits > maxOctets) {
      r = Extraction::TropGrande;
      break;
    }
    for (zip_int64_t fait = 0; fait < n;) {
      const ssize_t w = ::write(descripteur, tampon.get() + fait, static_cast<size_t>(n - fait));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        r = Extraction::EcritureImpossible;
        break;
      }
      fait += w;
    }
    if (r != Extraction::Ok) break;
  }
  zip_fclose(f);
  if (r == Extraction::Ok && ecrits != st.size) r = Extraction::Illisible;
  return r;
}

ArchiveZipLecture::~ArchiveZipLecture() {
  if (FImpl && FImpl->Z) zip_discard(FImpl->Z);
}

std::vector<std::string> ArchiveZipLecture::Entrees() const {
  std::vector<std::string> r;
  const zip_int64_t n = zip_get_num_entries(FImpl->Z, 0);
  for (zip_int64_t i = 0; i < n; ++i)
    if (const char* nom = zip_get_name(FImpl->Z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS)) r.emplace_back(nom);
  return r;
}

std::optional<std::vector<uint8_t>> ArchiveZipLecture::Lire(const std::string& nomEntree, uint64_t maxOctets) const {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(FImpl->Z, nomEntree.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > maxOctets)
    return std::nullopt;
  zip_file_t* f = zip_fopen(FImpl->Z, nomEntree.c_str(), 0);
  if (!f) return std::nullopt;
  std::vector<uint8_t> donnees(st.size);
  zip_int64_t lus = 0;
  while (static_cast<zip_uint64_t>(lus) < st.size) {
    const zip_int64_t n = zip_fread(f, donnees.data() + lus, st.size - static_cast<zip_uint64_t>(lus));
    if (n <= 0) break;
    lus += n;
  }
  zip_fclose(f);
  if (static_cast<zip_uint64_t>(lus) != st.size) return std::nullopt;
  return donnees;
}

DossierOuvert::~DossierOuvert() {
  if (Descripteur >= 0) ::close(Descripteur);
}

int CreerFichierSousDossier(const std::filesystem::path& racine, const std::vector<std::string>& composants,
                            unsigned mode, std::string* raison, DossierOuvert* dernier) {
  auto echec = [&](const char* pourquoi) {
    if (raison) *raison = pourquoi;
    return -1;
  };
  if (composants.empty()) return echec("nom vide");
  const bool memeDossier = dernier && dernier->Descripteur >= 0 && dernier->Racine == racine &&
                           dernier->Composants.size() + 1 == composants.size() &&
                           std::equal(dernier->Composants.begin(), dernier->Composants.end(), composants.begin());
  int dossier = memeDossier ? ::dup(dernier->Descripteur) : ::open(racine.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dossier < 0) return echec("dossier de destination inaccessible");
  for (size_t i = memeDossier ? composants.size() - 1 : 0; i + 1 < composants.size(); ++i) {
    const std::string& c = composants[i];
    if (c.empty() || c == "." || c == ".." || c.find('/') != std::string::npos) {
      ::close(dossier);
      return echec("nom refusé");
    }
    if (::mkdirat(dossier, c.c_str(), 0755) != 0 && errno != EEXIST) {
      ::close(dossier);
      return echec("dossier impossible à créer");
    }
    const int suivant = ::openat(dossier, c.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(dossier);
    if (suivant < 0) return echec("chemin refusé (lien ou non-dossier)");
    dossier = suivant;
  }
  const std::string& nom = composants.back();
  if (nom.empty() || nom == "." || nom == ".." || nom.find('/') != std::string::npos) {
    ::close(dossier);
    return echec("nom refusé");
  }
  if (dernier && !memeDossier) {
    if (dernier->Descripteur >= 0) ::close(dernier->Descripteur);
    dernier->Descripteur = ::dup(dossier);
    dernier->Racine = racine;
    dernier->Composants.assign(composants.begin(), composants.end() - 1);
  }
  // O_NONBLOCK: a fifo planted there must not block the open (O_TRUNC leaves
  // fifos and devices alone); then only a regular file is kept, and on a
  // regular file O_NONBLOCK changes nothing.
  const int fd =
      ::openat(dossier, nom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  ::close(dossier);
  if (fd < 0) return echec("fichier impossible à créer (lien ou non-fichier)");
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return echec("fichier refusé (non régulier)");
  }
  return fd;
}

}  // namespace platform
