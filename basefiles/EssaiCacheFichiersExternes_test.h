#pragma once
// What the tests of the external-files cache share: a web server's side
// (an in-memory product base whose kind 1 is synchronised and kind 2 is
// not, under a temporary root, with the web server's external-files service
// in its list), rows made with a given content, and the cache's journal read
// back. The journal goes under a temporary XDG data folder.
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Journaux.h"
#include "app/Registre.h"
#include "basefiles/GestionnaireCacheFichiersExternes.h"
#include "core/CryptageInternet.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/ConfigurationServiceFichierExterne.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "objectdb/LigneNeuve.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"
#include "services/product/ServiceFichierExterneVlq.h"
#include "services/shared/ServiceInvocable.h"

namespace basefiles::essai_cache {

namespace fs = std::filesystem;
namespace ms = model::shared;

inline constexpr Cardinal kGenreSynchronise = 1, kGenreNonSynchronise = 2;

class TConfigurationCache : public ms::TConfigurationFichierExterne, public ms::IConfigurationServiceFichierExterne {
 public:
  TConfigurationCache(fs::path ARacine, bool ASynchroniser) : FRacine(std::move(ARacine)), FSynchroniser(ASynchroniser) {}
  String GetRepertoireRacinePourGenre(Cardinal AGenre) const override {
    return platform::DepuisChemin(FRacine / ("k" + std::to_string(AGenre)));
  }
  std::vector<TGenre> GenresFichierExterne() const override {
    return {{kGenreSynchronise, FSynchroniser ? unsigned{kASynchroniser} : 0u}, {kGenreNonSynchronise, 0u}};
  }
  String GetRacineRepertoireTransaction() const override { return {}; }

 private:
  fs::path FRacine;
  bool FSynchroniser;
};

inline std::string Md5(const std::string& AOctets) {
  return platform::U8(core::TCryptageInternet::HashageMd5AnsiString(AOctets));
}

inline std::string Contenu(size_t ATaille, char AGraine = 'a') {
  std::string s(ATaille, '\0');
  for (size_t i = 0; i < ATaille; ++i) s[i] = static_cast<char>(AGraine + (i * 7 + i / 251) % 23);
  return s;
}

inline std::string LireFichier(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void EcrireFichier(const fs::path& AChemin, const std::string& AOctets) {
  fs::create_directories(AChemin.parent_path());
  std::ofstream(AChemin, std::ios::binary) << AOctets;
}

// A folder removed with its content at the end; the XDG data folder points
// into it meanwhile, and the user registry is one of its files.
struct TDossierEssai {
  TDossierEssai() {
    static std::atomic<int> n{0};
    Chemin = fs::temp_directory_path() / ("cache_fe_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    fs::create_directories(Chemin);
    const char* ancien = std::getenv("XDG_DATA_HOME");
    if (ancien) AncienXdg = ancien;
    ::setenv("XDG_DATA_HOME", (Chemin / "xdg").c_str(), 1);
    app::TRegistre::OuvrirRegistre(Chemin / "registre", Chemin / "machine");
  }
  ~TDossierEssai() {
    app::TRegistre::FermerRegistre();
    if (AncienXdg.empty()) ::unsetenv("XDG_DATA_HOME");
    else ::setenv("XDG_DATA_HOME", AncienXdg.c_str(), 1);
    std::error_code ec;
    fs::remove_all(Chemin, ec);
  }
  // The journal's levels, read at the next start.
  void Journal(const String& AReglage) {
    app::TRegistre::Instance()->EcrireUtilisateur(u"Session", u"JournalCacheFichiersExternes", AReglage);
  }
  fs::path Chemin;
  std::string AncienXdg;
};

// The web server's side of the cache: its base, service list and cache.
struct TCoteServeurWeb {
  explicit TCoteServeurWeb(const fs::path& ARacine, bool ASynchroniser = true, Cardinal ARang = 0,
                           platform::BoucleEvenements* ABoucle = nullptr)
      : Racine(ARacine), Xi(model::queries::TBaseXiVlq::Creer(ARang)) {
    Xi->XiFichierExterne()->SetInstanciateurConfiguration(
        [r = Racine, ASynchroniser](const String&) { return std::make_unique<TConfigurationCache>(r, ASynchroniser); });
    Xi->SetListeProxies(&Liste);
    services::shared::CreerService<services::product::TServiceFichierExterneVlq>(
        &Liste, static_cast<objectdb::TBaseXi*>(Xi.get()), static_cast<objectdb::IControleBase*>(nullptr),
        Xi->XiFichierExterne());
    Cache = std::unique_ptr<TGestionnaireCacheFichiersExternes, core::TLibereur>(
        core::Creer<TGestionnaireCacheFichiersExternes>(Xi.get(), ABoucle).release());
    Cache->SetModeExclusif([this] { return Exclusif; });
  }
  ~TCoteServeurWeb() {
    Cache.reset();
    Xi->SetListeProxies(nullptr);
  }
  ms::TXiFichierExterne& Table() const { return *Xi->XiFichierExterne(); }
  // A row of that content (its size and MD5), with AIdent when given.
  Cardinal Ligne(const String& AChemin, const std::string& AContenu, Cardinal AGenre = kGenreSynchronise,
                 Cardinal AIdent = 0) const {
    return objectdb::CreerLigneNeuve(Table(), [&](ms::TypeFichierExterne& f) {
      if (AIdent) f.Ident = AIdent;
      f.Genre = AGenre;
      f.CheminRelatif = AChemin;
      f.Taille = static_cast<core::Int64>(AContenu.size());
      f.Checksum = platform::U16(Md5(AContenu));
    });
  }
  fs::path Copie(Cardinal ANumero) const { return *Table().CheminFichier(ANumero); }
  // The journal's text so far (empty without a journal).
  std::string Journal() const { return Cache->Journal() ? Cache->Journal()->Html().Contenu() : std::string(); }

  fs::path Racine;
  std::unique_ptr<model::queries::TBaseXiVlq> Xi;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  std::unique_ptr<TGestionnaireCacheFichiersExternes, core::TLibereur> Cache;
  bool Exclusif = false;
};

}  // namespace basefiles::essai_cache
