#pragma once
// The entries other programs and special pages use, beside the space pages
// and the function calls: the gadgets' calls and package download, the
// desktop client's installer, calendar requests, the CAS relay's two
// entries, the two ENT entries, a diagnostic page and the black-list page.
//
// None of them needs a session. What they read of the settings, the
// application and the base comes through TypeContexteEntrees, which the
// program fills; an unset entry reads as empty, zero or no base. Main thread
// only; only the diagnostic page keeps state between requests (its last
// text).
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/TypeVersion.h"
#include "core/Types.h"
#include "web/protocol/THttpNavigateur.h"
#include "web/protocol/TTraitementRequetePost.h"

namespace webserver {
class TAiguilleurHttp;
}

namespace web::protocol {

// What the installer's parameters are made of: the desktop client's
// connection settings and, when a base is loaded, its publication settings.
struct TypeSourcesParametresInstalleur {
  core::String NomServeur, AdresseExterne, PortExterne;
  bool BaseChargee = false;
  core::String AdressePublication, PortPublication;
};

// The application's notation context and the class/period grid of the
// diagnostic page's detail.
struct TypeDetailNotation {
  core::Cardinal Professeur = 0, Periode = 0, ChoixNotation = 0, GenreNotation = 0;
  core::TDateTime DateDebut = 0, DateFin = 0;
  struct TPeriode {
    core::Cardinal Numero = 0;
    core::String Libelle;
  };
  struct TClasse {
    core::String Nom;
    std::vector<bool> Periodes;  // one per entry of Periodes, in that order
  };
  std::vector<TPeriode> Periodes;
  std::vector<TClasse> Classes;
};

struct TypeContexteEntrees {
  TypeContextePagesEspace Pages;
  core::TypeVersion Version;      // the running program's
  core::String NomInstalleur;     // the desktop client installer's file name
  // The installer to stamp (a setting); empty: none, its download is not found.
  std::function<core::String()> FichierInstalleur;
  // The maker's download host (a setting, empty by default).
  std::function<core::String()> HoteTelechargement;
  std::function<TypeSourcesParametresInstalleur()> SourcesParametresInstalleur;
  std::function<core::String()> PhraseSecreteCalendrier;
  // The diagnostic page's access word (a setting; empty: never granted).
  std::function<core::String()> MotAccesPageTest;
  std::function<core::Cardinal()> NombreSaisiesEnAttente;
  std::function<TypeDetailNotation()> DetailNotation;
};

// ---- the desktop client's installer

// "Serveur=" name ":" address ":" port, or empty when the address or the
// port is unknown; a loaded base's publication fills in a missing one.
core::String ParametresInstalleur(const TypeSourcesParametresInstalleur& ASources);
// The full installer's address on the maker's download server.
core::String AdresseTelechargementInstalleur(core::StringView AHote, const core::TypeVersion& AVersion);

// Raised when the installer cannot be stamped; the text is the user's.
class EInstallParametree : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Stamps the desktop client's installer with a configuration document: a
// resource "CONFIGURATION" of the program, written in a copy in the
// temporary folder, "InstParametree.exe", which the next stamp overwrites.
class TInstallParametree {
 public:
  // AProgramme: the installer's bytes.
  explicit TInstallParametree(std::string AProgramme);
  // The stamped installer's bytes; raises EInstallParametree with the
  // failure text of the product when the installer is no Windows program
  // or its copy cannot be written.
  std::string ConstruitProgramme(core::StringView AProduit, core::StringView AUrl, core::StringView AParametres);
  // The configuration in UTF-8 with its byte order mark; values as they are.
  static std::string ComposerConfiguration(core::StringView AProduit, core::StringView AUrl,
                                           core::StringView AParametres);
  static core::String TexteEchec(core::StringView AProduit);
  const std::filesystem::path& NomProgramme() const { return FNomProgramme; }

 private:
  std::string FProgrammeAPatcher;
  std::filesystem::path FNomProgramme;
};

// ---- filters (the lower-cased path)

class TFiltreRequeteInstallGadget : public webserver::TFiltreTraitementRequeteHttp {
 public:
  bool EstConcernePar(core::StringView AUrl) const override;
};

class TFiltreRequeteInstallClientRiche : public webserver::TFiltreTraitementRequeteHttp {
 public:
  explicit TFiltreRequeteInstallClientRiche(core::StringView ANomInstalleur);
  bool EstConcernePar(core::StringView AUrl) const override;

 private:
  core::String FMotif;  // "/" and the lower-cased name
};

class TFiltreRequeteFichierCalendrier : public webserver::TFiltreTraitementRequeteHttp {
 public:
  bool EstConcernePar(core::StringView AUrl) const override;
};

// ---- handlers

class TTraitementRequeteEntree : public TTraitementRequeteRozozUva {
 public:
  explicit TTraitementRequeteEntree(std::shared_ptr<const TypeContexteEntrees> AContexte)
      : TTraitementRequeteRozozUva(AContexte->Pages.Client), FEntrees(std::move(AContexte)) {}

