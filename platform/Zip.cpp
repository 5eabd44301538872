#include "platform/Zip.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace platform {

struct ArchiveZipEcriture::Impl {
  zip_t* Z = nullptr;
  std::filesystem::path Chemin;
  zip_source_t* Memoire = nullptr;  // kept past the close, for its bytes
  // libzip reads buffers only when the archive is closed: keep them alive.
  std::vector<std::unique_ptr<std::vector<uint8_t>>> Tampons;
};

std::unique_ptr<ArchiveZipEcriture> ArchiveZipEcriture::Creer(const std::filesystem::path& chemin, std::string* raison) {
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

bool ArchiveZipEcriture::Fermer() {
  if (!FImpl->Z) return false;
  const bool ok = zip_close(FImpl->Z) == 0;
  if (!ok) {
    zip_discard(FImpl->Z);
    std::error_code ec;
    std::filesystem::remove(FImpl->Chemin, ec);
  }
  FImpl->Z = nullptr;
  FImpl->Tampons.clear();
  return ok;
}

struct ArchiveZipLecture::Impl {
  zip_t* Z = nullptr;
  std::string Octets;  // the archive read from memory
};

std::unique_ptr<ArchiveZipLecture> ArchiveZipLecture::OuvrirEnMemoire(std::string_view octets, std::string* raison) {
  std::unique_ptr<ArchiveZipLecture> a(new ArchiveZipLecture());
  a->FImpl = std::make_unique<Impl>();
  a->FImpl->Octets.assign(octets);
  zip_error_t erreur;
  zip_error_init(&erreur);
  zip_source_t* s = zip_source_buffer_create(a->FImpl->Octets.data(), a->FImpl->Octets.size(), 0, &erreur);
  zip_t* z = s ? zip_open_from_source(s, ZIP_RDONLY | ZIP_CHECKCONS, &erreur) : nullptr;
  if (!z) {
    if (raison) *raison = RaisonZip(erreur);
    if (s) zip_source_free(s);
    zip_error_fini(&erreur);
    return nullptr;
  }
  zip_error_fini(&erreur);
  a->FImpl->Z = z;
  return a;
}

std::unique_ptr<ArchiveZipLecture> ArchiveZipLecture::Ouvrir(const std::filesystem::path& chemin, std::string* raison) {
  int erreur = 0;
  zip_t* z = zip_open(chemin.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur);
  if (!z) {
    if (raison) {
      zip_error_t e;
      zip_error_init_with_code(&e, erreur);
      *raison = zip_error_strerror(&e);
      zip_error_fini(&e);
    }
    return nullptr;
  }
  std::unique_ptr<ArchiveZipLecture> a(new ArchiveZipLecture());
  a->FImpl = std::make_unique<Impl>();
  a->FImpl->Z = z;
  return a;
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

}  // namespace platform