 protected:
  std::shared_ptr<const TypeContexteEntrees> FEntrees;
};

// The handlers behind a filter: the router's filters see no request kind,
// and these answer GET only (404 otherwise).
class TTraitementRequeteEntreeFiltree : public TTraitementRequeteEntree {
 public:
  using TTraitementRequeteEntree::TTraitementRequeteEntree;
  bool Verifier(webserver::TKxConnexionHttp& AClient, webserver::TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }
};

class TTraitementRequeteAppelGadget : public TTraitementRequeteEntree {
 public:
  using TTraitementRequeteEntree::TTraitementRequeteEntree;
  bool Verifier(webserver::TKxConnexionHttp&, webserver::TReponseHttp&) override { return true; }
  void ComposerReponse(webserver::TKxConnexionHttp& AClient, bool AParametre, webserver::TReponseHttp& AReponse) override;
};

class TTraitementRequeteInstallGadget : public TTraitementRequeteEntreeFiltree {
 public:
  using TTraitementRequeteEntreeFiltree::TTraitementRequeteEntreeFiltree;
  void ComposerReponse(webserver::TKxConnexionHttp& AClient, bool AParametre, webserver::TReponseHttp& AReponse) override;
};

class TTraitementRequeteInstallClientRiche : public TTraitementRequeteEntreeFiltree {
 public:
  using TTraitementRequeteEntreeFiltree::TTraitementRequeteEntreeFiltree;
  void ComposerReponse(webserver::TKxConnexionHttp& AClient, bool AParametre, webserver::TReponseHttp& AReponse) override;
  // The parameters and the download address it stamps now.
  core::String Parametres() const;
  core::String AdresseTelechargement() const;
};

class TTraitementRequeteFichierCalendrier : public TTraitementRequeteEntreeFiltree {
 public:
  using TTraitementRequeteEntreeFiltree::TTraitementRequeteEntreeFiltree;
  void ComposerReponse(webserver::TKxConnexionHttp& AClient, bool AParametre, webserver::TReponseHttp& AReponse) override;
};

// The CAS relay's entries: CAS off, the inactive answer; a caller that is
// not an allowed relay address, the refusal; else the manager's own answer.
class TTraitementRequeteCAS : public TTraitementRequeteEntree {
 public:
  using TTraitementRequeteEntree::TTraitementRequeteEntree;
  void ComposerReponse(webserver::TKxConnexionHttp& AClient, bool AParametre, webserver::TReponseHttp& AReponse) override;

 protected:
  virtual core::String Relayer(webserver::TKxConnexionHttp& AClient, core::StringView AMessage) = 0;
};

class TTraitementRequeteInitCAS : public TTraitementRequeteCAS {
 public:
  using TTraitementRequeteCAS::TTraitementRequeteCAS;

 protected:
  core::String Relayer(webserver::TKxConnexionHttp& AClient, core::StringView AMessage) override;
};

class TTraitementRequeteProxyCAS : public TTraitementRequeteCAS {
 public:
  using TTraitementRequeteCAS::TTraitementRequeteCAS;

 protected:
  core::String Relayer(webserver::TKxConnexionHttp& AClient, core::StringView AMessage) override;
};

class TTraitementRequeteEspaceEnt : public TTraitementRequeteEntree {
 public:
  using TTraitementRequeteEntree::TTraitementRequeteEntree;
  void ComposerReponse(webserver::TKxConnexionHttp& AClient, bool AParametre, webserver::TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }
};

class TTraitementRequeteConnexionEnt : public TTraitementRequeteEntree {
 public:
  using TTraitementRequeteEntree::TTraitementRequeteEntree;
  void ComposerReponse(webserver::TKxConnexionHttp& AClient, bool AParametre, webserver::TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }
};

class TTraitementRequeteTest : public TTraitementRequeteEntree {
 public:
  using TTraitementRequeteEntree::TTraitementRequeteEntree;
  void ComposerReponse(webserver::TKxConnexionHttp& AClient, bool AParametre, webserver::TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }

 private:
  core::String FDerniereReponse;
};

// The server's own machine only: the peer must be 127.0.0.1 and the request
// must not have come through a proxy (no X-Forwarded-For at all).
class TTraitementRequeteBlacklistEnCours : public TTraitementRequeteEntree {
 public:
  explicit TTraitementRequeteBlacklistEnCours(std::shared_ptr<const TypeContexteEntrees> AContexte);
  bool Verifier(webserver::TKxConnexionHttp& AClient, webserver::TReponseHttp& AReponse) override;
  void ComposerReponse(webserver::TKxConnexionHttp& AClient, bool AParametre, webserver::TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }
};

// Binds every entry above on the router.
void LierEntrees(webserver::TAiguilleurHttp& AAiguilleur, TypeContexteEntrees AContexte);

}  // namespace web::protocol
